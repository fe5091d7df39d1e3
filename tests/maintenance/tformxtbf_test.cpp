// Backup and restore as the person uses them: the default and a chosen folder, the refusals, a
// failed copy that keeps the earlier backup, restore only for the superuser, a restore that
// refuses anything but a sound backup and leaves the live file byte for byte, and a good restore
// the program reads at once.
#include "maintenance/maintenancetest.h"
#include "support/ui.h"

#include "common/loggedinoperator.h"
#include "maintenance/tformxtbf.h"
#include "maintenance/tqdljfm.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRadioButton>

namespace {

// Opens a fresh TFormxtbf per test and wraps the prompt queue, the room table and the backup
// folder in small helpers.
class BackupWindow : public MaintenanceTest
{
protected:
    // The window is kept in a QPointer so that closed() can tell when it has deleted itself.
    TFormxtbf *open()
    {
        window = new TFormxtbf;
        window->show();
        return window;
    }
    QLineEdit *box(const char *name) { return ui::find<QLineEdit>(window, name); }
    void choose(const char *radio) { ui::find<QRadioButton>(window, radio)->click(); }
    bool closed()
    {
        // Runs the pending deferred deletions first; only then does the QPointer turn null for a
        // window that closed itself.
        deletePostedWindows();
        return window.isNull();
    }
    QString backupCopy() const { return folder() + "backup/qmvdemo.mdb"; }
    // Makes an earlier backup with backupDatabase directly, without the window or any prompt; the
    // folder has to exist first.
    void backUpNow()
    {
        QDir().mkpath(folder() + "backup");
        backupDatabase(backupCopy());
    }
    // The SQL is built by concatenation, so fjbh must hold no quote.
    void addRoom(const QString &fjbh) { exec("insert into zf_fjb(fjbh,fjmc,fjzt) values('" + fjbh + "','东" + fjbh + "','空闲')"); }
    // The room numbers the program reads now, through its own connection.
    QStringList rooms() const
    {
        QStringList out;
        // Ordered by fjbh so the result compares directly with an expected list.
        for (const QStringList &r : rows("select fjbh from zf_fjb order by fjbh"))
            out << r.first();
        return out;
    }
    void restoreFrom(const QString &source)
    {
        choose("restoreRadio");
        ui::setText(box("sourceBox"), source);
        // The yes answer is queued before the click because the confirmation is asked during the
        // click.
        prompts.answer(true);
        ui::click(window, "恢复");
    }

