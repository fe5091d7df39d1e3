/*
 * Checks the program's start against its database and settings: databases that cannot be used,
 * missing, damaged, keyed otherwise or not files, bring one "data error" notice, no login and an
 * unchanged file, and a file or folder an ordinary user cannot write is refused at the open, which
 * runs in a forked child under another user. Further tests drive the first show of the main
 * window, the login timer and dialog, and the display of errors that escape. StartupTest builds on
 * the MainWindowTest fixture and its database, prompts and makeMain. StartupRunTest runs the whole
 * program in an empty temporary folder, setting the program folder, clock, prompter and operator
 * itself and resetting them in TearDown, and checks the settings file and the day's automatic
 * copy.
 */
#include "access/tloginfm.h"
#include "app/roomletapplication.h"
#include "app/startup.h"
#include "app/tformmain.h"
#include "common/clock.h"
#include "common/conversionerror.h"
#include "common/loggedinoperator.h"
#include "common/programfolder.h"
#include "db/connection.h"
#include "db/dberror.h"
#include "db/schema.h"
#include "db/statement.h"
#include "mainwindowtest.h"
#include "support/ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>

#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <functional>

class StartupTest : public MainWindowTest
{
protected:
    // The fixture's own database file inside its program folder.
    QString databaseFile() const { return Tdbhouse::databasePath(folder()); }
};

