/*
 * Deletes one room's pending lines of one serial number inside a transaction.
 */
#include "queries/pendingreceipt.h"
#include "db/tdbhouse.h"

int PendingReceipt::remove() const
{
    Transaction t(dbhouse().adoacccon);
    auto &q = dbhouse().qup;
    q.reset(QStringLiteral("delete from zf_fjsfmxlsb where zdlsh= :zdlsh and fjbh= :fjbh  "));
    q.param(QStringLiteral("zdlsh")) = m_zdlsh;
    q.param(QStringLiteral("fjbh")) = m_fjbh;
    q.execSQL();
    // The count is read before the commit.
    const int removed = q.rowsAffected();
    t.commit();
    return removed;
}
