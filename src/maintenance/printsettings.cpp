/*
 * Reads and writes the print header kept in zf_dyszb. Reading takes the fields of the query's
 * current record after open. Saving first counts the rows through hasRow on the separate query
 * qcx, then updates or inserts on qup within one Transaction.
 */
#include "maintenance/printsettings.h"

#include "db/tdbhouse.h"

namespace {
// Uses qcx rather than qup, so savePrintSettings can call it while qup is being prepared.
bool hasRow()
{
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select count(*) as expr1001 from zf_dyszb "));
    q.open();
    const bool any = q.field(QStringLiteral("expr1001")).asInteger() != 0;
    q.close();
    return any;
}
} // namespace

PrintSettings readPrintSettings()
{
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select * from zf_dyszb "));
    q.open();
    PrintSettings s;
    // An empty table leaves every text empty and zleft at its default of 2.
    if (!q.isEmpty()) {
        s.gsmc = q.field(QStringLiteral("gsmc")).asString();
        s.gsdh = q.field(QStringLiteral("gsdh")).asString();
        s.gsdz = q.field(QStringLiteral("gsdz")).asString();
        s.gsqt = q.field(QStringLiteral("gsqt")).asString();
        // The stored integer is narrowed to int.
        s.zleft = int(q.field(QStringLiteral("zleft")).asInteger());
    }
    q.close();
    return s;
}

void savePrintSettings(const PrintSettings &s)
{
    auto &q = dbhouse().qup;
    Transaction t(dbhouse().adoacccon);
    // Closing and clearing qup discards any earlier statement before add builds this one.
    q.close();
    q.clear();
    // The receipts read the first row; the statement sets every row, and the table has one.
    if (hasRow())
        q.add(QStringLiteral("update zf_dyszb set gsmc= :gsmc,gsdh= :gsdh,gsdz= :gsdz,gsqt= :gsqt,zleft= :zleft "));
    else
        q.add(QStringLiteral("insert into zf_dyszb(gsmc,gsdh,gsdz,gsqt,zleft) values(:gsmc,:gsdh,:gsdz,:gsqt,:zleft )"));
    q.param(QStringLiteral("gsmc")) = s.gsmc;
    q.param(QStringLiteral("gsdh")) = s.gsdh;
    q.param(QStringLiteral("gsdz")) = s.gsdz;
    q.param(QStringLiteral("gsqt")) = s.gsqt;
    q.param(QStringLiteral("zleft")) = s.zleft;
    q.execSQL();
    // The commit comes only after execSQL; a DbError before it leaves t uncommitted.
    t.commit();
}