namespace {
// A database file made with the engine directly: keyed with the given password, or plain.
void makeOtherDatabase(const QString &path, const char *key)
{
    // The engine is used directly so the file is made without the program's key.
    sqlite3 *h = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
              SQLITE_OK);
    // Keying before the first statement encrypts the new file with that password; with no key the
    // file stays plain.
    if (key)
        sqlite3_key(h, key, int(strlen(key)));
    // Tables bearing the program's names make the key the only difference from a real database.
    ASSERT_EQ(sqlite3_exec(h, "create table zf_sfxmb(sfmc text); create table userk(dm text)", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(h);
}

QByteArray fileBytes(const QString &path)
{
    // A missing or unreadable file reads as empty, so "missing" and "zero bytes" give the same
    // snapshot.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // WriteOnly truncates, so the file holds exactly the given bytes.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Overwrites the middle of the first page of a table or index of the fresh database.
void damagePageOf(const QString &path, const QString &object)
{
    int page = 0, pageSize = 0;
    {
        // The program's own connection is opened in an inner scope so it is closed before the file
        // is rewritten.
        Connection c;
        c.open(path, schema::password);
        Statement q(c, "page");
        q.add("select rootpage from sqlite_master where name=:n");
        q.param("n") = object;
        q.open();
        page = q.field("rootpage").asInteger();
        q.close();
        q.clear();
        q.add("PRAGMA page_size");
        q.open();
        pageSize = q.field("page_size").asInteger();
    }
    // Page 1 carries the file header and the schema, so a table's root page must come later.
    ASSERT_GT(page, 1);
    QByteArray bytes = fileBytes(path);
    // Pages count from 1: root page 3 with 4096-byte pages gives (3 - 1) * 4096 + 2048 = 10240.
    const qsizetype at = qsizetype(page - 1) * pageSize + pageSize / 2;
    ASSERT_LT(at + 16, bytes.size());
    // Sixteen bytes in the middle of the page are overwritten with one fixed byte.
    bytes.replace(at, 16, QByteArray(16, '\x5a'));
    writeBytes(path, bytes);
}

// Opens the database as an ordinary user in a child process (root may write anything), and
// tells whether the open was refused with the engine's text.
QString openAsOrdinaryUser(const QString &programFolder)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return "no pipe";
    const pid_t child = fork();
    // The child drops to ids 65534, group first because a process that has left root can no longer
    // change its group.
    if (child == 0) {
        close(pipeEnds[0]);
        QByteArray answer = "opened";
        if (setgid(65534) == 0 && setuid(65534) == 0) {
            try {
                // The open's result travels back as text: "opened", the DbError text, or "cannot
                // change user".
                Tdbhouse().openDatabase(programFolder);
            } catch (const DbError &e) {
                answer = e.text().toUtf8();
            }
        } else {
            answer = "cannot change user";
        }
        (void)!write(pipeEnds[1], answer.constData(), size_t(answer.size()));
        // _exit ends the child without running the parent's exit handlers or the test framework's
        // teardown.
        _exit(0);
    }
    // Closing the parent's write end lets read see end of file once the child has written and
    // exited.
    close(pipeEnds[1]);
    QByteArray answer;
    char buffer[256];
    for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    close(pipeEnds[0]);
    // Reaps the child so no zombie stays behind.
    waitpid(child, nullptr, 0);
    return QString::fromUtf8(answer);
}
} // namespace

TEST_F(StartupTest, UnusableDatabaseShowsDataErrorOnceEndsWithoutLoginAndLeavesTheFileAsItWas)
{
    // A copy of the fresh database from which each case starts.
    const QByteArray good = fileBytes(databaseFile());
    struct Case {
        const char *what;
        std::function<void(const QString &path)> make;
    };
    const QList<Case> cases = {
        {"missing", [](const QString &p) { QFile::remove(p); }},
        {"zero bytes", [](const QString &p) { writeBytes(p, {}); }},
        {"truncated", [good](const QString &p) { writeBytes(p, good.left(good.size() / 2)); }},
        {"text", [](const QString &p) { writeBytes(p, "房间 101 已租\n这不是数据库\n"); }},
        {"plain, without a key", [](const QString &p) {
             QFile::remove(p);
             makeOtherDatabase(p, nullptr);
         }},
        {"another key", [](const QString &p) {
             QFile::remove(p);
             makeOtherDatabase(p, "not-our-key");
         }},
        {"a directory", [](const QString &p) {
             QFile::remove(p);
             QDir().mkpath(p);
         }},
        {"damaged page of zf_sfxmb", [](const QString &p) { damagePageOf(p, "zf_sfxmb"); }},
        {"damaged page of the operators' index", [](const QString &p) { damagePageOf(p, "sqlite_autoindex_userk_1"); }},
    };
    for (const Case &c : cases) {
        prompts.clear();
        // The file is released before it is replaced.
        db->closeAll();
        // Clears the directory the "a directory" case left at the database path.
        QDir(databaseFile()).removeRecursively();
        writeBytes(databaseFile(), good);
        c.make(databaseFile());
        // The snapshot is taken after the damage, so the check covers what the open did.
        const QByteArray before = fileBytes(databaseFile());
        TFormmain *w = makeMain();
        w->FormShow();
        EXPECT_EQ(prompts.notices(), QStringList{"data error"}) << c.what;
        // With the login timer stopped no login dialog can follow.
        EXPECT_FALSE(w->loginTimer.isActive()) << c.what << ": no login follows";
        EXPECT_FALSE(w->isVisible()) << c.what << ": the main window closed";
        EXPECT_FALSE(db->adoacccon.isOpen()) << c.what;
        EXPECT_EQ(fileBytes(databaseFile()), before) << c.what << ": the file is untouched";
        delete w;
    }
}

TEST_F(StartupTest, DatabaseThatCannotBeWrittenIsRefusedAtTheOpen)
{
    // chmod binds only ordinary users, so the open runs as one in a child process.
    db->closeAll();
    const QString dat = folder() + "dat";
    // The child runs as another user, so the program folder must be readable and passable by
    // others.
    QFile::setPermissions(folder(), QFile::permissions(folder()) | QFile::ExeOther | QFile::ReadOther);
    // 0x7777 sets every read, write and execute flag of QFileDevice on the dat folder; the file is
    // readable only, giving the engine's read-only error.
    QFile::setPermissions(dat, QFileDevice::Permissions(0x7777));
    QFile::setPermissions(databaseFile(), QFileDevice::ReadOwner | QFileDevice::ReadOther);
    EXPECT_EQ(openAsOrdinaryUser(folder()), "attempt to write a readonly database") << "read-only file";

    // 0x5555 leaves the folder readable and passable but not writable, while 0x6666 makes the file
    // readable and writable by all.
    QFile::setPermissions(dat, QFileDevice::Permissions(0x5555));
    QFile::setPermissions(databaseFile(), QFileDevice::Permissions(0x6666));
    EXPECT_EQ(openAsOrdinaryUser(folder()), "unable to open database file") << "read-only folder";

    QFile::setPermissions(dat, QFileDevice::Permissions(0x7777));
    EXPECT_EQ(openAsOrdinaryUser(folder()), "opened") << "both writable";
}

TEST_F(StartupTest, FirstShowEnsuresTheManagementFeeSetsTheCaptionAndStartsTheLoginTimer)
{
    struct Case {
        const char *what;
        QString before; // the row there before the start, if any
        QString expected;
    };
    const QList<Case> cases = {
        {"missing: inserted at unit price 8", "", "物业管理费|物业管理费|8"},
        {"existing: left alone", "('物业管理费','物业管理费',12.5)", "物业管理费|物业管理费|12.5"},
    };
    for (const Case &c : cases) {
        // Each case starts from its own state of the fee row: absent, or there with another price.
        exec("delete from zf_sfxmb where sfmc='物业管理费'");
        if (!c.before.isEmpty())
            exec("insert into zf_sfxmb(sfmc,sflx,dj) values" + c.before);
        TFormmain *w = makeMain();
        w->FormShow();
        const auto fee = rows("select sfmc,sflx,dj from zf_sfxmb where sfmc='物业管理费'");
        ASSERT_EQ(fee.size(), 1) << c.what;
        EXPECT_EQ(fee[0].join('|'), c.expected) << c.what;
        // The caption keeps the fixed prefix and has something after it.
        EXPECT_TRUE(w->windowTitle().startsWith("禾川房屋出租管理系统 TELL："));
        EXPECT_GT(w->windowTitle().size(), QString("禾川房屋出租管理系统 TELL：").size());
        EXPECT_TRUE(w->loginTimer.isActive());
        EXPECT_EQ(w->loginTimer.interval(), 1000);
        EXPECT_TRUE(w->loginTimer.isSingleShot());
        EXPECT_TRUE(prompts.notices().isEmpty());
        delete w;
    }
}

TEST_F(StartupTest, LoginTimerShowsTheLoginAndAFailedLoginEndsTheProgram)
{
    TFormmain *w = makeMain();
    // The scripted dialog answers the login's modal with the exit button, which must hide the main
    // window and leave no operator logged in.
    ui::onNextModal<Tloginfm>([](Tloginfm *d) { ui::click(d, "退出"); });
    w->loginTimerTimer();
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(loggedInOperator().loggedIn);

    TFormmain *next = makeMain();
    // Logging in as admin shows the main window with the operator and date in the status bar, a
    // granted entry enabled and Timer1 running.
    ui::onNextModal<Tloginfm>([](Tloginfm *d) {
        ui::setText(ui::find(d, "Edit1"), "admin");
        ui::setText(ui::find(d, "Edit2"), "1");
        ui::click(d, "登录");
    });
    next->loginTimerTimer();
    EXPECT_TRUE(next->isVisible());
    EXPECT_EQ(next->statusPanel(2)->text(), "admin");
    EXPECT_EQ(next->statusPanel(4)->text(), "2024-03-05");
    EXPECT_TRUE(next->entry("s_fjxxgl")->isEnabled());
    EXPECT_TRUE(next->Timer1.isActive());
}

TEST(GeneralErrorDisplay, ShowsTheTextOfEscapedErrorsAndPassesOthersOn)
{
    ScriptedPrompter prompts;
    setPrompter(&prompts);
    // DbError, ConversionError and std::exception each show their text under the program's title.
    RoomletApplication::showError(std::make_exception_ptr(DbError("no such table: zf_x")));
    RoomletApplication::showError(std::make_exception_ptr(ConversionError("“1a”不是有效的数值")));
    RoomletApplication::showError(std::make_exception_ptr(std::runtime_error("out of memory")));
    EXPECT_EQ(prompts.notices(), (QStringList{"no such table: zf_x", "“1a”不是有效的数值", "out of memory"}));
    for (const auto &r : prompts.records)
        EXPECT_EQ(r.title, "禾川房屋出租管理系统");
    // An exception of any other type is thrown on to the caller.
    EXPECT_THROW(RoomletApplication::showError(std::make_exception_ptr(42)), int);
    setPrompter(nullptr);
}

// The whole run from settings to the end, with no fixture database or settings of its own.
class StartupRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every global the run reads is set here, and TearDown puts each back.
        setProgramFolder(dir.path());
        setClock(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        setPrompter(&prompts);
        loggedInOperator() = LoggedInOperator{};
    }
    void TearDown() override
    {
        setPrompter(nullptr);
        setClock(QDateTime());
        setProgramFolder(QString());
        loggedInOperator() = LoggedInOperator{};
    }
    QString folder() const { return dir.path() + '/'; }
    QString settingsText() const
    {
        // Settings are read from the ini named after the program; a missing file reads as empty
        // text.
        QFile f(folder() + programBaseName() + ".ini");
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    static void closeMainWindowSoon()
    {
        // Closing every main window after 50 ms ends the run once the login has returned.
        QTimer::singleShot(50, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<TFormmain *>(w))
                    w->close();
        });
    }

    QTemporaryDir dir;
    ScriptedPrompter prompts;
};

