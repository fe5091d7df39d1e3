// Income and expense ledger: lists the entries by kind, description and date, shows the balance
// of income and expenses, exports the list, deletes entries and opens the entry dialog.
#pragma once
#include <QWidget>

class DateBox;
class QComboBox;
class QLabel;
class QRadioButton;
class ResultGrid;
struct LedgerFilter;

class TFormcwgl : public QWidget
{
    Q_OBJECT
public:
    explicit TFormcwgl(QWidget *parent = nullptr);

public slots:
    void FormShow();
    void spSkinButton3Click(); // "查询"
    void BitBtn3Click();       // the query of the current choices
    void spSkinButton1Click(); // "导出Excel"
    void spSkinButton2Click(); // "新增"
    void spSkinButton5Click(); // "删除"
    void spSkinButton4Click(); // "返回"

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QLayout *buildChoices();
    QLayout *buildButtons();
    void kindChosen(bool income);
    void loadBothLists();
    LedgerFilter currentFilter() const;
    bool hasRows() const;

    QRadioButton *m_incomeRadio, *m_expenseRadio, *m_allRadio;
    QComboBox *m_incomeBox, *m_expenseBox;
    DateBox *m_from, *m_to;
    ResultGrid *m_grid;
    QLabel *m_balance;
};
