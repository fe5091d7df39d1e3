// The grants window and its steps: choosing an operator, the active list and its buttons,
// granting a group, one function and everything (each whole or not at all), revoking, the
// superuser's protection, and grants taking effect at the next login.
#include "access/functiongrants.h"
#include "access/tloginfm.h"
#include "access/tyhsqglfm.h"
#include "app/tformmain.h"
#include "common/loggedinoperator.h"
#include "common/resultgrid.h"
#include "db/dberror.h"
#include "support/roomlettest.h"
#include "support/ui.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

// Each test gets RoomletTest's database plus one more operator, opens the Tyhsqglfm window only
// when it needs it, and works it through widgets found by object name, then checks the rows in
// userk and yhqxb.
class Grants : public RoomletTest
{
protected:
    void SetUp() override
    {
        RoomletTest::SetUp();
        // The operator code zhang with password 25: the tests grant to and revoke from this code,
        // and the login test signs in with these two values.
        exec("insert into userk(dm,loginuser,pd,userid) values('zhang','张三','25','002')");
    }
    void openWindow()
    {
        window = new Tyhsqglfm;
        window->resize(900, 600);
        window->show();
        QApplication::setActiveWindow(window);
        // QTest mouse and key input reaches a window reliably only once it is active, so the
        // helper waits for that before any click.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    ResultGrid *list(const char *name) const { return ui::find<ResultGrid>(window, name); }
    // A click on the row of a list whose text is shown, as the person makes it.
    void clickRow(const char *listName, const QString &shown, bool twice = false)
    {
        // Rows match on the display text of column 0 exactly, and only the first match is clicked;
        // the click goes to the viewport at the row's centre because an item view takes its mouse
        // events there. If no row matches, the failure is recorded and the test goes on.
        ResultGrid *g = list(listName);
        for (int r = 0; r < g->model()->rowCount(); ++r) {
            const QModelIndex i = g->model()->index(r, 0);
            if (i.data().toString() != shown)
                continue;
            const QPoint at = g->visualRect(i).center();
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
            // The double-click comes after a single click, so the row is already current when the
            // window reacts to the double-click.
            if (twice)
                QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
            return;
        }
        ADD_FAILURE() << "no row " << shown.toStdString() << " in " << listName;
    }
    // The code is typed into the combo box, not picked by index, so padded or differently cased
    // codes such as " wang " or "ADMIN" reach the window as a person would enter them.
    void choose(const QString &code) { ui::type(ui::find(window, "ComboBox1"), code); }
    QStringList shown(const char *listName) const
    {
        QStringList out;
        for (int r = 0; r < list(listName)->model()->rowCount(); ++r)
            out << list(listName)->model()->index(r, 0).data().toString();
        return out;
    }
    QStringList enabledButtons() const
    {
        QStringList out;
        // The list follows this fixed order, not the order of enabling; in the tests SB1 and sb2
        // grant, and SB3 and SB4 revoke.
        for (const char *b : {"SB1", "SB3", "SB4", "sb2"})
            if (ui::find<QPushButton>(window, b)->isEnabled())
                out << b;
        return out;
    }
    QStringList grantsOf(const QString &code) const
    {
        QStringList out;
        // Ordered by rowid, so the expected lists also check the order in which the window
        // inserted the rows.
        for (const QStringList &r : rows("select funcename from yhqxb where loginuser='" + code + "' order by rowid"))
            out << r[0];
        return out;
    }
    bool headingRed(const char *listName) const
    {
        // The active list is marked by a red heading label named after the list plus "Heading";
        // the tests expect exactly the list last clicked to be red.
        return ui::find<QLabel>(window, QString(listName) + "Heading")->palette().color(QPalette::WindowText) == QColor(Qt::red);
    }

    // QPointer turns null when the window is destroyed, so a deleted window is never reached
    // through a dangling pointer.
    QPointer<Tyhsqglfm> window;
};

TEST_F(Grants, ChoosingAnOperatorShowsHisNameAndGrantsAndTheActiveListSetsTheButtons)
{
    exec("insert into yhqxb(loginuser,funcename,funccname) values('zhang','s_fjyd','房间预租管理')");
    openWindow();
    auto *box = ui::find<QComboBox>(window, "ComboBox1");
    EXPECT_EQ(box->currentText(), "");
    // Two entries with the operator from SetUp second; with nothing chosen, no button is enabled.
    EXPECT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(1), "zhang");
    EXPECT_TRUE(enabledButtons().isEmpty());
    EXPECT_EQ(ui::find<QLabel>(window, "Label7")->text(), "注：权限设置好后，请重新登录系统！");
    EXPECT_EQ(shown("Look1").size(), 6);
    // Before any group is clicked look3 lists five functions; clicking 查询管理 later changes it to
    // that group's six.
    EXPECT_EQ(shown("look3"), (QStringList{"房屋信息管理", "收费名称设置", "房客信息登记", "其它参数设置", "打印信息设置"}));