TEST_F(StartupRunTest, MissingDatabaseShowsDataErrorOnceAndStillWritesTheSettings)
{
    int logins = 0;
    QTimer watch;
    watch.setInterval(20);
    // Every 20 ms any open login dialog is counted and rejected, so an unwanted login cannot hold
    // the run.
    QObject::connect(&watch, &QTimer::timeout, [&logins] {
        if (auto *d = qobject_cast<Tloginfm *>(QApplication::activeModalWidget())) {
            ++logins;
            d->reject();
        }
    });
    watch.start();
    runRoomlet();
    EXPECT_EQ(prompts.notices(), QStringList{"data error"});
    EXPECT_EQ(logins, 0);
    // Defaults are written under [Judge] with CRLF even though the database was missing.
    EXPECT_EQ(settingsText(), "[Judge]\r\nserver_name=127.0.0.1\r\nstrfd=01\r\nstrzdjf=1\r\nstrlab1=\r\n"
                              "strlab2=\r\nstrlab3=\r\nstrlab4=\r\nstrmj=是\r\nstrdysd=0\r\n");
}

TEST_F(StartupRunTest, LoginThenEndWritesTheSettingsBack)
{
    makeFreshDatabase(folder() + "dat/qmvdemo.mdb");
    {
        QFile ini(folder() + programBaseName() + ".ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // An upper-case section name with LF lines; the run writes it back as [Judge] with CRLF
        // and keeps both values.
        ini.write("[JUDGE]\nstrmj=否\nstrdysd=1\n");
    }
    ui::onNextModal<Tloginfm>([](Tloginfm *d) {
        ui::setText(ui::find(d, "Edit1"), "admin");
        ui::setText(ui::find(d, "Edit2"), "1");
        ui::click(d, "登录");
        closeMainWindowSoon();
    });
    runRoomlet();
    EXPECT_TRUE(prompts.notices().isEmpty());
    EXPECT_TRUE(loggedInOperator().loggedIn);
    EXPECT_TRUE(settingsText().contains("[Judge]\r\n"));
    EXPECT_TRUE(settingsText().contains("strmj=否\r\nstrdysd=1\r\n"));

    Connection c;
    // The fee row must exist after the run, at the unit price 8.
    c.open(folder() + "dat/qmvdemo.mdb", schema::password);
    Statement q(c, "check");
    q.add("select dj from zf_sfxmb where sfmc='物业管理费'");
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field("dj").asFloat(), 8.0);
}

