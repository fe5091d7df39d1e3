// The charging window: what it shows when opened, the lines it saves (ordinary, metered, by area),
// the checks before a save, deleting a pending line, the superuser's deletion of a receipt, the
// meter and occupancy pages, and its keyboard order.
#include "chargetest.h"

#include "common/conversionerror.h"
#include "common/loggedinoperator.h"
#include "common/resultgrid.h"
#include "db/statement.h"
#include "db/tdbhouse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {
// Column order matches the expected row of the deposit test; it is spliced into the select with
// arg.
const char *LineColumns = "zdlsh,sgdh,fjbh,fjmc,fjlx,sflx,fymc,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,ysfje,zkje,ssje,"
                          "czy,jzrq,nf,yf,fkiid,fkxm,tzbz";
QStringList cells(const char *list) { return QString::fromLatin1(list).split(','); }
} // namespace

// chargeRoom shows the window modally, so the checks run inside the handler, and seen proves the
// handler ran. The 3600 pending line appears as the status total.
TEST_F(ChargeTest, StatusBoardEntryPreparesTheRoomAndOpensModally)
{
    addPending("XZ24030500100001", "房租租金", 3600);
    bool seen = false;
    ui::onNextModal<TFormfjsf>([&](TFormfjsf *w) {
        seen = true;
        EXPECT_EQ(text(w, "editfjbh"), "101");
        EXPECT_EQ(text(w, "editfjmc"), "东101");
        EXPECT_EQ(text(w, "editfjlx"), "单间");
        EXPECT_EQ(text(w, "editfkiid"), QString::number(tenant));
        EXPECT_EQ(ui::find<QGroupBox>(w, "spSkinGroupBox2")->title(), "房间号为101 东101的收费明细表");
        EXPECT_EQ(w->statusTotal(), "3600");
        EXPECT_EQ(w->windowTitle(), "出租收费管理");
        ui::click(w, "返回");
    });
    TFormfjsf::chargeRoom("101");
    EXPECT_TRUE(seen);
}

// The deposit is offered at 500 for the pinned date's year and month. The month box "03" is stored
// as yf 3.
TEST_F(ChargeTest, OpeningOffersTheDepositAndSavingWritesItForThisMonth)
{
    TFormfjsf *w = openWindow();
    EXPECT_EQ(ui::text(ui::find<QComboBox>(w, "itemBox")), "押金");
    EXPECT_EQ(text(w, "priceBox"), "500");
    EXPECT_EQ(text(w, "quantityBox"), "1");
    EXPECT_EQ(text(w, "amountBox"), "500");
    EXPECT_EQ(text(w, "yearBox"), "2024");
    EXPECT_EQ(text(w, "monthBox"), "03");
    EXPECT_EQ(text(w, "meterMonthBox"), "03");
    EXPECT_FALSE(ui::find<QWidget>(w, "ordinaryPanel")->isHidden());
    EXPECT_TRUE(ui::find<QWidget>(w, "meterPanel")->isHidden());
    EXPECT_EQ(w->statusTotal(), "0");

    ui::setText(box(w, "sgdhBox"), "A-7");
    ui::click(w, "保存>>");
    // In LineColumns order: four readings of 0, quantity 1, price 500, due 500, discount 0, paid
    // 500, operator admin, today's date, then year, month, tenant id, name and an empty tzbz.
    const QStringList expected = {"SF24030500100001", "A-7", "101", "东101", "单间", "押金", "押金", "0", "0", "0", "0",
                                  "1", "500", "500", "0", "500", "admin", "2024-03-05", "2024", "3",
                                  QString::number(tenant), "张三", ""};
    EXPECT_EQ(rows(QString("select %1 from zf_fjsfmxlsb").arg(LineColumns)), QList<QStringList>{expected});
    EXPECT_EQ(w->statusTotal(), "500");
    EXPECT_EQ(dbhouse().qsfmxlsb.recordCount(), 1);
    // Prices, quantity and amount are cleared for the next line; number, year and month stay.
    EXPECT_EQ(text(w, "priceBox"), "");
    EXPECT_EQ(text(w, "amountBox"), "");
    EXPECT_EQ(text(w, "sgdhBox"), "A-7");
    EXPECT_EQ(text(w, "yearBox"), "2024");
    EXPECT_TRUE(prompts.notices().isEmpty());
}

