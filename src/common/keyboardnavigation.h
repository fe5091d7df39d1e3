// Keys that every window answers the same way: Enter presses the focused button, F10 and a
// lone Alt open the menu bar of the active main window.
#pragma once
#include <QObject>

class QApplication;

class KeyboardNavigation : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // An Alt press not followed by another key or a click before its release.
    bool m_altAlone = false;
};

// Installs the keys on the application (once; the filter lives as long as the application).
void installKeyboardNavigation(QApplication &app);
// Opens the first menu of the menu bar of the main window that holds from (or of the active
// window); false when there is none (a modal dialog is active, or the window has no menu).
bool openMenuBar(QObject *from = nullptr);
