// roomlet: letting rooms — start of the program.
#include "app/roomletapplication.h"
#include "app/startup.h"
#include "app/startuptiming.h"

#include <QFileInfo>

int main(int argc, char **argv)
{
    StartupTiming::start();
    // The folder of the program file, as the application object will answer it, read before
    // that object exists so the database opening starts first.
    const QString folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    auto house = folder.isEmpty() ? nullptr : beginOpeningDatabase(QFileInfo(folder).absolutePath() + '/');
    RoomletApplication app(argc, argv);
    return runRoomlet(std::move(house));
}
