#include "app/modalhelpkey.h"
#include "app/helpwindow.h"
#include "common/programfolder.h"

#include <QApplication>
#include <QKeyEvent>

ModalHelpKey::ModalHelpKey(const QString &fileName, QObject *parent) : QObject(parent), m_fileName(fileName)
{
    qApp->installEventFilter(this);
}

bool ModalHelpKey::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    QWidget *modal = QApplication::activeModalWidget();
    if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier || !modal)
        return false;
    // A help window already open over this modal window has the key itself: it is brought up.
    HelpWindow::showGuide(modal, programFolder() + m_fileName);
    return true;
}
