// The wrap pass: breaks the text into display lines at the element and paragraph margins and
// deals the lines out to pages, with the smart page breaks of the script view. The pass is
// incremental: it measures from the first line of a page above the caret to the end of the edited
// paragraph, then follows the line starts recorded in the character records while they still
// hold, and stops at the second page start that is unchanged. Nothing in it yields to the event
// loop: no one may change the text while the pass holds positions into it.
#include <QFontMetricsF>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

// Writes element `index` of a 1-based array, growing it where the pass reaches past its end.
template <typename T>
void put(QList<T>& list, int index, const T& value) {
  if (index >= list.size()) list.resize(index + 1);
  list[index] = value;
}

bool isUpperElement(int element) { return element == 1 || element == 3 || element == 6 || element == 7; }

// Break opportunities: after a space, comma, hyphen, semicolon, colon, exclamation or question
// mark or full stop, but never between a punctuation mark and the quote that closes after it.
bool isPrimaryBreak(QChar c) {
  switch (c.unicode()) {
    case ' ': case ',': case '-': case ';': case ':': case '!': case '?': case '.':
      return true;
    default:
      return false;
  }
}
bool isQuoteSetMark(QChar c) {
  switch (c.unicode()) {
    case ',': case '\'': case ';': case ':': case '!': case '?': case '.':
      return true;
    default:
      return false;
  }
}

}  // namespace

// What the steps of one wrap pass share. The text, its record array and the view modes copied
// here stay as they are while the pass runs; the records themselves are written.
struct CanvasField::WrapPassState {
  explicit WrapPassState(const CanvasField& f)
      : text(f.Text.constData()),
        records(f.props.constData()),
        len(int(f.Text.size())),
        propsU(f.propsUBound()),
        scriptFormat(f.ScriptFormat),
        printWrap(f.PrintWrap),
        bracketWidth(f.bracketWidth) {}

  // The text's characters from index 0 and the record slots from index 1, read straight: the
  // loop reads them for every character.
  const QChar* const text;
  const charPropsRef* const records;
  const int len, propsU;
  const bool scriptFormat, printWrap;
  const int bracketWidth;

  // Unzoomed metrics and the page's room for text.
  int th = 0;
  double hWidth = 0;
  int headerRoom = 0, pageTop = 0, pageBottom = 0;
  int running = 0;  // height of the page being filled down to the current line

  // Where the pass starts, the position and line it is at, and the end of the edited paragraph:
  // before that end the pass neither hands over nor stops early.
  int startLine = 1, startPos = 1, editedEnd = 0;
  int g = 1, line = 1;

  // The paragraph format in force.
  int lineHeight = 0, element = 0, alignment = 0, lastParaBreak = 1;
  bool upper = false;

  // Wrap widths: of the view, of each element (0-7), and the one in force.
  int wrapWidth = 0, baseWidth = 0, defLeft = 0, defRight = 0, startWidth = 0;
  int elWidth[8] = {}, elLeft[8] = {}, elRight[8] = {};
  int leftIndent = 0, rightIndent = 0;

  // Measuring.
  bool measuring = true;
  int widthSum = 0, breakAt = 0;
  bool nextOpensLine = true;

  // Page decisions.
  bool pageOpened = false, firstMatch = false, moved = false, takeBack = false;
  int stopLine = 0, lastPageBreakLine = 0, lastForcedBreak = 0, lastReentry = 0;
  int sentenceStart = 0, fullStopMark = 0, curLineStart = 1;
  int sentenceAtBreak = 0, fullStopAtBreak = 0;  // sentence tracking as it stood at the break opportunity
  int lastHeadingBreak = 0, lastCueBreak = 0, anchor = 0;
  bool parenthetical = false;
  int pageFirstLine = 1;
  QList<int> lineBottom;  // running height at the bottom of each line of the page being filled
  bool stoppedEarly = false;
  // Furthest position this pass has stamped: a record at or before it carries this pass's line,
  // not the previous layout's, and cannot show that a page start is unchanged.
  int furthest = 0;

  charProps& rec(int i) const { return *records[i]; }
  int lineOf(int i) const { return i >= 1 && i <= propsU ? records[i]->linenum : 0; }

