/*
 * Sets the bands of the wide charge receipt, drawn as a ruled table. The page header holds the
 * title, the room and tenant fields, and a head row boxed by two horizontal rules and the column
 * rules. Each detail line repeats the same vertical rules over its full height, so the columns
 * join from row to row, and adds a rule under its figures. The summary lays the amounts, numbers,
 * operator and times side by side, with the note and company lines clipped below.
 */
#include "reports/tformdjdyk.h"

namespace {
using E = ReportElement;
// Pixels, as in screen layouts: 19 pixels is about 14.25 points.
constexpr double TitlePixels = 19;
// The vertical rules between the table's columns, the same in the head and in every line.
constexpr double ColumnRules[] = {1, 101, 131, 163, 215, 294, 374, 455, 540};

// Nine vertical rules, one at each entry, each running down from top for length.
void addColumnRules(ReportBand &band, double top, double length)
{
    for (double left : ColumnRules)
        band.add(E::vline(left, top, length));
}
} // namespace

void TFormdjdyk::addBands(BandReport &r) const
{
    r.pageHeader = ReportBand(106)
                       .add(E::field(224, 5, QStringLiteral("gsmc")).inBox(154, Qt::AlignHCenter).withPixelSize(TitlePixels))
                       .add(E::label(251, 28, QStringLiteral("收费凭证表")).withPixelSize(TitlePixels))
                       .add(E::label(9, 61, QStringLiteral("房间编号:")))
                       .add(E::field(73, 61, QStringLiteral("fjbh")))
                       .add(E::label(153, 61, QStringLiteral("房间名称:")))
                       .add(E::field(217, 61, QStringLiteral("fjmc")))
                       .add(E::label(297, 61, QStringLiteral("房客姓名:")))
                       .add(E::field(361, 61, QStringLiteral("fkxm")))
                       .add(E::hline(1, 80, 539))
                       .add(E::hline(1, 103, 539))
                       .add(E::label(33, 84, QStringLiteral("名称")))
                       .add(E::label(104, 84, QStringLiteral("单价")))
                       .add(E::label(133, 84, QStringLiteral("数量")))
                       .add(E::label(181, 84, QStringLiteral("金额")))
                       .add(E::label(218, 84, QStringLiteral("上月水表度数")))
                       .add(E::label(297, 84, QStringLiteral("本月水表度数")))
                       .add(E::label(380, 84, QStringLiteral("上月电表度数")))
                       .add(E::label(458, 84, QStringLiteral("本月电表度数")));
    // 80 to 103 is the span between the two horizontal rules, so the head row is closed on all
    // sides.
    addColumnRules(r.pageHeader, 80, 23);

    // Each figure ends short of the rule that closes its column.
    const auto before = [](int rule) { return ColumnRules[rule] - ColumnGap; };
    // A figure ends before rule i, the one closing its column. The price column runs from rule
    // 101, and the price ends ColumnGap short of 131. The name, clipped at 5 + 93 = 98, stays
    // inside the first column, which closes at 101.
    r.detail = ReportBand(22)
                   .add(E::field(5, 2, QStringLiteral("fymc")).inBox(93, Qt::AlignLeft, true))
                   .add(figure(105, 2, before(2), QStringLiteral("dj")))
                   .add(figure(135, 2, before(3), QStringLiteral("sl")))
                   .add(figure(166, 2, before(4), QStringLiteral("ssje"), E::Format::Fixed00))
                   .add(figure(237, 2, before(5), QStringLiteral("scsbsl")))
                   .add(figure(309, 2, before(6), QStringLiteral("bcsbsl")))
                   .add(figure(387, 2, before(7), QStringLiteral("scdbsl")))
                   .add(figure(459, 2, before(8), QStringLiteral("bcdbsl")))
                   .add(E::hline(1, 18, 543));
    // Starting at 0 and as tall as the band (22), each row's rules meet those of the rows above
    // and below.
    addColumnRules(r.detail, 0, 22);

    // The summary sets its labels and values side by side across the wide page, three or four to a
    // line.
    r.summary = ReportBand(157)
                    .add(E::label(8, 6, QStringLiteral("应收金额:")))
                    .add(E::field(69, 6, QStringLiteral("ysfje")))
                    .add(E::label(144, 6, QStringLiteral("折扣金额:")))
                    .add(E::field(205, 6, QStringLiteral("zkje")))
                    .add(E::label(280, 7, QStringLiteral("实收金额:")))
                    .add(E::field(341, 7, QStringLiteral("ssje")))
                    .add(E::label(9, 29, QStringLiteral("手工单号:")))
                    .add(E::field(70, 29, QStringLiteral("sgdh")))
                    .add(E::label(147, 29, QStringLiteral("操作员:")))
                    .add(E::field(195, 29, QStringLiteral("czy")))
                    .add(E::label(241, 29, QStringLiteral("打印时间:")))
                    .add(E::field(301, 30, QStringLiteral("dysj")))
                    .add(E::field(8, 52, QStringLiteral("zlrq")).inBox(569, Qt::AlignLeft, true))
                    .add(E::field(8, 74, QStringLiteral("bz")).inBox(190, Qt::AlignLeft, true))
                    // Right of the note, under the print time, the serial number has the room it needs.
                    .add(E::label(241, 74, QStringLiteral("单据编号:")))
                    .add(E::field(301, 74, QStringLiteral("zdlsh")))
                    .add(E::field(8, 94, QStringLiteral("gsdh")).inBox(190, Qt::AlignLeft, true))
                    .add(E::field(8, 112, QStringLiteral("gsdz")).inBox(190, Qt::AlignLeft, true))
                    .add(E::field(8, 131, QStringLiteral("gsqt")).inBox(190, Qt::AlignLeft, true));
}
