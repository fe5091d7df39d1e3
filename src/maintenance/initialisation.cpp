/*
 * Starts the data afresh. One function empties a fixed list of business tables and another purges
 * old electricity and water lines. Both run their deletes on the shared update query inside one
 * Transaction, committed only after every statement has run.
 */
#include "maintenance/initialisation.h"

#include "db/tdbhouse.h"

const QStringList &initialisedTables()
{
    static const QStringList tables = {
        QStringLiteral("zf_fjb"),       QStringLiteral("zf_fjczbakb"), QStringLiteral("zf_fjsfhzb"),
        QStringLiteral("zf_fjsfmxb"),   QStringLiteral("zf_fjsfmxlsb"), QStringLiteral("zf_fkxxb"),
        QStringLiteral("zf_sdb"),       QStringLiteral("zf_spjhb"),    QStringLiteral("zf_ydb")};
    return tables;
}

void emptyBusinessTables()
{
    auto &q = dbhouse().qup;
    Transaction t(dbhouse().adoacccon);
    for (const QString &table : initialisedTables()) {
        // If any delete throws, t is never committed, so the tables already emptied are not lost.
        q.reset(QStringLiteral("delete from ") + table);
        q.execSQL();
    }
    t.commit();
}

int purgeMeterLines(int year)
{
    auto &q = dbhouse().qup;
    Transaction t(dbhouse().adoacccon);
    int deleted = 0;
    // One delete per fee type, and the counts are summed: 5 electricity and 7 water lines give 12.
    for (const QString &type : {QStringLiteral("电费"), QStringLiteral("水费")}) {
        q.reset(QStringLiteral("delete from zf_fjsfmxb where sflx= :sflx and nf< :nf "));
        q.param(QStringLiteral("sflx")) = type;
        q.param(QStringLiteral("nf")) = year;
        q.execSQL();
        deleted += q.rowsAffected();
    }
    t.commit();
    return deleted;
}
