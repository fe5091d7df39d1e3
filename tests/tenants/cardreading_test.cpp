// Reading a resident ID card in the registration dialog, with the simulated reader named in the
// settings file: the connection label, "读卡", the boxes and photo it fills, the saved tenant.
#include "simcard.h"
#include "support/roomlettest.h"
#include "support/ui.h"

#include "tenants/tenantphoto.h"
#include "tenants/tformfkcx.h"
#include "tenants/tformfkxx.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLabel>
#include <QTimer>

namespace {

class CardReading : public RoomletTest
{
protected:
    // The sim lives in the test's folder, and the dialog's reader finds it through the settings
    // file.
    void SetUp() override
    {
        RoomletTest::SetUp();
        sim = std::make_unique<SimCard>(folder(), settings->path());
    }
    void TearDown() override
    {
        // Clears the shared current-photo path so that a later test does not see this one's photo.
        clearCurrentPhotoPath();
        sim.reset();
        RoomletTest::TearDown();
    }
    // Presses "读卡", answers its question and lets the (shortened) wait run out.
    void readCard(TFormfkxx *dialog, bool placed = true)
    {
        // Interval 0 lets the delayed read fire at the next pass of the event loop instead of
        // after a second.
        dialog->readTimer()->setInterval(0);
        // Queues the answer to the question the press asks first; true means the card is on the
        // reader.
        prompts.answer(placed);
        ui::click(dialog, "读卡");
        QDeadlineTimer deadline(5000);
        // Pumps events until the single-shot timer has fired or five seconds pass, so the read has
        // run when this returns.
        while (dialog->readTimer()->isActive() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    static QString box(TFormfkxx *dialog, const char *name) { return ui::text(ui::find(dialog, name)); }
    static bool photoShown(TFormfkxx *dialog)
    {
        // A label without a pixmap means that no photo is shown.
        return !ui::find<QLabel>(dialog, "Image1")->pixmap().isNull();
    }
    std::unique_ptr<SimCard> sim;
};

TEST_F(CardReading, TheConnectionLabelShowsTheReaderFoundInGreen)
{
    TFormfkxx dialog;
    auto *label = ui::find<QLabel>(&dialog, "connectionLabel");
    EXPECT_EQ(label->text(), "二代证阅读器连接类型：USB口连接");
    EXPECT_EQ(label->styleSheet(), "color: green");
    EXPECT_TRUE(ui::find<QLabel>(&dialog, "readerHint")->text().startsWith("提示：如果有您配置了二代身份证阅读器"));
    EXPECT_EQ(ui::find<QLabel>(&dialog, "readAgainHint")->text(),
              "要重复读取请先拿开一下身份证，然后再放在阅读器上，再点读卡！");
}

TEST_F(CardReading, ACardFillsItsBoxesAndPhotoAndTheSaveStoresTheTenantWithItsPhoto)
{
    CardFields card;
    card.name = QString::fromUtf8("𠮷祥林"); // 𠮷 lies outside GBK
    card.sexCode = "2";
    card.nationCode = "56";
    sim->lay(card);
    TFormfkcx list;
    list.show();
    // Registers the handler before the click that opens the dialog modally; it runs while the
    // dialog is up and closes it at the end.
    ui::onNextModal<TFormfkxx>([this](TFormfkxx *d) {
        ui::setText(ui::find(d, "Edit5"), "13900001111");
        ui::setText(ui::find(d, "Edit1"), "typed before the read");
        readCard(d);
        EXPECT_EQ(prompts.questions(), QStringList({"请您确定已把二代身份证放在阅读机上"}));
        EXPECT_EQ(box(d, "Edit1"), QString::fromUtf8("𠮷祥林"));
        EXPECT_EQ(box(d, "ComboBox1"), "基诺族");
        EXPECT_EQ(box(d, "ComboBox2"), "身份证");
        EXPECT_EQ(box(d, "Edit2"), "530102199001011234");
        EXPECT_EQ(box(d, "ComboBox3"), "女");
        EXPECT_EQ(box(d, "Edit3"), "云南省昆明市五华区翠湖南路1号");
        EXPECT_EQ(box(d, "Edit5"), "13900001111") << "a box the card does not know keeps its text";
        EXPECT_TRUE(photoShown(d));
        ui::click(d, "保存");
        ui::click(d, "返回");
    });
    // Control returns here once the handler has closed the registration dialog.
    ui::click(&list, "新增房客");

    const QString photo = folder() + "fkpic/20240305100000.bmp";
    // One saved tenant: the card's fields, the phone typed by hand and the photo path; the name
    // typed before the read has been replaced.
    EXPECT_EQ(rows("select fkxm,mz,zjlx,zjhm,xb,fkhj,sjhm,pyzjh,picpath from zf_fkxxb"),
              QList<QStringList>({{QString::fromUtf8("𠮷祥林"), "基诺族", "身份证", "530102199001011234", "女",
                                   "云南省昆明市五华区翠湖南路1号", "13900001111", "xl", photo}}));
    EXPECT_TRUE(QFile::exists(photo));
    EXPECT_FALSE(QFile::exists(folder() + "wz.txt"));
    EXPECT_FALSE(QFile::exists(folder() + "zp.bmp"));
    EXPECT_TRUE(QFile::exists(folder() + "zp.wlt"));
    EXPECT_TRUE(prompts.notices().isEmpty());
    // The last reader call is the port close, made when the dialog goes.
    EXPECT_TRUE(sim->calls().last().startsWith("SDT_ClosePort(1001)")) << "the port is closed with the dialog";
}

TEST_F(CardReading, TheReadWaitsASecondOnATimerBeforeTouchingTheReader)
{
    sim->lay();
    TFormfkxx dialog;
    QTimer *wait = dialog.readTimer();
    EXPECT_EQ(wait->interval(), 1000);
    EXPECT_TRUE(wait->isSingleShot());
    const int opened = sim->calls().size();
    prompts.answer(true);
    ui::click(&dialog, "读卡");
    EXPECT_TRUE(wait->isActive());
    // The press has asked its question and started the timer, but the reader stays untouched until
    // the timer fires.
    EXPECT_EQ(sim->calls().size(), opened) << "no reader call before the wait is over";
    ui::click(&dialog, "读卡");
    EXPECT_EQ(prompts.questions().size(), 1) << "a press in the wait asks nothing";
    // Closing the dialog in the wait cancels the read.
    dialog.reject();
    EXPECT_FALSE(wait->isActive());
    EXPECT_EQ(sim->calls().size(), opened + 1);
    EXPECT_TRUE(sim->calls().last().startsWith("SDT_ClosePort"));
}

TEST_F(CardReading, NoCardOrAFailedSelectChangesNothingAndShowsNothing)
{
    TFormfkxx dialog;
    ui::setText(ui::find(&dialog, "Edit1"), "王五");
    setCurrentPhotoPath(folder() + "fkpic/old.bmp");
    // First read: nothing is laid on the sim, so there is no card.
    readCard(&dialog);
    sim->lay();
    sim->force("select", 129);
    // Second read: a card is laid, but the select step fails with 129.
    readCard(&dialog);
    EXPECT_EQ(box(&dialog, "Edit1"), "王五");
    // Nothing was read, so the type box stays empty and the typed name survives.
    EXPECT_EQ(box(&dialog, "ComboBox2"), "");
    EXPECT_FALSE(photoShown(&dialog));
    EXPECT_TRUE(prompts.notices().isEmpty());
    EXPECT_EQ(currentPhotoPath(), "") << "a read starts by forgetting the last photo";
}

TEST_F(CardReading, AnUndecodablePhotoEmptiesTheIdentityBoxesAndThePhoto)
{
    sim->lay();
    TFormfkxx dialog;
    readCard(&dialog);
    ASSERT_TRUE(photoShown(&dialog));
    ui::setText(ui::find(&dialog, "Edit6"), "教师");
    sim->lay({.name = "李四"});
    sim->force("decode", 0);
    // A failing decode clears the identity boxes, the photo and the photo path. It keeps the type
    // from the earlier read and the hand-typed box, and it shows no message.
    readCard(&dialog);
    for (const char *name : {"Edit1", "ComboBox1", "Edit2", "ComboBox3", "Edit3"})
        EXPECT_EQ(box(&dialog, name), "") << name;
    EXPECT_EQ(box(&dialog, "ComboBox2"), "身份证");
    EXPECT_EQ(box(&dialog, "Edit6"), "教师");
    EXPECT_FALSE(photoShown(&dialog));
    EXPECT_EQ(currentPhotoPath(), "");
    EXPECT_TRUE(prompts.notices().isEmpty());
}

TEST_F(CardReading, ABadRecordShowsTheReaderMessageAndLeavesTheBoxesAsTheyWere)
{
    sim->lay({.nationCode = "97"});
    TFormfkxx dialog;
    ui::setText(ui::find(&dialog, "Edit1"), "王五");
    readCard(&dialog);
    EXPECT_EQ(prompts.notices(), QStringList({"请您确认是否接好二代证阅读器!"}));
    // The notice carries the program's title.
    EXPECT_EQ(prompts.records.last().title, applicationTitle());
    EXPECT_EQ(box(&dialog, "Edit1"), "王五");
    EXPECT_FALSE(photoShown(&dialog));
    EXPECT_EQ(currentPhotoPath(), "");
    EXPECT_TRUE(QFile::exists(folder() + "wz.txt"));
}

TEST_F(CardReading, WithoutReaderTheLabelIsRedAndReadDoesNothingAfterItsQuestion)
{
    // No port answers, so the dialog's connection finds no reader when it is made.
    sim->answerOn(99);
    TFormfkxx dialog;
    auto *label = ui::find<QLabel>(&dialog, "connectionLabel");
    EXPECT_EQ(label->text(), "二代证阅读器连接类型：端口错误导致未连接");
    EXPECT_EQ(label->styleSheet(), "color: red");
    sim->lay();
    const int tried = sim->calls().size();
    readCard(&dialog);
    // The question is still asked, but no timer starts and no reader call follows.
    EXPECT_EQ(prompts.questions().size(), 1);
    EXPECT_FALSE(dialog.readTimer()->isActive());
    EXPECT_EQ(sim->calls().size(), tried);
    EXPECT_EQ(box(&dialog, "Edit1"), "");
    EXPECT_TRUE(prompts.notices().isEmpty());

    // No: nothing at all, not even the photo path is forgotten.
    setCurrentPhotoPath("kept");
    // Answering no skips everything, even forgetting the photo path.
    readCard(&dialog, false);
    EXPECT_EQ(currentPhotoPath(), "kept");
}

} // namespace
