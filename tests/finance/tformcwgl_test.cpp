// The ledger window and its entry dialog as a person uses them: the modes and their balance, the
// description lists, the dates, saving from the dialog, deleting, and the superuser-only opening.
#include "app/functionwindows.h"
#include "app/tformmain.h"
#include "common/datebox.h"
#include "common/loggedinoperator.h"
#include "common/resultgrid.h"
#include "finance/ledger.h"
#include "finance/tformcwgl.h"
#include "finance/tformxzcw.h"
#include "support/roomlettest.h"
#include "support/ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

// Every test starts with two entries in March and one in January, so a query over the default
// dates leaves the January income out.
class LedgerWindow : public RoomletTest
{
protected:
    void SetUp() override
    {
        RoomletTest::SetUp();
        saveLedgerEntry(incomeKind, "房屋押金", "1000", "2024-03-01");
        saveLedgerEntry(expenseKind, "房屋修理", "-300", "2024-03-05");
        saveLedgerEntry(incomeKind, "广告", "20", "2024-01-10");
    }
    void openWindow()
    {
        // Held in a QPointer, so a destroyed window reads as null instead of a dangling pointer.
        window = new TFormcwgl;
        window->resize(900, 600);
        window->show();
    }
    // Joins model columns 2 and 3 of each grid row as "description amount". The expected strings
    // depend on those two columns.
    QStringList listed() const
    {
        auto *g = ui::find<ResultGrid>(window, "grid");
        QStringList out;
        for (int r = 0; r < g->model()->rowCount(); ++r)
            out << g->model()->index(r, 2).data().toString() + ' ' + g->model()->index(r, 3).data().toString();
        return out;
    }
    // An empty label means the window shows no balance.
    QString balance() const { return ui::find<QLabel>(window, "balanceLabel")->text(); }
    QStringList items(const char *box) const
    {
        auto *c = ui::find<QComboBox>(window, box);
        QStringList out;
        for (int i = 0; i < c->count(); ++i)
            out << c->itemText(i);
        return out;
    }
    // Clicks the radio button rather than setting it, so the window reacts as it does to a
    // person's click, including emptying the description boxes.
    void choose(const char *radio) { ui::find<QRadioButton>(window, radio)->click(); }
    void query() { ui::click(window, "查询"); }

    QPointer<TFormcwgl> window;
};

// When the window opens it lists every entry whatever the date boxes hold. The date boxes cover
// the thirty days ending 2024-03-05, income mode is chosen with only its box enabled, each box
// offers its own kind's descriptions, and no balance is shown.
TEST_F(LedgerWindow, OpensListingEveryEntryWithTheLastThirtyDaysChosen)
{
    openWindow();
    EXPECT_EQ(listed(), (QStringList{"房屋押金 1000", "房屋修理 -300", "广告 20"}));
    EXPECT_EQ(ui::text(ui::find(window, "fromDateBox")), "2024-02-04");
    EXPECT_EQ(ui::text(ui::find(window, "toDateBox")), "2024-03-05");
    EXPECT_TRUE(ui::find<QRadioButton>(window, "incomeRadio")->isChecked());
    EXPECT_TRUE(ui::find(window, "incomeBox")->isEnabled());
    EXPECT_FALSE(ui::find(window, "expenseBox")->isEnabled());
    EXPECT_EQ(items("incomeBox"), (QStringList{"房屋押金", "广告"}));
    EXPECT_EQ(items("expenseBox"), QStringList{"房屋修理"});
    EXPECT_EQ(balance(), "");
}

// Only All mode writes a balance. Over 2024-02-04 to 2024-03-05 it is 1000 - 300 = 700.
TEST_F(LedgerWindow, OnlyTheAllModeShowsTheBalance)
{
    openWindow();
    choose("allRadio");
    query();
    EXPECT_EQ(balance(), "700") << "the income of January lies outside the dates";
    EXPECT_EQ(listed(), (QStringList{"房屋押金 1000", "房屋修理 -300"}));
    choose("incomeRadio");
    query();
    EXPECT_EQ(balance(), "");
    EXPECT_EQ(listed(), QStringList{"房屋押金 1000"});
    choose("expenseRadio");
    query();
    EXPECT_EQ(balance(), "");
    EXPECT_EQ(listed(), QStringList{"房屋修理 -300"});

    // Without dates every entry of the kind counts.
    choose("allRadio");
    // Emptied date boxes leave both ends open, so all three entries count: 1000 - 300 + 20 = 720.
    ui::setText(ui::find(window, "fromDateBox"), "");
    ui::setText(ui::find(window, "toDateBox"), "");
    query();
    EXPECT_EQ(balance(), "720");
}

// The enabled box of the chosen kind filters by the start of the description, so 房 picks 房屋押金 and
// 房租.
TEST_F(LedgerWindow, TheDescriptionOfTheChosenKindFilters)
{
    saveLedgerEntry(incomeKind, "房租", "8", "2024-03-02");
    openWindow();
    ui::setText(ui::find(window, "incomeBox"), "房");
    query();
    EXPECT_EQ(listed(), (QStringList{"房屋押金 1000", "房租 8"}));
    // Choosing a kind empties both boxes; the expense box is the filter now.
    choose("expenseRadio");
    EXPECT_EQ(ui::text(ui::find(window, "incomeBox")), "");
    EXPECT_FALSE(ui::find(window, "incomeBox")->isEnabled());
    // 广 matches nothing here even though the income 广告 exists, because only expenses are listed
    // now.
    ui::setText(ui::find(window, "expenseBox"), "广");
    query();
    EXPECT_TRUE(listed().isEmpty());
    ui::setText(ui::find(window, "expenseBox"), "房屋");
    query();
    EXPECT_EQ(listed(), QStringList{"房屋修理 -300"});
}

