/*
 * Drives the arrears window over pending charge lines in zf_fjsfmxlsb. Its meter page lists
 * electricity or water lines filtered by room-number prefix, year and month. Its other page lists
 * the remaining fees filtered by entry date. Each page keeps due and received totals in labels.
 * SetUp seeds the lines; the tests set combos and boxes, click buttons by object name, and read
 * grid columns and labels back. The delete tests check that a whole receipt (number plus room)
 * goes at once, only for the superuser, and that PendingReceipt leaves every line when any delete
 * fails.
 */
#include "queryfixture.h"
#include "support/ui.h"
#include "support/xlsreadback.h"

#include "common/conversionerror.h"
#include "common/loggedinoperator.h"
#include "db/dberror.h"
#include "queries/pendingreceipt.h"
#include "queries/tformqfcx.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Receipt SF1 is shared by rooms 10 and 20. Only 电费 and 水费 lines belong to the meter page. In
// every expected total the received amount is one less per line than the due amount, e.g. 45.6 due
// over four lines gives 41.6 received.
class ArrearsTest : public QueryFixture
{
protected:
    void SetUp() override
    {
        QueryFixture::SetUp();
        for (const char *room : {"10", "101", "102", "20"})
            insertRoom(room, QStringLiteral("房%1").arg(room), "已租");
        insertPending({"SF1", "10", "房10", "电费", "2024-03-01", 2024, 3, 30});
        insertPending({"SF1", "10", "房10", "水费", "2024-03-01", 2024, 3, 12});
        insertPending({"SF1", "10", "房10", "押金", "2024-03-01", 0, 0, 500});
        insertPending({"SF1", "20", "房20", "电费", "2024-03-01", 2024, 3, 7});   // same number, other room
        insertPending({"SF2", "101", "房101", "电费", "2024-02-01", 2012, 3, 8.5});
        insertPending({"SF3", "102", "房102", "电费", "2024-01-01", 2012, 5, 0.1});
        insertPending({"XZ1", "102", "房102", "房租租金", "2024-02-03", 0, 0, 1200}); // one day before the default range
        insertPending({"XZ2", "101", "房101", "物业管理费", "2024-03-05", 2024, 3, 20.5});
        w = new TFormqfcx;
        w->show();
    }
    QComboBox *combo(const char *name) { return ui::find<QComboBox>(w, name); }
    QLineEdit *box(const char *name) { return ui::find<QLineEdit>(w, name); }
    // Pairs receipt number and room, e.g. "SF1/20", and sorts the pairs. The check then ignores
    // grid order and still tells apart the two rooms under SF1.
    QStringList meterRows()
    {
        QStringList out;
        const QStringList rooms = column(w->meterGrid(), "fjbh"), numbers = column(w->meterGrid(), "zdlsh");
        for (int i = 0; i < rooms.size(); ++i)
            out << numbers[i] + "/" + rooms[i];
        out.sort();
        return out;
    }
    // Sorted fee names of the other page's grid, so grid order does not matter.
    QStringList otherRows()
    {
        QStringList out = column(w->otherGrid(), "fymc");
        out.sort();
        return out;
    }
    // Sets room, year and month, then clicks the meter query button spSkinButton1.
    void queryMeter(const char *room, const char *year, const char *month)
    {
        ui::setText(combo("meterRoomBox"), room);
        ui::setText(combo("yearBox"), year);
        ui::setText(combo("monthBox"), month);
        ui::click(w, "spSkinButton1");
    }
    TFormqfcx *w = nullptr;
};

// Both room combos list all four rooms in number order. The year list has 31 entries with 2011
// second, and the month list has 13. The date range runs from 30 days before the fixture's today,
// 2024-03-05, up to today.
TEST_F(ArrearsTest, OpensWithEveryRoomAndTheLastThirtyDays)
{
    QStringList rooms;
    for (int i = 0; i < combo("meterRoomBox")->count(); ++i)
        rooms << combo("meterRoomBox")->itemText(i);
    EXPECT_EQ(rooms, (QStringList{"10", "101", "102", "20"}));
    EXPECT_EQ(combo("otherRoomBox")->count(), 4);
    EXPECT_EQ(combo("yearBox")->itemText(1), "2011");
    EXPECT_EQ(combo("yearBox")->count(), 31);
    EXPECT_EQ(combo("monthBox")->count(), 13);
    EXPECT_EQ(box("fromDate")->text(), "2024-02-04");
    EXPECT_EQ(box("toDate")->text(), "2024-03-05");
    EXPECT_EQ(ui::find<QTabWidget>(w, "pages")->currentIndex(), 0);
}

// One meter query: room prefix, year and month texts, the expected number/room pairs, and the
// expected due and received labels.
struct MeterCase {
    const char *room, *year, *month;
    QStringList rows;
    const char *due, *received;
};

