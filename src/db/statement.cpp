/*
 * Runs SQL through the keyed connection and keeps a query's result as a navigable row set. Callers
 * add SQL pieces and set named parameters. open() or execSQL() then rewrite each :name as a
 * numbered placeholder, prepare, bind and step; open() keeps the rows, while execSQL() keeps only
 * the changed-row count. A current row with bof and eof flags moves by setRecNo, next, prior and
 * locate, and field reads use it. Signals bracket each change of the rows: aboutToChange first,
 * then closed, or opened followed by currentChanged.
 */
#include "db/statement.h"
#include "db/connection.h"
#include "db/dberror.h"

#include <sqlcipher/sqlite3.h>

namespace {
bool isNameStart(QChar c) { return c.isLetter() || c == '_'; }
bool isNamePart(QChar c) { return c.isLetterOrNumber() || c == '_'; }

// Finalises the prepared statement on every path out.
struct StmtGuard {
    sqlite3_stmt *stmt = nullptr;
    // sqlite3_finalize does nothing when given a null statement, so the guard also covers a failed
    // prepare.
    ~StmtGuard() { sqlite3_finalize(stmt); }
};
} // namespace

Statement::Statement(Connection &connection, const QString &name, QObject *parent)
    : QObject(parent), m_connection(connection)
{
    // The name is the objectName that prefixes this statement's error texts.
    setObjectName(name);
}

void Statement::close()
{
    // A closed statement emits nothing.
    if (!m_open)
        return;
    // Emitted while the old rows still exist, so listeners can drop their views into them.
    emit aboutToChange();
    m_rows.reset({});
    m_open = false;
    m_current = -1;
    m_eof = m_bof = true;
    emit closed();
}

void Statement::clear()
{
    // Only the text and parameters go; any open rows stay until close or the next open.
    m_pieces.clear();
    m_params.clear();
}

void Statement::add(const QString &piece)
{
    m_pieces << piece;
}

Param &Statement::param(const QString &name)
{
    // Lowercased like the names translated collects, so :FJBH binds param("fjbh"). Using a new
    // name here creates an unset Param.
    return m_params[name.toLower()];
}

// Rewrites every :name outside quotes as a numbered placeholder; the names are returned in
// placeholder order (a name used twice keeps one number).
QString Statement::translated(QStringList *names) const
{
    const QString text = sql();
    QString out;
    out.reserve(text.size());
    QChar quote;
    // For "a=:A and b=':x' or c=:a" the result is "a=?1 and b=':x' or c=?1" with names [a]; the
    // quoted :x stays as it is.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            out += c;
        } else if (c == '\'' || c == '"') {
            quote = c;
            out += c;
        } else if (c == ':' && i + 1 < text.size() && isNameStart(text[i + 1])) {
            int j = i + 1;
            while (j < text.size() && isNamePart(text[j]))
                ++j;
            const QString name = text.mid(i + 1, j - i - 1).toLower();
            int index = names->indexOf(name);
            if (index < 0) {
                names->append(name);
                index = int(names->size()) - 1;
            }
            out += '?' + QString::number(index + 1);
            // Skips past the name; the loop's increment lands on the first character after it.
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

void Statement::runPrepared(bool collectRows)
{
    sqlite3 *db = m_connection.handle();
    if (!db)
        throw DbError(QStringLiteral("数据库没有连接"));
    QStringList names;
    const QByteArray text = translated(&names).toUtf8();
    StmtGuard g;
    // Only the first statement in the text is prepared; anything after it is ignored.
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &g.stmt, nullptr) != SQLITE_OK)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    // Prepare succeeds without a statement when the text holds only blanks or comments.
    if (!g.stmt)
        throw DbError(QStringLiteral("空的SQL语句"));

    for (int i = 0; i < names.size(); ++i) {
        auto it = m_params.find(names[i]);
        // Each placeholder needs a set parameter; a missing one throws before any row is touched.
        if (it == m_params.end() || !it->second.isSet())
            throw DbError(QStringLiteral("参数 %1 没有赋值").arg(names[i]));
        const Param::Value &v = it->second.value();
        const int n = i + 1;
        if (auto s = std::get_if<QString>(&v)) {
            const QByteArray u = s->toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, since u is destroyed at the end of the
            // branch.
            sqlite3_bind_text(g.stmt, n, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        } else if (auto d = std::get_if<double>(&v)) {
            sqlite3_bind_double(g.stmt, n, *d);
        } else if (auto k = std::get_if<qint64>(&v)) {
            sqlite3_bind_int64(g.stmt, n, *k);
        } else if (auto date = std::get_if<QDate>(&v)) {
            // Dates bind as ISO text, matching the schema's text date columns.
            const QByteArray u = date->toString(Qt::ISODate).toUtf8();
            sqlite3_bind_text(g.stmt, n, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        } else {
            // Any other kind of value binds NULL.
            sqlite3_bind_null(g.stmt, n);
        }
    }

    // Rows are built apart and moved in only after the last step succeeds; if a step fails, the
    // statement stays closed.
    RowSet rows;
    if (collectRows) {
        QStringList columns;
        for (int c = 0; c < sqlite3_column_count(g.stmt); ++c)
            columns << QString::fromUtf8(sqlite3_column_name(g.stmt, c));
        rows.reset(columns);
    }
    int rc;
    while ((rc = sqlite3_step(g.stmt)) == SQLITE_ROW) {
        if (!collectRows)
            continue;
        for (int c = 0; c < rows.columnCount(); ++c) {
            switch (sqlite3_column_type(g.stmt, c)) {
            case SQLITE_INTEGER: rows.appendInteger(sqlite3_column_int64(g.stmt, c)); break;
            case SQLITE_FLOAT: rows.appendReal(sqlite3_column_double(g.stmt, c)); break;
            case SQLITE_NULL: rows.appendNull(); break;
            default: {
                // Both text and blob columns arrive here. The text is fetched before its byte
                // count so that the count matches the returned bytes.
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(g.stmt, c));
                rows.appendText(t, sqlite3_column_bytes(g.stmt, c));
            }
            }
        }
    }
    if (rc != SQLITE_DONE)
        throw DbError(QString::fromUtf8(sqlite3_errmsg(db)));
    rows.finish();
    // sqlite3_changes counts the rows of the last insert, update or delete; a query reports 0.
    m_rowsAffected = collectRows ? 0 : sqlite3_changes(db);

    if (collectRows) {
        emit aboutToChange();
        m_rows = std::move(rows);
        m_open = true;
        // The cursor starts on row 0, or on -1 when there are no rows, in which case eof is
        // already true.
        m_current = m_rows.rowCount() > 0 ? 0 : -1;
        m_bof = true;
        m_eof = m_rows.rowCount() == 0;
        emit opened();
        emit currentChanged(m_current);
    }
}

