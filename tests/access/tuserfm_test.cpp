// The operators window as a person uses it: browsing, adding and modifying with the checks of a
// save, the password dialog (and its cancel), the superuser's protection, deleting, and the
// password change.
#include "access/tdialogfm.h"
#include "access/tmmlr1_fm.h"
#include "access/tuserfm.h"
#include "common/resultgrid.h"
#include "support/roomlettest.h"
#include "support/ui.h"

#include <QPointer>
#include <QTest>

// Each test opens a fresh Tuserfm over admin and zhang; window is a QPointer, so it becomes null
// when the window is deleted, as in the superuser test.
class Operators : public RoomletTest
{
protected:
    void SetUp() override
    {
        RoomletTest::SetUp();
        exec("insert into userk(dm,loginuser,pd,userid) values('zhang','张三','25','002')");
        exec("insert into yhqxb(loginuser,funcename,funccname) values('zhang','s_fjxxgl','房屋信息管理')");
        window = new Tuserfm;
        window->resize(700, 500);
        window->show();
    }
    // DBEdit1, DBEdit2 and DBEdit3 hold the code, the login name and the number.
    QLineEdit *code() const { return ui::find<QLineEdit>(window, "DBEdit1"); }
    QLineEdit *name() const { return ui::find<QLineEdit>(window, "DBEdit2"); }
    QLineEdit *number() const { return ui::find<QLineEdit>(window, "DBEdit3"); }
    QStringList boxes() const { return {code()->text(), name()->text(), number()->text()}; }
    // A click on the grid row of the operator, as the person makes it.
    void clickRow(const QString &dm)
    {
        auto *grid = ui::find<ResultGrid>(window, "DBGrid1");
        // Finds the row whose first column equals dm exactly and clicks the centre of that cell;
        // with no such row the test fails.
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            if (grid->model()->index(r, 0).data().toString() == dm) {
                QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(grid->model()->index(r, 0)).center());
                return;
            }
        ADD_FAILURE() << "no row " << dm.toStdString();
    }
    void fill(const QString &c, const QString &n, const QString &id)
    {
        ui::setText(code(), c);
        ui::setText(name(), n);
        ui::setText(number(), id);
    }
    // Answers the next password dialog: the password, then 确定 (true) or 取消 (false).
    void answerPassword(const QString &password, bool ok = true)
    {
        // The handler has to be set before the action that opens the dialog, because exec blocks
        // until the dialog closes.
        ui::onNextModal<TDialogfm>([password, ok](TDialogfm *d) {
            ui::type(ui::find(d, "Edit1"), password);
            ui::click(d, ok ? "确定" : "取消");
        });
    }
    QList<QStringList> operators() const { return rows("select dm,loginuser,pd,userid from userk order by rowid"); }

    QPointer<Tuserfm> window;
};

TEST_F(Operators, OpensBrowsingTheFirstOperatorWithOnlyTheNumberEditable)
{
    // The window opens on admin: code and name read-only while browsing, the number box editable.
    EXPECT_EQ(boxes(), (QStringList{"admin", "系统管理员", "001"}));
    EXPECT_TRUE(code()->isReadOnly());
    EXPECT_TRUE(name()->isReadOnly());
    EXPECT_FALSE(number()->isReadOnly());
    EXPECT_EQ(ui::find<ResultGrid>(window, "DBGrid1")->model()->rowCount(), 2);
    clickRow("zhang");
    EXPECT_EQ(boxes(), (QStringList{"zhang", "张三", "002"}));
    // selectedCode reports the clicked zhang as ZHANG.
    EXPECT_EQ(window->selectedCode(), "ZHANG");
}

