/*
 * Builds the rental status report from a landscape query report: each column gives its caption and
 * left position with the field element under it, plus the page number's position. The daily price
 * box starts at 107.4, left of its caption, and at 15.1 wide ends at 122.5, before the monthly
 * price column at 129.1. That box, 17.2 wide, ends at 146.3, before the water meter caption at
 * 152.4.
 */
#include "reports/tformczqkbb.h"
#include "reports/queryreport.h"

BandReport TFormczqkbb::report()
{
    using Q = QueryReport;
    // The prices stand right-aligned in their boxes, so their digits line up.
    return Q(QStringLiteral("房间出租情况报表"), 120.7, QPageLayout::Landscape)
        .column(QStringLiteral("房间编号"), 2.4, Q::field(2.6, QStringLiteral("fjbh")))
        .column(QStringLiteral("房间名称"), 16.9, Q::field(17.5, QStringLiteral("fjmc")))
        .column(QStringLiteral("房间类型"), 31.8, Q::field(32.3, QStringLiteral("fjlx")))
        .column(QStringLiteral("房间状态"), 48.7, Q::field(49.2, QStringLiteral("fjzt")))
        .column(QStringLiteral("房间面积"), 67.7, Q::field(68.8, QStringLiteral("fjmj")))
        .column(QStringLiteral("房间用途"), 86.8, Q::field(87.3, QStringLiteral("fjyt")))
        .column(QStringLiteral("日租价格"), 109.3, Q::field(107.4, QStringLiteral("rzjg")).inBox(15.1, Qt::AlignRight))
        .column(QStringLiteral("月租价格"), 129.1, Q::field(129.1, QStringLiteral("yzjg")).inBox(17.2, Qt::AlignRight))
        .column(QStringLiteral("水表度数"), 152.4, Q::field(155.0, QStringLiteral("sbds")))
        .column(QStringLiteral("电表度数"), 173.6, Q::field(176.2, QStringLiteral("dbds")))
        .column(QStringLiteral("出租类型"), 194.7, Q::field(195.3, QStringLiteral("czlx")))
        .column(QStringLiteral("开租日期"), 222.2, Q::field(222.8, QStringLiteral("ksrq")))
        .column(QStringLiteral("结束日期"), 245.5, Q::field(246.1, QStringLiteral("dqrq")))
        .pageNumber(224.4, 241.3)
        .report();
}
