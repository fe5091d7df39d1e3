// Charge detail query: the settled charge lines by room, tenant, charge date, year, month and fee
// name, their total, export and the printed detail report.
#pragma once
#include "queries/querywindow.h"

class DateBox;
class QComboBox;
class QLabel;
class QLineEdit;
class ResultGrid;

class TFormsfmxcx : public QueryWindow
{
    Q_OBJECT
public:
    explicit TFormsfmxcx(QWidget *parent = nullptr);
    ResultGrid *grid() const { return m_grid; }

public slots:
    // Default dates and the fee names of the catalogue.
    void FormShow() override;
    void spSkinButton3Click(); // 查询
    void spSkinButton2Click(); // 导出Excel
    void spSkinButton1Click(); // 打印报表

private:
    QLineEdit *m_room;
    QLineEdit *m_tenant;
    DateBox *m_from;
    DateBox *m_to;
    QLineEdit *m_year;
    QLineEdit *m_month;
    QComboBox *m_fee;
    ResultGrid *m_grid;
    QLabel *m_total;
};
