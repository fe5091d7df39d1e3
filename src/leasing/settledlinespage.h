// The charging window's third page: the settled lines of this lease, all or those charged within
// two dates, their total in the status bar sb2, and the superuser's deletion of a whole receipt.
#pragma once
#include "leasing/chargepage.h"

class DateBox;
class QLabel;
class QStatusBar;
class ResultGrid;
class Statement;

class SettledLinesPage : public ChargePage
{
    Q_OBJECT
public:
    explicit SettledLinesPage(QWidget *parent = nullptr);

    // Today in both dates, and every settled line of the lease with its total.
    void entered() override;

public slots:
    void queryClick();         // "查询"
    void deleteReceiptClick(); // "删除整张收费单据"

private:
    void openLines(bool inDateRange);
    void openTotal(bool inDateRange);
    void openSettled(Statement &q, bool inDateRange, const QString &inRangeSql, const QString &allSql);
    void refreshTotalAfterRemoval();

    DateBox *fromDate, *toDate;
    ResultGrid *settledGrid;
    QStatusBar *sb2;
    QLabel *sb2Total;
};
