/*
 * Builds the rental history report from a query report: each column pairs its caption and left
 * position with the field element shown under it, and the page number takes its own position. The
 * tenant name's box, 17.2 wide from 129.1, ends at 146.3, before the occupants' caption at 152.4.
 */
#include "reports/tformczlsbb.h"
#include "reports/queryreport.h"

BandReport TFormczlsbb::report()
{
    using Q = QueryReport;
    // A long tenant name is cut at its box, so it never runs into the occupants.
    return Q(QStringLiteral("房间出租历史报表"), 72.0, QPageLayout::Portrait)
        .column(QStringLiteral("房间编号"), 2.4, Q::field(2.6, QStringLiteral("fjbh")))
        .column(QStringLiteral("房间名称"), 16.9, Q::field(17.5, QStringLiteral("fjmc")))
        .column(QStringLiteral("房间类型"), 31.8, Q::field(32.3, QStringLiteral("fjlx")))
        .column(QStringLiteral("电表度数"), 48.7, Q::field(49.2, QStringLiteral("dbds")))
        .column(QStringLiteral("水表度数"), 67.7, Q::field(68.8, QStringLiteral("sbds")))
        .column(QStringLiteral("开租日期"), 86.8, Q::field(87.3, QStringLiteral("ksrq")))
        .column(QStringLiteral("到期日期"), 109.3, Q::field(109.5, QStringLiteral("dqrq")))
        .column(QStringLiteral("房客姓名"), 129.1, Q::field(129.1, QStringLiteral("fkxm")).inBox(17.2, Qt::AlignLeft, true))
        .column(QStringLiteral("住户人数"), 152.4, Q::field(157.2, QStringLiteral("rs")))
        .pageNumber(163.0, 179.9)
        .report();
}
