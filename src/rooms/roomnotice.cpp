/*
 * A small frameless window shows a title bar and text, stays on top and takes no focus. popUp
 * places it in the bottom-right corner of the free screen area and starts a single-shot timer that
 * closes it; a click closes it sooner. Because it is deleted on close, a pointer to it is dangling
 * once the timer fires or it is clicked.
 */
#include "rooms/roomnotice.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

RoomNotice::RoomNotice(const QString &title, const QString &text, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus),
      m_title(title),
      m_text(text),
      m_closeTimer(new QTimer(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setObjectName("roomNotice");
    setWindowTitle(title);
    // The size is fixed because popUp uses the same two constants to place the window's corner.
    setFixedSize(noticeWidth, noticeHeight);
    setAutoFillBackground(true);
    setStyleSheet(QStringLiteral("RoomNotice { background: #fffbe6; border: 1px solid #8a6d3b; }"
                                 "#noticeTitle { background: #8a6d3b; color: white; font-weight: bold; padding: 4px; }"
                                 "#noticeText { padding: 4px; }"));

    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName("noticeTitle");
    // The lines are stored with "\r\n"; a label breaks on "\n" alone.
    auto *textLabel = new QLabel(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), this);
    textLabel->setObjectName("noticeText");
    textLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel->setWordWrap(true);
    textLabel->setAccessibleName(title);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(titleLabel);
    layout->addWidget(textLabel, 1);

    m_closeTimer->setSingleShot(true);
    m_closeTimer->setInterval(lifetimeMs);
    // The timer is a child of the notice, and closing deletes the notice, timer included.
    connect(m_closeTimer, &QTimer::timeout, this, &QWidget::close);
}

void RoomNotice::popUp()
{
    // Uses the parent's screen when there is a parent, otherwise the primary one. With no screen
    // at all, the notice shows wherever the system places it.
    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect free = screen->availableGeometry();
        // right() and bottom() are the last pixels inside the area, hence the +1. For a free area
        // ending at x 1919 and a width of 300, x = 1919 - 300 + 1 = 1620, so the right edge lands
        // on 1919.
        move(free.right() - noticeWidth + 1, free.bottom() - noticeHeight + 1);
    }
    show();
    // The lifetime counts from the moment the notice is shown, not from when it was built.
    m_closeTimer->start();
}

// The labels leave mouse presses to the notice, so a click anywhere on it closes it.
void RoomNotice::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    close();
}
