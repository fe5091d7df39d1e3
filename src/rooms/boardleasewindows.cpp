/*
 * Opens the lease windows of the room status board and reads the facts that decide between them.
 * Each window is modal and is filled from the room's record by showRoomTerms, plus what its action
 * needs. The reads use shared statements of dbhouse, each reset, bound, opened and closed within
 * one call.
 */
#include "rooms/boardleasewindows.h"
#include "rooms/renewalreadings.h"

#include "common/processflags.h"
#include "db/tdbhouse.h"
#include "leasing/tformczxzgl.h"
#include "leasing/tformtzgl.h"
#include "leasing/tformxzgl.h"

#include <QLineEdit>

namespace {
// Every lease window starts from the room's number, name, type, way of letting and price.
void showRoomTerms(LeaseForm &window, const RoomRecord &room)
{
    window.setRoom(room.fjbh, room.fjmc, room.fjlx);
    window.setLetByMonth(room.letByMonth());
    window.setPrice(room.price());
}
} // namespace

RoomBooking RoomBooking::read(const QString &fjbh)
{
    auto &q = dbhouse().qls;
    q.reset(QStringLiteral("select * from zf_ydb where fjbh= :fjbh   "));
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.open();
    RoomBooking b;
    b.yj = q.field(QStringLiteral("yj")).asFloat();
    b.ksrq = q.field(QStringLiteral("ksrq")).asDate();
    b.jsrq = q.field(QStringLiteral("jsrq")).asDate();
    b.tell = q.field(QStringLiteral("tell")).asString();
    b.bz = q.field(QStringLiteral("bz")).asString();
    q.close();
    return b;
}

// Counts the room's charge lines whose tzbz is "1". Any nonzero count means a check-out is
// pending.
bool roomInCheckOut(const QString &fjbh)
{
    auto &q = dbhouse().qcx;
    q.reset(QStringLiteral("select count(*) as expr1001 from zf_fjsfmxlsb where fjbh= :fjbh and tzbz= :tzbz "));
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.param(QStringLiteral("tzbz")) = QStringLiteral("1");
    q.open();
    const bool pending = q.field(QStringLiteral("expr1001")).asInteger() != 0;
    q.close();
    return pending;
}

// Clearing roomLet before the window opens means the result reflects only what this window set.
bool BoardLeaseWindows::rentOut(QWidget *parent, const RoomRecord &room, const RoomBooking *booking)
{
    TFormczxzgl window(parent);
    showRoomTerms(window, room);
    if (booking) {
        window.showBookingDeposit(booking->yj);
        window.setStartDate(booking->ksrq);
        window.setEndDate(booking->jsrq);
    }
    processFlags().roomLet = false;
    window.exec();
    return processFlags().roomLet;
}

void BoardLeaseWindows::renew(QWidget *parent, const RoomRecord &room)
{
    TFormxzgl window(parent);
    showRoomTerms(window, room);
    window.setTenant(room.fkxm, room.fkiid);
    window.setOccupants(room.rs);
    // The meter edits are found by object name: Edit8 gets the electricity reading and Edit9 the
    // water reading.
    window.findChild<QLineEdit *>(QStringLiteral("Edit8"))->setText(lastSettledReading(room.fjbh, Meter::Electricity));
    window.findChild<QLineEdit *>(QStringLiteral("Edit9"))->setText(lastSettledReading(room.fjbh, Meter::Water));
    // The new period starts the day after the current one ends.
    window.setStartDate(room.dqrq.addDays(1));
    window.exec();
}

// The window shows the current lease's dates, count and days as stored, with the note left empty.
void BoardLeaseWindows::checkOut(QWidget *parent, const RoomRecord &room)
{
    TFormtzgl window(parent);
    showRoomTerms(window, room);
    window.setTenant(room.fkxm, room.fkiid);
    window.setOccupants(room.rs);
    window.setStartDate(room.ksrq);
    window.setEndDate(room.dqrq);
    window.setCount(room.yfsl);
    window.setLeaseDays(room.zqts);
    window.setNote(QString());
    window.exec();
}
