// Deleting a whole settled receipt of a room: its settled lines and its receipt row, in one step.
#pragma once
#include <QString>

class ReceiptRemoval
{
public:
    // The room and the receipt's number; the same number of another room is another receipt.
    ReceiptRemoval(const QString &fjbh, const QString &zdlsh);

    // The settled lines and the receipt row of that number in that room. All of it is deleted or,
    // on a database error (DbError), none of it.
    void remove() const;

private:
    void deleteFrom(const QString &table) const;

    QString m_fjbh;
    QString m_zdlsh;
};
