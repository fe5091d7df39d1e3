/*
 * Exercises the charge summary window, which lists receipts from qhz filtered by room, tenant and
 * an inclusive date range, and totals them in totalLabel. SetUp seeds four receipts around the
 * default thirty-day window ending on the fixture's today, 2024-03-05. Tests cover the filter
 * cases, an invalid date, the receipt-lines dialog TFormdcmx for the selected receipt, export,
 * print, and closing the window.
 */
#include "queryfixture.h"
#include "support/ui.h"
#include "support/xlsreadback.h"

#include "common/conversionerror.h"
#include "queries/tformdcmx.h"
#include "queries/tformsfhzcx.h"

#include <QLineEdit>
#include <QPointer>

namespace {

class ChargeSummaryTest : public QueryFixture
{
protected:
    void SetUp() override
    {
        QueryFixture::SetUp();
        insertReceipt("SF1", "101", "阳光101", "2024-02-04", 1200);            // today - 30: first day in range
        insertReceipt("SF2", "102", "阳光102", "2024-03-05", 50.5, "李四");    // today: last day in range
        insertReceipt("SF3", "201", "月光1", "2024-02-03", 99);                // one day too early
        insertReceipt("SF4", "110", "阳光110", "2024-03-01", 0.1, "张三丰");
        w = new TFormsfhzcx;
        w->show();
    }
    QLineEdit *box(const char *name) { return ui::find<QLineEdit>(w, name); }
    // The receipts the grid lists (the grid shows no serial number column).
    QStringList listed()
    {
        QStringList out;
        for (int r = 0; r < w->grid()->model()->rowCount(); ++r)
            out << dbhouse().qhz.fieldAt(r, "zdlsh").asString();
        return out;
    }
    TFormsfhzcx *w = nullptr;
};

TEST_F(ChargeSummaryTest, OpensWithTheLastThirtyDaysAndNoResult)
{
    EXPECT_EQ(box("fromDate")->text(), "2024-02-04");
    EXPECT_EQ(box("toDate")->text(), "2024-03-05");
    EXPECT_FALSE(dbhouse().qhz.isOpen());
    // qhz stays closed until the first query. The grid's first column is the row number 序号.
    EXPECT_EQ(w->grid()->gridColumns().first().caption, "序号");
}

struct SummaryCase {
    const char *room, *tenant, *from, *to;
    QStringList receipts; // in the order fjbh,nf,yf
    const char *total;
};

TEST_F(ChargeSummaryTest, FiltersListTheirReceiptsAndTheTotalSumsExactlyThem)
{
    // The receipts come in room-number order 101, 102, 110, 201. All four give
    // 1200+50.5+0.1+99=1349.6, and the default dates drop SF3. Room "1" is a number prefix
    // matching 101, 102 and 110 but not 201.
    const SummaryCase cases[] = {
        {"", "", "", "", {"SF1", "SF2", "SF4", "SF3"}, "1349.6"},
        {"", "", "2024-02-04", "2024-03-05", {"SF1", "SF2", "SF4"}, "1250.6"}, // both bounds inclusive
        {"1", "", "", "", {"SF1", "SF2", "SF4"}, "1250.6"},
        {"月光", "", "", "", {"SF3"}, "99"},                                   // the name's prefix
        {"", "张三", "", "", {"SF1", "SF3"}, "1299"},                         // the whole name only
        {"", "张", "", "", {}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.room) + "|" + c.tenant + "|" + c.from + "|" + c.to);
        ui::setText(box("roomBox"), c.room);
        ui::setText(box("tenantBox"), c.tenant);
        ui::setText(box("fromDate"), c.from);
        ui::setText(box("toDate"), c.to);
        prompts.clear();
        ui::click(w, "查询");
        EXPECT_EQ(listed(), c.receipts);
        EXPECT_EQ(label(w, "totalLabel"), c.total);
        // The not-found notice appears only for the empty case, tenant "张".
        EXPECT_EQ(prompts.notices(), c.receipts.isEmpty() ? QStringList{"没有您需要查询的数据！"} : QStringList{});
    }
}

