// Reader of a MIME-HTML (.mht) file: its HTML page and the pictures and other parts the page
// refers to, decoded from their transfer encodings, found by Content-ID or Content-Location.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

class MhtDocument
{
public:
    struct Part {
        QByteArray mimeType; // lower case, e.g. "image/png"
        QByteArray charset;  // as the part declares it; empty when it declares none
        QUrl location;       // absolute (a relative one resolved against rootUrl); empty when none
        QString contentId;   // without the angle brackets
        QByteArray data;     // decoded from its transfer encoding
    };

    // Reads a file; false with error() set when it cannot be read or holds no HTML page.
    bool load(const QString &path);
    bool parse(const QByteArray &bytes);
    // Why the last load or parse failed, in words for the person.
    QString error() const { return m_error; }

    // The address of the HTML page, which relative references in it resolve against. A page
    // without an absolute Content-Location gets one under the "mhtml:" scheme, so that relative
    // references and relative locations still meet.
    QUrl rootUrl() const { return m_rootUrl; }
    // The page as text, decoded with its charset.
    QString html() const;
    // The part a reference names: "cid:" by Content-ID, anything else by Content-Location once
    // resolved against rootUrl (the fragment does not count); nullptr when there is none.
    const Part *find(const QUrl &reference) const;
    const QList<Part> &parts() const { return m_parts; }

    // A text part as text: its declared charset, else (for HTML) a meta charset, else UTF-8.
    static QString text(const Part &part);

private:
    bool fail(const QString &why);

    QList<Part> m_parts;
    qsizetype m_root = -1;
    QUrl m_rootUrl;
    QString m_error;
};
