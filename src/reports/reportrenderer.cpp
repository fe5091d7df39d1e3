/*
 * Lays out a band report as a list of placed items and paints them on a printer or into a PDF. A
 * Pager is built for each run from the renderer and the printer. It converts the paper into the
 * report's unit and computes every column sum first. It then places the page header, one detail
 * band per row and the summary from top to bottom, starting a new page when a band would pass the
 * bottom margin. Page-number texts are filled in last, once the page count is known. print paints
 * the items in the order run returns them, which is page by page.
 */
#include "reports/reportrenderer.h"
#include "db/exactsum.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// A rule without its own width is drawn 0.2 mm thick.
constexpr double ThinRuleMm = 0.2;

} // namespace

// Walks down the pages, placing bands and breaking to a new page where a band no longer fits.
class ReportRenderer::Pager
{
public:
    // devicePerUnit turns report units into printer dots: resolution (dots per inch) / 25.4 mm per
    // inch × millimetres per unit. For example, 1200 dpi with a 1 mm unit gives about 47.24 dots
    // per unit. bandWidth is the paper width less both side margins, and bottom is the paper
    // height less the bottom margin, both in the report's unit.
    Pager(const ReportRenderer &renderer, QPrinter &printer)
        : r(renderer), report(renderer.m_report), device(printer), sums(renderer.columnSums())
    {
        // fullRect is the whole sheet, which matches the full-page mode that setUpPrinter selects,
        // so positions count from the paper's corner.
        const QRectF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter);
        const double mmPerUnit = report.millimetresPerUnit();
        devicePerUnit = printer.resolution() / 25.4 * mmPerUnit;
        bandWidth = paper.width() / mmPerUnit - report.margins.left() - report.margins.right();
        bottom = paper.height() / mmPerUnit - report.margins.bottom();
    }

    // The order matters. The first page's header comes first, then every row and the summary, and
    // page numbers only after the last page is known. With no rows, only the header and summary
    // are placed.
    QList<PlacedItem> run()
    {
        startPage();
        for (int row = 0; row < r.m_rows.count(); ++row)
            placeBand(report.detail, PlacedItem::Band::Detail, row);
        placeBand(report.summary, PlacedItem::Band::Summary, -1);
        resolvePageNumbers();
        return placed;
    }

    // Left public so print scales the placed rectangles by the same factor that measuring used.
    double devicePerUnit = 1;