  int lineHeightOf(const charProps& r) const {
    if (r.linespacing == 0) return th;
    if (r.linespacing == 1) return layout::toPixels(th * 1.5);
    return 2 * th;
  }
  void takeUpper() { upper = scriptFormat && isUpperElement(element); }

  void takeElementRow(int e) {
    if (e < 0 || e > 7) return;
    wrapWidth = elWidth[e];
    leftIndent = elLeft[e];
    rightIndent = elRight[e];
  }
  bool takeOwnMargins(const charProps& r) {
    if (!layout::hasOwnMargin(r.LM) && !layout::hasOwnMargin(r.RM)) return false;
    if (layout::hasOwnMargin(r.LM)) leftIndent = layout::inchesToPixels(r.LM);
    if (layout::hasOwnMargin(r.RM)) rightIndent = layout::inchesToPixels(r.RM);
    wrapWidth = baseWidth - leftIndent - rightIndent;
    return true;
  }
  // Measuring that resumes inside a Parenthetical, past its first line, takes the narrower width
  // its continuation lines get in a pass over the whole paragraph.
  void continuationWidth(int p) {
    if (scriptFormat && element == 4 && p > 1 && text[p - 2] != CR) wrapWidth = elWidth[4] - bracketWidth;
  }
  // Paragraph format from a break record: steps 1-2 (element, line height), 3-4 (widths) and 5.
  void formatWidths(const charProps& r, bool startWidthStep) {
    if (scriptFormat) {
      takeElementRow(r.element);
    } else {
      leftIndent = defLeft;
      rightIndent = defRight;
      wrapWidth = baseWidth - leftIndent - rightIndent;
    }
    if (!takeOwnMargins(r) && startWidthStep && !printWrap) wrapWidth = startWidth;
  }
  void formatFull(const charProps& r, bool startWidthStep) {
    element = r.element;
    alignment = r.alignment;
    lineHeight = lineHeightOf(r);
    formatWidths(r, startWidthStep);
  }

  // The anchor a page break must not part from its text: a heading before its first paragraph,
  // a cue before its speech.
  void keepTogether(int at, int e) {
    const int L = lastParaBreak;
    if (e == 1 || e == 7) {
      lastHeadingBreak = at;
      anchor = 0;
    } else if (e == 3) {
      lastCueBreak = at;
      anchor = 0;
    } else if (e == 2) {
      anchor = lastHeadingBreak == L && at < lastHeadingBreak + 150 ? lastHeadingBreak : 0;
    } else if (e == 4 || e == 5) {
      if (e == 4) parenthetical = lastCueBreak == L;
      if (lastCueBreak == L)
        anchor = lastCueBreak;
      else if (e == 5 && L >= 1 && L <= propsU && rec(L).element == 4 && parenthetical)
        anchor = lastCueBreak;
      else
        anchor = 0;
    }
  }
  // Sentence starts, where a long paragraph may break its page. In the paragraphs where they are
  // tracked, a character that is not the paragraph's break counts with its paragraph's element.
  void trackSentence(int at, int e) {
    if (!scriptFormat || (e != 0 && e != 2 && e != 5)) return;
    const QChar c = text[at - 1];
    if (c == QLatin1Char('.')) {
      sentenceStart = fullStopMark = at;
    } else if (fullStopMark >= 1 && c != QLatin1Char(' ')) {
      sentenceStart = at;
      fullStopMark = 0;
    } else if (fullStopMark > 0 && c == QLatin1Char(' ') && at < len && text[at] != QLatin1Char(' ')) {
      sentenceStart = at + 1;
      fullStopMark = 0;
    }
  }
  // A moved break must leave the page it ends with at least one line of its own, and what it
  // carries must leave the next page room for one more line.
  bool fits(int first) const {
    return first > pageFirstLine && first <= line && pageTop + running - lineBottom.at(first) + lineHeight <= pageBottom;
  }
};

void CanvasField::wrapText(const QString& mode, const QString& addedText, bool shiftLineCache, int position) {
  TW_TRAIL("CanvasField.WrapText");
  Q_UNUSED(addedText);
  WrapPassState W(*this);
  enterWrapPass(W, position);
  setWrapWidths(W);
  replayKeepTogether(W);
  replaySentenceStart(W);
  wrapLines(W);
  completeWrapPass(W);
  numberSceneHeadings();
  if (shiftLineCache) rekeyLineCache(mode);
}

