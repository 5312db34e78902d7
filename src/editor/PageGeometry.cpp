// Page geometry: the drawing width, the margins as drawn, the room of headers and footers, the
// paper size and margin setters, a line's place on its page, and the full re-layout that every
// change of geometry runs.
#include <QFontMetricsF>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace {
double textHeightAt(const QFont& font) { return QFontMetricsF(font).height(); }
}  // namespace

int CanvasField::getWidth() {
  TW_TRAIL("CanvasField.getWidth");
  if (PrintWrap || PageView) {
    if (PageWidth <= 0) PageWidth = layout::inchesToPixels(8.5);
    return layout::toPixels(PageWidth * double(zoomratio > 0 ? zoomratio : 1));
  }
  if (!Multiline) {
    const QFontMetricsF metrics(makeFont(TextSize * double(Zoom > 0 ? Zoom : 1), Bold, Italic, Underline));
    return layout::toPixels(metrics.horizontalAdvance(Text) + 2 * Padding + width());
  }
  return width() < MinWrapWidth ? MinWrapWidth : width();
}

int CanvasField::getLeftMargin() const {
  TW_TRAIL("CanvasField.getLeftMargin");
  if (PrintWrap) return layout::toPixels(LeftMargin * double(zoomratio));
  return !Multiline && LeftMargin > 0 ? LeftMargin : Padding;
}

int CanvasField::getRightMargin() const {
  TW_TRAIL("CanvasField.getRightMargin");
  if (PrintWrap) return layout::toPixels(RightMargin * double(zoomratio));
  return !Multiline && RightMargin > 0 ? RightMargin : Padding;
}

int CanvasField::getTopMargin() const {
  TW_TRAIL("CanvasField.getTopMargin");
  if (PrintWrap) return layout::toPixels(TopMargin * double(Zoom) + getHeaderOffset(true));
  return Padding;
}

int CanvasField::getBottomMargin() const {
  TW_TRAIL("CanvasField.getBottomMargin");
  if (PrintWrap) return layout::toPixels(BottomMargin * double(Zoom) + getFooterOffset(true));
  return Padding;
}

// Room a header or footer band needs beyond its page margin. Each figure drops its fraction on
// its own, so the wrapper and the drawing agree on the same whole pixels.
int CanvasField::bandRoom(bool zoomed, bool shown, int fontSize, int labelShown, int labelHidden, bool label,
                          int margin) const {
  const double scale = zoomed ? double(zoomratio) : 1.0;
  int need = 0;
  int labelRoom = layout::toPixels(labelHidden * scale);
  if (shown) {
    const int h = layout::toPixels(textHeightAt(makeFont(fontSize * (zoomed ? double(Zoom) : 1.0), false, false, false)));
    need = layout::toPixels(20 * scale + 2 * h);
    labelRoom = layout::toPixels(labelShown * scale);
  }
  if (ScriptFormat && label) need += labelRoom;
  const double covered = margin * scale;
  return covered < need ? layout::toPixels(need - covered) : 0;
}

int CanvasField::getHeaderOffset(bool zoomed) const {
  TW_TRAIL("CanvasField.getHeaderOffset");
  if (!hasHeader) return 0;
  return bandRoom(zoomed, ShowHeader, HFontSize, 25, 45, showSTop, TopMargin);
}

int CanvasField::getFooterOffset(bool zoomed) const {
  TW_TRAIL("CanvasField.getFooterOffset");
  if (!hasFooter) return 0;
  return bandRoom(zoomed, ShowFooter, FFontSize, 20, 50, showSBottom, BottomMargin);
}

int CanvasField::getLineOnPage(int line) const {
  TW_TRAIL("CanvasField.getLineOnPage");
  if (Pages == 1) return line;
  const int last = std::min<int>(lines, int(PageAtLine.size()) - 1);
  const int R = std::min(line, last);
  if (R < 1) return line;
  for (int n = R; n >= 1; --n)
    if (PageAtLine.at(n) < PageAtLine.at(R)) return line - n;
  return line;
}

int CanvasField::getLastLineOfPage(int page) const {
  TW_TRAIL("CanvasField.getLastLineOfPage");
  const int last = std::min<int>(lines, int(PageAtLine.size()) - 1);
  if (last < 1) return 1;
  // A page that holds no line of its own (pages past the counted lines) ends where the lines
  // before it end, never at line 0.
  for (int n = last; n >= 1; --n)
    if (PageAtLine.at(n) <= page) return n;
  return 1;
}

int CanvasField::getHeight() {
  TW_TRAIL("CanvasField.getHeight");
  if (!PrintWrap) return height();
  if (PageHeight <= 0) PageHeight = layout::inchesToPixels(11);
  return layout::toPixels(PageHeight * double(Zoom));
}

