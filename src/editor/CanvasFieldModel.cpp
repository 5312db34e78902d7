// The text model: `Text` and `props` kept in step, one style record per character. Every edit
// changes Text first and then has buildCharProps make the records of inserted characters and
// drop those of removed ones.
#include <utility>

#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

// A margin text as the text model keeps it: the text itself when it reads as a positive number,
// else "0.00" (the element's margin).
QString ownMargin(const QString& margin) {
  bool ok = false;
  const double value = margin.toDouble(&ok);
  return ok && value > 0 ? margin : QStringLiteral("0.00");
}

void setCharStyle(charProps& r, bool bold, bool italic, bool underline, bool strikeout, const QColor& color) {
  r.bold = bold;
  r.italic = italic;
  r.underline = underline;
  r.strikeout = strikeout;
  r.textcolor = color;
}

}  // namespace

void CanvasField::createProps(int flag) {
  TW_TRAIL("CanvasField.createProps");
  if (props.isEmpty()) props.append(nullptr);  // slot 0 holds no record
  props.resize(2);
  charPropsRef r = newCharProps();
  r->alignment = 0;
  r->stepNumber = 1;
  r->element = ScriptFormat ? 1 : 0;
  if (flag == 1) {
    setCharStyle(*r, SelBold, SelItalic, SelUnderline, SelStrikeOut, SelColor);
    r->hasStyle = SelBold != Bold || SelItalic != Italic || SelUnderline != Underline || SelStrikeOut ||
                  SelColor.rgb() != TextColor.rgb();
  } else {
    setCharStyle(*r, Bold, Italic, Underline, StrikeOut, TextColor);
  }
  r->isLineBreak = true;
  r->linenum = 1;
  r->LM = QStringLiteral("0.00");
  r->RM = QStringLiteral("0.00");
  props[1] = r;
}

void CanvasField::buildLoadedCharProps(const QString& inserted) {
  const ChangeActionRef openTyping = std::exchange(typingAction, nullptr);
  try {
    buildCharProps(inserted, QStringLiteral("add"));
  } catch (...) {
    typingAction = openTyping;
    throw;
  }
  typingAction = openTyping;
}

// One edit of the records: where it begins and the paragraph format and step new records take.
struct CanvasField::CharPropsEdit {
  CharPropsEdit(const QString& text, charPropsArray& records, int caret, int count, const QString& action)
      : T(text), props(records), P(caret), U(int(records.size()) - 1), n(count),
        adding(action == QLatin1String("add")), deleting(action == QLatin1String("delete")) {}
  const QString& T;
  charPropsArray& props;
  const int P;  // the caret after the change
  const int U;  // the last record before it
  const int n;  // inserted characters
  const bool adding, deleting;
  int F = 1;  // the first inserted or removed position
  // The format of the insertion point: alignment, element, space before, line spacing, margins.
  int A = 0, E = 0, S = 0, LS = 0;
  QString LMv, RMv;
  int K = 1;  // the outline step
  bool styled = false;  // new characters carry a style of their own

  QChar charAt(int position) const {
    return position >= 1 && position <= T.size() ? T.at(position - 1) : QChar();
  }
  charProps* record(int index) const {
    return index >= 1 && index < props.size() ? props.at(index).get() : nullptr;
  }
};

void CanvasField::buildCharProps(const QString& inserted, const QString& action) {
  TW_TRAIL("CanvasField.buildCharProps");
  if (props.isEmpty()) createProps(0);
  CharPropsEdit B(Text, props, SelStart, int(inserted.size()), action);

  // 1. The first inserted or removed position.
  if (B.n == 1 && !DragInsert)
    B.F = B.P - 1;
  else if (B.deleting || DragInsert)
    B.F = B.P;
  else
    B.F = B.P - B.n;
  // A caret outside the text is a caller's slip; the records are still kept in step.
  B.F = std::max(B.F, 1);

  findInsertionFormat(B);
  // 3. The outline step of the change.
  B.K = B.F <= B.U && B.record(B.F) ? B.record(B.F)->stepNumber : 1;
  keepBreakElementOnDelete(B);
  // 5. Whether new characters carry a style of their own.
  B.styled = SelBold || SelItalic || SelUnderline || SelStrikeOut || SelColor.rgb() != TextColor.rgb();
  removeSelectedRecords(B);
  if (B.adding) addInsertedRecords(B, inserted);
  if (B.deleting && !TextSelected) removeDeletedRecord(B);
  keepFirstRecord(B);
}

