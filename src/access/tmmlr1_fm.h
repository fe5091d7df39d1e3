// Password change dialog: the old password and the new one twice; it closes as confirmed only when
// all three are typed, the two new ones agree and the new one is a password the login accepts.
#pragma once
#include <QDialog>

class QLineEdit;

class Tmmlr1_fm : public QDialog
{
    Q_OBJECT
public:
    explicit Tmmlr1_fm(QWidget *parent = nullptr);

    QString oldPassword() const;
    QString newPassword() const;

public slots:
    // "确定" and Enter in the repeat box.
    void okClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refuse(const QString &message, const QString &title, QLineEdit *box);

    QLineEdit *Edit1, *Edit2, *Edit3;
};
