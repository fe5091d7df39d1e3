// The file-safety unit: only a sound database of the system passes the check, and a copy replaces
// its target only when it is complete and checked, leaving no temporary file behind.
#include "maintenance/maintenancetest.h"

#include "maintenance/copyerror.h"

namespace {

// Adds nothing of its own: the live database under folder(), the bad sources and the byte and
// stray-file helpers all come from MaintenanceTest.
class FileSafety : public MaintenanceTest
{
};

TEST_F(FileSafety, OnlyASoundDatabaseOfTheSystemPassesTheCheck)
{
    // databaseFault returns an empty string for a sound database and a non-empty reason otherwise;
    // a missing file is reported with a fixed opening text.
    EXPECT_EQ(databaseFault(live()), "");
    EXPECT_TRUE(databaseFault(folder() + "none.mdb").startsWith("文件不存在"));
    // Each bad source must be refused, and a second check must leave its bytes exactly as they
    // were.
    for (const auto &[what, path] : badSources()) {
        const QString fault = databaseFault(path);
        EXPECT_FALSE(fault.isEmpty()) << what.toStdString();
        // The check reads the file; it does not change it.
        const QByteArray before = bytes(path);
        databaseFault(path);
        EXPECT_EQ(bytes(path), before) << what.toStdString();
    }
    // A database that belongs to another program is refused with a fault that names zf_fjb.
    EXPECT_TRUE(databaseFault(folder() + "samples/otherprogram.mdb").contains("zf_fjb"));
}

TEST_F(FileSafety, ACopyThatFailsItsCheckLeavesTheTargetAndNoTemporaryFile)
{
    const QString target = folder() + "copies/qmvdemo.mdb";
    writeFile(target, "the earlier copy");
    for (const auto &[what, path] : badSources()) {
        // The constructor already copies and checks, so a bad source throws here, before place();
        // reaching ADD_FAILURE means it was accepted.
        try {
            StagedCopy copy(path, target);
            ADD_FAILURE() << what.toStdString() << " was copied";
        } catch (const CopyError &e) {
            EXPECT_EQ(e.kind(), CopyError::Kind::CopyFailed) << what.toStdString();
        }
        // The target keeps its earlier text, and strayFiles, which lists the folder's files other
        // than the named ones, finds no leftover temporary.
        EXPECT_EQ(bytes(target), "the earlier copy") << what.toStdString();
        EXPECT_EQ(strayFiles(folder() + "copies", {"qmvdemo.mdb"}), QStringList()) << what.toStdString();
    }
}

TEST_F(FileSafety, ACopyReplacesTheTargetOnlyOnceItIsCompleteOnDisk)
{
    const QString target = folder() + "copies/qmvdemo.mdb";
    writeFile(target, "the earlier copy");
    // The disk fills up half-way through the copy.
    StagedCopy::setWriteLimit(bytes(live()).size() / 2);
    EXPECT_THROW(StagedCopy(live(), target).place(), CopyError);
    EXPECT_EQ(bytes(target), "the earlier copy");
    EXPECT_EQ(strayFiles(folder() + "copies", {"qmvdemo.mdb"}), QStringList());

    // -1 lifts the cap; without this reset the following good copy would fail too.
    StagedCopy::setWriteLimit(-1);
    {
        // The full copy sits at temporaryPath() while the target still holds its old text; only
        // place() puts it in.
        StagedCopy copy(live(), target);
        EXPECT_EQ(bytes(target), "the earlier copy") << "the target is untouched until place()";
        EXPECT_EQ(bytes(copy.temporaryPath()), bytes(live()));
        copy.place();
    }
    // Leaving the scope after place() keeps the placed file and leaves no temporary.
    EXPECT_EQ(bytes(target), bytes(live()));
    EXPECT_EQ(databaseFault(target), "");
    EXPECT_EQ(strayFiles(folder() + "copies", {"qmvdemo.mdb"}), QStringList());
}

// The private mode of the temporary name does not stay on the placed file: it keeps the mode of
// the file it replaces, or takes its source's.
TEST_F(FileSafety, ThePlacedCopyHasTheModeOfTheFileItReplacesOrOfItsSource)
{
    const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    // The User bits are masked out because Qt reports them for the current user, so only the
    // owner, group and other bits are compared.
    const auto mode = [](const QString &p) { return QFile::permissions(p) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser); };
    // Making the live file group- and other-readable gives it a mode that a private temporary mode
    // would not match.
    QFile::setPermissions(live(), readable);
    QDir().mkpath(folder() + "copies");
    const QString fresh = folder() + "copies/fresh.mdb";
    StagedCopy(live(), fresh).place();
    EXPECT_EQ(mode(fresh), mode(live()));

    const QString kept = folder() + "copies/kept.mdb";
    writeFile(kept, "the earlier copy");
    // A target whose existing mode grants group write must keep exactly that mode after the
    // replacement.
    QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    StagedCopy(live(), kept).place();
    EXPECT_EQ(mode(kept), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

TEST_F(FileSafety, AStagedCopyThatIsNotPlacedIsRemoved)
{
    // The path is taken inside the scope so it can still be checked after the copy is destroyed.
    QString temporary;
    {
        StagedCopy copy(live(), folder() + "qmvdemo.mdb");
        temporary = copy.temporaryPath();
        EXPECT_TRUE(QFileInfo::exists(temporary));
    }
    // Destroying an unplaced copy deletes its temporary file and never creates the target.
    EXPECT_FALSE(QFileInfo::exists(temporary));
    EXPECT_FALSE(QFileInfo::exists(folder() + "qmvdemo.mdb"));
}

TEST_F(FileSafety, AFileIsNotCopiedOntoItself)
{
    const QByteArray before = bytes(live());
    // dat/../dat names the live file by another spelling; the constructor must see through it and
    // throw before writing anything.
    EXPECT_THROW(StagedCopy(live(), folder() + "dat/../dat/qmvdemo.mdb"), CopyError);
    EXPECT_EQ(bytes(live()), before);
}

TEST_F(FileSafety, ADatedCopyIsNamedAfterTheMomentAndNeverOverwritesAnother)
{
    const QString first = writeDatedCopy(folder() + "backup/auto");
    EXPECT_EQ(first, folder() + "backup/auto/qmvdemo-20240305-100000.mdb");
    // A second copy at the same moment gets a -2 suffix rather than overwriting the first.
    const QString second = writeDatedCopy(folder() + "backup/auto");
    EXPECT_EQ(second, folder() + "backup/auto/qmvdemo-20240305-100000-2.mdb");
    EXPECT_EQ(databaseFault(first), "");
    EXPECT_EQ(databaseFault(second), "");
    // Four is the row count present before; the query runs through the program's own connection,
    // so it succeeds only if the copies left that connection usable.
    EXPECT_EQ(count("zf_sfxmb"), 4) << "the connection is open again";
}

} // namespace