// ---- The steps of buildCharProps, in the order it takes them ----

// 2. The format of the insertion point: the nearest eligible line-break record at or before F.
// A Return typed at the end of a paragraph takes the format of the following paragraph only
// in script format; elsewhere it keeps the one of the paragraph it was typed in.
void CanvasField::findInsertionFormat(CharPropsEdit& B) {
  const int P = B.P;
  const bool afterCR = B.charAt(P - 1) == CR;
  for (int i = B.F; i >= 1; --i) {
    if (i > B.U) continue;
    const bool eligible = P == 2 || !afterCR || i < P - 1 || (ScriptFormat && i == P - 1);
    const charProps* r = B.record(i);
    if (!eligible || !r || !r->isLineBreak) continue;
    B.A = r->alignment;
    B.E = r->element;
    B.S = getSpaceBefore(B.E);
    B.LS = getLineSpacing(B.E);
    if (TextSelected) {
      B.LMv = B.RMv = QStringLiteral("0.00");
    } else {
      B.LMv = ownMargin(r->LM);
      B.RMv = ownMargin(r->RM);
    }
    break;
  }
}

// 4. Deleting the first character before a paragraph break keeps the break's own element.
void CanvasField::keepBreakElementOnDelete(CharPropsEdit& B) {
  if (!(ScriptFormat && B.deleting && B.P == 1 && B.charAt(1) == CR && B.T.size() >= 2 && B.record(1) &&
        B.record(2) && B.record(1)->element != B.record(2)->element))
    return;
  const charProps* second = B.record(2);
  B.E = second->element;
  B.S = getSpaceBefore(B.E);
  B.LS = getLineSpacing(B.E);
  B.LMv = ownMargin(second->LM);
  B.RMv = ownMargin(second->RM);
  ForcesetStyle = true;
}

// 6. The records of a replaced or removed selection.
void CanvasField::removeSelectedRecords(const CharPropsEdit& B) {
  const int F = B.F;
  if (!TextSelected) {
    if (FullContentMode) saveStepChanges(F);
    return;
  }
  if (F == 1 && B.U == SelLength) {
    props.resize(2);
    saveAllSteps = true;
    return;
  }
  // Every removed character's step counts as edited; the records go in one removal.
  const int count = std::clamp(SelLength, 0, std::max(propsUBound() - F + 1, 0));
  if (FullContentMode)
    for (int j = 0; j < count; ++j)
      if (const charProps* r = B.record(F + j); r && !stepsEdited.contains(r->stepNumber))
        stepsEdited.insert(r->stepNumber, true);
  props.remove(F, count);
}

