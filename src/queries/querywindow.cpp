/*
 * Gives each query window its common behaviour: it deletes itself on close after closing every
 * statement it was handed, runs FormShow on its first show, and makes its buttons and status
 * panels in one way.
 */
#include "queries/querywindow.h"
#include "common/firstshow.h"
#include "common/namedbutton.h"
#include "common/resultgrid.h"
#include "db/statement.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

namespace {
constexpr int PanelWidth = 160;
}

QueryWindow::QueryWindow(const QString &objectName, const QString &title, QList<Statement *> results, QWidget *parent)
    : QWidget(parent), m_results(std::move(results))
{
    // FormShow is reached through the lambda, so when it runs after construction the subclass's
    // override is the one called.
    runOnFirstShow(this, [this] { FormShow(); });
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(objectName);
    setWindowTitle(title);
}

bool QueryWindow::hasRows(const Statement &q)
{
    return q.isOpen() && !q.isEmpty();
}


void QueryWindow::closeEvent(QCloseEvent *event)
{
    // The statements are shared and not owned: each is closed, not deleted, so its result is
    // released with the window.
    for (Statement *q : m_results)
        q->close();
    QWidget::closeEvent(event);
}

QPushButton *QueryWindow::addButton(QBoxLayout *row, const QString &caption, const QString &name,
                                    std::function<void()> click)
{
    QPushButton *b = namedButton(this, caption, name);
    // With this as context, the connection ends when the window is destroyed.
    connect(b, &QPushButton::clicked, this, [click = std::move(click)] { click(); });
    row->addWidget(b);
    return b;
}

QStatusBar *QueryWindow::newStatusBar()
{
    auto *bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setSizeGripEnabled(false);
    return bar;
}

QLabel *QueryWindow::addStatusPanel(QStatusBar *bar, const QString &caption, const QString &valueName)
{
    auto *label = new QLabel(caption, bar);
    label->setMinimumWidth(PanelWidth);
    auto *value = new QLabel(bar);
    value->setObjectName(valueName);
    value->setMinimumWidth(PanelWidth);
    bar->addWidget(label);
    bar->addWidget(value);
    return value;
}
