// The caret in pixels and the view that follows it: XPos from the line's widths, margins and
// alignment; YPos and the visible range by the line walk; vertical scrolling through the scroll
// bar; horizontal following by XPageOffset or the horizontal bar; Page Up and Page Down.
// Nothing here yields to the event loop: these computations hold positions into the text.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QResizeEvent>
#include <cmath>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace {
using edittext::CR;
const QString LoneCR(CR);

bool shownInCapitals(int element) { return element == 1 || element == 3 || element == 6 || element == 7; }
}  // namespace

// ---- Caret placement ----

void CanvasField::GetSelStart() {
  TW_TRAIL("CanvasField.getSelStart");
  if (currentline >= 1 && currentline < nLines.size()) SelStart = nLines.at(currentline) + charPos - 1;
}

void CanvasField::showCaretAfterEdit() {
  currentline = getLine(SelStart);
  setCharPos();
  scrollCheck(0);
  renderText(true);
  ForcesetStyle = true;
  setCaret();
}

void CanvasField::redrawAfterEdit(bool render) {
  currentline = getLine(SelStart);
  setCharPos();
  if (TextSelected) DeselectText();
  TextSelected = false;
  SelLength = 0;
  SelText.clear();
  if (render) {
    scrollCheck(0);
    renderText(true);
    setCaret();
    // A keystroke is shown by the dispatcher's redraw; any other caller sees the result now.
    if (!typing) SetPic();
  }
  raise(TextChange);
}

void CanvasField::setCaret() {
  TW_TRAIL("CanvasField.setCaret");
  if (TextSelected && !textOnline.contains(currentline)) {
    currentline = startline;
    if (!NoRender) scrollCheck(0);
  }
  if (!textOnline.contains(currentline) || currentline < 1 || currentline >= nLines.size()) return;

  const QString T = textOnline.value(currentline);
  const int lineStart = nLines.at(currentline);
  const int breakPos = getLastBreak(lineStart - 1);
  int leftPx = getLM(breakPos), rightPx = getRM(breakPos);
  const charPropsRef held = props.value(breakPos);
  const charProps record = held ? *held : charProps();
  const int W = getWidth();

  bool upper = false;
  int bracket = 0;
  if (ScriptFormat) {
    upper = shownInCapitals(record.element);
    if (record.element == 4) {
      const bool firstLine = currentline == record.linenum + 1;
      if (!firstLine && (record.alignment == 0 || record.alignment == 3)) {
        bracket = layout::toPixels(bracketWidth * double(zoomratio));
        if (record.alignment == 3) leftPx += bracket;
      }
      if (firstLine && record.alignment == 3) rightPx = layout::toPixels(rightPx - bracketWidth * double(zoomratio));
    }
  } else {
    upper = !Multiline && SlugFormat;
  }

  // Characters left of the caret; a line that overflows its margins takes the caret past the
  // character at it.
  double throughSum = 0;
  for (int i = 1; i <= charPos; ++i)
    if (i < charPos || !T.endsWith(CR)) throughSum += getStringWidth(lineStart + i - 1, upper);
  int n = W - leftPx - rightPx < throughSum ? charPos : charPos - 1;
  n = std::clamp(n, 0, int(T.size()));

  double x = leftPx;
  const QString before = T.left(n);
  if (!before.isEmpty() && before != LoneCR)
    for (int i = 0; i < n; ++i) x += getStringWidth(lineStart + i, upper);

  const bool laidOut = xOffset.contains(currentline) && !T.isEmpty() && T != LoneCR;
  if (laidOut) {
    const QString entry = xOffset.value(currentline);
    const double offset = entry.section(QLatin1Char(':'), 0, 0).toDouble();
    const int alignment = entry.section(QLatin1Char(':'), 1, 1).toInt();
    if (alignment != 3) {
      x = offset + (x - leftPx);
    } else if (!T.endsWith(CR) && currentline < lines) {
      // A spread line: each space takes the stored width, as drawn.
      x = leftPx;
      for (int i = 0; i < n; ++i)
        x += T.at(i) == QLatin1Char(' ') && offset > 0 ? offset : getStringWidth(lineStart + i, upper);
    }
  } else if (xOffset.contains(currentline - 1) || (currentline == 1 && charPos == 1 && propsUBound() >= 1)) {
    const QChar beforeCaret = SelStart >= 2 && SelStart - 1 <= Text.size() ? Text.at(SelStart - 2) : QChar();
    const charPropsRef beforeRecord = props.value(SelStart - 1);
    int a = 0;
    if (currentline == 1 && charPos == 1)
      a = props.value(1) ? props.value(1)->alignment : 0;
    else if (currentline >= 2 && (T == LoneCR || T.isEmpty()) && beforeCaret == CR && beforeRecord)
      a = beforeRecord->alignment;
    else
      a = xOffset.value(currentline - 1).section(QLatin1Char(':'), 1, 1).toInt();
    if (T.isEmpty() && beforeCaret == CR) throughSum = getStringWidth(SelStart - 1, upper);
    if (a == 0 || a == 3)
      x = leftPx;
    else if (a == 1)
      x = PrintWrap ? leftPx + (W - leftPx - rightPx - throughSum) / 2 : (W - throughSum) / 2;
    else if (a == 2)
      x = W - rightPx;
  }
  if (W - rightPx < x - bracket) x = W - rightPx + bracket;

  if (!Text.isEmpty()) {
    // Truncated as the line drawing places its characters.
    XPos = int(x);
  } else {
    const int a = props.value(1) ? props.value(1)->alignment : 0;
    if (a == 0 || a == 3) {
      XPos = leftPx;
    } else if (a == 2) {
      XPos = W - rightPx;
    } else if (a == 1) {
      const double measured = QFontMetricsF(makeFont(TextSize, Bold, Italic, Underline)).horizontalAdvance(CR);
      const int w = layout::toPixels(measured * double(zoomratio));
      XPos = layout::toPixels(PrintWrap ? leftPx + (W - leftPx - rightPx - w) / 2.0 : (W - w) / 2.0);
    }
  }

  setYPos();
  if (NoSelChange)
    NoSelChange = false;
  else
    setStyle();
  const bool pastEdge = (ForwardSelection && XValue > width() - Padding) || (BackwardSelection && XValue < Padding);
  if (!Dragging || JustDragged || pastEdge) XScrollCheck();
  lenOnCurrentline = int(T.size());
  if (liveSpell && updateSpell && !undoCall && !formatCall) renderText(true);
}

