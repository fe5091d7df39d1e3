// The four query report layouts as the engine places them, and as pdftotext reads their PDFs.
#include "reports/reportrenderer.h"
#include "reports/tformczlsbb.h"
#include "reports/tformczqkbb.h"
#include "reports/tformsfhzbb.h"
#include "reports/tformsfmxbb.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Band = PlacedItem::Band;
// Page origin and the header and detail line heights used to derive expected positions. For
// example, detail row 1's room top is Top + HeaderHeight + LineHeight + 1.1.
constexpr double Left = 8, Top = 10, HeaderHeight = 19.3, LineHeight = 7.7;

// First placed item with exactly this text on the given page, by default page 1, or nullptr.
const PlacedItem *find(const QList<PlacedItem> &items, const QString &text, int page = 1)
{
    for (const PlacedItem &it : items)
        if (it.text == text && it.page == page)
            return &it;
    return nullptr;
}

// First placed item of this detail row bound to the field name, on any page, or nullptr.
const PlacedItem *cell(const QList<PlacedItem> &items, int row, const QString &field)
{
    for (const PlacedItem &it : items)
        if (it.row == row && it.element.name == field)
            return &it;
    return nullptr;
}

// n receipts or lines: room "R<i>", amounts 0.1 received and 1.1 due, a discount of 1.
ReportRows moneyRows(int n)
{
    QList<QVariantMap> rows;
    for (int i = 0; i < n; ++i)
        rows << QVariantMap{{"fjbh", QStringLiteral("R%1").arg(i)}, {"fjmc", QStringLiteral("房间%1").arg(i)},
                            {"ysfje", 1.1}, {"zkje", 1}, {"ssje", 0.1}, {"czy", "admin"}, {"jzrq", "2024-03-05"},
                            {"sfrq", "2024-03-05"}, {"fymc", "电费"}, {"fkxm", "张三"}};
    return ReportRows::fromMaps(rows);
}

TEST(QueryReportsTest, SummaryReportPlacesHeadingsFieldsSumsAndPageNumbers)
{
    // Forty detail rows spill onto a second page, and the title is placed at the same spot on both
    // pages.
    const QList<PlacedItem> items = ReportRenderer(TFormsfhzbb::report(), moneyRows(40)).layout();
    ASSERT_EQ(ReportRenderer::pageCount(items), 2);
    for (int page : {1, 2}) {
        const PlacedItem *title = find(items, "收费汇总报表", page);
        ASSERT_NE(title, nullptr) << page;
        EXPECT_NEAR(title->rect.left(), Left + 82.6, 1e-9);
        EXPECT_NEAR(title->rect.top(), Top + 1.6, 1e-9);
        EXPECT_DOUBLE_EQ(title->element.pointSize, 15);
    }
    const PlacedItem *heading = find(items, "扣折金额");
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->rect.left(), Left + 109.3, 1e-9);
    EXPECT_NEAR(heading->rect.top(), Top + 12.4, 1e-9);
    const PlacedItem *room = cell(items, 1, "fjbh");
    EXPECT_NEAR(room->rect.left(), Left + 17.5, 1e-9);
    EXPECT_NEAR(room->rect.top(), Top + HeaderHeight + LineHeight + 1.1, 1e-9);
    EXPECT_EQ(cell(items, 1, "ysfje")->text, "1.1");

    // 40 lines of 0.1 add up to 4, 1.1 to 44; the page number is that of the summary's page.
    for (const char *text : {"合计栏：", "44", "40", "4", "当前页数："})
        EXPECT_NE(find(items, text, 2), nullptr) << text;
    // find returns the first "4" on page 2, which must be the received sum in the summary band,
    // not some other cell.
    const PlacedItem *received = find(items, "4", 2);
    EXPECT_EQ(received->band, Band::Summary);
    EXPECT_NEAR(received->rect.left(), Left + 128.3, 1e-9);
    // The page number element prints 2 on the summary's page, right of the 当前页数： label.
    const PlacedItem *pageNo = find(items, "2", 2);
    ASSERT_NE(pageNo, nullptr);
    EXPECT_EQ(pageNo->element.kind, ReportElement::Kind::PageNumber);
    EXPECT_NEAR(pageNo->rect.left(), Left + 179.9, 1e-9);
}

