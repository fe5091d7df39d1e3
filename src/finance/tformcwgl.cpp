/*
 * Builds the ledger window: a row of choices, a row of buttons, a ResultGrid bound to
 * dbhouse().qcwcx and a status bar with the balance. The first show sets the dates, checks 收入,
 * fills both description lists and opens qcwcx on every entry. 查询 turns the radios, boxes and
 * dates into a LedgerFilter, reopens qcwcx through openLedger and shows a balance only for 所有.
 * Delete and export act only while qcwcx is open with rows, the entry dialog reopens qcwcx itself,
 * and closing the window closes it.
 */
#include "finance/tformcwgl.h"

#include "common/firstshow.h"
#include "common/buddylabel.h"
#include "common/clock.h"
#include "common/datebox.h"
#include "common/gridexport.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "finance/descriptionbox.h"
#include "finance/ledger.h"
#include "finance/tformxzcw.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

TFormcwgl::TFormcwgl(QWidget *parent) : QWidget(parent)
{
    runOnFirstShow(this, [this] { FormShow(); });
    // closeEvent runs before the deletion and closes qcwcx, the statement the grid, the entry
    // dialog and the delete button all use.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("TFormcwgl");
    setWindowTitle(QStringLiteral("财务收支管理"));

    m_grid = new ResultGrid(this);
    m_grid->setObjectName("grid");
    m_grid->setAccessibleName(QStringLiteral("财务收支"));
    // The column field names are those of zf_cwb, which every query of this window selects with
    // select *.
    m_grid->bind(dbhouse().qcwcx, {GridColumn::rowNumberColumn(),
                                   {QStringLiteral("标志"), "bz", 60},
                                   {QStringLiteral("说明"), "sm", 200},
                                   {QStringLiteral("金额"), "je", 90},
                                   {QStringLiteral("日期"), "rq", 90},
                                   {QStringLiteral("操作员"), "czy", 80}});

    auto *status = new QStatusBar(this);
    status->setObjectName("statusBar");
    status->setSizeGripEnabled(false);
    auto *caption = new QLabel(QStringLiteral("结余"), status);
    m_balance = new QLabel(status);
    m_balance->setObjectName("balanceLabel");
    m_balance->setMinimumWidth(120);
    status->addWidget(caption);
    status->addWidget(m_balance);

    auto *all = new QVBoxLayout(this);
    all->addLayout(buildChoices());
    all->addLayout(buildButtons());
    all->addWidget(m_grid, 1);
    all->addWidget(status);
}

QLayout *TFormcwgl::buildChoices()
{
    m_incomeRadio = new QRadioButton(QStringLiteral("收入"), this);
    m_incomeRadio->setObjectName("incomeRadio");
    m_expenseRadio = new QRadioButton(QStringLiteral("支出"), this);
    m_expenseRadio->setObjectName("expenseRadio");
    m_allRadio = new QRadioButton(QStringLiteral("所有"), this);
    m_allRadio->setObjectName("allRadio");
    m_incomeBox = descriptionBox("incomeBox", this);
    m_incomeBox->setAccessibleName(QStringLiteral("收入"));
    m_expenseBox = descriptionBox("expenseBox", this);
    m_expenseBox->setAccessibleName(QStringLiteral("支出"));
    m_from = new DateBox("fromDateBox", this);
    m_to = new DateBox("toDateBox", this);
    m_from->setNextFocus(m_to->lineEdit());
    for (DateBox *d : {m_from, m_to})
        d->setMaximumWidth(140);
    // Only these two radios react; choosing 所有 leaves both boxes' text and enabled state as they
    // were, and currentFilter then ignores them.
    connect(m_incomeRadio, &QRadioButton::clicked, this, [this] { kindChosen(true); });
    connect(m_expenseRadio, &QRadioButton::clicked, this, [this] { kindChosen(false); });

    auto *row = new QHBoxLayout;
    row->addWidget(m_incomeRadio);
    row->addWidget(m_incomeBox);
    row->addWidget(m_expenseRadio);
    row->addWidget(m_expenseBox);
    row->addWidget(m_allRadio);
    row->addSpacing(16);
    row->addWidget(buddyLabel(QStringLiteral("日期从"), m_from->lineEdit(), this));
    row->addWidget(m_from);
    row->addWidget(buddyLabel(QStringLiteral("到"), m_to->lineEdit(), this));
    row->addWidget(m_to);
    row->addStretch();
    return row;
}

