/*
 * Turns one ReceiptContent into a BandReport. report() sets B5 paper, layout-pixel units, the left
 * margin and the values the fields look up, then lets the concrete layout add its bands. preview()
 * and print() build the report and the rows again on each call.
 */
#include "reports/receiptlayout.h"
#include "reports/reportpreview.h"

ReceiptLayout::ReceiptLayout(ReceiptContent content) : m_content(std::move(content)) {}

BandReport ReceiptLayout::report() const
{
    BandReport r;
    r.title = QStringLiteral("收费凭证表");
    r.pageSize = QPageSize(QPageSize::B5);
    r.orientation = QPageLayout::Portrait;
    r.unit = ReportUnit::LayoutPixel;
    // Only the left margin comes from the print header (zleft); the top, right and bottom margins
    // are 0.
    r.margins = QMarginsF(m_content.leftMargin, 0, 0, 0);
    r.pointSize = 9; // body text 12 pixels high
    r.pageHeaderOnEveryPage = false;
    // These keys are the names the bands' fields ask for: zlrq carries the lease period and dysj
    // the print time. BandReport::value matches them without regard to case.
    r.values = {
        {QStringLiteral("gsmc"), m_content.gsmc},
        {QStringLiteral("fjbh"), m_content.fjbh},
        {QStringLiteral("fjmc"), m_content.fjmc},
        {QStringLiteral("fkxm"), m_content.fkxm},
        {QStringLiteral("ysfje"), m_content.ysfje},
        {QStringLiteral("zkje"), m_content.zkje},
        {QStringLiteral("ssje"), m_content.ssje},
        {QStringLiteral("sgdh"), m_content.sgdh},
        {QStringLiteral("zdlsh"), m_content.zdlsh},
        {QStringLiteral("czy"), m_content.czy},
        {QStringLiteral("zlrq"), m_content.leasePeriod},
        {QStringLiteral("bz"), m_content.bz},
        {QStringLiteral("gsdh"), m_content.gsdh},
        {QStringLiteral("gsdz"), m_content.gsdz},
        {QStringLiteral("gsqt"), m_content.gsqt},
        {QStringLiteral("dysj"), m_content.printTime},
    };
    addBands(r);
    return r;
}

ReportElement ReceiptLayout::figure(double left, double top, double right, const QString &name,
                                    ReportElement::Format format)
{
    // For example, a left of 100 and a right of 160 give a box 60 layout pixels wide, with the
    // figure's right edge at 160.
    return ReportElement::field(left, top, name, format).inBox(right - left, Qt::AlignRight).shrunkToFit();
}

ReportRows ReceiptLayout::rows() const
{
    return ReportRows::fromMaps(m_content.lines);
}

void ReceiptLayout::preview(QWidget *parent) const
{
    ReportPreview::preview(report(), rows(), parent);
}

bool ReceiptLayout::print(QWidget *parent) const
{
    return ReportPreview::print(report(), rows(), parent);
}
