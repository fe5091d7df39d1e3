// Initialisation: empties the business data so the letting starts afresh (after a dated safety
// copy of the database), and purges settled water and electricity lines of earlier years.
#pragma once
#include <QWidget>

class QComboBox;

class TFormxtcsh : public QWidget
{
    Q_OBJECT
public:
    explicit TFormxtcsh(QWidget *parent = nullptr);

    // The years the purge offers: 2009 to the current year.
    static QStringList offeredYears();

public slots:
    void FormShow();
    void spSkinButton1Click();
    void spSkinButton2Click();
    void spSkinButton3Click();

protected:

private:
    QComboBox *m_year;
};