TEST_F(Operators, ANewOperatorSavedWithoutPasswordGetsTheDefaultOne)
{
    // The window must be active for the focus checks after each Return, since hasFocus is false in
    // an inactive window.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ui::click(window, "新增");
    EXPECT_EQ(boxes(), (QStringList{"", "", ""}));
    EXPECT_FALSE(code()->isReadOnly());
    ui::type(code(), "li");
    // Return moves the focus from code to name to number, and Return in the number box saves.
    ui::key(code(), Qt::Key_Return);
    EXPECT_TRUE(name()->hasFocus());
    ui::setText(name(), "李四");
    ui::key(name(), Qt::Key_Return);
    EXPECT_TRUE(number()->hasFocus());
    // Keys outside the password keys are dropped, so 0a03 becomes 003.
    ui::type(number(), "0a03");
    EXPECT_EQ(number()->text(), "003") << "the number box takes the password keys only";
    // Answering the dialog with an empty password gives the default 1 stored below.
    answerPassword("");
    ui::key(number(), Qt::Key_Return);
    EXPECT_EQ(rows("select dm,loginuser,pd,userid from userk where dm='li'"), (QList<QStringList>{{"li", "李四", "1", "003"}}));
    // A successful save shows no prompt at all.
    EXPECT_TRUE(prompts.records.isEmpty());
    EXPECT_TRUE(window->isBrowsing());
    EXPECT_TRUE(name()->isReadOnly());
    EXPECT_EQ(boxes(), (QStringList{"li", "李四", "003"})) << "the list shows the saved operator";
}

TEST_F(Operators, SaveChecksTheBoxesInOrderAndWritesNothingWhenOneFails)
{
    struct Case {
        QString code, name, number, message, focus;
    };
    // Listed in the order the save checks the boxes; each case passes the earlier checks and fails
    // one. The last repeats zhang's number 002, and for it neither the title nor a focus box is
    // checked.
    const QList<Case> cases = {
        {"", "", "", "请输入用户代号!", "DBEdit1"},
        {"li", "", "", "请输入用户姓名!", "DBEdit2"},
        {"li", "李四", "", "请输入用户ID号!", "DBEdit3"},
        {"li", "李四", "03", "输入用户ID号长度应为3位!", "DBEdit3"},
        {"li", "李四", "002", "用户ID不能重复！", ""},
    };
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    const auto before = operators();
    for (const Case &c : cases) {
        ui::click(window, "新增");
        fill(c.code, c.name, c.number);
        // Cleared after filling, so only the prompts of the save are recorded.
        prompts.clear();
        ui::click(window, "保存");
        ASSERT_EQ(prompts.notices(), QStringList{c.message}) << c.message.toStdString();
        if (!c.focus.isEmpty()) {
            EXPECT_EQ(prompts.records[0].title, "提示");
            EXPECT_TRUE(ui::find(window, c.focus)->hasFocus()) << c.message.toStdString();
        }
        // A refused save leaves the typed row in the boxes for correction.
        EXPECT_EQ(boxes(), (QStringList{c.code, c.name, c.number})) << "the new row stays in the boxes";
    }
    EXPECT_EQ(operators(), before);
}

// zhang takes number 001, which admin already has, and the save goes through; the empty password
// also resets his 25 to 1.
TEST_F(Operators, TheNumberTestIsForNewRowsOnlyAndEverySaveReplacesThePassword)
{
    clickRow("zhang");
    ui::click(window, "修改");
    ui::setText(name(), "张三丰");
    ui::setText(number(), "001");
    answerPassword("");
    ui::click(window, "保存");
    EXPECT_EQ(rows("select dm,loginuser,pd,userid from userk where dm='zhang'"),
              (QList<QStringList>{{"zhang", "张三丰", "1", "001"}}));
    EXPECT_TRUE(prompts.notices().isEmpty());
}