// The previous reading 1200 is the one kept when the room was let. Usage is 1350 − 1200 = 150, and
// 150 × 0.6 = 90.
TEST_F(ChargeTest, MeterItemsCarryTheReadingOverAndDeriveUsageAndAmount)
{
    TFormfjsf *w = openWindow();
    // Never settled: the reading taken when the room was let; the unit price box keeps its text.
    chooseItem(w, "电费");
    EXPECT_FALSE(ui::find<QWidget>(w, "meterPanel")->isHidden());
    EXPECT_TRUE(ui::find<QWidget>(w, "ordinaryPanel")->isHidden());
    EXPECT_EQ(text(w, "previousBox"), "1200");
    EXPECT_EQ(text(w, "meterPriceBox"), "");

    ui::type(box(w, "currentBox"), "1350");
    ui::type(box(w, "meterPriceBox"), "0.6");
    EXPECT_EQ(text(w, "usageBox"), "150");
    EXPECT_EQ(text(w, "meterAmountBox"), "90");
    ui::click(w, "保存>>");
    EXPECT_EQ(rows("select sflx,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,ysfje,ssje,nf,yf from zf_fjsfmxlsb"),
              (QList<QStringList>{{"电费", "1200", "1350", "0", "0", "150", "0.6", "90", "90", "2024", "3"}}));
    // Stored as the decimal shown, without binary noise.
    EXPECT_EQ(count("zf_fjsfmxlsb", "ssje = 90 and sl = 150"), 1);

    // Settled lines: the last one of a year not after the year typed gives reading and price.
    exec("insert into zf_fjsfmxb(fjbh,sflx,fymc,nf,yf,bcdbsl,bcsbsl,dj) values"
         "('101','水费','水费',2023,12,0,41,3.5),('101','水费','水费',2024,2,0,47.5,4),"
         "('101','水费','水费',2025,1,0,99,9)");
    chooseItem(w, "水费");
    EXPECT_EQ(text(w, "previousBox"), "47.5");
    EXPECT_EQ(text(w, "meterPriceBox"), "4");
    ui::setText(box(w, "meterYearBox"), "2023");
    ui::click(w, "上月度数");
    EXPECT_EQ(text(w, "previousBox"), "41");
    EXPECT_EQ(text(w, "meterPriceBox"), "3.5");
    ui::type(box(w, "currentBox"), "50");
    ui::click(w, "保存>>");
    // The ".0" endings show the readings, usage and amount are stored as reals.
    EXPECT_EQ(value("select scsbsl||'/'||bcsbsl||'/'||scdbsl||'/'||sl||'/'||ssje||'/'||nf from zf_fjsfmxlsb "
                    "where sflx='水费'"),
              "41.0/50.0/0.0/9.0/31.5/2023");
}

TEST_F(ChargeTest, PropertyFeeIsChargedByAreaOnlyWhenTheSwitchSaysSo)
{
    struct Case { const char *strmj; const char *quantity; const char *amount; };
    // With 是 the quantity is the room's area 85.5 and 85.5 × 2 = 171; with 否 it is 1 and the
    // amount 2.
    for (const Case &c : {Case{"是", "85.5", "171"}, Case{"否", "1", "2"}}) {
        settings->strmj = c.strmj;
        TFormfjsf *w = openWindow();
        chooseItem(w, "物业管理费");
        EXPECT_EQ(text(w, "priceBox"), "2") << c.strmj;
        EXPECT_EQ(text(w, "quantityBox"), c.quantity) << c.strmj;
        EXPECT_EQ(text(w, "amountBox"), c.amount) << c.strmj;
        delete w;
    }
}

// The typed amount 25 is kept rather than 30 × 1. An empty quantity is stored as 1, and an empty
// year and month are stored and shown as 0.
TEST_F(ChargeTest, OrdinaryLineWithoutYearAndMonthStoresZero)
{
    TFormfjsf *w = openWindow();
    chooseItem(w, "卫生费"); // not in the catalogue: no fee type, no price
    ui::setText(box(w, "priceBox"), "30");
    ui::setText(box(w, "quantityBox"), "");
    ui::setText(box(w, "amountBox"), "25");
    ui::setText(box(w, "yearBox"), "");
    ui::setText(box(w, "monthBox"), "");
    ui::click(w, "保存>>");
    EXPECT_EQ(rows("select sflx,fymc,sl,dj,ssje,nf,yf from zf_fjsfmxlsb"),
              (QList<QStringList>{{"", "卫生费", "1", "30", "25", "0", "0"}}));
    EXPECT_EQ(text(w, "yearBox"), "0");
    EXPECT_EQ(text(w, "monthBox"), "0");
}

