// The main window's functions as tables: the menus with their entries (whose names are the
// function keys of the grants) and the navigation panel's buttons with the gate each passes.
#pragma once
#include <QList>

struct MenuEntry {
    const char *name; // nullptr: a separator
    const char *caption;
};

struct TopMenu {
    const char *name;
    const char *caption;
    QList<MenuEntry> entries;
};

struct NavigationButton {
    enum class Gate { Entry, None, Superuser };
    const char *name;
    const char *caption;
    Gate gate;
    const char *target; // the entry (or key) it opens; also the entry it tests under Gate::Entry
};

// The function menus from left to right (帮助 is built by the window itself).
const QList<TopMenu> &functionMenus();
// The navigation panel from the top down.
const QList<NavigationButton> &navigationButtons();
