// The program's run from the settings to the end: settings, title, main window, data-access
// component, message loop; the settings are written back when the main window has closed.
#pragma once

#include "db/tdbhouse.h"

#include <memory>

// The data-access component with the database opening on a worker (it may be made before the
// application object, so the key derivation overlaps the connection to the display).
std::unique_ptr<Tdbhouse> beginOpeningDatabase(const QString &programFolder);
// Runs the program in the application object that main() made; returns its exit code. Without
// a component begun by main(), it begins one for the program folder.
int runRoomlet(std::unique_ptr<Tdbhouse> house = nullptr);
