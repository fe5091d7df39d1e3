// The charging window's first page: the room's pending lines, deleting one, settling them all
// into a receipt, and their total in the status bar sb1.
#pragma once
#include "leasing/chargepage.h"

class QLabel;
class QStatusBar;
class ResultGrid;

class PendingLinesPage : public ChargePage
{
    Q_OBJECT
public:
    explicit PendingLinesPage(QWidget *parent = nullptr);

    // The lines opened on qsfmxlsb again and their total.
    void showLines();
    void refreshTotal();
    // The second panel of sb1: the total of the room's pending lines.
    QString total() const;

public slots:
    void deleteClick(); // "删除", double-click on the grid
    void settleClick(); // "收费结算收款"

private:
    void openLines();

    ResultGrid *pendingGrid;
    QStatusBar *sb1;
    QLabel *sb1Total;
};
