#pragma once
// Application services and project-wide state shared by the whole program.

#include <QString>
#include <QStringList>

class QWidget;

namespace Methods {

// Start-up state.
inline bool MustQuit = false;             // a second copy of the program is starting
inline QString PreferenceFile;            // path of "Prefs.dat"; empty while unset
inline QString MacApplicationFolder;      // the folder that holds the program
inline QString MacBundleFolder;           // the program's own folder tree (the install prefix)
inline QString MacContentsFolder;
inline QString MacOSFolder;               // the folder of the binary
inline QString MacResourcesFolder;        // the program's resources
inline QString DefaultSystemEncoding;     // name of the text encoding of the user's language
inline int doubleClickTime = 0;           // double-click interval, ticks of 1/60 second
inline QString windowSettings;            // main window "top:left:width:height"
inline QString ClickedFile;               // project handed over on the command line during start-up
inline bool ApplicationLaunched = false;  // start-up has shown the main window
inline bool startingUp = false;           // the main window's start-up sequence is running

// Project-wide state.
inline int Steps = 0;  // steps of the open outline

// Installed fonts and the positions of the standard ones in FontsArray (-1 when absent).
inline QStringList FontsArray;
inline int ArialIndex = -1;
inline int TimesIndex = -1;
inline int SystemIndex = -1;
inline int CourierIndex = -1;
inline int CourierNewIndex = -1;

// The interface font of lists and frequently used text fields.
inline QString DisplayTextFont;
inline int DisplayTextSize = 0;

// Chooses the interface font from the installed fonts and the preferences.
void setDisplayFont();

// Centres the window over the main window (creating the main window when needed) and shows it.
void showWindow(QWidget* window, bool modal);

}  // namespace Methods
