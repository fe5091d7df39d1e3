// F1 inside a modal window (a lease window, a picker, the settlement): the main window's own F1
// cannot be reached while a modal window is open, so the key is caught for the whole program and
// the guide opened over that window, where it can be read and scrolled beside it.
#pragma once
#include <QObject>
#include <QString>

class ModalHelpKey : public QObject
{
public:
    // fileName: the help document in the program folder; installs itself on the application
    // while it lives.
    ModalHelpKey(const QString &fileName, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString m_fileName;
};
