// Test entry point: one QApplication for the whole test program, offscreen unless told otherwise.
#include "common/keyboardnavigation.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The paths of this build reach the tests through the environment, so only this file is
    // compiled with them and every test file stays the same in any clone (the compiler cache
    // serves it again).
    if (qEnvironmentVariableIsEmpty("ROOMLET_SOURCE_DIR"))
        qputenv("ROOMLET_SOURCE_DIR", ROOMLET_SOURCE_DIR);
    if (qEnvironmentVariableIsEmpty("ROOMLET_SIMREADER"))
        qputenv("ROOMLET_SIMREADER", ROOMLET_SIMREADER);
    QApplication app(argc, argv);
    installKeyboardNavigation(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
