// Other settings: the words offered by the room boxes (add, delete) and the two switches of the
// settings file: the property fee by floor area, and the meter readings on receipts.
#pragma once
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class ResultGrid;

class TFormqtcs : public QWidget
{
    Q_OBJECT
public:
    explicit TFormqtcs(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void spSkinButton4Click();
    void spSkinButton1Click();
    void spSkinButton2Click();
    void spSkinButton3Click();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *buildSwitches();
    void openWords();
    void fillCategories();

    QComboBox *m_category;
    QLineEdit *m_word;
    ResultGrid *m_grid;
    QCheckBox *m_areaFee;
    QCheckBox *m_readings;
};
