/*
 * Checks whether a room already has a row in zf_ydb, and records a new booking. addBooking inserts
 * the booking row and then sets the room's fjydzt to the booked word, both inside one transaction.
 * Both functions reuse shared statements from dbhouse(), and each resets its statement before
 * binding its own parameters.
 */
#include "rooms/bookingentry.h"

#include "common/clock.h"
#include "common/loggedinoperator.h"
#include "common/storedwords.h"
#include "db/tdbhouse.h"

bool roomHasBooking(const QString &fjbh)
{
    auto &count = dbhouse().qcx;
    // The query counts rows rather than fetching them; any nonzero count for the room number means
    // it is booked.
    count.reset("select count(*) as expr1001  from zf_ydb where  fjbh= :fjbh ");
    count.param("fjbh") = fjbh;
    count.open();
    return count.field("expr1001").asInteger() != 0;
}

void addBooking(const RoomBookingEntry &b)
{
    Transaction t(dbhouse().adoacccon);
    auto &ins = dbhouse().qins;
    ins.reset("insert into zf_ydb(fjbh,fjmc,ksrq,jsrq,yj,djrq,czy,tell,bz)");
    ins.add(" values(:fjbh,:fjmc,:ksrq,:jsrq,:yj,:djrq,:czy,:tell,:bz )");
    ins.param("fjbh") = b.fjbh;
    ins.param("fjmc") = b.fjmc;
    ins.param("ksrq") = b.ksrq;
    ins.param("jsrq") = b.jsrq;
    ins.param("yj") = b.yj;
    // The booking date and the operator come from the clock and the login, not from the entry the
    // caller fills in.
    ins.param("djrq") = today();
    ins.param("czy") = loggedInOperator().code;
    ins.param("tell") = b.tell;
    ins.param("bz") = b.bz;
    ins.execSQL();
    auto &flag = dbhouse().qup;
    flag.reset("update zf_fjb set fjydzt= :fjydzt where fjbh= :fjbh ");
    flag.param("fjydzt") = StoredWords::Booked;
    flag.param("fjbh") = b.fjbh;
    flag.execSQL();
    // Commit is reached only after both statements ran. If either execSQL throws, the transaction
    // is never committed, and neither write is kept.
    t.commit();
}
