// Cancelling a letting as if it had not happened: the room's pending charges, this lease's settled
// lines and history, the tenant's residence, and the room set vacant, in one step.
#pragma once
#include <QString>

class LettingCancellation
{
public:
    // The room and the tenant id the room row holds for the lease being cancelled.
    LettingCancellation(const QString &fjbh, int fkiid);

    // Every pending line of the room, the settled lines and history rows of this tenant in this
    // room, the tenant no longer resident and the room vacant with no tenant name; receipts already
    // printed stay. All of it is written or, on a database error (DbError), none of it.
    void cancel() const;

private:
    void deletePendingLines() const;
    void deleteLeaseRows(const QString &table) const;
    void releaseTenant() const;
    void releaseRoom() const;

    QString m_fjbh;
    int m_fkiid;
};