// ---- Entry ----

void CanvasField::enterWrapPass(WrapPassState& W, int position) {
  // A text whose records are out of step cannot be laid out; the pass refuses it before it
  // writes anything.
  if (W.propsU < std::max(W.len, 1))
    throw platform::OutOfBoundsException(
        QStringLiteral("The text has %1 characters but %2 style records").arg(W.len).arg(std::max(W.propsU, 0)));
  for (int i = 1; i <= W.propsU; ++i)
    if (!props.at(i)) throw platform::NilObjectException(QStringLiteral("Style record %1 is missing").arg(i));

  lastPageCount = Pages;

  const double textSize = TextSize > 0 ? TextSize : 12;
  const QFontMetricsF unzoomed(makeFont(textSize, false, false, false));
  W.th = layout::toPixels(unzoomed.height());
  W.hWidth = unzoomed.horizontalAdvance(QLatin1Char('H'));
  W.headerRoom = getHeaderOffset(false);
  W.pageTop = W.headerRoom + TopMargin + W.th;
  W.pageBottom = PageHeight - BottomMargin - getFooterOffset(false);
  W.running = W.pageTop;

  findWrapStart(W);
  W.line = W.pageFirstLine = W.startLine;
  W.furthest = W.startPos - 1;

  // The paragraph before the start.
  for (int i = std::min(W.startPos, W.propsU); i >= 1; --i) {
    if (!W.rec(i).isLineBreak) continue;
    W.lineHeight = W.lineHeightOf(W.rec(i));
    W.element = W.rec(i).element;
    W.alignment = W.rec(i).alignment;
    W.lastParaBreak = i;
    break;
  }
  W.takeUpper();

  const int edited = position < 1 ? SelStart : position;
  W.editedEnd = W.len;
  for (int i = std::max(edited + 1, 1); i <= W.len; ++i)
    if (W.rec(i).isLineBreak) {
      W.editedEnd = i;
      break;
    }
}

// Start line and position. An incremental pass needs the arrays of the last pass; when they do
// not reach the start line the pass starts afresh.
void CanvasField::findWrapStart(WrapPassState& W) {
  if (Pages >= 1) {
    W.startLine = getStartWrap();
    if (W.startLine < 1 || W.startLine >= nLines.size() - 1 || W.startLine >= PageAtLine.size() ||
        nLines.at(W.startLine) < 1 || nLines.at(W.startLine) > W.len + 1 || PageStartID.size() < 2)
      Pages = 0;
  }
  if (Pages < 1) {
    nLines = {0, 1};
    PageAtLine = {0, 1};
    PageStartID = {QStringLiteral("0"), CanvasFieldGlobals::generateID()};
    Pages = 1;
    W.startLine = 1;
    W.startPos = 1;
  } else {
    Pages = std::max(PageAtLine.at(W.startLine), 1);
    W.startPos = nLines.at(W.startLine);
    nLines.removeLast();
    if (PageStartID.size() <= Pages) PageStartID.resize(Pages + 1, QStringLiteral("0"));
  }
}

// ---- Wrap widths ----

void CanvasField::setWrapWidths(WrapPassState& W) {
  if (PrintWrap && RightMargin < W.hWidth) {
    W.wrapWidth = W.baseWidth = layout::toPixels(PageWidth - 2 * W.hWidth);
    W.defLeft = LeftMargin;
    W.defRight = RightMargin;
  } else if (PrintWrap) {
    W.wrapWidth = PageWidth - LeftMargin - RightMargin;
    W.baseWidth = PageWidth;
    W.defLeft = LeftMargin;
    W.defRight = RightMargin;
  } else {
    W.wrapWidth = W.baseWidth = (width() < MinWrapWidth ? MinWrapWidth : width()) - 2 * Padding;
    W.defLeft = W.defRight = Padding;
  }
  if (ScriptFormat) {
    for (int e = 0; e < 8; ++e) {
      const QString prefix = elementPrefix(e);
      const QString lmKey = prefix + QStringLiteral("LM"), rmKey = prefix + QStringLiteral("RM");
      if (!elementDict.contains(lmKey) || !elementDict.contains(rmKey))
        throw platform::KeyNotFoundException(
            QStringLiteral("No element setting %1").arg(elementDict.contains(lmKey) ? rmKey : lmKey));
      const double left = elementDict.value(lmKey).toString().toDouble();
      const double right = elementDict.value(rmKey).toString().toDouble();
      W.elWidth[e] = layout::toPixels(PageWidth - left * layout::dpi() - right * layout::dpi());
      W.elLeft[e] = layout::toPixels(left * layout::dpi());
      W.elRight[e] = layout::toPixels(right * layout::dpi());
    }
  }
  W.leftIndent = W.defLeft;
  W.rightIndent = W.defRight;
  const charProps& startRecord = W.rec(std::min(W.startPos, W.propsU));
  if (ScriptFormat) {
    W.wrapWidth = PageWidth;
    if (startRecord.element >= 0 && startRecord.element <= 7)
      W.takeElementRow(startRecord.element);
    else
      W.leftIndent = W.rightIndent = 0;
  }
  W.startWidth = W.wrapWidth;
  W.takeOwnMargins(startRecord);
  W.continuationWidth(W.startPos);
}