QLayout *TFormcwgl::buildButtons()
{
    auto *row = new QHBoxLayout;
    auto button = [&](const char *caption, const char *name, void (TFormcwgl::*slot)()) {
        QPushButton *b = namedButton(this, QString::fromUtf8(caption), name);
        connect(b, &QPushButton::clicked, this, slot);
        row->addWidget(b);
    };
    button("查询", "spSkinButton3", &TFormcwgl::spSkinButton3Click);
    button("导出Excel", "spSkinButton1", &TFormcwgl::spSkinButton1Click);
    button("新增", "spSkinButton2", &TFormcwgl::spSkinButton2Click);
    button("删除", "spSkinButton5", &TFormcwgl::spSkinButton5Click);
    button("返回", "spSkinButton4", &TFormcwgl::spSkinButton4Click);
    row->addStretch();
    return row;
}


void TFormcwgl::closeEvent(QCloseEvent *event)
{
    dbhouse().qcwcx.close();
    QWidget::closeEvent(event);
}

void TFormcwgl::FormShow()
{
    // The range spans 31 days, counting both ends.
    m_from->setText(dateText(today().addDays(-30)));
    m_to->setText(dateText(today()));
    m_incomeRadio->setChecked(true);
    m_incomeBox->setEnabled(true);
    m_expenseBox->setEnabled(false);
    loadBothLists();
    // The list opens on every entry although 收入 is checked, so no balance is shown for it.
    openAllEntries(dbhouse().qcwcx);
    m_balance->clear();
}

void TFormcwgl::loadBothLists()
{
    loadDescriptions(m_incomeBox, incomeKind);
    loadDescriptions(m_expenseBox, expenseKind);
}

void TFormcwgl::kindChosen(bool income)
{
    m_incomeBox->setEnabled(income);
    m_expenseBox->setEnabled(!income);
    // Cleared first because loadDescriptions keeps whatever text the box holds.
    m_incomeBox->clearEditText();
    m_expenseBox->clearEditText();
    loadBothLists();
}

LedgerFilter TFormcwgl::currentFilter() const
{
    LedgerFilter f;
    // Income is tested before expense; with neither checked the mode stays All and no description
    // applies.
    if (m_incomeRadio->isChecked()) {
        f.mode = LedgerMode::Income;
        f.description = m_incomeBox->currentText();
    } else if (m_expenseRadio->isChecked()) {
        f.mode = LedgerMode::Expense;
        f.description = m_expenseBox->currentText();
    }
    // A date that is not one stops the query before anything changes.
    if (!m_from->text().isEmpty())
        f.from = toDate(m_from->text());
    if (!m_to->text().isEmpty())
        f.to = toDate(m_to->text());
    return f;
}

void TFormcwgl::spSkinButton3Click()
{
    BitBtn3Click();
}

void TFormcwgl::BitBtn3Click()
{
    // If a date box holds text that is no date, currentFilter throws here and qcwcx keeps its
    // previous rows.
    const LedgerFilter f = currentFilter();
    openLedger(dbhouse().qcwcx, f);
    // Only the 所有 mode lists both kinds, so only it has a balance: income plus expenses.
    m_balance->setText(f.mode == LedgerMode::All ? formatNumber(ledgerBalance(f)) : QString());
}

bool TFormcwgl::hasRows() const
{
    const auto &q = dbhouse().qcwcx;
    return q.isOpen() && !q.isEmpty();
}

void TFormcwgl::spSkinButton1Click()
{
    // A closed or empty result exports nothing.
    if (hasRows())
        exportGrid(*m_grid);
}

void TFormcwgl::spSkinButton2Click()
{
    TFormxzcw dialog(this);
    // exec blocks until the dialog closes; each of its successful saves has already reopened
    // qcwcx.
    dialog.exec();
    // The list now shows every entry, which no balance shown before belongs to.
    if (dialog.saved())
        m_balance->clear();
}

void TFormcwgl::spSkinButton5Click()
{
    if (!hasRows())
        return;
    if (!prompter().ask(QStringLiteral("您确定要删除此条记录吗？"), QStringLiteral("询问")))
        return;
    // Deletes the row of qcwcx the grid currently follows, then reruns the query of the current
    // choices, so the list and balance follow the filter again.
    deleteLedgerEntry(dbhouse().qcwcx.field("iid").asInteger());
    BitBtn3Click();
}

void TFormcwgl::spSkinButton4Click()
{
    // Leads to closeEvent and, through WA_DeleteOnClose, to the window's deletion.
    close();
}
