// The MIME-HTML reader: page, pictures and other parts of small files made here, the encodings
// and charsets writers use, damaged files, and the help document the program ships.
#include "app/mhtdocument.h"
#include "mhtbuilder.h"
#include "support/roomlettest.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using mht::entity;

// Encodes text into the named charset with QStringEncoder; an unknown charset name fails the
// current test but still returns whatever the encoder gives.
QByteArray encoded(const QString &text, const char *charset)
{
    QStringEncoder encoder(charset);
    EXPECT_TRUE(encoder.isValid()) << charset;
    return encoder.encode(text);
}

// Quoted-printable as a writer makes it: bytes outside plain ASCII and '=' as =XX, lines
// broken softly every 30 characters.
QByteArray quotedPrintable(const QByteArray &data, const QByteArray &eol)
{
    // The output lines hold at most 30 characters before the soft-break '=', counted in column.
    QByteArray out;
    int column = 0;
    for (const char c : data) {
        const auto u = uchar(c);
        // Bytes from 0x80 up and '=' become '=' plus two upper-case hex digits, so 0xB2 gives
        // "=B2" and '=' (0x3D) gives "=3D"; every other byte, CR and LF included, passes as it is.
        const QByteArray piece = u >= 0x80 || c == '=' ? "=" + QByteArray::number(u, 16).toUpper().rightJustified(2, '0')
                                                       : QByteArray(1, c);
        // The break goes before a piece that would pass 30, so an escape is never split: at column
        // 28 a three-character "=B2" makes 31, and "=" plus eol comes first.
        if (column + piece.size() > 30) {
            out += "=" + eol;
            column = 0;
        }
        out += piece;
        // A line break of the data itself ends the line, so counting starts again after it.
        column = c == '\n' ? 0 : column + int(piece.size());
    }
    return out;
}

// The '=' in "a=b" and in each src attribute forces =3D escapes, and the Chinese text becomes
// GB2312 bytes that are all escaped; the two img sources match the pictures fullDocument carries.
const QString pageText = QStringLiteral("<html><head><title>操作说明</title></head><body>"
                                        "<h1>房屋出租操作说明</h1><p>a=b</p><img src=\"cid:pic1@roomlet\">"
                                        "<img src=\"pics/two.png\"></body></html>");

// A document as writers make it: folded headers, a quoted boundary with blanks and ';', a start
// part that is not the first, a GBK page in quoted-printable, pictures by Content-ID and by a
// location relative to the page, and a part with a line that only begins like a delimiter.
QByteArray fullDocument(const QByteArray &eol)
{
    // Blanks, parentheses and ';' in the boundary only work because the header quotes it.
    const QByteArray boundary = "----=_Part (1); x";
    // The second line starts with "--" and the whole boundary but goes on, so it must stay inside
    // the CSS part rather than end it.
    const QByteArray css = "p { color: red }" + eol + "------=_Part (1); x-not-a-delimiter" + eol + "h1 { }";
    // The CSS part comes first and the page second, so the page has to be picked by the start
    // parameter or by being HTML, not by position; the fourth part spells header names and values
    // in other cases.
    const QList<QByteArray> parts{
        entity({"Content-Type: text/css", "Content-Location: http://example.test/guide/style.css"}, css, eol),
        entity({"Content-Type: text/html;", "\tcharset=\"gb2312\"", "Content-Transfer-Encoding: quoted-printable",
                "Content-ID: <page@roomlet>", "Content-Location: http://example.test/guide/index.html"},
               quotedPrintable(encoded(pageText, "GB2312"), eol), eol),
        entity({"Content-Type: image/png", "Content-Transfer-Encoding: base64", "Content-ID: <pic1@roomlet>"},
               mht::base64Lines(mht::png(Qt::red), eol), eol),
        entity({"content-type: IMAGE/PNG", "CONTENT-TRANSFER-ENCODING: Base64", "Content-Location: pics/two.png"},
               mht::base64Lines(mht::png(Qt::blue), eol), eol),
    };
    // The Content-Type header is folded over three lines, continued once with a tab and once with
    // two blanks, and boundary is its last parameter.
    return entity({"From: <Saved by a test>", "MIME-Version: 1.0", "Content-Type: multipart/related;",
                   "\ttype=\"text/html\"; start=\"<page@roomlet>\";", "  boundary=\"" + boundary + "\""},
                  mht::multipartBody(boundary, parts, eol), eol);
}

} // namespace

