// The rental status and rental history windows.
#include "queryfixture.h"
#include "support/ui.h"
#include "support/xlsreadback.h"

#include "queries/tformczlscx.h"
#include "queries/tformczqkcx.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Seeds four rooms before the window is built: 102 and 101 let, 201 and 202 free, with 101 and 201
// also carrying the booking state 预定. The expected room lists below follow this insertion order.
class RentalStatusTest : public QueryFixture
{
protected:
    void SetUp() override
    {
        QueryFixture::SetUp();
        insertRoom("102", "阳光102", "已租");
        insertRoom("101", "阳光101", "已租", "预定");
        insertRoom("201", "月光1", "空闲", "预定");
        insertRoom("202", "月光2", "空闲");
        w = new TFormczqkcx;
        w->show();
    }
    QComboBox *state() { return ui::find<QComboBox>(w, "stateBox"); }
    TFormczqkcx *w = nullptr;
};

// One query: the room text, the state text, the room numbers expected in the shown grid, and
// whether the booking grid rather than the letting grid should be the one shown.
struct StatusCase {
    const char *room, *state;
    QStringList rooms; // in the order of iid
    bool booking;
};

TEST_F(RentalStatusTest, TheStateChoosesTheRoomsAndTheGridAndTheCountFollows)
{
    // The window opens on the free state 空闲 before any case changes it.
    EXPECT_EQ(state()->currentText(), "空闲");
    const StatusCase cases[] = {
        {"", "已租", {"102", "101"}, false},
        {"", "空闲", {"201", "202"}, false},
        {"", "预定", {"101", "201"}, true},     // whatever the letting state
        {"", "别的", {"101", "201"}, true},     // any other text is a booking query
        {"月光", "预定", {"201"}, true},
        {"3", "已租", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.room) + "|" + c.state);
        // Each case sets the room box before the state, so the state change is the last edit
        // before the closed-result check below.
        ui::setText(ui::find<QLineEdit>(w, "roomBox"), c.room);
        ui::setText(state(), c.state);
        EXPECT_FALSE(dbhouse().qczqk.isOpen()); // a new state empties the result
        // Clears prompts so the notice check sees only what this query said.
        prompts.clear();
        ui::click(w, "查询");
        // The booking flag picks which of the two grids must be visible; the other grid must be
        // hidden.
        ResultGrid *shown = c.booking ? w->bookingGrid() : w->lettingGrid();
        EXPECT_TRUE(shown->isVisibleTo(w));
        EXPECT_FALSE((c.booking ? w->lettingGrid() : w->bookingGrid())->isVisibleTo(w));
        // spSkinButton2 is shown only with the letting grid and hidden for every booking query.
        EXPECT_EQ(ui::find<QPushButton>(w, "spSkinButton2")->isVisibleTo(w), !c.booking);
        EXPECT_EQ(column(shown, "fjbh"), c.rooms);
        // The count label is the number of listed rooms, e.g. "2" for 已租 and "0" for room "3".
        EXPECT_EQ(label(w, "countLabel"), QString::number(c.rooms.size()));
        // The not-found notice appears only when a case lists no rooms, as for room "3" with 已租.
        EXPECT_EQ(prompts.notices(), c.rooms.isEmpty() ? QStringList{"没有查询到您需要的数据！"} : QStringList{});
    }
}

// An empty state gives a notice and leaves qczqk closed, so no query ran.
TEST_F(RentalStatusTest, AnEmptyStateRunsNothing)
{
    ui::setText(state(), "");
    ui::click(w, "查询");
    EXPECT_EQ(prompts.notices(), QStringList{"房间状态不能为空！"});
    EXPECT_FALSE(dbhouse().qczqk.isOpen());
}

