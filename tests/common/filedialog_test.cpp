// Where the file dialogs open and what they say: never the folder the program was started from.
#include "common/qtprompter.h"
#include "support/roomlettest.h"
#include "support/ui.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

namespace {
// Points HOME and XDG_CONFIG_HOME at a temporary home and moves the current directory into a
// separate temporary folder, so any start path inside workingFolder shows that a dialog fell back
// to where the program was started.
class FileDialogTest : public RoomletTest
{
protected:
    void SetUp() override
    {
        RoomletTest::SetUp();
        // The old values are read before they are overwritten so TearDown can put them back.
        m_home = qgetenv("HOME");
        m_config = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        m_cwd = QDir::currentPath();
        QDir::setCurrent(workingFolder.path());
        // An empty string is passed so that no folder remembered by an earlier test decides where
        // the dialogs start; the first check of each test relies on this.
        rememberFileDialogFolder(QString());
    }
    void TearDown() override
    {
        QDir::setCurrent(m_cwd);
        qputenv("HOME", m_home);
        // qgetenv gives an empty array both for an unset and for an empty variable, so either case
        // ends with the variable unset.
        if (m_config.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_config);
        RoomletTest::TearDown();
    }
    // The elsewhere folder only serves as a remembered folder that differs from both the home and
    // the working folder.
    QTemporaryDir home, workingFolder, elsewhere;

private:
    QByteArray m_home, m_config;
    QString m_cwd;
};
} // namespace

// With no Documents folder the start is home; once Documents exists it becomes the start, and a
// bare name is joined onto it.
TEST_F(FileDialogTest, StartsInTheDocumentsFolderThenInTheFolderUsedLast)
{
    EXPECT_EQ(fileDialogStart(QString()), home.path()) << "no documents folder: home";
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    const QString documents = home.path() + "/Documents";
    EXPECT_EQ(fileDialogStart(QString()), documents);
    EXPECT_EQ(fileDialogStart("房间信息.xls"), documents + "/房间信息.xls") << "a bare name is proposed there";

    // A full file path is remembered, yet only its folder comes back as the start.
    rememberFileDialogFolder(elsewhere.path() + "/rooms.xls");
    EXPECT_EQ(fileDialogStart(QString()), elsewhere.path());
    EXPECT_EQ(fileDialogStart(documents), documents) << "a folder the window names wins";
    // Neither an empty name nor a bare file name may resolve into the working folder.
    for (const QString &dir : {QString(), QString("rooms.xls")})
        EXPECT_FALSE(fileDialogStart(dir).startsWith(workingFolder.path())) << dir.toStdString();
}

TEST_F(FileDialogTest, SaveDialogIsQtsOwnInChineseAndOpensInTheStartFolder)
{
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    QString seenFolder, seenTitle;
    QStringList captions;
    // The hook reads the dialog once it is shown modally, then rejects it, so saveFile returns an
    // empty string.
    ui::onNextModal<QFileDialog>([&](QFileDialog *d) {
        seenFolder = d->directory().absolutePath();
        seenTitle = d->windowTitle();
        // Label and button texts are gathered so that the Chinese captions can be looked for among
        // them.
        for (QLabel *l : d->findChildren<QLabel *>())
            captions << l->text();
        for (QPushButton *b : d->findChildren<QPushButton *>())
            captions << b->text();
        d->reject();
    });
    QtPrompter qt;
    EXPECT_EQ(qt.saveFile("导出到Excel文件", QString(), "Excel文件(*.xls)"), QString()) << "cancelled";
    EXPECT_EQ(seenFolder, home.path() + "/Documents");
    EXPECT_EQ(seenTitle, "导出到Excel文件");
    for (const QString &caption : {"查找范围：", "文件名：", "文件类型：", "保存", "取消"})
        EXPECT_TRUE(captions.contains(caption)) << caption.toStdString() << " in " << captions.join('|').toStdString();
}
