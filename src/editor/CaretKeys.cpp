// The arrow, Home and End keys: the caret by character and by display line (towards the caret's
// present x), and to the ends of its line. A selection is only collapsed by them. The caret never
// stands between the two halves of a surrogate pair.
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace {
using edittext::CR;
const QString LoneCR(CR);

// True when 1-based position p holds the low half of a surrogate pair.
bool lowHalfAt(const QString& text, int p) {
  return p >= 2 && p <= text.size() && text.at(p - 1).isLowSurrogate() && text.at(p - 2).isHighSurrogate();
}
}  // namespace

void CanvasField::lostLine(const QString& explanation) {
  Methods::showMsgBox(QStringLiteral("Text Field Error."), QStringLiteral("Text Field Error."), explanation, 0,
                      QStringLiteral("&OK"), window(), false);
}

// Left and Home on a selection drop it and put the caret at its start.
void CanvasField::collapseToSelectionStart() {
  TextSelected = false;
  currentline = startline;
  scrollCheck(0);
  setCharPos();
  setCaret();
}

void CanvasField::Left() {
  TW_TRAIL("CanvasField.Left");
  if (TextSelected) {
    collapseToSelectionStart();
    return;
  }
  if (Text.isEmpty()) return;
  scrollCheck(0);
  if (charPos >= 2) {
    const int step = charPos >= 3 && lowHalfAt(Text, SelStart - 1) ? 2 : 1;
    charPos -= step;
    SelStart -= step;
    setCaret();
  } else if (currentline > 1) {
    --currentline;
    scrollCheck(0);
    // The line's laid-out text, also when it is out of the visible range.
    const int start = nLines.value(currentline, 1);
    const QString T = textOnline.contains(currentline) ? textOnline.value(currentline)
                                                       : Text.mid(start - 1, nLines.value(currentline + 1, start) - start);
    charPos = int(T.size());
    SelStart -= 1;
    if (lowHalfAt(Text, SelStart) && charPos >= 2) {
      --charPos;
      --SelStart;
    }
    setCaret();
  }
}

void CanvasField::Right() {
  TW_TRAIL("CanvasField.Right");
  if (TextSelected) {
    TextSelected = false;
    if (!FullContentMode || SelStart + SelLength <= Text.size()) {
      SelStart += SelLength;
    } else {
      SelStart = int(Text.size());  // before the final step end marker
    }
    // The display line that holds the end; after a paragraph break that is the next line.
    currentline = getLine(SelStart);
    scrollCheck(0);
    setCharPos();
    NoSelChange = true;
    setCaret();
    return;
  }
  if (Text.isEmpty()) return;
  scrollCheck(0);
  if (!textOnline.contains(currentline) && temptextOnLine.contains(currentline))
    textOnline.insert(currentline, temptextOnLine.value(currentline));
  const int start = nLines.value(currentline, 1);
  const int L = textOnline.contains(currentline) ? int(textOnline.value(currentline).size())
                                                 : nLines.value(currentline + 1, start) - start;
  if (charPos < L || (charPos == L && currentline >= lines)) {
    const int step = lowHalfAt(Text, SelStart + 1) ? 2 : 1;
    charPos += step;
    SelStart += step;
    setCaret();
  } else if (currentline < lines && (!FullContentMode || currentline + 1 < lines)) {
    ++currentline;
    scrollCheck(0);
    if (!textOnline.contains(currentline)) {
      lostLine(QStringLiteral("Current line not found using arrow right."));
      currentline = firstline;
    }
    charPos = 1;
    GetSelStart();
    setCaret();
  }
}

void CanvasField::Home() {
  TW_TRAIL("CanvasField.Home");
  if (TextSelected) {
    collapseToSelectionStart();
    return;
  }
  if (Text.isEmpty()) return;
  scrollCheck(0);
  if (charPos > 1) SelStart -= charPos - 1;
  charPos = 1;
  setCaret();
}