// Cases follow the order of save's checks. The meter cases first fill the current reading and
// price, so the emptied box is the only thing missing. Comparing with a single notice proves save
// stops at the first failure.
TEST_F(ChargeTest, SaveStopsOnTheFirstMissingOrBadValueAndWritesNothing)
{
    struct Case { const char *item; const char *box; const char *typed; const char *message; };
    const Case cases[] = {
        {"", nullptr, nullptr, "项目名称不能为空！"},
        {"押金", "priceBox", "", "单价不能为空！"},
        {"押金", "amountBox", "", "金额 不能为空！"},
        {"电费", "previousBox", "", "上月度数不能为空！"},
        {"电费", "meterYearBox", "", "年份不能为空！"},
        {"电费", "meterMonthBox", "", "月份不能为空！"},
        {"电费", "currentBox", "", "本月度数不能为空！"},
        {"电费", "usageBox", "", "实际用量不能为空！"},
        {"电费", "meterPriceBox", "", "单价不能为空！"},
        {"电费", "meterAmountBox", "", "金额不能为空！"},
    };
    for (const Case &c : cases) {
        TFormfjsf *w = openWindow();
        chooseItem(w, c.item);
        // 1300 − 1200 gives a usage of 100 and, at price 1, an amount of 100, so every meter box
        // holds a value before one is emptied.
        if (QString(c.item) == "电费") {
            ui::setText(box(w, "currentBox"), "1300");
            ui::setText(box(w, "meterPriceBox"), "1");
        }
        if (c.box)
            ui::setText(box(w, c.box), c.typed);
        prompts.clear();
        ui::click(w, "保存>>");
        EXPECT_EQ(prompts.notices(), QStringList{c.message}) << c.message;
        if (c.box)
            EXPECT_EQ(w->focusWidget(), box(w, c.box)) << c.message;
        delete w;
    }
    // A text that is no number stops with the conversion error before the insert.
    TFormfjsf *w = openWindow();
    ui::setText(box(w, "monthBox"), "三月");
    EXPECT_THROW(w->saveClick(), ConversionError);
    EXPECT_EQ(count("zf_fjsfmxlsb"), 0);
}

TEST_F(ChargeTest, DeletingAPendingLineAsksAndRemovesOnlyThatLine)
{
    addPending("SF24030500100001", "押金", 500);
    addPending("SF24030500100001", "卫生费", 30);
    TFormfjsf *w = openWindow();
    auto &q = dbhouse().qsfmxlsb;
    // Record 1 is the second line, 卫生费, so both the button and the double-click act on it.
    q.setRecNo(1);

    prompts.answer(false);
    ui::click(w, "删除");
    EXPECT_EQ(count("zf_fjsfmxlsb"), 2);

    prompts.answer(true);
    // Both ways ask the same question. The first is answered no and the second yes, and
    // allAnswered proves both queued answers were used.
    emit ui::find<ResultGrid>(w, "pendingGrid")->rowActivated(1); // the double-click
    EXPECT_EQ(prompts.questions(), (QStringList{"您确定要删除收费名称为：卫生费记录吗？", "您确定要删除收费名称为：卫生费记录吗？"}));
    EXPECT_EQ(rows("select fymc from zf_fjsfmxlsb"), (QList<QStringList>{{"押金"}}));
    EXPECT_EQ(w->statusTotal(), "500");
    EXPECT_EQ(q.recordCount(), 1);
    EXPECT_TRUE(prompts.allAnswered());
}

