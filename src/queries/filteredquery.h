// A result and the one-row total over the same rows, built from one list of optional conditions,
// so the total always sums exactly the rows the grid lists.
#pragma once
#include "db/statement.h"

#include <QList>
#include <QString>
#include <QStringList>

class FilteredQuery
{
public:
    FilteredQuery(Statement &result, Statement &total) : m_result(result), m_total(total) {}

    // Closes both and starts their texts anew.
    void start(const QString &resultSql, const QString &totalSql);
    // The room box's text followed by "%" for both :fjbh and :fjmc, so an empty box matches
    // every room.
    void bindRoomPrefix(const QString &roomText);
    // Appends the condition to both texts and binds its parameter in both.
    template <class V>
    void add(const QString &condition, const QString &name, const V &value)
    {
        add(condition);
        bind(name, value);
    }
    void add(const QString &condition);
    template <class V>
    void bind(const QString &name, const V &value)
    {
        m_result.param(name) = value;
        m_total.param(name) = value;
    }
    // Only the result is ordered.
    void orderBy(const QString &piece) { m_result.add(piece); }

    void openResult() { m_result.open(); }
    // Opens the total, reads its columns by alias and closes it again; an empty sum reads 0.
    QList<double> readTotals(const QStringList &aliases = {QStringLiteral("expr1001")});

private:
    Statement &m_result;
    Statement &m_total;
};