TEST_F(ChargeSummaryTest, ADateThatIsNoDateStopsTheQueryAndKeepsTheTotal)
{
    ui::click(w, "查询");
    // The first query uses the default dates, so SF3 is left out and the total is 1250.6.
    ASSERT_EQ(label(w, "totalLabel"), "1250.6");
    ui::setText(box("toDate"), "2024-13-01");
    EXPECT_THROW(w->spSkinButton3Click(), ConversionError);
    // A month of 13 throws ConversionError and empties the grid, but the label keeps the last
    // total.
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);
    EXPECT_EQ(label(w, "totalLabel"), "1250.6");
}

TEST_F(ChargeSummaryTest, ReceiptLinesOpenForTheSelectedReceiptOfItsRoomOnly)
{
    // Settled lines for SF2: two for room 102 and one for room 999 under the same number, which
    // must not be shown.
    insertSettled({"SF2", "102", "阳光102", "电费", "2024-03-05", 2024, 3, 30.5});
    insertSettled({"SF2", "102", "阳光102", "水费", "2024-03-05", 2024, 2, 20});
    insertSettled({"SF2", "999", "别的房间", "水费", "2024-03-05", 2024, 3, 7}); // same number, other room
    ui::setText(box("roomBox"), "102");
    ui::click(w, "查询");
    QStringList fees;
    // The handler is registered before the click because the dialog is modal. It reads the fee
    // names and closes the dialog with 返回.
    ui::onNextModal<TFormdcmx>([&](TFormdcmx *d) {
        fees = column(d->grid(), "fymc");
        ui::click(d, "返回");
    });
    ui::click(w, "收费明细");
    EXPECT_EQ(fees, (QStringList{"水费", "电费"}));
    // Closing the dialog also closed qdcmx.
    EXPECT_FALSE(dbhouse().qdcmx.isOpen());

    // A receipt without lines says so and opens nothing.
    ui::setText(box("roomBox"), "101");
    ui::click(w, "查询");
    prompts.clear();
    ui::click(w, "收费明细");
    EXPECT_EQ(prompts.notices(), QStringList{"没有您需要查询的数据！"});
}

TEST_F(ChargeSummaryTest, WithoutRowsPrintExportAndLinesDoNothing)
{
    ui::setText(box("roomBox"), "none");
    ui::click(w, "查询");
    // Clearing after the query's own not-found notice shows that the three buttons add no prompt
    // and no preview.
    prompts.clear();
    for (const char *b : {"收费明细", "导出Excel", "打印报表"})
        ui::click(w, b);
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_TRUE(previews.isEmpty());
}

TEST_F(ChargeSummaryTest, ExportWritesTheShownColumnsButTheRowNumberAndPrintPreviewsTheResult)
{
    // "10" is a prefix of 101 and 102, so SF1 and SF2 are listed and exported.
    ui::setText(box("roomBox"), "10");
    ui::click(w, "查询");
    prompts.answerFile(folder() + "receipts.xls");
    ui::click(w, "导出Excel");
    const QList<QStringList> cells = readXlsCells(folder() + "receipts.xls");
    ASSERT_EQ(cells.size(), 3);
    EXPECT_EQ(cells[0], (QStringList{"手工单号", "房间号", "房间名称", "房间类型", "房客姓名", "应收金额", "折扣金额", "实收金额",
                                     "操作员", "收费日期"}));
    // Amounts are written as plain numbers, e.g. 1201 due, 1 discount and 1200 received for SF1.
    EXPECT_EQ(cells[1], (QStringList{"S1", "101", "阳光101", "单间", "张三", "1201", "1", "1200", "admin", "2024-02-04"}));
    EXPECT_EQ(cells[2].value(7), "50.5");

    ui::click(w, "打印报表");
    EXPECT_EQ(previews, QStringList{"收费汇总报表"});
    EXPECT_EQ(previewedRows, 2);
    // The preview covers the two listed receipts, starting with room 101.
    EXPECT_EQ(previewedFirst, "101");
}

TEST_F(ChargeSummaryTest, ReturnClosesTheWindowAndItsResult)
{
    ui::click(w, "查询");
    ASSERT_TRUE(dbhouse().qhz.isOpen());
    QPointer<TFormsfhzcx> alive(w);
    ui::click(w, "返回");
    // Lets any deferred deletion of the window run. QPointer becomes null if the window was
    // deleted; otherwise the window must at least be hidden.
    QApplication::processEvents();
    EXPECT_FALSE(dbhouse().qhz.isOpen());
    EXPECT_TRUE(alive.isNull() || !alive->isVisible());
}

} // namespace
