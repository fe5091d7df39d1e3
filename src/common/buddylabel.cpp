#include "common/buddylabel.h"

#include <QLabel>

QLabel *buddyLabel(const QString &caption, QWidget *box, QWidget *parent, Qt::Alignment align)
{
    auto *label = new QLabel(caption, parent);
    label->setBuddy(box);
    if (align)
        label->setAlignment(align);
    QString name = caption.trimmed();
    // "：" or ":" after a caption is no part of the name.
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    box->setAccessibleName(name);
    return label;
}
