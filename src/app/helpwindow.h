// Help window: the operating guide read from its MHT file beside the program and shown with its
// pictures, without any outside viewer; one non-modal window per owner (F1 and 帮助).
#pragma once
#include <QDialog>

class HelpBrowser;
class MhtDocument;

class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    // Brings owner's help window to the front, opening it on the file at path when none is open.
    // A file that cannot be read is told to the person, and nullptr returned.
    static HelpWindow *showGuide(QWidget *owner, const QString &path);

    HelpBrowser *browser() const { return m_browser; }

private:
    HelpWindow(const MhtDocument &document, QWidget *owner);
    static HelpWindow *openOf(QWidget *owner);

    HelpBrowser *m_browser;
};
