// Arrears query: the pending charge lines not yet settled, electricity or water by year and month
// on one page, every other fee by entry date on the other, with their totals, export, and the
// deletion of a whole pending receipt by the superuser.
#pragma once
#include "queries/querywindow.h"

#include <QDate>

#include <functional>

class DateBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTabWidget;
class ResultGrid;

class TFormqfcx : public QueryWindow
{
    Q_OBJECT
public:
    explicit TFormqfcx(QWidget *parent = nullptr);
    ResultGrid *meterGrid() const { return m_meterGrid; }
    ResultGrid *otherGrid() const { return m_otherGrid; }

public slots:
    // Fills both room lists, sets the default dates and shows the first page.
    void FormShow() override;
    void spSkinButton1Click(); // 欠费查询, electricity and water
    void spSkinButton2Click(); // 导出Excel, electricity and water
    void spSkinButton7Click(); // 删除, electricity and water
    void spSkinButton4Click(); // 欠费查询, other fees
    void spSkinButton5Click(); // 导出Excel, other fees
    void spSkinButton8Click(); // 删除, other fees
    // 电费 / 水费: the other meter columns; the result and its totals are emptied.
    void radioClick();

private:
    struct MeterFilter {
        QString room;
        int year = 0;  // 0: any year
        int month = 0; // 0: any month
        QString sflx;
    };
    struct OtherFilter {
        QString room;
        QDate from, to; // invalid: no bound
    };

    QWidget *buildMeterPage();
    QWidget *buildOtherPage();
    void runMeter(const MeterFilter &f);
    void runOther(const OtherFilter &f);
    void deleteReceipt();
    void exportPage(ResultGrid &grid);

    QTabWidget *m_pages;
    QComboBox *m_year;
    QComboBox *m_month;
    QComboBox *m_meterRoom;
    QRadioButton *rb1; // 电费
    QRadioButton *rb2; // 水费
    ResultGrid *m_meterGrid;
    QLabel *m_meterDue;
    QLabel *m_meterReceived;
    QComboBox *m_otherRoom;
    DateBox *m_from;
    DateBox *m_to;
    ResultGrid *m_otherGrid;
    QLabel *m_otherReceived;
    // The last query with its converted filter, run again after a deletion.
    std::function<void()> m_rerun;
};
