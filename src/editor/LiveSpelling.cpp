// Live spelling in the editor: the words of a display line that the spelling engine does not know
// are marked as the line is drawn, the visible lines are re-checked after the word lists change,
// and the word at the caret is found for the contextual menu's suggestions and synonyms.
//
// Two character sets are at work: the word at the caret is bounded by the editor's break
// characters (isBreak), the marking splits words as the spelling engine does (WordMoverUTF8).
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/StyledReplace.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "spelling/SpellingModule.h"
#include "spelling/WordMover.h"

namespace {

// The one character at a 1-based position as text; empty outside the text.
QString charAt(const QString& text, int position) {
  return position >= 1 && position <= text.size() ? QString(text.at(position - 1)) : QString();
}

}  // namespace

int CanvasField::getWordStart(int position) {
  TW_TRAIL("CanvasField.getWordStart");
  if (position == 0) position = SelStart;
  const int n = int(Text.size());
  // Before a break inside the text: the word that follows.
  if (isBreak(charAt(Text, position)) && position < n) {
    for (int p = position + 1; p <= n; ++p)
      if (!isBreak(charAt(Text, p))) return p;
    return 0;
  }
  // In a word, or just after it at the end of the text. A caret at the very end stands before no
  // character: the search passes over that place and finds the text's last word.
  for (int p = position; p >= 1; --p)
    if (isBreak(charAt(Text, p))) return p + 1;
  return isBreak(charAt(Text, 1)) ? 0 : 1;
}

int CanvasField::getWordEnd(int position) {
  TW_TRAIL("CanvasField.getWordEnd");
  const int n = int(Text.size());
  for (int p = std::max(position, 1); p <= n; ++p)
    if (isBreak(charAt(Text, p))) return p;
  return n + 1;
}

void CanvasField::checkSpelling(const QString& text, int first) {
  TW_TRAIL("CanvasField.checkSpelling");
  const int last = std::min(first + int(text.size()) - 1, propsUBound());
  for (int p = std::max(first, 1); p <= last; ++p)
    if (const charPropsRef& r = props.at(p)) r->misSpelled = r->unMarked = false;
  WordMoverUTF8 words(text);
  while (words.MoveNext()) {
    const int length = words.Length();
    if (length == 0 || SpellingModule::gotWord(words.Field())) continue;
    const int from = first + words.Start() - 1;
    for (int p = std::max(from, 1); p <= std::min(from + length - 1, propsUBound()); ++p)
      if (const charPropsRef& r = props.at(p)) {
        r->misSpelled = true;
        r->wordLength = length;
      }
  }
}

void CanvasField::spellUpdate() {
  TW_TRAIL("CanvasField.spellUpdate");
  const int lastIndex = int(nLines.size()) - 1;
  if (lastIndex < 1) return;
  // From the line above the view (the first line itself at the top) to the end of the view.
  const int a = std::clamp(firstline - 1 >= 1 ? firstline - 1 : firstline, 1, lastIndex);
  const int b = lastline + 1 <= lastIndex ? lastline + 1 : lastline >= 1 && lastline <= lastIndex ? lastline : lastIndex;
  const int from = nLines.at(a);
  const int to = std::max(nLines.at(b), from);
  const QString stretch = Text.mid(from - 1, to - from);

  WordMoverUTF8 words(stretch);
  while (words.MoveNext()) {
    const int length = words.Length();
    if (length == 0) continue;
    const int at = from + words.Start() - 1;
    if (at < 1 || at > propsUBound() || !props.at(at)) continue;
    const bool known = SpellingModule::gotWord(words.Field());
    const bool marked = props.at(at)->misSpelled;
    if (known == marked) {
      // The mark changed: the line's picture is out of date until it is drawn again.
      for (int p = at; p <= std::min(at + length - 1, propsUBound()); ++p)
        if (const charPropsRef& r = props.at(p)) {
          r->misSpelled = !known;
          r->unMarked = true;
          r->wordLength = known ? 0 : length;
        }
    }
  }
}

// The word at the caret into spellSelStart, spellLength and spellWord; false when there is none.
static bool findCaretWord(CanvasField& f, int& start, int& end) {
  start = f.getWordStart(f.SelStart);
  end = f.getWordEnd(start + 1);
  if (start < 1) return false;
  // A pair of enclosing apostrophes is no part of the word, when a word of two letters or more
  // stands between them.
  const QString& text = f.Text;
  if (charAt(text, start) == QLatin1String("'") && start + 1 < end - 2 && charAt(text, end - 1) == QLatin1String("'")) {
    ++start;
    --end;
  }
  return true;
}

void CanvasField::setWord() {
  TW_TRAIL("CanvasField.setWord");
  int start = 0, end = 0;
  if (!findCaretWord(*this, start, end)) {
    spellSelStart = 0;
    spellWord.clear();
    spellLength = 0;
    return;
  }
  spellSelStart = start;
  spellLength = end - start;
  spellWord = Text.mid(start - 1, spellLength);
}

bool CanvasField::isMisspelled() {
  TW_TRAIL("CanvasField.isMisspelled");
  setWord();
  // A caret before a final break finds an empty word: nothing to suggest for.
  if (spellSelStart < 1 || spellWord.isEmpty() || SpellingModule::gotWord(spellWord)) {
    spellSelStart = 0;
    spellWord.clear();
    spellLength = 0;
    return false;
  }
  if (liveSpell) {
    // The word being typed shows its underline while the menu is open.
    {
      const ScopedFlag marking(updateSpell);
      renderText(true);
    }
    SetPic();
  }
  SpellingModule::suggest(spellWord, true);
  return true;
}

QString CanvasField::getReplace(const QString& replacement) {
  TW_TRAIL("CanvasField.getReplace");
  return StyledReplace::followCase(SelText, replacement);
}

void CanvasField::setTextForStyle(const QString& text) {
  TW_TRAIL("CanvasField.setTextForStyle");
  const ScopedFlag quiet(dataChange);
  resetForData();
  addText(text);
}

void CanvasField::updateText() {
  TW_TRAIL("CanvasField.updateText");
  if (!myVerticalScrollbar)
    throw platform::NilObjectException(QStringLiteral("The field has no vertical scroll bar"));
  myVerticalScrollbar->setValue(1);
  redrawField(false);
}
