// Print settings: the company lines and the left margin printed on every receipt.
#pragma once
#include <QWidget>

class QLineEdit;

class TFormdysz : public QWidget
{
    Q_OBJECT
public:
    explicit TFormdysz(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void spSkinButton4Click();
    void spSkinButton1Click();

protected:

private:
    QLineEdit *m_gsmc;
    QLineEdit *m_gsdh;
    QLineEdit *m_gsdz;
    QLineEdit *m_gsqt;
    QLineEdit *m_zleft;
};
