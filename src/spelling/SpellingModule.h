#pragma once
// The spelling engine: the dictionary's tables, the built-in word lists, the user's words, the word
// check, the phonetic codes and the suggestions.
//
// The state lives on the GUI thread. The dictionary is read and its tables are built aside (on a
// worker thread, see DictionaryLoader) into a LoadedDictionary, which the GUI thread installs in
// one step before Methods::gotDictionary is set; nothing is ever seen half built.

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "spelling/StringKit.h"

class QWidget;

namespace SpellingModule {

// The key the dictionary file is enciphered with unless the "SpellingKey" setting says otherwise.
inline constexpr const char* kDefaultSpellingKey = "3158";
// The separator between the dictionary file's sections.
inline const QString kSectionSeparator = QStringLiteral("<<\t>>");

// ---- Tables of the dictionary file ----
inline QList<QString> dictWords;                       // the word section, file order, repeats kept
inline std::optional<QSet<QString>> spellDict;         // the same words, exact look-up; none before a load
inline std::optional<spelling::TextDictionary> soundexDict;  // code -> "WORD:WORD"
inline std::optional<spelling::TextDictionary> typoDict;     // misspelling -> "fix,fix"

// ---- Word lists (look-ups ignore letter case) ----
inline spelling::TextArray scriptTerms;
inline spelling::TextArray additions;
inline spelling::TextArray userWords;
inline spelling::TextArray ignoredList;

inline QStringList suggestions;  // the last suggestions asked for with toArray true
inline QString metaPrimary, metaAlternate;

inline const QString ASCIIApostrophe = QStringLiteral("'");
inline const QString UTF8Apostrophe = QStringLiteral("\u2019");

// ---- Built-in lists ----
// The eighteen screenplay terms, in order.
const QStringList& builtInScriptTerms();
// The general list of extra words (upper case) and the British spellings (lower case), as compiled in.
const QStringList& generalWords();
const QStringList& ukWords();

// ---- Loading ----

// What one load needs to know, read on the GUI thread before the load starts (the preference
// store belongs to that thread).
struct LoadSettings {
  QString resourcesFolder;  // holds "Spelling/EnglishUS.dic"
  QString userFolder;       // holds "User.dic"; empty for none
  bool ukSpellings = true;  // "IgnoreUKVariations"
  QString key;              // the cipher key of the dictionary file
  static LoadSettings current();
};

// The state of "User.dic" as one load found it.
struct UserFileState {
  bool read = false;        // the file was there and was read (perhaps only in part)
  bool damaged = false;     // it ended inside a record or held an impossible length
  QString damage;           // what was wrong, for the error log
};

// Everything one load builds, handed to the GUI thread whole.
struct LoadedDictionary {
  QList<QString> dictWords;
  std::optional<QSet<QString>> spellDict;
  std::optional<spelling::TextDictionary> soundexDict, typoDict;
  spelling::TextArray scriptTerms, additions;
  bool ukSpellings = true;
  std::optional<spelling::TextArray> userWords;  // none when there was no file to read
  UserFileState userFile;
  QString problem;  // why the dictionary file gave no words ("" when it did, or was simply absent)
  bool ok() const { return !dictWords.isEmpty(); }
};

// Builds the tables from the files the settings name; touches no module state (any thread).
std::unique_ptr<LoadedDictionary> buildDictionary(const LoadSettings& settings);
// Makes a built dictionary the engine's own (GUI thread). Returns whether it holds words; the
// caller sets Methods::gotDictionary from that.
bool install(std::unique_ptr<LoadedDictionary> loaded);
// The load as one step on the calling thread: build with the current settings, then install.
bool loadDictionary();

// The section readers: each replaces its table.
void loadWords(const QString& section);
void loadSoundex(const QString& section);
void loadTypos(const QString& section);
// Appends the eighteen terms to scriptTerms.
void loadTerms();
// Rebuilds additions: the general list, then the British spellings while "IgnoreUKVariations" is on.
void loadAdditions();

// ---- The user dictionary ("User.dic" in Methods::UserFolder) ----
// Replaces userWords by the file's words; without a folder or file, or when the file cannot be
// opened, leaves them alone. A damaged file gives the words before the damage.
void loadUser();
// Writes userWords to the file. Refuses (true, nothing written) while a file exists that no load
// has read, so an empty list never replaces the user's words; keeps a damaged file aside as
// "User.dic.damaged" first. False, with the reason in *error and the error log, when the file could
// not be written; the old file then stays as it was.
bool saveUser(QString* error = nullptr);
// The words of a "User.dic" image and whether it was whole.
QStringList readUserWords(const QByteArray& bytes, UserFileState* state = nullptr);
QByteArray userWordsFile(const QStringList& words);

// ---- Checking ----
// True when the word counts as correctly spelt (always, while no dictionary is in force).
bool gotWord(const QString& word);

// ---- Phonetic codes ----
QString soundex(const QString& word, bool stripPrefixes);
void metaphone(const QString& word);
bool MIsVowel(const QString& word, int position);
bool MStringAt(const QString& word, int start, int length, std::initializer_list<const char*> candidates);

// ---- Suggestions ----
struct wordClass {
  QString word;
  int distance = 0;
  QString metaphone;
};
struct wordClassComparer {
  static int Compare(const wordClass& a, const wordClass& b) {
    return a.distance < b.distance ? -1 : (b.distance < a.distance ? 1 : 0);
  }
};

// Up to ten suggestions for the word, in the word's letter case: into `suggestions` (toArray true)
// or the spelling window's list (toArray false, through suggestionListHook).
void suggest(const QString& word, bool toArray);
// The position in `suggestions` of the first variant of the word with two neighbouring
// characters swapped, or -1.
int swapCheck(const QString& word);

// The spelling window's share, set by that window while it exists: its suggestion list (fill,
// select the first row, take the focus) and the window itself as the parent of messages.
inline std::function<void(const QStringList&)> suggestionListHook;
inline std::function<QWidget*()> spellWindowHook;
// Its user dictionary list takes a word learnt from an editor's context menu (sorted, and the
// word list rebuilt from it).
inline std::function<void(const QString&)> learnHook;

// Back to the state of program start (tests).
void reset();

}  // namespace SpellingModule