TEST_F(Operators, CancellingThePasswordDialogWritesNothingAndKeepsTheRow)
{
    const auto before = operators();
    ui::click(window, "新增");
    fill("li", "李四", "003");
    // 取消 stores nothing and keeps the window editing the same row.
    answerPassword("5", false);
    ui::click(window, "保存");
    EXPECT_EQ(operators(), before);
    EXPECT_EQ(boxes(), (QStringList{"li", "李四", "003"}));
    EXPECT_FALSE(window->isBrowsing());

    // Closing the dialog is cancelling it too; the same row can then be saved.
    ui::onNextModal<TDialogfm>([](TDialogfm *d) { d->close(); });
    // Closing the dialog also leaves the table unchanged; the next save, answered with 5, stores
    // that row with password 5.
    ui::click(window, "保存");
    EXPECT_EQ(operators(), before);
    answerPassword("5");
    ui::click(window, "保存");
    EXPECT_EQ(value("select pd from userk where dm='li'"), "5");
}

TEST_F(Operators, APasswordTheLoginWouldRefuseIsRefusedInTheDialog)
{
    const auto before = operators();
    ui::click(window, "新增");
    fill("li", "李四", "003");
    // The checks run inside the handler while the dialog is open: a decimal password gives a
    // notice and leaves the dialog up for another try.
    ui::onNextModal<TDialogfm>([this](TDialogfm *d) {
        ui::type(ui::find(d, "Edit1"), "1.5");
        ui::click(d, "确定");
        EXPECT_TRUE(d->isVisible()) << "the dialog stays for another password";
        EXPECT_EQ(prompts.notices(), QStringList{"密码必须为数字值！"});
        ui::click(d, "取消");
    });
    ui::click(window, "保存");
    EXPECT_EQ(operators(), before);
}

TEST_F(Operators, ADuplicateCodeIsRefusedAndTheTypedRowDropped)
{
    ui::click(window, "新增");
    // The code differs from zhang only in letter case; unlike the box checks, this refusal drops
    // the typed row and goes back to browsing admin.
    fill("ZHANG", "另一个", "003");
    answerPassword("");
    ui::click(window, "保存");
    EXPECT_EQ(prompts.notices(), QStringList{"用户重复，请重新输入!"});
    EXPECT_EQ(count("userk"), 2);
    EXPECT_TRUE(window->isBrowsing());
    EXPECT_EQ(boxes(), (QStringList{"admin", "系统管理员", "001"}));
}

TEST_F(Operators, TheSuperusersCodeIsProtectedHoweverItIsTyped)
{
    ui::click(window, "新增");
    // The box turns read-only the moment its text reads Admin in any letter case, so that code
    // cannot be typed for a new row; 取消 returns to admin.
    ui::type(code(), "Admi");
    EXPECT_FALSE(code()->isReadOnly());
    QTest::keyClicks(code(), "n");
    EXPECT_TRUE(code()->isReadOnly()) << "read-only as soon as the box reads Admin";
    ui::click(window, "取消");
    EXPECT_EQ(boxes(), (QStringList{"admin", "系统管理员", "001"}));

    // Spaces around the code and mixed letter case still count as admin; 修改 then refuses with a
    // notice and stays browsing.
    ui::setText(code(), " aDmIn ");
    EXPECT_TRUE(code()->isReadOnly());
    ui::click(window, "修改");
    EXPECT_EQ(prompts.notices(), QStringList{"超级用户不能修改！"});
    EXPECT_TRUE(name()->isReadOnly());
}