void CanvasField::toEnd() {
  TW_TRAIL("CanvasField.toEnd");
  if (TextSelected) {
    Right();  // collapses to the selection's end, as Right does
    return;
  }
  if (Text.isEmpty()) return;
  scrollCheck(0);
  const int start = nLines.value(currentline, 1);
  const QString T = textOnline.contains(currentline) ? textOnline.value(currentline)
                                                     : Text.mid(start - 1, nLines.value(currentline + 1, start) - start);
  if (T == LoneCR) {
    charPos = 1;
  } else {
    const int target = T.endsWith(CR) ? int(T.size()) : int(T.size()) + 1;
    if (charPos < target) SelStart += target - charPos;
    charPos = target;
  }
  setCaret();
  if (CanvasFieldGlobals::autoCompleting) CanvasFieldGlobals::ACOff();
}

// Up and Down differ only in their direction, their bounds and the trailing space of a line
// broken at a space: Up stops before it, Down after it (columnAt).

void CanvasField::Up() {
  TW_TRAIL("CanvasField.Up");
  if (TextSelected) {
    Left();
    return;
  }
  if (Text.isEmpty() || currentline <= 1) {
    scrollCheck(0);
    return;
  }
  const int x = XPos;
  --currentline;
  updateSpell = true;
  scrollCheck(0);
  if (!textOnline.contains(currentline)) {
    lostLine(QStringLiteral("Current line not found using up key."));
    currentline = firstline;
  }
  charPos = columnAt(textOnline.value(currentline), x, true);
  GetSelStart();
  setCaret();
}

void CanvasField::Down() {
  TW_TRAIL("CanvasField.Down");
  if (TextSelected) {
    Right();
    return;
  }
  if (Text.isEmpty() || currentline >= lines || (FullContentMode && currentline + 1 >= lines)) {
    scrollCheck(0);
    return;
  }
  const int x = XPos;
  ++currentline;
  updateSpell = true;
  scrollCheck(0);
  if (!textOnline.contains(currentline) && temptextOnLine.contains(currentline)) {
    const QString kept = temptextOnLine.value(currentline);
    if (xOffset.contains(currentline) || kept == LoneCR || kept.isEmpty()) textOnline.insert(currentline, kept);
  }
  if (!textOnline.contains(currentline)) {
    lostLine(QStringLiteral("Current line not found using arrow down."));
    currentline = firstline;
  }
  charPos = columnAt(textOnline.value(currentline), x, false);
  GetSelStart();
  setCaret();
}

int CanvasField::columnAt(const QString& T, int x, bool up) {
  TW_TRAIL("CanvasField.columnAt");
  if (T == LoneCR || T.isEmpty()) return 1;
  const QString entry = xOffset.value(currentline);
  const double first = entry.section(QLatin1Char(':'), 0, 0).toDouble();
  const int align = entry.section(QLatin1Char(':'), 1, 1).toInt();
  const bool justified = !T.endsWith(CR) && currentline < lines && align == 3;
  const int p = nLines.value(currentline, 1);
  const int brk = getLastBreak(p);
  const charPropsRef record = props.value(brk);
  const bool upper = ScriptFormat && record &&
                     (record->element == 1 || record->element == 3 || record->element == 6 || record->element == 7);
  // Where the line's first character is drawn: the stored start, or for a justified line its
  // margin (with the hanging indent of a parenthetical's later lines).
  double startX = layout::toPixels(first);
  if (align == 3) {
    startX = getLM(brk);
    if (ScriptFormat && record && record->element == 4 && currentline != record->linenum + 1)
      startX += layout::toPixels(bracketWidth * double(zoomratio));
  }
  if (startX >= x) return 1;
  const int length = int(T.size());
  double w = 0;
  for (int i = 1; i <= length; ++i) {
    const QChar c = T.at(i - 1);
    w += c == QLatin1Char(' ') && justified && first > 0 ? first : getStringWidth(p + i - 1, upper);
    if (startX + w >= x - 1) {
      if (c == CR || (up && i == length && c == QLatin1Char(' '))) return i;
      // After the whole character: past the low half of a surrogate pair.
      if (c.isHighSurrogate() && i < length && T.at(i).isLowSurrogate()) return i + 2;
      return i + 1;
    }
  }
  if (T.endsWith(CR) || (up && T.endsWith(QLatin1Char(' ')))) return length;
  return length + 1;
}
