/*
 * Builds the millimetre layout of a query report. The constructor sets the page, the title and the
 * header rules. The chained calls then add columns, sums, summary text and the page number to the
 * one BandReport that report() returns.
 */
#include "reports/queryreport.h"

namespace {
using E = ReportElement;
// The header is 19.3 mm high: the title sits at 1.6, the default upper rule at 10.3, the headings
// at 12.4 between the rules, and the lower rule at 18.0.
constexpr double HeaderHeight = 19.3;
constexpr double TitleTop = 1.6;
constexpr double TitlePoints = 15;
constexpr double LowerRule = 18.0;
constexpr double HeadingTop = 12.4;
// Each detail line is 7.7 mm high, with its fields 1.1 mm from the top and its rule at 6.3, under
// the text.
constexpr double DetailHeight = 7.7;
constexpr double FieldTop = 1.1;
constexpr double DetailRule = 6.3;
constexpr double SummaryHeight = 8.2;
} // namespace

QueryReport::QueryReport(const QString &title, double titleLeft, QPageLayout::Orientation orientation, double upperRule)
{
    m_report.title = title;
    m_report.pageSize = QPageSize(QPageSize::A4);
    m_report.orientation = orientation;
    m_report.unit = ReportUnit::Millimetre;
    m_report.margins = QMarginsF(8, 10, 8, 10);
    m_report.pointSize = 9;
    m_report.pageHeaderOnEveryPage = true;
    m_report.pageHeader = ReportBand(HeaderHeight)
                              .add(E::label(titleLeft, TitleTop, title).withPointSize(TitlePoints))
                              .add(E::hline(0, upperRule))
                              .add(E::hline(0, LowerRule));
    m_report.detail = ReportBand(DetailHeight).add(E::hline(0, DetailRule));
    m_report.summary = ReportBand(SummaryHeight);
}

QueryReport &QueryReport::column(const QString &heading, double headingLeft, const ReportElement &fieldElement)
{
    m_report.pageHeader.add(E::label(headingLeft, HeadingTop, heading));
    m_report.detail.add(fieldElement);
    return *this;
}

ReportElement QueryReport::field(double left, const QString &name)
{
    return E::field(left, FieldTop, name);
}

QueryReport &QueryReport::sum(double left, const QString &name)
{
    m_report.summary.add(E::sum(left, FieldTop, name));
    return *this;
}

QueryReport &QueryReport::summaryText(double left, const QString &text)
{
    m_report.summary.add(E::label(left, FieldTop, text));
    return *this;
}

QueryReport &QueryReport::pageNumber(double labelLeft, double numberLeft)
{
    // The summary band prints once, after the last row, so the number shown is that of the last
    // page.
    m_report.summary.add(E::label(labelLeft, FieldTop, QStringLiteral("当前页数：")));
    m_report.summary.add(E::pageNumber(numberLeft, FieldTop));
    return *this;
}
