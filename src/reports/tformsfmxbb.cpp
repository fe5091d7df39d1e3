/*
 * Builds the charge detail report from a portrait query report: a column for each field of a
 * charge line, a closing caption with the sum of the received amount under its column at 129.1,
 * and the page number.
 */
#include "reports/tformsfmxbb.h"
#include "reports/queryreport.h"

BandReport TFormsfmxbb::report()
{
    using Q = QueryReport;
    // Unlike the other query reports here, this one passes a fourth value to the query report.
    return Q(QStringLiteral("收费明细报表"), 82.6, QPageLayout::Portrait, 10.6)
        .column(QStringLiteral("房间编号"), 2.4, Q::field(2.6, QStringLiteral("fjbh")))
        .column(QStringLiteral("房间名称"), 16.9, Q::field(17.5, QStringLiteral("fjmc")))
        .column(QStringLiteral("手工单号"), 36.0, Q::field(38.6, QStringLiteral("sgdh")))
        .column(QStringLiteral("费用名称"), 52.9, Q::field(53.4, QStringLiteral("fymc")))
        .column(QStringLiteral("房客姓名"), 74.1, Q::field(75.1, QStringLiteral("fkxm")))
        .column(QStringLiteral("单价"), 95.2, Q::field(95.8, QStringLiteral("dj")))
        .column(QStringLiteral("数量"), 109.3, Q::field(110.6, QStringLiteral("sl")))
        .column(QStringLiteral("收费金额"), 129.1, Q::field(129.1, QStringLiteral("ssje")))
        .column(QStringLiteral("操作员"), 152.4, Q::field(152.9, QStringLiteral("czy")))
        .column(QStringLiteral("收费日期"), 173.6, Q::field(174.1, QStringLiteral("sfrq")))
        .summaryText(110.1, QStringLiteral("合计栏："))
        .sum(129.1, QStringLiteral("ssje"))
        .pageNumber(163.0, 179.9)
        .report();
}
