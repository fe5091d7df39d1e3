// The two receipt layouts on the report engine: what they place where, the "00.00" amounts, the
// readings only on the wide table, the left margin of the print settings, figures that stay inside
// their columns, the serial and manual numbers, and the same words in the PDF that pdftotext reads
// back.
#include "chargetest.h"

#include "leasing/settlementreceipt.h"
#include "leasing/tformjsgl.h"
#include "reports/reportpreview.h"
#include "reports/reportrenderer.h"
#include "reports/tformdjdy.h"
#include "reports/tformdjdyk.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>

namespace {

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString pdfText(const QString &pdf)
{
    return run("pdftotext", {"-layout", "-enc", "UTF-8", pdf, "-"});
}

// A word as pdftotext finds it on the first page, in points from the paper's top-left corner.
struct PdfWord {
    QString text;
    QRectF rect;
};

QList<PdfWord> pdfWords(const QString &pdf)
{
    const QString html = run("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
    static const QRegularExpression re(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">([^<]*)</word>)re");
    QList<PdfWord> words;
    for (const QRegularExpressionMatch &m : re.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({m.captured(5), QRectF(topLeft, bottomRight)});
    }
    return words;
}

bool isText(const PlacedItem &i)
{
    return i.element.kind != ReportElement::Kind::Line;
}

// A figure of a charge line: a field right-aligned in its column.
bool isFigure(const PlacedItem &i)
{
    return i.band == PlacedItem::Band::Detail && i.element.kind == ReportElement::Kind::Field
           && (i.element.alignment & Qt::AlignRight);
}

QList<PlacedItem> inBand(const QList<PlacedItem> &items, PlacedItem::Band band, int row = -1)
{
    QList<PlacedItem> found;
    for (const PlacedItem &i : items)
        if (i.band == band && i.row == row)
            found.append(i);
    return found;
}

// No two texts of the list share a point, and no vertical rule of it runs through a text.
void expectApart(const QList<PlacedItem> &items, const std::string &where)
{
    for (const PlacedItem &a : items) {
        if (!isText(a) || a.text.isEmpty())
            continue;
        for (const PlacedItem &b : items) {
            if (&a == &b || (isText(b) && b.text.isEmpty()))
                continue;
            if (isText(b))
                EXPECT_FALSE(a.rect.intersects(b.rect)) << where << ": " << a.text.toStdString() << " / " << b.text.toStdString();
            else if (b.rect.height() > 0)
                EXPECT_FALSE(b.rect.left() > a.rect.left() && b.rect.left() < a.rect.right())
                    << where << ": rule at " << b.rect.left() << " through " << a.text.toStdString();
        }
    }
}

// The first placed item with this text, or a default one (page 0) when there is none.
PlacedItem placed(const QList<PlacedItem> &items, const QString &text)
{
    for (const PlacedItem &i : items)
        if (i.text == text)
            return i;
    return {0};
}

} // namespace

class ReceiptTest : public ChargeTest
{
protected:
    void SetUp() override
    {
        ChargeTest::SetUp();
        exec("update zf_dyszb set gsmc='东城公寓',gsdh='电话：0571-8888',gsdz='地址：河坊街1号',gsqt='谢谢惠顾',zleft=12");
        exec("insert into zf_fjsfmxlsb(zdlsh,sgdh,fjbh,fymc,sflx,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,ysfje,zkje,ssje) values"
             "('XZ24030500100001','M-1','101','卫生费','',0,0,0,0,1,5,5,0,5),"
             "('XZ24030500100001','M-1','101','房租租金','房租租金',0,0,0,0,1.5,1000,1500,0,1500),"
             "('XZ24030500100001','M-9','101','电费','电费',1200,1350.5,0,0,150.5,0.6,90.3,0,90.3),"
             "('XZ24030500100001','M-9','101','押金','押金',0,0,30,42,-1,300,-300,0,-300)");
    }
    void TearDown() override
    {
        ReportPreview::setSink({});
        ChargeTest::TearDown();
    }
    ReceiptContent content() const
    {
        return readReceiptContent("101", {"1295.3", "0", "1295.3", "月底前付清"});
    }
    // Lines whose figures ran into each other: a four-digit price before a quantity of 3, a
    // fractional area, a refund and four-digit meter readings.
    void addCrowdedLines()
    {
        exec("delete from zf_fjsfmxlsb");
        exec("insert into zf_fjsfmxlsb(zdlsh,sgdh,fjbh,fymc,sflx,scdbsl,bcdbsl,scsbsl,bcsbsl,sl,dj,ysfje,zkje,ssje) values"
             "('XZ24030500100001','M-1','101','房租租金','房租租金',0,0,0,0,3,1200,3600,0,3600),"
             "('XZ24030500100001','M-1','101','物业管理费','物业管理费',0,0,0,0,25.5,8,204,0,204),"
             "('XZ24030500100001','M-1','101','押金','押金',0,0,0,0,-1,500,-500,0,-500),"
             "('XZ24030500100001','M-1','101','电费','电费',1200,1350.5,0,0,150.5,0.6,90.3,0,90.3)");
    }
};

TEST_F(ReceiptTest, ContentComesFromTheRoomThePrintSettingsAndThePendingLines)
{
    const ReceiptContent c = content();
    EXPECT_EQ(c.gsmc, "东城公寓");
    EXPECT_EQ(c.leftMargin, 12);
    EXPECT_EQ(c.fjbh, "101");
    EXPECT_EQ(c.fjmc, "东101");
    EXPECT_EQ(c.fkxm, "张三");
    EXPECT_EQ(c.sgdh, "M-9");
    EXPECT_EQ(c.czy, "admin");
    EXPECT_EQ(c.leasePeriod, "租赁日期从：2024-03-01到2024-05-31");
    EXPECT_EQ(c.printTime, pinnedNow());
    ASSERT_EQ(c.lines.size(), 4);
    EXPECT_EQ(c.lines[2].value("bcdbsl").toDouble(), 1350.5);

    settings->strdysd = "0";
    EXPECT_NE(dynamic_cast<TFormdjdy *>(receiptLayout(c).get()), nullptr);
    settings->strdysd = "1";
    EXPECT_NE(dynamic_cast<TFormdjdyk *>(receiptLayout(c).get()), nullptr);
}

TEST_F(ReceiptTest, LayoutsPlaceTheirTextsWithTheMarginAndAmountsInTheFixedFormat)
{
    const TFormdjdy narrow(content());
    const TFormdjdyk wide(content());
    struct Expect { QString text; double left, top; };
    struct Case { const ReceiptLayout *layout; double detailTop, amountLeft, summaryTop; QList<Expect> at; };
    // Detail rows follow the page header (152 / 106 high), 24 / 22 apart.
    const Case cases[] = {
        {&narrow, 152, 143, 152 + 4 * 24,
         {{"收费凭证表", 43, 28}, {"房间编号:", 9, 65}, {"101", 73, 65}, {"东101", 73, 87}, {"张三", 73, 108},
          {"名称", 9, 130}, {"金额", 147, 130}}},
        {&wide, 106, 166, 106 + 4 * 22,
         {{"收费凭证表", 251, 28}, {"房间编号:", 9, 61}, {"101", 73, 61}, {"东101", 217, 61}, {"张三", 361, 61},
          {"上月水表度数", 218, 84}, {"本月电表度数", 458, 84}}},
    };
    for (const Case &c : cases) {
        const QList<PlacedItem> items = ReportRenderer(c.layout->report(), c.layout->rows()).layout();
        const bool isWide = c.layout == &wide;
        EXPECT_EQ(ReportRenderer::pageCount(items), 1);
        for (const Expect &e : c.at) {
            const PlacedItem i = placed(items, e.text);
            EXPECT_EQ(i.page, 1) << e.text.toStdString();
            EXPECT_NEAR(i.rect.left(), 12 + e.left, 0.01) << e.text.toStdString();
            EXPECT_NEAR(i.rect.top(), e.top, 0.01) << e.text.toStdString();
        }
        const QStringList amounts = {"05.00", "1500.00", "90.30", "-300.00"};
        for (int row = 0; row < amounts.size(); ++row) {
            const PlacedItem i = placed(items, amounts[row]);
            EXPECT_EQ(i.row, row) << amounts[row].toStdString();
            EXPECT_NEAR(i.box.left(), 12 + c.amountLeft, 0.01);  // the column's left edge; the figure is right-aligned in it
            EXPECT_NEAR(i.rect.top(), c.detailTop + row * (isWide ? 22 : 24) + (isWide ? 2 : 5), 0.01);
        }
        // Prices and quantities in the general form; the typed totals as they stand.
        EXPECT_EQ(placed(items, "150.5").row, 2);
        EXPECT_EQ(placed(items, "-1").row, 3);
        EXPECT_EQ(placed(items, "1295.3").band, PlacedItem::Band::Summary);
        EXPECT_NEAR(placed(items, "应收金额:").rect.top(), c.summaryTop + 6, 0.01);
        for (const QString &t : {"东城公寓", "M-9", "admin", "租赁日期从：2024-03-01到2024-05-31", "月底前付清",
                                 "电话：0571-8888", "地址：河坊街1号", "谢谢惠顾", "2024-03-05 10:00:00"})
            EXPECT_EQ(placed(items, t).page, 1) << t.toStdString();
        // Only the wide table prints the readings.
        EXPECT_EQ(placed(items, "1350.5").page, isWide ? 1 : 0);
        EXPECT_EQ(placed(items, "42").page, isWide ? 1 : 0);
    }
}

TEST_F(ReceiptTest, PdfShowsTheReceiptText)
{
    QTemporaryDir dir;
    const QString narrowPdf = dir.filePath("narrow.pdf"), widePdf = dir.filePath("wide.pdf");
    const TFormdjdy narrow(content());
    const TFormdjdyk wide(content());
    ASSERT_TRUE(ReportRenderer(narrow.report(), narrow.rows()).writePdf(narrowPdf));
    ASSERT_TRUE(ReportRenderer(wide.report(), wide.rows()).writePdf(widePdf));
    for (const QString &pdf : {narrowPdf, widePdf}) {
        const QString text = pdfText(pdf);
        for (const QString &t : {"东城公寓", "收费凭证表", "房间编号:", "房客姓名:", "张三", "卫生费", "05.00", "1500.00",
                                 "-300.00", "应收金额:", "1295.3", "租赁日期从：2024-03-01到2024-05-31", "谢谢惠顾",
                                 "单据编号:", "XZ24030500100001", "手工单号:", "M-9"})
            EXPECT_TRUE(text.contains(t)) << pdf.toStdString() << " lacks " << t.toStdString();
        EXPECT_EQ(text.contains("上月电表度数"), pdf == widePdf);
        // The Song face is installed with the program and carries the whole receipt.
        const QString fonts = run("pdffonts", {pdf});
        EXPECT_TRUE(fonts.contains("UMing")) << fonts.toStdString();
        EXPECT_EQ(fonts.count("CID TrueType"), 1) << fonts.toStdString();
    }
}

TEST_F(ReceiptTest, FiguresStayInsideTheirColumnsOnBothLayouts)
{
    addCrowdedLines();
    const TFormdjdy narrow(content());
    const TFormdjdyk wide(content());
    const QList<QStringList> lineTexts = {{"房租租金", "1200", "3", "3600.00"},
                                          {"物业管理费", "8", "25.5", "204.00"},
                                          {"押金", "500", "-1", "-500.00"},
                                          {"电费", "0.6", "150.5", "90.30"}};
    QTemporaryDir dir;
    for (const ReceiptLayout *layout : {static_cast<const ReceiptLayout *>(&narrow), static_cast<const ReceiptLayout *>(&wide)}) {
        const bool isWide = layout == &wide;
        const std::string name = isWide ? "wide" : "narrow";
        const QString pdf = dir.filePath(QString::fromStdString(name) + ".pdf");
        QList<PlacedItem> items;
        ASSERT_TRUE(ReportRenderer(layout->report(), layout->rows()).writePdf(pdf, &items));
        const QList<PdfWord> words = pdfWords(pdf);
        for (int row = 0; row < lineTexts.size(); ++row) {
            const QList<PlacedItem> line = inBand(items, PlacedItem::Band::Detail, row);
            expectApart(line, name + " line " + std::to_string(row));
            QStringList shown;
            for (const PlacedItem &i : line)
                shown << i.text;
            for (const QString &t : lineTexts[row])
                EXPECT_TRUE(shown.contains(t)) << name << " line " << row << " lacks " << t.toStdString();
            for (const PlacedItem &i : line) {
                if (!isFigure(i) || i.text.isEmpty())
                    continue;
                EXPECT_NEAR(i.rect.right(), i.box.right(), 1e-6) << name << " " << i.text.toStdString();
                EXPECT_GE(i.rect.left(), i.box.left() - 1e-6) << name << " " << i.text.toStdString();
                // The PDF draws it as its own word where it was placed: a layout pixel is 0.75 points.
                const bool drawn = std::any_of(words.begin(), words.end(), [&](const PdfWord &w) {
                    return w.text == i.text && std::abs(w.rect.right() - i.rect.right() * 0.75) < 1.5
                           && std::abs(w.rect.top() - i.rect.top() * 0.75) < 3;
                });
                EXPECT_TRUE(drawn) << name << " line " << row << ": " << i.text.toStdString();
            }
        }
        // Only the meter line has readings, on the wide table.
        EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const PdfWord &w) { return w.text == "1350.5"; }),
                  isWide ? 1 : 0);
    }
}

