// The lease steps without their windows: what letting and check-out write, to the cent and the
// column, and a write failing half-way leaving every table as it was.
#include "db/dberror.h"
#include "leasing/leasewrites.h"
#include "support/roomlettest.h"

namespace {

// One free room with its prices and one tenant who is not yet resident. tenant keeps that tenant's
// new iid.
class LeaseWritesTest : public RoomletTest
{
protected:
    void SetUp() override
    {
        RoomletTest::SetUp();
        exec("insert into zf_fjb(fjbh,fjmc,fjlx,yzjg,rzjg,bjts,fjzt) values('101','东101','单间',1200,50,5,'空闲')");
        exec("insert into zf_fkxxb(fkxm,sfrz) values('张三','否')");
        tenant = value("select max(iid) from zf_fkxxb").toInt();
    }

    // byMonth chooses a three-month, 92-day lease or a ten-day lease, with amounts that fit each:
    // 3600 - 100 = 3500 and 500 - 100 = 400.
    LeaseRecord lease(bool byMonth) const
    {
        LeaseRecord r;
        r.fjbh = "101";
        r.fjmc = "东101";
        r.fjlx = "单间";
        r.fkxm = "张三";
        r.zdlsh = "XZ24030500100001";
        r.sgdh = "SG7";
        r.bzsm = "朝南";
        r.byMonth = byMonth;
        r.values.startDate = QDate(2024, 3, 5);
        r.values.endDate = byMonth ? QDate(2024, 6, 4) : QDate(2024, 3, 14);
        r.values.count = 3;
        r.values.leaseDays = byMonth ? 92 : 10;
        r.values.occupants = 2;
        r.values.tenantId = tenant;
        r.values.rentDue = byMonth ? 3600 : 500;
        r.values.discount = 100;
        r.values.received = byMonth ? 3500 : 400;
        r.values.electricity = 120.5;
        r.values.water = 30;
        return r;
    }

    // Every table the lease steps write, as one comparable text.
    QString snapshot() const
    {
        QStringList out;
        // The ifnull calls keep a row with null dates or name from turning the whole concatenation
        // null, which group_concat would silently drop.
        for (const char *sql : {"select group_concat(fjzt||'/'||ifnull(fkxm,'-')||'/'||ifnull(ksrq,'-')||'/'||ifnull(dqrq,'-')) from zf_fjb",
                                "select count(*) from zf_fjsfmxlsb", "select count(*) from zf_fjczbakb",
                                "select group_concat(sfrz) from zf_fkxxb"})
            out << value(sql);
        return out.join(" | ");
    }

    int tenant = 0;
};

// By month the rent line takes the count 3 at yzjg 1200. By day it takes the 10 lease days at rzjg
// 50. The warning date lies 5 days before the end, the value put in bjts: 2024-06-04 gives
// 2024-05-30 and 2024-03-14 gives 2024-03-09.
TEST_F(LeaseWritesTest, LettingWritesTheRoomTheRentLineTheHistoryAndTheResidence)
{
    const struct {
        bool byMonth;
        QStringList rentLine; // sl, dj, ysfje, zkje, ssje
        QString end, warning;
    } cases[] = {{true, {"3", "1200", "3600", "100", "3500"}, "2024-06-04", "2024-05-30"},
                 {false, {"10", "50", "500", "100", "400"}, "2024-03-14", "2024-03-09"}};
    for (const auto &c : cases) {
        // Emptied each round so every case sees only its own lines. The single zf_fjb row is
        // updated in place instead.
        exec("delete from zf_fjsfmxlsb");
        exec("delete from zf_fjczbakb");
        writeLetting(lease(c.byMonth));
        EXPECT_EQ(rows("select fjzt,fkxm,ksrq,dqrq,yjrq,dbds,sbds,bzsm,yfsl,rs,fkiid from zf_fjb"),
                  (QList<QStringList>{{"已租", "张三", "2024-03-05", c.end, c.warning, "120.5", "30", "朝南", "3", "2",
                                       QString::number(tenant)}}));
        // The rent at the room's own price, the line's numbers and the operator and day of entry.
        EXPECT_EQ(rows("select zdlsh,sgdh,fjmc,fjlx,sflx,fymc,sl,dj,ysfje,zkje,ssje,czy,jzrq,nf,yf,tzbz,fkxm "
                       "from zf_fjsfmxlsb"),
                  (QList<QStringList>{QStringList{"XZ24030500100001", "SG7", "东101", "单间", "房租租金", "房租租金"}
                                      + c.rentLine + QStringList{"admin", "2024-03-05", "", "", "", "张三"}}))
            << c.byMonth;
        EXPECT_EQ(rows("select fjbh,ksrq,dqrq,dbds,sbds,fkxm,rs from zf_fjczbakb"),
                  (QList<QStringList>{{"101", "2024-03-05", c.end, "120.5", "30", "张三", "2"}}));
        EXPECT_EQ(value("select sfrz from zf_fkxxb"), "是");
    }
}

// Check-out writes the full rent as received plus the refund as a 押金 line of quantity -1, both
// with tzbz 1. The room's dates and state stay as they were, and the tenant's sfrz becomes 否.
TEST_F(LeaseWritesTest, CheckOutWritesTheLastRentAndTheRefundAsCheckOutLines)
{
    writeCheckOut(lease(true), 500);
    EXPECT_EQ(rows("select ksrq,dqrq,fjzt from zf_fjb"), (QList<QStringList>{{"2024-03-05", "2024-06-04", "空闲"}}))
        << "the room is freed by the settlement, not here";
    EXPECT_EQ(rows("select fymc,sl,dj,ysfje,zkje,ssje,tzbz from zf_fjsfmxlsb order by iid"),
              (QList<QStringList>{{"房租租金", "1", "3600", "3600", "100", "3500", "1"},
                                  {"押金", "-1", "500", "-500", "0", "-500", "1"}}));
    EXPECT_EQ(value("select sfrz from zf_fkxxb"), "否");

    // Nothing received and nothing to refund: only the dates and the residence.
    exec("delete from zf_fjsfmxlsb");
    LeaseRecord none = lease(true);
    none.values.received = 0;
    // With nothing received and nothing refunded, no line is written.
    writeCheckOut(none, 0);
    EXPECT_EQ(count("zf_fjsfmxlsb"), 0);
}

// The last write of each step fails: nothing of the step stays.
TEST_F(LeaseWritesTest, AFailureHalfWayLeavesNothingWritten)
{
    const QString before = snapshot();
    // The trigger aborts letting's last insert. The earlier room, rent-line and residence writes
    // are undone too, so the snapshot is unchanged.
    exec("create trigger boom before insert on zf_fjczbakb begin select raise(abort, 'boom'); end");
    EXPECT_THROW(writeLetting(lease(true)), DbError);
    EXPECT_EQ(snapshot(), before);
    exec("drop trigger boom");

    // The trigger fires only on the deposit line, so check-out's rent line is written first and
    // must be undone as well.
    exec("create trigger boom before insert on zf_fjsfmxlsb when new.fymc='押金' begin select raise(abort, 'boom'); end");
    EXPECT_THROW(writeCheckOut(lease(true), 500), DbError);
    EXPECT_EQ(snapshot(), before);
}

} // namespace
