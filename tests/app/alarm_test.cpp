/*
 * Tests the main window's room-expiry alarm: which rooms each way of asking lists (the timed
 * check, a navigation button, the s_bjxx menu entry), how the alarm window lives beside the
 * function windows, and its columns and Excel export. Each test fills zf_fjb from the fixed rooms
 * of roomSql and builds a main window with admin's grants through withRooms, then reads the listed
 * room numbers from the alarm grid with listed. Timer1 is single-shot and stays stopped until
 * startAlarmTimer, so a test either starts it first or calls Timer1Timer directly.
 */
#include "access/grants.h"
#include "app/overviewwidget.h"
#include "app/tformfjbjxx.h"
#include "common/gridexport.h"
#include "common/loggedinoperator.h"
#include "common/resultgrid.h"
#include "common/statementmodel.h"
#include "mainwindowtest.h"
#include "support/ui.h"

#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>

namespace {
// The rooms of the pinned day 2024-03-05.
enum Room { LetUntilToday, WarnedTomorrow, VacantWithPastWarning };

// The values follow the column list in withRooms: number, name, status, start, end, warning days,
// warning date. The warning date is the end less the warning days: room 102 warns four days before
// its end, which falls after the pinned day, so no way of asking lists it.
QString roomSql(Room r)
{
    switch (r) {
    case LetUntilToday:
        return "('101','一号','已租','2024-02-05','2024-03-05',0,'2024-03-05')";
    case WarnedTomorrow:
        return "('102','二号','已租','2024-02-10','2024-03-10',4,'2024-03-06')";
    case VacantWithPastWarning:
        return "('103','三号','空闲','2024-01-01','2024-02-01',0,'2024-02-01')";
    }
    // Reached only for a value outside the three enumerators.
    return {};
}
} // namespace

class AlarmTest : public MainWindowTest
{
protected:
    TFormmain *withRooms(const QList<Room> &rooms)
    {
        // Rooms go in before the window is built, and the menu bar then gets admin's grants, so
        // the entries triggered below follow those grants.
        for (Room r : rooms)
            exec("insert into zf_fjb(fjbh,fjmc,fjzt,ksrq,dqrq,bjts,yjrq) values" + roomSql(r));
        TFormmain *w = makeMain({"s_fjxxgl"});
        applyGrants(*w->menuBar(), "admin");
        return w;
    }
    // The room numbers the open alarm window lists, or "closed".
    static QStringList listed(TFormmain *w)
    {
        TFormfjbjxx *alarm = w->alarmWindow();
        // "closed" tells an absent window apart from an open one that lists no rooms.
        if (!alarm)
            return {"closed"};
        QStringList out;
        StatementModel *m = alarm->grid()->statementModel();
        for (int r = 0; r < m->rowCount(); ++r) {
            // Column 0 numbers the rows from 1; column 1 holds the room number.
            EXPECT_EQ(m->cellText(r, 0), QString::number(r + 1)) << "序号 counts from 1";
            out << m->cellText(r, 1);
        }
        return out;
    }
};

TEST_F(AlarmTest, TheThreeWaysOfAskingListTheirRooms)
{
    const QString nothing = "没有查到有报警或预警信息！";
    struct Case {
        const char *what;
        QList<Room> rooms;
        QString way; // "timer", "button", "menu"
        QStringList expected;
        QStringList notices;
    };
    // The timer and the button list only let rooms that are due, here 101; the menu adds vacant
    // rooms whose warning date has passed, here 103. With nothing due the timer stays silent,
    // while the button and the menu give a notice.
    const QList<Case> cases = {
        {"let until today, bjts 0", {LetUntilToday, WarnedTomorrow, VacantWithPastWarning}, "timer", {"101"}, {}},
        {"timer: nothing due", {WarnedTomorrow, VacantWithPastWarning}, "timer", {"closed"}, {}},
        {"button: let rooms only", {LetUntilToday, VacantWithPastWarning}, "button", {"101"}, {}},
        {"button: nothing due", {WarnedTomorrow, VacantWithPastWarning}, "button", {"closed"}, {nothing}},
        {"menu: vacant rooms too", {LetUntilToday, WarnedTomorrow, VacantWithPastWarning}, "menu", {"101", "103"}, {}},
        {"menu: vacant only", {WarnedTomorrow, VacantWithPastWarning}, "menu", {"103"}, {}},
        {"menu: nothing due", {WarnedTomorrow}, "menu", {"closed"}, {nothing}},
    };
    for (const Case &c : cases) {
        // Each case starts from an empty room table, no prompts and a fresh main window, deleted
        // at its end so no alarm state carries over.
        exec("delete from zf_fjb");
        prompts.clear();
        TFormmain *w = withRooms(c.rooms);
        // Started before asking, so the check that Timer1 is inactive afterwards covers the button
        // and the menu too.
        w->startAlarmTimer();
        if (c.way == "timer")
            w->Timer1Timer();
        else if (c.way == "button")
            ui::click(w, "spSkinButton11");
        else
            w->entry("s_bjxx")->trigger();
        EXPECT_EQ(listed(w), c.expected) << c.what;
        EXPECT_EQ(prompts.notices(), c.notices) << c.what;
        EXPECT_FALSE(w->Timer1.isActive()) << c.what << ": the timed check runs at most once";
        delete w;
        settle();
    }
}

