/*
 * A helper owned by the window filters the window's events, runs the callback on the first Show
 * event, and then removes itself.
 */
#include "common/firstshow.h"

#include <QEvent>
#include <QWidget>

namespace {
class FirstShow : public QObject
{
public:
    FirstShow(QWidget *window, std::function<void()> run) : QObject(window), m_run(std::move(run))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            // The deletion is deferred, so m_run is still valid when it is called just below.
            deleteLater();
            m_run();
        }
        return false;
    }

private:
    std::function<void()> m_run;
};
} // namespace

void runOnFirstShow(QWidget *window, std::function<void()> run)
{
    new FirstShow(window, std::move(run));
}
