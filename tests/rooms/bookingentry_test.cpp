// Booking a room without a window: the booking row and the room's booked state are written
// together, and a failure of the second write leaves neither.
#include "roomfixture.h"

#include "db/dberror.h"
#include "rooms/bookingentry.h"

namespace {

class BookingEntryTest : public RoomFixture
{
protected:
    void SetUp() override
    {
        RoomFixture::SetUp();
        insertRoom("101", "");
        insertRoom("102", "");
    }
    static RoomBookingEntry booking()
    {
        return {"101", "东101", QDate(2024, 3, 10), QDate(2024, 3, 20), 300, "13900002222", "周末到"};
    }
};

TEST_F(BookingEntryTest, WritesTheBookingAndMarksTheRoom)
{
    EXPECT_FALSE(roomHasBooking("101"));
    addBooking(booking());
    EXPECT_EQ(rows("select fjbh,fjmc,ksrq,jsrq,yj,djrq,czy,tell,bz from zf_ydb"),
              (QList<QStringList>{{"101", "东101", "2024-03-10", "2024-03-20", "300", "2024-03-05", "admin", "13900002222",
                                   "周末到"}}));
    EXPECT_EQ(rows("select fjbh,fjydzt from zf_fjb order by fjbh"), (QList<QStringList>{{"101", "预定"}, {"102", "空闲"}}));
    EXPECT_TRUE(roomHasBooking("101"));
    EXPECT_FALSE(roomHasBooking("102"));
}

TEST_F(BookingEntryTest, AFailureOfTheRoomsMarkLeavesNoBooking)
{
    exec("create trigger refuse before update on zf_fjb begin select raise(abort, 'refused'); end");
    EXPECT_THROW(addBooking(booking()), DbError);
    EXPECT_EQ(count("zf_ydb"), 0);
    EXPECT_EQ(value("select fjydzt from zf_fjb where fjbh='101'"), "空闲");
}

} // namespace
