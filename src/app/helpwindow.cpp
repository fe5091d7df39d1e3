/*
 * Shows the operating guide in a non-modal dialog owned by a widget. showGuide reuses the owner's
 * visible help window; otherwise it loads the MHT file, and on failure tells the person and
 * returns nullptr. Either way the window ends up shown, raised and activated, and it deletes
 * itself once closed.
 */
#include "app/helpwindow.h"

#include "app/helpbrowser.h"
#include "app/mhtdocument.h"
#include "common/namedbutton.h"
#include "common/prompter.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

HelpWindow *HelpWindow::showGuide(QWidget *owner, const QString &path)
{
    HelpWindow *w = openOf(owner);
    if (!w) {
        MhtDocument document;
        if (!document.load(path)) {
            prompter().notice(QStringLiteral("无法打开操作说明“%1”：\n%2")
                                  .arg(QDir::toNativeSeparators(path), document.error()),
                              QString(), Prompter::Icon::Warning);
            return nullptr;
        }
        w = new HelpWindow(document, owner);
    }
    w->show();
    w->raise();
    w->activateWindow();
    return w;
}

// A closed window is only waiting for its deletion, so it does not count.
HelpWindow *HelpWindow::openOf(QWidget *owner)
{
    // Without an owner nothing is looked up, so each call opens a fresh window.
    if (!owner)
        return nullptr;
    // Only direct children count, so a help window owned by a nested widget is not reused.
    for (HelpWindow *w : owner->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible())
            return w;
    return nullptr;
}

HelpWindow::HelpWindow(const MhtDocument &document, QWidget *owner)
    : QDialog(owner), m_browser(new HelpBrowser(document, this))
{
    setObjectName("helpWindow");
    setWindowTitle("操作说明");
    // After closing, the window is deleted, so the next showGuide reads the file again.
    setAttribute(Qt::WA_DeleteOnClose);
    // A guide is read beside the work, often at full size.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    QPushButton *close = namedButton(this, "关闭", "closeButton");
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto *all = new QVBoxLayout(this);
    all->addWidget(m_browser, 1);
    all->addLayout(buttons);

    // The window takes 3/5 by 4/5 of the available screen, at least 640×480: 1920×1040 gives
    // 1152×832.
    const QRect screen = (owner ? owner->screen() : QDialog::screen())->availableGeometry();
    resize(qMax(640, screen.width() * 3 / 5), qMax(480, screen.height() * 4 / 5));
}
