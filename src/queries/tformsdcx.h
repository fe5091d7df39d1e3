// Water and electricity query: the settled electricity or water lines of a year and month with
// their meter readings, by room and tenant, their total and export.
#pragma once
#include "queries/querywindow.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class ResultGrid;

class TFormsdcx : public QueryWindow
{
    Q_OBJECT
public:
    explicit TFormsdcx(QWidget *parent = nullptr);
    ResultGrid *grid() const { return m_grid; }

public slots:
    // This year and month, the electricity columns.
    void FormShow() override;
    void spSkinButton3Click(); // 查询
    void spSkinButton2Click(); // 导出Excel
    // 电费 / 水费: the other meter columns, and the query runs again at once.
    void radioClick();

private:
    QLineEdit *m_room;
    QLineEdit *m_tenant;
    QLineEdit *m_year;
    QLineEdit *m_month;
    QRadioButton *rb1; // 电费
    QRadioButton *rb2; // 水费
    ResultGrid *m_grid;
    QLabel *m_total;
};
