/*
 * Password change dialog with three password boxes: the old password, the new one, and the new one
 * again. Enter moves from each box to the next, and Enter in the last box runs the same check as
 * 确定. Each failed check shows a notice and puts the focus on the box at fault. Only when every
 * check passes does the dialog accept; the caller then reads oldPassword and newPassword. The old
 * password is not compared with anything here.
 */
#include "access/tmmlr1_fm.h"

#include "access/operatoraccounts.h"
#include "access/passwordbox.h"
#include "common/buddylabel.h"
#include "common/namedbutton.h"
#include "common/prompter.h"
#include "db/schema.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// Enter moves on from a box that holds something.
void moveOnEnter(QLineEdit *from, QLineEdit *to)
{
    // The connection's context is the target box, so the connection goes away if that box is
    // destroyed. An empty box keeps the focus.
    QObject::connect(from, &QLineEdit::returnPressed, to, [from, to] {
        if (!from->text().isEmpty())
            to->setFocus();
    });
}
} // namespace

Tmmlr1_fm::Tmmlr1_fm(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName("mmlr1_fm");
    setWindowTitle(QStringLiteral("密码录入框"));
    Edit1 = passwordBox("Edit1", this);
    Edit2 = passwordBox("Edit2", this);
    Edit3 = passwordBox("Edit3", this);
    auto *ok = namedButton(this, QStringLiteral("确定"), "okButton");
    connect(ok, &QPushButton::clicked, this, &Tmmlr1_fm::okClick);
    moveOnEnter(Edit1, Edit2);
    moveOnEnter(Edit2, Edit3);
    connect(Edit3, &QLineEdit::returnPressed, this, &Tmmlr1_fm::okClick);

    auto *boxes = new QGridLayout;
    boxes->addWidget(buddyLabel(QStringLiteral("请输入你的旧密码:"), Edit1, this), 0, 0);
    boxes->addWidget(Edit1, 0, 1);
    boxes->addWidget(buddyLabel(QStringLiteral("请确认你的新密码:"), Edit2, this), 1, 0);
    boxes->addWidget(Edit2, 1, 1);
    boxes->addWidget(buddyLabel(QStringLiteral("请确认你的新密码:"), Edit3, this), 2, 0);
    boxes->addWidget(Edit3, 2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(24, 16, 24, 16);
    all->addLayout(boxes);
    all->addWidget(new QLabel(passwordHint(), this));
    all->addWidget(new QLabel(QStringLiteral("不输入密码的用户，密码为默认密码“%1”").arg(schema::defaultPassword), this));
    all->addLayout(buttons);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Tmmlr1_fm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred on the available screen area by the same arithmetic as the login dialog, then the
    // focus goes to the old-password box.
    if (QScreen *s = screen())
        move(s->availableGeometry().center() - rect().center());
    Edit1->setFocus();
}

QString Tmmlr1_fm::oldPassword() const
{
    return Edit1->text();
}

QString Tmmlr1_fm::newPassword() const
{
    return Edit2->text();
}

void Tmmlr1_fm::refuse(const QString &message, const QString &title, QLineEdit *box)
{
    prompter().notice(message, title, Prompter::Icon::Information);
    box->setFocus();
}

void Tmmlr1_fm::okClick()
{
    const QString system = QStringLiteral("系统");
    const QString hint = QStringLiteral("提示");
    // The checks run in box order, so only the first problem is reported. For example, with all
    // three boxes empty the old-password box gets the focus.
    if (Edit1->text().isEmpty())
        return refuse(QStringLiteral("请重输新密码！"), system, Edit1);
    if (Edit2->text().isEmpty())
        return refuse(QStringLiteral("请输入新确认密码！"), system, Edit2);
    if (Edit3->text().isEmpty())
        return refuse(QStringLiteral("请重输确认密码！"), hint, Edit3);
    // A mismatch is caught before the numeric test: "123" and "124" fail here and focus the repeat
    // box.
    if (Edit2->text() != Edit3->text())
        return refuse(QStringLiteral("新密码与确认密码不相符,请重输！"), hint, Edit3);
    // A new password the login would refuse locks the operator out.
    if (!acceptablePassword(Edit2->text()))
        return refuse(QStringLiteral("密码必须为数字值！"), hint, Edit2);
    // Reached only when every check passes. Closing the window or pressing Escape rejects the
    // dialog instead.
    accept();
}
