// Small MIME-HTML files made by the tests: entities, multiparts and pictures of one colour.
#pragma once
#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>

#include <utility>

namespace mht {

// Header lines, an empty line, the body; every line break is eol.
inline QByteArray entity(const QList<QByteArray> &headers, const QByteArray &body, const QByteArray &eol = "\r\n")
{
    QByteArray out;
    for (const QByteArray &h : headers)
        out += h + eol;
    return out + eol + body;
}

// A multipart body: preamble, the parts between delimiter lines, the closing delimiter, epilogue.
inline QByteArray multipartBody(const QByteArray &boundary, const QList<QByteArray> &parts,
                                const QByteArray &eol = "\r\n")
{
    QByteArray out = "This is a multi-part message in MIME format." + eol;
    for (const QByteArray &p : parts)
        out += eol + "--" + boundary + eol + p;
    return out + eol + "--" + boundary + "--" + eol + "epilogue" + eol;
}

// Base64 in lines of 76 characters.
inline QByteArray base64Lines(const QByteArray &data, const QByteArray &eol = "\r\n")
{
    const QByteArray all = data.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < all.size(); i += 76)
        out += all.mid(i, 76) + eol;
    return out;
}

// A PNG file of one colour.
inline QByteArray png(const QColor &colour, int size = 40)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A page of one HTML part beside pictures given by cid: reference (name "cid:x" -> Content-ID
// <x>) or by relative location.
inline QByteArray page(const QByteArray &html, const QList<std::pair<QByteArray, QByteArray>> &pictures = {})
{
    const QByteArray boundary = "=_roomlet_test";
    QList<QByteArray> parts{entity({"Content-Type: text/html; charset=utf-8", "Content-Transfer-Encoding: 8bit",
                                    "Content-Location: file:///help/page.html"},
                                   html)};
    for (const auto &[name, bytes] : pictures) {
        const QByteArray where = name.startsWith("cid:") ? "Content-ID: <" + name.mid(4) + ">"
                                                         : "Content-Location: " + name;
        parts << entity({"Content-Type: image/png", "Content-Transfer-Encoding: base64", where}, base64Lines(bytes));
    }
    return entity({"MIME-Version: 1.0", "Content-Type: multipart/related; boundary=\"" + boundary + "\""},
                  multipartBody(boundary, parts));
}

} // namespace mht
