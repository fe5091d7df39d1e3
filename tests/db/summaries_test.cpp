// The monthly settled income the engine keeps beside the settled lines: right after every kind of
// write, and filled in when an older database without it is opened.
#include "db/schema.h"
#include "db/tdbhouse.h"
#include "support/roomlettest.h"

namespace {

class MonthlyIncomeTest : public RoomletTest
{
protected:
    QList<QStringList> months() const { return rows("select ny, ssje from zf_sfyhz where ssje<>0 order by ny"); }
};

TEST_F(MonthlyIncomeTest, FollowsInsertsUpdatesAndDeletesOfSettledLines)
{
    exec("insert into zf_fjsfmxb(fjbh,ssje,sfrq) values ('101',0.1,'2024-03-01'), ('101',0.2,'2024-03-31 18:00:00'),"
         " ('102',-500,'2024-02-29'), ('103',99,null)");
    EXPECT_EQ(months(), (QList<QStringList>{{"2024-02", "-500"}, {"2024-03", "0.3"}})) << "no binary noise, no month without a date";

    exec("update zf_fjsfmxb set sfrq='2024-04-02' where fjbh='102'");
    exec("update zf_fjsfmxb set ssje=1200.5 where ssje=0.1");
    exec("update zf_fjsfmxb set sfrq='2024-01-15' where fjbh='103'");
    EXPECT_EQ(months(), (QList<QStringList>{{"2024-01", "99"}, {"2024-03", "1200.7"}, {"2024-04", "-500"}}));

    exec("delete from zf_fjsfmxb where fjbh='101'");
    EXPECT_EQ(months(), (QList<QStringList>{{"2024-01", "99"}, {"2024-04", "-500"}}));
    EXPECT_EQ(value("select ssje from zf_sfyhz where ny='2024-03'"), "0");
}

// A database from before the summary gets it, filled from its lines, when it is opened.
TEST_F(MonthlyIncomeTest, AnOlderDatabaseIsGivenTheSummaryWhenOpened)
{
    exec("insert into zf_fjsfmxb(fjbh,ssje,sfrq) values ('101',0.1,'2024-03-01'), ('101',0.2,'2024-03-02'),"
         " ('102',800,'2024-02-29')");
    for (const char *drop : {"drop trigger zf_fjsfmxb_sfyhz_ins", "drop trigger zf_fjsfmxb_sfyhz_del",
                             "drop trigger zf_fjsfmxb_sfyhz_upd", "drop table zf_sfyhz"})
        exec(drop);
    db->openDatabase(folder());
    EXPECT_EQ(months(), (QList<QStringList>{{"2024-02", "800"}, {"2024-03", "0.3"}}));
    exec("insert into zf_fjsfmxb(fjbh,ssje,sfrq) values ('101',1,'2024-03-09')");
    EXPECT_EQ(value("select ssje from zf_sfyhz where ny='2024-03'"), "1.3") << "kept from then on";

    db->openDatabase(folder());
    EXPECT_EQ(value("select ssje from zf_sfyhz where ny='2024-03'"), "1.3") << "filled only once";
}

} // namespace
