// Automatic backups: one checked copy a day, replaced at the program's end only by a sound newer
// copy, the oldest removed beyond the count, the settings read from their own section, and the
// copies listed in the backup window, newest first, for a restore.
#include "maintenance/maintenancetest.h"
#include "support/ui.h"

#include "common/clock.h"
#include "common/loggedinoperator.h"
#include "maintenance/autobackup.h"
#include "maintenance/tformxtbf.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

namespace {

using Moment = AutoBackup::Moment;

class AutomaticBackup : public MaintenanceTest
{
protected:
    QString autoFolder() const { return folder() + "backup/auto"; }
    QString copyOf(const QDate &day) const { return autoFolder() + "/" + AutoBackup::copyName(day); }
    static QDate day() { return pinnedNow().date(); }
    void addRoom(const QString &fjbh) { exec("insert into zf_fjb(fjbh,fjmc,fjzt) values('" + fjbh + "','东','空闲')"); }
    void writeSettings(const QByteArray &section)
    {
        writeFile(settings->path(), "[Judge]\r\nstrfd=01\r\n\r\n" + section);
    }
};

TEST_F(AutomaticBackup, TheFirstLoginOfTheDayWritesTheCopyTheEndOfTheProgramRenewsIt)
{
    const AutoBackup backup(autoFolder(), 30);
    addRoom("101");
    EXPECT_EQ(backup.run(Moment::FirstLogin), "");
    EXPECT_EQ(bytes(copyOf(day())), bytes(live()));
    EXPECT_EQ(databaseFault(copyOf(day())), "");

    // A later login the same day leaves the day's copy as it was.
    addRoom("102");
    const QByteArray morning = bytes(copyOf(day()));
    EXPECT_EQ(backup.run(Moment::FirstLogin), "");
    EXPECT_EQ(bytes(copyOf(day())), morning);

    // The end of the program takes the day's last state.
    EXPECT_EQ(backup.run(Moment::ProgramEnd), "");
    EXPECT_EQ(bytes(copyOf(day())), bytes(live()));
    EXPECT_EQ(strayFiles(autoFolder(), {AutoBackup::copyName(day())}), QStringList());

    // The next day gets a copy of its own.
    setClock(pinnedNow().addDays(1));
    EXPECT_EQ(backup.run(Moment::FirstLogin), "");
    EXPECT_EQ(backup.copies().size(), 2);
    EXPECT_EQ(count("zf_fjb"), 2) << "the connection is open again";
}

TEST_F(AutomaticBackup, ABrokenCopyNeverReplacesTheGoodOneAndNothingIsRemoved)
{
    AutoBackup backup(autoFolder(), 2);
    for (int d = 3; d >= 1; --d)
        writeFile(copyOf(day().addDays(-d)), "an older copy");
    // Leaves the two newest.
    ASSERT_EQ(backup.run(Moment::FirstLogin), "");
    ASSERT_EQ(backup.copies().size(), 2);
    const QByteArray good = bytes(copyOf(day()));
    addRoom("101");

    // The disk fills up half-way through the copy at the end of the program.
    StagedCopy::setWriteLimit(good.size() / 2);
    const QString problem = backup.run(Moment::ProgramEnd);
    EXPECT_TRUE(problem.startsWith("自动备份失败")) << problem.toStdString();
    EXPECT_EQ(bytes(copyOf(day())), good);
    EXPECT_EQ(strayFiles(autoFolder(), {AutoBackup::copyName(day()), AutoBackup::copyName(day().addDays(-1))}),
              QStringList());
    EXPECT_EQ(count("zf_fjb"), 1) << "the program goes on with its connection";

    // A failure on a new day removes no older copy: while backups fail they are all there is.
    setClock(pinnedNow().addDays(1));
    EXPECT_FALSE(backup.run(Moment::FirstLogin).isEmpty());
    EXPECT_EQ(backup.copies().size(), 2);
}

TEST_F(AutomaticBackup, TheOldestCopiesBeyondTheCountAreRemovedAndOtherFilesStay)
{
    // Gaps between the days the program was used: the count is of copies, not of calendar days.
    const QList<int> daysBack = {1, 2, 5, 9, 40};
    for (int d : daysBack)
        writeFile(copyOf(day().addDays(-d)), "an older copy");
    const QStringList others = {"qmvdemo-20240101-093000.mdb", "qmvdemo.mdb", "notes.txt", "qmvdemo-20241399.mdb"};
    for (const QString &name : others)
        writeFile(autoFolder() + "/" + name, "not an automatic copy");

    const AutoBackup backup(autoFolder(), 3);
    ASSERT_EQ(backup.run(Moment::FirstLogin), "");

    QList<QDate> kept;
    for (const AutoBackup::Copy &c : backup.copies())
        kept << c.day;
    EXPECT_EQ(kept, QList<QDate>({day(), day().addDays(-1), day().addDays(-2)}));
    for (const QString &name : others)
        EXPECT_TRUE(QFileInfo::exists(autoFolder() + "/" + name)) << name.toStdString();
}

TEST_F(AutomaticBackup, SettingsComeFromTheirOwnSection)
{
    const struct {
        QByteArray section;
        QString folder;
        int kept;
        bool problem;
    } cases[] = {
        {"", folder() + "backup/auto", 30, false},
        {"[AutoBackup]\r\nfolder=/media/usb/copies\r\ndays=7\r\n", "/media/usb/copies", 7, false},
        {"[autobackup]\r\nFolder=copies\r\nDAYS= 12 \r\n", folder() + "copies", 12, false},
        {"[AutoBackup]\r\ndays=abc\r\n", folder() + "backup/auto", 30, true},
        {"[AutoBackup]\r\ndays=0\r\n", folder() + "backup/auto", 30, true},
        {"[IDCard]\r\nfolder=elsewhere\r\ndays=3\r\n", folder() + "backup/auto", 30, false},
    };
    for (const auto &c : cases) {
        writeSettings(c.section);
        const AutoBackup backup = AutoBackup::fromSettings();
        EXPECT_EQ(backup.folder(), c.folder) << c.section.toStdString();
        EXPECT_EQ(backup.kept(), c.kept) << c.section.toStdString();
        EXPECT_EQ(!backup.settingsProblem().isEmpty(), c.problem) << c.section.toStdString();
    }
    // The settings object writes its own section back and keeps this one.
    writeSettings("[AutoBackup]\r\ndays=7\r\n");
    ASSERT_TRUE(settings->save());
    EXPECT_EQ(AutoBackup::fromSettings().kept(), 7);
}

TEST_F(AutomaticBackup, AnUnusableFolderIsAMessageNotAnError)
{
    writeFile(folder() + "afile", "a plain file");
    // No folder can be made inside a plain file, not even by root.
    const QString problem = AutoBackup(folder() + "afile/auto", 30).run(Moment::FirstLogin);
    EXPECT_TRUE(problem.startsWith("自动备份失败")) << problem.toStdString();
    EXPECT_EQ(count("zf_sfxmb"), 4);
}

class AutomaticCopiesInTheBackupWindow : public AutomaticBackup
{
protected:
    TFormxtbf *open()
    {
        window = new TFormxtbf;
        window->show();
        return window;
    }
    QListWidget *list() { return ui::find<QListWidget>(window, "autoBackupList"); }
    QPointer<TFormxtbf> window;
};

TEST_F(AutomaticCopiesInTheBackupWindow, TheSuperuserSeesTheCopiesNewestFirstAndRestoresOneWithADoubleClick)
{
    const AutoBackup backup(autoFolder(), 30);
    addRoom("101");
    setClock(pinnedNow().addDays(-2));
    ASSERT_EQ(backup.run(Moment::FirstLogin), "");
    addRoom("102");
    setClock(pinnedNow());
    ASSERT_EQ(backup.run(Moment::FirstLogin), "");
    addRoom("103");

    open();
    ASSERT_TRUE(list()->isVisible());
    ASSERT_EQ(list()->count(), 2);
    EXPECT_EQ(list()->item(0)->text(), "2024-03-05    qmvdemo-20240305.mdb");
    EXPECT_EQ(list()->item(1)->text(), "2024-03-03    qmvdemo-20240303.mdb");

    // The same question and checked restore as "恢复".
    prompts.answer(true);
    emit list()->itemDoubleClicked(list()->item(1));
    EXPECT_EQ(prompts.questions().size(), 1);
    EXPECT_EQ(prompts.lastNotice(), "数据已经恢复!");
    EXPECT_EQ(rows("select fjbh from zf_fjb"), QList<QStringList>{{"101"}});

    // A click chooses the copy as the restore source; No leaves the data.
    open();
    emit list()->itemClicked(list()->item(0));
    EXPECT_TRUE(ui::find<QRadioButton>(window, "restoreRadio")->isChecked());
    EXPECT_EQ(ui::find<QLineEdit>(window, "sourceBox")->text(), copyOf(day()));
    prompts.answer(false);
    ui::click(window, "恢复");
    EXPECT_EQ(count("zf_fjb"), 1);

    loggedInOperator().code = "clerk";
    delete window.data();
    open();
    EXPECT_FALSE(list()->isVisible());
}

} // namespace
