// Removing a booking without a window: the booking row and the room's booked state go together,
// other rooms keep theirs, and a failure of either write leaves both.
#include "roomfixture.h"

#include "db/dberror.h"
#include "rooms/bookingremoval.h"

namespace {

class BookingRemovalTest : public RoomFixture
{
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        for (const char *fjbh : {"101", "102"}) {
            insertRoom(fjbh, "");
            insertBooking(fjbh);
        }
    }
};

TEST_F(BookingRemovalTest, FreesTheRoomWithItsBooking)
{
    BookingRemoval("101").remove();
    EXPECT_EQ(rows("select fjbh from zf_ydb"), (QList<QStringList>{{"102"}}));
    EXPECT_EQ(rows("select fjbh,fjydzt,fjzt from zf_fjb order by fjbh"),
              (QList<QStringList>{{"101", "空闲", "空闲"}, {"102", "预定", "空闲"}}));
}

TEST_F(BookingRemovalTest, AFailureOfEitherWriteKeepsBoth)
{
    for (const char *refusal : {"before delete on zf_ydb", "before update on zf_fjb"}) {
        SCOPED_TRACE(refusal);
        exec(QString("create trigger refuse %1 begin select raise(abort, 'refused'); end").arg(refusal));
        EXPECT_THROW(BookingRemoval("101").remove(), DbError);
        exec("drop trigger refuse");
        EXPECT_EQ(count("zf_ydb", "fjbh='101'"), 1);
        EXPECT_EQ(value("select fjydzt from zf_fjb where fjbh='101'"), "预定");
    }
}

} // namespace