// ---- Replay of the state a full pass has at the start ----

// A pass that starts inside the text takes up the keep-together state a full pass would have
// there, so that a cue or heading at the top of the page still holds its text. The paragraphs
// are replayed from the last heading, shot or cue before the start, which resets the state.
void CanvasField::replayKeepTogether(WrapPassState& W) {
  if (!ScriptFormat || W.startPos <= 1) return;
  const QString& T = Text;
  // The last carriage return before a position, 0 for none.
  auto breakBefore = [&](int p) { return p > 1 ? int(T.lastIndexOf(CR, p - 2)) + 1 : 0; };
  int from = 1;
  for (int i = breakBefore(W.startPos); i >= 1; i = breakBefore(i)) {
    const int e = W.rec(i).element;
    if (e == 1 || e == 3 || e == 7) {
      from = i;
      break;
    }
  }
  const int startBreak = W.lastParaBreak;
  W.lastParaBreak = 1;
  for (int i = int(T.indexOf(CR, from - 1)) + 1; i >= 1 && i < W.startPos; i = int(T.indexOf(CR, i)) + 1) {
    W.keepTogether(i, W.rec(i).element);
    W.lastParaBreak = i;
  }
  W.lastParaBreak = startBreak;
}

// The sentence start is never reset at a paragraph, so a pass that starts inside the text takes
// it up as a full pass has it there: replayed from the last full stop that counts.
void CanvasField::replaySentenceStart(WrapPassState& W) {
  if (!ScriptFormat || W.startPos <= 1) return;
  const QString& T = Text;
  auto elementAt = [&](int p) {
    const int cr = int(T.lastIndexOf(CR, p - 1)) + 1;
    return cr >= 1 ? W.rec(cr).element : W.rec(1).isLineBreak ? W.rec(1).element : 0;
  };
  int dot = int(T.lastIndexOf(QLatin1Char('.'), W.startPos - 2)) + 1, e = 0;
  while (dot >= 1) {
    e = elementAt(dot);
    if (e == 0 || e == 2 || e == 5) break;
    dot = dot > 1 ? int(T.lastIndexOf(QLatin1Char('.'), dot - 2)) + 1 : 0;
  }
  for (int i = std::max(dot, 1); dot >= 1 && i < W.startPos; ++i) {
    W.trackSentence(i, e);
    if (T.at(i - 1) == CR) e = W.rec(i).element;
  }
}

// ---- The lines ----

// The steps below, up to the page step, are always inlined into this loop, and the text and
// records are read through plain pointers: as calls, with the pass state in memory behind a
// reference, they made a full pass a fifth slower.
void CanvasField::wrapLines(WrapPassState& W) {
  for (W.g = W.startPos; W.g <= W.len; ++W.g) {
    const int reached = W.g;
    takeBackForcedBreak(W);
    if (W.pageOpened && stopAtPageStart(W)) break;
    W.trackSentence(W.g, W.element);
    if (W.measuring)
      measureCharacter(W);
    else
      walkRecordedCharacter(W);
    W.furthest = std::max(W.furthest, reached);
    put(W.lineBottom, W.line, W.running);
    // A line that ends below the page bottom opens the next page.
    if (W.running > W.pageBottom) stepToNextPage(W);
  }
}

