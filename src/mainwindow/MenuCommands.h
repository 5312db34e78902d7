#pragma once
// What the menu commands hand to the desktop: the outside script-registration service's pages.

#include <QColor>
#include <QString>
#include <QUrl>
#include <functional>

class QAction;
class QMenu;

namespace MenuCommands {

// The registration service's address: the setting "RegistrationAddress", or the program's own.
QString registrationAddress();
// A page directly under the service's address; empty unless that is an http or https address.
QUrl registrationPage(const QString& page);
// Opens a page in the web browser, or hands it to the hook when one is set (tests).
void openWebPage(const QUrl& url);
inline std::function<void(const QUrl&)> openUrlHook;
// Answers the toolbar's colour picker in place of the dialog (tests): sets the colour, true for OK.
inline std::function<bool(QColor&)> colorPickerHook;
// Chooses from a pop-up menu in place of the person (tests): the item chosen, or null for none.
inline std::function<QAction*(QMenu&)> popupMenuHook;

}  // namespace MenuCommands