    QPointer<TFormxtbf> window;
};

TEST_F(BackupWindow, FirstBackupMakesTheFolderAndTheCopyASecondReplacesIt)
{
    addRoom("101");
    open();
    // The default target is the backup folder beside the data, shown but not editable.
    EXPECT_EQ(box("pathBox")->text(), folder() + "backup");
    EXPECT_FALSE(box("pathBox")->isEnabled());
    ui::click(window, "备份");
    // A successful backup raises exactly one prompt, an information notice, and then the window
    // closes itself.
    ASSERT_EQ(prompts.records.size(), 1);
    EXPECT_EQ(prompts.records[0].text, "数据备份完毕");
    EXPECT_EQ(prompts.records[0].title, "提示");
    EXPECT_EQ(prompts.records[0].icon, Prompter::Icon::Information);
    EXPECT_TRUE(closed());
    // The copy matches the live file byte for byte and passes the database check.
    EXPECT_EQ(bytes(backupCopy()), bytes(live()));
    EXPECT_EQ(databaseFault(backupCopy()), "");

    // The program goes on working on the reopened connection; the next backup replaces the copy.
    addRoom("102");
    // Room 102 was added through the reopened connection and must reach the second copy, which
    // replaces the first without leaving a temporary.
    open();
    ui::click(window, "备份");
    EXPECT_EQ(prompts.lastNotice(), "数据备份完毕");
    EXPECT_EQ(bytes(backupCopy()), bytes(live()));
    EXPECT_EQ(strayFiles(folder() + "backup", {"qmvdemo.mdb"}), QStringList());
    EXPECT_EQ(rooms(), QStringList({"101", "102"}));
}

TEST_F(BackupWindow, RefusedBackupsWriteNothingAndKeepTheWindow)
{
    writeFile(folder() + "afile", "a plain file");
    // Each case picks a radio and, when path is non-empty, types it into the box; an empty path
    // keeps the default.
    struct Case { const char *radio; QString path; const char *message; };
    // The first case asks for a backup with the restore radio on; the plain-file cases cannot
    // become folders; the last three all reach the data folder, the final one differing only by
    // letter case, and are refused alike.
    const Case cases[] = {
        {"restoreRadio", {}, "请您先选择备份路径！"},
        // No folder can be made inside a plain file, not even by root.
        {"chosenPathRadio", folder() + "afile/copies", "路径不存在，不能备份！"},
        {"chosenPathRadio", folder() + "afile", "路径不存在，不能备份！"},
        {"chosenPathRadio", folder() + "dat", "备份路径不对，不能备份！"},
        {"chosenPathRadio", folder() + "dat/", "备份路径不对，不能备份！"},
        {"chosenPathRadio", folder() + "backup/../DAT", "备份路径不对，不能备份！"},
    };
    const QByteArray before = bytes(live());
    open();
    for (const Case &c : cases) {
        // Clearing per case leaves only this case's notices to compare.
        prompts.clear();
        choose(c.radio);
        if (!c.path.isEmpty())
            ui::setText(box("pathBox"), c.path);
        ui::click(window, "备份");
        EXPECT_EQ(prompts.notices(), QStringList{c.message}) << c.path.toStdString();
        EXPECT_FALSE(closed()) << c.path.toStdString();
    }
    // No case wrote anything: the live file is unchanged, the data folder has no temporary, no DAT
    // folder was made and the connection still answers.
    EXPECT_EQ(bytes(live()), before);
    EXPECT_EQ(strayFiles(folder() + "dat", {"qmvdemo.mdb"}), QStringList());
    EXPECT_FALSE(QFileInfo::exists(folder() + "DAT"));
    EXPECT_EQ(count("zf_sfxmb"), 4);
}

TEST_F(BackupWindow, AFailedBackupKeepsTheEarlierCopyAndTheConnection)
{
    addRoom("101");
    backUpNow();
    const QByteArray earlier = bytes(backupCopy());
    addRoom("102");
    // The disk fills up during the copy.
    StagedCopy::setWriteLimit(earlier.size() / 3);
    open();
    ui::click(window, "备份");
    ASSERT_EQ(prompts.records.size(), 1);
    // The failure is reported as one information notice, and the window stays open for another
    // try.
    EXPECT_EQ(prompts.records[0].text, "数据备份出错，请确定退出了所有应用程序！");
    EXPECT_EQ(prompts.records[0].title, "提示");
    EXPECT_EQ(prompts.records[0].icon, Prompter::Icon::Information);
    EXPECT_FALSE(closed());
    // The earlier backup survives intact, with no temporary beside it, and the connection still
    // sees both rooms.
    EXPECT_EQ(bytes(backupCopy()), earlier);
    EXPECT_EQ(strayFiles(folder() + "backup", {"qmvdemo.mdb"}), QStringList());
    EXPECT_EQ(rooms(), QStringList({"101", "102"}));
}

TEST_F(BackupWindow, ThePathBoxIsForAChosenFolderAndTakesLettersAndDigitsOnly)
{
    open();
    // The chosen-path radio enables the path box and its button and disables the source box.
    choose("chosenPathRadio");
    EXPECT_TRUE(box("pathBox")->isEnabled());
    EXPECT_TRUE(ui::find(window, "pathButton")->isEnabled());
    EXPECT_FALSE(box("sourceBox")->isEnabled());
    // ui::type sends key presses, and the box drops /, -, _ and . as they are typed, leaving
    // Ab1c9.
    ui::type(box("pathBox"), "Ab/1-c_.9");
    EXPECT_EQ(box("pathBox")->text(), "Ab1c9");
    // A bare name is a folder beside the program.
    ui::click(window, "备份");
    EXPECT_EQ(prompts.lastNotice(), "数据备份完毕");
    // The folder Ab1c9 did not exist; the backup made it and put the copy inside.
    EXPECT_EQ(bytes(folder() + "Ab1c9/qmvdemo.mdb"), bytes(live()));

    open();
    choose("chosenPathRadio");
    // Going back to the default radio restores the default text and locks the box again.
    choose("defaultPathRadio");
    EXPECT_EQ(box("pathBox")->text(), folder() + "backup");
    EXPECT_FALSE(box("pathBox")->isEnabled());
    // The restore radio enables the source box and locks the path box.
    choose("restoreRadio");
    EXPECT_TRUE(box("sourceBox")->isEnabled());
    EXPECT_FALSE(box("pathBox")->isEnabled());
}

TEST_F(BackupWindow, TheFolderChooserMakesANewFolderAndGivesItToThePathBox)
{
    // The media folder holds a subfolder, the database file and a text file; the chooser must list
    // only qmvdemo.mdb.
    QDir().mkpath(folder() + "media/old");
    writeFile(folder() + "media/qmvdemo.mdb", "x");
    writeFile(folder() + "media/notes.txt", "x");
    open();
    choose("chosenPathRadio");
    ui::setText(box("pathBox"), folder() + "media");
    // onNextModal registers the handler before the click on pathButton, because the chooser runs
    // modally and the handler runs inside it.
    ui::onNextModal<Tqdljfm>([&](Tqdljfm *chooser) {
        EXPECT_EQ(chooser->currentFolder(), folder() + "media");
        auto *files = ui::find<QListWidget>(chooser, "fileList");
        ASSERT_EQ(files->count(), 1);
        EXPECT_EQ(files->item(0)->text(), "qmvdemo.mdb");
        // The folder name is queued before the new-folder button, whose prompt takes it.
        prompts.answerText("月度备份");
        ui::click(chooser, "新建文件夹");
        EXPECT_EQ(prompts.records.last().title, "新建文件夹");
        EXPECT_EQ(prompts.records.last().text, "新文件夹名称：");
        EXPECT_TRUE(QFileInfo(folder() + "media/月度备份").isDir());
        // Moving into the new, empty folder empties the file list; OK then hands that folder back
        // to the path box.
        chooser->setCurrentFolder(folder() + "media/月度备份");
        EXPECT_EQ(files->count(), 0);
        ui::click(chooser, "确定&Y");
    });
    ui::click(window, "pathButton");
    EXPECT_EQ(box("pathBox")->text(), folder() + "media/月度备份");
    ui::click(window, "备份");
    EXPECT_EQ(prompts.lastNotice(), "数据备份完毕");
    EXPECT_EQ(bytes(folder() + "media/月度备份/qmvdemo.mdb"), bytes(live()));
}

TEST_F(BackupWindow, TheChooserDoesNotGiveTheDataFolder)
{
    open();
    choose("chosenPathRadio");
    ui::onNextModal<Tqdljfm>([&](Tqdljfm *chooser) {
        chooser->setCurrentFolder(folder() + "dat");
        ui::click(chooser, "确定&Y");
    });
    ui::click(window, "pathButton");
    // Choosing the data folder in the chooser is refused with a notice.
    EXPECT_EQ(prompts.lastNotice(), "不是系统备份路径，错误的路径!");
    EXPECT_EQ(box("pathBox")->text(), folder() + "data");
}

TEST_F(BackupWindow, OnlyTheSuperuserSeesTheRestoreControls)
{
    // Codes are compared trimmed and upper-cased, so the first three count as superuser and admin2
    // does not.
    for (const QString &code : {"admin", " Admin ", "ADMIN", "clerk", "admin2"}) {
        loggedInOperator().code = code;
        open();
        const bool superuser = code.trimmed().toUpper() == "ADMIN";
        for (const char *name : {"restoreRadio", "sourceBox", "spb2"})
            EXPECT_EQ(ui::find(window, name)->isVisible(), superuser) << code.toStdString() << " " << name;
        // The source button stays hidden even for the superuser.
        EXPECT_FALSE(ui::find(window, "sourceButton")->isVisible());
        // Deleting the window nulls the QPointer, so the next round opens a fresh one.
        delete window.data();
    }
}

TEST_F(BackupWindow, TheSourceIsChosenWithTheFileDialog)
{
    open();
    choose("restoreRadio");
    // The file the dialog returns is queued before the button; the record shows an open-file
    // dialog with the .mdb filter as its text.
    prompts.answerFile(folder() + "backup/qmvdemo.mdb");
    ui::click(window, "sourceButton");
    EXPECT_EQ(prompts.records.last().kind, "openFile");
    EXPECT_EQ(prompts.records.last().text, "数据库文件(*.mdb);;mdb文件(*.mdb)");
    EXPECT_EQ(box("sourceBox")->text(), folder() + "backup/qmvdemo.mdb");
}

TEST_F(BackupWindow, RestoreNeedsItsRadioASourceAndAYes)
{
    backUpNow();
    addRoom("101");
    open();
    ui::setText(box("sourceBox"), backupCopy());
    // Without the restore radio, a source alone is refused.
    ui::click(window, "恢复");
    EXPECT_EQ(prompts.notices(), QStringList{"请您先选择需恢复的源数据路径！"});
    choose("restoreRadio");
    // A source of spaces counts as empty, and neither refusal reaches the confirmation question.
    ui::setText(box("sourceBox"), "  ");
    ui::click(window, "恢复");
    EXPECT_EQ(prompts.lastNotice(), "请您先选择需恢复的源数据路径！");
    EXPECT_TRUE(prompts.questions().isEmpty());

    ui::setText(box("sourceBox"), backupCopy());
    // Answering no leaves the data as it was: room 101, added after the backup, is still there.
    prompts.answer(false);
    ui::click(window, "恢复");
    ASSERT_EQ(prompts.records.last().kind, "ask");
    EXPECT_EQ(prompts.records.last().text, "您确定要恢复数据吗?数据如果被恢复,则原有的数据将被覆盖,且不可重新恢复!");
    EXPECT_EQ(prompts.records.last().title, "提示");
    EXPECT_EQ(rooms(), QStringList{"101"});
}

TEST_F(BackupWindow, RestoreRefusesAnythingButASoundBackupAndLeavesTheLiveFile)
{
    QDir().mkpath(folder() + "backup");
    addRoom("101");
    struct Case { QString what, source, message; };
    // Three path cases come first, then every bad source is added with the not-a-backup refusal;
    // messages are matched by their start.
    QList<Case> cases = {
        {"missing", folder() + "backup/none.mdb", "以前备份的路径或文件找不到,不能恢复！"},
        {"the live file", live(), "以前备份的路径或文件不对，不能备份！"},
        {"the live file, written otherwise", folder() + "backup/../dat/qmvdemo.mdb", "以前备份的路径或文件不对，不能备份！"},
    };
    for (const auto &[what, path] : badSources())
        cases << Case{what, path, "所选文件不是本系统的备份数据，不能恢复！"};
    const QByteArray before = bytes(live());
    open();
    for (const Case &c : cases) {
        prompts.clear();
        // Each case must raise one notice, keep the window open and leave the live file, the data
        // folder and the rooms untouched.
        restoreFrom(c.source);
        ASSERT_EQ(prompts.notices().size(), 1) << c.what.toStdString();
        EXPECT_TRUE(prompts.lastNotice().startsWith(c.message)) << c.what.toStdString() << ": "
                                                               << prompts.lastNotice().toStdString();
        EXPECT_EQ(prompts.records.last().title, "提示");
        EXPECT_FALSE(closed()) << c.what.toStdString();
        EXPECT_EQ(bytes(live()), before) << c.what.toStdString();
        EXPECT_EQ(strayFiles(folder() + "dat", {"qmvdemo.mdb"}), QStringList()) << c.what.toStdString();
        EXPECT_EQ(rooms(), QStringList{"101"}) << c.what.toStdString();
    }
}

TEST_F(BackupWindow, AGoodRestoreReplacesTheDataAndTheProgramReadsItAtOnce)
{
    // The backup holds room 101 as first added; the status change and room 102 come after it.
    addRoom("101");
    backUpNow();
    exec("update zf_fjb set fjzt='已租'");
    addRoom("102");
    open();
    restoreFrom(backupCopy());
    ASSERT_EQ(prompts.notices().size(), 1);
    EXPECT_EQ(prompts.lastNotice(), "数据已经恢复!");
    EXPECT_EQ(prompts.records.last().icon, Prompter::Icon::Information);
    EXPECT_TRUE(closed());
    EXPECT_EQ(bytes(live()), bytes(backupCopy()));
    EXPECT_EQ(strayFiles(folder() + "dat", {"qmvdemo.mdb"}), QStringList());
    // The rows are read through the program's own connection, so the restored content shows at
    // once.
    EXPECT_EQ(rows("select fjbh,fjzt from zf_fjb"), QList<QStringList>({{"101", "空闲"}}));
    // The shared statements work on the restored file.
    auto &q = db->qcx;
    // The shared statement is closed, cleared and refilled before opening; its count of one shows
    // it reads the restored file.
    q.close();
    q.clear();
    q.add("select count(*) as expr1001 from zf_fjb");
    q.open();
    EXPECT_EQ(q.field("expr1001").asInteger(), 1);
}

TEST_F(BackupWindow, ARestoreWhoseCopyFailsKeepsTheLiveFileAndTheConnection)
{
    backUpNow();
    addRoom("101");
    const QByteArray before = bytes(live());
    // A third of the live size stops the restore's copy part-way.
    StagedCopy::setWriteLimit(before.size() / 3);
    open();
    restoreFrom(backupCopy());
    // This failure prompt is the one shown; the window stays open and the live file, the data
    // folder and the rooms are as before.
    EXPECT_EQ(prompts.lastNotice(), "出错!系统恢复数据时,应关闭所有数据表,建议您先退出本系统,再登录进行恢复!");
    EXPECT_FALSE(closed());
    EXPECT_EQ(bytes(live()), before);
    EXPECT_EQ(strayFiles(folder() + "dat", {"qmvdemo.mdb"}), QStringList());
    EXPECT_EQ(rooms(), QStringList{"101"});
}

} // namespace