TEST_F(ArrearsTest, YearAndMonthChooseTheCaseAndTheTotalsSumTheListedLines)
{
    // Year 0 matches any year: "0"/"3" keeps the month-3 lines of 2024 and 2012, with due
    // 30+7+8.5=45.5. Month 0 matches any month: "2012"/"0" gives 8.5+0.1=8.6. Room "10" matches
    // 10, 101 and 102 but not 20. "房" prefixes every room name but no number, so nothing is
    // listed.
    const MeterCase cases[] = {
        {"", "", "", {"SF1/10", "SF1/20", "SF2/101", "SF3/102"}, "45.6", "41.6"},
        {"", "0", "3", {"SF1/10", "SF1/20", "SF2/101"}, "45.5", "42.5"},
        {"", "2012", "0", {"SF2/101", "SF3/102"}, "8.6", "6.6"},
        {"", "2012", "3", {"SF2/101"}, "8.5", "7.5"},
        {"10", "", "", {"SF1/10", "SF2/101", "SF3/102"}, "38.6", "35.6"}, // a prefix of the number only
        {"房", "", "", {}, "0", "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.room) + "|" + c.year + "|" + c.month);
        queryMeter(c.room, c.year, c.month);
        EXPECT_EQ(meterRows(), c.rows);
        EXPECT_EQ(label(w, "meterDueLabel"), c.due);
        EXPECT_EQ(label(w, "meterReceivedLabel"), c.received);
    }
    EXPECT_EQ(combo("yearBox")->currentText(), "0"); // the empty boxes were set to 0
    EXPECT_EQ(combo("monthBox")->currentText(), "0");
    // No prompt was recorded even for the empty last case, so the meter query gives no not-found
    // notice.
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(ArrearsTest, TheRadioSwapsTheMeterColumnsAndEmptiesTheResultAndTotals)
{
    queryMeter("", "", "");
    // Choosing water closes qqfsd and blanks both totals before any new query. The electricity
    // reading captions are swapped for the water ones.
    ui::find<QRadioButton>(w, "rb2")->click();
    EXPECT_FALSE(dbhouse().qqfsd.isOpen());
    EXPECT_EQ(label(w, "meterDueLabel"), "");
    EXPECT_EQ(label(w, "meterReceivedLabel"), "");
    const QStringList shown = shownCaptions(w->meterGrid());
    EXPECT_TRUE(shown.contains("上次水表数") && !shown.contains("上次电表数"));
    // Room 10's 水费 line of 12 is the only water line, so received is 11.
    ui::click(w, "spSkinButton1");
    EXPECT_EQ(meterRows(), QStringList{"SF1/10"});
    EXPECT_EQ(label(w, "meterReceivedLabel"), "11");
}

TEST_F(ArrearsTest, OtherArrearsLeaveOutWaterAndElectricityAndTakeTheEntryDates)
{
    // The other page lists neither 电费 nor 水费. The default range drops XZ1, dated 2024-02-03,
    // leaving 500+20.5 due and 518.5 received.
    ui::find<QTabWidget>(w, "pages")->setCurrentIndex(1);
    ui::click(w, "spSkinButton4");
    EXPECT_EQ(otherRows(), (QStringList{"押金", "物业管理费"}));
    EXPECT_EQ(label(w, "otherReceivedLabel"), "518.5");
    // Emptying both dates removes the range, so XZ1's 1200 comes back and received becomes 1717.5.
    ui::setText(box("fromDate"), "");
    ui::setText(box("toDate"), "");
    ui::click(w, "spSkinButton4");
    EXPECT_EQ(otherRows(), (QStringList{"房租租金", "押金", "物业管理费"}));
    EXPECT_EQ(label(w, "otherReceivedLabel"), "1717.5");
    // Switching back to the meter page leaves qqfsd closed.
    ui::find<QTabWidget>(w, "pages")->setCurrentIndex(0);
    EXPECT_FALSE(dbhouse().qqfsd.isOpen());
}

TEST_F(ArrearsTest, BadYearMonthOrDateIsSaidAndLeavesGridAndTotals)
{
    queryMeter("", "", "");
    // Calls the handler directly so the ConversionError reaches the test.
    const char *bad[][2] = {{"yearBox", "20x4"}, {"monthBox", "3.5"}};
    for (const auto &b : bad) {
        // Both combos are reset to 0 on each pass, so only the one bad box of that pass can fail.
        ui::setText(combo("yearBox"), "0");
        ui::setText(combo("monthBox"), "0");
        ui::setText(combo(b[0]), b[1]);
        EXPECT_THROW(w->spSkinButton1Click(), ConversionError) << b[0];
        // After a failed parse, the previous four rows and the 45.6 due total stay on screen.
        EXPECT_EQ(meterRows().size(), 4);
        EXPECT_EQ(label(w, "meterDueLabel"), "45.6");
    }
    ui::find<QTabWidget>(w, "pages")->setCurrentIndex(1);
    ui::click(w, "spSkinButton4");
    // 2024-02-30 has the form of a date but no such day exists. The error text quotes the box's
    // content.
    ui::setText(box("fromDate"), "2024-02-30");
    try {
        w->spSkinButton4Click();
        ADD_FAILURE() << "no conversion error";
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.text(), "“2024-02-30”不是有效的日期");
    }
    // The two rows and the 518.5 total from the last good other-page query remain.
    EXPECT_EQ(otherRows().size(), 2);
    EXPECT_EQ(label(w, "otherReceivedLabel"), "518.5");
}

TEST_F(ArrearsTest, DeleteTakesTheWholeReceiptOfTheRoomAndTheTotalsFollow)
{
    // Room 10's prefix lists SF1/10, SF2/101 and SF3/102; locate makes the SF1 row current for the
    // delete.
    queryMeter("10", "", "");
    ASSERT_TRUE(dbhouse().qqfsd.locate("zdlsh", "SF1"));
    prompts.answer(true);
    ui::click(w, "spSkinButton7");
    EXPECT_EQ(prompts.questions(), QStringList{"您确定要删除房间号为10名称为 房10;自动流水号 SF1的记录吗？"});
    EXPECT_EQ(prompts.lastNotice(), "整张收费单据已删除成功！");
    // The water line and the deposit went too; room 20's line under the same number stays.
    EXPECT_EQ(count("zf_fjsfmxlsb", "zdlsh='SF1'"), 1);
    EXPECT_EQ(value("select fjbh from zf_fjsfmxlsb where zdlsh='SF1'"), "20");
    EXPECT_EQ(meterRows(), (QStringList{"SF2/101", "SF3/102"}));
    // The totals are recomputed from the two remaining lines: 8.5+0.1 due and 7.5-0.9 received.
    EXPECT_EQ(label(w, "meterDueLabel"), "8.6");
    EXPECT_EQ(label(w, "meterReceivedLabel"), "6.6");
}

TEST_F(ArrearsTest, DeleteIsRefusedToOthersThanTheSuperuserAndOnNo)
{
    queryMeter("", "", "");
    // Answering no to the question keeps all eight seeded lines.
    prompts.answer(false);
    ui::click(w, "spSkinButton7");
    EXPECT_EQ(count("zf_fjsfmxlsb"), 8);
    // After switching to a non-admin operator, delete shows a notice and asks nothing.
    loggedInOperator() = LoggedInOperator{"clerk", "002", true};
    prompts.clear();
    ui::click(w, "spSkinButton7");
    EXPECT_EQ(prompts.notices(), QStringList{"您不是ADMIN用户，不能使用本功能！"});
    EXPECT_TRUE(prompts.questions().isEmpty());
    EXPECT_EQ(count("zf_fjsfmxlsb"), 8);
}

// The export of the other page's two rows has a header row of 12 columns that starts at 房间编号,
// without the serial number column.
TEST_F(ArrearsTest, ExportLeavesOutTheSerialNumberColumn)
{
    ui::find<QTabWidget>(w, "pages")->setCurrentIndex(1);
    ui::click(w, "spSkinButton4");
    prompts.answerFile(folder() + "other.xls");
    ui::click(w, "spSkinButton5");
    const QList<QStringList> cells = readXlsCells(folder() + "other.xls");
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0].first(), "房间编号");
    EXPECT_EQ(cells[0].size(), 12);
}

using PendingReceiptTest = QueryFixture;

// The trigger aborts only the deposit delete, yet the 电费 line survives too, so remove runs all
// lines as one unit and throws DbError. Once the trigger is dropped, remove returns the number of
// lines deleted, 2.
TEST_F(PendingReceiptTest, AFailureHalfWayLeavesEveryLine)
{
    insertPending({"SF1", "10", "房10", "电费", "2024-03-01", 2024, 3, 30});
    insertPending({"SF1", "10", "房10", "押金", "2024-03-01", 0, 0, 500});
    exec("create trigger stop_deposit before delete on zf_fjsfmxlsb when old.fymc='押金' "
         "begin select raise(abort, 'stopped'); end");
    EXPECT_THROW(PendingReceipt("SF1", "10").remove(), DbError);
    EXPECT_EQ(count("zf_fjsfmxlsb"), 2);
    exec("drop trigger stop_deposit");
    EXPECT_EQ(PendingReceipt("SF1", "10").remove(), 2);
    EXPECT_EQ(count("zf_fjsfmxlsb"), 0);
}

} // namespace