private:
    // Page 1 gets the header whenever the report has one. Later pages get it only when the report
    // asks for it on every page.
    bool headerOn(int pageNo) const
    {
        return !report.pageHeader.isAbsent() && (pageNo == 1 || report.pageHeaderOnEveryPage);
    }

    // The y at which the first band of that page would start, below the header if the page has
    // one.
    double contentTop(int pageNo) const
    {
        return report.margins.top() + (headerOn(pageNo) ? report.pageHeader.height : 0);
    }

    void startPage()
    {
        y = report.margins.top();
        if (headerOn(page))
            place(report.pageHeader, PlacedItem::Band::PageHeader, -1);
    }

    // A break needs the band to overrun the bottom and y to lie below where a fresh page's content
    // would start. On a page holding nothing but its header, y equals that start, so no empty
    // pages are produced.
    void placeBand(const ReportBand &band, PlacedItem::Band kind, int row)
    {
        if (band.isAbsent())
            return;
        // A band taller than a whole page stays where it is: a new page would not hold it either.
        if (y + band.height > bottom && y > contentTop(page + 1)) {
            ++page;
            startPage();
        }
        place(band, kind, row);
    }

    // All elements are placed against the band's top y. y then moves down by the band's height,
    // wherever its elements end.
    void place(const ReportBand &band, PlacedItem::Band kind, int row)
    {
        for (const ReportElement &e : band.elements)
            placed.append(item(e, kind, row));
        y += band.height;
    }

    // Coordinates are in the report's unit from the paper's corner: left margin plus the element's
    // left, and band top plus the element's top. A line's width is its horizontal and height its
    // vertical length, drawn corner to corner. A BandWidth rule runs to the right margin: band
    // width 180 with left 4 gives 176.
    PlacedItem item(const ReportElement &e, PlacedItem::Band kind, int row) const
    {
        PlacedItem it;
        it.page = page;
        it.band = kind;
        it.row = row;
        it.element = e;
        const QPointF at(report.margins.left() + e.left, y + e.top);
        if (e.kind == ReportElement::Kind::Line) {
            const double length = e.width == ReportElement::BandWidth ? bandWidth - e.left : e.width;
            it.rect = QRectF(at, QSizeF(length, e.height));
            it.box = it.rect;
            return it;
        }
        it.text = textOf(e, row);
        it.box = QRectF(at, QSizeF(e.width, 0));
        measure(it);
        return it;
    }

    // A negative row means a band outside the detail, which reads the report's values. Sums are
    // looked up under the lower-cased name, as columnSums stores them, and a missing one shows 0.
    QString textOf(const ReportElement &e, int row) const
    {
        switch (e.kind) {
        case ReportElement::Kind::Text:
            return e.text;
        case ReportElement::Kind::Field:
            return e.display(row >= 0 ? r.m_rows.value(row, e.name) : report.value(e.name));
        case ReportElement::Kind::Sum:
            return e.display(sums.value(e.name.toLower(), 0.0));
        default:
            return QString();  // page numbers are known once every page is laid out
        }
    }

    // The text's size in the report's unit under the element's font, and how far its baseline is from its top.
    struct TextSize {
        double width, height, ascent;
    };
    // Measured on the printer itself, so sizes match what is painted. The huge rectangle leaves
    // the text unbounded, and the height is at least one line, so an empty text still takes a
    // line.
    TextSize sizeOf(const ReportElement &e, const QString &text) const
    {
        const QFontMetricsF metrics(r.fontOf(e), &device);
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 1e9, 1e9), Qt::AlignLeft | Qt::AlignTop, text);
        return {bounds.width() / devicePerUnit, std::max(bounds.height(), metrics.height()) / devicePerUnit,
                metrics.ascent() / devicePerUnit};
    }

    // The text's own rectangle: its measured size, moved inside its box by the alignment.
    void measure(PlacedItem &it) const
    {
        const TextSize full = sizeOf(it.element, it.text);
        // Shrinking applies only to elements that ask for it and have a box.
        const bool tooWide = it.element.shrinkToFit && it.box.width() > 0 && full.width > it.box.width();
        const TextSize drawn = tooWide ? shrinkIntoBox(it, full) : full;
        double x = it.box.left();
        const double room = it.box.width() - drawn.width;
        // Alignment only moves text inside a box. If the text is wider than the box, room is
        // negative and right or centre alignment moves it left of the box.
        if (it.box.width() > 0 && (it.element.alignment & Qt::AlignHCenter))
            x += room / 2;
        else if (it.box.width() > 0 && (it.element.alignment & Qt::AlignRight))
            x += room;
        // The box keeps the full text height even when the drawn text is smaller.
        it.box.setHeight(full.height);
        // A smaller text keeps the baseline of the full size, so it still reads on the line of its neighbours.
        it.rect = QRectF(x, it.box.top() + full.ascent - drawn.ascent, drawn.width, drawn.height);
    }

    // Sets the placed element's size down until its text fits the box; it is then painted at that size.
    TextSize shrinkIntoBox(PlacedItem &it, const TextSize &full) const
    {
        constexpr double SmallestPoints = 1;
        // Each pass scales the size by box width over measured width, less 1%. A 10 pt text 120
        // wide in a 100 box becomes 10 × 100 / 120 × 0.99 = 8.25 pt. The loop stops at 1 pt even
        // if the text is still too wide.
        double points = r.fontOf(it.element).pointSizeF();
        TextSize size = full;
        // Widths grow almost in proportion to the size; the margin absorbs what rounding adds.
        while (size.width > it.box.width() && points > SmallestPoints) {
            points = std::max(SmallestPoints, points * it.box.width() / size.width * 0.99);
            // Writing the size into the placed element's copy is what makes paintItem draw it at
            // this size through fontOf.
            it.element.pointSize = points;
            size = sizeOf(it.element, it.text);
        }
        return size;
    }

    // page now holds the last page number, so "%2" is the page count. Pattern "%1/%2" on page 2 of
    // 3 gives "2/3". Each text was empty when placed, so it is measured again.
    void resolvePageNumbers()
    {
        for (PlacedItem &it : placed) {
            if (it.element.kind != ReportElement::Kind::PageNumber)
                continue;
            it.text = it.element.text;
            it.text.replace(QStringLiteral("%1"), QString::number(it.page)).replace(QStringLiteral("%2"), QString::number(page));
            measure(it);
        }
    }

    const ReportRenderer &r;
    const BandReport &report;
    QPaintDevice &device;
    const QHash<QString, double> sums;
    double bandWidth = 0;
    double bottom = 0;
    double y = 0;
    int page = 1;
    QList<PlacedItem> placed;
};