// The booking query lists rooms 101 and 201. The booking grid starts with six fixed captions and
// shows the tenant column only once.
TEST_F(RentalStatusTest, TheBookingGridShowsTheBookingStateAndTheExportKeepsTheLettingColumns)
{
    ui::setText(state(), "预定");
    ui::click(w, "查询");
    EXPECT_EQ(column(w->bookingGrid(), "fjydzt"), (QStringList{"预定", "预定"}));
    const QStringList booking = shownCaptions(w->bookingGrid());
    EXPECT_EQ(booking.mid(0, 6), (QStringList{"序号", "房间编号", "房间名称", "合同开始日期", "合同到期日期", "房客姓名"}));
    EXPECT_EQ(booking.count("房客姓名"), 1);

    // The export has a header row plus the two booking rows. Its sixth column is the letting state
    // 房间状态, not the booking state shown on screen, and its last column is 是否月租.
    prompts.answerFile(folder() + "rooms.xls");
    ui::click(w, "导出Excel");
    const QList<QStringList> cells = readXlsCells(folder() + "rooms.xls");
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0].value(5), "房间状态");
    EXPECT_EQ(cells[1].value(5), "已租"); // the letting state of room 101
    EXPECT_EQ(cells[0].last(), "是否月租");
}

// Printing after the 已租 query previews the status report over the two let rooms.
TEST_F(RentalStatusTest, PrintPreviewsTheStatusReport)
{
    ui::setText(state(), "已租");
    ui::click(w, "查询");
    ui::click(w, "打印报表");
    EXPECT_EQ(previews, QStringList{"房间出租情况报表"});
    EXPECT_EQ(previewedRows, 2);
}

// Seeds four leases. Room 201 is named 101号, so a match on room names would also catch it for
// "101".
class RentalHistoryTest : public QueryFixture
{
protected:
    void SetUp() override
    {
        QueryFixture::SetUp();
        // Each string fills fjbh, fjmc, ksrq and fkxm; every lease shares the same end date,
        // readings, type and occupant count.
        for (const char *row : {"'102','阳光102','2024-01-01','张三'", "'101','阳光101','2024-02-01','李四'",
                                "'101','阳光101','2023-02-01','张三'", "'201','101号','2023-05-01','王五'"})
            exec(QStringLiteral("insert into zf_fjczbakb(fjbh,fjmc,ksrq,fkxm,dqrq,dbds,sbds,fjlx,rs) values(%1,'2024-12-31',5,2,'单间',1)")
                     .arg(row));
        w = new TFormczlscx;
        w->show();
    }
    TFormczlscx *w = nullptr;
};

// "101" lists only room 101's two leases and not room 201 named 101号. The 2023 lease comes first
// although it was inserted after the 2024 one.
TEST_F(RentalHistoryTest, LeasesOfARoomComeInTheOrderOfTheirStartAndOnlyTheNumberIsMatched)
{
    ui::setText(ui::find<QLineEdit>(w, "roomBox"), "101");
    ui::click(w, "查询");
    EXPECT_EQ(column(w->grid(), "ksrq"), (QStringList{"2023-02-01", "2024-02-01"}));
    // Adding the tenant 张三 narrows the two 101 leases to the 2023 one.
    ui::setText(ui::find<QLineEdit>(w, "tenantBox"), "张三");
    ui::click(w, "查询");
    EXPECT_EQ(column(w->grid(), "ksrq"), QStringList{"2023-02-01"});

    // "阳光" is in two room names but in no room number, so nothing is found and one notice is
    // shown.
    ui::setText(ui::find<QLineEdit>(w, "tenantBox"), "");
    ui::setText(ui::find<QLineEdit>(w, "roomBox"), "阳光");
    prompts.clear();
    ui::click(w, "查询");
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);
    EXPECT_EQ(prompts.notices(), QStringList{"没有您需要查询的数据！"});
    // With no rows, print and export do nothing: no preview opens and the only prompt record stays
    // the not-found notice.
    ui::click(w, "打印报表");
    ui::click(w, "导出Excel");
    EXPECT_TRUE(previews.isEmpty());
    EXPECT_EQ(prompts.records.size(), 1);
}

// With empty boxes every lease is listed, here in room-number order, and the preview covers all
// four.
TEST_F(RentalHistoryTest, PrintPreviewsTheHistoryReportOverEveryLease)
{
    ui::click(w, "查询");
    EXPECT_EQ(column(w->grid(), "fjbh"), (QStringList{"101", "101", "102", "201"}));
    ui::click(w, "打印报表");
    EXPECT_EQ(previews, QStringList{"房间出租历史报表"});
    EXPECT_EQ(previewedRows, 4);
}

} // namespace
