// Deleting a whole settled receipt without the window: its lines and its row go, the same number
// in another room and the room's other receipts stay, the monthly income follows, and a delete
// refused half-way leaves everything as it was.
#include "chargetest.h"

#include "db/dberror.h"
#include "leasing/receiptremoval.h"

namespace {

class ReceiptRemovalTest : public ChargeTest
{
protected:
    void SetUp() override
    {
        ChargeTest::SetUp();
        addSettled("SF24030500100001", "押金", 500, "2024-03-05");
        addSettled("SF24030500100001", "电费", 90, "2024-03-05");
        addSettled("SF24020100100001", "水费", 20, "2024-02-01");
        addSettled("SF24030500100001", "押金", 400, "2024-03-05", "102"); // same number, another room
    }
    // Every table the removal touches, as one comparable text.
    QString snapshot() const
    {
        return QStringList{value("select group_concat(fjbh||':'||zdlsh||':'||ssje, ' ') from zf_fjsfmxb"),
                           value("select group_concat(fjbh||':'||zdlsh, ' ') from zf_fjsfhzb"),
                           value("select group_concat(ny||':'||ssje, ' ') from zf_sfyhz")}
            .join(" | ");
    }
};

TEST_F(ReceiptRemovalTest, RemovesTheLinesAndTheRowOfThatNumberInThatRoomOnly)
{
    ReceiptRemoval("101", "SF24030500100001").remove();
    EXPECT_EQ(rows("select fjbh,zdlsh,fymc from zf_fjsfmxb order by iid"),
              (QList<QStringList>{{"101", "SF24020100100001", "水费"}, {"102", "SF24030500100001", "押金"}}));
    EXPECT_EQ(rows("select fjbh,zdlsh from zf_fjsfhzb order by fjbh"),
              (QList<QStringList>{{"101", "SF24020100100001"}, {"102", "SF24030500100001"}}));
    EXPECT_EQ(rows("select ny,ssje from zf_sfyhz order by ny"),
              (QList<QStringList>{{"2024-02", "20"}, {"2024-03", "400"}}))
        << "the month's income without the receipt";
}

TEST_F(ReceiptRemovalTest, ARefusedDeleteAtEitherTableLeavesEverythingAsItWas)
{
    const QString before = snapshot();
    for (const char *refusal : {"before delete on zf_fjsfmxb", "before delete on zf_fjsfhzb"}) {
        SCOPED_TRACE(refusal);
        exec(QString("create trigger refuse %1 begin select raise(abort,'boom'); end").arg(refusal));
        EXPECT_THROW(ReceiptRemoval("101", "SF24030500100001").remove(), DbError);
        exec("drop trigger refuse");
        EXPECT_EQ(snapshot(), before);
    }
}

} // namespace
