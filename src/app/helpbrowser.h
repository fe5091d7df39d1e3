// Page view of the help window: shows the page of an MHT document with its pictures served from
// the document's parts; links into the document stay in it, any other link goes to the desktop.
#pragma once
#include "app/mhtdocument.h"

#include <QTextBrowser>

class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    // Shows the document's page from its top.
    explicit HelpBrowser(const MhtDocument &document, QWidget *parent = nullptr);

    // Parts of the document only: the guide must not pick up files that happen to lie at the
    // addresses its parts name.
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void follow(const QUrl &url);

    MhtDocument m_document;
};