// 7. One new record per inserted character. The loop stays in one piece: a whole text loaded
// at once runs it for every character.
void CanvasField::addInsertedRecords(const CharPropsEdit& B, const QString& inserted) {
  const QString& T = B.T;
  const int F = B.F, last = F + B.n - 1;
  const bool overwrite = OverType && !pasting && !TextSelected && inserted != QString(CR);
  const bool replacing = overwrite || B.P == T.size() + 1;
  // Inserted records go in as one block: the records behind them move once, not once for every
  // character. Slot `at + i` takes the record of character F + i.
  const qsizetype at = std::min<qsizetype>(F, props.size());
  if (!replacing && B.n > 0) props.insert(at, B.n, charPropsRef());
  for (int k = F; k <= last; ++k) {
    charPropsRef W = newCharProps();
    W->alignment = B.A;
    W->element = B.E;
    W->stepNumber = B.K;
    if (B.charAt(k) == CR || (k == 1 && !B.styled)) {
      if (k == last) linebreak = true;
      setCharStyle(*W, Bold, Italic, Underline, StrikeOut, TextColor);
      W->hasStyle = false;
      W->isLineBreak = true;
      W->spacebefore = B.S;
      W->linespacing = float(B.LS);
      W->LM = B.LMv;
      W->RM = B.RMv;
    } else {
      if (DragInsert || noNewProps) {
        setCharStyle(*W, Bold, Italic, Underline, StrikeOut, TextColor);
        W->hasStyle = false;
        W->LM = W->RM = QStringLiteral("0.00");
      } else {
        setCharStyle(*W, SelBold, SelItalic, SelUnderline, SelStrikeOut, SelColor);
        W->hasStyle = B.styled;
      }
      if (k == 1) {
        W->isLineBreak = true;
        W->spacebefore = B.S;
        W->linespacing = float(B.LS);
        W->LM = B.LMv;
        W->RM = B.RMv;
      } else {
        W->isLineBreak = false;
        W->LM = W->RM = QStringLiteral("0.00");
      }
    }

    if (replacing) {
      if (propsUBound() < k)
        props.append(W);
      else
        props[k] = W;
    } else {
      props[at + (k - F)] = W;
      // The record that was first now follows the first inserted character.
      if (k == 1 && B.charAt(2) != CR && B.record(1 + B.n)) B.record(1 + B.n)->isLineBreak = false;
    }

    if (k == last && T.size() >= k + 1 && B.charAt(k + 1) == CR && B.record(k + 1) && !B.record(k + 1)->isLineBreak)
      B.record(k + 1)->isLineBreak = true;

    if (Undoable && typingAction && !noNewProps) typingAction->newStyle.append(W);
  }
  // Text put before the first character: the record that was first no longer opens a
  // paragraph unless it is a break itself.
  if (F == 1 && !overwrite && last + 1 <= T.size() && B.charAt(last + 1) != CR && B.record(last + 1))
    B.record(last + 1)->isLineBreak = false;
}

// 8. One removed character without a selection.
void CanvasField::removeDeletedRecord(const CharPropsEdit& B) {
  const int F = B.F;
  if (F <= propsUBound()) props.removeAt(F);
  if (F == 1 && B.record(1)) {
    charProps* first = B.record(1);
    first->alignment = B.A;
    first->element = B.E;
    first->spacebefore = B.S;
    first->linespacing = float(B.LS);
    first->LM = B.LMv;
    first->RM = B.RMv;
  }
  if (!B.T.isEmpty() && B.record(1)) {
    B.record(1)->isLineBreak = true;
    if (B.record(1)->stepNumber == 0) B.record(1)->stepNumber = 1;
  }
}

// 9. - 11. The empty text keeps its one record, with the format of the paragraph it was.
void CanvasField::keepFirstRecord(const CharPropsEdit& B) {
  if (propsUBound() < 1 || !props.at(1)) createProps(1);
  if (B.deleting && B.T.isEmpty()) {
    charProps* first = B.record(1);
    first->alignment = B.A;
    first->element = B.E;
    first->linenum = 1;
    first->spacebefore = B.S;
    first->linespacing = float(B.LS);
    first->LM = B.LMv;
    first->RM = B.RMv;
    first->stepNumber = 1;
  }
  if (!B.record(1)->isLineBreak) B.record(1)->isLineBreak = true;
}

int CanvasField::getLastBreak(int position) const {
  TW_TRAIL("CanvasField.getLastBreak");
  for (int i = std::min(position, propsUBound()); i >= 1; --i) {
    if (props.at(i) && props.at(i)->isLineBreak) return i;
  }
  return 1;
}

int CanvasField::getNextBreak(int position) const {
  TW_TRAIL("CanvasField.getNextBreak");
  const int from = std::max(position + 1, 1);
  const int found = int(Text.indexOf(CR, from - 1));
  return found < 0 ? int(Text.size()) + 1 : found + 1;
}
