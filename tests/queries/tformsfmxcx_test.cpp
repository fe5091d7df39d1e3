/*
 * Exercises the charge detail window over settled lines, filtered by room, tenant, date range,
 * year, month and fee name, with the sum of the listed amounts in totalLabel. SetUp seeds five
 * lines, including a deposit with year 0. The tests cover the fee catalogue in the combo, each
 * filter alone, digit-only input in the year box, an out-of-range year, and the print preview.
 */
#include "queryfixture.h"
#include "support/ui.h"

#include "common/conversionerror.h"
#include "queries/tformsfmxcx.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

class ChargeDetailTest : public QueryFixture
{
protected:
    void SetUp() override
    {
        QueryFixture::SetUp();
        insertSettled({"SF1", "101", "阳光101", "房租租金", "2024-02-04", 2024, 2, 1200});
        insertSettled({"SF1", "101", "阳光101", "电费", "2024-02-04", 2024, 1, 30.1});
        insertSettled({"SF2", "102", "阳光102", "押金", "2024-03-05", 0, 0, 500});     // belongs to no year
        insertSettled({"SF3", "201", "月光1", "水费", "2024-02-03", 2023, 12, 0.2});
        insertSettled({"SF4", "110", "阳光110", "电费", "2024-03-01", 2024, 3, 0.1, "张三丰"});
        w = new TFormsfmxcx;
        w->show();
    }
    QLineEdit *box(const char *name) { return ui::find<QLineEdit>(w, name); }
    QComboBox *fee() { return ui::find<QComboBox>(w, "feeBox"); }
    // Room and year of each listed line, so the order shows too.
    QStringList listed()
    {
        QStringList out;
        const QStringList rooms = column(w->grid(), "fjbh"), fees = column(w->grid(), "fymc");
        for (int i = 0; i < rooms.size(); ++i)
            out << rooms[i] + fees[i];
        return out;
    }
    TFormsfmxcx *w = nullptr;
};

TEST_F(ChargeDetailTest, FeeNamesComeFromTheCatalogueAndTheDatesAreTheLastThirtyDays)
{
    QStringList names;
    for (int i = 0; i < fee()->count(); ++i)
        names << fee()->itemText(i);
    // The fee combo lists the four catalogue names and starts with no fee chosen.
    EXPECT_EQ(names, (QStringList{"押金", "房租租金", "水费", "电费"}));
    EXPECT_EQ(fee()->currentText(), "");
    EXPECT_EQ(box("fromDate")->text(), "2024-02-04");
    EXPECT_EQ(box("toDate")->text(), "2024-03-05");
}

struct DetailCase {
    const char *room, *tenant, *from, *to, *year, *month, *fee;
    QStringList lines;
    const char *total;
};

TEST_F(ChargeDetailTest, EveryConditionNarrowsTheLinesAndTheTotalFollows)
{
    // All five lines give 1200+30.1+500+0.1+0.2=1730.4, and the default dates drop 201's 0.2.
    // "阳光11" matches by room name prefix. Tenant "张三" matches whole names only, excluding 张三丰's
    // 0.1. Year 0 selects only the deposit with no year.
    const DetailCase cases[] = {
        {"", "", "", "", "", "", "", {"101电费", "101房租租金", "102押金", "110电费", "201水费"}, "1730.4"},
        {"", "", "2024-02-04", "2024-03-05", "", "", "", {"101电费", "101房租租金", "102押金", "110电费"}, "1730.2"},
        {"阳光11", "", "", "", "", "", "", {"110电费"}, "0.1"},
        {"", "张三丰", "", "", "", "", "", {"110电费"}, "0.1"},
        {"", "张三", "", "", "", "", "", {"101电费", "101房租租金", "102押金", "201水费"}, "1730.3"},
        {"", "", "", "", "0", "", "", {"102押金"}, "500"},                          // year 0: no year
        {"", "", "", "", "2024", "2", "", {"101房租租金"}, "1200"},
        {"", "", "", "", "", "", "电费", {"101电费", "110电费"}, "30.2"},
        {"", "", "", "", "2025", "", "", {}, "0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.room) + "|" + c.tenant + "|" + c.from + "|" + c.to + "|" + c.year + "|" + c.month + "|" + c.fee);
        ui::setText(box("roomBox"), c.room);
        ui::setText(box("tenantBox"), c.tenant);
        ui::setText(box("fromDate"), c.from);
        ui::setText(box("toDate"), c.to);
        ui::setText(box("yearBox"), c.year);
        ui::setText(box("monthBox"), c.month);
        ui::setText(fee(), c.fee);
        prompts.clear();
        ui::click(w, "查询");
        EXPECT_EQ(listed(), c.lines);
        EXPECT_EQ(label(w, "totalLabel"), c.total);
        EXPECT_EQ(prompts.notices(), c.lines.isEmpty() ? QStringList{"没有您需要查询的数据！"} : QStringList{});
    }
}

TEST_F(ChargeDetailTest, YearAndMonthTakeDigitsOnlyAndAYearBeyondTheRangeStopsTheQuery)
{
    // Typing keeps only the digits, so "20a2-4." becomes 2024. With the default dates,
    // 1200+30.1+0.1 gives 1230.2.
    ui::type(box("yearBox"), "20a2-4.");
    EXPECT_EQ(box("yearBox")->text(), "2024");
    ui::click(w, "查询");
    ASSERT_EQ(label(w, "totalLabel"), "1230.2");
    // Eleven digits pass the digit-only input but overflow the year conversion. The handler
    // throws, the grid empties, and the label keeps 1230.2.
    ui::type(box("yearBox"), "99999999999");
    EXPECT_THROW(w->spSkinButton3Click(), ConversionError);
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);
    EXPECT_EQ(label(w, "totalLabel"), "1230.2");
}

TEST_F(ChargeDetailTest, PrintShowsTheDetailReportOverTheListedLines)
{
    // With the from date emptied, both 电费 lines are listed and previewed.
    ui::setText(fee(), "电费");
    ui::setText(box("fromDate"), "");
    ui::click(w, "查询");
    ui::click(w, "打印报表");
    EXPECT_EQ(previews, QStringList{"收费明细报表"});
    EXPECT_EQ(previewedRows, 2);
}

} // namespace