TEST_F(ChargeTest, SettledPageListsThisTenantsLinesAndQueriesADateRange)
{
    addSettled("SF24020100100001", "押金", 500, "2024-02-01");
    addSettled("SF24030500100001", "电费", 90, "2024-03-05");
    // This line belongs to tenant + 1, so the page lists two lines, 500 + 90 = 590.
    addSettled("SF24010100100001", "押金", 700, "2024-01-01", "101", tenant + 1); // the previous tenant
    TFormfjsf *w = openWindow();
    ui::find<QTabWidget>(w, "pageControl")->setCurrentIndex(2);
    EXPECT_EQ(dbhouse().qyjscx.recordCount(), 2);
    EXPECT_EQ(ui::find<QLabel>(w, "sb2Total")->text(), "590");
    EXPECT_EQ(ui::find<QLineEdit>(w, "fromDateBox")->text(), "2024-03-05");

    // Querying 2024-02-01 to 2024-02-01 keeps only the 500 deposit.
    ui::setText(ui::find<QLineEdit>(w, "fromDateBox"), "2024-02-01");
    ui::setText(ui::find<QLineEdit>(w, "toDateBox"), "2024-02-01");
    ui::click(w, "settledQueryButton");
    EXPECT_EQ(dbhouse().qyjscx.recordCount(), 1);
    EXPECT_EQ(ui::find<QLabel>(w, "sb2Total")->text(), "500");
}

TEST_F(ChargeTest, OnlyTheSuperuserDeletesAWholeSettledReceipt)
{
    addSettled("SF24030500100001", "押金", 500, "2024-03-05");
    addSettled("SF24030500100001", "电费", 90, "2024-03-05");
    addSettled("SF24030500100002", "水费", 20, "2024-03-05");
    addSettled("SF24030500100001", "押金", 400, "2024-03-05", "102"); // same number, another room

    // A clerk is refused before any question, and all four lines stay.
    loggedInOperator() = LoggedInOperator{"clerk", "002", true};
    TFormfjsf *w = openWindow();
    ui::find<QTabWidget>(w, "pageControl")->setCurrentIndex(2);
    ui::click(w, "删除整张收费单据");
    EXPECT_EQ(prompts.lastNotice(), "您不是ADMIN用户，不能使用本功能！");
    EXPECT_EQ(count("zf_fjsfmxb"), 4);
    delete w;

    // A name with spaces around admin is still accepted.
    loggedInOperator() = LoggedInOperator{" admin ", "001", true};
    w = openWindow();
    ui::find<QTabWidget>(w, "pageControl")->setCurrentIndex(2);
    prompts.answer(true);
    ui::click(w, "删除整张收费单据");
    EXPECT_EQ(prompts.questions(), QStringList{"您确定要删除房间号为101名称为 东101;自动流水号 SF24030500100001的记录吗？"});
    EXPECT_EQ(prompts.lastNotice(), "整张收费单据已删除成功！");
    // Only room 101's SF24030500100001 goes from both tables. The same number in room 102 and
    // 101's other receipt stay, and the page is requeried to one line totalling 20.
    EXPECT_EQ(rows("select fjbh,zdlsh from zf_fjsfmxb order by iid"),
              (QList<QStringList>{{"101", "SF24030500100002"}, {"102", "SF24030500100001"}}));
    EXPECT_EQ(rows("select fjbh,zdlsh from zf_fjsfhzb order by fjbh,zdlsh"),
              (QList<QStringList>{{"101", "SF24030500100002"}, {"102", "SF24030500100001"}}));
    EXPECT_EQ(dbhouse().qyjscx.recordCount(), 1);
    EXPECT_EQ(ui::find<QLabel>(w, "sb2Total")->text(), "20");
}

namespace {
// Whether the grid shows the electricity readings and hides the water readings (true), or the
// reverse (false); nothing when the two pairs are not shown as one pair.
std::optional<bool> showsPowerReadings(ResultGrid *grid)
{
    // Records whether each reading column is visible, per meter. Only both shown with both hidden
    // counts; any other pattern, a missing column included, gives nullopt, so a comparison with
    // true or false fails.
    const GridColumns &columns = grid->gridColumns();
    QList<bool> power, water;
    for (int c = 0; c < columns.size(); ++c) {
        const QString &f = columns[c].field;
        if (f == "scdbsl" || f == "bcdbsl")
            power << !grid->isColumnHidden(c);
        if (f == "scsbsl" || f == "bcsbsl")
            water << !grid->isColumnHidden(c);
    }
    if (power == QList<bool>{true, true} && water == QList<bool>{false, false})
        return true;
    if (power == QList<bool>{false, false} && water == QList<bool>{true, true})
        return false;
    return std::nullopt;
}

// Reads one field of every record as text, in the statement's order.
QStringList column(const Statement &q, const char *field)
{
    QStringList out;
    for (int r = 0; r < q.recordCount(); ++r)
        out << q.fieldAt(r, field).asString();
    return out;
}
} // namespace

