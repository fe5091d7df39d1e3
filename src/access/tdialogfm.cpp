/*
 * Asks for the password of the operator shown in the dialog. OK accepts the dialog only when
 * acceptablePassword takes the text; Enter in the box acts as OK once something has been typed.
 * The caller reads password() after the dialog is accepted. The layout's fixed size constraint
 * keeps the dialog at its natural size.
 */
#include "access/tdialogfm.h"

#include "access/operatoraccounts.h"
#include "access/passwordbox.h"
#include "common/buddylabel.h"
#include "common/namedbutton.h"
#include "common/prompter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TDialogfm::TDialogfm(const QString &operatorCode, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("Dialogfm");
    setWindowTitle(QStringLiteral("对话输入框"));
    Edit1 = passwordBox("Edit1", this);
    auto *code = new QLabel(QStringLiteral("用户代码：") + operatorCode, this);
    code->setObjectName("codeLabel");
    auto *ok = namedButton(this, QStringLiteral("确定"), "okButton");
    auto *cancel = namedButton(this, QStringLiteral("取消"), "cancelButton");
    connect(ok, &QPushButton::clicked, this, &TDialogfm::okClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // Enter on an empty box does nothing, so it cannot accept an empty password by accident.
    connect(Edit1, &QLineEdit::returnPressed, this, &TDialogfm::passwordEntered);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(24, 16, 24, 16);
    all->addWidget(buddyLabel(QStringLiteral("请输入密码"), Edit1, this));
    all->addWidget(code);
    all->addWidget(Edit1);
    all->addWidget(new QLabel(passwordHint(), this));
    all->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QString TDialogfm::password() const
{
    return Edit1->text();
}

void TDialogfm::passwordEntered()
{
    if (!Edit1->text().isEmpty())
        okClick();
}

void TDialogfm::okClick()
{
    // The filter lets "-" and "." through; such a password would lock the operator out.
    if (!acceptablePassword(Edit1->text())) {
        prompter().notice(QStringLiteral("密码必须为数字值！"), QStringLiteral("提示"));
        // Focus returns to the box with its text selected, so the next typing replaces the refused
        // password.
        Edit1->setFocus();
        Edit1->selectAll();
        return;
    }
    accept();
}
