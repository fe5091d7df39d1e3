/*
 * Hides the button at once and filters focus events on both the box and the button. Each focus
 * change queues a check that shows the button only while one of the two has the application focus.
 * The helper is owned by the button.
 */
#include "common/focusbutton.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {
class FocusButton : public QObject
{
public:
    FocusButton(QWidget *button, QWidget *box) : QObject(button), m_button(button), m_box(box)
    {
        button->setVisible(false);
        box->installEventFilter(this);
        button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            update();
        return false;
    }

private:
    // Decided after the focus change has settled, so moving from the box to its own button
    // keeps the button.
    void update()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Either widget may be destroyed before the queued check runs, and its QPointer is
                // then null.
                if (!m_button || !m_box)
                    return;
                QWidget *f = QApplication::focusWidget();
                m_button->setVisible(f == m_box || f == m_button);
            },
            Qt::QueuedConnection);
    }

    QPointer<QWidget> m_button;
    QPointer<QWidget> m_box;
};
} // namespace

void showWhileFocused(QWidget *button, QWidget *box)
{
    new FocusButton(button, box);
}