// A forced page break that no longer ends its page is taken back: measuring starts again at its
// line's start. Otherwise the current line start is noted.
[[gnu::always_inline]] inline void CanvasField::takeBackForcedBreak(WrapPassState& W) {
  if (W.g >= W.len) return;
  const charProps& r = W.rec(W.g);
  const charProps& n = W.rec(W.g + 1);
  const bool marked = !W.measuring && ScriptFormat && r.forceBreak && !n.ID.isEmpty() && n.lineStart &&
                      n.ID != PageStartID.value(Pages);
  if (marked) {
    const int nl = n.linenum;
    if (nl >= 1 && nl < PageAtLine.size() && PageAtLine.at(nl) == Pages && W.lineOf(W.curLineStart) == W.line) {
      W.g = W.curLineStart;
      W.widthSum = W.breakAt = 0;
      W.takeBack = true;
      W.measuring = true;
      W.takeElementRow(W.element);
      W.continuationWidth(W.g);
      W.takeUpper();
    }
  } else if (r.lineStart) {
    W.curLineStart = W.g;
  }
}

// The first character of a page: true at the second unchanged page start, where the pass stops.
// A page start that changed gets a new identifier.
[[gnu::always_inline]] inline bool CanvasField::stopAtPageStart(WrapPassState& W) {
  charProps& r = W.rec(W.g);
  if (W.g >= W.editedEnd && W.g > W.furthest && !W.takeBack && r.ID == PageStartID.value(Pages) &&
      r.linenum == W.line) {
    if (!W.firstMatch) {
      W.firstMatch = true;
      W.stopLine = W.line;
    } else {
      W.stopLine = W.moved && W.line < W.lastPageBreakLine ? W.lastPageBreakLine : W.line;
      if (W.moved && W.line != W.lastPageBreakLine) updateWrapPos = W.g;
      W.stoppedEarly = true;
      return true;
    }
  } else {
    r.ID = CanvasFieldGlobals::generateID();
    put(PageStartID, Pages, r.ID);
  }
  W.pageOpened = false;
  return false;
}

// Display line W.line starts at p. A sentence start that opens the line carries the line
// number the page step looks up.
[[gnu::always_inline]] inline void CanvasField::noteLineStart(WrapPassState& W, int p) {
  if (W.sentenceStart == p && p <= W.len) {
    W.rec(p).linenum = W.line;
    W.furthest = std::max(W.furthest, p);
  }
  put(nLines, W.line, p);
  put(PageAtLine, W.line, Pages);
}

// ---- Measuring ----

[[gnu::always_inline]] inline void CanvasField::measureCharacter(WrapPassState& W) {
  const int g = W.g;
  charProps& r = W.rec(g);
  const QChar c = W.text[g - 1];
  if (isPrimaryBreak(c) &&
      !(g < W.len && (W.text[g] == QLatin1Char('"') || W.text[g] == QLatin1Char('\'')) && isQuoteSetMark(c))) {
    W.breakAt = g;
    W.sentenceAtBreak = W.sentenceStart;
    W.fullStopAtBreak = W.fullStopMark;
  }
  if (ScriptFormat && (g == 1 || c == CR)) W.upper = isUpperElement(r.element);
  if (W.widthSum == 0) W.widthSum = widthAt(0, g, W.upper);
  const int nextWidth = g < W.len ? widthAt(0, g + 1, W.upper) : 0;

  if (c == CR) {
    endMeasuredParagraph(W);
    return;
  }
  const QChar next = g < W.len ? W.text[g] : QChar();
  const bool full = Multiline && W.wrapWidth < W.widthSum + nextWidth && g < W.len && next != QLatin1Char(' ') &&
                    next != CR && !next.isLowSurrogate();
  r.linenum = W.line;
  r.element = W.element;
  r.alignment = W.alignment;
  if (!full) {
    W.widthSum += nextWidth;
    r.lineStart = W.nextOpensLine;
    W.nextOpensLine = false;
  } else {
    breakMeasuredLine(W);
  }
}

