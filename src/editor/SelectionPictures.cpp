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

QString CanvasField::getTextOnLine(int line) const {
  TW_TRAIL("CanvasField.getTextOnLine");
  line = std::clamp(line, 1, std::max(lines, 1));
  if (line + 1 >= nLines.size()) return QString();
  const int from = nLines.at(line);
  return Text.mid(from - 1, std::max(0, nLines.at(line + 1) - from));
}

void CanvasField::updateSelection(int start, int length, bool redraw, int newCharPos, int newLine,
                                  const QString& side) {
  TW_TRAIL("CanvasField.updateSelection");
  setSelection(start, length, false);
  charPos = newCharPos;
  currentline = newLine;
  if (side == QLatin1String("Left") && startline < firstline)
    scrollCheck(startline);
  else if (side == QLatin1String("Right") && lastline < endline)
    scrollCheck(endline);
  setCaret();
  // The anchor stays where it is, also when its line has scrolled out of view and the caret
  // placement fell back to the selection's first line.
  charPos = newCharPos;
  currentline = newLine;
  if (redraw) SetPic();
  updateTyping = false;
}

// The selection keys work from the anchor, the end of the selection that stays put, kept in
// currentline and charPos from one key to the next; the moving end follows the key.
bool CanvasField::shiftKeys(const QString& key) {
  TW_TRAIL("CanvasField.shiftKeys");
  if (!Keyboard::AsyncShiftKey() || !AllowSelection) return false;
  const int T = int(Text.size());
  const int s = SelStart, n = TextSelected ? std::max(SelLength, 0) : 0, e = s + n;
  if (TextSelected && dragSelected == QLatin1String("LeftToRight")) {
    currentline = startline;
    charPos = s - nLines.value(startline, 1) + 1;
  } else if (TextSelected && dragSelected == QLatin1String("RightToLeft")) {
    currentline = endline;
    charPos = e - nLines.value(endline, 1) + 1;
  }
  if (!navigationKey(key)) return false;
  const ushort k = key.at(0).unicode();
  const bool F = FullContentMode;
  const int c = charPos, P = linesperscreen;
  const int A = nLines.value(currentline, 1) + c - 1;
  const int top = TextSelected ? startline : currentline, bottom = TextSelected ? endline : currentline;
  auto len = [&](int L) { return int(getTextOnLine(L).size()); };
  auto col = [&](int L) {
    const int start = nLines.value(std::clamp(L, 1, std::max(lines, 1)), 1);
    return c <= len(L) ? start + c - 1 : start + len(L) - 1;
  };
  auto atMostT = [&](int end) { return F && end > T ? T : end; };
  auto leftwards = [&](int x, int y) { updateSelection(x, y - x, true, c, currentline, QStringLiteral("Left")); };
  auto rightwards = [&](int x, int y) { updateSelection(x, y - x, true, c, currentline, QStringLiteral("Right")); };
  auto collapse = [&] {
    SelStart = A;
    originalselstart = A;
    setCharPos();
    setCaret();
    ForceDraw = true;
    DeselectText();
  };
  const bool command = Keyboard::AsyncCommandKey();

  if (command && (k == Char::Left || k == Char::Right || k == Char::Up || k == Char::Down)) {
    const bool backwards = k == Char::Left || k == Char::Up;
    const bool paragraph = k == Char::Up || k == Char::Down;
    auto stop = [&](int p) { return paragraph ? Text.at(p - 1) == CR : isBreak(QString(Text.at(p - 1))); };
    // The first break beyond the one next to `from`, as the boundary the key moves to.
    auto scan = [&](int from) {
      if (backwards) {
        for (int p = std::min(from, T); p >= 1; --p)
          if (p < from - 1 && stop(p)) return p + 1;
        return 1;
      }
      for (int p = std::max(from, 1); p <= T; ++p)
        if (p > from && stop(p)) return p;
      return T + 1;
    };
    const bool anchorAtStart = backwards ? A == s && n > 0 : A == s;
    const int M = anchorAtStart ? e : s;
    int q = scan(M);
    int from = anchorAtStart ? s : q, to = anchorAtStart ? q : A;
    if (!backwards && anchorAtStart) to = atMostT(to);
    if (n > 0 && to - from <= 0) {
      q = scan(A);
      from = backwards ? q : A;
      to = backwards ? A : atMostT(q);
    }
    anchorAtStart ? rightwards(from, to) : leftwards(from, to);
    return true;
  }

  switch (k) {
    case Char::Left:
      if (A == s && n > 1)
        rightwards(s, e - 1);
      else if (A == s && n == 1)
        DeselectText();
      else if (s - 1 < A && s >= 2)
        leftwards(s - 1, e);
      break;
    case Char::Right:
      if (s + 1 < A)
        leftwards(s + 1, e);
      else if (s + 1 == A)
        collapse();
      else if (A == s && e <= T && (!F || e < T))
        rightwards(s, e + 1);
      break;
    case Char::Up:
      if (s < A || (A == s && top == bottom)) {
        leftwards(top == 1 ? 1 : col(top - 1), A);
      } else if (A == s && bottom >= 2) {
        const int end = col(bottom - 1);
        end == s ? collapse() : rightwards(s, end);
      }
      break;
    case Char::Down:
      if (A <= s || (s < A && top == bottom)) {
        const int end = atMostT(bottom == lines ? T + 1 : col(bottom + 1));
        int length = end - A;
        if (length == n && A + n < (F ? T : T + 1)) length = n + 1;
        rightwards(A, A + length);
      } else if (top < bottom) {
        const int start = col(top + 1), end = atMostT(A);
        start == end ? collapse() : leftwards(start, end);
      }
      break;
    case Char::Home:
      if (command)
        leftwards(1, A);
      else if (top < currentline)
        leftwards(nLines.value(top, 1), e);
      else if (c > 1)
        leftwards(A - c + 1, A);
      break;
    case Char::End:
      if (command) {
        rightwards(A, F ? T : T + 1);
      } else if (currentline < bottom) {
        rightwards(A, atMostT(nLines.value(bottom, 1) + len(bottom)));
      } else {
        const int end = A + len(currentline) - c + 1;
        rightwards(A, !F || end < T ? end : end - 1);
      }
      break;
    case Char::PageUp: {
      const auto colOrFirst = [&](int L) { return L >= 1 ? col(L) : 1; };
      if (s < A || (A == s && top == bottom)) {
        leftwards(top == 1 ? 1 : col(std::max(top - P, 1)), A);
      } else if (A == s) {
        const int L = std::max(bottom - P, 1);
        int start = A, end = col(L);
        bool left = false;
        if (L < top) {
          start = colOrFirst(top - P);
          end = A;
          left = true;
        }
        if (start == end) {
          start = colOrFirst(top - P);
          end = A;
          left = true;
        }
        left ? leftwards(start, end) : rightwards(start, end);
      }
      break;
    }
    case Char::PageDown: {
      const auto below = [&](int L) { return atMostT(L > lines ? T + 1 : col(L)); };
      if (A <= s || (s < A && top == bottom)) {
        rightwards(A, below(lastline + P));
      } else if (top < bottom) {
        const int L = std::min(startline + P, lines);
        int start = col(L), end = atMostT(A);
        bool right = false;
        if (bottom < L) {
          start = A;
          end = below(bottom + P);
          right = true;
        }
        if (start == end) {
          start = A;
          end = below(bottom + P);
          right = true;
        }
        right ? rightwards(start, end) : leftwards(start, end);
      }
      break;
    }
    default:
      break;
  }
  return true;
}

