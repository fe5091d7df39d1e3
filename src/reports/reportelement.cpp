/*
 * Builds the elements a report band holds and turns their values into text and numbers. Each
 * factory starts from make(), which sets only the kind and position. The with... and inBox calls
 * each return a changed copy, so a chain like label(...).withPointSize(15) leaves the original
 * unchanged. display() formats a value for printing, and numberOf() reads it as a number.
 */
#include "reports/reportelement.h"

#include "db/numbertext.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

namespace {

bool isNumeric(const QVariant &value)
{
    // Only these types count as numeric. Text such as "1500.5" takes readNumber's string path, and
    // display() shows it unchanged unless the format is Fixed00.
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Numbers given as text ("1500.5") are read with the C locale, as the database stores them.
bool readNumber(const QVariant &value, double &number)
{
    if (isNumeric(value)) {
        number = value.toDouble();
        return true;
    }
    bool ok = false;
    // Surrounding spaces are trimmed first. When the text is not a number, ok stays false and the
    // caller chooses the fallback.
    number = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    return ok;
}

ReportElement make(ReportElement::Kind kind, double left, double top)
{
    ReportElement e;
    e.kind = kind;
    e.left = left;
    e.top = top;
    return e;
}

} // namespace

ReportElement ReportElement::label(double left, double top, const QString &text)
{
    ReportElement e = make(Kind::Text, left, top);
    e.text = text;
    return e;
}

ReportElement ReportElement::field(double left, double top, const QString &name, Format format)
{
    ReportElement e = make(Kind::Field, left, top);
    e.name = name;
    e.format = format;
    return e;
}

ReportElement ReportElement::sum(double left, double top, const QString &name, Format format)
{
    ReportElement e = make(Kind::Sum, left, top);
    e.name = name;
    e.format = format;
    return e;
}

ReportElement ReportElement::pageNumber(double left, double top, const QString &pattern)
{
    ReportElement e = make(Kind::PageNumber, left, top);
    e.text = pattern;
    return e;
}

ReportElement ReportElement::hline(double left, double top, double length)
{
    ReportElement e = make(Kind::Line, left, top);
    // A horizontal rule uses width for its length and leaves height at its default; vline does the
    // reverse.
    e.width = length;
    return e;
}

ReportElement ReportElement::vline(double left, double top, double length)
{
    ReportElement e = make(Kind::Line, left, top);
    e.height = length;
    return e;
}

ReportElement ReportElement::inBox(double boxWidth, Qt::Alignment align, bool clipped) const
{
    ReportElement e = *this;
    e.width = boxWidth;
    e.alignment = align;
    e.clip = clipped;
    return e;
}

ReportElement ReportElement::shrunkToFit() const
{
    ReportElement e = *this;
    e.shrinkToFit = true;
    return e;
}

ReportElement ReportElement::withPointSize(double points) const
{
    ReportElement e = *this;
    e.pointSize = points;
    return e;
}

// For example, 12 pixels give 12 × 72 / 96 = 9 points.
ReportElement ReportElement::withPixelSize(double pixels) const
{
    // A layout pixel is 1/96 inch, a point 1/72 inch.
    return withPointSize(pixels * 72.0 / 96.0);
}

ReportElement ReportElement::withBold(bool on) const
{
    ReportElement e = *this;
    e.bold = on;
    return e;
}

ReportElement ReportElement::withFamily(const QString &fontFamily) const
{
    ReportElement e = *this;
    e.family = fontFamily;
    return e;
}

ReportElement ReportElement::withPenWidth(double width) const
{
    ReportElement e = *this;
    e.penWidth = width;
    return e;
}

QString ReportElement::display(const QVariant &value) const
{
    // Null or invalid values print as nothing, before any format is applied.
    if (value.isNull() || !value.isValid())
        return QString();
    // Fixed00 is checked before the type, so numbers held as text go through format00 too. Text
    // that is not a number prints as it is.
    if (format == Format::Fixed00) {
        double number = 0;
        return readNumber(value, number) ? format00(number) : value.toString();
    }
    if (isNumeric(value))
        return formatNumber(value.toDouble());
    // Dates print as yyyy-MM-dd and date-times add hh:mm:ss; any other type falls back to
    // toString().
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return value.toString();
}

double ReportElement::numberOf(const QVariant &value)
{
    double number = 0;
    // A value that is neither numeric nor readable as a number counts as 0.0.
    return readNumber(value, number) ? number : 0.0;
}
