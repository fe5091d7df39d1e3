// Files for the backup and restore tests: bytes of a file, the leftovers of a copy, and sample
// files that are no sound database of the system (text, truncated, another key, another program).
#pragma once
#include "support/roomlettest.h"

#include "db/connection.h"
#include "db/schema.h"
#include "maintenance/databasebackup.h"
#include "maintenance/stagedcopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

class MaintenanceTest : public RoomletTest
{
protected:
    void TearDown() override
    {
        StagedCopy::setWriteLimit(-1);
        RoomletTest::TearDown();
    }

    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    // Files in folder other than the ones named: a copy must leave no temporary file behind.
    static QStringList strayFiles(const QString &folder, const QStringList &expected)
    {
        QStringList stray = QDir(folder).entryList(QDir::Files);
        for (const QString &e : expected)
            stray.removeAll(e);
        return stray;
    }
    QString live() const { return Tdbhouse::databasePath(folder()); }

    // The samples a restore must refuse, each as (what it is, path).
    QList<QPair<QString, QString>> badSources()
    {
        const QString dir = folder() + "samples/";
        QDir().mkpath(dir);
        writeFile(dir + "text.mdb", "房间 101 空闲\n这不是数据库\n");
        writeFile(dir + "empty.mdb", QByteArray());
        const QByteArray whole = bytes(live());
        writeFile(dir + "truncated.mdb", whole.left(whole.size() / 2));
        makeFreshDatabase(dir + "otherkey.mdb");
        {
            Connection c;
            c.open(dir + "otherkey.mdb", schema::password);
            c.exec("PRAGMA rekey = 'another-key'");
        }
        makeFreshDatabase(dir + "otherprogram.mdb");
        {
            Connection c;
            c.open(dir + "otherprogram.mdb", schema::password);
            c.exec("drop table zf_fjb");
        }
        return {{"text", dir + "text.mdb"},           {"empty", dir + "empty.mdb"},
                {"truncated", dir + "truncated.mdb"}, {"another key", dir + "otherkey.mdb"},
                {"another program", dir + "otherprogram.mdb"}};
    }

    static void deletePostedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};
