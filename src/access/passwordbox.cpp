/*
 * Builds the password box that the password dialogs share: it shows typed characters as '*'
 * (character 42), caps input at 7 characters, and accepts only keys that the password filter lets
 * through.
 */
#include "access/passwordbox.h"

#include "common/keyfilter.h"

#include <QLineEdit>

QLineEdit *passwordBox(const QString &objectName, QWidget *parent)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(objectName);
    box->setEchoMode(QLineEdit::Password);
    box->setStyleSheet("lineedit-password-character: 42;"); // '*'
    box->setMaxLength(7);
    installPasswordFilter(box);
    return box;
}

QString passwordHint()
{
    return QStringLiteral("提示：密码为数字,且最长不超过7位！");
}