TEST_F(ReceiptTest, SerialNumberSitsInTheSummaryClearOfTheOtherTexts)
{
    const TFormdjdy narrow(content());
    const TFormdjdyk wide(content());
    for (const ReceiptLayout *layout : {static_cast<const ReceiptLayout *>(&narrow), static_cast<const ReceiptLayout *>(&wide)}) {
        const QList<PlacedItem> summary =
            inBand(ReportRenderer(layout->report(), layout->rows()).layout(), PlacedItem::Band::Summary);
        const std::string name = layout == &wide ? "wide" : "narrow";
        const PlacedItem caption = placed(summary, "单据编号:");
        const PlacedItem serial = placed(summary, "XZ24030500100001");
        EXPECT_EQ(caption.page, 1) << name;
        EXPECT_EQ(serial.page, 1) << name;
        EXPECT_NEAR(serial.rect.top(), caption.rect.top(), 0.01) << name;
        EXPECT_GT(serial.rect.left(), caption.rect.right()) << name;
        expectApart(summary, name + " summary");
    }
}

// The charging window has a number box on each of its two panels: a meter line saved after the
// others leaves its own box empty, and the receipt still shows the number typed with the others.
TEST_F(ReceiptTest, ManualNumberTypedInTheChargingWindowReachesThePrintedReceipt)
{
    exec("delete from zf_fjsfmxlsb");
    QVariantMap printed;
    ReportPreview::setSink([&](ReportPreview::Action, const BandReport &report, const ReportRows &) {
        printed = report.values;
        return true;
    });
    TFormfjsf *w = openWindow();
    ui::setText(box(w, "sgdhBox"), "A-7");
    ui::click(w, "保存>>");  // the deposit the window offers
    chooseItem(w, "电费");
    ui::type(box(w, "currentBox"), "1350");
    ui::type(box(w, "meterPriceBox"), "0.6");
    ui::click(w, "保存>>");
    ASSERT_EQ(count("zf_fjsfmxlsb"), 2);
    prompts.answer(true);
    ui::onNextModal<TFormjsgl>([](TFormjsgl *d) { ui::click(d, "确定"); });
    ui::click(w, "收费结算收款");
    EXPECT_EQ(printed.value("sgdh").toString(), "A-7");
    EXPECT_EQ(printed.value("zdlsh").toString(), "SF24030500100001");
    EXPECT_EQ(value("select sgdh from zf_fjsfhzb"), "A-7") << "the books carry the number the paper shows";
}

// A receipt of no lines still prints its header and summary.
TEST_F(ReceiptTest, ReceiptWithoutLinesPrintsHeaderAndSummary)
{
    exec("delete from zf_fjsfmxlsb");
    const TFormdjdy narrow(content());
    const QList<PlacedItem> items = ReportRenderer(narrow.report(), narrow.rows()).layout();
    EXPECT_EQ(placed(items, "收费凭证表").page, 1);
    EXPECT_NEAR(placed(items, "应收金额:").rect.top(), 152 + 6, 0.01);
}
