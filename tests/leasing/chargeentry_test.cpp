// Entering a charge line without the window: the room and tenant it is written with, the fee type
// from the catalogue, the meter a reading goes to, the room's next number, the first bad text
// stopping the step, and a refused write leaving nothing.
#include "chargetest.h"

#include "common/conversionerror.h"
#include "db/dberror.h"
#include "leasing/chargeentry.h"

namespace {

// The columns a test compares, joined with '|' in this order to match each expected row text.
const char *Written = "zdlsh,sgdh,fjbh,fjmc,fjlx,sflx,fymc,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,ysfje,zkje,ssje,czy,jzrq,"
                      "nf,yf,fkiid,fkxm,tzbz";

// Adds a catalogue fee with a fee type, two receipt numbers already issued on the test day, and
// the room as a caller passes it.
class ChargeEntryTest : public ChargeTest
{
protected:
    void SetUp() override
    {
        ChargeTest::SetUp();
        exec("insert into zf_sfxmb(sfmc,sflx,dj) values('卫生费','杂费',30)");
        // Receipts already numbered today: this room's count, another room's do not.
        exec("insert into zf_fjsfhzb(zdlsh,fjbh) values('SF24030500100001','101'),('SF24030500100007','102')");
        // As a lease window hands the room over: its name as typed there, not as registered.
        room = ChargeRoom{"101", "东101(南)", "套间", tenant};
    }
    // The amount 55.5 differs from quantity × price (2 × 30 = 60), so the expectations show the
    // typed amount is written as it is, not recomputed.
    static TypedChargeLine ordinary(const QString &item)
    {
        TypedChargeLine t;
        t.item = item;
        t.sgdh = "A-7";
        t.quantity = "2";
        t.price = "30";
        t.amount = "55.5";
        t.year = "2024";
        t.month = "3";
        return t;
    }
    // Per the expectations, 电费 puts its readings into scdbsl/bcdbsl and 水费 into scsbsl/bcsbsl,
    // with the other pair left 0.
    static TypedChargeLine meter(const QString &item)
    {
        TypedChargeLine t = ordinary(item);
        t.meter = true;
        t.previous = "1200";
        t.current = "1350.5";
        t.quantity = "150.5";
        return t;
    }
    ChargeRoom room;
};

// Every case expects SF24030500100002. Room 101 already has 00001 today and 102's 00007 is not
// counted, so numbering is per room. 卫生费 brings its catalogue type 杂费, the hand-typed 门卡费 gets an
// empty type, and the meter fees are written with their own name as type.
TEST_F(ChargeEntryTest, WritesTheLineWithTheRoomTheFeeTypeTheMeterAndTheRoomsNextNumber)
{
    struct Case { TypedChargeLine typed; QString written; };
    const QString tenantId = QString::number(tenant);
    const Case cases[] = {
        {ordinary("卫生费"), "SF24030500100002|A-7|101|东101(南)|套间|杂费|卫生费|0|0|0|0|2|30|55.5|0|55.5|admin|"
                             "2024-03-05|2024|3|" + tenantId + "|张三|"},
        {ordinary("门卡费"), "SF24030500100002|A-7|101|东101(南)|套间||门卡费|0|0|0|0|2|30|55.5|0|55.5|admin|"
                             "2024-03-05|2024|3|" + tenantId + "|张三|"}, // typed by hand: no fee type
        {meter("电费"), "SF24030500100002|A-7|101|东101(南)|套间|电费|电费|1200|1350.5|0|0|150.5|30|55.5|0|55.5|admin|"
                        "2024-03-05|2024|3|" + tenantId + "|张三|"},
        {meter("水费"), "SF24030500100002|A-7|101|东101(南)|套间|水费|水费|0|0|1200|1350.5|150.5|30|55.5|0|55.5|admin|"
                        "2024-03-05|2024|3|" + tenantId + "|张三|"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed.item.toStdString());
        // Emptied each round so every case finds exactly one row and gets the same next number.
        exec("delete from zf_fjsfmxlsb");
        const PendingLine line = ChargeEntry(room).add(c.typed);
        const QList<QStringList> written = rows(QString("select %1 from zf_fjsfmxlsb").arg(Written));
        ASSERT_EQ(written.size(), 1);
        EXPECT_EQ(written.first().join('|'), c.written);
        EXPECT_EQ(line.zdlsh, "SF24030500100002");
    }
}

// The name comes from room 205, the room whose fkiid holds the tenant, not from room 101, whose
// tenant fields are cleared.
TEST_F(ChargeEntryTest, TheTenantsNameComesFromTheRoomThatHoldsTheTenant)
{
    exec("update zf_fjb set fkiid=0, fkxm='' where fjbh='101'");
    exec(QString("insert into zf_fjb(fjbh,fkiid,fkxm) values('205',%1,'张三丰')").arg(tenant));
    ChargeEntry(room).add(ordinary("卫生费"));
    EXPECT_EQ(value("select fjbh||'/'||fkiid||'/'||fkxm from zf_fjsfmxlsb"), QString("101/%1/张三丰").arg(tenant));
}

// Texts are converted in reading order, and the first failure throws a ConversionError naming that
// text. bothBad has a bad previous reading and a bad amount, but only 上月 is named. Decimal and
// whole-number boxes give different messages, and an empty reading also fails.
TEST_F(ChargeEntryTest, TheFirstBadTextInReadingOrderStopsTheStepBeforeAnyWrite)
{
    struct Case { TypedChargeLine typed; QString named; };
    // Copies a line and replaces one of its texts through a member pointer.
    auto with = [](TypedChargeLine t, QString TypedChargeLine::*box, const QString &text) {
        t.*box = text;
        return t;
    };
    TypedChargeLine bothBad = with(meter("电费"), &TypedChargeLine::previous, "上月");
    bothBad.amount = "九十";
    const Case cases[] = {
        {bothBad, "“上月”不是有效的数值"},
        {with(meter("水费"), &TypedChargeLine::current, ""), "“”不是有效的数值"},
        {with(ordinary("卫生费"), &TypedChargeLine::quantity, "两"), "“两”不是有效的数值"},
        {with(ordinary("卫生费"), &TypedChargeLine::price, "1-2"), "“1-2”不是有效的数值"},
        {with(ordinary("卫生费"), &TypedChargeLine::year, "2024.5"), "“2024.5”不是有效的整数"},
        {with(ordinary("卫生费"), &TypedChargeLine::month, "三月"), "“三月”不是有效的整数"},
    };
    for (const Case &c : cases) {
        try {
            ChargeEntry(room).add(c.typed);
            ADD_FAILURE() << "no conversion error for " << c.named.toStdString();
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.text(), c.named);
        }
    }
    // No case wrote anything.
    EXPECT_EQ(count("zf_fjsfmxlsb"), 0);
}

// The trigger aborts the insert. The DbError propagates and the table stays empty, and after the
// trigger is dropped an ordinary add succeeds, so the failed step did not block later writes.
TEST_F(ChargeEntryTest, ARefusedWriteLeavesNothingAndTheNextLineIsWritten)
{
    exec("create trigger boom before insert on zf_fjsfmxlsb begin select raise(abort,'boom'); end");
    EXPECT_THROW(ChargeEntry(room).add(ordinary("卫生费")), DbError);
    EXPECT_EQ(count("zf_fjsfmxlsb"), 0);
    exec("drop trigger boom");
    // The failed step left no transaction open behind it.
    ChargeEntry(room).add(ordinary("卫生费"));
    EXPECT_EQ(count("zf_fjsfmxlsb"), 1);
}

} // namespace