TEST_F(AlarmTest, AlarmJoinsTheOpenWindowAndClosesWithTheNextFunction)
{
    TFormmain *w = withRooms({LetUntilToday});
    // 1500 ms, single-shot, and stopped until a login starts it.
    EXPECT_EQ(w->Timer1.interval(), 1500);
    EXPECT_TRUE(w->Timer1.isSingleShot());
    EXPECT_FALSE(w->Timer1.isActive()) << "stopped until a login starts it";

    w->entry("s_fjxxgl")->trigger();
    QPointer<QWidget> rooms = w->functionWindow("s_fjxxgl");
    w->Timer1Timer();
    ASSERT_TRUE(w->alarmWindow());
    EXPECT_TRUE(rooms && rooms->isVisible()) << "the alarm does not close other windows";
    EXPECT_EQ(w->alarmWindow()->windowTitle(), "房间到期预警/报警信息");

    // Asking again while it is open reuses it.
    QPointer<TFormfjbjxx> alarm = w->alarmWindow();
    w->entry("s_bjxx")->trigger();
    EXPECT_EQ(w->alarmWindow(), alarm.data());
    // The reused window keeps qydq open; opening a function next closes the alarm together with
    // both its queries.
    EXPECT_TRUE(db->qydq.isOpen());

    w->entry("s_fjxxgl")->trigger();
    EXPECT_FALSE(w->alarmWindow());
    EXPECT_FALSE(db->qyj.isOpen());
    EXPECT_FALSE(db->qydq.isOpen());
    // The alarm object can outlive the close until settle runs; the QPointer then shows it
    // deleted.
    settle();
    EXPECT_FALSE(alarm);
}

// The list is left with 返回, like every other window; the overview behind it comes back.
TEST_F(AlarmTest, ReturnClosesTheListAndTheOverviewComesBack)
{
    TFormmain *w = withRooms({LetUntilToday});
    // A logged-in admin with grants applied, as after a real login, before the alarm opens.
    loggedInOperator() = LoggedInOperator{"admin", "001", true};
    applyGrants(*w->menuBar(), "admin");
    w->Timer1Timer();
    QPointer<TFormfjbjxx> alarm = w->alarmWindow();
    ASSERT_TRUE(alarm);
    ui::click(alarm, "返回");
    settle();
    EXPECT_FALSE(alarm);
    EXPECT_FALSE(db->qyj.isOpen());
    EXPECT_TRUE(w->overview()->isVisible());
}

TEST_F(AlarmTest, AlarmListColumnsAndExport)
{
    // Keeps the exported file from being opened after it is written.
    setOpenExportedFiles(false);
    TFormmain *w = withRooms({LetUntilToday, VacantWithPastWarning});
    w->entry("s_bjxx")->trigger();
    TFormfjbjxx *alarm = w->alarmWindow();
    ASSERT_NE(alarm, nullptr);
    EXPECT_EQ(ui::find<QGroupBox>(alarm, "GroupBox1")->title(), "预警房间");
    QStringList captions;
    // Each caption carries its field after "="; 序号 has none, which is why the exported header
    // starts with 房间编号.
    for (const GridColumn &c : alarm->grid()->gridColumns())
        captions << c.caption + (c.field.isEmpty() ? QString() : "=" + c.field);
    EXPECT_EQ(captions, (QStringList{"序号", "房间编号=fjbh", "房间名称=fjmc", "房间类型=fjlx", "房间面积=fjmj",
                                     "装修情况=fjzxqk", "房间设施=fjsb", "房间用途=fjyt", "合同开始日期=ksrq",
                                     "合同到期日期=dqrq", "日租价格=rzjg", "月租价格=yzjg", "电表度数=dbds",
                                     "水表度数=sbds", "出租类型=czlx", "房间状态=fjzt", "备注说明=bzsm",
                                     "月份数量=yfsl", "租期天数=zqts"}));

    const QString file = folder() + "alarm.xls";
    // The file dialog will be answered with this path.
    prompts.answerFile(file);
    ui::click(alarm, "导出Excel");
    ASSERT_TRUE(QFile::exists(file));
    const QString xls2csv = QStandardPaths::findExecutable("xls2csv");
    // The content check runs only where xls2csv is installed; otherwise the file's existence is
    // all that is checked.
    if (!xls2csv.isEmpty()) {
        QProcess p;
        p.start(xls2csv, {"-d", "utf-8", file});
        ASSERT_TRUE(p.waitForFinished());
        QStringList lines;
        for (const QString &l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
            if (!l.trimmed().isEmpty()) // catdoc ends a sheet with a form feed
                lines << l;
        ASSERT_EQ(lines.size(), 3) << "the header and the two rooms";
        EXPECT_TRUE(lines[0].startsWith("\"房间编号\",\"房间名称\"")) << "no 序号 column: " << lines[0].toStdString();
    }

    // An empty or closed list exports nothing and asks nothing.
    prompts.clear();
    exec("delete from zf_fjb");
    // Reopened on the emptied table for an empty list, then closed; neither export asks for a file
    // or shows a notice.
    db->qyj.reopen();
    ui::click(alarm, "导出Excel");
    db->qyj.close();
    ui::click(alarm, "导出Excel");
    EXPECT_TRUE(prompts.records.isEmpty());
}
