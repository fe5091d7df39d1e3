/*
 * The application object: it installs keyboard navigation when it is created. It also turns any
 * std::exception that escapes an event handler into a notice, so the program keeps running instead
 * of ending.
 */
#include "app/roomletapplication.h"

#include "common/conversionerror.h"
#include "common/keyboardnavigation.h"
#include "common/prompter.h"
#include "db/dberror.h"

RoomletApplication::RoomletApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    installKeyboardNavigation(*this);
}

bool RoomletApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &) {
        // The event is then reported as not handled.
        showError(std::current_exception());
    }
    return false;
}

// DbError and ConversionError give their own text. Any other std::exception shows its what()
// string, read as UTF-8.
void RoomletApplication::showError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const DbError &e) {
        prompter().notice(e.text());
    } catch (const ConversionError &e) {
        prompter().notice(e.text());
    } catch (const std::exception &e) {
        prompter().notice(QString::fromUtf8(e.what()));
    }
}