// Two electricity lines of this room, one of room 102, and a water and a deposit line. Water is
// chosen before the page is entered, to show that entering resets the choice to power.
TEST_F(ChargeTest, PendingMeterPageShowsOneMeterOfThisRoomAtATime)
{
    addPending("SF1", "电费", 90);
    addPending("SF1", "水费", 20);
    addPending("SF1", "押金", 500);
    addPending("SF2", "电费", 70, 0, {}, {}, "102");
    addPending("SF1", "电费", 60);
    TFormfjsf *w = openWindow();
    auto *grid = ui::find<ResultGrid>(w, "pendingMeterGrid");
    ui::find<QRadioButton>(w, "pendingWaterRadio")->setChecked(true);
    ui::find<QTabWidget>(w, "pageControl")->setCurrentIndex(1);
    // Entering the page starts again from the electricity meter.
    EXPECT_TRUE(ui::find<QRadioButton>(w, "pendingPowerRadio")->isChecked());
    EXPECT_EQ(showsPowerReadings(grid), true);
    // Room 102's 70 and the non-meter lines are left out; only this room's meter lines of the
    // chosen kind are listed.
    EXPECT_EQ(column(dbhouse().qsdcx, "ssje"), (QStringList{"90", "60"}));

    ui::click(w, "pendingWaterRadio");
    EXPECT_EQ(showsPowerReadings(grid), false);
    EXPECT_EQ(column(dbhouse().qsdcx, "ssje"), QStringList{"20"});
    ui::click(w, "pendingPowerRadio");
    EXPECT_EQ(showsPowerReadings(grid), true);
    EXPECT_EQ(column(dbhouse().qsdcx, "ssje"), (QStringList{"90", "60"}));
}

TEST_F(ChargeTest, SettledMeterPageQueriesThisLeasesMeterLinesByYearAndMonth)
{
    // Lines vary in year, month, meter, tenant and room; the 40 of tenant + 1 and the 30 of room
    // 102 must never appear.
    exec(QString("insert into zf_fjsfmxb(fjbh,sflx,fymc,nf,yf,ssje,fkiid) values"
                 "('101','电费','电费',2024,3,90,%1),('101','电费','电费',2024,1,70,%1),"
                 "('101','电费','电费',2023,3,50,%1),('101','水费','水费',2024,3,20,%1),"
                 "('101','电费','电费',2024,3,40,%2),('102','电费','电费',2024,3,30,%1)")
             .arg(tenant)
             .arg(tenant + 1));
    TFormfjsf *w = openWindow();
    auto *grid = ui::find<ResultGrid>(w, "settledMeterGrid");
    ui::find<QTabWidget>(w, "pageControl")->setCurrentIndex(3);
    EXPECT_EQ(text(w, "settledYearBox"), "2024");
    EXPECT_EQ(text(w, "settledMonthBox"), "03");
    EXPECT_FALSE(dbhouse().qbl.isOpen()) << "nothing is read before 查询";

    struct Case { const char *radio; const char *year; const char *month; QStringList amounts; bool power; };
    // An empty month queries the whole year, an empty year that month in every year, and both
    // empty every line. The month is accepted as "3" or "03".
    const Case cases[] = {
        {"settledPowerRadio", "2024", "03", {"90"}, true},
        {"settledWaterRadio", "2024", "03", {"20"}, false},
        {"settledPowerRadio", "2024", "", {"70", "90"}, true}, // by month
        {"settledPowerRadio", "", "3", {"90", "50"}, true},
        {"settledPowerRadio", "", "", {"70", "90", "50"}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString("%1 %2 %3").arg(c.radio, c.year, c.month).toStdString());
        ui::click(w, c.radio);
        // Clicking a radio closes qbl, so each query starts from an empty grid.
        EXPECT_FALSE(dbhouse().qbl.isOpen()) << "choosing the meter empties the grid";
        EXPECT_EQ(showsPowerReadings(grid), c.power);
        ui::setText(box(w, "settledYearBox"), c.year);
        ui::setText(box(w, "settledMonthBox"), c.month);
        ui::click(w, "settledMeterQueryButton");
        EXPECT_EQ(column(dbhouse().qbl, "ssje"), c.amounts);
    }
}

