#include "app/startup.h"

#include "app/tformmain.h"
#include "common/loggedinoperator.h"
#include "common/programfolder.h"
#include "common/prompter.h"
#include "common/tglobal.h"
#include "db/tdbhouse.h"
#include "maintenance/autobackup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QScreen>
#include <QTranslator>

#include <memory>

#ifndef ROOMLET_VERSION
#define ROOMLET_VERSION ""
#endif

std::unique_ptr<Tdbhouse> beginOpeningDatabase(const QString &programFolder)
{
    auto house = std::make_unique<Tdbhouse>();
    house->beginOpening(programFolder);
    return house;
}

int runRoomlet(std::unique_ptr<Tdbhouse> house)
{
    // The keyed file's key derivation is the longest step of the start: it runs on a worker
    // while the settings are read and the windows built; the first show waits for it.
    if (!house)
        house = beginOpeningDatabase(programFolder());
    // Standard buttons and dialogs in Chinese (是 / 否 / 确定 / 取消).
    QTranslator qtChinese;
    if (qtChinese.load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtChinese);
    QCoreApplication::setApplicationVersion(ROOMLET_VERSION);

    TGlobal settings(programFolder() + programBaseName() + ".ini");
    QCoreApplication::setApplicationName(applicationTitle());
    auto mainWindow = std::make_unique<TFormmain>();
    // Also fills the screen where no window manager maximises it.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        mainWindow->setGeometry(screen->availableGeometry());
    mainWindow->showMaximized();
    const int code = QApplication::exec();
    // The day's automatic copy takes the state the person leaves; its failure cannot keep the
    // program from ending, and the window that would show it is gone.
    if (loggedInOperator().loggedIn) {
        const QString problem = AutoBackup::fromSettings().run(AutoBackup::Moment::ProgramEnd);
        if (!problem.isEmpty())
            qWarning("%s", qPrintable(problem));
    }
    // Windows go before the statements they show; the settings are saved last.
    mainWindow.reset();
    house.reset();
    return code;
}
