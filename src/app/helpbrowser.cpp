#include "app/helpbrowser.h"

#include "common/prompter.h"

#include <QDesktopServices>

HelpBrowser::HelpBrowser(const MhtDocument &document, QWidget *parent)
    : QTextBrowser(parent), m_document(document)
{
    setObjectName("helpBrowser");
    setAccessibleName("操作说明");
    // Links are followed here, so that one leaving the document never reaches the disk or the
    // network through the browser itself.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &HelpBrowser::follow);
    setSource(m_document.rootUrl(), QTextDocument::HtmlResource);
}

QVariant HelpBrowser::loadResource(int type, const QUrl &name)
{
    const MhtDocument::Part *part = m_document.find(name);
    if (!part && name.adjusted(QUrl::RemoveFragment) == m_document.rootUrl())
        return m_document.html(); // a page without an address of its own
    if (!part)
        return {};
    if (type == QTextDocument::ImageResource)
        return part->data;
    return MhtDocument::text(*part);
}

void HelpBrowser::follow(const QUrl &url)
{
    const MhtDocument::Part *part = m_document.find(url);
    const bool page = part ? part->mimeType == "text/html"
                           : url.adjusted(QUrl::RemoveFragment) == m_document.rootUrl();
    if (page) {
        setSource(url);
        return;
    }
    if (!QDesktopServices::openUrl(url))
        prompter().notice(QStringLiteral("无法打开链接：%1").arg(url.toDisplayString()), QString(),
                          Prompter::Icon::Warning);
}
