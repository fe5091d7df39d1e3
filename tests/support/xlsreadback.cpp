/*
 * Runs outside readers over a workbook and turns their output into rows of text that the tests
 * compare. readXls parses the plain output of xls2csv. The two cell readers go through runReader,
 * which starts python3 with an inline script and decodes the JSON array of rows that the script
 * prints.
 */
#include "support/xlsreadback.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

QStringList readXls(const QString &path)
{
    QProcess p;
    // Output in UTF-8, with no quoting and commas between cells.
    p.start(QStringLiteral("xls2csv"), {"-d", "utf-8", "-q", "0", "-c", ",", path});
    // Waits up to two minutes; a timeout or a non-zero exit is recorded as a failure, and whatever
    // was printed is still parsed.
    EXPECT_TRUE(p.waitForFinished(120000)) << "xls2csv did not finish";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    // Each sheet ends with a form feed.
    if (out.endsWith('\f'))
        out.chop(1);
    QStringList lines = out.split('\n');
    // The final newline would otherwise leave one empty line after the split.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

namespace {
QList<QStringList> runReader(const char *script, const QString &path)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {"-c", script, path});
    EXPECT_TRUE(p.waitForFinished(120000)) << "the reader did not finish";
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QList<QStringList> rows;
    // Output that is not a JSON array yields no rows.
    const QJsonArray sheet = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    for (const QJsonValue &row : sheet) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}
} // namespace

QList<QStringList> readXlsxCells(const QString &path)
{
    static const char *script = R"PY(
import datetime, json, sys, openpyxl
s = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
def tag(c):
    v = c.value
    if v is None: return ""
    if isinstance(v, datetime.datetime):
        if c.number_format == "yyyy-mm-dd": return "d:" + v.strftime("%Y-%m-%d")
        return "t:" + v.strftime("%Y-%m-%d %H:%M:%S")
    if isinstance(v, (int, float)): return "n:" + repr(v)
    return "s:" + v
print(json.dumps([[tag(c) for c in row] for row in s.iter_rows()], ensure_ascii=False))
)PY";
    return runReader(script, path);
}

QList<QStringList> readXlsCells(const QString &path)
{
    static const char *script = R"PY(
import json, sys, xlrd
s = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
print(json.dumps([[str(s.cell_value(r, c)) for c in range(s.ncols)] for r in range(s.nrows)]))
)PY";
    return runReader(script, path);
}
