// The file-safety unit: a copy of a database file that never destroys the file it replaces. The
// copy is written under a temporary name in the target's folder, flushed to disk and checked (it
// opens with the database key, passes the engine's integrity check and holds the system's tables)
// before place() renames it over the target in one step, so a failure at any point leaves the
// target exactly as it was. Backup, restore and the program's own safety copies all go through it.
#pragma once
#include <QString>
#include <QtGlobal>

// Why the file at path is no sound database of this system (cannot be opened with the key, fails
// the integrity check, lacks a table of the system); empty when it is one.
QString databaseFault(const QString &path);

class StagedCopy
{
public:
    // Copies source next to target under a temporary name and checks the copy. Throws CopyError
    // (CopyFailed) when the copy cannot be written or fails its check; nothing is left behind.
    // The target's folder must exist; target itself is not touched.
    StagedCopy(const QString &source, const QString &target);
    // Removes the temporary copy unless it was put in place.
    ~StagedCopy();
    StagedCopy(const StagedCopy &) = delete;
    StagedCopy &operator=(const StagedCopy &) = delete;

    // Renames the checked copy over the target (an existing target is replaced in the same step)
    // and flushes the folder, so the new file survives a power cut. Throws CopyError (CopyFailed).
    void place();
    QString temporaryPath() const { return m_temporary; }

    // Stands in for a disk that fills up: writing fails once this many bytes of a copy are written.
    // A negative limit (the default) means none. For tests of the failure paths.
    static void setWriteLimit(qint64 bytes);

private:
    void write(const QString &source);
    void check() const;

    QString m_target;
    QString m_temporary;
    bool m_placed = false;
};
