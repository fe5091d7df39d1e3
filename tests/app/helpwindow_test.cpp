// The help window: F1 shows the guide beside the program in the program's own window, once, with
// its pictures and working links; a file that cannot be read is told, never silently ignored.
#include "app/helpbrowser.h"
#include "app/helpwindow.h"
#include "mainwindowtest.h"
#include "mhtbuilder.h"
#include "support/ui.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStringEncoder>
#include <QTest>
#include <QTextBlock>

namespace {

// The guide's file name; each test copies or writes it into folder() before the window looks for
// it.
const QString helpFile = QStringLiteral("禾川房屋出租操作说明.mht");

// Stands in for the desktop: receives the links it would open.
class LinkCatcher : public QObject
{
    Q_OBJECT
public:
    // The links received, in order of arrival.
    QList<QUrl> urls;
public slots:
    // A slot, so that QDesktopServices can call it by name; this is why the class needs Q_OBJECT
    // and the moc include at the end.
    void open(const QUrl &url) { urls << url; }
};

void writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the parent folders first, so nested paths such as guide/图/红.png can be written.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Pixels of exactly this colour on the browser's screen.
int pixelsOf(HelpBrowser *browser, const QColor &colour)
{
    // RGB32 makes pixel() return 0xffRRGGBB, comparable with colour.rgb(); a 40 by 40 picture
    // gives 1600 matching pixels, above the 1000 the tests ask for.
    const QImage shot = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            n += shot.pixel(x, y) == colour.rgb();
    return n;
}

// Clicks the link whose text is caption, as a person does.
void clickLink(HelpBrowser *browser, const QString &caption)
{
    QTextCursor c = browser->document()->find(caption);
    ASSERT_FALSE(c.isNull()) << caption.toStdString();
    // One character into the found text, so the cursor lies inside the link rather than on its
    // boundary.
    c.setPosition(c.selectionStart() + 1);
    browser->setTextCursor(c);
    // Scrolls the text into view, so the cursor rectangle and the click fall inside the viewport.
    browser->ensureCursorVisible();
    const QPoint at = browser->cursorRect(c).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}

QList<HelpWindow *> openHelpWindows(QWidget *owner)
{
    QList<HelpWindow *> open;
    // findChildren searches all descendants; hidden windows are left out.
    for (HelpWindow *w : owner->findChildren<HelpWindow *>())
        if (w->isVisible())
            open << w;
    return open;
}

} // namespace

TEST_F(MainWindowTest, F1ShowsTheGuideInOneWindowOfTheProgram)
{
    // The guide from the source tree, so the test checks its actual title and text.
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ROOMLET_SOURCE_DIR") + "/resources/" + helpFile,
                            folder() + helpFile));
    TFormmain *w = makeMain();
    QAction *help = w->entry("N9");
    help->trigger();
    ASSERT_EQ(openHelpWindows(w).size(), 1);
    HelpWindow *window = openHelpWindows(w).first();
    EXPECT_FALSE(window->isModal()) << "the guide is read beside the work";
    EXPECT_EQ(window->windowTitle(), "操作说明");
    EXPECT_EQ(window->browser()->documentTitle(), "禾川房屋出租管理系统 操作说明");
    EXPECT_EQ(window->browser()->document()->firstBlock().text().trimmed(), "禾川房屋出租管理系统 操作说明");
    EXPECT_TRUE(window->browser()->toPlainText().contains("初次使用时，用户代码为 admin"));

    help->trigger();
    EXPECT_EQ(openHelpWindows(w), QList<HelpWindow *>{window}) << "a second F1 brings the same window up";
    EXPECT_TRUE(prompts.records.isEmpty());

    // After settle no HelpWindow child remains, so closing deletes the window instead of hiding
    // it.
    ui::key(window->browser(), Qt::Key_Escape);
    settle();
    EXPECT_TRUE(w->findChildren<HelpWindow *>().isEmpty()) << "Escape closes the window";
    help->trigger();
    ASSERT_EQ(openHelpWindows(w).size(), 1);
    ui::click(openHelpWindows(w).first(), "关闭");
    settle();
    EXPECT_TRUE(w->findChildren<HelpWindow *>().isEmpty());
}

