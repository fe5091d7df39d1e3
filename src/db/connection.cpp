#include "db/connection.h"
#include "db/exactsum.h"
#include "db/dberror.h"

#include <sqlcipher/sqlite3.h>

#include <QFileInfo>
#include <QStringList>

#include <cmath>

namespace {
QString engineText(sqlite3 *db, int rc)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
}

// sum() over money adds amounts such as 0.1 many times; the engine's plain running total then
// shows binary noise (5.99999999999999 for sixty lines of 0.1), so it is replaced by the exact sum.
// Like the built-in sum: null over no values, a whole number when every value is whole. The engine
// hands the state over zeroed, which is an empty sum.
struct SumState {
    ExactSum money;
    sqlite3_int64 whole;
    int count;
    bool real, overflow;
};

void sumStep(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    auto *s = static_cast<SumState *>(sqlite3_aggregate_context(ctx, sizeof(SumState)));
    if (!s)
        return;
    const int type = sqlite3_value_numeric_type(argv[0]);
    if (type == SQLITE_NULL)
        return;
    ++s->count;
    const double v = sqlite3_value_double(argv[0]);
    if (type == SQLITE_INTEGER && !s->real && !s->overflow) {
        if (__builtin_add_overflow(s->whole, sqlite3_value_int64(argv[0]), &s->whole))
            s->overflow = true;
    } else if (type != SQLITE_INTEGER) {
        s->real = true;
    }
    s->money.add(v);
}

void sumFinal(sqlite3_context *ctx)
{
    auto *s = static_cast<SumState *>(sqlite3_aggregate_context(ctx, 0));
    if (!s || s->count == 0)
        sqlite3_result_null(ctx);
    else if (!s->real && !s->overflow)
        sqlite3_result_int64(ctx, s->whole);
    else
        sqlite3_result_double(ctx, s->money.total());
}

QString quoted(const QString &text)
{
    QString t = text;
    return "'" + t.replace("'", "''") + "'";
}
} // namespace

Connection::~Connection()
{
    close();
}

void Connection::open(const QString &path, const QString &password)
{
    close();
    const QFileInfo file(path);
    if (!file.exists())
        throw DbError(QStringLiteral("数据库文件不存在：%1").arg(path));
    // The engine would take a directory or an empty file for a new, empty database.
    if (!file.isFile() || file.size() == 0)
        throw DbError(QStringLiteral("不是有效的数据库文件：%1").arg(path));
    openWith(path, password, SQLITE_OPEN_READWRITE);
}

void Connection::create(const QString &path, const QString &password)
{
    close();
    if (QFileInfo::exists(path))
        throw DbError(QStringLiteral("文件已存在：%1").arg(path));
    openWith(path, password, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Connection::openWith(const QString &path, const QString &password, int flags)
{
    sqlite3 *db = nullptr;
    // The connection lives on one thread at a time, so the engine's per-call lock (taken for
    // every cell read) is left out.
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const QString text = engineText(db, rc);
        sqlite3_close(db);
        throw DbError(text);
    }
    m_db = db;
    m_path = path;
    try {
        exec("PRAGMA key = " + quoted(password));
        // The key is only tried by the first read: a wrong key or a damaged file fails here.
        exec("select count(*) from sqlite_master");
        sqlite3_create_function(m_db, "sum", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr, sumStep,
                                sumFinal);
        exec("PRAGMA foreign_keys = OFF");
        exec("PRAGMA temp_store = MEMORY");
        exec("PRAGMA cache_size = -32768");
    } catch (...) {
        close();
        throw;
    }
}

void Connection::checkTable(const QString &table)
{
    // Reads every row and every column of the table, then walks each of its indexes: a damaged
    // page of either makes the engine report the file as malformed here, not at some later
    // step. (The engine's own per-table check is newer than the engine this build uses.)
    eachRow("select * from " + table + " not indexed", [](sqlite3_stmt *st) {
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sqlite3_column_blob(st, c);
    });
    QStringList indexes;
    eachRow("select name from sqlite_master where type='index' and tbl_name=" + quoted(table),
            [&indexes](sqlite3_stmt *st) {
                indexes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
            });
    for (const QString &index : indexes)
        eachRow("select count(*) from " + table + " indexed by " + index, [](sqlite3_stmt *) {});
}

void Connection::eachRow(const QString &sql, const std::function<void(sqlite3_stmt *)> &row)
{
    if (!m_db)
        throw DbError(QStringLiteral("数据库没有连接"));
    sqlite3_stmt *st = nullptr;
    int rc = sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        while ((rc = sqlite3_step(st)) == SQLITE_ROW)
            row(st);
    }
    const QString error = rc == SQLITE_DONE ? QString() : engineText(m_db, rc);
    sqlite3_finalize(st);
    if (!error.isEmpty())
        throw DbError(error);
}

void Connection::checkWritable()
{
    if (!m_db)
        throw DbError(QStringLiteral("数据库没有连接"));
    if (sqlite3_db_readonly(m_db, "main") == 1)
        throw DbError(QStringLiteral("attempt to write a readonly database"));
    // Rewriting the header's user version dirties a page, so the engine must lock the file and
    // create its journal beside it; the rollback leaves the file as it was.
    exec("BEGIN IMMEDIATE");
    try {
        exec("PRAGMA user_version = " + QString::number(userVersion()));
        exec("ROLLBACK");
    } catch (...) {
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

int Connection::userVersion()
{
    int version = 0;
    eachRow("PRAGMA user_version", [&version](sqlite3_stmt *st) { version = sqlite3_column_int(st, 0); });
    return version;
}

void Connection::close()
{
    if (m_db) {
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    m_depth = 0;
    m_rollbackOnly = false;
}

void Connection::exec(const QString &sql)
{
    if (!m_db)
        throw DbError(QStringLiteral("数据库没有连接"));
    char *err = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err);
    if (rc != SQLITE_OK) {
        QString text = err ? QString::fromUtf8(err) : engineText(m_db, rc);
        sqlite3_free(err);
        throw DbError(text);
    }
}

void Connection::begin()
{
    if (m_depth++ == 0) {
        m_rollbackOnly = false;
        exec("BEGIN IMMEDIATE");
    }
}

void Connection::commit()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0)
        return;
    if (m_rollbackOnly) {
        exec("ROLLBACK");
        throw DbError(QStringLiteral("事务已撤销"));
    }
    exec("COMMIT");
}

void Connection::rollback()
{
    if (m_depth == 0)
        return;
    if (--m_depth > 0) {
        // An inner step failed: the whole outer step must not commit.
        m_rollbackOnly = true;
        return;
    }
    m_rollbackOnly = false;
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}
