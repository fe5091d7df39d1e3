// Line edits the windows build by the dozen: named (the objectName tests and tools find them by),
// hidden ones that carry a value the window needs but never shows, and a widget whose place the
// layout keeps while it is hidden, so a button that comes and goes does not move the others.
#pragma once
#include <QString>

class QLineEdit;
class QWidget;

QLineEdit *namedBox(QWidget *parent, const QString &name, bool readOnly = false);
QLineEdit *hiddenBox(QWidget *parent, const QString &name, const QString &accessibleName);
void keepPlaceWhenHidden(QWidget *w);
