// Word and paragraph selection, dropping the selection, the selection picture built over the
// text picture line by line, Select All, and the selection extended from the keyboard.
#include <QPainter>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/EditorScrollBars.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

namespace Char = Keyboard::Char;
using edittext::CR;
const QString LoneCR(CR);

// The start of the paragraph that holds the caret at p, or of the one above when p is there.
int paragraphStartBefore(const CanvasField& f, int p) {
  auto start = [&](int q) {
    if (q <= 1) return 1;
    const int b = f.getLastBreak(q - 1);
    return b >= 1 && b <= f.Text.size() && f.Text.at(b - 1) == CR ? b + 1 : 1;
  };
  const int s = start(p);
  return s == p && p > 1 ? start(p - 1) : s;
}

// The end (before its carriage return) of the paragraph at p, or of the next one when p is there.
int paragraphEndAfter(const CanvasField& f, int p) {
  const int length = int(f.Text.size());
  const int e = std::min(f.getNextBreak(p - 1), length + 1);
  return e == p && p <= length ? std::min(f.getNextBreak(p), length + 1) : e;
}
}  // namespace

// ---- Word and paragraph ----

void CanvasField::selectText(bool paragraph) {
  TW_TRAIL("CanvasField.selectText");
  const int length = int(Text.size());
  auto charAt = [&](int p) { return p >= 1 && p <= length ? QString(Text.at(p - 1)) : QString(); };
  auto stops = [&](const QString& c) { return paragraph ? c == LoneCR : isBreak(c); };
  SelStart = std::clamp(SelStart, 1, length + 1);
  startline = endline = 0;

  if (textOnline.contains(currentline) && textOnline.value(currentline).isEmpty() && SelStart >= 2) {
    // The empty line after a final carriage return: that carriage return.
    SelStart -= 1;
    startline = endline = currentline - 1;
    SelLength = 1;
    SelText = LoneCR;
  } else {
    const QString atCaret = charAt(SelStart);
    int i = SelStart - 1;
    for (; i >= 1; --i) {
      const QString c = charAt(i);
      if (!stops(c)) continue;
      if (i < SelStart - 1) break;
      // A stop right before the caret ends the scan when a word starts at the caret.
      const bool wordAtCaret = !atCaret.isEmpty() && !isBreak(atCaret);
      const bool emptyParagraph = textOnline.value(currentline) == LoneCR && !atCaret.isEmpty();
      if (wordAtCaret || emptyParagraph) break;
    }
    if (i < 0) i = 0;
    startline = getLine(i + 1);
    int j = SelStart;
    bool stopped = false;
    for (; j <= length; ++j)
      if (stops(charAt(j))) {
        stopped = true;
        break;
      }
    endline = getLine(j);
    SelStart = i + 1;
    if (paragraph && stopped && charAt(j) == LoneCR) {
      bool include = true;
      if (FullContentMode) {
        const charPropsRef here = props.value(j), next = props.value(j + 1);
        include = j < length - 1 && here && next && here->stepNumber == next->stepNumber;
      }
      SelLength = include ? j - SelStart + 1 : j - SelStart;
    } else {
      SelLength = j - SelStart;
    }
    SelText = Text.mid(SelStart - 1, SelLength);
  }
  originalselstart = SelStart;
  if (SelLength > 0) {
    keyAnchor = 0;
    renderSelection();
    dragSelected = QStringLiteral("RightToLeft");
  }
}

void CanvasField::DeselectText() {
  TW_TRAIL("CanvasField.DeselectText");
  selectionDict.clear();
  SelectionVisible = false;
  TextSelected = false;
  DoubleClicked = 0;
  SelText.clear();
  SelStartX = 0;
  keyAnchor = 0;
  seltextOnLine.clear();
  selLinePics.clear();
  oldSelectionDict.clear();
  if (SelLength >= 1 && !NoSelChange) {
    ForcesetStyle = true;
    setStyle();
  }
  SelLength = 0;
  oldsellength = 0;
  if (dataChange) return;
  if (ForceDraw && !ReadOnly) {
    ForceDraw = false;
    drawCaretPic();
    cursorOn = true;
  } else {
    drawTextPic();
    cursorOn = false;
  }
}