// onNextModal sets a handler for the next TFormxzcw shown modally. The 新增 click below opens that
// dialog, and the handler's final click on 返回 closes it so the click can return.
TEST_F(LedgerWindow, SavingFromTheDialogListsEveryEntryAndOffersTheNewDescription)
{
    openWindow();
    ui::setText(ui::find(window, "incomeBox"), "广");
    query();
    ASSERT_EQ(listed(), QStringList{});
    ui::onNextModal<TFormxzcw>([this](TFormxzcw *d) {
        EXPECT_EQ(ui::text(ui::find(d, "incomeDate")), "2024-03-05");
        EXPECT_EQ(ui::text(ui::find(d, "expenseDate")), "2024-03-05");
        ui::setText(ui::find(d, "incomeDescription"), "停车费");
        // Return in the description box moves focus to the amount box, which is why the typing
        // goes to focusWidget(). The letter is not accepted, leaving 15.5.
        ui::key(ui::find(d, "incomeDescription"), Qt::Key_Return);
        ui::type(d->focusWidget(), "1a5.5");
        EXPECT_EQ(ui::text(ui::find(d, "incomeAmount")), "15.5");
        // Saving the income side empties its description and amount but keeps the date. 停车费 is
        // then listed third, after the two income descriptions from SetUp.
        ui::click(d, "spSkinButton3");
        EXPECT_EQ(ui::text(ui::find(d, "incomeDescription")), "");
        EXPECT_EQ(ui::text(ui::find(d, "incomeAmount")), "");
        EXPECT_EQ(ui::text(ui::find(d, "incomeDate")), "2024-03-05");
        EXPECT_EQ(ui::find<QComboBox>(d, "incomeDescription")->findText("停车费"), 2);

        ui::setText(ui::find(d, "expenseDescription"), "水管");
        ui::type(ui::find(d, "expenseAmount"), "50");
        // A positive expense is refused with a notice and nothing is cleared. After the -50 save
        // the expense side empties its description and date but keeps the amount, unlike the
        // income side.
        ui::click(d, "spSkinButton1");
        EXPECT_EQ(prompts.notices(), QStringList{"支出金额应小于0！"});
        ui::type(ui::find(d, "expenseAmount"), "-50");
        ui::click(d, "spSkinButton1");
        EXPECT_EQ(ui::text(ui::find(d, "expenseDescription")), "");
        EXPECT_EQ(ui::text(ui::find(d, "expenseDate")), "");
        EXPECT_EQ(ui::text(ui::find(d, "expenseAmount")), "-50");
        ui::click(d, "返回");
    });
    // Once the dialog closes, the window lists every entry instead of keeping its 广 filter, so
    // both new lines show. The expense is written with its kind and the operator admin.
    ui::click(window, "新增");
    EXPECT_EQ(listed(), (QStringList{"房屋押金 1000", "房屋修理 -300", "广告 20", "停车费 15.5", "水管 -50"}));
    EXPECT_EQ(rows("select bz,czy from zf_cwb where sm='水管'"), (QList<QStringList>{{"支出", "admin"}}));
    EXPECT_EQ(ledgerDescriptions(expenseKind), (QStringList{"房屋修理", "水管"}));
}

// Declining the question keeps the record. Accepting it deletes the record located in qcwcx and
// reruns the query, so the balance drops to 1000. The expense description remains in its list.
TEST_F(LedgerWindow, DeletingAsksAndRunsTheQueryAgain)
{
    openWindow();
    choose("allRadio");
    query();
    ASSERT_TRUE(db->qcwcx.locate("sm", "房屋修理"));
    prompts.answer(false);
    ui::click(window, "删除");
    EXPECT_EQ(count("zf_cwb"), 3);
    prompts.answer(true);
    ui::click(window, "删除");
    EXPECT_EQ(prompts.questions(), (QStringList{"您确定要删除此条记录吗？", "您确定要删除此条记录吗？"}));
    EXPECT_EQ(prompts.records.last().title, "询问");
    EXPECT_EQ(count("zf_cwb"), 2);
    EXPECT_EQ(balance(), "1000");
    EXPECT_EQ(listed(), QStringList{"房屋押金 1000"});
    EXPECT_EQ(ledgerDescriptions(expenseKind), QStringList{"房屋修理"}) << "the words stay";
}

// For the operator zhang the button shows only the notice and no window is made. For admin it
// opens a TFormcwgl.
TEST_F(LedgerWindow, TheNavigationButtonOpensTheLedgerForTheSuperuserOnly)
{
    auto *main = new TFormmain;
    main->setStartsOnShow(false);
    main->show();
    loggedInOperator() = LoggedInOperator{"zhang", "002", true};
    ui::click(main, "spSkinButton4");
    EXPECT_EQ(prompts.notices(), QStringList{"您不是ADMIN用户不能使用此功能！"});
    EXPECT_EQ(main->functionWindow("spSkinButton4"), nullptr);
    loggedInOperator() = LoggedInOperator{"admin", "001", true};
    ui::click(main, "spSkinButton4");
    EXPECT_NE(qobject_cast<TFormcwgl *>(main->functionWindow("spSkinButton4")), nullptr);
}