TEST(MhtDocumentTest, ReadsThePageAndEveryPartWithEitherLineBreak)
{
    for (const QByteArray eol : {QByteArray("\r\n"), QByteArray("\n")}) {
        SCOPED_TRACE(eol == "\n" ? "LF" : "CRLF");
        MhtDocument doc;
        ASSERT_TRUE(doc.parse(fullDocument(eol))) << doc.error().toStdString();
        // Four parts are expected for the four entities, so the multipart container is not counted
        // as a part.
        EXPECT_EQ(doc.parts().size(), 4);
        EXPECT_EQ(doc.html(), pageText) << "the start part, decoded from quoted-printable and GB2312";
        EXPECT_EQ(doc.rootUrl(), QUrl("http://example.test/guide/index.html"));

        // A cid: URL is matched against the Content-ID without its angle brackets.
        const MhtDocument::Part *byId = doc.find(QUrl("cid:pic1@roomlet"));
        ASSERT_TRUE(byId);
        EXPECT_EQ(byId->data, mht::png(Qt::red));
        EXPECT_EQ(byId->mimeType, "image/png");
        for (const char *ref : {"pics/two.png", "./pics/x/../two.png", "http://example.test/guide/pics/two.png#top"}) {
            const MhtDocument::Part *byPlace = doc.find(QUrl(ref));
            ASSERT_TRUE(byPlace) << ref;
            EXPECT_EQ(byPlace->data, mht::png(Qt::blue)) << ref;
            EXPECT_EQ(byPlace->mimeType, "image/png");
        }
        const MhtDocument::Part *css = doc.find(QUrl("style.css"));
        ASSERT_TRUE(css);
        EXPECT_EQ(css->data, "p { color: red }" + eol + "------=_Part (1); x-not-a-delimiter" + eol + "h1 { }")
            << "the line break before a delimiter belongs to the delimiter";
        // Another Content-ID, another file in the same folder and the same path on another host
        // all miss, so matching is by the whole resolved URL and not by file name.
        for (const char *absent : {"cid:pic2@roomlet", "pics/three.png", "http://elsewhere.test/guide/style.css"})
            EXPECT_FALSE(doc.find(QUrl(absent))) << absent;
    }
}

