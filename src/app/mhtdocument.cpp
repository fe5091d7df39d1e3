#include "app/mhtdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>

namespace {

// Where a page without an absolute address of its own is placed.
const QUrl syntheticBase(QStringLiteral("mhtml:/"));
// Nesting deeper than any writer produces is taken for a damaged file.
constexpr int maxDepth = 8;

using Headers = QHash<QByteArray, QByteArray>; // lower-case name -> unfolded value

struct Entity {
    Headers headers;
    QByteArray body;
};

struct ContentType {
    QByteArray type; // lower case
    QHash<QByteArray, QByteArray> params; // lower-case name -> value
};

// One line from pos, without its line break; pos moves past the break.
QByteArray nextLine(const QByteArray &bytes, qsizetype &pos)
{
    qsizetype end = bytes.indexOf('\n', pos);
    const qsizetype next = end < 0 ? bytes.size() : end + 1;
    if (end < 0)
        end = bytes.size();
    QByteArray line = bytes.mid(pos, end - pos);
    if (line.endsWith('\r'))
        line.chop(1);
    pos = next;
    return line;
}

// Header lines up to the first empty line, the rest as the body. A line starting with a blank
// continues the header before it.
Entity splitEntity(const QByteArray &bytes)
{
    Entity e;
    QByteArray name;
    qsizetype pos = 0;
    while (pos < bytes.size()) {
        const QByteArray line = nextLine(bytes, pos);
        if (line.isEmpty())
            break;
        if ((line[0] == ' ' || line[0] == '\t') && !name.isEmpty()) {
            e.headers[name] += ' ' + line.trimmed();
            continue;
        }
        const qsizetype colon = line.indexOf(':');
        name = colon > 0 ? line.left(colon).trimmed().toLower() : QByteArray();
        if (!name.isEmpty())
            e.headers.insert(name, line.mid(colon + 1).trimmed());
    }
    e.body = bytes.mid(pos);
    return e;
}

// A parameter value: a quoted string (with backslash escapes) or a token.
QByteArray paramValue(const QByteArray &v, qsizetype &pos)
{
    QByteArray value;
    if (pos < v.size() && v[pos] == '"') {
        for (++pos; pos < v.size() && v[pos] != '"'; ++pos) {
            if (v[pos] == '\\' && pos + 1 < v.size())
                ++pos;
            value += v[pos];
        }
        ++pos;
        return value;
    }
    while (pos < v.size() && v[pos] != ';')
        value += v[pos++];
    return value.trimmed();
}

// "type/subtype; name=value; name="quoted value"".
ContentType parseContentType(const QByteArray &v)
{
    ContentType ct;
    qsizetype pos = v.indexOf(';');
    ct.type = v.left(pos < 0 ? v.size() : pos).trimmed().toLower();
    while (pos >= 0 && pos < v.size()) {
        ++pos; // past ';'
        const qsizetype eq = v.indexOf('=', pos);
        const qsizetype semi = v.indexOf(';', pos);
        if (eq < 0 || (semi >= 0 && semi < eq)) {
            pos = semi;
            continue;
        }
        const QByteArray name = v.mid(pos, eq - pos).trimmed().toLower();
        pos = eq + 1;
        while (pos < v.size() && (v[pos] == ' ' || v[pos] == '\t'))
            ++pos;
        ct.params.insert(name, paramValue(v, pos));
        pos = v.indexOf(';', pos);
    }
    return ct;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Quoted-printable: "=XX" is a byte, "=" at the end of a line joins it to the next, and the
// blanks that transport added at the ends of lines are dropped.
QByteArray decodeQuotedPrintable(const QByteArray &body)
{
    QByteArray out;
    out.reserve(body.size());
    qsizetype pos = 0;
    while (pos < body.size()) {
        const qsizetype start = pos;
        QByteArray line = nextLine(body, pos);
        const QByteArray lineBreak = body.mid(start + line.size(), pos - start - line.size());
        while (line.endsWith(' ') || line.endsWith('\t'))
            line.chop(1);
        const bool soft = line.endsWith('=');
        if (soft)
            line.chop(1);
        for (qsizetype i = 0; i < line.size(); ++i) {
            const int hi = line[i] == '=' && i + 2 < line.size() ? hexDigit(line[i + 1]) : -1;
            const int lo = hi >= 0 ? hexDigit(line[i + 2]) : -1;
            if (lo >= 0) {
                out += char(hi * 16 + lo);
                i += 2;
            } else {
                out += line[i];
            }
        }
        if (!soft)
            out += lineBreak;
    }
    return out;
}

QByteArray decodeBody(const Entity &e)
{
    const QByteArray encoding = e.headers.value("content-transfer-encoding").trimmed().toLower();
    if (encoding == "base64")
        return QByteArray::fromBase64(e.body); // skips line breaks and other stray characters
    if (encoding == "quoted-printable")
        return decodeQuotedPrintable(e.body);
    return e.body; // 7bit, 8bit, binary
}

// Whether the rest of a line after a dash-boundary makes it a delimiter (closing when "--"
// follows); anything but blanks after it means the boundary was only the start of some text.
bool isDelimiterTail(QByteArray tail, bool *closing)
{
    *closing = tail.startsWith("--");
    if (*closing)
        tail = tail.mid(2);
    return tail.trimmed().isEmpty();
}

// The bodies between the delimiter lines of a multipart body; the line break before each
// delimiter belongs to the delimiter. A missing closing delimiter ends the last part at the end.
QList<QByteArray> splitMultipart(const QByteArray &body, const QByteArray &boundary)
{
    const QByteArray dash = "--" + boundary;
    QList<QByteArray> parts;
    qsizetype partStart = -1;
    qsizetype pos = 0;
    while (pos < body.size()) {
        const qsizetype lineStart = pos;
        const QByteArray line = nextLine(body, pos);
        bool closing = false;
        if (!line.startsWith(dash) || !isDelimiterTail(line.mid(dash.size()), &closing))
            continue;
        if (partStart >= 0) {
            qsizetype end = lineStart;
            if (end > partStart && body[end - 1] == '\n')
                --end;
            if (end > partStart && body[end - 1] == '\r')
                --end;
            parts << body.mid(partStart, end - partStart);
        }
        if (closing)
            return parts;
        partStart = pos;
    }
    if (partStart >= 0)
        parts << body.mid(partStart);
    return parts;
}

QString unbracketed(QByteArray v)
{
    v = v.trimmed();
    if (v.startsWith('<') && v.endsWith('>'))
        v = v.mid(1, v.size() - 2);
    return QString::fromUtf8(v.trimmed());
}

// The address an entity gives itself, resolved against the one of the multipart around it.
QUrl locationOf(const Entity &e, const QUrl &base)
{
    const QByteArray own = e.headers.value("content-location");
    if (own.isEmpty())
        return QUrl();
    const QUrl url(unbracketed(own));
    return base.isEmpty() ? url : base.resolved(url);
}

// The key two addresses share when they name the same part.
QString locationKey(const QUrl &url)
{
    return url.adjusted(QUrl::RemoveFragment | QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded);
}

struct Collector {
    QList<MhtDocument::Part> parts;
    QString error;

    // Adds the leaves of an entity in their order; false (with error) on a damaged multipart.
    bool collect(const Entity &e, const QUrl &base, int depth)
    {
        const ContentType ct = parseContentType(e.headers.value("content-type", "text/plain"));
        const QUrl location = locationOf(e, base);
        if (!ct.type.startsWith("multipart/")) {
            parts << MhtDocument::Part{ct.type, ct.params.value("charset"), location,
                                       unbracketed(e.headers.value("content-id")), decodeBody(e)};
            return true;
        }
        const QByteArray boundary = ct.params.value("boundary");
        if (boundary.isEmpty())
            return setError(QStringLiteral("文件的分段没有声明边界（boundary）。"));
        if (depth >= maxDepth)
            return setError(QStringLiteral("文件的分段嵌套过深，文件可能已损坏。"));
        const QList<QByteArray> bodies = splitMultipart(e.body, boundary);
        if (bodies.isEmpty())
            return setError(QStringLiteral("文件中找不到声明的分段边界，文件可能已损坏。"));
        const QUrl inner = location.isEmpty() ? base : location;
        for (const QByteArray &b : bodies)
            if (!collect(splitEntity(b), inner, depth + 1))
                return false;
        return true;
    }

    bool setError(const QString &why)
    {
        error = why;
        return false;
    }
};

} // namespace

bool MhtDocument::fail(const QString &why)
{
    m_parts.clear();
    m_root = -1;
    m_rootUrl.clear();
    m_error = why;
    return false;
}

bool MhtDocument::load(const QString &path)
{
    if (!QFileInfo::exists(path))
        return fail(QStringLiteral("文件不存在。"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("文件无法读取（%1）。").arg(file.errorString()));
    return parse(file.readAll());
}

bool MhtDocument::parse(const QByteArray &bytes)
{
    const Entity top = splitEntity(bytes);
    const ContentType ct = parseContentType(top.headers.value("content-type"));
    if (!ct.type.startsWith("multipart/") && ct.type != "text/html")
        return fail(QStringLiteral("文件不是MIME-HTML格式。"));
    Collector c;
    if (!c.collect(top, QUrl(), 0))
        return fail(c.error);

    // The page is the part the multipart names as its start, else the first HTML part.
    const QString start = unbracketed(ct.params.value("start"));
    qsizetype root = -1;
    for (qsizetype i = 0; i < c.parts.size() && root < 0; ++i)
        if (!start.isEmpty() && c.parts[i].contentId == start)
            root = i;
    for (qsizetype i = 0; i < c.parts.size() && root < 0; ++i)
        if (c.parts[i].mimeType == "text/html")
            root = i;
    if (root < 0)
        return fail(QStringLiteral("文件中没有HTML页面。"));

    // The page's address; a relative location, which some writers give every part, names a
    // place beside the page.
    const QUrl &own = c.parts[root].location;
    m_rootUrl = own.isEmpty() || own.isRelative() ? syntheticBase.resolved(own) : own;
    for (Part &p : c.parts)
        if (!p.location.isEmpty() && p.location.isRelative())
            p.location = m_rootUrl.resolved(p.location);
    m_parts = c.parts;
    m_root = root;
    m_error.clear();
    return true;
}

QString MhtDocument::html() const
{
    return m_root < 0 ? QString() : text(m_parts[m_root]);
}

const MhtDocument::Part *MhtDocument::find(const QUrl &reference) const
{
    if (reference.scheme().compare(QLatin1String("cid"), Qt::CaseInsensitive) == 0) {
        const QString id = reference.path(QUrl::FullyDecoded);
        for (const Part &p : m_parts)
            if (p.contentId == id)
                return &p;
        return nullptr;
    }
    const QString key = locationKey(rootUrl().resolved(reference));
    for (const Part &p : m_parts)
        if (!p.location.isEmpty() && locationKey(p.location) == key)
            return &p;
    return nullptr;
}

QString MhtDocument::text(const Part &part)
{
    if (!part.charset.isEmpty()) {
        QStringDecoder declared(part.charset.constData());
        if (declared.isValid())
            return declared.decode(part.data);
    }
    if (part.mimeType == "text/html") {
        QStringDecoder fromPage = QStringDecoder::decoderForHtml(part.data);
        if (fromPage.isValid())
            return fromPage.decode(part.data);
    }
    return QString::fromUtf8(part.data);
}
