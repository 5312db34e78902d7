// The case commands: Toggle Case, Uppercase, Lowercase and Titlecase. Every selected letter
// changes case by the program's case tables, one character at a time, while every character
// keeps its formats, every paragraph break its record, and the selection its range. The change
// goes in through the editor's one insertion road, as one undo step named after the command.
#include <functional>
#include <utility>

#include "editor/CanvasField.h"
#include "editor/ChangeAction.h"
#include "editor/UnicodeStuff.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoStack.h"

namespace {

using ConvertedText = CanvasField::CaseConversion;

// Walks the selected text one character (a surrogate pair is one) at a time; `form` gives each
// character's new form.
ConvertedText convertEach(const QString& selected, const std::function<QString(const QString&)>& form) {
  ConvertedText out;
  for (qsizetype i = 0; i < selected.size();) {
    const qsizetype units =
        selected.at(i).isHighSurrogate() && i + 1 < selected.size() && selected.at(i + 1).isLowSurrogate() ? 2 : 1;
    const QString f = form(selected.mid(i, units));
    for (qsizetype j = 0; j < f.size(); ++j) out.source.append(int(i + std::min(j, units - 1)));
    out.text += f;
    i += units;
  }
  return out;
}

ConvertedText toggled(const QString& selected) {
  return convertEach(selected, [](const QString& c) {
    const QString upper = UnicodeStuff::Upper(c);
    // A character that is its own upper case goes through the lower-case table, which leaves
    // everything without a case (digits, spaces, paragraph breaks) as it is.
    return upper == c ? UnicodeStuff::Lower(c) : upper;
  });
}

// The first letter of every word in capitals, the others small. A word starts after a space,
// apostrophe, bracket, parenthesis, brace, "<", hyphen, full stop or paragraph break, and after
// an opening quote: the straight double quote and the punctuation block U+2000 to U+2FFF (curly
// quotes, dashes, the ellipsis) count as quotes, every other one opening.
ConvertedText titleCased(const QString& selected) {
  static const QString wordStart = QStringLiteral(" '[({<-.\r");
  bool capital = true;
  int quotes = 0;
  ConvertedText out = convertEach(selected, [&](const QString& c) {
    const QString cased = capital ? UnicodeStuff::Upper(c) : UnicodeStuff::Lower(c);
    const char32_t code = c.size() == 2 ? QChar::surrogateToUcs4(c.at(0), c.at(1)) : c.at(0).unicode();
    if (!cased.isEmpty() && cased.at(0).unicode() < 0x80 && wordStart.contains(cased.at(0))) {
      capital = true;
    } else if (code == 0x22 || (code >= 0x2000 && code <= 0x2FFF)) {
      if (quotes % 2 == 0) capital = true;
      ++quotes;
    } else {
      capital = false;
    }
    return cased;
  });
  // A possessive or contraction with a straight apostrophe keeps its small s before a space.
  for (qsizetype at = out.text.indexOf(QStringLiteral("'S ")); at >= 0; at = out.text.indexOf(QStringLiteral("'S "), at + 1))
    out.text[at + 1] = QLatin1Char('s');
  return out;
}

ConvertedText upperCased(const QString& selected) { return convertEach(selected, UnicodeStuff::Upper); }
ConvertedText lowerCased(const QString& selected) { return convertEach(selected, UnicodeStuff::Lower); }

// The insertion's typing limit is no measure for a case change: a form that grows must never
// cut the text.
class NoLimit {
 public:
  explicit NoLimit(int& limit) : limit_(limit), kept_(std::exchange(limit, 0)) {}
  ~NoLimit() { limit_ = kept_; }
  NoLimit(const NoLimit&) = delete;
  NoLimit& operator=(const NoLimit&) = delete;

 private:
  int& limit_;
  int kept_;
};

}  // namespace

QString CanvasField::titleCaseText(const QString& text) { return titleCased(text).text; }

void CanvasField::ToggleCase() {
  TW_TRAIL("CanvasField.ToggleCase");
  if (!ReadOnly && TextSelected && SelLength > 0) convertSelectedCase(toggled, QStringLiteral("Toggle Case"));
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::Uppercase() {
  TW_TRAIL("CanvasField.Uppercase");
  if (!ReadOnly && TextSelected && SelLength > 0) convertSelectedCase(upperCased, QStringLiteral("Uppercase"));
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::Lowercase() {
  TW_TRAIL("CanvasField.Lowercase");
  if (!ReadOnly && TextSelected && SelLength > 0) convertSelectedCase(lowerCased, QStringLiteral("Lowercase"));
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::Titlecase() {
  TW_TRAIL("CanvasField.TitleCase");
  if (!ReadOnly && TextSelected && SelLength > 0) convertSelectedCase(titleCased, QStringLiteral("Titlecase"));
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::convertSelectedCase(const std::function<CaseConversion(const QString&)>& convert,
                                      const QString& menuText) {
  const int length = int(Text.size());
  const int start = std::clamp(SelStart, 1, std::max(length, 1));
  const int count = std::min(SelLength, length - start + 1);
  if (count <= 0) return;
  if (Undoable) EndCurrentAction();

  const QString before = Text.mid(start - 1, count);
  const CaseConversion after = convert(before);
  const charPropsArray oldFormats = styleCopies(start, count);
  charPropsArray newFormats;
  for (int i = 0; i < after.source.size(); ++i) {
    const int from = after.source.at(i);
    charPropsRef copy = ChangeAction::styleCopy(oldFormats.at(from));
    // The further characters of a longer form are never paragraph breaks.
    if (i > 0 && after.source.at(i - 1) == from) copy->isLineBreak = false;
    newFormats.append(copy);
  }

  // Recorded before the text changes, with copies of its own of both format lists.
  auto action = std::make_shared<ChangeAction>(this, start, before, after.text, oldFormats, newFormats, true, 0, 0,
                                               nullptr, nullptr);
  action->menuText = menuText;
  if (Undoable)
    if (UndoStack* stack = undoStack()) stack->Record(action, QString());

  SelStart = start;
  SelLength = count;
  {
    ScopedFlag holdDrawing(dataChange);
    // The insertion leaves scrolling, redrawing and the caret to the end of this command.
    ScopedFlag quiet(noRenderAction);
    NoLimit whole(Limit);
    addText(after.text);
  }

  // Only the characters the insertion placed take formats back: never a record past the text.
  const int placed = std::min(int(after.text.size()), int(Text.size()) - (length - count));
  for (int i = 0; i < placed; ++i) {
    const int at = start + i;
    if (at > propsUBound() || !props.at(at)) break;
    copyStyleAndFormat(*props.at(at), *newFormats.at(i));
    props.at(at)->stepNumber = newFormats.at(i)->stepNumber;
    if (FullContentMode) saveStepChanges(at);
  }
  if (placed <= 0) return;

  currentline = getLine(start);
  wrapText(QString(), QString(), false, getBreakAfter(start + placed - 1));
  setSelection(start, placed, false);
  currentline = getLine(start);
  setCharPos();
  scrollCheck(0);
  renderText(true);
  setCaret();
  SetPic();
}
