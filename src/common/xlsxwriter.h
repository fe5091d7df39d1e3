// Writes a one-sheet .xlsx workbook row by row, with typed cells: numbers as numbers, dates and
// date-times as such with their display formats, text as text. Rows are streamed to disk, so a
// million rows need no more memory than one.
#pragma once

#include <QString>

#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// One cell of a row. Text is UTF-8, so a writer walking a million rows converts nothing twice.
struct XlsxCell {
    enum class Kind { Empty, Number, Text, Date, DateTime };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0; // Date and DateTime

    static XlsxCell ofNumber(double v)
    {
        XlsxCell c;
        c.kind = Kind::Number;
        c.number = v;
        return c;
    }
    static XlsxCell ofText(const QString &t)
    {
        XlsxCell c;
        c.kind = Kind::Text;
        c.text = t.toStdString();
        return c;
    }
    // Reads "2024-03-05" as a date and "2024-03-05 14:30:00" (or with T, or without seconds) as
    // a date and time; anything else, or a day that does not exist, stays text.
    void setStoredText(std::string_view utf8);
};

// The workbook is written under a temporary name beside the target and takes the target's name
// only in save(), so an existing file is replaced by a complete one or not at all; a writer
// destroyed without save() leaves nothing behind.
class XlsxWriter
{
public:
    // The sheet's limits: rows beyond are dropped by addRow.
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;

    explicit XlsxWriter(const QString &path);
    ~XlsxWriter();
    XlsxWriter(const XlsxWriter &) = delete;
    XlsxWriter &operator=(const XlsxWriter &) = delete;

    // False when the temporary workbook could not be started; error() says why.
    bool isOpen() const { return m_book != nullptr; }
    void addRow(const std::vector<XlsxCell> &cells);
    int rowCount() const { return m_rows; }

    // Completes the workbook (packed at the fastest level: a sheet of a million rows spends most of
    // its time being packed, for a file hardly larger) and puts it in place of path. On failure returns false, leaves no
    // file behind and sets error().
    bool save();
    // Gives the workbook up: the temporary file goes, an existing file at path stays.
    void discard();
    QString error() const { return m_error; }

private:
    bool closeBook();

    QString m_path;
    QString m_temporary;
    QByteArray m_temporaryName; // kept alive for the library, which holds the pointer
    lxw_workbook *m_book = nullptr;
    lxw_worksheet *m_sheet = nullptr;
    lxw_format *m_dateFormat = nullptr;
    lxw_format *m_dateTimeFormat = nullptr;
    int m_rows = 0;
    QString m_error;
};
