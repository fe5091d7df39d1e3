// The editable drop-downs of ledger descriptions: the list of a kind's descriptions under the
// text the person is typing.
#pragma once
#include <QString>

class QComboBox;
class QWidget;

QComboBox *descriptionBox(const QString &objectName, QWidget *parent);
// Fills the list with the kind's descriptions; the text in the box stays as it was.
void loadDescriptions(QComboBox *box, const QString &kind);
