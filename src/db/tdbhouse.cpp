/*
 * Holds the program's one data-access component behind a file-level pointer and opens, checks and
 * closes its connection, either on the caller's thread or on a worker begun by beginOpening. The
 * worker's future lets openDatabase for the same folder wait for it and rethrow what it met.
 * closeAll runs in the destructor and before any other opening: it waits for the worker first and
 * drops a DbError, then closes each child statement and the connection.
 */
#include "db/tdbhouse.h"
#include "db/dberror.h"
#include "db/schema.h"

namespace {
Tdbhouse *instance = nullptr;
}

Tdbhouse::Tdbhouse()
{
    setObjectName("dbhouse");
    instance = this;
}

Tdbhouse::~Tdbhouse()
{
    closeAll();
    // Cleared only if no later instance has taken the pointer.
    if (instance == this)
        instance = nullptr;
}

QString Tdbhouse::databasePath(const QString &programFolder)
{
    return programFolder + "dat/qmvdemo.mdb";
}

void Tdbhouse::openDatabase(const QString &programFolder)
{
    if (m_opening.valid() && m_openingFolder == programFolder) {
        m_opening.get(); // rethrows what the worker met
        // After get() the future is no longer valid, so the next call for this folder opens anew.
        return;
    }
    closeAll();
    openAndCheck(programFolder);
}

void Tdbhouse::beginOpening(const QString &programFolder)
{
    closeAll();
    m_openingFolder = programFolder;
    m_opening = std::async(std::launch::async, [this, programFolder] { openAndCheck(programFolder); });
}

void Tdbhouse::openAndCheck(const QString &programFolder)
{
    const QString path = databasePath(programFolder);
    adoacccon.connectionText = "Driver=SQLCipher;User ID=Admin;Data Source=" + path;
    adoacccon.open(path, schema::password);
    try {
        for (const char *table : {"zf_sfxmb", "userk", "yhqxb"})
            adoacccon.checkTable(QString::fromLatin1(table));
        adoacccon.checkWritable();
        schema::addSummaries(adoacccon);
    } catch (...) {
        adoacccon.close();
        throw;
    }
}

void Tdbhouse::joinOpening()
{
    if (!m_opening.valid())
        return;
    try {
        // Exceptions other than DbError still reach the caller.
        m_opening.get();
    } catch (const DbError &) {
        // Nobody waits for this opening any more; the connection stays closed.
    }
}

void Tdbhouse::closeAll()
{
    joinOpening();
    for (Statement *s : statements())
        s->close();
    adoacccon.close();
}

QList<Statement *> Tdbhouse::statements() const
{
    return findChildren<Statement *>(QString(), Qt::FindDirectChildrenOnly);
}

Tdbhouse &dbhouse()
{
    Q_ASSERT(instance);
    return *instance;
}

bool hasDbhouse()
{
    return instance != nullptr;
}
