// The prompter that shows real Qt message boxes and dialogs.
#pragma once
#include "common/prompter.h"

class QFileDialog;

// Where a file dialog opens: dir when it names an existing folder (or a file in one), else the
// folder the person used last, else the person's documents folder (else home), never the
// working folder the program happened to be started from. A bare file name in dir is kept as the
// proposed name inside that folder.
QString fileDialogStart(const QString &dir);
// Remembers the folder of a chosen file or folder for the next dialog (not across runs).
void rememberFileDialogFolder(const QString &chosen);
// Qt's own file dialog (the same on every desktop) with every caption in Chinese.
void makeChineseFileDialog(QFileDialog &dialog, bool saving);

class QtPrompter : public Prompter
{
public:
    void notice(const QString &text, const QString &title, Icon icon) override;
    bool ask(const QString &text, const QString &title) override;
    QString saveFile(const QString &caption, const QString &dir, const QString &filter) override;
    QString openFile(const QString &caption, const QString &dir, const QString &filter) override;
    QString chooseFolder(const QString &caption, const QString &dir) override;
    bool inputText(const QString &caption, const QString &label, QString *text) override;
};
