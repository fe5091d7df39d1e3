// A receipt still waiting to be settled: the pending charge lines of one room under one serial
// number.
#pragma once
#include <QString>

class PendingReceipt
{
public:
    PendingReceipt(const QString &zdlsh, const QString &fjbh) : m_zdlsh(zdlsh), m_fjbh(fjbh) {}

    // Deletes every pending line of the receipt, of whatever fee type; lines of other rooms under
    // the same number stay. All of them go or, on a database error (DbError is thrown), none.
    // Returns how many lines went.
    int remove() const;

private:
    QString m_zdlsh;
    QString m_fjbh;
};
