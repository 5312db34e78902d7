#pragma once
// The thesaurus: "EnglishUS.ths" in the "Spelling" resources folder, loaded once at start-up beside
// the dictionary (built aside on the loader's worker, installed whole on the GUI thread), then read
// through Methods::gotThesaurus.
//
// The deciphered file is one line per sense, CR-ended, six TAB-separated fields: term, type,
// definition, example, synonyms, antonyms. The table keeps that text once, with each term's line
// positions; a term's wordEntry is made when it is looked up. Holding six arrays per term for
// 146,000 terms would take seconds and several times the memory.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

#include "spelling/SpellingModule.h"

class CanvasField;

namespace SpellingModule {

// All senses of one term, element k of each array describing sense k.
struct wordEntry {
  QStringList term;
  QStringList example;
  QStringList definition;
  QStringList synonyms;
  QStringList type;
  int count = 0;
  QStringList antonym;

  wordEntry() = default;
  wordEntry(const QString& term, const QString& type, const QString& example, const QString& definition,
            const QString& synonyms, const QString& antonym);
  void append(const QString& term, const QString& type, const QString& example, const QString& definition,
              const QString& synonyms, const QString& antonym);
};

// Term -> its senses; terms compared without regard to letter case.
class ThesaurusTable {
 public:
  // The table of a deciphered file's text (UTF-8).
  static ThesaurusTable fromText(const QByteArray& text);

  bool hasKey(const QString& term) const;
  // The term's senses; an empty entry (count 0) for a term the table lacks.
  wordEntry value(const QString& term) const;
  qsizetype size() const { return index_.size(); }
  bool isEmpty() const { return index_.isEmpty(); }
  void clear();
  // Bytes held (benchmarks).
  qsizetype memoryUse() const;

 private:
  QByteArray text_;
  QHash<QString, quint32> index_;      // folded term -> term number
  std::vector<quint32> termFirst_;     // term number -> its first slot in lines_; one more at the end
  std::vector<quint32> lines_;         // line starts in text_, grouped by term, file order within
};

// The installed table; empty before a load and when there is no thesaurus.
inline ThesaurusTable thesDict;
// The synonyms of the last getSynonyms call.
inline QStringList synonyms;
// True while the program itself fills the thesaurus window's synonym list.
inline bool settingSynonyms = false;

// Everything one thesaurus load builds, handed to the GUI thread whole.
struct LoadedThesaurus {
  ThesaurusTable entries;
  bool ok() const { return !entries.isEmpty(); }
};

// Builds the thesaurus from the files the settings name; touches no module state (any thread).
std::unique_ptr<LoadedThesaurus> buildThesaurus(const LoadSettings& settings);
// Makes a built thesaurus the module's own (GUI thread); true when it holds entries. The caller
// sets Methods::gotThesaurus from that.
bool installThesaurus(std::unique_ptr<LoadedThesaurus> loaded);
// The load as one step on the calling thread.
bool loadThesaurus();

// ---- Look-ups (GUI thread, thesaurus loaded) ----
// The form under which the thesaurus holds the word: the word itself, or what the suffix rules
// make of it; the word unchanged when nothing fits.
QString checkWord(const QString& word);
// Replaces `synonyms` by the synonyms of all senses of the word's entry, each once, in order of
// first appearance.
void getSynonyms(const QString& word);

// The information text of a look-up, with its bold, italic and coloured runs (1-based start,
// length) and the number of senses shown (0 for none).
struct ThesaurusInfo {
  QString text;
  QList<QPair<int, int>> bold, italic, colour;
  int senses = 0;
  QString baseForm;
};
// Builds the text for a word (its base form taken first). A word without an entry gives "No
// Entries Found." and, when it is misspelt, the suggestions the thesaurus holds.
ThesaurusInfo thesaurusInfo(const QString& word);
// The colour of the "Synonyms:" and "Antonyms:" labels.
inline constexpr int kLabelRed = 185, kLabelGreen = 0, kLabelBlue = 92;

// ---- Look-ups into the windows (GUI thread) ----
// The thesaurus look-up as the writer sees it: the information text of the word into the thesaurus
// window (spellWindow false: with its sense count and synonym list) or into the spelling window's
// thesaurus pane; without a thesaurus, a message over that window.
void checkThesaurus(const QString& word, bool spellWindow);
// A look-up's text into an editor field, its runs applied to the characters, shown from the top.
void showThesaurusInfo(::CanvasField* field, const ThesaurusInfo& info);
// The synonyms of the word appended to the thesaurus window's list.
void fillSynonyms(const QString& word);
// The spelling window's thesaurus pane, set by that window while it exists.
inline std::function<::CanvasField*()> spellInfoFieldHook;

// ---- The converted file ----
// The plain text of "EnglishUS.ths" for the text of a MyThes data file (such as Debian's
// th_en_US_v2.dat). Empty, with the reason in *error, when the data cannot be converted.
QString convertMyThes(const QString& data, QString* error);

}  // namespace SpellingModule
