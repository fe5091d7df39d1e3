// The frame every query report shares: A4, 10 mm top and bottom and 8 mm side margins, on every
// page a header with the title, two rules and the column headings, a ruled line per row, and a
// summary band after the last row with the page number.
#pragma once
#include "reports/bandreport.h"

class QueryReport
{
public:
    // The upper header rule sits at 10.3 mm in most reports.
    QueryReport(const QString &title, double titleLeft, QPageLayout::Orientation orientation, double upperRule = 10.3);

    // A heading in the page header and its field on each detail line (see field()).
    QueryReport &column(const QString &heading, double headingLeft, const ReportElement &fieldElement);
    // A field at the top of the detail line, left-aligned and as wide as its text.
    static ReportElement field(double left, const QString &name);
    // The sum of a column over every printed row, in the summary band.
    QueryReport &sum(double left, const QString &name);
    QueryReport &summaryText(double left, const QString &text);
    // "当前页数：" and the page number, in the summary band.
    QueryReport &pageNumber(double labelLeft, double numberLeft);

    const BandReport &report() const { return m_report; }

private:
    BandReport m_report;
};
