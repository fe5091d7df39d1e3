/*
 * Small builders for line edits, each parented to and owned by the given widget; the hidden box
 * also gets an accessible name.
 */
#include "common/namedbox.h"

#include <QLineEdit>

QLineEdit *namedBox(QWidget *parent, const QString &name, bool readOnly)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setReadOnly(readOnly);
    return e;
}

QLineEdit *hiddenBox(QWidget *parent, const QString &name, const QString &accessibleName)
{
    QLineEdit *e = namedBox(parent, name);
    e->setAccessibleName(accessibleName);
    e->setVisible(false);
    return e;
}

void keepPlaceWhenHidden(QWidget *w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}
