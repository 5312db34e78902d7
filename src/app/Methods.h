#pragma once
// Application services and project-wide state shared by the whole program.
//
// Folders and files are held as absolute paths; an empty path means none.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QDateTime;
class QImage;
class QWidget;
class CanvasField;
class RecentMenuItem;

namespace Methods {

// ---- Start-up, application and platform values ----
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
inline bool About = false;                // Help > About was chosen: the splash serves as the About box
inline QString CurrentDate;               // today's short date, set at start-up

// ---- Project information ----
inline QString ProjectTitle;
inline QString Author;
inline QString Genre;
inline QString Theme;
inline QString Logline;
inline QString CreationDate;
inline QString Copyright;
inline QString CurrentProject;  // "Untitled Project" or the file's name

// ---- Document and editing state ----
inline bool ProjectModified = false;   // the open project has unsaved changes
inline bool windowModified = false;    // the modified state the main window last showed
inline bool ProcessingData = false;    // a bulk operation runs; change handlers skip their work
inline bool loadingFile = false;       // a project file is being read
inline int Steps = 0;                  // steps of the open outline
inline int CurrentStep = 0;            // the selected step, from 1
inline QString stepCopyData;           // the step held by Copy Step
inline QHash<int, bool> setViews;      // view index -> its editors hold the current step
inline bool setTitlePageFromFile = false;
inline bool noSceneChange = false;
inline bool updatingScenes = false;
inline bool Controls = false;          // the main window's controls exist and commands may act
inline bool ControlFlag = false;       // the Command key was down at the last keyboard tick
inline bool noWindowUpdate = false;
inline bool noToolbarUpdate = false;

// ---- Folders ----
inline QString UserFolder;     // "Tellwick Documents" (or the program's folder)
inline QString ProjectFolder;  // where projects are saved and opened by default
inline QString BackupFolder;   // dated backup copies
// The names database of the character name wizard: the file it connects to, empty for none.
struct NamesDatabase {
  QString DatabaseFile;
};
inline NamesDatabase NamesDB;

// ---- Fonts, tips and menus ----
// Installed fonts and the positions of the standard ones in FontsArray (-1 when absent).
inline QStringList FontsArray;
inline int ArialIndex = -1;
inline int TimesIndex = -1;
inline int SystemIndex = -1;
inline int CourierIndex = -1;
inline int CourierNewIndex = -1;

// The font of the program's own drawn controls and labels.
inline QString DisplayTextFont;
inline int DisplayTextSize = 0;

inline QStringList tipArray;
inline bool TipsDone = false;
// The recent files, most recent first. The items belong to the application object.
inline QList<RecentMenuItem*> Recents;

// ---- Deferred opening ----
inline QString FiletoLoad;
inline QString FileCall;

// ---- Tool windows ----
inline bool FindOpen = false;
inline bool SpellOpen = false;
inline bool thesOpen = false;
inline bool symbolOpen = false;
inline bool namesOpen = false;
inline bool updateOpen = false;
inline bool UpdateError = false;

// ---- Find, replace, spelling and thesaurus ----
inline CanvasField* SearchField = nullptr;
inline int SearchStartIndex = 0;
inline bool NewSearch = false;
inline bool FoundWord = false;
inline bool searching = false;
inline QString findWord;
inline QString replaceWord;
inline bool gotDictionary = false;
inline bool gotThesaurus = false;
inline QString thesWord;
inline CanvasField* spellCheckField = nullptr;
inline int spellCheckPanel = 0;
inline int spellCheckIndex = 0;
inline int spellStartPos = 0;
inline bool resumeCheck = false;
inline bool spellCheckTitle = false;
inline bool changeIndex = false;

// ---- Message boxes and questions ----

// The program's one message box, modal within `parent`. Icon 0 note, 1 caution, 2 stop, other none.
// Returns true once dismissed, whichever button was pressed.
bool showMsgBox(const QString& title, const QString& message, const QString& explanation, int iconCode,
                const QString& caption, QWidget* parent, bool showSecondButton);
// A Yes/No question chosen by key word ("SpellCheck", "SpellCheckStart", "DeleteScene"); true for Yes.
bool Confirm(const QString& key);
// Save / Don't Save / Cancel: 0, 1 or 2.
int SaveChanges(const QString& question);

// What a message box showed; handed to msgBoxHook in place of showing the window.
struct MsgBoxRequest {
  QString title, message, explanation;
  int iconCode = 0;
  QString caption;
  QWidget* parent = nullptr;
  bool showSecondButton = false;
};
// When set, showMsgBox hands its request here instead of showing a window (tests, headless runs).
inline std::function<void(const MsgBoxRequest&)> msgBoxHook;

// ---- Status bar ----

// True: rebuilds the main window's status bar for the visible view. False: switches it to progress.
void ShowStatusBar(bool show);
// Advances the progress by n units.
void updateProgressBar(int n);
// A passing message in the status bar's general label.
void setStatusBar(const QString& text);

// ---- Windows ----

// Centres the window over the main window (creating the main window when needed) and shows it;
// modal: returns once the window is hidden or closed.
void showWindow(QWidget* window, bool modal);
// Hides the visible floating palettes, and shows every floating palette again.
void hideFloating();
void showFloating();
// Closes every window but the main window.
void closeWindows();
// Brings the main window's modified mark and file up to date when ProjectModified changed, or when forced.
void setProxyIcon(bool force);

// ---- Folders, recent files and backups ----

// Finds or creates the user, projects and backup folders, copies the sample projects and
// attaches the names database. False when no user folder can be made: the message was shown
// and start-up must stop.
bool setFolders();
// The file names of the sample projects, in the order they are copied.
QStringList sampleProjects();

// A saved reference of a file or folder as a setting holds it: Base64 in lines of 76 characters.
QString encodeSaveInfo(const QString& path);
// The path a setting's saved reference names; empty when it names nothing.
QString resolveSaveInfo(const QString& base64);

// Fills Recents from the settings, dropping files that are gone or in the trash, and closes up the slots.
void createRecentMenu();
// Moves the file to the front of Recents, stores the first ten and writes the preference file.
void addRecent(const QString& file);
// Puts the first "MaxRecents" recent files and a separator into the File menu before Quit.
void buildRecentMenu();

// Copies the project file, as it is on disk, into the backup folder under a dated, numbered name,
// then thins the backups to the sixty newest once sixty-two or more are there.
void AutoBackup(const QString& projectFile);
// The same at a given moment (tests).
void AutoBackup(const QString& projectFile, const QDateTime& now);

// ---- Format defaults and resets ----
void restoreElements();
void resetElements();
void resetHeaderFooter();
void resetMargins();
void resetMoreContinued();
void resetSceneNumbering(bool unused);
void setHFPrefs(bool keepScript);

// ---- Help, update check and sounds ----
void showHelpFile();
void checkUpdate();
// The same at a given moment (tests).
void checkUpdate(const QDateTime& now);
// Plays "click", "click2", "console", "popler" or "rattle" when "PlaySound" is on.
void Play(const QString& soundName);
// The text form of "updateChecked" and its reading back.
QString updateDateText(const QDateTime& moment);

// ---- Interface font and plain style strings ----

// Chooses the interface font: "Arial" 12 when it draws on a test picture, else "System" 11.
void setDisplayFont();
// The font test on a given picture; a null picture fails it.
bool displayFontTest(QImage& picture);
// The style string of a plain text: a default paragraph record at 1 and at every carriage return.
QString createStyle(const QString& plainText);

}  // namespace Methods

// One backup file found in the backup folder, and the order of the backups: oldest first.
struct fileClass {
  fileClass(const QString& name, double seconds) : name(name), seconds(seconds) {}
  QString name;
  double seconds;
};

struct fileClassComparer {
  int Compare(const fileClass& a, const fileClass& b) const {
    if (a.seconds < b.seconds) return -1;
    if (b.seconds < a.seconds) return 1;
    return 0;
  }
};
