// Selection access for the rest of the program: selecting a range on a caller's behalf, and the
// selection mask of one display line for drawing the highlight.
#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

void CanvasField::setSelection(int start, int length, bool redraw) {
  TW_TRAIL("CanvasField.setSelection");
  if (length <= 0) return;
  // Callers count on their own text; a range that has gone past the end of this one is cut to it.
  const int textLength = int(Text.size());
  if (textLength == 0) return;
  start = std::clamp(start, 1, textLength);
  length = std::min(length, textLength - start + 1);
  // A selection holds whole characters: never half of a surrogate pair at either end.
  if (start > 1 && Text.at(start - 1).isLowSurrogate() && Text.at(start - 2).isHighSurrogate()) {
    --start;
    ++length;
  }
  const int end = start + length - 1;
  if (end < textLength && Text.at(end - 1).isHighSurrogate() && Text.at(end).isLowSurrogate()) ++length;

  SelStart = start;
  SelText = Text.mid(start - 1, length);
  SelLength = length;
  TextSelected = true;
  startline = getLine(SelStart);
  endline = getLine(SelStart + SelLength - 1);
  originalselstart = SelStart;
  if (redraw) {
    if (Multiline)
      redrawField(true);
    else
      SetPic();
  }
  if (Undoable) EndCurrentAction();
}

QString CanvasField::getSelection(int line, int lineStart) const {
  TW_TRAIL("CanvasField.getSelection");
  const auto entry = textOnline.constFind(line);
  if (entry == textOnline.cend()) return QString();
  const int first = originalselstart, last = originalselstart + SelLength - 1;
  QString mask;
  mask.reserve(entry->size());
  for (int offset = 0; offset < entry->size(); ++offset) {
    const int position = lineStart + offset;
    mask += QLatin1Char(position >= first && position <= last ? '1' : '0');
  }
  return mask;
}