// A carriage return ends its line and paragraph; the next paragraph's format takes over.
// Measuring hands over to the walk once the edited paragraph is behind and the next line start
// is already recorded.
[[gnu::always_inline]] inline void CanvasField::endMeasuredParagraph(WrapPassState& W) {
  const int g = W.g;
  charProps& r = W.rec(g);
  r.lineStart = g == 1 || W.text[g - 2] == CR;
  r.linenum = W.line;
  W.takeBack = false;
  W.element = r.element;
  W.alignment = r.alignment;
  W.widthSum = W.breakAt = 0;
  ++W.line;
  noteLineStart(W, g + 1);
  W.lineHeight = W.lineHeightOf(r);
  W.running += W.lineHeight + W.th * r.spacebefore;
  W.nextOpensLine = true;
  if (g < W.len && W.rec(g + 1).lineStart && g >= W.editedEnd && !r.forceBreak)
    W.measuring = false;
  else if (g < W.len)
    W.rec(g + 1).lineStart = true;
  r.forceBreak = false;
  if (ScriptFormat) W.keepTogether(g, W.element);
  W.lastParaBreak = g;
  W.formatWidths(r, true);
}

// The line is full before the next character: it ends at the last break opportunity, or here
// when it has none.
[[gnu::always_inline]] inline void CanvasField::breakMeasuredLine(WrapPassState& W) {
  const int g = W.g;
  charProps& r = W.rec(g);
  r.lineStart = W.nextOpensLine;  // only a line of one character starts and ends at once
  ++W.line;
  if (W.breakAt > 0) {
    // The characters after the break are read again on the new line, so sentence tracking goes
    // back to where it stood at the break, as a walk along recorded lines would have it.
    W.sentenceStart = W.sentenceAtBreak;
    W.fullStopMark = W.fullStopAtBreak;
    noteLineStart(W, W.breakAt + 1);
    // The overrun past the break stamped its characters as inside a line. A page step right
    // after this line end may move the pass elsewhere before it measures them again, and a walk
    // later in the pass must still find the line start here.
    W.rec(W.breakAt + 1).lineStart = true;
    W.g = W.breakAt;
  } else {
    noteLineStart(W, g + 1);
    if (W.rec(g + 1).lineStart && g >= W.editedEnd && !W.takeBack && !r.forceBreak)
      W.measuring = false;
    else
      W.rec(g + 1).lineStart = true;
  }
  W.widthSum = W.breakAt = 0;
  W.running += W.lineHeight;
  W.nextOpensLine = true;
  if (ScriptFormat && W.element == 4) W.wrapWidth = W.elWidth[4] - bracketWidth;
}

// ---- The reuse walk: the line ends are those the records carry ----

[[gnu::always_inline]] inline void CanvasField::walkRecordedCharacter(WrapPassState& W) {
  const int g = W.g;
  charProps& r = W.rec(g);
  r.linenum = W.line;
  if (r.isLineBreak) {
    W.element = r.element;
    W.alignment = r.alignment;
    W.lineHeight = W.lineHeightOf(r);
    W.running += W.lineHeight + W.th * r.spacebefore;
    if (ScriptFormat) W.keepTogether(g, W.element);
    W.lastParaBreak = g;
    if (r.forceBreak) {
      r.forceBreak = false;
      W.measuring = true;
      W.formatFull(r, true);
      W.takeUpper();
    }
  } else if (ScriptFormat && g < W.len && r.forceBreak && g > W.lastReentry && W.lineOf(W.curLineStart) == W.line) {
    remeasureFromStaleBreak(W);
    return;
  } else {
    r.element = W.element;
    r.alignment = W.alignment;
  }
  if ((g < W.len && W.rec(g + 1).lineStart) || (g == W.len && r.isLineBreak)) {
    if (!r.isLineBreak) W.running += W.lineHeight;
    ++W.line;
    noteLineStart(W, g + 1);
    W.nextOpensLine = true;
    W.widthSum = W.breakAt = 0;
  }
}

// A line end that only a page break made: its line is measured again from its start. Every
// stale mark is measured again, not only the first of a pass: a walk that trusted a second one
// would keep a line end that only a page break had made.
[[gnu::always_inline]] inline void CanvasField::remeasureFromStaleBreak(WrapPassState& W) {
  const int g = W.g;
  W.lastReentry = g;
  W.rec(g).forceBreak = false;
  W.rec(g + 1).lineStart = false;
  W.rec(g + 1).ID.clear();
  W.measuring = true;
  W.takeBack = true;
  W.element = W.rec(W.curLineStart).element;
  W.alignment = W.rec(W.curLineStart).alignment;
  W.takeElementRow(W.element);
  W.continuationWidth(W.curLineStart);
  W.takeUpper();
  W.widthSum = W.breakAt = 0;
  W.g = W.curLineStart - 1;
}

