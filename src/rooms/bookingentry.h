// Booking a room: the booking row and the room marked booked, together.
#pragma once
#include <QDate>
#include <QString>

struct RoomBookingEntry {
    QString fjbh, fjmc;
    QDate ksrq, jsrq; // the period booked
    double yj = 0;    // the deposit taken
    QString tell, bz; // the guest's telephone and a note
};

// Whether the room has a booking already (a room takes one at a time).
bool roomHasBooking(const QString &fjbh);

// Writes the booking with today's date and the logged-in operator, and sets the room's booking
// state; both are written or, on a database error (DbError), neither.
void addBooking(const RoomBookingEntry &booking);
