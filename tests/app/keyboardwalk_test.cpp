// The daily path walked with the keyboard alone: log in, open the status board, let a room to a
// tenant picked by initials, charge, settle.
#include "mainwindowtest.h"
#include "support/ui.h"

#include "access/tloginfm.h"
#include "common/loggedinoperator.h"
#include "leasing/tformczxzgl.h"
#include "leasing/tformfjsf.h"
#include "leasing/tformjsgl.h"
#include "rooms/tformftgl.h"
#include "tenants/tformdcfkxx.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {
// On a desktop the window manager activates the window below a dialog that closed, and leaves
// a pop-up notice inactive; the offscreen platform does neither, so the window a person would
// be typing into is made active here.
QWidget *focused()
{
    QWidget *top = QApplication::activeModalWidget();
    if (!top) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TFormmain *>(w) && w->isVisible())
                top = w;
    }
    for (int tries = 0; top && tries < 5 && QApplication::activeWindow() != top; ++tries) {
        QCoreApplication::processEvents();
        top->activateWindow();
        if (!QTest::qWaitForWindowActive(top, 200))
            continue;
    }
    return QApplication::focusWidget();
}

void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget *w = focused();
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    QTest::keyClick(w, key, mods);
}

void typeKeys(const QString &text)
{
    QWidget *w = focused();
    ASSERT_NE(w, nullptr) << "nothing has the focus";
    QTest::keyClicks(w, text);
}

// Presses Tab until the widget of that objectName has the focus: a person's way to a button.
bool tabTo(const QString &name)
{
    for (int i = 0; i < 80; ++i) {
        if (focused() && focused()->objectName() == name)
            return true;
        QWidget *w = focused();
        if (!w) {
            ADD_FAILURE() << "no focus; active window "
                          << (QApplication::activeWindow() ? QApplication::activeWindow()->metaObject()->className() : "none");
            return false;
        }
        QTest::keyClick(w, Qt::Key_Tab);
        QCoreApplication::processEvents(); // what follows a key, as between a person's keys
    }
    return false;
}

class KeyboardWalkTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        exec("insert into zf_fjb(fjbh,fjmc,fjlx,fjyt,yzjg,rzjg,bjts,czlx,fjzt,dbds,sbds,rs,yfsl,zqts,fkiid,fkxm) "
             "values('101','东101','单间','住宅',1200,80,3,'是','空闲',0,0,0,0,0,0,'')");
        exec("insert into zf_fkxxb(fkxm,pyzjh,sfrz,djrq) values('王小明','wxm','否','2024-01-01')");
        exec("insert into zf_fkxxb(fkxm,pyzjh,sfrz,djrq) values('李四','ls','否','2024-01-01')");
        loggedInOperator() = LoggedInOperator{};
    }
};
} // namespace

TEST_F(KeyboardWalkTest, F10AndALoneAltOpenTheMenuBar)
{
    TFormmain *w = makeMain();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    w->setFocus();
    for (bool viaAlt : {true, false}) {
        SCOPED_TRACE(viaAlt ? "Alt" : "F10");
        if (viaAlt) {
            QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
            QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
        } else {
            press(Qt::Key_F10);
        }
        EXPECT_EQ(w->menuBar()->activeAction(), w->menuBar()->actions().first());
        if (!QApplication::activePopupWidget())
            press(Qt::Key_Down); // the highlighted menu opens with the arrow key
        auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr) << "the first menu is open";
        popup->close();
        w->menuBar()->setActiveAction(nullptr);
        w->setFocus();
    }
    // Alt as part of a combination is no lone Alt.
    QTest::keyPress(focused(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(focused(), Qt::Key_X, Qt::AltModifier);
    QTest::keyRelease(focused(), Qt::Key_Alt, Qt::NoModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    delete w;
}

TEST_F(KeyboardWalkTest, LetChargeAndSettleARoomWithKeysOnly)
{
    TFormmain *w = makeMain();
    // Log in: code, Enter, password, Enter.
    ui::onNextModal<Tloginfm>([](Tloginfm *) {
        typeKeys("admin");
        press(Qt::Key_Return);
        typeKeys("1");
        press(Qt::Key_Return);
    });
    w->loginTimerTimer();
    ASSERT_TRUE(loggedInOperator().loggedIn);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // The status board from its navigation button, reached with Tab and pressed with Space.
    w->setFocus();
    ASSERT_TRUE(tabTo("spSkinButton1")) << "出租续租管理";
    press(Qt::Key_Space);
    auto *board = w->findChild<TFormftgl *>();
    ASSERT_NE(board, nullptr) << "the board opened";

    // The room with the arrow keys.
    ASSERT_TRUE(tabTo("thumbnails"));
    press(Qt::Key_Home);
    press(Qt::Key_Space);
    ASSERT_EQ(board->findChild<QListWidget *>("thumbnails")->currentRow(), 0);

    bool charged = false, settled = false;
    prompts.answer(true);  // "数据录入成功,,您确定要结算和打印单据吗？"
    prompts.answer(false); // "您确定要打印单据吗？"
    ui::onNextModal<TFormczxzgl>([&](TFormczxzgl *) {
        // The tenant: Tab to the name box, Tab to "选择", Enter; search by initials with Enter.
        ASSERT_TRUE(tabTo("Edit3"));
        ASSERT_TRUE(tabTo("pickButton"));
        ui::onNextModal<TFormdcfkxx>([](TFormdcfkxx *) {
            typeKeys("wxm");
            press(Qt::Key_Return);
            ASSERT_TRUE(tabTo("okButton"));
            press(Qt::Key_Return);
        });
        press(Qt::Key_Return);
        ASSERT_TRUE(tabTo("editssje"));
        ASSERT_TRUE(tabTo("saveButton"));
        ui::onNextModal<TFormfjsf>([&](TFormfjsf *) {
            charged = true;
            ASSERT_TRUE(tabTo("settleButton"));
            ui::onNextModal<TFormjsgl>([&](TFormjsgl *) {
                settled = true;
                ASSERT_TRUE(tabTo("okButton"));
                press(Qt::Key_Return);
            });
            press(Qt::Key_Return);
            ASSERT_TRUE(tabTo("backButton"));
            press(Qt::Key_Return);
        });
        press(Qt::Key_Return);
        if (QApplication::activeModalWidget()) {
            ASSERT_TRUE(tabTo("backButton"));
            press(Qt::Key_Return);
        }
    });
    ASSERT_TRUE(tabTo("rentButton"));
    press(Qt::Key_Return);

    EXPECT_TRUE(charged);
    EXPECT_TRUE(settled);
    EXPECT_TRUE(prompts.notices().contains("收费成功！")) << prompts.notices().join('|').toStdString();
    EXPECT_EQ(rows("select fjzt,fkxm,yfsl from zf_fjb where fjbh='101'"), (QList<QStringList>{{"已租", "王小明", "1"}}));
    EXPECT_EQ(value("select sfrz from zf_fkxxb where fkxm='王小明'"), "是");
    EXPECT_EQ(count("zf_fjsfmxlsb"), 0) << "nothing left pending";
    EXPECT_EQ(value("select ssje from zf_fjsfhzb where fjbh='101'"), "1200");
    delete w;
}