// ---- The page step ----

void CanvasField::stepToNextPage(WrapPassState& W) {
  int F = W.line, P = W.g;
  bool sentenceRule = false;
  if (ScriptFormat && SmartBreaks) sentenceRule = moveBreakBack(W, F, P);
  W.lastPageBreakLine = sentenceRule ? F : W.line;
  W.line = F;
  W.g = P;
  ++Pages;
  put(PageAtLine, W.line, Pages);
  if (PageStartID.size() <= Pages) PageStartID.append(QStringLiteral("0"));
  W.pageOpened = true;
  W.running = W.pageTop;
  W.pageFirstLine = W.line;
}

// The smart page break: the page ends at a paragraph or sentence start, or before a heading or
// cue with its text, when the rules allow. Sets the last position P of the page and the next
// page's first line F, and measures again from there; true when the page ends at a sentence.
bool CanvasField::moveBreakBack(WrapPassState& W, int& F, int& P) {
  const QString& T = Text;
  // Only a carriage return is a paragraph start the page may break at.
  const int L =
      W.lastParaBreak >= 1 && W.lastParaBreak <= W.len && T.at(W.lastParaBreak - 1) == CR ? W.lastParaBreak : 0;
  const int S = W.sentenceStart, A = W.anchor;
  const int rule = smartBreakRule(W, L);
  bool sentenceRule = false;
  if (rule == 1 || rule == 5) {
    P = L;
    F = W.lineOf(L) + 1;
  } else if (rule == 2 || rule == 3) {
    P = S - 1;
    F = W.lineOf(S - 1) + 1;
    put(nLines, F, T.at(S - 1) == QLatin1Char('.') || T.at(S - 1) == QLatin1Char(' ') ? S + 1 : S);
    sentenceRule = true;
  } else if (rule == 4) {
    P = A;
    F = W.lineOf(A) + 1;
  }
  if (rule == 6) {
    W.moved = false;
    return sentenceRule;
  }
  W.rec(P).forceBreak = true;
  // The paragraph measured again is the one that holds P: the keep-together update at its end
  // must see it as the previous paragraph, or a cue or heading moved with its text would be
  // parted from it again at the next page.
  W.lastParaBreak = getLastBreak(P);
  W.formatFull(W.rec(W.lastParaBreak), false);
  W.continuationWidth(P + 1);
  W.takeUpper();
  W.lastForcedBreak = P;
  W.measuring = true;
  W.moved = true;
  W.widthSum = W.breakAt = 0;
  W.nextOpensLine = true;
  return sentenceRule;
}

// Which break rule holds, 1-5, or 6 for none: 1 and 5 a paragraph start, 2 and 3 a sentence
// start, 4 the anchor of a heading or cue. The pass cannot see whether the kept text ends on the
// current line; when the carried lines alone fill the next page it would overflow again inside
// the same text, split there anyway, and leave behind a page that holds little more than a
// heading or a cue.
int CanvasField::smartBreakRule(const WrapPassState& W, int L) const {
  const int S = W.sentenceStart, A = W.anchor, E = W.lastForcedBreak;
  if (L > 0 && S <= L && A == 0 && L != E && W.fits(W.lineOf(L) + 1)) return 1;
  if (S - 1 > 0 && A == 0 && W.lineOf(L) + 1 < W.lineOf(S) && S - 1 != E && W.fits(W.lineOf(S - 1) + 1)) return 2;
  if (S - 1 > 0 && A > 0 && A < S && W.lineOf(L) + 1 < W.lineOf(S) && S - 1 != E && W.fits(W.lineOf(S - 1) + 1))
    return 3;
  if (A >= 1 && A != E && W.fits(W.lineOf(A) + 1)) return 4;
  if (L >= 1 && (A == 0 || (A > 0 && A < S)) && L != E && W.fits(W.lineOf(L) + 1)) return 5;
  return 6;
}

// ---- Completion ----

