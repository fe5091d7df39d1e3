// Automatic backups: one checked copy of the live database a day in a folder of its own, the
// newest copies kept. Written at the first login of the day and again when the program ends,
// through the same file-safety unit as the backup window, so a broken copy never replaces a good one.
#pragma once
#include <QDate>
#include <QList>
#include <QString>

class AutoBackup
{
public:
    enum class Moment { FirstLogin, ProgramEnd };
    struct Copy {
        QDate day;
        QString path;
    };

    static constexpr int DefaultKept = 30;

    // folder: where the copies go (created when missing); kept: how many daily copies stay.
    AutoBackup(const QString &folder, int kept);
    // The settings file's section [AutoBackup]: folder= (default backup/auto beside the program;
    // a relative folder lies in the program folder) and days= (default 30).
    static AutoBackup fromSettings();

    // At the first login only a day without a copy gets one; at the program's end the day's copy
    // is replaced by a newer one. After a copy is written, the oldest beyond the count are removed.
    // Never throws: returns why the backup failed, in words, or empty when all went well.
    QString run(Moment moment) const;

    // The daily copies in the folder, newest first. Other files there are not the step's.
    QList<Copy> copies() const;
    // qmvdemo-YYYYMMDD.mdb
    static QString copyName(const QDate &day);

    QString folder() const { return m_folder; }
    int kept() const { return m_kept; }
    // A setting that could not be used and what was used instead; empty when both were fine.
    QString settingsProblem() const { return m_settingsProblem; }

private:
    void removeOldest() const;

    QString m_folder;
    int m_kept;
    QString m_settingsProblem;
};
