#include "finance/descriptionbox.h"

#include "finance/ledger.h"

#include <QComboBox>

QComboBox *descriptionBox(const QString &objectName, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    // New descriptions join the list when an entry is saved, not when typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumWidth(160);
    return box;
}

void loadDescriptions(QComboBox *box, const QString &kind)
{
    const QString typed = box->currentText();
    box->clear();
    box->addItems(ledgerDescriptions(kind));
    box->setCurrentIndex(-1);
    box->setEditText(typed);
}