void CanvasField::completeWrapPass(WrapPassState& W) {
  const int len = W.len;
  int& line = W.line;
  // After an early stop the old line starts beyond it move with the text, and pages never go back.
  if (W.firstMatch && W.stoppedEarly && line + 1 <= nLines.size() - 1) {
    const int delta = len - wrappedLength;
    int page = line < PageAtLine.size() ? PageAtLine.at(line) : Pages;
    const int last = int(nLines.size()) - 1;
    for (int k = line + 1; k <= last; ++k) {
      if (k > W.stopLine) nLines[k] += delta;
      if (k < PageAtLine.size()) {
        if (PageAtLine.at(k) < page) PageAtLine[k] = page;
        page = PageAtLine.at(k);
      }
    }
    Pages = int(PageStartID.size()) - 1;
    line = int(nLines.size()) - 1;
  }
  if (line + 1 <= nLines.size() - 1) {
    nLines[line + 1] = len + 1;
    nLines.resize(line + 2);
  } else {
    nLines.append(len + 1);
  }
  if (nLines.size() - 2 < PageAtLine.size() - 1) PageAtLine.resize(nLines.size() - 1);
  if (Pages < PageStartID.size() - 1) PageStartID.resize(Pages + 1);
  lines = int(nLines.size()) - 2;
  wrappedLength = len;

  if (!W.firstMatch) {
    const int th = W.th;
    if (PrintWrap) {
      blanklines = th > 0 ? int(std::floor(double(W.pageBottom - W.running) / th)) : 0;
      linesPerPage = th > 0 ? int(std::floor(double(W.pageBottom - W.headerRoom - TopMargin) / th)) : 0;
    } else {
      blanklines = 0;
    }
    blanklines = std::max(blanklines, 0);
  }
}

void CanvasField::numberSceneHeadings() {
  sceneNumbers = {0};
  if (!ScriptFormat || (!sceneNumberLeft && !sceneNumberRight)) return;
  const QString& T = Text;
  const int count = FullContentMode ? lines - 1 : lines;
  int last = 0;
  for (int j = 1; j <= count; ++j) {
    const int before = nLines.at(j) - 1;
    const int found = before >= 1 ? int(T.lastIndexOf(CR, before - 1)) + 1 : 0;
    const int p = found >= 1 ? found : 1;
    if (p <= propsUBound() && props.at(p)->element == 1 && (last < p || (j == 2 && T.startsWith(CR)))) {
      sceneNumbers.append(p);
      last = p;
    }
  }
}

// ---- Re-keying of the line cache ----

// Cached line pictures follow a paragraph break typed or removed at the caret's line.
void CanvasField::rekeyLineCache(const QString& mode) {
  const int c = currentline;
  if (firstline > c || c > lastline || !oldLineProps.contains(c)) return;
  const bool adding = mode == QLatin1String("add");
  if (const linePropsRef cached = oldLineProps.value(c);
      cached && adding && charPos >= 2 && !cached->props.isEmpty() && cached->props.last() &&
      !cached->props.last()->isLineBreak) {
    const charProps& last = *cached->props.last();
    charPropsRef added = newCharProps();
    added->alignment = last.alignment;
    added->element = last.element;
    added->spacebefore = last.spacebefore;
    added->linespacing = last.linespacing;
    added->LM = last.LM;
    added->RM = last.RM;
    added->bold = Bold;
    added->italic = Italic;
    added->underline = Underline;
    added->textcolor = TextColor;
    added->strikeout = StrikeOut;
    added->hasStyle = false;
    added->isLineBreak = true;
    cached->props.append(added);
    cached->text += CR;
  }
  QHash<int, linePropsRef> rekeyed;
  for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend(); ++it) {
    const int k = it.key();
    int key = 0;
    if (adding)
      key = k <= c ? k : k + 1;
    else if (mode == QLatin1String("backspace"))
      key = k < c - 1 ? k : k > c ? k - 1 : 0;
    else if (mode == QLatin1String("delete") && charPos == 1)
      key = k < c ? k : k > c ? k - 1 : 0;
    else if (mode == QLatin1String("delete"))
      key = k <= c ? k : k > c + 1 ? k - 1 : 0;
    if (key > 0) rekeyed.insert(key, it.value());
  }
  oldLineProps = rekeyed;
}