// ---- The line walk ----

CanvasField::LineWalk CanvasField::walkLines(int first, int caretLine) {
  TW_TRAIL("CanvasField.walkLines");
  LineWalk walk;
  const int B = getBottomMargin(), T = getTopMargin();
  // A line always advances the walk by a pixel at least, whatever the font gives.
  const int LH = std::max(Lineheight, 1);
  const int pageU = int(PageAtLine.size()) - 1;
  auto pageAt = [&](int line) { return line >= 0 && line <= pageU ? PageAtLine.at(line) : 0; };
  auto startOf = [&](int line) { return line >= 1 && line < nLines.size() ? nLines.at(line) : int(Text.size()) + 1; };
  auto spaceOf = [&](int position) {
    const charPropsRef r = props.value(position);
    return r ? std::max(r->spacebefore, 0) * LH : 0;
  };

  int y = getYStart(std::max(first, 1));
  int ls = 0;
  if (first <= lines) {
    const int p = startOf(first);
    ls = p - 1 < 1 ? getlsValue(p) : getlsValue(p - 1);
  }
  for (int j = first;; ++j) {
    const int q = startOf(j + 1);
    if (j <= lines) ++walk.textLines;
    if (j <= lines && j == caretLine) {
      walk.caretY = y;
      walk.caretSeen = true;
    }
    const bool opensPage = PrintWrap && j + 1 <= pageU && pageAt(j) < pageAt(j + 1);
    if (j <= lines && opensPage) y += getPageBreak(j) + B + BorderOffset + T + ascent - LH + 3;
    const bool opensParagraph = ((q - 1 > 1) || (q - 1 == 1 && Text.startsWith(CR))) && q - 1 <= propsUBound() &&
                                props.value(q - 1) && props.value(q - 1)->isLineBreak;
    int sb = 0;
    if ((!PrintWrap && j <= lines) || (PrintWrap && j < lines && j + 1 <= pageU && pageAt(j) == pageAt(j + 1))) {
      if (q == 1)
        sb = spaceOf(1);
      else if (opensParagraph)
        sb = spaceOf(q - 1);
    }
    if (j < lines) {
      if (q == 1)
        ls = getlsValue(1);
      else if (opensParagraph)
        ls = getlsValue(q - 1);
    } else {
      ls = 0;
    }
    const int next = y + LH + sb + (j < lines && opensPage ? 0 : std::max(ls, 0));
    if (!PrintWrap && j >= lines && LH < heightAvailable - y) ++walk.spareLines;
    if (j + 1 > lines + blanklines && walk.pageEndLines < pagebottom) ++walk.pageEndLines;
    if (next >= heightAvailable || heightAvailable - y < LH) {
      walk.last = j;
      if (next >= heightAvailable && j + 1 <= lines && j + 1 == caretLine) {
        walk.caretY = next;
        walk.caretSeen = true;
      }
      break;
    }
    y = next;
  }
  return walk;
}

