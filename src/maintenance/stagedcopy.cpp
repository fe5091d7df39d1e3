#include "maintenance/stagedcopy.h"
#include "maintenance/copyerror.h"

#include "db/connection.h"
#include "db/dberror.h"
#include "db/schema.h"
#include "db/statement.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryFile>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

qint64 writeLimit = -1;
constexpr qint64 ChunkSize = 1 << 20;

[[noreturn]] void fail(const QString &text)
{
    throw CopyError(CopyError::Kind::CopyFailed, text);
}

// The tables the schema creates: a file without one of them belongs to another program.
const QStringList &systemTables()
{
    static const QStringList tables = [] {
        QStringList names;
        static const QRegularExpression table(QStringLiteral("create table (\\w+)"));
        for (const auto &m : table.globalMatch(schema::tablesSql()))
            names << m.captured(1);
        return names;
    }();
    return tables;
}

QString firstValue(Connection &c, const QString &sql)
{
    Statement q(c, QStringLiteral("check"));
    q.add(sql);
    q.open();
    return q.isEmpty() ? QString() : q.fieldAt(0, q.columns().first()).asString();
}

QStringList missingTables(Connection &c)
{
    Statement q(c, QStringLiteral("check"));
    q.add(QStringLiteral("select name from sqlite_master where type='table'"));
    q.open();
    QStringList present;
    for (int r = 0; r < q.recordCount(); ++r)
        present << q.fieldAt(r, QStringLiteral("name")).asString();
    QStringList missing;
    for (const QString &t : systemTables())
        if (!present.contains(t, Qt::CaseInsensitive))
            missing << t;
    return missing;
}

// The rename is only durable once the folder's entry is on disk too.
void flushFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

} // namespace

QString databaseFault(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("文件不存在：%1").arg(path);
    Connection c;
    try {
        c.open(path, schema::password);
    } catch (const DbError &e) {
        return QStringLiteral("文件不能用本系统的数据库密码打开（%1）").arg(e.text());
    }
    try {
        const QString verdict = firstValue(c, QStringLiteral("PRAGMA integrity_check"));
        if (verdict != QLatin1String("ok"))
            return QStringLiteral("文件已损坏，完整性检查未通过（%1）").arg(verdict);
        const QStringList missing = missingTables(c);
        if (!missing.isEmpty())
            return QStringLiteral("文件中缺少本系统的数据表：%1").arg(missing.join(QStringLiteral("、")));
    } catch (const DbError &e) {
        return QStringLiteral("文件已损坏，完整性检查未通过（%1）").arg(e.text());
    }
    return QString();
}

StagedCopy::StagedCopy(const QString &source, const QString &target) : m_target(target)
{
    if (sameFile(source, target))
        fail(QStringLiteral("不能把文件复制到它自己：%1").arg(target));
    write(source);
    try {
        check();
    } catch (...) {
        QFile::remove(m_temporary);
        throw;
    }
}

StagedCopy::~StagedCopy()
{
    if (!m_placed && !m_temporary.isEmpty())
        QFile::remove(m_temporary);
}

void StagedCopy::setWriteLimit(qint64 bytes)
{
    writeLimit = bytes;
}

// Copied by hand rather than with QFile::copy, so the copy is flushed to the disk before anyone
// relies on it and a short write is noticed.
void StagedCopy::write(const QString &source)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        fail(QStringLiteral("不能读取文件：%1（%2）").arg(source, in.errorString()));
    QTemporaryFile out(m_target + QStringLiteral(".XXXXXX"));
    out.setAutoRemove(false);
    if (!out.open())
        fail(QStringLiteral("不能在文件夹中写入：%1（%2）").arg(QFileInfo(m_target).absolutePath(), out.errorString()));
    m_temporary = out.fileName();
    // The temporary name is private to its owner; the file in place takes the permissions of the
    // file it replaces, or of its source, as a plain copy would.
    out.setPermissions(QFileInfo::exists(m_target) ? QFile::permissions(m_target) : in.permissions());
    qint64 written = 0;
    bool ok = true;
    while (ok && !in.atEnd()) {
        const QByteArray chunk = in.read(ChunkSize);
        if (chunk.isEmpty() && !in.atEnd())
            ok = false;
        else if (writeLimit >= 0 && written + chunk.size() > writeLimit)
            ok = false;
        else
            ok = out.write(chunk) == chunk.size();
        written += chunk.size();
    }
    ok = ok && written == in.size() && out.flush() && ::fsync(out.handle()) == 0;
    out.close();
    if (!ok) {
        QFile::remove(m_temporary);
        fail(QStringLiteral("写入文件出错：%1").arg(m_target));
    }
}

void StagedCopy::check() const
{
    const QString fault = databaseFault(m_temporary);
    if (!fault.isEmpty())
        fail(QStringLiteral("复制出的文件检查未通过：%1").arg(fault));
}

void StagedCopy::place()
{
    // rename() replaces an existing target in one step: at every moment the target is either
    // the old file or the complete new one.
    if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0)
        fail(QStringLiteral("不能替换文件：%1").arg(m_target));
    m_placed = true;
    flushFolder(QFileInfo(m_target).absolutePath());
}
