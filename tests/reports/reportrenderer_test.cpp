// Where the renderer places bands and elements: pages, positions, page breaks, sums and page numbers.
#include "samplereports.h"

#include "reports/reportrenderer.h"

#include <gtest/gtest.h>

namespace {

using Band = PlacedItem::Band;

// Lays the report out over the rows with a fresh renderer; every test reads positions from this
// flat list, where each item carries its page, band, rectangle and text.
QList<PlacedItem> placed(const BandReport &report, const ReportRows &rows)
{
    return ReportRenderer(report, rows).layout();
}

// Collects copies of every placed item whose text equals the given one, in layout order, so a size
// of 1 proves a value was placed exactly once.
QList<PlacedItem> withText(const QList<PlacedItem> &items, const QString &text)
{
    QList<PlacedItem> found;
    for (const PlacedItem &it : items) {
        if (it.text == text)
            found.append(it);
    }
    return found;
}

// Returns the first item of the given row whose element has that name, or nullptr when there is
// none; the pointer points into the list, so the list must outlive it.
const PlacedItem *cell(const QList<PlacedItem> &items, int row, const QString &field)
{
    for (const PlacedItem &it : items) {
        if (it.row == row && it.element.name == field)
            return &it;
    }
    return nullptr;
}

// Pages of the items in their order, for comparing with an expected list such as {1, 2}.
QList<int> pagesOf(const QList<PlacedItem> &items)
{
    QList<int> pages;
    for (const PlacedItem &it : items)
        pages.append(it.page);
    return pages;
}

// A4 is 297 mm high: 10 mm margins and a 19.3 mm header leave room for 33 rows of 7.7 mm.
TEST(ReportRendererTest, BreaksPagesAndRepeatsTheHeaderOverALongDetail)
{
    const ReportRows rows = chargeRows(60);
    const QList<PlacedItem> items = placed(chargeReport(), rows);
    // At 33 rows a page, rows 0 to 32 fill page 1, and rows 33 to 59 and the summary fit on page
    // 2.
    ASSERT_EQ(ReportRenderer::pageCount(items), 2);

    const QList<PlacedItem> titles = withText(items, QStringLiteral("收费汇总报表"));
    ASSERT_EQ(pagesOf(titles), (QList<int>{1, 2}));
    for (const PlacedItem &t : titles) {
        EXPECT_EQ(t.band, Band::PageHeader);
        // The left margin is 8 mm (the rules below start there) and the title's own x is 82.6; its
        // top is the 10 mm margin plus 1.6 mm in its band.
        EXPECT_NEAR(t.rect.left(), 8 + 82.6, 1e-9);
        EXPECT_NEAR(t.rect.top(), 10 + 1.6, 1e-9);
    }

    // The detail starts below the top margin and the header, and the field sits 1.1 mm into its
    // band.
    const double firstRowTop = 10 + 19.3 + 1.1;
    // Row 32 is the last on page 1 (30.4 + 32 * 7.7 = 276.8); row 33 starts page 2 at the same
    // top, and row 59 is the 27th row there, 26 steps down.
    struct { int row; int page; double top; } expected[] = {
        {0, 1, firstRowTop}, {32, 1, firstRowTop + 32 * 7.7}, {33, 2, firstRowTop}, {59, 2, firstRowTop + 26 * 7.7},
    };
    for (const auto &e : expected) {
        const PlacedItem *it = cell(items, e.row, QStringLiteral("fjbh"));
        ASSERT_NE(it, nullptr) << e.row;
        EXPECT_EQ(it->page, e.page) << e.row;
        EXPECT_NEAR(it->rect.top(), e.top, 1e-9) << e.row;
        EXPECT_NEAR(it->rect.left(), 8 + 2.6, 1e-9);
        // Each sample row's field holds R and its number padded to three digits, e.g. R007 for row
        // 7.
        EXPECT_EQ(it->text, QStringLiteral("R%1").arg(e.row, 3, 10, QChar('0')));
    }
    // Field names of the rows match without regard to case (the row holds "Fjmc").
    EXPECT_EQ(cell(items, 7, QStringLiteral("fjmc"))->text, QStringLiteral("房间7"));
    // Amounts go through the report's format, with at least two digits before the point and two
    // after, so 0.1 reads 00.10.
    EXPECT_EQ(cell(items, 7, QStringLiteral("ssje"))->text, QStringLiteral("00.10"));

    // The summary follows the last row on page 2; 60 times 0.1 is summed exactly as 6.
    const PlacedItem &total = withText(items, QStringLiteral("合计栏："))[0];
    EXPECT_EQ(total.page, 2);
    EXPECT_EQ(total.band, Band::Summary);
    // With 27 rows on page 2, the summary band starts at 10 + 19.3 + 207.9 = 237.2 mm, and the
    // text sits 1.0 mm into it.
    EXPECT_NEAR(total.rect.top(), 10 + 19.3 + 27 * 7.7 + 1.0, 1e-9);
    // The same total is placed twice: once plain and once through the amount format.
    EXPECT_EQ(withText(items, QStringLiteral("6")).size(), 1);
    EXPECT_EQ(withText(items, QStringLiteral("06.00")).size(), 1);
    EXPECT_EQ(pagesOf(withText(items, QStringLiteral("第2页"))), (QList<int>{2}));
}

TEST(ReportRendererTest, SumsNumbersGivenAsTextAndCountsNullAsZero)
{
    // A double, another double, a number held as text, a null, and a row without the field: the
    // last two add nothing, so the total is 0.1 + 0.2 + 12.5 = 12.8.
    const QList<QVariantMap> lines = {
        {{QStringLiteral("ssje"), 0.1}},
        {{QStringLiteral("ssje"), 0.2}},
        {{QStringLiteral("ssje"), QStringLiteral("12.5")}},
        {{QStringLiteral("ssje"), QVariant()}},
        {{QStringLiteral("fjbh"), QStringLiteral("no amount")}},
    };
    const QList<PlacedItem> items = placed(chargeReport(), ReportRows::fromMaps(lines));
    // The plain total must read 12.8, with no trailing binary digits left over from 0.1 + 0.2.
    EXPECT_EQ(withText(items, QStringLiteral("12.8")).size(), 1);
    EXPECT_EQ(withText(items, QStringLiteral("12.80")).size(), 1);
}

TEST(ReportRendererTest, RulesAcrossTheBandSpanThePageBetweenItsMargins)
{
    for (const auto orientation : {QPageLayout::Portrait, QPageLayout::Landscape}) {
        BandReport report = chargeReport();
        report.orientation = orientation;
        const double paperWidth = orientation == QPageLayout::Portrait ? 210 : 297;
        const QList<PlacedItem> items = placed(report, chargeRows(1));
        int rules = 0;
        for (const PlacedItem &it : items) {
            if (it.element.kind != ReportElement::Kind::Line)
                continue;
            ++rules;
            EXPECT_NEAR(it.rect.left(), 8, 1e-9);
            // An 8 mm margin on each side: 210 - 16 = 194 in portrait and 297 - 16 = 281 in
            // landscape.
            EXPECT_NEAR(it.rect.width(), paperWidth - 16, 1e-6);
            // A rule is a rectangle of zero height, so only its left and width carry the layout.
            EXPECT_EQ(it.rect.height(), 0);
        }
        EXPECT_EQ(rules, 3);  // two under the header, one under the row
    }
}

// One case of the table: how many rows are fed in, whether the page header repeats, and the
// expected page count, summary page and summary band top in mm.
struct BreakCase {
    const char *what;
    int rows;
    bool headerOnEveryPage;
    int pages;
    int summaryPage;
    double summaryTop;  // top of the summary band
};

TEST(ReportRendererTest, PlacesTheSummaryOnceAfterTheLastRow)
{
    // 33 rows fill page 1 exactly (33 * 7.7 = 254.1 of 257.7 mm), so the summary opens page 2. In
    // the last case page 2 has no header: rows 33 to 39 start at the 10 mm margin, and the summary
    // follows at 10 + 7 * 7.7 = 63.9.
    const BreakCase cases[] = {
        {"no rows: summary under the header", 0, true, 1, 1, 10 + 19.3},
        {"full first page: summary moves to a new page under its header", 33, true, 2, 2, 10 + 19.3},
        {"header on the first page only: page 2 starts at the top margin", 40, false, 2, 2, 10 + 7 * 7.7},
    };
    for (const BreakCase &c : cases) {
        BandReport report = chargeReport();
        report.pageHeaderOnEveryPage = c.headerOnEveryPage;
        const QList<PlacedItem> items = placed(report, chargeRows(c.rows));
        EXPECT_EQ(ReportRenderer::pageCount(items), c.pages) << c.what;
        const QList<PlacedItem> totals = withText(items, QStringLiteral("合计栏："));
        ASSERT_EQ(totals.size(), 1) << c.what;
        EXPECT_EQ(totals[0].page, c.summaryPage) << c.what;
        EXPECT_NEAR(totals[0].rect.top(), c.summaryTop + 1.0, 1e-9) << c.what;
        const int titles = int(withText(items, QStringLiteral("收费汇总报表")).size());
        // With the header on every page, the title appears once per page; otherwise only on page
        // 1.
        EXPECT_EQ(titles, c.headerOnEveryPage ? c.pages : 1) << c.what;
        if (c.rows > 33) {
            EXPECT_EQ(cell(items, 33, QStringLiteral("fjbh"))->page, 2) << c.what;
            EXPECT_NEAR(cell(items, 33, QStringLiteral("fjbh"))->rect.top(), 10 + 1.1, 1e-9) << c.what;
        }
    }
}

TEST(ReportRendererTest, EmptyReportSumsToZeroAndPageNumbersKnowTheTotal)
{
    BandReport report = chargeReport();
    // Replaces the summary's last element with a page number that also shows the total, and gives
    // the header one too, so numbering is checked in two bands.
    report.summary.elements.last() = ReportElement::pageNumber(163.0, 1.0, QStringLiteral("第%1页/共%2页"));
    report.pageHeader.add(ReportElement::pageNumber(180, 1.6, QStringLiteral("%1/%2")));
    QList<PlacedItem> items = placed(report, chargeRows(0));
    // No rows still give a summary whose total is zero, both plain and formatted.
    EXPECT_EQ(withText(items, QStringLiteral("0")).size(), 1);
    EXPECT_EQ(withText(items, QStringLiteral("00.00")).size(), 1);
    EXPECT_EQ(withText(items, QStringLiteral("第1页/共1页")).size(), 1);

    // 70 rows make three pages (33, 33, then 4 rows and the summary); the header number is placed
    // once per page, and the total of 3 is already right on page 1.
    items = placed(report, chargeRows(70));
    EXPECT_EQ(pagesOf(withText(items, QStringLiteral("3/3"))), (QList<int>{3}));
    EXPECT_EQ(pagesOf(withText(items, QStringLiteral("1/3"))), (QList<int>{1}));
    EXPECT_EQ(withText(items, QStringLiteral("第3页/共3页")).size(), 1);
}

TEST(ReportRendererTest, PixelLayoutUsesItsUnitBoxesAndValues)
{
    QList<QVariantMap> lines = {
        {{QStringLiteral("fymc"), QStringLiteral("房租租金")}, {QStringLiteral("ssje"), 1500.0}},
        {{QStringLiteral("fymc"), QStringLiteral("电费")}, {QStringLiteral("ssje"), 5}},
    };
    const QList<PlacedItem> items = placed(ticketReport(), ReportRows::fromMaps(lines));
    ASSERT_EQ(ReportRenderer::pageCount(items), 1);

    // Fields outside the detail band show the report's values.
    const PlacedItem &company = withText(items, QStringLiteral("东城物业"))[0];
    // Centred in a 154-pixel box at x 16, after the 2-pixel left margin: 2 + 16 + 77 = 95.
    EXPECT_NEAR(company.rect.center().x(), 2 + 16 + 154 / 2.0, 1e-6);  // centred in its box
    EXPECT_GT(company.rect.width(), 0);
    EXPECT_LT(company.rect.width(), 154);
    const PlacedItem &room = withText(items, QStringLiteral("101"))[0];
    EXPECT_NEAR(room.rect.left(), 2 + 73, 1e-9);
    EXPECT_NEAR(room.rect.top(), 65, 1e-9);

    // Detail rows follow the 152-pixel header, 24 pixels apart; amounts are right-aligned in their box.
    const PlacedItem *amount = cell(items, 1, QStringLiteral("ssje"));
    EXPECT_EQ(amount->text, QStringLiteral("05.00"));
    // Row 1 starts at 152 + 24 = 176, and the field sits 5 pixels into it: 181.
    EXPECT_NEAR(amount->rect.top(), 152 + 24 + 5, 1e-9);
    // Right-aligned, so the text ends at the box's right edge, 2 + 143 + 40 = 185, whatever its
    // width.
    EXPECT_NEAR(amount->rect.right(), 2 + 143 + 40, 1e-6);
    EXPECT_EQ(cell(items, 0, QStringLiteral("ssje"))->text, QStringLiteral("1500.00"));

    const PlacedItem &due = withText(items, QStringLiteral("3500"))[0];
    EXPECT_EQ(due.band, Band::Summary);
    // The summary follows the two rows at 152 + 48 = 200, plus the element's 6-pixel offset.
    EXPECT_NEAR(due.rect.top(), 152 + 2 * 24 + 6, 1e-9);

    // A rule across the band: ISO B5 is 176 mm wide, at 96 layout pixels per inch.
    for (const PlacedItem &it : items) {
        // Only lines marked to span the band are checked: 176 / 25.4 * 96 = 665.2 pixels of paper,
        // less 2, gives 663.2.
        if (it.element.kind == ReportElement::Kind::Line && it.element.width == ReportElement::BandWidth)
            EXPECT_NEAR(it.rect.width(), 176 / 25.4 * 96 - 2, 0.01);
    }
}

// A figure wider than its box is set smaller, right-aligned and on its neighbours' baseline; one
// that fits keeps the report's size.
TEST(ReportRendererTest, ShrinksATextTooWideForItsBoxOnly)
{
    BandReport report = ticketReport();
    // A 25-pixel box at x 92, right-aligned, whose text may be set smaller when it does not fit.
    report.detail.add(ReportElement::field(92, 5, QStringLiteral("dj")).inBox(25, Qt::AlignRight).shrunkToFit());
    // 12 fits the box; 123456.5 is too wide for it.
    const QList<QVariantMap> lines = {{{QStringLiteral("dj"), 12}}, {{QStringLiteral("dj"), 123456.5}}};
    const QList<PlacedItem> items = placed(report, ReportRows::fromMaps(lines));
    const PlacedItem *fits = cell(items, 0, QStringLiteral("dj"));
    const PlacedItem *shrunk = cell(items, 1, QStringLiteral("dj"));
    ASSERT_NE(fits, nullptr);
    ASSERT_NE(shrunk, nullptr);
    EXPECT_EQ(fits->element.pointSize, 0);  // the report's size
    EXPECT_GT(shrunk->element.pointSize, 0);
    EXPECT_LT(shrunk->element.pointSize, report.pointSize);
    for (const PlacedItem *it : {fits, shrunk}) {
        // Both end at the box's right edge, 2 + 92 + 25 = 119, and neither starts left of the box.
        EXPECT_NEAR(it->rect.right(), 2 + 92 + 25, 1e-6) << it->text.toStdString();
        EXPECT_GE(it->rect.left(), 2 + 92 - 1e-6) << it->text.toStdString();
    }
    // Both baselines sit the same way below their row's top, so the smaller text starts lower.
    const double rowTop = 152;
    // Row 1 begins at 176; against each row's own top, the smaller text starts lower and ends
    // higher.
    EXPECT_GT(shrunk->rect.top() - (rowTop + 24), fits->rect.top() - rowTop);
    EXPECT_LT(shrunk->rect.bottom() - (rowTop + 24), fits->rect.bottom() - rowTop);
}

} // namespace
