// Break characters, the fit test of text added to a line, and the look-ups from a position to its
// display line and from the caret to its column.
#include <QLoggingCategory>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

Q_LOGGING_CATEGORY(lcEditorLayout, "tellwick.editor.layout")

bool CanvasField::isBreak(const QString& character) {
  static const QString set = QStringLiteral("\" \r|(){}[]:;,\u201A.?/\\!<>-_\u2013+\u2022=%$\u00A3*&#@^\u201C\u201D");
  return !character.isEmpty() && set.contains(character);
}

bool CanvasField::isSplit(const QString& character) {
  static const QString set = QStringLiteral(" \r-_+=$\u00A3@#&\u2013*");
  return !character.isEmpty() && set.contains(character);
}

bool CanvasField::checkWidth(int line, const QString& text) {
  TW_TRAIL("CanvasField.checkWidth");
  if (!textOnline.contains(line) || line < 1 || line >= nLines.size()) return false;
  const int start = nLines.at(line);
  const int n = int(textOnline.value(line).size());
  const int brk = getLastBreak(start);
  const int lm = getLM(brk), rm = getRM(brk);
  const charProps* b = props.value(brk).get();
  const bool upper = (ScriptFormat && b && (b->element == 1 || b->element == 3 || b->element == 6 || b->element == 7)) ||
                     (!Multiline && SlugFormat);
  int width = 0;
  for (int i = 0; i < n; ++i) {
    const int p = start + i;
    if (p < originalselstart || p > originalselstart + SelLength - 1) width += getStringWidth(p, upper);
  }
  if (pasting && !CanvasFieldGlobals::clipProps.isEmpty() && CanvasFieldGlobals::clipProps.at(0) && Text.isEmpty()) {
    const charProps& c = *CanvasFieldGlobals::clipProps.at(0);
    SelBold = c.bold;
    SelItalic = c.italic;
    SelUnderline = c.underline;
    SelColor = c.textcolor;
    SelStrikeOut = c.strikeout;
  }
  // The added text in the style it will take, through the same font path as drawing.
  const QFontMetricsF metrics(makeFont(TextSize * double(Zoom > 0 ? Zoom : 1), SelBold, SelItalic, SelUnderline));
  return width + metrics.horizontalAdvance(text) < getWidth() - (lm + rm);
}

double CanvasField::typedWidth(const QString& text) const {
  if (text.isEmpty()) return 0;
  const QFontMetricsF metrics(makeFont(TextSize * double(Zoom > 0 ? Zoom : 1), SelBold, SelItalic, SelUnderline));
  return metrics.horizontalAdvance(text);
}

int CanvasField::getLine(int position) const {
  TW_TRAIL("CanvasField.getLine");
  const int U = propsUBound();
  if (position <= U) {
    if (position < 1) return 1;
    const charProps* r = props.at(position).get();
    return r ? std::clamp(r->linenum, 1, std::max(lines, 1)) : 1;
  }
  if (position - 1 > U) return Text.isEmpty() ? 1 : std::max(lines, 1);
  const charProps* r = U >= 1 ? props.at(position - 1).get() : nullptr;
  if (r && r->isLineBreak && (position - 1 > 1 || (position - 1 == 1 && Text.startsWith(edittext::CR))))
    return r->linenum + 1;
  if (r && r->linenum >= 1 && r->linenum <= lines) return r->linenum;
  // The record lost its line: a layout fault, not the user's; log it and carry on at the nearest
  // line rather than stop the user with a message.
  qCWarning(lcEditorLayout) << "Text Field Error: #002: position" << position << "has display line"
                            << (r ? r->linenum : 0) << "of" << lines;
  return r ? std::clamp(r->linenum, 1, std::max(lines, 1)) : 1;
}

void CanvasField::setCharPos() {
  TW_TRAIL("CanvasField.setCharPos");
  const int N = int(nLines.size()) - 1;
  if (currentline >= 1 && currentline <= N)
    charPos = SelStart - nLines.at(currentline) + 1;
  else if (lines >= 1 && lines <= N)
    charPos = SelStart - nLines.at(lines) + 1;
  else if (N - 1 >= 1)
    charPos = SelStart - nLines.at(N - 1) + 1;
}
