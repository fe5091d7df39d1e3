/*
 * Shows a modal entry dialog with an income group and an expense group, each built by buildGroup
 * from a description box, an amount field, a date box and a save button wired to its own slot. A
 * save hands the typed text to saveLedgerEntry and turns each refusal into a notice. On success it
 * marks the dialog as saved, reloads both description lists so a new description is offered, and
 * reopens the shared qcwcx on every entry for the ledger window behind. Each show centres the
 * dialog, reloads the lists and sets both dates to today.
 */
#include "finance/tformxzcw.h"

#include "common/buddylabel.h"
#include "common/clock.h"
#include "common/datebox.h"
#include "common/enterchain.h"
#include "common/keyfilter.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "common/values.h"
#include "db/tdbhouse.h"
#include "finance/descriptionbox.h"
#include "finance/ledger.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TFormxzcw::TFormxzcw(QWidget *parent) : QDialog(parent)
{
    setObjectName("Formxzcw");
    setWindowTitle(QStringLiteral("收支录入"));
    QGroupBox *income =
        buildGroup(QStringLiteral("收入录入"), "income", m_income, "spSkinButton3", &TFormxzcw::spSkinButton3Click);
    QGroupBox *expense =
        buildGroup(QStringLiteral("支出录入"), "expense", m_expense, "spSkinButton1", &TFormxzcw::spSkinButton1Click);
    // Only the expense amount carries this hint, since saveLedgerEntry refuses an expense above 0.
    m_expense.amount->setToolTip(QStringLiteral("支出金额输入负数"));
    m_expense.amount->setPlaceholderText(QStringLiteral("支出金额输入负数"));
    QPushButton *back = namedButton(this, QStringLiteral("返回"), "spSkinButton2");
    // Reject ends exec without marking a save; callers check saved(), which stays true once any
    // entry was written, whatever the dialog's result.
    connect(back, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(back);
    auto *all = new QVBoxLayout(this);
    all->addWidget(income);
    all->addWidget(expense);
    all->addLayout(buttons);
}

QGroupBox *TFormxzcw::buildGroup(const QString &title, const QString &prefix, Group &group, const char *saveName,
                                 void (TFormxzcw::*save)())
{
    auto *box = new QGroupBox(title, this);
    group.description = descriptionBox(prefix + "Description", box);
    group.amount = new QLineEdit(box);
    group.amount->setObjectName(prefix + "Amount");
    installNumberFilter(group.amount);
    group.date = new DateBox(prefix + "Date", box);
    new EnterChain({group.description, group.amount, group.date->lineEdit()}, box);
    QPushButton *saveButton = namedButton(box, QStringLiteral("保存"), saveName);
    connect(saveButton, &QPushButton::clicked, this, save);

    auto *grid = new QGridLayout(box);
    grid->addWidget(buddyLabel(QStringLiteral("说明"), group.description, box), 0, 0);
    grid->addWidget(group.description, 0, 1);
    grid->addWidget(buddyLabel(QStringLiteral("金额"), group.amount, box), 1, 0);
    grid->addWidget(group.amount, 1, 1);
    grid->addWidget(buddyLabel(QStringLiteral("日期"), group.date->lineEdit(), box), 2, 0);
    grid->addWidget(group.date, 2, 1);
    grid->addWidget(saveButton, 3, 1, Qt::AlignRight);
    return box;
}

void TFormxzcw::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred after the base show so rect() has the dialog's size; with no screen the dialog stays
    // where it was placed.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    loadBothLists();
    m_income.date->setText(dateText(today()));
    m_expense.date->setText(dateText(today()));
    m_income.description->setFocus();
}

void TFormxzcw::loadBothLists()
{
    loadDescriptions(m_income.description, incomeKind);
    loadDescriptions(m_expense.description, expenseKind);
}

bool TFormxzcw::save(const QString &kind, const Group &group)
{
    const EntryRefusal refusal =
        saveLedgerEntry(kind, group.description->currentText(), group.amount->text(), group.date->text());
    // ConversionError and DbError are not caught here and reach the caller of the button's slot.
    switch (refusal) {
    case EntryRefusal::EmptyAmount:
        prompter().notice(QStringLiteral("金额不能为空！"));
        group.amount->setFocus();
        return false;
    case EntryRefusal::PositiveExpense:
        prompter().notice(QStringLiteral("支出金额应小于0！"));
        group.amount->setFocus();
        return false;
    case EntryRefusal::EmptyDate:
        prompter().notice(QStringLiteral("日期不能为空！"));
        group.date->lineEdit()->setFocus();
        return false;
    // Unlike the other refusals, this one moves no focus.
    case EntryRefusal::BadDate:
        prompter().notice(QStringLiteral("日期格式不对！"));
        return false;
    case EntryRefusal::None:
        break;
    }
    // The ledger window reads this after exec to clear its balance.
    m_saved = true;
    // Reloaded so that a description saved just now appears in its list.
    loadBothLists();
    // The ledger behind the dialog lists every entry, the new one among them.
    openAllEntries(dbhouse().qcwcx);
    return true;
}

void TFormxzcw::spSkinButton3Click()
{
    if (!save(incomeKind, m_income))
        return;
    // The date stays for the next income of the same day.
    m_income.description->clearEditText();
    // Focus returns to the description for the next entry.
    m_income.amount->clear();
    m_income.description->setFocus();
}

void TFormxzcw::spSkinButton1Click()
{
    if (!save(expenseKind, m_expense))
        return;
    // Unlike the income group, the amount stays, the date is emptied and focus does not move.
    m_expense.description->clearEditText();
    m_expense.date->setText(QString());
}