// A modal window shadows the main window and its F1; the key still opens the guide, over the
// modal window so that it can be read there, and goes with it.
TEST_F(MainWindowTest, F1InAModalWindowOpensTheGuideOverIt)
{
    ASSERT_TRUE(QFile::copy(qEnvironmentVariable("ROOMLET_SOURCE_DIR") + "/resources/" + helpFile,
                            folder() + helpFile));
    TFormmain *w = makeMain();
    QList<HelpWindow *> opened;
    QDialog modal(w);
    auto *box = new QLineEdit(&modal);
    // The callback runs while modal.exec() is running, so the keys go to the line edit inside the
    // dialog, and reject() ends exec.
    ui::onNextModal<QDialog>([&](QDialog *d) {
        box->setFocus();
        ui::key(box, Qt::Key_F1);
        ui::key(box, Qt::Key_F1);
        opened = openHelpWindows(d);
        d->reject();
    });
    modal.exec();
    ASSERT_EQ(opened.size(), 1) << "one guide, brought up again by the second F1";
    // The guide belongs to the modal dialog, not to the main window.
    EXPECT_EQ(opened.first()->parentWidget(), &modal);
    EXPECT_EQ(opened.first()->browser()->documentTitle(), "禾川房屋出租管理系统 操作说明");
    EXPECT_TRUE(prompts.records.isEmpty());
}