void CanvasField::applyWalk(const LineWalk& walk, int first) {
  lastline = std::min(walk.last, lines + blanklines);
  linesperscreen = PrintWrap ? lastline - first + walk.pageEndLines : walk.textLines + walk.spareLines;
}

void CanvasField::setYPos() {
  TW_TRAIL("CanvasField.setYPos");
  Lineheight = std::max(1, layout::toPixels(zoomlineheight + double(zoomratio)));
  const int F = std::max(firstline, 1);
  const int y = getYStart(F);  // also takes the ascent of the text font
  const int pageU = int(PageAtLine.size()) - 1;
  auto pageAt = [&](int line) { return line >= 0 && line <= pageU ? PageAtLine.at(line) : 0; };
  if (F <= lines && (!PrintWrap || (pageAt(F - 1) == pageAt(F) && currentline == F - 1)))
    YPos = y - Lineheight;
  else if (F <= lines && PrintWrap && pageAt(F - 1) < pageAt(F) && currentline == F - 1)
    YPos = -Lineheight;
  else if (F > lines && PageView)
    YPos = -Lineheight;
  const LineWalk walk = walkLines(F, currentline);
  if (walk.caretSeen) YPos = walk.caretY;
}

// ---- Vertical scrolling ----

void CanvasField::scrollCheck(int line) {
  TW_TRAIL("CanvasField.scrollCheck");
  if (!Multiline || !myVerticalScrollbar) return;
  VerticalScrollbar* bar = myVerticalScrollbar;

  // Metrics at the zoom.
  const int B = getBottomMargin();
  if (hfPic.isNull()) hfPic = QImage(1, 1, QImage::Format_RGB32);
  Lineheight = std::max(1, layout::toPixels(zoomlineheight + double(zoomratio)));
  const QFontMetricsF metrics(makeFont(TextSize * double(Zoom), Bold, Italic, Underline));
  ascent = layout::toPixels(metrics.ascent());
  CaretHeight = layout::toPixels(metrics.height());
  pagebottom = PrintWrap ? int(std::ceil((B + BorderOffset * double(Zoom)) / Lineheight)) : 1;
  heightAvailable = height() - Padding;

  firstline = std::max(firstline, 1);
  LineWalk walk = walkLines(firstline, currentline);
  applyWalk(walk, firstline);
  const int L1 = lastline;
  const int TL = walk.textLines, SL = walk.spareLines;

  const bool outside = currentline < firstline || currentline > lastline;
  bool fit = false;
  if (Pages < lastPageCount) {
    lastPageCount = Pages;
  } else if (!TextSelected && outside) {
  } else if (!TextSelected && !PrintWrap && bar->maximum() <= lines - TL + SL) {
    fit = true;
  } else if (TextSelected && (lastline < startline || endline < firstline)) {
  } else if (TextSelected && line > 0) {
  } else {
    return;
  }

  int t = fit ? currentline
              : (TextSelected ? (line >= 1 ? line : startline) : currentline) - int(std::lround(linesperscreen / 5.0));
  t = std::max(t, 1);
  const int P1 = firstline, P2 = lastline, P3 = linesperscreen;
  const int U = std::min(lines, t + P3);
  const int end = lines + blanklines + pagebottom;
  firstline = t - P3 > 0 ? t - P3 : 1;
  while (firstline <= U) {
    walk = walkLines(firstline, currentline);
    applyWalk(walk, firstline);
    if (firstline == t || walk.last + 1 >= end) break;
    ++firstline;
  }
  firstline = std::clamp(firstline, 1, std::max(U, 1));

  if (end - linesperscreen <= 0) {
    bar->setMaximum(1);
    bar->setValue(1);
  } else if (fit) {
    if (lines + walk.spareLines == linesperscreen) {
      bar->setValue(firstline);
    } else {
      firstline = P1;
      lastline = P2;
      linesperscreen = P3;
    }
  } else {
    int v = firstline;
    if (!TextSelected && (currentline < firstline || currentline > lastline))
      v = currentline;
    else if (TextSelected && (lastline < startline || endline < firstline))
      v = startline;
    if (bar->maximum() < v && L1 < currentline) bar->setMaximum(v);
    bar->setValue(v);
  }
}

void CanvasField::validScroll(int line) {
  TW_TRAIL("CanvasField.validScroll");
  heightAvailable = height() - Padding;
  // The view may run past the text by the empty rest of the last page, its bottom and four lines.
  const int most = lines + blanklines + std::max(pagebottom, 1) + 4;
  // A first line past that limit is never allowed, so the trials start at it.
  int first = std::min(line, most);
  while (first >= 2 && walkLines(first, 0).last > most) --first;
  newScrollValue = std::max(first, 1);
}

