// Cancelling a letting without the board: what goes (this lease's lines and history, the tenant's
// residence, the room's letting) and what stays (other rooms, earlier tenants, receipts), and a
// write that fails half-way leaving everything as it was.
#include "roomfixture.h"

#include "db/dberror.h"
#include "rooms/lettingcancellation.h"

namespace {

// Room 101 let to tenant `tenant`, with lines of an earlier tenant (id 7); room 102 let to a
// second tenant of the same name.
class LettingCancellationTest : public RoomFixture
{
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        insertRoom("101", "东101", "已租");
        insertRoom("102", "东102", "已租");
        tenant = addTenant();
        other = addTenant();
        exec(QString("update zf_fjb set fkxm='张三', fkiid=%1, yjrq='2024-06-27' where fjbh='101'").arg(tenant));
        exec(QString("update zf_fjb set fkxm='张三', fkiid=%1 where fjbh='102'").arg(other));
        for (const QString &table : {QStringLiteral("zf_fjsfmxlsb"), QStringLiteral("zf_fjsfmxb"), QStringLiteral("zf_fjczbakb")})
            exec(QString("insert into %1(fjbh,fkiid) values('101',%2),('101',7),('102',%3)").arg(table).arg(tenant).arg(other));
        exec("insert into zf_fjsfhzb(zdlsh,fjbh,fkiid) values('SF1','101',0)");
    }
    int addTenant()
    {
        exec("insert into zf_fkxxb(fkxm,sfrz) values('张三','是')");
        return value("select max(iid) from zf_fkxxb").toInt();
    }
    // Every table the cancellation touches, as one comparable text.
    QString snapshot() const
    {
        QStringList out;
        for (const char *table : {"zf_fjsfmxlsb", "zf_fjsfmxb", "zf_fjczbakb"})
            out << value(QString("select group_concat(fjbh||':'||fkiid, ' ') from %1").arg(table));
        out << value("select group_concat(sfrz) from zf_fkxxb") << QString::number(count("zf_fjsfhzb"))
            << value("select group_concat(fjzt||'/'||ifnull(fkxm,'-')||'/'||yjrq) from zf_fjb");
        return out.join(" | ");
    }
    int tenant = 0;
    int other = 0;
};

TEST_F(LettingCancellationTest, RemovesThisLeaseOnly)
{
    LettingCancellation("101", tenant).cancel();
    EXPECT_EQ(rows("select fjbh from zf_fjsfmxlsb"), (QList<QStringList>{{"102"}})) << "every pending line of the room";
    const QList<QStringList> kept = {{"101", "7"}, {"102", QString::number(other)}};
    EXPECT_EQ(rows("select fjbh,fkiid from zf_fjsfmxb order by fjbh"), kept);
    EXPECT_EQ(rows("select fjbh,fkiid from zf_fjczbakb order by fjbh"), kept);
    EXPECT_EQ(count("zf_fjsfhzb"), 1) << "receipts stay";
    EXPECT_EQ(rows("select iid,sfrz from zf_fkxxb order by iid"),
              (QList<QStringList>{{QString::number(tenant), "否"}, {QString::number(other), "是"}}))
        << "by id: the other tenant of the same name keeps his room";
    // The alarm date 900 days after the pinned day; the tenant id stays with the room.
    EXPECT_EQ(rows("select fjbh,fjzt,fkxm,yjrq,fkiid from zf_fjb order by fjbh"),
              (QList<QStringList>{{"101", "空闲", "", "2026-08-22", QString::number(tenant)},
                                  {"102", "已租", "张三", "", QString::number(other)}}));
}

TEST_F(LettingCancellationTest, AFailureAtAnyWriteLeavesEverythingAsItWas)
{
    const QString before = snapshot();
    // One refusing trigger per write of the step, first to last.
    for (const char *refusal : {"before delete on zf_fjsfmxlsb", "before delete on zf_fjczbakb",
                                "before update on zf_fkxxb", "before update on zf_fjb"}) {
        SCOPED_TRACE(refusal);
        exec(QString("create trigger refuse %1 begin select raise(abort, 'refused'); end").arg(refusal));
        EXPECT_THROW(LettingCancellation("101", tenant).cancel(), DbError);
        exec("drop trigger refuse");
        EXPECT_EQ(snapshot(), before);
    }
}

} // namespace
