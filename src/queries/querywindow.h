// What every query window shares: it frees itself when closed and closes its results then, sets
// its default filters when first shown, and builds its buttons, room box and status panels alike.
#pragma once
#include <QList>
#include <QWidget>

#include <functional>

class QBoxLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class ResultGrid;
class Statement;

class QueryWindow : public QWidget
{
    Q_OBJECT
public:
    QueryWindow(const QString &objectName, const QString &title, QList<Statement *> results, QWidget *parent);

    // Whether q holds a result worth printing, exporting or opening: open and with rows.
    static bool hasRows(const Statement &q);

public slots:
    // Sets the default filters; no query runs until the person asks.
    virtual void FormShow() {}

protected:
    void closeEvent(QCloseEvent *event) override;

    QPushButton *addButton(QBoxLayout *row, const QString &caption, const QString &name, std::function<void()> click);
    // A status bar of fixed-width panels; each caption is followed by the label that shows its value.
    QStatusBar *newStatusBar();
    QLabel *addStatusPanel(QStatusBar *bar, const QString &caption, const QString &valueName);

private:
    QList<Statement *> m_results;
};
