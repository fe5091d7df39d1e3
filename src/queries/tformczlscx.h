// Rental history query: the lease records of the rooms by room number and tenant, in the order of
// their start dates, export and the printed history report.
#pragma once
#include "queries/querywindow.h"

class QLineEdit;
class ResultGrid;

class TFormczlscx : public QueryWindow
{
    Q_OBJECT
public:
    explicit TFormczlscx(QWidget *parent = nullptr);
    ResultGrid *grid() const { return m_grid; }

public slots:
    void FormShow() override;
    void spSkinButton3Click(); // 查询
    void spSkinButton1Click(); // 导出Excel
    void spSkinButton2Click(); // 打印报表

private:
    QLineEdit *m_room;
    QLineEdit *m_tenant;
    ResultGrid *m_grid;
};