TEST(MhtDocumentTest, UndoesEachTransferEncoding)
{
    // Quoted-printable traced: "a=3Db=" plus a break gives "a=b" joined to "c"; the two blanks
    // before a hard break are dropped; lower-case "=3d" decodes; the invalid "=ZZ" stays literal;
    // a trailing soft break keeps the blank before it; a bare LF also ends a soft break. The
    // identity encodings and a missing header leave "=3D" and "=" untouched.
    const struct {
        const char *encoding;
        QByteArray body;
        QByteArray decoded;
    } cases[] = {
        {"base64", "5pON5L2c\r\n6K+0\r\n5piO\r\n", "操作说明"},
        {"BASE64", "YT1i", "a=b"},
        {"quoted-printable", "a=3Db=\r\nc =C3=A9  \r\nd=3d x=ZZ =\r\n", "a=bc \xC3\xA9\r\nd= x=ZZ "},
        {"quoted-printable", "tail=\nend\n", "tailend\n"},
        {"7bit", "a=3Db\r\n", "a=3Db\r\n"},
        {"8bit", "\xE6\x93\x8D=\r\n", "\xE6\x93\x8D=\r\n"},
        {"binary", "x", "x"},
        {nullptr, "plain=20", "plain=20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.encoding ? c.encoding : "(none)");
        QList<QByteArray> headers{"MIME-Version: 1.0", "Content-Type: text/html; charset=utf-8"};
        // The header is added only when the case names an encoding; the null case checks the
        // default.
        if (c.encoding)
            headers << QByteArray("Content-Transfer-Encoding: ") + c.encoding;
        MhtDocument doc;
        ASSERT_TRUE(doc.parse(entity(headers, c.body))) << doc.error().toStdString();
        // QList::value gives an empty Part when nothing was read, so a missing part fails the
        // comparison instead of crashing.
        EXPECT_EQ(doc.parts().value(0).data, c.decoded);
    }
}

TEST(MhtDocumentTest, DecodesThePageWithItsCharset)
{
    const QString text = QStringLiteral("禾川 房屋出租 操作说明");
    const QString traditional = QStringLiteral("房屋出租操作說明");
    // The cases cover a charset parameter, quoted and upper-case, GB2312 and Big5, then no
    // parameter: a meta tag in the bytes selects GBK and stays in the result, no hint at all means
    // UTF-8, and an unknown name also falls back to UTF-8.
    const struct {
        const char *contentType;
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"text/html; charset=utf-8", text.toUtf8(), text},
        {"text/html; charset=\"GBK\"", encoded(text, "GBK"), text},
        {"text/html; charset=gb2312", encoded(text, "GB2312"), text},
        {"text/html; charset=big5", encoded(traditional, "Big5"), traditional},
        {"text/html", "<meta charset=\"gbk\">" + encoded(text, "GBK"), "<meta charset=\"gbk\">" + text},
        {"text/html", text.toUtf8(), text},
        {"text/html; charset=x-unknown-set", text.toUtf8(), text},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.contentType);
        MhtDocument doc;
        // A single entity with only a Content-Type and no multipart still gives a page.
        ASSERT_TRUE(doc.parse(entity({QByteArray("Content-Type: ") + c.contentType}, c.bytes)));
        EXPECT_EQ(doc.html(), c.expected);
    }
}

TEST(MhtDocumentTest, ThePageIsTheFirstHtmlPartEvenInsideAnAlternative)
{
    const QByteArray inner = entity({"Content-Type: multipart/alternative; boundary=inner",
                                     "Content-Location: file:///book/"},
                                    mht::multipartBody("inner", {entity({"Content-Type: text/plain"}, "plain words"),
                                                                 entity({"Content-Type: text/html",
                                                                         "Content-Location: a/page.html"},
                                                                        "<p>the page</p>")}));
    const QByteArray picture = entity({"Content-Type: image/png", "Content-Location: file:///book/a/p.png"}, "PNG");
    MhtDocument doc;
    ASSERT_TRUE(doc.parse(entity({"Content-Type: multipart/related; boundary=outer"},
                                 mht::multipartBody("outer", {inner, picture}))))
        << doc.error().toStdString();
    EXPECT_EQ(doc.html(), "<p>the page</p>");
    EXPECT_EQ(doc.rootUrl(), QUrl("file:///book/a/page.html")) << "resolved against the alternative's location";
    ASSERT_TRUE(doc.find(QUrl("p.png")));
    EXPECT_EQ(doc.find(QUrl("p.png"))->data, "PNG");
}

TEST(MhtDocumentTest, RelativeLocationsMeetWhenThePageHasNoAddress)
{
    MhtDocument doc;
    // Removing the page's Content-Location line, with its CRLF, leaves the page without an
    // address.
    ASSERT_TRUE(doc.parse(mht::page("<img src=\"img/a.png\">", {{"img/a.png", "A"}}).replace(
        "Content-Location: file:///help/page.html\r\n", "")));
    // The root then gets an mhtml: URL, and the relative picture location and the lookup both
    // resolve against it, so they meet.
    EXPECT_EQ(doc.rootUrl().scheme(), "mhtml");
    ASSERT_TRUE(doc.find(QUrl("img/a.png")));
    EXPECT_EQ(doc.find(QUrl("img/a.png"))->data, "A");
}

