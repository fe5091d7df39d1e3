/*
 * An application-wide event filter that gives every window the same keys. On a key press, Enter
 * first presses a focused push or tool button, then F10 opens the menu bar; a lone Alt opens it on
 * release instead. m_altAlone is cleared by any other key press, mouse press or wheel turn, so Alt
 * used with another key or a click opens nothing. Both menu paths share openMenuBar, which refuses
 * while a modal dialog is up. installKeyboardNavigation parents the filter to the application and
 * does nothing on a second call.
 */
#include "common/keyboardnavigation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

namespace {
bool isEnter(const QKeyEvent *key)
{
    // Keypad Enter carries KeypadModifier, which is masked off so both Enter keys count;
    // Shift+Enter or Ctrl+Enter do not.
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// The windows' buttons are never default buttons (Enter in a box must not press one), and a
// plain push button then ignores Enter even when it has the focus: here it presses it.
bool pressFocusedButton(QObject *watched, const QKeyEvent *key)
{
    auto *button = qobject_cast<QAbstractButton *>(watched);
    if (!button || !isEnter(key) || !button->hasFocus() || !button->isEnabled())
        return false;
    // Other buttons, such as check boxes, are left to their own key handling.
    if (!qobject_cast<QPushButton *>(button) && !qobject_cast<QToolButton *>(button))
        return false;
    // Returning true consumes the event, so the button never also receives the Enter.
    button->click();
    return true;
}
} // namespace

bool openMenuBar(QObject *from)
{
    auto *widget = qobject_cast<QWidget *>(from);
    // With a null or non-widget from, the active window is used; a window that is not a
    // QMainWindow gives null and so false.
    auto *window = qobject_cast<QMainWindow *>(widget ? widget->window() : QApplication::activeWindow());
    // menuWidget() is tested first because menuBar() would create an empty bar on a window that
    // has none.
    if (!window || QApplication::activeModalWidget() || !window->menuWidget())
        return false;
    QMenuBar *bar = window->menuBar();
    for (QAction *action : bar->actions()) {
        // The first visible, non-separator action is made active; a bar of only hidden actions
        // gives false.
        if (action->isVisible() && !action->isSeparator()) {
            bar->setFocus(Qt::MenuBarFocusReason);
            bar->setActiveAction(action);
            return true;
        }
    }
    return false;
}

bool KeyboardNavigation::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt && key->modifiers() == Qt::AltModifier) {
            // An auto-repeat of a held Alt keeps the current state, so a repeat after another key
            // was pressed does not re-arm it.
            m_altAlone = !key->isAutoRepeat() || m_altAlone;
            break;
        }
        m_altAlone = false;
        if (pressFocusedButton(watched, key))
            return true;
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::NoModifier && openMenuBar(watched))
            return true;
        break;
    }
    case QEvent::KeyRelease: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Alt && m_altAlone) {
            m_altAlone = false;
            if (openMenuBar(watched))
                return true;
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        m_altAlone = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void installKeyboardNavigation(QApplication &app)
{
    if (app.findChild<KeyboardNavigation *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    app.installEventFilter(new KeyboardNavigation(&app));
}
