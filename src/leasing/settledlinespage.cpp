/*
 * Shows the settled lines of the room's current lease from zf_fjsfmxb, on qyjscx, and their ssje
 * total on qzj in sb2. Both cover all such lines or only those with sfrq between the two dates.
 * openLines and openTotal both go through openSettled, so the grid and the total always use the
 * same filter. Deleting a whole receipt goes through ReceiptRemoval once mayDeleteWholeReceipt
 * allows it; afterwards both statements are reopened, so the grid and the total show what remains.
 */
#include "leasing/settledlinespage.h"

#include "common/clock.h"
#include "common/datebox.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/receiptdeletion.h"
#include "common/resultgrid.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "leasing/chargewidgets.h"
#include "leasing/receiptremoval.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

SettledLinesPage::SettledLinesPage(QWidget *parent) : ChargePage(parent)
{
    fromDate = new DateBox(QStringLiteral("fromDateBox"), this);
    toDate = new DateBox(QStringLiteral("toDateBox"), this);
    // Leaving the from-date moves focus to the to-date's edit box.
    fromDate->setNextFocus(toDate->lineEdit());
    auto *query = namedButton(this, QStringLiteral("查询"), QStringLiteral("settledQueryButton"));
    auto *remove = namedButton(this, QStringLiteral("删除整张收费单据"), QStringLiteral("deleteReceiptButton"));
    connect(query, &QPushButton::clicked, this, &SettledLinesPage::queryClick);
    connect(remove, &QPushButton::clicked, this, &SettledLinesPage::deleteReceiptClick);
    auto *from = new QLabel(QStringLiteral("收费日期从"), this);
    from->setBuddy(fromDate->lineEdit());
    fromDate->lineEdit()->setAccessibleName(from->text());
    auto *to = new QLabel(QStringLiteral("到"), this);
    to->setBuddy(toDate->lineEdit());
    toDate->lineEdit()->setAccessibleName(QStringLiteral("收费日期到"));
    auto *filter = new QHBoxLayout;
    filter->addWidget(from);
    filter->addWidget(fromDate);
    filter->addWidget(to);
    filter->addWidget(toDate);
    filter->addWidget(query);
    filter->addWidget(remove);
    filter->addStretch();

    settledGrid = new ResultGrid(this);
    settledGrid->setObjectName(QStringLiteral("settledGrid"));
    settledGrid->bind(dbhouse().qyjscx, chargeLineColumns(QStringLiteral("sfrq")));

    sb2 = new QStatusBar(this);
    sb2->setObjectName(QStringLiteral("sb2"));
    sb2->setSizeGripEnabled(false);
    auto *caption = new QLabel(QStringLiteral("总金额"), sb2);
    sb2Total = new QLabel(QStringLiteral("0"), sb2);
    sb2Total->setObjectName(QStringLiteral("sb2Total"));
    sb2Total->setMinimumWidth(120);
    sb2->addWidget(caption);
    sb2->addWidget(sb2Total);
    sb2->addWidget(new QLabel(QStringLiteral("提示：只有admin用户才能删除已结算的记录"), sb2));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filter);
    layout->addWidget(settledGrid, 1);
    layout->addWidget(sb2);
}

void SettledLinesPage::entered()
{
    // Both dates show today, but the unfiltered queries run, so the dates narrow the lines only
    // after "查询".
    fromDate->setText(dateText(today()));
    toDate->setText(dateText(today()));
    openTotal(false);
    openLines(false);
}

void SettledLinesPage::queryClick()
{
    openLines(true);
    openTotal(true);
}

void SettledLinesPage::openLines(bool inDateRange)
{
    // The date-range query has no "order by", while the query for all lines is ordered by iid.
    openSettled(dbhouse().qyjscx, inDateRange,
                QStringLiteral("select * from zf_fjsfmxb where sfrq>= :rq0 and sfrq<= :rq1 and fjbh= :fjbh and fkiid= :fkiid "),
                QStringLiteral("select * from zf_fjsfmxb where fjbh= :fjbh and fkiid= :fkiid order by iid "));
}

// The total stays open on qzj, so it can be worked out again for the same lines.
void SettledLinesPage::openTotal(bool inDateRange)
{
    auto &q = dbhouse().qzj;
    openSettled(q, inDateRange,
                QStringLiteral("select sum(ssje) as expr1001 from zf_fjsfmxb where sfrq>= :rq0 and sfrq<= :rq1 and fjbh= :fjbh and fkiid= :fkiid "),
                QStringLiteral("select sum(ssje) as expr1001  from zf_fjsfmxb where fjbh= :fjbh and fkiid= :fkiid "));
    sb2Total->setText(formatNumber(q.field(QStringLiteral("expr1001")).asFloat()));
}

// The lines and the total read the same settled lines of this lease: those charged within the
// dates typed, or all of them.
void SettledLinesPage::openSettled(Statement &q, bool inDateRange, const QString &inRangeSql, const QString &allSql)
{
    // close and clear drop the previous text, so only the chosen query and its own parameters are
    // left.
    q.close();
    q.clear();
    if (inDateRange) {
        q.add(inRangeSql);
        // The global qualifier is needed because the member toDate, a DateBox pointer, hides the
        // free conversion function of that name.
        q.param(QStringLiteral("rq0")) = ::toDate(fromDate->text());
        q.param(QStringLiteral("rq1")) = ::toDate(toDate->text());
    } else {
        q.add(allSql);
    }
    // fkiid is bound together with fjbh, so lines of the same room with another fkiid stay out of
    // both the grid and the total.
    q.param(QStringLiteral("fjbh")) = room().fjbh;
    q.param(QStringLiteral("fkiid")) = room().fkiid;
    q.open();
}

void SettledLinesPage::deleteReceiptClick()
{
    // The receipt deleted is that of the grid's current row, and every one of its lines goes with
    // it.
    auto &q = dbhouse().qyjscx;
    if (!q.isOpen() || q.isEmpty())
        return;
    // Nothing happens when mayDeleteWholeReceipt refuses; the status bar hint tells the user that
    // only admin may delete.
    if (!mayDeleteWholeReceipt(q))
        return;
    // fjbh is taken from the row itself, not from room(), and is matched together with zdlsh.
    const QString fjbh = q.field(QStringLiteral("fjbh")).asString();
    const QString zdlsh = q.field(QStringLiteral("zdlsh")).asString();
    ReceiptRemoval(fjbh, zdlsh).remove();
    // reopen repeats the same text and parameters, so a date filter that was in force stays in
    // force.
    q.reopen();
    refreshTotalAfterRemoval();
    prompter().notice(QStringLiteral("整张收费单据已删除成功！"));
}

// The total follows the lines that are left.
void SettledLinesPage::refreshTotalAfterRemoval()
{
    auto &total = dbhouse().qzj;
    // Recomputed only while qzj is open; reopen reuses its filter, so the total matches the grid.
    if (!total.isOpen())
        return;
    total.reopen();
    sb2Total->setText(formatNumber(total.field(QStringLiteral("expr1001")).asFloat()));
}