ReportRenderer::ReportRenderer(const BandReport &report, const ReportRows &rows) : m_report(report), m_rows(rows) {}

// Full-page mode puts the painter's origin at the paper's corner, matching the coordinates taken
// from fullRect.
void ReportRenderer::setUpPrinter(QPrinter &printer) const
{
    printer.setPageSize(m_report.pageSize);
    printer.setPageOrientation(m_report.orientation);
    printer.setFullPage(true);
    printer.setDocName(m_report.title);
}

QList<PlacedItem> ReportRenderer::layout(QPrinter &printer) const
{
    return Pager(*this, printer).run();
}

// Layout without a printer measures against a high-resolution PDF printer set up the same way
// writePdf sets one up.
QList<PlacedItem> ReportRenderer::layout() const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    setUpPrinter(printer);
    return layout(printer);
}

// Lays the report out again for this printer, then paints. If the painter cannot begin, it returns
// false with nothing painted and placed left untouched. newPage is issued each time the items'
// page number rises.
bool ReportRenderer::print(QPrinter &printer, QList<PlacedItem> *placed) const
{
    Pager pager(*this, printer);
    const QList<PlacedItem> items = pager.run();
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    int page = 1;
    for (const PlacedItem &item : items) {
        for (; page < item.page; ++page)
            printer.newPage();
        paintItem(painter, item, pager.devicePerUnit);
    }
    painter.end();
    if (placed)
        *placed = items;
    return true;
}

bool ReportRenderer::writePdf(const QString &path, QList<PlacedItem> *placed) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    setUpPrinter(printer);
    return print(printer, placed);
}

// At least 1, even for an empty list.
int ReportRenderer::pageCount(const QList<PlacedItem> &placed)
{
    int pages = 1;
    for (const PlacedItem &item : placed)
        pages = std::max(pages, item.page);
    return pages;
}

// A zero size or empty family falls back to the report's defaults. Bold comes only from the
// element.
QFont ReportRenderer::fontOf(const ReportElement &element) const
{
    QFont font(element.family.isEmpty() ? m_report.fontFamily : element.family);
    font.setPointSizeF(element.pointSize > 0 ? element.pointSize : m_report.pointSize);
    font.setBold(element.bold);
    return font;
}

// One sum for each distinct Sum name in any band, keyed lower-cased so names differing only in
// case share it. Each sum covers every row, with numberOf turning null and non-numeric values into
// 0, and is added up by ExactSum::of.
QHash<QString, double> ReportRenderer::columnSums() const
{
    QHash<QString, double> sums;
    for (const ReportBand *band : {&m_report.pageHeader, &m_report.detail, &m_report.summary}) {
        for (const ReportElement &e : band->elements) {
            if (e.kind != ReportElement::Kind::Sum || sums.contains(e.name.toLower()))
                continue;
            QList<double> values;
            values.reserve(m_rows.count());
            for (int row = 0; row < m_rows.count(); ++row)
                values.append(ReportElement::numberOf(m_rows.value(row, e.name)));
            sums.insert(e.name.toLower(), ExactSum::of(values));
        }
    }
    return sums;
}

// A rule without its own width is 0.2 mm converted to the report's unit (a 0.5 mm unit gives 0.4),
// then to dots. Text is clipped only to a box it has and asks for. TextDontClip keeps the measured
// rect from cutting it, and save/restore keeps clip and font from reaching the next item.
void ReportRenderer::paintItem(QPainter &painter, const PlacedItem &item, double devicePerUnit) const
{
    const auto device = [devicePerUnit](const QRectF &r) {
        return QRectF(r.topLeft() * devicePerUnit, r.size() * devicePerUnit);
    };
    if (item.element.kind == ReportElement::Kind::Line) {
        const double width = item.element.penWidth > 0 ? item.element.penWidth : ThinRuleMm / m_report.millimetresPerUnit();
        painter.setPen(QPen(Qt::black, width * devicePerUnit));
        const QRectF r = device(item.rect);
        painter.drawLine(r.topLeft(), r.bottomRight());
        return;
    }
    painter.save();
    if (item.element.clip && item.box.width() > 0)
        painter.setClipRect(device(item.box));
    painter.setFont(fontOf(item.element));
    painter.setPen(Qt::black);
    painter.drawText(device(item.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, item.text);
    painter.restore();
}
