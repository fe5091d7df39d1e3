// Charge summary query: the settled receipts by room, tenant and settlement date, their total,
// the lines of one receipt, export and the printed summary report.
#pragma once
#include "queries/querywindow.h"

class DateBox;
class QLabel;
class QLineEdit;
class ResultGrid;

class TFormsfhzcx : public QueryWindow
{
    Q_OBJECT
public:
    explicit TFormsfhzcx(QWidget *parent = nullptr);
    ResultGrid *grid() const { return m_grid; }

public slots:
    void FormShow() override;
    void spSkinButton3Click(); // 查询
    void spSkinButton1Click(); // 收费明细
    void spSkinButton2Click(); // 导出Excel
    void spSkinButton4Click(); // 打印报表

private:
    QLineEdit *m_room;
    QLineEdit *m_tenant;
    DateBox *m_from;
    DateBox *m_to;
    ResultGrid *m_grid;
    QLabel *m_total;
};
