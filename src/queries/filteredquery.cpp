/*
 * Keeps the text and parameters of a result statement and its total statement identical, so the
 * totals cover exactly the listed rows.
 */
#include "queries/filteredquery.h"

void FilteredQuery::start(const QString &resultSql, const QString &totalSql)
{
    // Both statements are closed before their text is cleared, so neither is left open on an old
    // text.
    for (Statement *q : {&m_result, &m_total}) {
        q->close();
        q->clear();
    }
    m_result.add(resultSql);
    m_total.add(totalSql);
}

void FilteredQuery::bindRoomPrefix(const QString &roomText)
{
    // Typing "12" binds "12%" to both names, so a room matches when either its number or its name
    // starts with 12.
    bind(QStringLiteral("fjbh"), roomText + '%');
    bind(QStringLiteral("fjmc"), roomText + '%');
}

void FilteredQuery::add(const QString &condition)
{
    m_result.add(condition);
    m_total.add(condition);
}

QList<double> FilteredQuery::readTotals(const QStringList &aliases)
{
    m_total.open();
    QList<double> values;
    for (const QString &alias : aliases)
        values << m_total.field(alias).asFloat();
    m_total.close();
    return values;
}
