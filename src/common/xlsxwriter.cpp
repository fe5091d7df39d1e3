/*
 * Turns stored text into typed cells and writes them as rows of one worksheet through
 * libxlsxwriter, into a ".part" file beside the target. The constructor starts the workbook and
 * its two date formats, addRow writes rows in order, then save() closes the workbook and renames
 * it over the target path, or discard() closes it and deletes the temporary file. The destructor
 * calls discard(), so a writer dropped without save() removes its temporary file, while after a
 * save() the rename has already moved it away.
 */
#include "common/xlsxwriter.h"
#include "common/fastestpacking.h"

#include <QDate>
#include <QTime>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

#include <filesystem>

namespace {
// The number in text[from, from + n) of ASCII digits, or -1.
int digits(std::string_view text, size_t from, size_t n)
{
    // Any non-digit gives -1, which the QDate and QTime checks then reject, so "2024-0x-05" stays
    // text; "2024" gives 2024.
    int v = 0;
    for (size_t i = from; i < from + n; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        v = v * 10 + (text[i] - '0');
    }
    return v;
}

QString failure(const QString &path, const QString &reason)
{
    return QStringLiteral("无法保存文件 %1：%2").arg(QDir::toNativeSeparators(path), reason);
}
} // namespace

void XlsxCell::setStoredText(std::string_view utf8)
{
    const size_t n = utf8.size();
    // Only the lengths 10, 16 and 19 with dashes at offsets 4 and 7 are tried, for example
    // "2024-03-05 14:30" (16 characters, seconds taken as 0).
    const bool dateShaped = (n == 10 || n == 16 || n == 19) && utf8[4] == '-' && utf8[7] == '-';
    if (dateShaped) {
        year = digits(utf8, 0, 4);
        month = digits(utf8, 5, 2);
        day = digits(utf8, 8, 2);
        hour = minute = second = 0;
        // Days before 1900 stay text.
        bool ok = QDate::isValid(year, month, day) && year >= 1900;
        if (ok && n > 10) {
            hour = digits(utf8, 11, 2);
            minute = digits(utf8, 14, 2);
            second = n == 19 ? digits(utf8, 17, 2) : 0;
            // A date and time needs a space or a T at offset 10 and colons at 13 and, for 19
            // characters, at 16.
            ok = (utf8[10] == ' ' || utf8[10] == 'T') && utf8[13] == ':' && (n == 16 || utf8[16] == ':')
                 && QTime::isValid(hour, minute, second);
        }
        if (ok) {
            kind = n == 10 ? Kind::Date : Kind::DateTime;
            return;
        }
    }
    // A rejected date leaves partly parsed fields set; only kind decides how the cell is written.
    kind = Kind::Text;
    text.assign(utf8);
}

XlsxWriter::XlsxWriter(const QString &path) : m_path(QFileInfo(path).absoluteFilePath())
{
    // A name of our own in the target folder: the rename at the end stays on one file system.
    m_temporary = m_path + QStringLiteral(".part");
    // Removes a leftover temporary file from an earlier run before libxlsxwriter creates it anew.
    QFile::remove(m_temporary);
    m_temporaryName = QFile::encodeName(m_temporary);
    lxw_workbook_options options{};
    // In constant-memory mode libxlsxwriter needs rows written in increasing order, which the
    // counter in addRow gives; zip64 lets the packed file pass 4 GB.
    options.constant_memory = LXW_TRUE;
    options.use_zip64 = LXW_TRUE;
    m_book = workbook_new_opt(m_temporaryName.constData(), &options);
    if (!m_book) {
        m_error = failure(m_path, QStringLiteral("不能在该文件夹中写入"));
        return;
    }
    m_sheet = workbook_add_worksheet(m_book, nullptr);
    m_dateFormat = workbook_add_format(m_book);
    format_set_num_format(m_dateFormat, "yyyy-mm-dd");
    m_dateTimeFormat = workbook_add_format(m_book);
    format_set_num_format(m_dateTimeFormat, "yyyy-mm-dd hh:mm:ss");
}

XlsxWriter::~XlsxWriter()
{
    discard();
}

void XlsxWriter::addRow(const std::vector<XlsxCell> &cells)
{
    if (!m_book || m_rows >= MaxRows)
        return;
    // The row number is the count before the increment, so the first row is 0 and rows past
    // MaxRows are never written.
    const auto row = lxw_row_t(m_rows++);
    const size_t n = std::min(cells.size(), size_t(MaxColumns));
    for (size_t c = 0; c < n; ++c) {
        const XlsxCell &cell = cells[c];
        const auto col = lxw_col_t(c);
        switch (cell.kind) {
        case XlsxCell::Kind::Empty:
            break;
        case XlsxCell::Kind::Number:
            worksheet_write_number(m_sheet, row, col, cell.number, nullptr);
            break;
        case XlsxCell::Kind::Text:
            // Empty text writes nothing, leaving the cell blank as Kind::Empty does.
            if (!cell.text.empty())
                worksheet_write_string(m_sheet, row, col, cell.text.c_str(), nullptr);
            break;
        case XlsxCell::Kind::Date:
        case XlsxCell::Kind::DateTime: {
            lxw_datetime when{cell.year, cell.month, cell.day, cell.hour, cell.minute, double(cell.second)};
            worksheet_write_datetime(m_sheet, row, col, &when,
                                     cell.kind == XlsxCell::Kind::Date ? m_dateFormat : m_dateTimeFormat);
            break;
        }
        }
    }
}

bool XlsxWriter::closeBook()
{
    const FastestPacking fastest;
    const lxw_error e = workbook_close(m_book);
    // The handle is cleared even on failure, so discard() and the destructor never close it a
    // second time.
    m_book = nullptr;
    if (e != LXW_NO_ERROR) {
        m_error = failure(m_path, e == LXW_ERROR_CREATING_XLSX_FILE
                                      ? QStringLiteral("不能建立文件（文件夹不存在或不能写入）")
                                      : QString::fromUtf8(lxw_strerror(e)));
        return false;
    }
    return true;
}

bool XlsxWriter::save()
{
    if (!m_book)
        return false;
    if (!closeBook()) {
        QFile::remove(m_temporary);
        return false;
    }
    // rename(2) replaces the old file in one step, so it is there until the new one is complete.
    std::error_code e;
    std::filesystem::rename(m_temporaryName.constData(), QFile::encodeName(m_path).constData(), e);
    if (e) {
        m_error = failure(m_path, QString::fromLocal8Bit(e.message().c_str()));
        QFile::remove(m_temporary);
        return false;
    }
    return true;
}

void XlsxWriter::discard()
{
    if (m_book) {
        // The library can only give a workbook up by writing it; a cancelled export of many rows
        // should not wait for the slow packing of a file that is thrown away.
        const FastestPacking fastest;
        workbook_close(m_book);
        m_book = nullptr;
    }
    // Runs whether or not a workbook was open, so a failed constructor or close leaves no ".part"
    // file.
    QFile::remove(m_temporary);
}