// ---- The selection picture ----

void CanvasField::renderSelection() {
  TW_TRAIL("CanvasField.renderSelection");
  createBGPic(false);
  if (Multiline && double(height()) < double(zoomlineheight) + double(zoomratio) + 2.0 * Padding) return;
  if (textpic.isNull()) return;

  const bool visible = (firstline - 1 >= startline && firstline - 1 <= endline) ||
                       (startline >= firstline - 1 && startline <= lastline + 1);
  if (!visible) {
    SelectionVisible = false;
    seltextpic = textpic;
    drawTextPic();
    return;
  }

  // The text picture already shows every line without selection; only the lines that hold
  // selected characters are drawn over it, each picture kept while its selection is unchanged.
  seltextpic = textpic.copy();
  selectionDict.clear();
  QHash<int, QString> flags;
  QHash<int, QImage> pictures;
  QHash<int, QString> extents;
  QPainter g(&seltextpic);
  for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend(); ++it) {
    const int line = it.key();
    const linePropsRef& cached = it.value();
    if (!cached || line < 1 || line >= nLines.size()) continue;
    // The partly shown lines above and below are not in textOnline; drawing reads them there.
    const bool borrowed = !textOnline.contains(line);
    if (borrowed) textOnline.insert(line, cached->text);
    const int start = nLines.at(line);
    const QString f = getSelection(line, start);
    QImage pic;
    if (f.contains(QLatin1Char('1'))) {
      const int h = cached->linePic.height();
      if (!linesToRender.contains(line) && seltextOnLine.value(line) == f && selLinePics.contains(line) &&
          selLinePics.value(line).height() == h) {
        pic = selLinePics.value(line);
        if (oldSelectionDict.contains(line)) selectionDict.insert(line, oldSelectionDict.value(line));
      } else {
        createPic(pic, getWidth(), h);
        drawLine(pic, start, line, h - Lineheight + ascent, true, true);
      }
      g.drawImage(0, cached->Y, pic);
      if (PageView) {
        g.setPen(Qt::black);
        g.drawLine(0, cached->Y, 0, cached->Y + h - 1);  // the page's left edge
      }
      pictures.insert(line, pic);
      if (selectionDict.contains(line)) extents.insert(line, selectionDict.value(line));
    }
    flags.insert(line, f);
    if (borrowed) textOnline.remove(line);
  }
  g.end();
  seltextOnLine = flags;
  selLinePics = pictures;
  oldSelectionDict = extents;

  drawSelPic();
  SelectionVisible = true;
  TextSelected = true;
  if (SelLength != oldsellength && !Dragging) raise(SelChange);
  oldsellength = SelLength;
}

// ---- Select All and the style of a selection ----