TEST(MhtDocumentTest, DamagedOrMissingFilesSayWhy)
{
    // Each case fails at a different stage: no MIME headers at all, a multipart with no boundary
    // parameter, a boundary ("abc") that never occurs in the body ("abd"), and a multipart holding
    // only a picture.
    const struct {
        const char *what;
        QByteArray bytes;
        const char *error;
    } cases[] = {
        {"plain text", "just some words\r\nno headers\r\n", "不是MIME-HTML格式"},
        {"an HTML file", "<html><body>x</body></html>", "不是MIME-HTML格式"},
        {"no boundary", entity({"Content-Type: multipart/related"}, "--x\r\n\r\nbody\r\n--x--\r\n"), "没有声明边界"},
        {"boundary never used", entity({"Content-Type: multipart/related; boundary=abc"}, "--abd\r\n\r\nx\r\n"),
         "找不到声明的分段边界"},
        {"pictures only", entity({"Content-Type: multipart/related; boundary=b"},
                                 mht::multipartBody("b", {entity({"Content-Type: image/png"}, "PNG")})),
         "没有HTML页面"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MhtDocument doc;
        // A good page is read first so the failed parse can be checked for clearing it.
        ASSERT_TRUE(doc.parse(mht::page("<p>earlier</p>")));
        EXPECT_FALSE(doc.parse(c.bytes));
        EXPECT_TRUE(doc.error().contains(QString::fromUtf8(c.error))) << doc.error().toStdString();
        EXPECT_TRUE(doc.html().isEmpty()) << "nothing of an earlier file stays";
    }

    QTemporaryDir dir;
    MhtDocument doc;
    // A missing path and a directory give different messages.
    EXPECT_FALSE(doc.load(dir.filePath("none.mht")));
    EXPECT_TRUE(doc.error().contains("文件不存在"));
    EXPECT_FALSE(doc.load(dir.path())) << "a folder is no file";
    EXPECT_TRUE(doc.error().contains("无法读取"));
}

// The help document beside the program carries the current guide and every picture it shows;
// rerun tools/make_help.py when this fails after the guide changed.
TEST(MhtDocumentTest, TheShippedHelpDocumentCarriesTheGuideAndItsPictures)
{
    // The source folder comes from the environment; when it is unset the paths start at
    // "/resources".
    const QString source = qEnvironmentVariable("ROOMLET_SOURCE_DIR");
    MhtDocument doc;
    ASSERT_TRUE(doc.load(source + "/resources/禾川房屋出租操作说明.mht")) << doc.error().toStdString();
    QFile guide(source + "/resources/help/guide.html");
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(guide.readAll());
    EXPECT_EQ(doc.html(), html);

    // Captures each img tag's quoted src value, in any case and whatever attributes come before
    // it.
    static const QRegularExpression img(R"re(<img\b[^>]*?\bsrc\s*=\s*["']([^"']+)["'])re",
                                        QRegularExpression::CaseInsensitiveOption);
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const QString src = it.next().captured(1);
        SCOPED_TRACE(src.toStdString());
        const MhtDocument::Part *part = doc.find(QUrl(src));
        ASSERT_TRUE(part);
        // The src is a URL, so it is percent-decoded to name the picture file beside guide.html,
        // whose bytes must equal the part's data.
        QFile picture(source + "/resources/help/" + QUrl::fromPercentEncoding(src.toUtf8()));
        ASSERT_TRUE(picture.open(QIODevice::ReadOnly));
        EXPECT_EQ(part->data, picture.readAll());
    }
}
