#pragma once
// Helpers for text encodings, the platform and system information.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

class QColor;
class QPainter;
class QWidget;

namespace UtilityModule {

// Text inside the program is Unicode throughout; conversion to a code page happens only where
// bytes leave the program, so this passes the text through unchanged.
QString convertText(const QString& text);
// Labelling bytes with an encoding: text is decoded where it enters, so both keep it as it is.
inline QString defineSystem(const QString& text) { return text; }
inline QString defineUTF8(const QString& text) { return text; }
// Text as the system encoding can hold it; that encoding is Unicode here, so the text is kept.
QString checkEncoding(const QString& text);

// The user's languages, most preferred first, as the desktop's locale settings give them.
QStringList GetSystemPreferredLanguages();
// A language identifier in the form the language table uses: "pt_BR.UTF-8" gives "pt-BR",
// Chinese gives "zh-Hans" or "zh-Hant"; what cannot be read comes back unchanged.
QString CreateCanonicalLanguageIdentifierFromString(const QString& identifier);
// The canonical first of the languages, "en" when there is none.
QString GetSystemLanguageCode(const QStringList& languages);
QString GetSystemLanguageCode();
// The Mac encoding named for a language code; "UTF-8", the system's own, for the rest. Text
// stays Unicode inside the program, so start-up narrows nothing to it.
QString GetSystemLanguageEncoding(const QString& code);
QString GetSystemLanguageEncoding();

// System strings: a handle (0 for none) names a text until it is released, once.
qint32 CreateCFString(const QString& text);
// The text of a handle; empty for 0, a released or an unknown handle.
QString GetStringFromCFString(qint32 handle);
void ReleaseCFString(qint32 handle);

// The PostScript name of an installed font, found by full name, family or PostScript name;
// "Error: #" and the look-up's status when no font has the name.
QString GetFontPSName(const QString& fontName);

// This build follows the Mac branch wherever platforms differ.
constexpr bool macTargetOS() { return true; }
constexpr bool winTargetOS() { return false; }

// True when the one character ends a word for whole-word replacing: the double quote, the space,
// the carriage return and "'|(){}[]:;,‚.?/\!<>-_+=%*&$£#^@“”". Tab and the curly apostrophes
// are not among them.
bool isWordSplit(QChar c);

// Shows the window and brings it to the front; nothing for null.
void BringToFront(QWidget* window);

// A text made usable as a file name: a double quote becomes an apostrophe; "|", "¬", "/", "<"
// and ":" become spaces.
QString ValidateFileName(const QString& text);

// True when the text is found in "0123456789".
bool Digit(const QString& text);

// What the system report says of the machine; an empty or missing reading shows "Unknown".
struct SystemReadings {
  QString osVersion;
  std::optional<qint64> ramBytes;
  QString architecture;  // Qt's name: "x86_64" and "i386" show as "Intel"
  std::optional<qint64> clockHz;
};
SystemReadings readSystem();
// Four lines "OS Version:", "RAM Size:", "CPU Type:", "CPU Speed:", each label, two tabs, value, line
// end. Memory shows in units of 1000 x 1024 x 1024 bytes as "0.00 GB", the clock as "0.00 GHz".
QString GetSystemInformation(const SystemReadings& readings);
QString GetSystemInformation();

// "Yes" for true or the integer 1, else "No".
QString GetBooleanStringFromValue(const QVariant& value);

// 0 "General", 1 "Scene Heading", 3 "Character", 4 "Parenthetical", 5 "Dialogue", 6 "Transition",
// 7 "Shot"; 2 and anything else "Action".
QString GetElementAsString(int element);

// A one-button message box: the message as title and bold line, the explanation below.
void DisplayMessage(const QString& message, const QString& explanation, QWidget* parent);

// True when the path lies in the desktop's trash (the user's or a volume's).
bool IsInsideTrash(const QString& path);

// The window's modified mark from Methods::ProjectModified.
void SetWindowModified(QWidget* window);
// Shows the file as the window's document; nothing when the file or its folder is missing.
void SetProxyAlias(QWidget* window, const QString& file);
// Shows the window as holding an untitled project.
void SetProxyCreatorAndType(QWidget* window);

// The number of words in the text: runs of characters between separators. The separators are the
// control characters but the line feed (paragraphs end with CR), the space, the ASCII punctuation but the apostrophe and the tilde, the en
// dash, the low single quote, the curly double quotes and the bullet; so "don't" is one word and
// "©" is a word of its own.
int WordCount(const QString& text);

// Horizontal lines y = top .. top + height, blending from `from` (at top) to `to` (at top +
// height), from x = left over `width` pixels (to the right edge of the painter's device when
// width is below 1); then the line y = top again in `line`.
void DrawGradient(QPainter& g, int top, int height, const QColor& from, const QColor& to, const QColor& line,
                  int left, int width);

}  // namespace UtilityModule
