// The print header and the other settings: what the windows show and store, and that the receipts
// and the charging window follow a saved value at once. Also the menu entries of the maintenance
// windows.
#include "leasing/chargetest.h"

#include "app/functionwindows.h"
#include "common/resultgrid.h"
#include "leasing/settlementreceipt.h"
#include "maintenance/tformdysz.h"
#include "maintenance/tformqtcs.h"
#include "maintenance/tformxtbf.h"
#include "maintenance/tformxtcsh.h"
#include "reports/reportrenderer.h"
#include "reports/tformdjdy.h"
#include "reports/tformdjdyk.h"

#include <QCheckBox>
#include <QFile>
#include <QPointer>

namespace {

// Fixture for the settings and maintenance-window tests: it opens windows, tracks them, and builds
// on the charging fixture for receipts and the charging window.
class Settings : public ChargeTest
{
protected:
    template <class W>
    W *open()
    {
        // Each window is shown and remembered through a QPointer, so a window already deleted by
        // the code under test reads as null and TearDown's delete of it does nothing.
        auto *w = new W;
        w->show();
        windows << w;
        return w;
    }
    void TearDown() override
    {
        // The windows are deleted before the base fixture's own teardown runs.
        for (const auto &w : windows)
            delete w.data();
        ChargeTest::TearDown();
    }
    // Joins the first two columns of each grid row with a space, so ("房间类型","单间") becomes "房间类型
    // 单间" and a whole grid compares against one string list.
    QStringList gridRows(QWidget *w) const
    {
        auto *grid = ui::find<ResultGrid>(w, "grid");
        QStringList shown;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            shown << grid->model()->index(r, 0).data().toString() + ' ' + grid->model()->index(r, 1).data().toString();
        return shown;
    }
    QString settingsFile() const
    {
        // Reads the settings file raw as UTF-8; an unreadable file gives an empty string, so a
        // contains check fails instead of crashing.
        QFile f(settings->path());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QList<QPointer<QWidget>> windows;
};

TEST_F(Settings, PrintSettingsShowTheRowAndSaveAnEmptyMarginAsTwo)
{
    // zleft=12 is the stored left margin that the window must show as "12".
    exec("update zf_dyszb set gsmc='东城公寓',gsdh='0571-8888',gsdz='河坊街1号',gsqt='谢谢',zleft=12");
    auto *w = open<TFormdysz>();
    EXPECT_EQ(ui::text(ui::find(w, "gsmcBox")), "东城公寓");
    EXPECT_EQ(ui::text(ui::find(w, "gsdhBox")), "0571-8888");
    EXPECT_EQ(ui::text(ui::find(w, "gsdzBox")), "河坊街1号");
    EXPECT_EQ(ui::text(ui::find(w, "gsqtBox")), "谢谢");
    EXPECT_EQ(ui::text(ui::find(w, "zleftBox")), "12");
    ui::setText(ui::find(w, "gsmcBox"), "西城公寓");
    // An emptied margin is stored as 2 and the box is refilled with "2" after saving, while the
    // window stays open.
    ui::setText(ui::find(w, "zleftBox"), "");
    ui::click(w, "保存设置");
    EXPECT_EQ(prompts.notices(), QStringList{"设置成功！"});
    EXPECT_EQ(rows("select gsmc,gsdh,gsdz,gsqt,zleft from zf_dyszb"),
              QList<QStringList>({{"西城公寓", "0571-8888", "河坊街1号", "谢谢", "2"}}));
    EXPECT_EQ(ui::text(ui::find(w, "zleftBox")), "2");
    EXPECT_TRUE(w->isVisible());
}

TEST_F(Settings, PrintSettingsMakeTheRowWhenThereIsNone)
{
    // With no print row, the window opens with empty boxes.
    exec("delete from zf_dyszb");
    auto *w = open<TFormdysz>();
    EXPECT_EQ(ui::text(ui::find(w, "gsmcBox")), "");
    ui::setText(ui::find(w, "gsmcBox"), "南山公寓");
    // Typing "1a5-" keeps only the digits, leaving "15".
    ui::type(ui::find(w, "zleftBox"), "1a5-");
    EXPECT_EQ(ui::text(ui::find(w, "zleftBox")), "15") << "the margin takes digits only";
    ui::click(w, "保存设置");
    EXPECT_EQ(rows("select gsmc,zleft from zf_dyszb"), QList<QStringList>({{"南山公寓", "15"}}));
    // A second save updates the row made by the first, so the table still holds exactly one row.
    ui::click(w, "保存设置");
    EXPECT_EQ(count("zf_dyszb"), 1);
}

TEST_F(Settings, TheSavedHeaderIsPrintedOnTheNextReceipt)
{
    addPending("XZ24030500100001", "房租租金", 1200);
    auto *w = open<TFormdysz>();
    ui::setText(ui::find(w, "gsmcBox"), "东城公寓");
    ui::setText(ui::find(w, "gsqtBox"), "月底前付清");
    ui::setText(ui::find(w, "zleftBox"), "20");
    ui::click(w, "保存设置");

    const ReceiptContent content = readReceiptContent("101", {"1200", "0", "1200", ""});
    const auto layout = receiptLayout(content);
    // The receipt is laid out with the header just saved, margin 20.
    const QList<PlacedItem> items = ReportRenderer(layout->report(), layout->rows()).layout();
    // Returns the left edge of the first placed item whose text matches exactly, or -1 when none
    // does, so a missing item fails the EXPECT_GE checks.
    auto leftOf = [&](const QString &text) {
        for (const PlacedItem &i : items)
            if (i.text == text)
                return i.rect.left();
        return -1.0;
    };
    EXPECT_GE(leftOf("东城公寓"), 20);
    EXPECT_GE(leftOf("月底前付清"), 20);
    // The room label sits at the margin plus a fixed 9, here 29, within 0.01.
    EXPECT_NEAR(leftOf("房间编号:"), 20 + 9, 0.01) << "the receipt's left edge moves by the margin";
}

TEST_F(Settings, AWordIsAddedOnceUnderItsCategoryAndTheLastRowSelected)
{
    exec("insert into zf_fjfzszb(fzbz,fznr) values('房间类型','单间'),('装修状况','简装'),('房间类型','套间')");
    auto *w = open<TFormqtcs>();
    auto *category = ui::find<QComboBox>(w, "categoryBox");
    // Three rows under two distinct categories give two entries in the category box.
    EXPECT_EQ(category->count(), 2);
    EXPECT_EQ(gridRows(w), QStringList({"房间类型 单间", "房间类型 套间", "装修状况 简装"}));

    ui::setText(category, "房间类型");
    ui::setText(ui::find(w, "wordBox"), "套房");
    // spSkinButton4 is the button that adds a word; a successful add shows no notice.
    ui::click(w, "spSkinButton4");
    EXPECT_TRUE(prompts.notices().isEmpty());
    EXPECT_EQ(rows("select fzbz,fznr from zf_fjfzszb where fznr='套房'"), QList<QStringList>({{"房间类型", "套房"}}));
    EXPECT_EQ(gridRows(w).size(), 4);
    // With four rows, record number 3 is the last one, so the record number counts from zero.
    EXPECT_EQ(db->qfz.recNo(), 3);
    EXPECT_EQ(ui::text(ui::find(w, "wordBox")), "");

    // A word present under any category adds nothing and changes nothing.
    const auto before = rows("select iid,fzbz,fznr from zf_fjfzszb order by iid");
    // "简装" already exists under "装修状况", so it is refused even under another category: the rows
    // stay identical and one notice appears.
    ui::setText(category, "房间用途");
    ui::setText(ui::find(w, "wordBox"), "简装");
    ui::click(w, "spSkinButton4");
    EXPECT_EQ(rows("select iid,fzbz,fznr from zf_fjfzszb order by iid"), before);
    EXPECT_EQ(prompts.notices().size(), 1);
}

TEST_F(Settings, ABlankCategoryOrWordIsRefused)
{
    auto *w = open<TFormqtcs>();
    struct Case { const char *category, *word, *message; };
    // The category is checked first; a word of one space counts as blank.
    for (const Case &c : {Case{"", "套房", "参数标题不能为空！"}, Case{"房间类型", " ", "参数内容不能为空！"}}) {
        ui::setText(ui::find(w, "categoryBox"), c.category);
        ui::setText(ui::find(w, "wordBox"), c.word);
        ui::click(w, "spSkinButton4");
        EXPECT_EQ(prompts.lastNotice(), c.message);
    }
    EXPECT_EQ(count("zf_fjfzszb"), 0);
}

TEST_F(Settings, DeleteAsksThenRemovesTheSelectedWord)
{
    auto *w = open<TFormqtcs>();
    // An empty grid: the question comes, nothing is deleted.
    prompts.answer(true);
    ui::click(w, "删除");
    EXPECT_EQ(prompts.questions(), QStringList{"您确定要删除此条记录吗？"});

    exec("insert into zf_fjfzszb(fzbz,fznr) values('房间类型','单间'),('房间类型','套间')");
    // FormShow reloads the grid after the direct insert, and locate makes "套间" the selected row.
    w->FormShow();
    ASSERT_TRUE(db->qfz.locate("fznr", "套间"));
    // Answering no keeps both rows; only the following yes removes "套间".
    prompts.answer(false);
    ui::click(w, "删除");
    EXPECT_EQ(count("zf_fjfzszb"), 2);
    prompts.answer(true);
    ui::click(w, "删除");
    EXPECT_EQ(gridRows(w), QStringList{"房间类型 单间"});
    EXPECT_EQ(prompts.records.last().title, "询问");
}

TEST_F(Settings, TheSwitchesAreShownAndWrittenToTheSettingsFile)
{
    // The area-fee switch is stored as "是"/"否" and the readings switch as "1"/"0".
    settings->strmj = "否";
    settings->strdysd = "1";
    auto *w = open<TFormqtcs>();
    auto *areaFee = ui::find<QCheckBox>(w, "areaFeeBox");
    auto *readings = ui::find<QCheckBox>(w, "readingsBox");
    EXPECT_FALSE(areaFee->isChecked());
    EXPECT_TRUE(readings->isChecked());
    areaFee->setChecked(true);
    readings->setChecked(false);
    ui::click(w, "spSkinButton3");
    EXPECT_EQ(prompts.notices(), QStringList{"数据保存成功！"});
    // Saving writes both keys in this order with CRLF line ends and also leaves zf_sdfdjb with
    // zero unit prices.
    EXPECT_TRUE(settingsFile().contains("strmj=是\r\nstrdysd=0\r\n")) << settingsFile().toStdString();
    EXPECT_EQ(rows("select dfdj,sfdj from zf_sdfdjb"), QList<QStringList>({{"0", "0"}}));
}

TEST_F(Settings, SavedSwitchesRuleTheChargingWindowAndTheReceiptOpenedNext)
{
    auto *w = open<TFormqtcs>();
    ui::find<QCheckBox>(w, "areaFeeBox")->setChecked(false);
    ui::find<QCheckBox>(w, "readingsBox")->setChecked(true);
    ui::click(w, "spSkinButton3");
    EXPECT_TRUE(settingsFile().contains("strmj=否\r\nstrdysd=1\r\n"));

    TFormfjsf *charging = openWindow();
    // The charging window joins the tracked windows so TearDown deletes it too.
    windows << charging;
    chooseItem(charging, "物业管理费");
    // With the area fee off, the quantity is 1 rather than the room's area, giving an amount of 2.
    EXPECT_EQ(text(charging, "quantityBox"), "1") << "not the room's 85.5 square metres";
    EXPECT_EQ(text(charging, "amountBox"), "2");

    addPending("XZ24030500100001", "电费", 90);
    // With readings on, the next receipt layout is a TFormdjdyk.
    EXPECT_NE(dynamic_cast<TFormdjdyk *>(receiptLayout(readReceiptContent("101", {})).get()), nullptr);
}

TEST_F(Settings, TheMenuEntriesOpenTheMaintenanceWindows)
{
    struct Case { const char *entry; const char *className; };
    for (const Case &c : {Case{"s_sjbf", "TFormxtbf"}, Case{"s_xtcsh", "TFormxtcsh"}, Case{"s_qtcssz", "TFormqtcs"},
                          Case{"s_dyxxsz", "TFormdysz"}}) {
        EXPECT_TRUE(hasFunctionWindow(c.entry));
        // Each created window is owned by the unique_ptr and deleted at the end of its loop turn.
        std::unique_ptr<QWidget> w(createFunctionWindow(c.entry, nullptr));
        ASSERT_NE(w, nullptr) << c.entry;
        EXPECT_STREQ(w->metaObject()->className(), c.className);
    }
}

} // namespace
