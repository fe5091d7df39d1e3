// The lease windows the status board opens for a room (renting out, renewal, check-out), each
// prepared from the room's row, and what the board reads to decide which one may open: the room's
// booking and whether it is in the middle of a check-out.
#pragma once
#include "common/roomrecord.h"

#include <QDate>
#include <QString>

class QWidget;

struct RoomBooking {
    double yj = 0; // deposit taken with the booking
    QDate ksrq, jsrq;
    QString tell, bz;

    static RoomBooking read(const QString &fjbh);
};

// The room has pending check-out lines: it is settled in the charging window before anything else.
bool roomInCheckOut(const QString &fjbh);

namespace BoardLeaseWindows {
// Renting out, for a booked room with the booking's deposit and dates; true when a lease was saved.
bool rentOut(QWidget *parent, const RoomRecord &room, const RoomBooking *booking = nullptr);
// Renewal from the day after the current lease ends, with the last settled meter readings.
void renew(QWidget *parent, const RoomRecord &room);
// Check-out of the current lease as it stands.
void checkOut(QWidget *parent, const RoomRecord &room);
} // namespace BoardLeaseWindows
