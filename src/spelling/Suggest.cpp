// Spelling suggestions: candidates from the dictionary scan, the sound-alike list and the typo
// table, ordered by edit distance, with the first sound-alike matches raised near the top and a
// transposition of the word raised to the top. Nothing here yields to the event loop: a nested
// request (a context menu, the live spelling) could otherwise empty `suggestions` under a
// running call, and the whole run takes milliseconds.
#include <algorithm>

#include "app/Methods.h"
#include "app/MainWindowHost.h"
#include "platform/RuntimeException.h"
#include "spelling/SpellingModule.h"

namespace SpellingModule {
namespace {

enum class CasePattern { Upper, Capitalised, Lower };

CasePattern casePattern(const QString& word) {
  const QString upper = spelling::upperCase(word);
  if (word == upper) return CasePattern::Upper;
  if (!word.isEmpty() && word[0] == upper[0]) return CasePattern::Capitalised;
  return CasePattern::Lower;
}

QString recase(const QString& word, CasePattern pattern) {
  switch (pattern) {
    case CasePattern::Upper: return word;
    case CasePattern::Capitalised: return word.left(1) + word.mid(1).toLower();
    case CasePattern::Lower: return word.toLower();
  }
  return word;
}

QString primaryCode(const QString& word) {
  metaphone(word);
  return metaPrimary;
}

// The first position of the word in `suggestions`, letter case ignored.
int position(const QString& word) {
  for (int i = 0; i < suggestions.size(); ++i)
    if (suggestions[i].compare(word, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void rebuild(const QList<wordClass>& list) {
  suggestions.clear();
  for (const wordClass& c : list) suggestions.append(c.word);
}

}  // namespace

int swapCheck(const QString& word) {
  TW_TRAIL("SpellModule.swapCheck");
  // Only the candidates whose length matches can be a swap of the word: index them once.
  QHash<QString, int> first;
  for (int i = 0; i < suggestions.size(); ++i)
    if (suggestions[i].size() == word.size()) {
      const QString key = spelling::foldKey(suggestions[i]);
      if (!first.contains(key)) first.insert(key, i);
    }
  if (first.isEmpty()) return -1;
  for (qsizetype k = 0; k + 1 < word.size(); ++k) {
    if (word[k].isSurrogate() || word[k + 1].isSurrogate()) continue;  // never split a character
    QString variant = word;
    std::swap(variant[k], variant[k + 1]);
    const auto found = first.constFind(spelling::foldKey(variant));
    if (found != first.cend()) return *found;
  }
  return -1;
}

void suggest(const QString& word, bool toArray) {
  TW_TRAIL("SpellModule.suggest");
  const CasePattern pattern = casePattern(word);
  const QString inputSoundex = soundex(word, true);
  if (!spellDict) return;
  if (spellDict->contains(word)) {
    QWidget* parent = !toArray && Methods::SpellOpen && spellWindowHook ? spellWindowHook() : nullptr;
    if (!parent) parent = MainWindowHost::currentWidget();
    Methods::showMsgBox(QStringLiteral("Spell Check Complete."), QStringLiteral("Spell Check Complete."),
                        QStringLiteral("Word is spelled correctly."), 0, QStringLiteral("&OK"), parent, false);
    return;
  }
  const QString key = spelling::upperCase(word.trimmed());
  metaphone(word);
  const QString inputPrimary = metaPrimary, inputAlternate = metaAlternate;
  if (dictWords.isEmpty()) return;

  suggestions.clear();
  QList<wordClass> list;
  // The word index of the candidates, kept beside `suggestions` so the duplicate checks stay cheap.
  QHash<QString, int> index;
  auto addCandidate = [&](const QString& w, int distance) {
    const QString folded = spelling::foldKey(w);
    if (!index.contains(folded)) index.insert(folded, int(list.size()));
    suggestions.append(w);
    list.append({w, distance, primaryCode(w)});
  };

  for (const QString& w : std::as_const(dictWords)) {
    const int d = spelling::editDistanceWithin(key, w, 2);
    if (d <= 2) addCandidate(w, d);
  }
  if (soundexDict && soundexDict->contains(inputSoundex)) {
    for (const QString& f : soundexDict->value(inputSoundex).split(QLatin1Char(':'))) {
      if (f.isEmpty() || index.contains(spelling::foldKey(f))) continue;
      addCandidate(f, spelling::editDistance(key, f));
    }
  }
  if (typoDict && typoDict->contains(word)) {
    for (const QString& field : typoDict->value(word).split(QLatin1Char(','))) {
      const QString fix = spelling::upperCase(field).trimmed();
      const auto found = index.constFind(spelling::foldKey(fix));
      if (found == index.cend()) {
        if (!fix.isEmpty()) addCandidate(fix, 0);
      } else {
        list[*found].distance = 0;
      }
    }
  }
  if (list.isEmpty()) {
    if (toArray) return;  // already emptied
    if (suggestionListHook) suggestionListHook({});
    return;
  }

  std::stable_sort(list.begin(), list.end(),
                   [](const wordClass& a, const wordClass& b) { return wordClassComparer::Compare(a, b) < 0; });

  suggestions.clear();
  int insertAt = -1, positive = 0;
  QString metaMatch;
  for (int j = 0; j < list.size(); ++j) {
    if (positive == 2 && insertAt < 0) insertAt = j;
    const wordClass& c = list[j];
    if (metaMatch.isEmpty() && (c.metaphone.compare(inputPrimary, Qt::CaseInsensitive) == 0 ||
                                c.metaphone.compare(inputAlternate, Qt::CaseInsensitive) == 0))
      metaMatch = c.word;
    suggestions.append(c.word);
    if (c.distance > 0) ++positive;
  }
  QString soundexMatch;
  for (const wordClass& c : std::as_const(list)) {
    if (soundexMatch.isEmpty() && soundex(c.word, true).compare(inputSoundex, Qt::CaseInsensitive) == 0 &&
        c.word.compare(metaMatch, Qt::CaseInsensitive) != 0) {
      soundexMatch = c.word;
      break;
    }
  }
  if (insertAt < 0) insertAt = 0;
  if (!metaMatch.isEmpty()) {
    const int q = position(metaMatch);
    if (insertAt < q) {
      list.move(q, insertAt);
      rebuild(list);
    }
    ++insertAt;
  }
  if (!soundexMatch.isEmpty()) {
    const int q = position(soundexMatch);
    if (insertAt < q) {
      list.move(q, insertAt);
      rebuild(list);
    }
  }
  const int t = swapCheck(key);
  if (t > 0) list.move(t, 0);

  QStringList out;
  for (int i = 0; i < list.size() && i < 10; ++i) out.append(recase(list[i].word, pattern));
  if (toArray) {
    suggestions = out;
  } else if (suggestionListHook) {
    suggestionListHook(out);
  }
}

}  // namespace SpellingModule
