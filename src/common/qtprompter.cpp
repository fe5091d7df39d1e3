/*
 * Implements the program's prompter with real Qt dialogs, along with the file-dialog helpers.
 * prompter() returns a replacement installed through setPrompter when there is one, else the
 * built-in QtPrompter. Every box and dialog is parented to the active modal widget, else the
 * active window. Each file dialog is configured in order (mode, then Chinese captions, then
 * options); runFileDialog then sets its start from fileDialogStart, runs it and records the chosen
 * folder in lastFolder for the next dialog.
 */
#include "common/qtprompter.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QRegularExpression>

namespace {
QtPrompter qtPrompter;
// Null until setPrompter installs one; setPrompter(nullptr) goes back to the Qt prompter.
Prompter *installed = nullptr;

QWidget *parentWindow()
{
    // An open modal dialog comes first, so a box raised from within it stays above it.
    if (QWidget *w = QApplication::activeModalWidget())
        return w;
    return QApplication::activeWindow();
}

// Kept only for the run; it stays empty until the first accepted file dialog.
QString lastFolder;

// "xlsx" of "Excel 2007工作簿(*.xlsx)"; empty for a filter of several patterns or none.
QString filterSuffix(const QString &filter)
{
    // Only a filter ending in one "(*.ext)" matches; "(*.png *.jpg)" has a space before the second
    // pattern, so it gives empty.
    static const QRegularExpression single(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const auto match = single.match(filter.trimmed());
    return match.hasMatch() ? match.captured(1) : QString();
}

QString runFileDialog(QFileDialog &dialog, const QString &dir, const QString &filter)
{
    const QFileInfo start(fileDialogStart(dir));
    // A folder start opens inside it; any other start opens its parent folder with its file name
    // proposed.
    if (start.isDir()) {
        dialog.setDirectory(start.absoluteFilePath());
    } else {
        dialog.setDirectory(start.absolutePath());
        dialog.selectFile(start.fileName());
    }
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    if (dialog.acceptMode() == QFileDialog::AcceptSave) {
        // A name typed without an extension takes the one of the file type chosen below it.
        dialog.setDefaultSuffix(filterSuffix(dialog.selectedNameFilter()));
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString &chosen) { dialog.setDefaultSuffix(filterSuffix(chosen)); });
    }
    // Cancel, or an empty selection, returns an empty string and leaves lastFolder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString chosen = dialog.selectedFiles().constFirst();
    rememberFileDialogFolder(chosen);
    return chosen;
}

QMessageBox::Icon boxIcon(Prompter::Icon icon)
{
    switch (icon) {
    case Prompter::Icon::Information: return QMessageBox::Information;
    case Prompter::Icon::Warning: return QMessageBox::Warning;
    case Prompter::Icon::Critical: return QMessageBox::Critical;
    case Prompter::Icon::Question: return QMessageBox::Question;
    case Prompter::Icon::None: break;
    }
    return QMessageBox::NoIcon;
}
} // namespace

QString fileDialogStart(const QString &dir)
{
    const QFileInfo given(dir);
    // "/data/out.xlsx" is returned as it is when /data exists, even if the file does not exist
    // yet. A relative path always falls through to the folders below.
    if (!dir.isEmpty() && given.isAbsolute() && (given.isDir() || given.absoluteDir().exists()))
        return given.absoluteFilePath();
    QString folder = lastFolder;
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    // With dir "report.xlsx" and lastFolder "/home/a/docs" the result is
    // "/home/a/docs/report.xlsx"; an empty dir gives the folder alone.
    return dir.isEmpty() ? folder : QDir(folder).filePath(given.fileName());
}

void rememberFileDialogFolder(const QString &chosen)
{
    const QFileInfo info(chosen);
    // A chosen folder is remembered as it is; a chosen file gives its parent folder.
    lastFolder = info.isDir() ? info.absoluteFilePath() : info.absolutePath();
}

void makeChineseFileDialog(QFileDialog &dialog, bool saving)
{
    // The desktop's own dialog may speak another language or be missing; Qt's dialog carries
    // the Chinese translation, and the captions it leaves untranslated are set here.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Set after the dialog's mode, which resets the button captions.
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型："));
    dialog.setLabelText(QFileDialog::Accept, saving ? QStringLiteral("保存") : QStringLiteral("打开"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
}

Prompter &prompter()
{
    return installed ? *installed : qtPrompter;
}

void setPrompter(Prompter *p)
{
    installed = p;
}

QString applicationTitle()
{
    return QStringLiteral("禾川房屋出租管理系统");
}

void QtPrompter::notice(const QString &text, const QString &title, Icon icon)
{
    // An empty title falls back to applicationTitle().
    QMessageBox box(boxIcon(icon), title.isEmpty() ? applicationTitle() : title, text, QMessageBox::Ok,
                    parentWindow());
    box.exec();
}

bool QtPrompter::ask(const QString &text, const QString &title)
{
    // The title is used as given, with no fallback. Any way of closing the box other than Yes
    // gives false.
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, parentWindow());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

QString QtPrompter::saveFile(const QString &caption, const QString &dir, const QString &filter)
{
    QFileDialog dialog(parentWindow(), caption.isEmpty() ? QStringLiteral("保存文件") : caption);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    makeChineseFileDialog(dialog, true);
    // Our own question about an existing file comes afterwards, so Qt's is switched off.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return runFileDialog(dialog, dir, filter);
}

QString QtPrompter::openFile(const QString &caption, const QString &dir, const QString &filter)
{
    QFileDialog dialog(parentWindow(), caption.isEmpty() ? QStringLiteral("打开文件") : caption);
    dialog.setFileMode(QFileDialog::ExistingFile);
    makeChineseFileDialog(dialog, false);
    return runFileDialog(dialog, dir, filter);
}

QString QtPrompter::chooseFolder(const QString &caption, const QString &dir)
{
    QFileDialog dialog(parentWindow(), caption.isEmpty() ? QStringLiteral("选择文件夹") : caption);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    makeChineseFileDialog(dialog, false);
    // Set after makeChineseFileDialog, replacing its 打开 caption.
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("选择"));
    return runFileDialog(dialog, dir, QString());
}

bool QtPrompter::inputText(const QString &caption, const QString &label, QString *text)
{
    bool ok = false;
    // *text is the initial value; on cancel it is left unchanged and false is returned.
    const QString v = QInputDialog::getText(parentWindow(), caption, label, QLineEdit::Normal, *text, &ok);
    if (ok)
        *text = v;
    return ok;
}
