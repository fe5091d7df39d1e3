/*
 * Sets the bands of a narrow charge receipt. The page header has the company name centred over the
 * title, a rule, the room and tenant fields and the captions of the table. Each detail line holds
 * a charge name and three figures. The summary holds the amounts, the manual and serial numbers,
 * operator, times, note and company lines. Long texts are clipped to their boxes so they stop at
 * the ticket's edge.
 */
#include "reports/tformdjdy.h"

namespace {
using E = ReportElement;
// Given in pixels: at 12 pixels = 9 points, 19 pixels is about 14.25 points.
constexpr double TitlePixels = 19;
// Where the ticket's text ends on the right: the amount column runs up to it.
constexpr double TicketRight = 190;
} // namespace

void TFormdjdy::addBands(BandReport &r) const
{
    // The company name's 154-wide box from 16 centres it between 16 and 170.
    r.pageHeader = ReportBand(152)
                       .add(E::field(16, 5, QStringLiteral("gsmc")).inBox(154, Qt::AlignHCenter).withPixelSize(TitlePixels))
                       .add(E::label(43, 28, QStringLiteral("收费凭证表")).withPixelSize(TitlePixels))
                       .add(E::hline(4, 59, 174))
                       .add(E::label(9, 65, QStringLiteral("房间编号:")))
                       .add(E::field(73, 65, QStringLiteral("fjbh")))
                       .add(E::label(9, 87, QStringLiteral("房间名称:")))
                       .add(E::field(73, 87, QStringLiteral("fjmc")))
                       .add(E::label(9, 108, QStringLiteral("房客姓名:")))
                       .add(E::field(73, 108, QStringLiteral("fkxm")))
                       .add(E::label(9, 130, QStringLiteral("名称")))
                       .add(E::label(85, 130, QStringLiteral("单价")))
                       .add(E::label(118, 130, QStringLiteral("数量")))
                       .add(E::label(147, 130, QStringLiteral("金额")));
    // The charge name is clipped at 8 + 81 = 89, before the price at 92. Each figure ends
    // ColumnGap short of where the next one starts (120, then 143), and the amount runs to
    // TicketRight.
    r.detail = ReportBand(24)
                   .add(E::field(8, 5, QStringLiteral("fymc")).inBox(81, Qt::AlignLeft, true))
                   .add(figure(92, 5, 120 - ColumnGap, QStringLiteral("dj")))
                   .add(figure(120, 5, 143 - ColumnGap, QStringLiteral("sl")))
                   .add(figure(143, 5, TicketRight, QStringLiteral("ssje"), E::Format::Fixed00));
    // The serial number takes a line of its own under the footer: the ticket is too narrow to set it
    // beside another line.
    r.summary = ReportBand(266)
                    .add(E::label(8, 6, QStringLiteral("应收金额:")))
                    .add(E::field(69, 6, QStringLiteral("ysfje")))
                    .add(E::label(8, 27, QStringLiteral("折扣金额:")))
                    .add(E::field(69, 27, QStringLiteral("zkje")))
                    .add(E::label(8, 47, QStringLiteral("实收金额:")))
                    .add(E::field(69, 47, QStringLiteral("ssje")))
                    .add(E::label(9, 68, QStringLiteral("手工单号:")))
                    .add(E::field(70, 68, QStringLiteral("sgdh")))
                    .add(E::label(19, 89, QStringLiteral("操作员:")))
                    .add(E::field(67, 89, QStringLiteral("czy")))
                    .add(E::field(8, 111, QStringLiteral("zlrq")))
                    .add(E::label(8, 131, QStringLiteral("打印时间:")))
                    .add(E::field(68, 132, QStringLiteral("dysj")))
                    .add(E::field(8, 151, QStringLiteral("bz")).inBox(190, Qt::AlignLeft, true))
                    .add(E::field(8, 175, QStringLiteral("gsdh")).inBox(190, Qt::AlignLeft, true))
                    .add(E::field(8, 195, QStringLiteral("gsdz")).inBox(190, Qt::AlignLeft, true))
                    .add(E::field(8, 220, QStringLiteral("gsqt")).inBox(190, Qt::AlignLeft, true))
                    .add(E::label(9, 243, QStringLiteral("单据编号:")))
                    .add(E::field(70, 243, QStringLiteral("zdlsh")));
}