TEST_F(ChargeTest, OccupancyPageShowsTheRoomRowAsStored)
{
    // The 300 in zf_ydb for room 101 is what the deposit box should show.
    exec("insert into zf_ydb(fjbh,yj) values('101',300)");
    // A room let by the day, with the numbers of its lease never written.
    exec(QString("insert into zf_fjb(fjbh,fjmc,fjlx,yzjg,rzjg,czlx,fjzt,ksrq,fkiid,fkxm) values"
                 "('102','西102','套间',900,45.5,'否','已租','2024-03-01',%1,'李四')")
             .arg(tenant));
    const char *boxes[] = {"occRoomBox", "occNameBox",  "occPriceBox", "occTenantBox", "occPeopleBox", "occStartBox",
                           "occEndBox",  "occDaysBox",  "occPowerBox", "occWaterBox",  "occNoteBox",   "occDepositBox"};
    struct Case { const char *room; bool monthly; QStringList shown; };
    // Room 102 shows its rzjg 45.5, not its yzjg 900, and blanks for the columns never written.
    // Its czlx 否 leaves occMonthlyBox unchecked.
    const Case cases[] = {
        {"101", true, {"101", "东101", "1200", "张三", "2", "2024-03-01", "2024-05-31", "92", "1200", "30", "朝南", "300"}},
        {"102", false, {"102", "西102", "45.5", "李四", "", "2024-03-01", "", "", "", "", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.room);
        // Made with prepareForRoom directly, so room 102 can be chosen.
        auto *w = new TFormfjsf;
        w->prepareForRoom(c.room);
        w->show();
        ui::find<QTabWidget>(w, "pageControl")->setCurrentIndex(4);
        QStringList shown;
        for (const char *name : boxes)
            shown << text(w, name);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(ui::find<QCheckBox>(w, "occMonthlyBox")->isChecked(), c.monthly);
        delete w;
    }
}

// Tab walks the window as it is laid out: the pages' controls, then the entry boxes and buttons.
TEST_F(ChargeTest, TabAndEnterFollowTheWindowsOrder)
{
    TFormfjsf *w = openWindow();
    // Walks the focus chain from the window back to itself, keeping named widgets that take Tab
    // focus; the qt_ prefix leaves out Qt's own inner widgets.
    QStringList chain;
    for (QWidget *x = w->nextInFocusChain(); x != w; x = x->nextInFocusChain())
        if ((x->focusPolicy() & Qt::TabFocus) && !x->objectName().isEmpty() && !x->objectName().startsWith("qt_"))
            chain << x->objectName();
    EXPECT_EQ(chain.join(' '),
              "editfjbh editfjmc editfjlx editfkiid pageControl ScrollLeftButton ScrollRightButton pendingGrid "
              "deleteButton settleButton pendingMeterGrid pendingPowerRadio pendingWaterRadio fromDateBox "
              "fromDateBoxButton toDateBox toDateBoxButton settledQueryButton deleteReceiptButton settledGrid "
              "settledYearBox settledMonthBox settledPowerRadio settledWaterRadio settledMeterQueryButton "
              "settledMeterGrid occRoomBox occNameBox occPriceBox occTenantBox occPeopleBox occStartBox occEndBox "
              "occDaysBox occPowerBox occWaterBox occNoteBox occDepositBox occMonthlyBox itemBox sgdhBox priceBox "
              "quantityBox amountBox yearBox monthBox meterYearBox meterMonthBox meterSgdhBox previousBox currentBox "
              "usageBox meterPriceBox meterAmountBox previousReadingButton backButton saveButton");

    // Enter goes from box to box of the panel shown and stays in its last box.
    const QStringList ordinary = {"sgdhBox", "priceBox", "quantityBox", "amountBox", "yearBox", "monthBox", "monthBox"};
    const QStringList meter = {"meterSgdhBox",   "previousBox",    "currentBox",   "usageBox",     "meterPriceBox",
                               "meterAmountBox", "meterYearBox",   "meterMonthBox", "meterMonthBox"};
    for (const auto &[item, order] : {std::pair{"押金", ordinary}, std::pair{"电费", meter}}) {
        chooseItem(w, item);
        QStringList reached{order.first()};
        // box takes a C string, hence qPrintable.
        box(w, qPrintable(order.first()))->setFocus();
        for (int i = 1; i < order.size(); ++i) {
            ui::key(w->focusWidget(), Qt::Key_Return);
            reached << w->focusWidget()->objectName();
        }
        EXPECT_EQ(reached, order) << item;
    }
}