int CanvasField::openingRecord(int line) const {
  if (line < 1 || line >= nLines.size()) return 0;
  const int s = nLines.at(line);
  if (s == 1) return 1;
  const int b = s - 1;
  const bool real = b > 1 || (b == 1 && !Text.isEmpty() && Text.at(0) == edittext::CR);
  if (!real || b > propsUBound() || !props.at(b) || !props.at(b)->isLineBreak) return 0;
  return b;
}

int CanvasField::getPageBreak(int line) {
  TW_TRAIL("CanvasField.getPageBreak");
  // Line 0 is never the last line of a page; it stands for the first line.
  line = std::max(line, 1);
  // The wrapper filled the page with lines of the unzoomed text height; on screen each takes
  // Lineheight, so a full page of lines needs that difference more (or less) room.
  const double th = textHeightAt(makeFont(TextSize > 0 ? TextSize : 12, false, false, false));
  const int c = layout::toPixels((Lineheight - th * double(Zoom)) * linesPerPage);
  const int b = getHeight() - getBottomMargin() + c;
  int L = getTopMargin() + Lineheight;  // the bottom of the page's first line
  const int pageU = int(PageAtLine.size()) - 1;
  int i = line - getLineOnPage(line) + 1;
  int e = 0;
  if (i <= lines && i < nLines.size()) {
    const int s = nLines.at(i);
    e = getlsValue(s >= 2 ? s - 1 : s);
  }
  for (;;) {
    int d = 0;
    const int next = i < lines ? openingRecord(i + 1) : 0;
    if (next > 0 && i + 1 <= pageU && PageAtLine.at(i) == PageAtLine.at(i + 1)) {
      const charProps* r = props.value(next).get();
      d = r ? std::max(r->spacebefore, 0) * Lineheight : 0;
    }
    if (i >= lines)
      e = 0;
    else if (next > 0)
      e = getlsValue(next);
    if (i == line) return b - L;
    L += Lineheight + d + e;
    ++i;
    if (L > b) return 0;
  }
}

void CanvasField::setMargin(int left, int right, int top, int bottom, bool rewrap) {
  TW_TRAIL("CanvasField.setMargin");
  if (!ReadOnly) {
    const int D = layout::dpi();
    Redraw = true;
    const int least = layout::inchesToPixels(0.25);
    for (int* value : {&left, &right, &top, &bottom})
      if (*value >= 0 && *value < D * 0.25) *value = least;
    const double sideMost = D * 2.5;
    const double endMost = PageHeight / 4.0;
    auto store = [](int& margin, int value, double most) {
      if (value < 0) return;
      margin = value <= most ? value : layout::toPixels(most);
    };
    store(LeftMargin, left, sideMost);
    store(RightMargin, right, sideMost);
    store(TopMargin, top, endMost);
    store(BottomMargin, bottom, endMost);
    DefaultTopMargin = TopMargin;
    if (Undoable) EndCurrentAction();
    if (rewrap) fullRelayout(8);
  }
  if (myTimer && myTimer->Mode() == TimerMode::Multiple) setFocus();
}

void CanvasField::setPageSize(const QString& size) {
  TW_TRAIL("CanvasField.setPageSize");
  if (!ReadOnly && Multiline) {
    if (size == QLatin1String("US")) {
      PageWidth = layout::inchesToPixels(8.5);
      PageHeight = layout::inchesToPixels(11);
    } else {
      PageWidth = layout::inchesToPixels(8.27);
      PageHeight = layout::inchesToPixels(11.69);
    }
    Pages = 0;
    wrapText(QString(), QString(), false, int(Text.size()));
    scrollCheck(0);
    renderText(true);
    setCaret();
    raise(FieldModified);
    SetPic();
  }
  if (focusPolicy() != Qt::NoFocus) setFocus();
}

void CanvasField::fullRelayout(int steps) {
  TW_TRAIL("CanvasField.fullRelayout");
  Pages = 0;
  wrapText(QString(), QString(), false, int(Text.size()));
  currentline = getLine(SelStart);
  setCharPos();
  if (TextSelected) {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  }
  if (steps <= 3) return;
  scrollCheck(0);
  renderText(true);
  if (steps <= 5) return;
  setCaret();
  raise(FieldModified);
  SetPic();
}

int CanvasField::getStartWrap() const {
  TW_TRAIL("CanvasField.getStartWrap");
  if (Pages <= 0) return 1;
  const int line = std::max((TextSelected ? startline : currentline) - 50, 1);
  return line - getLineOnPage(line) + 1;
}
