// Password dialog of an operator's save: asks for the password the saved row gets. "确定" gives
// it (empty: the default password); "取消" or closing the dialog cancels the save.
#pragma once
#include <QDialog>

class QLineEdit;

class TDialogfm : public QDialog
{
    Q_OBJECT
public:
    TDialogfm(const QString &operatorCode, QWidget *parent = nullptr);

    QString password() const;

public slots:
    // "确定": a password the login would refuse is refused here, and the dialog stays open.
    void okClick();

private:
    void passwordEntered();

    QLineEdit *Edit1;
};