TEST(QueryReportsTest, DetailReportSumsTheReceivedAmountOnly)
{
    // Three rows of 0.1 received sum to 0.3. The due sum 3.3 must not appear, since only the
    // received amount is summed.
    const QList<PlacedItem> items = ReportRenderer(TFormsfmxbb::report(), moneyRows(3)).layout();
    EXPECT_NE(find(items, "收费明细报表"), nullptr);
    const PlacedItem *total = find(items, "0.3");
    ASSERT_NE(total, nullptr);
    EXPECT_NEAR(total->rect.left(), Left + 129.1, 1e-9);
    EXPECT_EQ(find(items, "3.3"), nullptr);
    int rules = 0;
    // Counts the page header rules in placement order: the first is 10.6 below Top and the second
    // 18.0 below it.
    for (const PlacedItem &it : items)
        if (it.element.kind == ReportElement::Kind::Line && it.band == Band::PageHeader)
            EXPECT_NEAR(it.rect.top() - Top, rules++ == 0 ? 10.6 : 18.0, 1e-9);
    EXPECT_EQ(rules, 2);
}

TEST(QueryReportsTest, StatusReportIsLandscapeAndPrintsEachPriceUnderItsHeading)
{
    const BandReport report = TFormczqkbb::report();
    EXPECT_EQ(report.orientation, QPageLayout::Landscape);
    // A single status row carrying only a few fields is enough to place the two price cells.
    const ReportRows rows = ReportRows::fromMaps({{{"fjbh", "101"}, {"rzjg", 50}, {"yzjg", 1200.5}, {"fjzt", "已租"}}});
    const QList<PlacedItem> items = ReportRenderer(report, rows).layout();
    const PlacedItem *daily = cell(items, 0, "rzjg");
    const PlacedItem *monthly = cell(items, 0, "yzjg");
    EXPECT_EQ(daily->text, "50");
    EXPECT_EQ(monthly->text, "1200.5");
    // Right-aligned in their boxes: 107.4 + 15.1 and 129.1 + 17.2.
    EXPECT_NEAR(daily->rect.right(), Left + 107.4 + 15.1, 1e-6);
    EXPECT_NEAR(monthly->rect.right(), Left + 129.1 + 17.2, 1e-6);
    EXPECT_NEAR(find(items, "房间出租情况报表")->rect.left(), Left + 120.7, 1e-9);
    EXPECT_NEAR(find(items, "当前页数：")->rect.left(), Left + 224.4, 1e-9);
}

QString pdfText(const BandReport &report, const ReportRows &rows)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    if (!ReportRenderer(report, rows).writePdf(pdf))
        return QString();
    QProcess p;
    // "-" makes pdftotext write the text to standard output in UTF-8. The wait is at most 30
    // seconds, and the output read so far is returned.
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(QueryReportsTest, HistoryReportTitleAndPagesReadBackFromThePdf)
{
    QList<QVariantMap> leases;
    for (int i = 0; i < 40; ++i)
        leases << QVariantMap{{"fjbh", QStringLiteral("L%1").arg(i)}, {"fkxm", "欧阳娜娜"}, {"ksrq", "2024-01-01"}, {"rs", 2}};
    const QString text = pdfText(TFormczlsbb::report(), ReportRows::fromMaps(leases));
    // pdftotext separates pages with form feeds. Empty and whitespace-only pieces are dropped, so
    // only pages with text are counted.
    const QStringList pages = text.split('\f', Qt::SkipEmptyParts).filter(QRegularExpression("\\S"));
    ASSERT_EQ(pages.size(), 2) << text.toStdString();
    for (const QString &page : pages) {
        EXPECT_TRUE(page.contains("房间出租历史报表"));
        // The heading must not read 房房间, which would come from overlapping or duplicated heading
        // text.
        EXPECT_FALSE(page.contains("房房间"));
        EXPECT_TRUE(page.contains("住户人数"));
    }
    EXPECT_TRUE(pages[0].contains("L0"));
    EXPECT_TRUE(pages[1].contains("L39"));
    EXPECT_TRUE(pages[1].contains("当前页数："));

    // Two summary rows read back as due 2.2 and received 0.2, together with the second row's room
    // and name.
    const QString summary = pdfText(TFormsfhzbb::report(), moneyRows(2));
    for (const char *word : {"收费汇总报表", "合计栏：", "2.2", "0.2", "R1", "房间1"})
        EXPECT_TRUE(summary.contains(word)) << word;
}

} // namespace