    // Without an operator the catalogue lists grant nothing.
    clickRow("Look1", "基础数据管理");
    // Without an operator a click still makes the list active, its heading turning red, but
    // enables nothing.
    EXPECT_TRUE(enabledButtons().isEmpty());
    EXPECT_TRUE(headingRed("Look1"));

    choose("zhang");
    EXPECT_EQ(ui::text(ui::find(window, "Edit1")), "张三");
    EXPECT_EQ(shown("Look2"), QStringList{"房间预租管理"});
    clickRow("Look1", "查询管理");
    // With an operator, the two catalogue lists enable granting (SB1, sb2) and the operator's own
    // grants list enables revoking (SB3, SB4).
    EXPECT_EQ(enabledButtons(), (QStringList{"SB1", "sb2"}));
    EXPECT_EQ(shown("look3").size(), 6) << "the functions of the group chosen";
    clickRow("Look2", "房间预租管理");
    EXPECT_EQ(enabledButtons(), (QStringList{"SB3", "SB4"}));
    EXPECT_TRUE(headingRed("Look2"));
    EXPECT_FALSE(headingRed("Look1"));
    clickRow("look3", "收费汇总查询");
    EXPECT_EQ(enabledButtons(), (QStringList{"SB1", "sb2"}));
    EXPECT_TRUE(headingRed("look3"));
}