void Statement::open()
{
    close();
    runPrepared(true);
}

void Statement::execSQL()
{
    runPrepared(false);
}

void Statement::reopen()
{
    close();
    open();
}

void Statement::setRecNo(int row)
{
    if (recordCount() == 0) {
        m_current = -1;
        m_eof = m_bof = true;
        return;
    }
    // Out-of-range rows are clamped: with 5 rows, setRecNo(9) goes to row 4.
    row = std::clamp(row, 0, recordCount() - 1);
    m_eof = m_bof = false;
    if (row != m_current) {
        m_current = row;
        emit currentChanged(row);
    }
}

void Statement::next()
{
    // At the last row only eof is set and the current row stays: with 3 rows and current 2, next()
    // leaves current 2 and eof true.
    if (m_current + 1 >= recordCount()) {
        m_eof = true;
        return;
    }
    setRecNo(m_current + 1);
}

void Statement::prior()
{
    // At the first row, or with no rows, only bof is set.
    if (m_current <= 0) {
        m_bof = true;
        return;
    }
    setRecNo(m_current - 1);
}

bool Statement::locate(const QString &fieldName, const QString &value)
{
    const int c = columnOrThrow(fieldName);
    for (int r = 0; r < recordCount(); ++r) {
        // The first exact, case-sensitive match of the field's text wins; with none, the current
        // row is unchanged.
        if (m_rows.field(r, c).asString() == value) {
            setRecNo(r);
            return true;
        }
    }
    return false;
}

int Statement::columnOrThrow(const QString &name) const
{
    // The lookup ignores case; an absent column throws with the statement's name.
    const int c = m_rows.columnIndex(name);
    if (c < 0)
        throw DbError(QStringLiteral("%1: 字段 '%2' 不存在").arg(objectName(), name));
    return c;
}

Field Statement::field(const QString &name) const
{
    // Reads the current row; with no rows the current row is -1, and the read gives a null field.
    return fieldAt(m_current, name);
}

Field Statement::fieldAt(int row, const QString &name) const
{
    // Reading a closed statement throws; a row out of range reads as null.
    if (!m_open)
        throw DbError(QStringLiteral("%1: 数据集没有打开").arg(objectName()));
    return m_rows.field(row, columnOrThrow(name));
}
