/*
 * Removes one room's receipt inside a transaction on adoacccon: first the settled lines in
 * zf_fjsfmxb, then the receipt row in zf_fjsfhzb. Both deletes match zdlsh and fjbh, and one
 * commit keeps them together.
 */
#include "leasing/receiptremoval.h"

#include "db/tdbhouse.h"

ReceiptRemoval::ReceiptRemoval(const QString &fjbh, const QString &zdlsh) : m_fjbh(fjbh), m_zdlsh(zdlsh) {}

void ReceiptRemoval::remove() const
{
    // The lines and their receipt go together.
    Transaction t(dbhouse().adoacccon);
    deleteFrom(QStringLiteral("zf_fjsfmxb"));
    deleteFrom(QStringLiteral("zf_fjsfhzb"));
    t.commit();
}

void ReceiptRemoval::deleteFrom(const QString &table) const
{
    auto &up = dbhouse().qup;
    // The table name is joined into the SQL text; only the two names passed by remove() reach
    // here.
    up.reset(QStringLiteral("delete from ") + table + QStringLiteral(" where zdlsh= :zdlsh and fjbh= :fjbh  "));
    up.param(QStringLiteral("zdlsh")) = m_zdlsh;
    up.param(QStringLiteral("fjbh")) = m_fjbh;
    up.execSQL();
}