TEST_F(MainWindowTest, AHelpFileThatCannotBeReadIsTold)
{
    const struct {
        const char *what;
        QByteArray bytes; // empty: no file at all
        const char *reason;
    } cases[] = {
        {"missing", {}, "文件不存在"},
        {"not MIME-HTML", "<html><body>guide</body></html>", "不是MIME-HTML格式"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts without the file; only non-empty bytes write one.
        QFile::remove(folder() + helpFile);
        if (!c.bytes.isEmpty())
            writeFile(folder() + helpFile, c.bytes);
        prompts.clear();
        TFormmain *w = makeMain();
        w->entry("N9")->trigger();
        EXPECT_TRUE(openHelpWindows(w).isEmpty());
        ASSERT_EQ(prompts.notices().size(), 1);
        // One warning, naming the path with native separators and the reason, and no window
        // opened.
        EXPECT_EQ(prompts.records.first().icon, Prompter::Icon::Warning);
        const QString notice = prompts.lastNotice();
        EXPECT_TRUE(notice.startsWith("无法打开操作说明")) << notice.toStdString();
        EXPECT_TRUE(notice.contains(QDir::toNativeSeparators(folder() + helpFile)));
        EXPECT_TRUE(notice.contains(QString::fromUtf8(c.reason))) << notice.toStdString();
        // Deleted per case, so the next case's F1 goes to a fresh main window.
        delete w;
    }
}

// A guide of two pages in different charsets, a picture by Content-ID and one by location, a
// link to a place further down, one to the second page and one out of the document.
TEST_F(RoomletTest, TheHelpWindowShowsPicturesAndFollowsLinks)
{
    QString first = "<html><head><title>小样</title></head><body>"
                    "<p><a href=\"#end\">到结尾</a> <a href=\"second.html\">第二页</a> "
                    "<a href=\"https://example.test/more\">网站</a></p>"
                    "<p><img src=\"cid:red@test\" width=\"40\" height=\"40\"> <img src=\"pic/blue.png\"></p>";
    // 120 paragraphs push the end anchor below the first screen, so following #end must scroll.
    for (int i = 0; i < 120; ++i)
        first += "<p>一行</p>";
    first += "<p><a name=\"end\"></a>结尾</p></body></html>";
    // The second page is encoded in GBK and declared so; comparing its displayed text checks that
    // the charset of each part is honoured.
    QStringEncoder gbk("GBK");
    const QByteArray boundary = "=_two_pages";
    // Red is referenced by its Content-ID, blue by a path relative to the first page's
    // Content-Location.
    const QByteArray file = mht::entity(
        {"MIME-Version: 1.0", "Content-Type: multipart/related; type=\"text/html\"; boundary=\"" + boundary + "\""},
        mht::multipartBody(
            boundary,
            {mht::entity({"Content-Type: text/html; charset=utf-8", "Content-Location: file:///help/first.html"},
                         first.toUtf8()),
             mht::entity({"Content-Type: image/png", "Content-Transfer-Encoding: base64", "Content-ID: <red@test>"},
                         mht::base64Lines(mht::png(Qt::red))),
             mht::entity({"Content-Type: image/png", "Content-Transfer-Encoding: base64",
                          "Content-Location: file:///help/pic/blue.png"},
                         mht::base64Lines(mht::png(Qt::blue))),
             mht::entity({"Content-Type: text/html; charset=gbk", "Content-Location: file:///help/second.html"},
                         gbk.encode(QStringLiteral("<p>第二页的内容</p>")))}));
    writeFile(folder() + "guide.mht", file);

    QWidget owner;
    HelpWindow *window = HelpWindow::showGuide(&owner, folder() + "guide.mht");
    ASSERT_TRUE(window);
    HelpBrowser *browser = window->browser();
    EXPECT_GT(pixelsOf(browser, Qt::red), 1000) << "the picture named by its Content-ID shows";
    EXPECT_GT(pixelsOf(browser, Qt::blue), 1000) << "the picture named by its location shows";

    LinkCatcher desktop;
    // The https handler is set only around the click and removed after, so nothing else is routed
    // to the catcher.
    QDesktopServices::setUrlHandler("https", &desktop, "open");
    clickLink(browser, "网站");
    QDesktopServices::unsetUrlHandler("https");
    EXPECT_EQ(desktop.urls, QList<QUrl>{QUrl("https://example.test/more")});
    // The browser stays on the first page after an outside link.
    EXPECT_EQ(browser->source(), QUrl("file:///help/first.html"));

    // Back at the top before each click; 到结尾 sits on the first line, so ensureCursorVisible leaves
    // the value at 0 and any movement comes from the link.
    browser->verticalScrollBar()->setValue(0);
    clickLink(browser, "到结尾");
    EXPECT_GT(browser->verticalScrollBar()->value(), 0) << "the link moved down to its place";

    browser->verticalScrollBar()->setValue(0);
    clickLink(browser, "第二页");
    EXPECT_EQ(browser->source(), QUrl("file:///help/second.html"));
    EXPECT_EQ(browser->toPlainText(), "第二页的内容");
    // Going back shows the first page again with its pictures resolved, as the red count checks.
    browser->backward();
    EXPECT_EQ(browser->documentTitle(), "小样");
    EXPECT_GT(pixelsOf(browser, Qt::red), 1000) << "back on the first page, with its pictures";
    // No prompt was raised at any step.
    EXPECT_TRUE(prompts.records.isEmpty());
}

// What tools/make_help.py packs from a guide with a picture is what the window shows.
TEST_F(RoomletTest, TheHelpPackerTakesAlongThePicturesOfTheGuide)
{
    const QString python = QStandardPaths::findExecutable("python3");
    // Skipped, not failed, where python3 is missing.
    if (python.isEmpty())
        GTEST_SKIP() << "the packer needs python3";
    // The picture lies in a folder with a non-ASCII name and is referred to from the page by a
    // relative path.
    writeFile(folder() + "guide/图/红.png", mht::png(Qt::red));
    writeFile(folder() + "guide/guide.html",
              "<html><head><title>小样</title></head><body><p><img src=\"图/红.png\"></p></body></html>");
    const QString script = qEnvironmentVariable("ROOMLET_SOURCE_DIR") + "/tools/make_help.py";
    // Exit code 0 means the packer finished; the window must then show the red picture it packed.
    ASSERT_EQ(QProcess::execute(python, {script, folder() + "guide/guide.html", folder() + "out.mht"}), 0);

    QWidget owner;
    HelpWindow *window = HelpWindow::showGuide(&owner, folder() + "out.mht");
    ASSERT_TRUE(window);
    EXPECT_GT(pixelsOf(window->browser(), Qt::red), 1000);
}

#include "helpwindow_test.moc"
