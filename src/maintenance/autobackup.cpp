/*
 * Keeps one dated copy of the live database per day in a folder and deletes the oldest beyond a
 * count. fromSettings reads the folder and count from the AutoBackup section; it falls back to
 * defaults and keeps a problem text. run names today's copy, skips it at first login when it
 * already exists, creates the folder, and hands the copy to backupDatabase. CopyError and DbError
 * become a returned message. Only after a good copy does removeOldest use copies(), newest first,
 * to delete everything past the count.
 */
#include "maintenance/autobackup.h"
#include "maintenance/copyerror.h"
#include "maintenance/databasebackup.h"

#include "common/clock.h"
#include "common/programfolder.h"
#include "common/settingssection.h"
#include "db/dberror.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {
const QString Section = QStringLiteral("AutoBackup");

const QRegularExpression &copyPattern()
{
    // Only exactly eight digits match, so dated copies named qmvdemo-YYYYMMDD-HHMMSS.mdb, which
    // the glob in copies() also lists, are never counted or removed here.
    static const QRegularExpression pattern(QStringLiteral("^qmvdemo-(\\d{8})\\.mdb$"));
    return pattern;
}
} // namespace

AutoBackup::AutoBackup(const QString &folder, int kept) : m_folder(QDir::cleanPath(folder)), m_kept(kept) {}

AutoBackup AutoBackup::fromSettings()
{
    const SettingsSection settings(Section);
    const QString folder = settings.value(QStringLiteral("folder"), QStringLiteral("backup/auto"));
    const QString days = settings.value(QStringLiteral("days"));
    bool ok = true;
    // An empty days value takes the default with no problem text; "abc" sets ok to false, and "0"
    // or "-3" give kept below 1.
    int kept = days.isEmpty() ? DefaultKept : days.toInt(&ok);
    QString problem;
    // Fewer than one copy would remove every copy; a wrong setting keeps the default rather than
    // losing copies or stopping the backups.
    if (!ok || kept < 1) {
        problem = QStringLiteral("自动备份的保留天数“%1”不是正整数，按%2天保留").arg(days).arg(DefaultKept);
        kept = DefaultKept;
    }
    // A relative folder such as backup/auto is resolved against the program folder; an absolute
    // one is kept as written.
    AutoBackup backup(QDir(programFolder()).absoluteFilePath(folder), kept);
    backup.m_settingsProblem = problem;
    return backup;
}

QString AutoBackup::copyName(const QDate &day)
{
    return QStringLiteral("qmvdemo-%1.mdb").arg(day.toString(QStringLiteral("yyyyMMdd")));
}

QString AutoBackup::run(Moment moment) const
{
    // At ProgramEnd the check below is skipped, so the day's existing copy is always rewritten.
    const QString target = QDir(m_folder).filePath(copyName(today()));
    if (moment == Moment::FirstLogin && QFileInfo::exists(target))
        return QString();
    if (!QDir().mkpath(m_folder))
        return QStringLiteral("自动备份失败：不能建立文件夹 %1").arg(QDir::toNativeSeparators(m_folder));
    try {
        backupDatabase(target);
    } catch (const CopyError &e) {
        return QStringLiteral("自动备份失败：") + e.text();
    } catch (const DbError &e) {
        return QStringLiteral("自动备份失败：") + e.text();
    }
    // Only after a good copy: while backups fail, the older copies are all there is.
    removeOldest();
    return QString();
}

QList<AutoBackup::Copy> AutoBackup::copies() const
{
    QList<Copy> found;
    for (const QString &name : QDir(m_folder).entryList({QStringLiteral("qmvdemo-*.mdb")}, QDir::Files)) {
        const auto match = copyPattern().match(name);
        // QDate::fromString rejects impossible days such as month 13, so those names are left out
        // like foreign files.
        const QDate day = match.hasMatch() ? QDate::fromString(match.captured(1), QStringLiteral("yyyyMMdd")) : QDate();
        if (day.isValid())
            found << Copy{day, QDir(m_folder).filePath(name)};
    }
    // Newest first, so removeOldest can treat every index from m_kept upward as surplus.
    std::sort(found.begin(), found.end(), [](const Copy &a, const Copy &b) { return a.day > b.day; });
    return found;
}

void AutoBackup::removeOldest() const
{
    const QList<Copy> all = copies();
    // With kept 30 and 33 copies, indices 30 to 32, the three oldest days, are removed.
    for (qsizetype i = m_kept; i < all.size(); ++i)
        QFile::remove(all[i].path);
}
