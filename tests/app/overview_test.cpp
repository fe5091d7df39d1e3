// The overview of the building: its figures read from a small building where each is known, the
// chart's months, and when the main window shows it and where its figures lead.
#include "app/overviewfigures.h"
#include "app/overviewwidget.h"
#include "app/tformfjbjxx.h"
#include "access/grants.h"
#include "common/loggedinoperator.h"
#include "mainwindowtest.h"
#include "support/ui.h"

#include <QLabel>
#include <QtCharts/QValueAxis>
#include "app/overviewchart.h"
#include <QMenuBar>
#include <QPushButton>

namespace {

class OverviewTest : public MainWindowTest
{
protected:
    // Today is 2024-03-05. Four rooms: two let (one warned), one vacant, one vacant and booked.
    // Settled: 1200 + 300.5 this month, 800 last month, 100 thirteen months back, 50 next month.
    // Pending: three lines of two rooms. History: 101 let from January, 102 in February only.
    void building()
    {
        exec("insert into zf_fjb(fjbh,fjmc,fjzt,fjydzt,yjrq) values"
             " ('101','东101','已租','空闲','2024-03-05'), ('102','东102','已租','空闲','2024-04-01'),"
             " ('103','东103','空闲','空闲','2020-01-01'), ('104','东104','空闲','预定',null)");
        exec("insert into zf_fjsfmxb(fjbh,fymc,ssje,sfrq) values"
             " ('101','房租租金',1200,'2024-03-01'), ('101','押金',300.5,'2024-03-31 18:00:00'),"
             " ('102','房租租金',800,'2024-02-29'), ('101','水费',100,'2023-03-31'), ('101','电费',50,'2024-04-01')");
        exec("insert into zf_fjsfmxlsb(fjbh,sflx,ssje) values ('101','电费',12.5), ('101','水费',7.5), ('102','押金',-500)");
        exec("insert into zf_fjczbakb(fjbh,ksrq,dqrq) values ('101','2024-01-10','2024-12-31'),"
             " ('102','2024-02-01','2024-02-29'), ('999','2024-01-01','2024-12-31')");
    }
};

TEST_F(OverviewTest, FiguresOfAKnownBuilding)
{
    building();
    const OverviewFigures f = OverviewFigures::read(db->adoacccon, QDate(2024, 3, 5));

    EXPECT_EQ(std::tuple(f.rooms, f.let, f.vacant, f.booked), std::tuple(4, 2, 1, 1));
    EXPECT_EQ(OverviewFigures::percent(f.occupancy()), 50);
    EXPECT_EQ(f.thisMonth, 1500.5);
    EXPECT_EQ(f.lastMonth, 800);
    EXPECT_EQ(std::tuple(f.pendingTotal, f.pendingLines, f.roomsOwing), std::tuple(-480.0, 3, 2));
    EXPECT_EQ(f.warnings, 1) << "only the let room whose warning date has come";

    ASSERT_EQ(f.months.size(), 12);
    EXPECT_EQ(f.months.first().first, QDate(2023, 4, 1));
    EXPECT_EQ(f.months.last().first, QDate(2024, 3, 1));
    EXPECT_EQ(f.months.first().income, 0) << "thirteen months back is outside the chart";
    const OverviewFigures::Month &jan = f.months[9], &feb = f.months[10], &mar = f.months[11];
    EXPECT_EQ(std::tuple(jan.income, jan.roomsLet), std::tuple(0.0, 1));
    EXPECT_EQ(std::tuple(feb.income, feb.roomsLet), std::tuple(800.0, 2));
    EXPECT_EQ(std::tuple(mar.income, mar.roomsLet), std::tuple(1500.5, 1)) << "a room no longer registered is left out";
    EXPECT_EQ(OverviewFigures::percent(f.occupancy(feb)), 50);
}

TEST_F(OverviewTest, EmptyDatabaseShowsZerosAndNoRate)
{
    exec("delete from zf_fjb");
    const OverviewFigures f = OverviewFigures::read(db->adoacccon, QDate(2024, 3, 5));
    EXPECT_EQ(std::tuple(f.rooms, f.thisMonth, f.pendingTotal, f.warnings), std::tuple(0, 0.0, 0.0, 0));
    EXPECT_EQ(f.occupancy(), 0);
    OverviewWidget w;
    w.setFigures(f, QDate(2024, 3, 5));
    EXPECT_EQ(ui::find<QLabel>(&w, "roomsFigureValue")->text(), "尚无房间");
}

TEST_F(OverviewTest, ShownToOperatorsGrantedTheChargeSummaryWhileNoWindowIsOpen)
{
    building();
    exec("insert into userk(dm,loginuser,pd,userid) values('zhang','张三','2','002')");
    exec("insert into yhqxb(loginuser,funcename,funccname) values('zhang','s_fjxxgl','房间信息管理')");
    struct Case {
        QString code;
        bool shown;
    } cases[] = {{"admin", true}, {"zhang", false}};
    for (const Case &c : cases) {
        TFormmain *w = makeMain({"s_fjxxgl"});
        w->refreshOverview();
        EXPECT_FALSE(w->overview()->isVisible()) << "nothing is read before the login";
        loggedInOperator() = LoggedInOperator{c.code, "001", c.code == "admin"};
        applyGrants(*w->menuBar(), c.code);
        w->refreshOverview();
        EXPECT_EQ(w->overview()->isVisible(), c.shown) << c.code.toStdString();
        if (c.shown) {
            EXPECT_EQ(ui::find<QLabel>(w, "roomsFigureValue")->text(), "出租率 50%");
            EXPECT_EQ(ui::find<QLabel>(w, "incomeFigureValue")->text(), "1500.5 元");
            EXPECT_EQ(ui::find<QLabel>(w, "owingFigureDetail")->text(), "2 间房欠费 · 3 笔未结算");
            EXPECT_EQ(ui::find<QLabel>(w, "warningFigureValue")->text(), "1 间");

            // A window hides it; when the window closes it comes back with fresh figures.
            w->entry("s_fjxxgl")->trigger();
            EXPECT_FALSE(w->overview()->isVisible());
            exec("update zf_fjb set fjzt='已租' where fjbh='103'");
            w->functionWindow("s_fjxxgl")->close();
            settle();
            EXPECT_TRUE(w->overview()->isVisible());
            EXPECT_EQ(ui::find<QLabel>(w, "roomsFigureValue")->text(), "出租率 75%");
        }
        delete w;
    }
}

// What a person sees: every figure's caption, value and detail inside its card and at full height,
// and a chart whose money axis stays the same however often the overview is refreshed.
TEST_F(OverviewTest, FiguresAreReadableAndTheChartKeepsItsScale)
{
    building();
    OverviewWidget w;
    w.resize(1200, 700);
    const OverviewFigures f = OverviewFigures::read(db->adoacccon, QDate(2024, 3, 5));
    w.setFigures(f, QDate(2024, 3, 5));
    w.show();
    QCoreApplication::processEvents();
    for (const char *figure : {"roomsFigure", "incomeFigure", "owingFigure", "warningFigure"}) {
        auto *card = ui::find<QPushButton>(&w, figure);
        for (const char *part : {"Caption", "Value", "Detail"}) {
            auto *label = ui::find<QLabel>(&w, QString(figure) + part);
            EXPECT_GE(label->height(), label->sizeHint().height()) << figure << part;
            EXPECT_TRUE(card->rect().contains(label->geometry())) << figure << part;
        }
    }
    auto *money = qobject_cast<QValueAxis *>(w.chart()->chart()->axes(Qt::Vertical).value(0));
    ASSERT_NE(money, nullptr);
    const auto scale = std::tuple(money->max(), money->tickCount());
    for (int refresh = 0; refresh < 3; ++refresh)
        w.setFigures(f, QDate(2024, 3, 5));
    EXPECT_EQ(std::tuple(money->max(), money->tickCount()), scale);
}

// Each figure opens its window through the navigation button and the same gate.
TEST_F(OverviewTest, FiguresOpenTheirWindowsBehindTheGate)
{
    building();
    const QStringList probes = {"s_czxzgl", "spSkinButton8", "s_sfhzcx"};
    const struct {
        const char *figure;
        const char *opens; // empty: the alarm list of the warned rooms
    } cases[] = {{"roomsFigure", "s_czxzgl"}, {"owingFigure", "spSkinButton8"},
                 {"incomeFigure", "s_sfhzcx"}, {"warningFigure", ""}};
    for (const auto &c : cases) {
        TFormmain *w = makeMain(probes);
        loggedInOperator() = LoggedInOperator{"admin", "001", true};
        applyGrants(*w->menuBar(), "admin");
        w->refreshOverview();
        ui::click(w, c.figure);
        if (*c.opens)
            EXPECT_TRUE(w->functionWindow(c.opens)) << c.figure;
        else
            EXPECT_NE(w->findChild<TFormfjbjxx *>(), nullptr);
        EXPECT_FALSE(w->overview()->isVisible()) << c.figure;
        delete w;
    }

    // Granted the summary but not the board: the rooms figure is refused as the button is.
    exec("delete from yhqxb where funcename='s_czxzgl'");
    TFormmain *w = makeMain(probes);
    applyGrants(*w->menuBar(), "admin");
    w->refreshOverview();
    prompts.clear();
    ui::click(w, "roomsFigure");
    EXPECT_EQ(prompts.notices(), QStringList{"您没有此操作权限"});
    EXPECT_FALSE(w->functionWindow("s_czxzgl"));
    delete w;
}

} // namespace