TEST_F(Grants, AFunctionBringsItsGroupAndIsNeverStoredTwice)
{
    openWindow();
    choose("zhang");
    clickRow("Look1", "查询管理");
    // The double-click grants the function; the click and SB1 then grant it again, and the two
    // rows expected show that the second grant stored nothing: the group goes in first, then the
    // function once.
    clickRow("look3", "水电收费查询", true);
    clickRow("look3", "水电收费查询");
    ui::click(window, "SB1");
    EXPECT_EQ(grantsOf("zhang"), (QStringList{"m_cxgl", "s_sdcx"}));
    EXPECT_EQ(shown("Look2"), (QStringList{"查询管理", "水电收费查询"}));

    // Revoking the function leaves the group.
    clickRow("Look2", "水电收费查询", true);
    // The double-click in the grants list revoked only that row and asked nothing, as the empty
    // prompt record shows.
    EXPECT_EQ(grantsOf("zhang"), QStringList{"m_cxgl"});
    EXPECT_EQ(shown("Look2"), QStringList{"查询管理"});
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(Grants, AGroupBringsEachOfItsFunctionsOnce)
{
    openWindow();
    choose("zhang");
    clickRow("Look1", "系统维护");
    clickRow("look3", "操作授权管理", true);
    clickRow("Look1", "系统维护", true);
    clickRow("Look1", "系统维护");
    ui::click(window, "SB1");
    // s_sqgl was granted first by its double-click, yet the rows by rowid follow the group's
    // catalogue order, so granting the group lays its rows down afresh rather than appending the
    // missing ones.
    EXPECT_EQ(grantsOf("zhang"), (QStringList{"m_xtwh", "s_czygl", "s_sqgl", "s_sjbf"}));
}

TEST_F(Grants, GrantingWithoutAnOperatorIsRefused)
{
    openWindow();
    clickRow("Look1", "系统维护", true);
    clickRow("look3", "操作记帐员管理", true);
    // One critical notice per double-click, and no row written for any operator but admin.
    EXPECT_EQ(prompts.notices(), (QStringList{"没有选择权限等级，操作无效!", "没有选择权限等级，操作无效!"}));
    EXPECT_EQ(prompts.records[0].icon, Prompter::Icon::Critical);
    EXPECT_EQ(count("yhqxb", "loginuser<>'admin'"), 0);
}

TEST_F(Grants, GrantEverythingReplacesTheGrantsByTheWholeCatalogue)
{
    exec("insert into yhqxb(loginuser,funcename,funccname) values('wang','s_old','旧的'),('wang','s_fjyd','房间预租管理')");
    openWindow();
    // The padded code still reaches wang's rows, as the counts below show; wang has no row in
    // userk, which is why Edit1 stays empty.
    choose(" wang ");
    clickRow("Look1", "查询管理");
    ui::click(window, "sb2");
    // The new grants are exactly one row per entry of fcd and of scd; the earlier s_old row is
    // gone, so the step deletes before it inserts.
    EXPECT_EQ(count("yhqxb", "loginuser='wang'"), count("fcd") + count("scd"));
    EXPECT_EQ(count("yhqxb", "loginuser='wang' and funcename='s_old'"), 0);
    EXPECT_EQ(grantsOf("wang").mid(0, 2), (QStringList{"m_jcsjgl", "m_fjydgl"}));
    EXPECT_EQ(shown("Look2").size(), 23);
    EXPECT_EQ(ui::text(ui::find(window, "Edit1")), "") << "wang is no operator; he receives the grants all the same";
}

TEST_F(Grants, StepsThatWriteSeveralRowsWriteAllOrNothing)
{
    exec("insert into yhqxb(loginuser,funcename,funccname) values('zhang','s_fjyd','房间预租管理')");
    // The trigger aborts any insert of s_sjbf, a function of the 系统维护 group, so each of the three
    // steps fails partway through.
    exec("create trigger stop_grants before insert on yhqxb when new.funcename='s_sjbf' "
         "begin select raise(abort,'no backup'); end");
    EXPECT_THROW(grantEverything("zhang"), DbError);
    EXPECT_THROW(grantGroup("zhang", {"m_xtwh", "系统维护"}), DbError);
    EXPECT_THROW(grantFunction("zhang", {"m_xtwh", "系统维护"}, {"s_sjbf", "数据备份恢复"}), DbError);
    // The s_fjyd row survives even grantEverything, which deletes before inserting, so each step's
    // delete and inserts are undone together.
    EXPECT_EQ(grantsOf("zhang"), QStringList{"s_fjyd"});
}

TEST_F(Grants, TheSuperusersGrantsAreNotRevokedByTheButtons)
{
    openWindow();
    const int before = count("yhqxb", "loginuser='admin'");
    // The refusal holds for each case of the code; clearing the prompts just before the clicks
    // leaves exactly the two notices of this pass.
    for (const QString &code : {"admin", "ADMIN", "Admin"}) {
        choose(code);
        clickRow("Look2", "房屋信息管理");
        prompts.clear();
        ui::click(window, "SB3");
        ui::click(window, "SB4");
        EXPECT_EQ(prompts.notices(), (QStringList{"超级用户不能修改!", "超级用户不能修改!"})) << code.toStdString();
        EXPECT_EQ(count("yhqxb", "loginuser='admin'"), before);
    }
    // A code padded with spaces is refused as well.
    choose(" admin ");
    prompts.clear();
    ui::click(window, "SB4");
    EXPECT_EQ(prompts.notices(), QStringList{"超级用户不能修改!"});
    choose("admin");
    // A double-click in his grants still takes one away.
    clickRow("Look2", "房屋信息管理", true);
    // The double-click path takes one row away from admin even so, and the test pins that.
    EXPECT_EQ(count("yhqxb", "loginuser='admin'"), before - 1);
}

TEST_F(Grants, RevokeAllEmptiesTheOperatorsGrants)
{
    grantEverything("zhang");
    openWindow();
    choose("zhang");
    clickRow("Look2", "系统维护");
    ui::click(window, "SB3");
    // After grantEverything zhang has 23 rows; SB3 with the group row 系统维护 selected removes that
    // row alone, leaving 22.
    EXPECT_EQ(count("yhqxb", "loginuser='zhang'"), 22);
    ui::click(window, "SB4");
    EXPECT_EQ(prompts.notices(), QStringList{"用户权限删除成功！"});
    EXPECT_EQ(count("yhqxb", "loginuser='zhang'"), 0);
    EXPECT_TRUE(shown("Look2").isEmpty());
    // admin's 23 rows are untouched by SB4 on zhang.
    EXPECT_EQ(count("yhqxb", "loginuser='admin'"), 23);
}

TEST_F(Grants, NewGrantsTakeEffectAtTheNextLogin)
{
    grantFunction("zhang", {"m_jcsjgl", "基础数据管理"}, {"s_fjxxgl", "房屋信息管理"});
    // Each call builds a new main window and logs in through Tloginfm with zhang and password 25,
    // so the grants are read at that login.
    auto logIn = [this] {
        auto *main = new TFormmain;
        main->setStartsOnShow(false);
        main->show();
        Tloginfm login(*main);
        login.show();
        ui::setText(ui::find(&login, "Edit1"), "zhang");
        ui::setText(ui::find(&login, "Edit2"), "25");
        ui::click(&login, "登录");
        EXPECT_TRUE(loggedInOperator().loggedIn);
        return main;
    };
    auto enabled = [](TFormmain *main) {
        QStringList out;
        // Two entries that get granted and two that never are, so the result also shows that
        // entries without a grant stay disabled.
        for (const char *e : {"s_fjxxgl", "s_czxzgl", "s_czygl", "s_sqgl"})
            if (main->entry(e)->isEnabled())
                out << e;
        return out;
    };
    TFormmain *first = logIn();
    EXPECT_EQ(enabled(first), QStringList{"s_fjxxgl"});

    grantFunction("zhang", {"m_fjsfgl", "房屋收费管理"}, {"s_czxzgl", "出租续租退租收费管理"});
    // Granting while first is open leaves its menu as it was; only the next login picks up
    // s_czxzgl.
    EXPECT_EQ(enabled(first), QStringList{"s_fjxxgl"}) << "the running session keeps its grants";
    EXPECT_EQ(enabled(logIn()), (QStringList{"s_fjxxgl", "s_czxzgl"}));
}