void CanvasField::gotoPage(int page) {
  TW_TRAIL("CanvasField.gotoPage");
  if (!Multiline || !PrintWrap || !myVerticalScrollbar || page < 0 || page > Pages) return;
  const qsizetype first = PageAtLine.indexOf(page);
  // A page the layout does not hold (yet) has no line to go to.
  if (first < 0) return;
  myVerticalScrollbar->setValue(int(first));
}

void CanvasField::verticalScroll(int delta) {
  TW_TRAIL("CanvasField.verticalScroll");
  VerticalScrollbar* bar = myVerticalScrollbar;
  if (!bar || bar->maximum() <= 1) return;
  int target = bar->value() + delta;
  const int pageU = int(PageAtLine.size()) - 1;
  if (PrintWrap && firstline >= 1 && firstline <= pageU && target >= 1 && target <= pageU &&
      PageAtLine.at(firstline) < PageAtLine.at(target)) {
    for (int i = firstline; i <= target; ++i)
      if (PageAtLine.at(i) == PageAtLine.at(target)) {
        target = i;
        break;
      }
  }
  bar->setValue(target);
}

// ---- Horizontal following ----

void CanvasField::XScrollCheck() {
  TW_TRAIL("CanvasField.XScrollCheck");
  const int h = layout::toPixels(QFontMetricsF(makeFont(TextSize * double(Zoom), Bold, Italic, Underline)).horizontalAdvance(QLatin1Char('H')));
  const int Width = width();
  if (!Multiline || (!PrintWrap && Width < MinWrapWidth)) {
    const int R = getRightMargin();
    const bool inside = XPageOffset < XPos - h && XPos < Width - R + XPageOffset;
    if (!inside && XPos < Width - R + XPageOffset) {
      XPageOffset = XPos < Width - Padding ? 0 : XPos + getLeftMargin() + getRightMargin() - Width;
    } else if (!inside) {
      // Typing at the right edge scrolls in steps of 10 pixels; a jump shows the caret at once.
      XPageOffset = XPos < Width - R + XPageOffset + 10 ? XPageOffset + 10 : XPos + getLeftMargin() + getRightMargin() - Width;
    } else if (XPos <= Width - R) {
      XPageOffset = 0;
    }
    if (XPageOffset < 0) XPageOffset = 0;
    return;
  }
  HorizontalScrollBar* bar = myHorizontalScrollbar;
  if (!PrintWrap || !bar) return;
  if (XPos + h < Width - Padding + XPageOffset && XPageOffset < XPos - h) return;
  int v = 0;
  if (XPos + h < Width - Padding + XPageOffset)
    v = XPos < Width - Padding ? 0 : int(XPos - 80 * double(Zoom));
  else if (XPos < Width - Padding + XPageOffset + 10 * double(Zoom))
    v = int(bar->value() + 10 * double(Zoom));
  else
    v = int(XPos - 20 * double(Zoom));
  if (v != bar->value()) bar->setValue(v);
}

// ---- Page Up and Page Down ----

void CanvasField::PageUp() {
  TW_TRAIL("CanvasField.PageUp");
  const int was = currentline;
  if (firstline > 1 && myVerticalScrollbar) {
    myVerticalScrollbar->setValue(firstline - linesperscreen);
    currentline = std::max(firstline, 1);
    if (currentline != was) updateSpell = true;
    charPos = 1;
    GetSelStart();
  } else {
    currentline = 1;
    if (was != 1) updateSpell = true;
    charPos = 1;
    SelStart = 1;
  }
  setCaret();
}

void CanvasField::PageDown() {
  TW_TRAIL("CanvasField.PageDown");
  const int was = currentline;
  auto lineLength = [this](int line) {
    if (textOnline.contains(line)) return int(textOnline.value(line).size());
    return line >= 1 && line + 1 < nLines.size() ? nLines.at(line + 1) - nLines.at(line) : 0;
  };
  if (lastline < lines && myVerticalScrollbar) {
    myVerticalScrollbar->setValue(std::min(firstline + linesperscreen, lines));
    currentline = std::clamp(firstline, 1, std::max(lines, 1));
    if (currentline != was) updateSpell = true;
    charPos = currentline == lines ? lineLength(lines) + 1 : 1;
    GetSelStart();
    setCaret();
  } else if (textOnline.contains(lines)) {
    currentline = lines;
    if (currentline != was) updateSpell = true;
    charPos = lineLength(lines) + 1;
    GetSelStart();
    setCaret();
  }
}

// ---- Resizing ----

void CanvasField::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Before the set-up there is no layout to fit to the new size.
  if (isOpened() && event->size() != event->oldSize()) Resize();
}