TEST_F(Operators, TheSuperuserIsNeverDeletedNorTheLastOperator)
{
    // After a click on admin's row the refusal comes before any question.
    clickRow("admin");
    ui::click(window, "删除");
    EXPECT_EQ(prompts.notices(), QStringList{"超级用户不能删除！"});
    EXPECT_TRUE(prompts.questions().isEmpty());

    // Without a click the shown row is the superuser's: the question comes, then the refusal.
    delete window;
    // In a new window with no click, the question comes first and a yes leads to a differently
    // worded refusal; both rows stay.
    window = new Tuserfm;
    window->show();
    prompts.clear();
    // answer presets the reply to the next question the window asks.
    prompts.answer(true);
    ui::click(window, "删除");
    EXPECT_EQ(prompts.questions(), QStringList{"您确定要删除该记录吗？!"});
    EXPECT_EQ(prompts.notices(), QStringList{"超级用户，不能删除!"});
    EXPECT_EQ(count("userk"), 2);

    clickRow("zhang");
    prompts.clear();
    prompts.answer(false);
    ui::click(window, "删除");
    EXPECT_EQ(count("userk"), 2) << "No deletes nothing";
    // Now yes deletes zhang together with his grants.
    prompts.answer(true);
    ui::click(window, "删除");
    EXPECT_EQ(count("userk"), 1);
    EXPECT_EQ(count("yhqxb", "loginuser='zhang'"), 0) << "his grants went with him";

    prompts.clear();
    // With only admin left, the delete is refused with the last-operator notice.
    ui::click(window, "删除");
    EXPECT_EQ(prompts.notices(), QStringList{"系统至少要有一条用户登录记录!"});
    EXPECT_EQ(count("userk"), 1);
}

TEST_F(Operators, PasswordChangeChecksItsBoxesInOrderThenTheOldPassword)
{
    clickRow("zhang");
    struct Step {
        QString oldPassword, newPassword, repeat, message, title, focus;
    };
    // Each step fails exactly one check, in the order the dialog makes them; titles change between
    // 系统 and 提示, and focus goes to the box given in focus.
    const QList<Step> steps = {
        {"", "", "", "请重输新密码！", "系统", "Edit1"},
        {"25", "", "", "请输入新确认密码！", "系统", "Edit2"},
        {"25", "66", "", "请重输确认密码！", "提示", "Edit3"},
        {"25", "66", "67", "新密码与确认密码不相符,请重输！", "提示", "Edit3"},
        {"25", "6.6", "6.6", "密码必须为数字值！", "提示", "Edit2"},
    };
    // All steps run against one open dialog, which stays visible after each refused 确定.
    ui::onNextModal<Tmmlr1_fm>([&](Tmmlr1_fm *d) {
        for (const Step &s : steps) {
            prompts.clear();
            ui::setText(ui::find(d, "Edit1"), s.oldPassword);
            ui::setText(ui::find(d, "Edit2"), s.newPassword);
            ui::setText(ui::find(d, "Edit3"), s.repeat);
            ui::click(d, "确定");
            ASSERT_EQ(prompts.notices(), QStringList{s.message});
            EXPECT_EQ(prompts.records[0].title, s.title);
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(d->focusWidget(), ui::find(d, s.focus)) << s.message.toStdString();
        }
        // Closing the dialog changes nothing.
        d->close();
    });
    ui::click(window, "密码修改");
    EXPECT_EQ(value("select pd from userk where dm='zhang'"), "25");

    // Relies on Return moving the focus Edit1 to Edit2 to Edit3, and on the last Return
    // confirming.
    auto change = [this](const QString &oldPassword, const QString &newPassword) {
        ui::onNextModal<Tmmlr1_fm>([=](Tmmlr1_fm *d) {
            ui::type(ui::find(d, "Edit1"), oldPassword);
            ui::key(ui::find(d, "Edit1"), Qt::Key_Return);
            ui::type(d->focusWidget(), newPassword);
            ui::key(d->focusWidget(), Qt::Key_Return);
            ui::type(d->focusWidget(), newPassword);
            ui::key(d->focusWidget(), Qt::Key_Return);
        });
        prompts.clear();
        ui::click(window, "密码修改");
    };
    // A wrong old password is refused only after the box checks pass, and pd stays 25.
    change("1", "66");
    EXPECT_EQ(prompts.notices(), QStringList{"原密码输入不对！"});
    EXPECT_EQ(value("select pd from userk where dm='zhang'"), "25");
    change("25", "66");
    EXPECT_EQ(prompts.notices(), QStringList{"密码成功更改！"});
    EXPECT_EQ(value("select pd from userk where dm='zhang'"), "66");
    EXPECT_EQ(value("select pd from userk where dm='admin'"), "1") << "the operator shown, not the one logged in";
}
