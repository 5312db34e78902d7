// The text model: `Text` and `props` kept in step, one style record per character. Every edit
// changes Text first and then has buildCharProps make the records of inserted characters and
// drop those of removed ones.
#include <utility>

#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);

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

void CanvasField::buildCharProps(const QString& inserted, const QString& action) {
  TW_TRAIL("CanvasField.buildCharProps");
  if (props.isEmpty()) createProps(0);
  const QString& T = Text;
  const int P = SelStart;
  const int U = propsUBound();
  const int n = int(inserted.size());
  const bool adding = action == QLatin1String("add");
  const bool deleting = action == QLatin1String("delete");
  auto charAt = [&](int position) { return position >= 1 && position <= T.size() ? T.at(position - 1) : QChar(); };
  auto record = [&](int index) -> charProps* {
    return index >= 1 && index < props.size() ? props.at(index).get() : nullptr;
  };

  // 1. The first inserted or removed position.
  int F;
  if (n == 1 && !DragInsert)
    F = P - 1;
  else if (deleting || DragInsert)
    F = P;
  else
    F = P - n;
  // A caret outside the text is a caller's slip; the records are still kept in step.
  F = std::max(F, 1);

  // 2. The format of the insertion point: the nearest eligible line-break record at or before F.
  // A Return typed at the end of a paragraph takes the format of the following paragraph only
  // in script format; elsewhere it keeps the one of the paragraph it was typed in.
  const bool afterCR = charAt(P - 1) == CR;
  int A = 0, E = 0, S = 0, LS = 0;
  QString LMv, RMv;
  for (int i = F; i >= 1; --i) {
    if (i > U) continue;
    const bool eligible = P == 2 || !afterCR || i < P - 1 || (ScriptFormat && i == P - 1);
    const charProps* r = record(i);
    if (!eligible || !r || !r->isLineBreak) continue;
    A = r->alignment;
    E = r->element;
    S = getSpaceBefore(E);
    LS = getLineSpacing(E);
    if (TextSelected) {
      LMv = RMv = QStringLiteral("0.00");
    } else {
      LMv = ownMargin(r->LM);
      RMv = ownMargin(r->RM);
    }
    break;
  }

  // 3. The outline step of the change.
  const int K = F <= U && record(F) ? record(F)->stepNumber : 1;

  // 4. Deleting the first character before a paragraph break keeps the break's own element.
  if (ScriptFormat && deleting && P == 1 && charAt(1) == CR && T.size() >= 2 && record(1) && record(2) &&
      record(1)->element != record(2)->element) {
    const charProps* second = record(2);
    E = second->element;
    S = getSpaceBefore(E);
    LS = getLineSpacing(E);
    LMv = ownMargin(second->LM);
    RMv = ownMargin(second->RM);
    ForcesetStyle = true;
  }

  // 5. Whether new characters carry a style of their own.
  const bool styled = SelBold || SelItalic || SelUnderline || SelStrikeOut || SelColor.rgb() != TextColor.rgb();

  // 6. The records of a replaced or removed selection.
  if (TextSelected) {
    if (F == 1 && U == SelLength) {
      props.resize(2);
      saveAllSteps = true;
    } else {
      // Every removed character's step counts as edited; the records go in one removal.
      const int count = std::clamp(SelLength, 0, std::max(propsUBound() - F + 1, 0));
      if (FullContentMode)
        for (int j = 0; j < count; ++j)
          if (const charProps* r = record(F + j); r && !stepsEdited.contains(r->stepNumber))
            stepsEdited.insert(r->stepNumber, true);
      props.remove(F, count);
    }
  } else if (FullContentMode) {
    saveStepChanges(F);
  }

  // 7. One new record per inserted character.
  if (adding) {
    const int last = F + n - 1;
    const bool overwrite = OverType && !pasting && !TextSelected && inserted != QString(CR);
    for (int k = F; k <= last; ++k) {
      charPropsRef W = newCharProps();
      W->alignment = A;
      W->element = E;
      W->stepNumber = K;
      if (charAt(k) == CR || (k == 1 && !styled)) {
        if (k == last) linebreak = true;
        setCharStyle(*W, Bold, Italic, Underline, StrikeOut, TextColor);
        W->hasStyle = false;
        W->isLineBreak = true;
        W->spacebefore = S;
        W->linespacing = float(LS);
        W->LM = LMv;
        W->RM = RMv;
      } else {
        if (DragInsert || noNewProps) {
          setCharStyle(*W, Bold, Italic, Underline, StrikeOut, TextColor);
          W->hasStyle = false;
          W->LM = W->RM = QStringLiteral("0.00");
        } else {
          setCharStyle(*W, SelBold, SelItalic, SelUnderline, SelStrikeOut, SelColor);
          W->hasStyle = styled;
        }
        if (k == 1) {
          W->isLineBreak = true;
          W->spacebefore = S;
          W->linespacing = float(LS);
          W->LM = LMv;
          W->RM = RMv;
        } else {
          W->isLineBreak = false;
          W->LM = W->RM = QStringLiteral("0.00");
        }
      }

      if (overwrite || P == T.size() + 1) {
        if (propsUBound() < k)
          props.append(W);
        else
          props[k] = W;
      } else {
        props.insert(std::min<qsizetype>(k, props.size()), W);
        if (k == 1 && charAt(2) != CR && record(2)) record(2)->isLineBreak = false;
      }

      if (k == last && T.size() >= k + 1 && charAt(k + 1) == CR && record(k + 1) && !record(k + 1)->isLineBreak)
        record(k + 1)->isLineBreak = true;

      if (Undoable && typingAction && !noNewProps) typingAction->newStyle.append(W);
    }
    // Text put before the first character: the record that was first no longer opens a
    // paragraph unless it is a break itself.
    if (F == 1 && !overwrite && last + 1 <= T.size() && charAt(last + 1) != CR && record(last + 1))
      record(last + 1)->isLineBreak = false;
  }

  // 8. One removed character without a selection.
  if (deleting && !TextSelected) {
    if (F <= propsUBound()) props.removeAt(F);
    if (F == 1 && record(1)) {
      charProps* first = record(1);
      first->alignment = A;
      first->element = E;
      first->spacebefore = S;
      first->linespacing = float(LS);
      first->LM = LMv;
      first->RM = RMv;
    }
    if (!T.isEmpty() && record(1)) {
      record(1)->isLineBreak = true;
      if (record(1)->stepNumber == 0) record(1)->stepNumber = 1;
    }
  }

  // 9. - 11. The empty text keeps its one record, with the format of the paragraph it was.
  if (propsUBound() < 1 || !props.at(1)) createProps(1);
  if (deleting && T.isEmpty()) {
    charProps* first = record(1);
    first->alignment = A;
    first->element = E;
    first->linenum = 1;
    first->spacebefore = S;
    first->linespacing = float(LS);
    first->LM = LMv;
    first->RM = RMv;
    first->stepNumber = 1;
  }
  if (!record(1)->isLineBreak) record(1)->isLineBreak = true;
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
