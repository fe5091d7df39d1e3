// Backup and restore of the live database file. Every copy goes through the file-safety unit
// (StagedCopy); the connection is closed while the file is copied or replaced and is always
// opened again, whether the step succeeded or not.
#pragma once
#include <QString>

// The file name of a backup copy in its folder.
inline const char *const backupFileName = "qmvdemo.mdb";

// The live database file: dat/qmvdemo.mdb under the program folder.
QString liveDatabasePath();
// backup/ beside the program.
QString defaultBackupFolder();
// Whether folder is the program's own dat folder, which holds the live file (letter case and the
// way the path is written do not matter).
bool isDataFolder(const QString &folder);
// Whether path names the live database file.
bool isLiveDatabase(const QString &path);

// Writes a checked copy of the live file to target, replacing an earlier copy only once the new
// one is complete. The target's folder must exist. Throws CopyError; a failure leaves an earlier
// copy as it was.
void backupDatabase(const QString &target);

// Replaces the live file by the database in source. The source is checked first (it must open
// with the key, pass the integrity check and hold the system's tables: CopyError BadSource
// otherwise, with nothing touched); then a checked copy is made beside the live file and renamed
// over it. A failure (CopyError CopyFailed) leaves the live file as it was.
void restoreDatabase(const QString &source);

// A copy of the live file named after the moment it was taken, qmvdemo-YYYYMMDD-HHMMSS.mdb, in
// folder (created when missing), so a step that cannot be undone can be undone by a restore.
// Returns the copy's path. Throws CopyError.
QString writeDatedCopy(const QString &folder);
