// The password box of the password dialogs: typed characters shown as "*", at most 7 of them,
// and only the keys of the password filter.
#pragma once
#include <QString>

class QLineEdit;
class QWidget;

QLineEdit *passwordBox(const QString &objectName, QWidget *parent);
// The hint under every password box.
QString passwordHint();
