#pragma once
// State shared by all editors, and the text codecs of flags and colours used by the style string
// and other stored data.

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "editor/charProps.h"

class CanvasField;

namespace CanvasFieldGlobals {

// Screen pixels per inch for inch values; 0 until the first editor set-up or start-up sets 72.
inline int screenDPI = 0;
// The editor under the mouse, and the editor with the keyboard focus. Guarded pointers, so a
// destroyed editor never leaves a dangling one behind.
inline QPointer<CanvasField> ActiveCanvasField;
inline QPointer<CanvasField> WorkingCanvasField;

// The program's own styled clipboard, beside the plain text that Copy puts on the system
// clipboard: its text and one record per character, clipProps[k] for character k + 1 (from
// index 0). It counts as current only while the system clipboard holds exactly clipText.
inline QString clipText;
inline charPropsArray clipProps;
inline QString clipAddedText;              // the prefix Copy put in front of the selected text
inline bool clipAddedCharacter = false;    // the prefix holds the speaker's name
inline bool clipAddedLeftBracket = false;  // the prefix ends with an added "("
inline bool clipAddedRightBracket = false; // clipText ends with an added ")"
// The copied (or dragged) text began / ended on a word boundary; a paste of foreign text clears them.
inline bool breakLeft = false;
inline bool breakRight = false;

// Empties the styled clipboard; breakLeft and breakRight stay as they are.
void resetClipboard();

// Autocomplete state: -1 when no completion is active, else the position it works from.
inline int ACBreak = -1;
inline bool ACOpen = false;          // the choices window is open
inline bool autoCompleting = false;  // a suggestion is showing in an editor
inline bool ACActive = false;        // something during the current key kept or opened a suggestion
inline bool ACElements = false;      // the choices window lists element names
inline QPointer<CanvasField> ACField;  // the editor that shows the suggestion
inline QString ACText;                 // the suggested text not yet accepted
inline QColor ACColor{128, 128, 128};  // colour of the suggested text

// The completion lists the editors offer, in order; duplicates and empty items are kept. A
// project file replaces them wholesale.
inline QStringList ACCharacters;
inline QStringList ACExtensions;
inline QStringList ACIntros;
inline QStringList ACLocations;
inline QStringList ACTimes;
inline QStringList ACTransitions;
// Put between intro and location, and between location and time, in a completed scene heading.
inline QString ACIntroSeparator;
inline QString ACTimeSeparator;
// The built-in completion lists, separators and suggestion colour; the colour is also stored as
// the "ACColor" preference.
void resetAC();

// The tick count (sixtieths of a second) that click counting reads; a test may set its own source.
int tickCount();
inline std::function<int()> tickSource;

// Opens the thesaurus window on Methods::thesWord (or looks it up in the open one); set by the
// main window. The context menu's "Thesaurus" entry calls it after marking its word.
inline std::function<void()> openThesaurus;

// Ends autocompletion: no completion active and the choices window closed.
void ACOff();
// Hides the choices window; set by the window when it is first made.
inline void (*closeACWindow)() = nullptr;
// The rows the choices window shows and the completion length.
inline QStringList ACList;
inline int ACLength = 0;
// Whether Tab after a character name offers its extensions and scene headings complete; the
// completion that would act on them is not built yet.
inline bool ACExtension = false;
inline bool ACSlug = false;
// The other completion switches of the preferences: transitions, character names, guessing the
// next speaker, and the separator between a location and its time of day.
inline bool ACTransition = false;
inline bool ACCharacter = false;
inline bool ACGuessCharacter = false;
inline bool useACTimeSeparator = false;

// The element of a shortcut letter: "G" 0, "S" 1, "A" 2, "C" 3, "P" 4, "D" 5, "T" 6, "H" 7; else -1.
int getElementIndex(const QString& letter);

// The characters the width tables measure, entries 1 to 256 (entry 0 unused): entry k is the
// character with code k - 1.
const QStringList& fontArray();

// Ten random capital letters: the identifier of a page start.
QString generateID();

// 1 for true, 0 for false.
int getBooleanValue(bool value);
// True for every value other than 0.
bool getBoolean(int value);
// Nine decimal digits: red, green and blue with three digits each.
QString getColorValue(const QColor& color);
// The colour of a nine-digit text; a component that is missing or not a number reads 0, and one
// above 255 reads 255.
QColor getColor(const QString& text);

}  // namespace CanvasFieldGlobals