bool CanvasField::ControlArrows(const QString& key) {
  TW_TRAIL("CanvasField.controlArrows");
  if (Keyboard::AsyncOptionKey()) return false;
  if (TextSelected) DeselectText();
  if (key.size() != 1) return false;
  const int T = int(Text.size());
  const int s = std::clamp(SelStart, 1, T + 1);
  auto breakAt = [&](int p) { return p >= 1 && p <= T && isBreak(QString(Text.at(p - 1))); };
  auto returnAt = [&](int p) { return p >= 1 && p <= T && Text.at(p - 1) == CR; };
  int position = 0;
  switch (key.at(0).unicode()) {
    case Char::Left:
      // To the start of the word before the caret; a run of breaks is one gap.
      position = 1;
      for (int p = s; p >= 1; --p)
        if (p < s - 1 && breakAt(p) && (p == 1 || !breakAt(p + 1))) {
          position = p + 1;
          break;
        }
      break;
    case Char::Right:
      position = T + 1;
      for (int p = s; p <= T; ++p)
        if (p > s && breakAt(p) && (p == T || !breakAt(p + 1))) {
          position = p + 1;
          break;
        }
      break;
    case Char::Up:
      position = 1;
      for (int p = s; p >= 1; --p)
        if (p < s - 1 && returnAt(p)) {
          position = p + 1;
          break;
        }
      break;
    case Char::Down:
      position = T + 1;
      for (int p = s; p <= T; ++p)
        if (p > s && returnAt(p)) {
          position = p;
          break;
        }
      break;
    case Char::Home:
      position = 1;
      break;
    case Char::End:
      position = T + 1;
      break;
    default:
      return false;
  }
  updateCharPos(position, false);
  return true;
}

void CanvasField::updateCharPos(int position, bool focus) {
  TW_TRAIL("CanvasField.updateCharPos");
  const int T = int(Text.size());
  SelStart = position < 1 ? 1 : std::min(position, T + 1);
  if (FullContentMode && SelStart > T) SelStart = T >= 1 ? T : 1;
  currentline = getLine(SelStart);
  setCharPos();
  scrollCheck(0);
  setCaret();
  if (Undoable) EndCurrentAction();
  SetPic();
  if (focus && (acceptDrops() || focusPolicy() != Qt::NoFocus)) setFocus(Qt::OtherFocusReason);
}
