/*
 * Builds the charge summary report: ten columns of the receipts' fields, then a closing line with
 * its caption and sums of the receivable, discount and received amounts, and the page number.
 */
#include "reports/tformsfhzbb.h"
#include "reports/queryreport.h"

BandReport TFormsfhzbb::report()
{
    using Q = QueryReport;
    // Each sum totals its field over every detail row, reading the same names as the columns. The
    // sums sit roughly under the columns of the same amounts.
    return Q(QStringLiteral("收费汇总报表"), 82.6, QPageLayout::Portrait)
        .column(QStringLiteral("手工单号"), 2.4, Q::field(2.6, QStringLiteral("sgdh")))
        .column(QStringLiteral("房间编号"), 16.9, Q::field(17.5, QStringLiteral("fjbh")))
        .column(QStringLiteral("房间名称"), 31.8, Q::field(32.3, QStringLiteral("fjmc")))
        .column(QStringLiteral("房间类型"), 48.7, Q::field(49.2, QStringLiteral("fjlx")))
        .column(QStringLiteral("房客姓名"), 67.7, Q::field(68.8, QStringLiteral("fkxm")))
        .column(QStringLiteral("应收金额"), 86.8, Q::field(87.3, QStringLiteral("ysfje")))
        .column(QStringLiteral("扣折金额"), 109.3, Q::field(110.6, QStringLiteral("zkje")))
        .column(QStringLiteral("实收金额"), 129.1, Q::field(129.1, QStringLiteral("ssje")))
        .column(QStringLiteral("操作员"), 152.4, Q::field(157.2, QStringLiteral("czy")))
        .column(QStringLiteral("收费日期"), 173.6, Q::field(174.1, QStringLiteral("jzrq")))
        .summaryText(72.0, QStringLiteral("合计栏："))
        .sum(87.0, QStringLiteral("ysfje"))
        .sum(110.6, QStringLiteral("zkje"))
        .sum(128.3, QStringLiteral("ssje"))
        .pageNumber(163.0, 179.9)
        .report();
}
