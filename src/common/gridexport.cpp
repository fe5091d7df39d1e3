#include "common/gridexport.h"
#include "common/prompter.h"
#include "common/resultgrid.h"
#include "common/statementmodel.h"
#include "common/xlswriter.h"
#include "common/xlsxwriter.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QProgressDialog>
#include <QHeaderView>
#include <QUrl>

namespace {
bool openExported = true;

// The busy cursor for the time of the work, restored however the work ends.
class BusyCursor
{
public:
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The model columns that go into the sheet: in the order the grid shows them, the first one
// left out (in most lists it is the row number), hidden ones left out.
QList<int> exportedColumns(const ResultGrid &grid)
{
    const QHeaderView *header = grid.horizontalHeader();
    QList<int> columns;
    for (int visual = 1; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!grid.isColumnHidden(logical))
            columns << logical;
    }
    return columns;
}

// Whether a desktop program is registered for the file's type. xdg-open reports success as
// soon as it starts, even when nothing takes the file, so the registry is asked first.
bool desktopOpens(const QString &path)
{
#ifdef Q_OS_UNIX
    QProcess query;
    query.start(QStringLiteral("xdg-mime"),
                {QStringLiteral("query"), QStringLiteral("default"), QMimeDatabase().mimeTypeForFile(path).name()});
    if (!query.waitForFinished(3000) || query.exitCode() != 0)
        return false;
    return !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(path);
    return true;
#endif
}

// Opens the workbook with the desktop's program, or tells the person where it was saved.
void showExported(const QString &path)
{
    if (desktopOpens(path) && QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    prompter().notice(QStringLiteral("数据已导出到文件：\n%1").arg(QDir::toNativeSeparators(path)));
}

const QString XlsFilter = QStringLiteral("Excel文件(*.xls)");
const QString XlsxFilter = QStringLiteral("Excel 2007工作簿(*.xlsx)");

bool isXlsx(const QString &name)
{
    return name.endsWith(QStringLiteral(".xlsx"));
}

// The file name the person chose, with ".xls" added unless it already ends in exactly ".xls" or
// ".xlsx" (the save dialog adds the extension of the chosen file type to a bare name).
QString workbookName(const QString &chosen)
{
    return chosen.endsWith(QStringLiteral(".xls")) || isXlsx(chosen) ? chosen : chosen + QStringLiteral(".xls");
}

// Asks for the file; empty when the person cancelled or does not want an existing file replaced.
QString askFileName()
{
    const QString chosen = prompter().saveFile(QStringLiteral("导出到Excel文件"), QString(),
                                               XlsFilter + QStringLiteral(";;") + XlsxFilter);
    if (chosen.isEmpty())
        return QString();
    // The question is about the file that will really be written, so "report" does not
    // silently replace an existing "report.xls".
    const QString name = workbookName(chosen);
    if (QFileInfo::exists(name) && !prompter().ask(QStringLiteral("该文件已经存在，要覆盖吗？"), QStringLiteral("询问")))
        return QString();
    return name;
}

// The header row: the captions of the exported columns.
template <typename Cell, typename Make>
std::vector<Cell> headerRow(const ResultGrid &grid, const QList<int> &columns, Make make)
{
    std::vector<Cell> cells;
    const GridColumns &gridColumns = grid.statementModel()->gridColumns();
    for (int c : columns)
        cells.push_back(make(gridColumns[c].caption));
    return cells;
}

// Header row and at most MaxRows - 1 data rows, every field as the grid shows it, nulls empty.
XlsWriter sheetOf(const ResultGrid &grid)
{
    const StatementModel &model = *grid.statementModel();
    const QList<int> columns = exportedColumns(grid);

    XlsWriter sheet;
    sheet.addRow(headerRow<std::optional<QString>>(grid, columns, [](const QString &t) { return t; }));
    std::vector<std::optional<QString>> cells;
    // The cells are read by row index, so the statement's current row (and the grid's) stays.
    const int rows = std::min(model.rowCount(), XlsWriter::MaxRows - 1);
    for (int r = 0; r < rows; ++r) {
        cells.clear();
        for (int c : columns) {
            if (model.isNull(r, c))
                cells.emplace_back(std::nullopt);
            else
                cells.emplace_back(model.cellText(r, c));
        }
        sheet.addRow(cells);
    }
    return sheet;
}

// A stored value as its kind of cell: numbers stay numbers, stored dates become dates. The cell is
// reused from row to row, so its text keeps its buffer.
void fillXlsxCell(XlsxCell &cell, const RowSet::CellView &v)
{
    switch (v.type) {
    case Field::Type::Null: cell.kind = XlsxCell::Kind::Empty; return;
    case Field::Type::Integer: cell.kind = XlsxCell::Kind::Number; cell.number = double(v.integer); return;
    // Written with 16 significant digits, so 0.1 + 0.2 reads back as 0.3, as the grid shows it.
    case Field::Type::Real: cell.kind = XlsxCell::Kind::Number; cell.number = v.real; return;
    case Field::Type::Text: cell.setStoredText(v.utf8); return;
    }
}

// Shows the progress of a long export and lets the person stop it.
class ExportProgress
{
public:
    explicit ExportProgress(int rows)
        : m_dialog(QStringLiteral("正在导出到Excel文件..."), QStringLiteral("取消"), 0, rows, QApplication::activeWindow())
    {
        m_dialog.setWindowTitle(applicationTitle());
        m_dialog.setWindowModality(Qt::WindowModal);
        m_dialog.setMinimumDuration(500);
        m_dialog.setAutoClose(false);
    }
    bool operator()(int done)
    {
        m_dialog.setValue(done);
        return !m_dialog.wasCanceled();
    }

private:
    QProgressDialog m_dialog;
};

bool saveXls(const ResultGrid &grid, const QString &name, QString *error)
{
    BusyCursor busy;
    // The writer replaces an existing file only once the new one is complete, so a failed
    // write keeps the person's old file.
    return sheetOf(grid).save(name, error);
}
} // namespace

void setOpenExportedFiles(bool open)
{
    openExported = open;
}

ExportOutcome writeGridXlsx(const ResultGrid &grid, const QString &path, const std::function<bool(int)> &progress,
                            QString *error)
{
    const StatementModel &model = *grid.statementModel();
    const QList<int> columns = exportedColumns(grid);
    XlsxWriter book(path);
    if (!book.isOpen()) {
        *error = book.error();
        return ExportOutcome::Failed;
    }
    book.addRow(headerRow<XlsxCell>(grid, columns, [](const QString &t) { return XlsxCell::ofText(t); }));
    const int rows = std::min(model.rowCount(), XlsxWriter::MaxRows - 1);
    std::vector<XlsxCell> cells(size_t(columns.size()));
    for (int r = 0; r < rows; ++r) {
        // Asked every few thousand rows: often enough to feel at once, rarely enough to cost nothing.
        if (r % 4096 == 0 && !progress(r))
            return ExportOutcome::Cancelled; // the writer takes its unfinished file along
        for (qsizetype c = 0; c < columns.size(); ++c)
            fillXlsxCell(cells[size_t(c)], model.cellView(r, columns[c]));
        book.addRow(cells);
    }
    progress(rows);
    if (!book.save()) {
        *error = book.error();
        return ExportOutcome::Failed;
    }
    return ExportOutcome::Saved;
}

void exportGrid(ResultGrid &grid)
{
    if (!grid.statementModel())
        return;
    const QString name = askFileName();
    if (name.isEmpty())
        return;
    const int rows = grid.statementModel()->rowCount();
    // The header takes one sheet row, so from 65536 data rows on the last ones would be lost.
    if (!isXlsx(name) && rows > XlsWriter::MaxRows - 1
        && !prompter().ask(QStringLiteral("需要导出的数据过大，Excel最大只能容纳65536行,是否还要继续？"), QStringLiteral("询问")))
        return;

    QString error;
    ExportOutcome outcome = ExportOutcome::Failed;
    if (isXlsx(name)) {
        ExportProgress progress(rows);
        outcome = writeGridXlsx(grid, name, std::ref(progress), &error);
    } else {
        outcome = saveXls(grid, name, &error) ? ExportOutcome::Saved : ExportOutcome::Failed;
    }
    if (outcome == ExportOutcome::Failed)
        prompter().notice(error, QString(), Prompter::Icon::Warning);
    if (outcome == ExportOutcome::Saved && openExported)
        showExported(QFileInfo(name).absoluteFilePath());
}
