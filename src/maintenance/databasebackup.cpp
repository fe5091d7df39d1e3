#include "maintenance/databasebackup.h"
#include "maintenance/copyerror.h"
#include "maintenance/stagedcopy.h"

#include "common/clock.h"
#include "common/programfolder.h"
#include "db/tdbhouse.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Runs step on the file with the connection closed; the connection is opened again afterwards
// in every case, so the program keeps working on whatever file is in place.
template <class Step>
void withConnectionClosed(Step step)
{
    dbhouse().closeAll();
    try {
        step();
    } catch (...) {
        dbhouse().openDatabase(programFolder());
        throw;
    }
    dbhouse().openDatabase(programFolder());
}

bool samePath(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    if (!ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath())
        return true;
    return QDir::cleanPath(a.trimmed()).compare(QDir::cleanPath(b), Qt::CaseInsensitive) == 0;
}

} // namespace

QString liveDatabasePath()
{
    return Tdbhouse::databasePath(programFolder());
}

QString defaultBackupFolder()
{
    return programFolder() + QStringLiteral("backup");
}

bool isDataFolder(const QString &folder)
{
    return samePath(folder, programFolder() + QStringLiteral("dat"));
}

bool isLiveDatabase(const QString &path)
{
    return samePath(path, liveDatabasePath());
}

void backupDatabase(const QString &target)
{
    withConnectionClosed([&] { StagedCopy(liveDatabasePath(), target).place(); });
}

void restoreDatabase(const QString &source)
{
    const QString fault = databaseFault(source);
    if (!fault.isEmpty())
        throw CopyError(CopyError::Kind::BadSource, fault);
    // The copy is made and checked while the program still works on the live file; only the
    // rename that puts it in place needs the connection closed.
    StagedCopy copy(source, liveDatabasePath());
    withConnectionClosed([&] { copy.place(); });
}

QString writeDatedCopy(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw CopyError(CopyError::Kind::CopyFailed, QStringLiteral("不能建立文件夹：%1").arg(folder));
    const QString stem = QDir(folder).filePath(QStringLiteral("qmvdemo-") + now().toString("yyyyMMdd-HHmmss"));
    // Two copies within one second must not overwrite each other.
    QString path = stem + QStringLiteral(".mdb");
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = stem + QStringLiteral("-%1.mdb").arg(n);
    backupDatabase(path);
    return path;
}
