/*
 * Shows the room's pending charge lines in a grid bound to the shared qsfmxlsb statement, lets the
 * operator delete one or settle them all, and shows the total of their ssje in sb1. showLines
 * reopens the lines and recomputes the total, and both delete and a successful settlement end with
 * it, so the grid and the total agree. Settling first gets the receipt's starting data from
 * Settlement::start, then opens the TFormjsgl dialog, and refreshes only when
 * processFlags().settled is true afterwards.
 */
#include "leasing/pendinglinespage.h"

#include "common/namedbutton.h"
#include "common/processflags.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/serialnumber.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "leasing/chargewidgets.h"
#include "leasing/settlement.h"
#include "leasing/tformjsgl.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

PendingLinesPage::PendingLinesPage(QWidget *parent) : ChargePage(parent)
{
    pendingGrid = new ResultGrid(this);
    pendingGrid->setObjectName(QStringLiteral("pendingGrid"));
    pendingGrid->bind(dbhouse().qsfmxlsb, chargeLineColumns(QStringLiteral("jzrq")));
    // Activating a grid row runs the same delete as the button, with the same confirmation.
    connect(pendingGrid, &ResultGrid::rowActivated, this, &PendingLinesPage::deleteClick);

    auto *remove = namedButton(this, QStringLiteral("删除"), QStringLiteral("deleteButton"));
    auto *settle = namedButton(this, QStringLiteral("收费结算收款"), QStringLiteral("settleButton"));
    connect(remove, &QPushButton::clicked, this, &PendingLinesPage::deleteClick);
    connect(settle, &QPushButton::clicked, this, &PendingLinesPage::settleClick);

    sb1 = new QStatusBar(this);
    sb1->setObjectName(QStringLiteral("sb1"));
    sb1->setSizeGripEnabled(false);
    auto *caption = new QLabel(QStringLiteral("总金额"), sb1);
    caption->setObjectName(QStringLiteral("sb1Caption"));
    sb1Total = new QLabel(QStringLiteral("0"), sb1);
    sb1Total->setObjectName(QStringLiteral("sb1Total"));
    sb1Total->setMinimumWidth(120);
    sb1->addWidget(caption);
    sb1->addWidget(sb1Total);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(remove);
    buttons->addWidget(settle);
    buttons->addStretch();
    auto *hints = new QVBoxLayout;
    for (const QString &hint : {QStringLiteral("提示：收费单录入好后请单击“收费结算收款”"),
                                QStringLiteral("没有结算的费用可以在欠费查询里查询到！"),
                                QStringLiteral("房间退租时点收费结算收款后，房间状态变空闲！")}) {
        auto *label = new QLabel(hint, this);
        label->setStyleSheet(QStringLiteral("color: #a00000"));
        hints->addWidget(label);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pendingGrid, 1);
    layout->addLayout(buttons);
    layout->addLayout(hints);
    layout->addWidget(sb1);
}

void PendingLinesPage::showLines()
{
    openLines();
    refreshTotal();
}

void PendingLinesPage::openLines()
{
    openPendingLines(dbhouse().qsfmxlsb, room().fjbh);
}

void PendingLinesPage::refreshTotal()
{
    auto &q = dbhouse().qsum;
    // The sum runs on qsum, apart from the grid's qsfmxlsb, and covers every pending line of the
    // room, not only the rows shown.
    q.reset(QStringLiteral("select sum(ssje) as expr1001 from zf_fjsfmxlsb where fjbh= :fjbh"));
    q.param(QStringLiteral("fjbh")) = room().fjbh;
    q.open();
    sb1Total->setText(formatNumber(q.field(QStringLiteral("expr1001")).asFloat()));
    q.close();
}

QString PendingLinesPage::total() const
{
    // Returns the label's text, that is the total as last computed and formatted; no query is run
    // here.
    return sb1Total->text();
}

void PendingLinesPage::deleteClick()
{
    // The line removed is the grid's current record on qsfmxlsb; with no lines open, or none
    // there, the click does nothing.
    auto &q = dbhouse().qsfmxlsb;
    if (!q.isOpen() || q.isEmpty())
        return;
    if (!prompter().ask(QStringLiteral("您确定要删除收费名称为：") + q.field(QStringLiteral("fymc")).asString()
                        + QStringLiteral("记录吗？"),
                        QStringLiteral("询问")))
        return;
    auto &up = dbhouse().qup;
    up.reset(QStringLiteral("delete from zf_fjsfmxlsb where iid= :iid "));
    // The delete goes by iid, so only this one line is removed even when other lines share its fee
    // name.
    up.param(QStringLiteral("iid")) = q.field(QStringLiteral("iid")).asInteger();
    up.execSQL();
    showLines();
}

void PendingLinesPage::settleClick()
{
    const QString fjbh = room().fjbh;
    // start() also stamps every pending line of the room with the first line's zdlsh and sums
    // their ssje; it gives nothing when the room has no pending lines.
    const std::optional<SettlementStart> start = Settlement(fjbh).start();
    // The grid is reopened because start() may have just rewritten the zdlsh of the lines it
    // shows.
    openLines();
    // A receipt needs at least one line: without one it would be a receipt of nothing.
    if (!start) {
        prompter().notice(QStringLiteral("没有收费记录要结算！"));
        return;
    }
    // The flag is cleared before the dialog, so only a settlement made in this dialog can leave it
    // true.
    processFlags().settled = false;
    {
        TFormjsgl dialog(window());
        // The dialog gets the room, the total from start(), the room's next receipt number and the
        // first line's sgdh; it lives only within this block.
        dialog.setUp(fjbh, start->total, nextSerialSF(fjbh), start->sgdh);
        dialog.exec();
    }
    // If the dialog ends without settling, the grid stays as reopened above and the sb1 total is
    // not recomputed.
    if (!processFlags().settled)
        return;
    showLines();
    prompter().notice(QStringLiteral("收费成功！"));
}
