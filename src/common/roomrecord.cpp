/*
 * Reads one row of the room register into a RoomRecord by column name. open runs the lookup by
 * room number on the caller's statement, fromCurrent copies the current row's fields with typed
 * conversions, and read does both and then closes the statement.
 */
#include "common/roomrecord.h"

#include "db/statement.h"

RoomRecord RoomRecord::fromCurrent(const Statement &q)
{
    RoomRecord r;
    // A closed or empty statement gives the default record: found is false and every value is zero
    // or empty.
    if (!q.isOpen() || q.isEmpty())
        return r;
    auto text = [&q](const char *c) { return q.field(QString::fromLatin1(c)).asString(); };
    auto real = [&q](const char *c) { return q.field(QString::fromLatin1(c)).asFloat(); };
    auto whole = [&q](const char *c) { return int(q.field(QString::fromLatin1(c)).asInteger()); };
    auto date = [&q](const char *c) { return q.field(QString::fromLatin1(c)).asDate(); };
    r.found = true;
    // iid keeps the full 64-bit value; the other whole numbers, including fkiid, are narrowed to
    // int.
    r.iid = q.field(QStringLiteral("iid")).asInteger();
    r.fjbh = text("fjbh");
    r.fjmc = text("fjmc");
    r.fjlx = text("fjlx");
    r.fjzxqk = text("fjzxqk");
    r.fjsb = text("fjsb");
    r.fjyt = text("fjyt");
    r.czlx = text("czlx");
    r.fjzt = text("fjzt");
    r.fjydzt = text("fjydzt");
    r.bzsm = text("bzsm");
    r.fkxm = text("fkxm");
    r.sffj = text("sffj");
    r.fjmj = real("fjmj");
    r.rzjg = real("rzjg");
    r.yzjg = real("yzjg");
    r.dbds = real("dbds");
    r.sbds = real("sbds");
    r.bjts = whole("bjts");
    r.yfsl = whole("yfsl");
    r.zqts = whole("zqts");
    r.rs = whole("rs");
    r.fkiid = whole("fkiid");
    r.ksrq = date("ksrq");
    r.dqrq = date("dqrq");
    r.yjrq = date("yjrq");
    return r;
}

RoomRecord RoomRecord::read(const QString &fjbh, Statement &q)
{
    open(fjbh, q);
    RoomRecord r = fromCurrent(q);
    q.close();
    return r;
}

void RoomRecord::open(const QString &fjbh, Statement &q)
{
    q.reset(QStringLiteral("select * from zf_fjb where fjbh= :fjbh "));
    q.param(QStringLiteral("fjbh")) = fjbh;
    q.open();
}