// The day's automatic copy is written at the login and renewed at the end; a folder that cannot
// be used is one line in the status bar, and the program goes on and ends as always.
TEST_F(StartupRunTest, LoginAndEndWriteTheDaysAutomaticCopyAndAFailureIsOneStatusLine)
{
    // The copy is named after today's date from the set clock: 2024-03-05 gives
    // qmvdemo-20240305.mdb under backup/auto.
    const QString copy = folder() + "backup/auto/qmvdemo-" + today().toString("yyyyMMdd") + ".mdb";
    for (const bool usable : {true, false}) {
        makeFreshDatabase(folder() + "dat/qmvdemo.mdb");
        QFile::remove(copy);
        QFile ini(folder() + programBaseName() + ".ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // A folder under a plain file can never be made.
        ini.write(usable ? "[AutoBackup]\n" : ("[AutoBackup]\nfolder=" + programBaseName() + ".ini/auto\n").toUtf8());
        ini.close();
        QString statusLine;
        bool copiedAtLogin = false;
        ui::onNextModal<Tloginfm>([&](Tloginfm *d) {
            ui::setText(ui::find(d, "Edit1"), "admin");
            ui::setText(ui::find(d, "Edit2"), "1");
            ui::click(d, "登录");
            // Seen once the login has returned, before the window closes.
            QTimer::singleShot(10, [&] {
                copiedAtLogin = QFileInfo::exists(copy);
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *l = w->findChild<QLabel *>("autoBackupMessage"))
                        statusLine = l->text();
            });
            closeMainWindowSoon();
        });
        runRoomlet();
        EXPECT_TRUE(prompts.notices().isEmpty()) << usable;
        EXPECT_EQ(copiedAtLogin, usable);
        EXPECT_EQ(QFileInfo::exists(copy), usable);
        EXPECT_EQ(statusLine.startsWith("自动备份失败"), !usable) << statusLine.toStdString();
    }
}