void CanvasField::SelectAll() {
  TW_TRAIL("CanvasField.SelectAll");
  if (AllowSelection) {
    if (Undoable) EndCurrentAction();
    SelStart = 1;
    originalselstart = 1;
    SelLength = int(Text.size());
    SelText = Text;
    startline = 1;
    endline = std::max(lines, 1);
    keyAnchor = 1;
    checkStyle();
    lastbold = SelBold;
    lastunderline = SelUnderline;
    lastitalic = SelItalic;
    lastcolor = SelColor;
    laststrikeout = SelStrikeOut;
    renderSelection();
    if (SelLength == 0) {
      // Nothing to show as selected: an empty editor keeps its caret.
      TextSelected = false;
      SelectionVisible = false;
      SetPic();
    }
  }
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::checkStyle() {
  TW_TRAIL("CanvasField.checkStyle");
  const int last = SelStart + SelLength - 1;
  // A selection that does not lie within the records says nothing about their style.
  if (SelStart < 1 || SelStart > propsUBound() || last < 1 || last > propsUBound()) return;
  const QRgb plainColour = TextColor.rgb();
  bool counting = false;
  for (int p = SelStart; p <= last; ++p) {
    const charPropsRef held = props.at(p);
    if (!held) continue;
    const charProps& r = *held;
    if (r.hasStyle) {
      if (!counting) {
        SelBold = r.bold;
        SelUnderline = r.underline;
        SelItalic = r.italic;
        SelColor = r.textcolor;
        SelStrikeOut = r.strikeout;
        // The first record also stands for the first paragraph: a style it carries only as
        // plain takes no part.
        const bool plain = !r.bold && !r.italic && !r.underline && !r.strikeout && r.textcolor.rgb() == plainColour;
        counting = p > 1 || !plain;
      }
      if (counting) {
        if (r.bold != SelBold) SelBold = false;
        if (r.underline != SelUnderline) SelUnderline = false;
        if (r.italic != SelItalic) SelItalic = false;
        if (r.strikeout != SelStrikeOut) SelStrikeOut = false;
        if (r.textcolor.rgb() != SelColor.rgb()) SelColor = TextColor;
      }
    } else if (p == 1 || !r.isLineBreak) {
      // An ordinary character without a style of its own: the selection shares no style.
      SelBold = SelItalic = SelUnderline = false;
      SelColor = TextColor;
      SelStrikeOut = StrikeOut;
      return;
    }
  }
}

// ---- Keyboard selection ----

void CanvasField::moveCaretTo(int position) {
  SelStart = std::clamp(position, 1, int(Text.size()) + 1);
  currentline = getLine(SelStart);
  setCharPos();
}

void CanvasField::selectRange(int anchor, int moving) {
  TW_TRAIL("CanvasField.selectRange");
  const int length = int(Text.size());
  anchor = std::clamp(anchor, 1, length + 1);
  moving = std::clamp(moving, 1, length + 1);
  if (anchor == moving) {
    moveCaretTo(moving);
    ForceDraw = true;
    DeselectText();
    ForceDraw = false;
    scrollCheck(0);
    setCaret();
    SetPic();
    return;
  }
  const bool growingLeft = moving < anchor;
  SelStart = std::min(anchor, moving);
  SelLength = std::abs(moving - anchor);
  SelText = Text.mid(SelStart - 1, SelLength);
  originalselstart = SelStart;
  startline = getLine(SelStart);
  endline = getLine(SelStart + SelLength - 1);
  keyAnchor = anchor;
  currentline = growingLeft ? startline : getLine(moving);
  TextSelected = true;
  // Bring the moving end into view, then show the selection at the settled view.
  scrollCheck(growingLeft ? startline : endline);
  renderSelection();
}

bool CanvasField::shiftKeys(const QString& key) {
  TW_TRAIL("CanvasField.shiftKeys");
  if (!Keyboard::AsyncShiftKey() || !AllowSelection || !navigationKey(key)) return false;
  const ushort k = key.at(0).unicode();
  const bool command = Keyboard::AsyncCommandKey();
  const int length = int(Text.size());
  // The end that stays: the one kept by earlier extensions, else the end away from the key.
  int anchor = SelStart, moving = SelStart;
  if (TextSelected && SelLength > 0) {
    const int end = SelStart + SelLength;
    const bool backwards = k == Char::Left || k == Char::Up || k == Char::Home || k == Char::PageUp;
    if (keyAnchor == end || (keyAnchor != SelStart && backwards)) {
      anchor = end;
      moving = SelStart;
    } else {
      anchor = SelStart;
      moving = end;
    }
  }
  auto lineOf = [&](int p) { return getLine(p); };
  auto lineStart = [&](int line) { return nLines.value(std::clamp(line, 1, std::max(lines, 1)), 1); };
  auto lineEnd = [&](int line) {
    // Before a closing carriage return, else after the line's last character.
    const int s = lineStart(line), e = nLines.value(line + 1, length + 1);
    return e - 1 >= s && e - 1 <= length && Text.at(e - 2) == CR ? e - 1 : e;
  };
  auto column = [&](int p) { return p - lineStart(lineOf(p)); };
  switch (k) {
    case Char::Left:
      if (command) {
        while (moving > 1 && isBreak(QString(Text.at(moving - 2)))) --moving;
        while (moving > 1 && !isBreak(QString(Text.at(moving - 2)))) --moving;
      } else if (moving > 1) {
        moving -= moving >= 3 && Text.at(moving - 2).isLowSurrogate() && Text.at(moving - 3).isHighSurrogate() ? 2 : 1;
      }
      break;
    case Char::Right:
      if (command) {
        while (moving <= length && isBreak(QString(Text.at(moving - 1)))) ++moving;
        while (moving <= length && !isBreak(QString(Text.at(moving - 1)))) ++moving;
      } else if (moving <= length) {
        moving += moving < length && Text.at(moving - 1).isHighSurrogate() && Text.at(moving).isLowSurrogate() ? 2 : 1;
      }
      break;
    case Char::Up:
    case Char::Down:
    case Char::PageUp:
    case Char::PageDown: {
      if (command && (k == Char::Up || k == Char::Down)) {
        moving = k == Char::Up ? paragraphStartBefore(*this, moving) : paragraphEndAfter(*this, moving);
        break;
      }
      const int page = std::max(linesperscreen, 1);
      const int step = k == Char::Up ? -1 : k == Char::Down ? 1 : k == Char::PageUp ? -page : page;
      const int target = std::clamp(lineOf(moving) + step, 1, std::max(lines, 1));
      if (target == lineOf(moving)) {
        moving = step < 0 ? 1 : length + 1;
      } else {
        moving = std::min(lineStart(target) + column(moving), lineEnd(target));
        if (moving >= 2 && moving <= length && Text.at(moving - 1).isLowSurrogate() && Text.at(moving - 2).isHighSurrogate())
          --moving;
      }
      break;
    }
    case Char::Home:
      moving = command ? 1 : lineStart(lineOf(moving));
      break;
    case Char::End:
      moving = command ? length + 1 : lineEnd(lineOf(moving));
      break;
    default:
      return false;
  }
  selectRange(anchor, moving);
  return true;
}

bool CanvasField::ControlArrows(const QString& key) {
  TW_TRAIL("CanvasField.ControlArrows");
  if (Keyboard::AsyncOptionKey() || key.isEmpty()) return false;
  if (TextSelected) DeselectText();
  const int length = int(Text.size());
  int p = std::clamp(SelStart, 1, length + 1);
  switch (key.at(0).unicode()) {
    case Char::Left:
      while (p > 1 && isBreak(QString(Text.at(p - 2)))) --p;
      while (p > 1 && !isBreak(QString(Text.at(p - 2)))) --p;
      break;
    case Char::Right:
      while (p <= length && isBreak(QString(Text.at(p - 1)))) ++p;
      while (p <= length && !isBreak(QString(Text.at(p - 1)))) ++p;
      break;
    case Char::Up:
      p = paragraphStartBefore(*this, p);
      break;
    case Char::Down:
      p = paragraphEndAfter(*this, p);
      break;
    case Char::Home:
      p = 1;
      break;
    case Char::End:
      p = length + 1;
      break;
    default:
      return false;
  }
  updateCharPos(p, true);
  return true;
}

void CanvasField::updateCharPos(int position, bool show) {
  TW_TRAIL("CanvasField.updateCharPos");
  moveCaretTo(position);
  scrollCheck(0);
  setCaret();
  if (show) SetPic();
  if (Undoable) EndCurrentAction();
}
