// Removing a room's booking: the booking row goes and the room is no longer marked booked, together.
#pragma once
#include <QString>

class BookingRemoval
{
public:
    explicit BookingRemoval(const QString &fjbh);

    // Deletes the room's booking and sets its booking state vacant. Both are written or, on a
    // database error (DbError), neither: the room is free exactly when its booking is gone.
    void remove() const;

private:
    QString m_fjbh;
};
