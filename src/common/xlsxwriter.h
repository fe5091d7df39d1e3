// Writes a one-sheet .xlsx workbook row by row, with typed cells: numbers as numbers, dates and
// date-times as such with their display formats, text as text. Rows are streamed to disk, so a
// million rows need no more memory than one.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

struct XlsxCell {
    enum class Kind { Empty, Number, Text, Date, DateTime };
    Kind kind = Kind::Empty;
    double number = 0;
    QString text;
    QDateTime when; // the date (at midnight) or the date and time

    static XlsxCell empty() { return {}; }
    static XlsxCell ofNumber(double v) { return {Kind::Number, v, {}, {}}; }
    static XlsxCell ofText(const QString &t) { return {Kind::Text, 0, t, {}}; }
    static XlsxCell ofDate(const QDate &d) { return {Kind::Date, 0, {}, d.startOfDay()}; }
    static XlsxCell ofDateTime(const QDateTime &t) { return {Kind::DateTime, 0, {}, t}; }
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

    // Completes the workbook and puts it in place of path. On failure returns false, leaves no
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
