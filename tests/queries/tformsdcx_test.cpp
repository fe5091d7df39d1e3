/*
 * Tests the settled meter query window, which lists settled electricity or water lines for a year
 * and month text and sums them in totalLabel. SetUp seeds five settled lines, one typed as water
 * but named electricity. The radio buttons switch the kind and rerun the query, while the query
 * button runs it for the current boxes.
 */
#include "queryfixture.h"
#include "support/ui.h"

#include "queries/tformsdcx.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

class MeterQueryTest : public QueryFixture
{
protected:
    void SetUp() override
    {
        QueryFixture::SetUp();
        insertSettled({"SF1", "101", "阳光101", "电费", "2024-03-05", 2024, 3, 30.1});
        insertSettled({"SF1", "101", "阳光101", "水费", "2024-03-05", 2024, 3, 15});
        insertSettled({"SF2", "102", "阳光102", "电费", "2024-03-05", 2024, 2, 8});
        insertSettled({"SF3", "103", "阳光103", "电费", "2024-03-05", 2023, 3, 9});
        // Typed as water by mistake, named electricity: the name decides.
        Line named{"SF4", "104", "阳光104", "电费", "2024-03-05", 2024, 3, 0.2};
        named.sflx = "水费";
        insertSettled(named);
        w = new TFormsdcx;
        w->show();
    }
    QLineEdit *box(const char *name) { return ui::find<QLineEdit>(w, name); }
    TFormsdcx *w = nullptr;
};

// The month box shows "03" and still matches lines stored with month 3. Only electricity reading
// columns are shown. Nothing runs until 查询 is clicked.
TEST_F(MeterQueryTest, OpensOnThisMonthsElectricityWhichTheDefaultMonthTextMatches)
{
    EXPECT_EQ(box("yearBox")->text(), "2024");
    EXPECT_EQ(box("monthBox")->text(), "03");
    EXPECT_TRUE(ui::find<QRadioButton>(w, "rb1")->isChecked());
    EXPECT_FALSE(dbhouse().qsdcx.isOpen());
    const QStringList shown = shownCaptions(w->grid());
    EXPECT_TRUE(shown.contains("上次电表数") && shown.contains("本次电表数"));
    EXPECT_FALSE(shown.contains("上次水表数") || shown.contains("房间类型") || shown.contains("收费类型"));

    ui::click(w, "查询");
    // Rooms 102 (month 2) and 103 (year 2023) drop out, and 104 counts as electricity by its name:
    // 30.1+0.2=30.3.
    EXPECT_EQ(column(w->grid(), "fjbh"), (QStringList{"101", "104"}));
    EXPECT_EQ(label(w, "totalLabel"), "30.3");
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(MeterQueryTest, TheWaterRadioRunsTheQueryAtOnceWithTheWaterColumns)
{
    ui::find<QRadioButton>(w, "rb2")->click();
    // Only room 101's 水费 line of 15 is water; room 104's water-typed line stays out.
    EXPECT_EQ(column(w->grid(), "fjbh"), QStringList{"101"});
    EXPECT_EQ(label(w, "totalLabel"), "15");
    const QStringList shown = shownCaptions(w->grid());
    EXPECT_TRUE(shown.contains("上次水表数") && shown.contains("本次水表数"));
    EXPECT_FALSE(shown.contains("上次电表数"));

    // With both boxes empty there is no year or month filter, so all four electricity lines give
    // 30.1+8+9+0.2=47.3.
    ui::setText(box("monthBox"), "");
    ui::setText(box("yearBox"), "");
    ui::find<QRadioButton>(w, "rb1")->click();
    EXPECT_EQ(column(w->grid(), "fjbh"), (QStringList{"101", "102", "103", "104"}));
    EXPECT_EQ(label(w, "totalLabel"), "47.3");

    // Nothing found: no message, the total 0.
    ui::setText(box("tenantBox"), "无名");
    ui::click(w, "查询");
    EXPECT_EQ(w->grid()->model()->rowCount(), 0);
    EXPECT_EQ(label(w, "totalLabel"), "0");
    EXPECT_TRUE(prompts.records.isEmpty());
}

} // namespace
