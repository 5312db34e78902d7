// The wrap pass: breaks the text into display lines at the element and paragraph margins and
// deals the lines out to pages, with the smart page breaks of the script view. The pass is
// incremental: it measures from the first line of a page above the caret to the end of the edited
// paragraph, then follows the line starts recorded in the character records while they still
// hold, and stops at the second page start that is unchanged. Nothing in it yields to the event
// loop: no one may change the text while the pass holds positions into it.
#include <QFontMetricsF>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);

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

void CanvasField::wrapText(const QString& mode, const QString& addedText, bool shiftLineCache, int position) {
  TW_TRAIL("CanvasField.WrapText");
  Q_UNUSED(addedText);
  const QString& T = Text;
  const int len = int(T.size());
  // A text whose records are out of step cannot be laid out; the pass refuses it before it
  // writes anything.
  if (propsUBound() < std::max(len, 1))
    throw platform::OutOfBoundsException(QStringLiteral("The text has %1 characters but %2 style records")
                                             .arg(len)
                                             .arg(std::max(propsUBound(), 0)));
  for (int i = 1; i <= propsUBound(); ++i)
    if (!props.at(i)) throw platform::NilObjectException(QStringLiteral("Style record %1 is missing").arg(i));
  auto rec = [this](int i) -> charProps& { return *props.at(i); };
  auto lineOf = [this](int i) { return i >= 1 && i <= propsUBound() ? props.at(i)->linenum : 0; };

  // ---- Entry ----
  lastPageCount = Pages;

  const double textSize = TextSize > 0 ? TextSize : 12;
  const QFontMetricsF unzoomed(makeFont(textSize, false, false, false));
  const int th = layout::toPixels(unzoomed.height());
  const int headerRoom = getHeaderOffset(false);
  const int pageTop = headerRoom + TopMargin + th;
  const int pageBottom = PageHeight - BottomMargin - getFooterOffset(false);
  int running = pageTop;

  auto lineHeightOf = [th](const charProps& r) {
    if (r.linespacing == 0) return th;
    if (r.linespacing == 1) return layout::toPixels(th * 1.5);
    return 2 * th;
  };

  // Start line and position. An incremental pass needs the arrays of the last pass; when they do
  // not reach the start line the pass starts afresh.
  int startLine = 1, startPos = 1;
  if (Pages >= 1) {
    startLine = getStartWrap();
    if (startLine < 1 || startLine >= nLines.size() - 1 || startLine >= PageAtLine.size() ||
        nLines.at(startLine) < 1 || nLines.at(startLine) > len + 1 || PageStartID.size() < 2)
      Pages = 0;
  }
  if (Pages < 1) {
    nLines = {0, 1};
    PageAtLine = {0, 1};
    PageStartID = {QStringLiteral("0"), CanvasFieldGlobals::generateID()};
    Pages = 1;
    startLine = 1;
    startPos = 1;
  } else {
    Pages = std::max(PageAtLine.at(startLine), 1);
    startPos = nLines.at(startLine);
    nLines.removeLast();
    if (PageStartID.size() <= Pages) PageStartID.resize(Pages + 1, QStringLiteral("0"));
  }
  int line = startLine;

  // The paragraph before the start.
  int lineHeight = 0, element = 0, alignment = 0, lastParaBreak = 1;
  for (int i = std::min(startPos, propsUBound()); i >= 1; --i) {
    if (!rec(i).isLineBreak) continue;
    lineHeight = lineHeightOf(rec(i));
    element = rec(i).element;
    alignment = rec(i).alignment;
    lastParaBreak = i;
    break;
  }
  bool upper = ScriptFormat && isUpperElement(element);

  // The end of the edited paragraph: before it the pass neither hands over nor stops early.
  const int edited = position < 1 ? SelStart : position;
  int editedEnd = len;
  for (int i = std::max(edited + 1, 1); i <= len; ++i)
    if (rec(i).isLineBreak) {
      editedEnd = i;
      break;
    }

  // ---- Wrap widths ----
  const double hWidth = unzoomed.horizontalAdvance(QLatin1Char('H'));
  int wrapWidth, baseWidth, defLeft, defRight;
  if (PrintWrap && RightMargin < hWidth) {
    wrapWidth = baseWidth = layout::toPixels(PageWidth - 2 * hWidth);
    defLeft = LeftMargin;
    defRight = RightMargin;
  } else if (PrintWrap) {
    wrapWidth = PageWidth - LeftMargin - RightMargin;
    baseWidth = PageWidth;
    defLeft = LeftMargin;
    defRight = RightMargin;
  } else {
    wrapWidth = baseWidth = (width() < MinWrapWidth ? MinWrapWidth : width()) - 2 * Padding;
    defLeft = defRight = Padding;
  }
  int elWidth[8] = {}, elLeft[8] = {}, elRight[8] = {};
  if (ScriptFormat) {
    for (int e = 0; e < 8; ++e) {
      const QString prefix = elementPrefix(e);
      const QString lmKey = prefix + QStringLiteral("LM"), rmKey = prefix + QStringLiteral("RM");
      if (!elementDict.contains(lmKey) || !elementDict.contains(rmKey))
        throw platform::KeyNotFoundException(QStringLiteral("No element setting %1").arg(elementDict.contains(lmKey) ? rmKey : lmKey));
      const double left = elementDict.value(lmKey).toString().toDouble();
      const double right = elementDict.value(rmKey).toString().toDouble();
      elWidth[e] = layout::toPixels(PageWidth - left * layout::dpi() - right * layout::dpi());
      elLeft[e] = layout::toPixels(left * layout::dpi());
      elRight[e] = layout::toPixels(right * layout::dpi());
    }
  }
  int leftIndent = defLeft, rightIndent = defRight;
  auto takeElementRow = [&](int e) {
    if (e < 0 || e > 7) return;
    wrapWidth = elWidth[e];
    leftIndent = elLeft[e];
    rightIndent = elRight[e];
  };
  auto takeOwnMargins = [&](const charProps& r) {
    if (!layout::hasOwnMargin(r.LM) && !layout::hasOwnMargin(r.RM)) return false;
    if (layout::hasOwnMargin(r.LM)) leftIndent = layout::inchesToPixels(r.LM);
    if (layout::hasOwnMargin(r.RM)) rightIndent = layout::inchesToPixels(r.RM);
    wrapWidth = baseWidth - leftIndent - rightIndent;
    return true;
  };
  const charProps& startRecord = rec(std::min(startPos, propsUBound()));
  if (ScriptFormat) {
    wrapWidth = PageWidth;
    if (startRecord.element >= 0 && startRecord.element <= 7)
      takeElementRow(startRecord.element);
    else
      leftIndent = rightIndent = 0;
  }
  const int startWidth = wrapWidth;
  takeOwnMargins(startRecord);
  // Measuring that resumes inside a Parenthetical, past its first line, takes the narrower width
  // its continuation lines get in a pass over the whole paragraph.
  auto continuationWidth = [&](int p) {
    if (ScriptFormat && element == 4 && p > 1 && T.at(p - 2) != CR) wrapWidth = elWidth[4] - bracketWidth;
  };
  continuationWidth(startPos);

  // Paragraph format from a break record: steps 1-2 (element, line height), 3-4 (widths) and 5.
  auto formatWidths = [&](const charProps& r, bool startWidthStep) {
    if (ScriptFormat) {
      takeElementRow(r.element);
    } else {
      leftIndent = defLeft;
      rightIndent = defRight;
      wrapWidth = baseWidth - leftIndent - rightIndent;
    }
    if (!takeOwnMargins(r) && startWidthStep && !PrintWrap) wrapWidth = startWidth;
  };
  auto formatFull = [&](const charProps& r, bool startWidthStep) {
    element = r.element;
    alignment = r.alignment;
    lineHeight = lineHeightOf(r);
    formatWidths(r, startWidthStep);
  };

  // ---- Pass state of the page decisions ----
  bool measuring = true;
  int widthSum = 0, breakAt = 0;
  bool nextOpensLine = true;
  bool pageOpened = false, firstMatch = false, moved = false, takeBack = false;
  int stopLine = 0, lastPageBreakLine = 0, lastForcedBreak = 0, lastReentry = 0;
  int sentenceStart = 0, fullStopMark = 0, curLineStart = 1;
  int sentenceAtBreak = 0, fullStopAtBreak = 0;  // sentence tracking as it stood at the break opportunity
  int lastHeadingBreak = 0, lastCueBreak = 0, anchor = 0;
  bool parenthetical = false;
  int pageFirstLine = startLine;
  QList<int> lineBottom;  // running height at the bottom of each line of the page being filled
  bool stoppedEarly = false;

  auto keepTogether = [&](int g, int e) {
    const int L = lastParaBreak;
    if (e == 1 || e == 7) {
      lastHeadingBreak = g;
      anchor = 0;
    } else if (e == 3) {
      lastCueBreak = g;
      anchor = 0;
    } else if (e == 2) {
      anchor = lastHeadingBreak == L && g < lastHeadingBreak + 150 ? lastHeadingBreak : 0;
    } else if (e == 4 || e == 5) {
      if (e == 4) parenthetical = lastCueBreak == L;
      if (lastCueBreak == L)
        anchor = lastCueBreak;
      else if (e == 5 && L >= 1 && L <= propsUBound() && rec(L).element == 4 && parenthetical)
        anchor = lastCueBreak;
      else
        anchor = 0;
    }
  };
  // A pass that starts inside the text takes up the keep-together state a full pass would have
  // there, so that a cue or heading at the top of the page still holds its text. The paragraphs
  // are replayed from the last heading, shot or cue before the start, which resets the state.
  if (ScriptFormat && startPos > 1) {
    // The last carriage return before a position, 0 for none.
    auto breakBefore = [&](int p) { return p > 1 ? int(T.lastIndexOf(CR, p - 2)) + 1 : 0; };
    int from = 1;
    for (int i = breakBefore(startPos); i >= 1; i = breakBefore(i)) {
      const int e = rec(i).element;
      if (e == 1 || e == 3 || e == 7) {
        from = i;
        break;
      }
    }
    const int startBreak = lastParaBreak;
    lastParaBreak = 1;
    for (int i = int(T.indexOf(CR, from - 1)) + 1; i >= 1 && i < startPos; i = int(T.indexOf(CR, i)) + 1) {
      keepTogether(i, rec(i).element);
      lastParaBreak = i;
    }
    lastParaBreak = startBreak;
  }

  // Sentence starts, where a long paragraph may break its page. In the paragraphs where they are
  // tracked, a character that is not the paragraph's break counts with its paragraph's element.
  auto trackSentence = [&](int g, int e) {
    if (!ScriptFormat || (e != 0 && e != 2 && e != 5)) return;
    const QChar c = T.at(g - 1);
    if (c == QLatin1Char('.')) {
      sentenceStart = fullStopMark = g;
    } else if (fullStopMark >= 1 && c != QLatin1Char(' ')) {
      sentenceStart = g;
      fullStopMark = 0;
    } else if (fullStopMark > 0 && c == QLatin1Char(' ') && g < len && T.at(g) != QLatin1Char(' ')) {
      sentenceStart = g + 1;
      fullStopMark = 0;
    }
  };
  // The sentence start is never reset at a paragraph, so a pass that starts inside the text takes
  // it up as a full pass has it there: replayed from the last full stop that counts.
  if (ScriptFormat && startPos > 1) {
    auto elementAt = [&](int p) {
      const int cr = int(T.lastIndexOf(CR, p - 1)) + 1;
      return cr >= 1 ? rec(cr).element : rec(1).isLineBreak ? rec(1).element : 0;
    };
    int dot = int(T.lastIndexOf(QLatin1Char('.'), startPos - 2)) + 1, e = 0;
    while (dot >= 1) {
      e = elementAt(dot);
      if (e == 0 || e == 2 || e == 5) break;
      dot = dot > 1 ? int(T.lastIndexOf(QLatin1Char('.'), dot - 2)) + 1 : 0;
    }
    for (int i = std::max(dot, 1); dot >= 1 && i < startPos; ++i) {
      trackSentence(i, e);
      if (T.at(i - 1) == CR) e = rec(i).element;
    }
  }

  // Furthest position this pass has stamped: a record at or before it carries this pass's line,
  // not the previous layout's, and cannot show that a page start is unchanged.
  int furthest = startPos - 1;
  auto lineEnd = [&](int g) {
    ++line;
    if (sentenceStart == g + 1 && g < len) {
      rec(g + 1).linenum = line;
      furthest = std::max(furthest, g + 1);
    }
    put(nLines, line, g + 1);
    put(PageAtLine, line, Pages);
  };

  int g = startPos;
  for (; g <= len; ++g) {
    const int reached = g;
    // Take-back of a forced page break that no longer ends its page, and the current line start.
    if (g < len) {
      const charProps& r = rec(g);
      const charProps& n = rec(g + 1);
      const bool marked = !measuring && ScriptFormat && r.forceBreak && !n.ID.isEmpty() && n.lineStart &&
                          n.ID != PageStartID.value(Pages);
      if (marked) {
        const int nl = n.linenum;
        if (nl >= 1 && nl < PageAtLine.size() && PageAtLine.at(nl) == Pages && lineOf(curLineStart) == line) {
          g = curLineStart;
          widthSum = breakAt = 0;
          takeBack = true;
          measuring = true;
          takeElementRow(element);
          continuationWidth(g);
          upper = ScriptFormat && isUpperElement(element);
        }
      } else if (r.lineStart) {
        curLineStart = g;
      }
    }
    charProps& r = rec(g);
    const QChar c = T.at(g - 1);

    // The first character of a page: the pass stops at the second unchanged page start.
    if (pageOpened) {
      if (g >= editedEnd && g > furthest && !takeBack && r.ID == PageStartID.value(Pages) && r.linenum == line) {
        if (!firstMatch) {
          firstMatch = true;
          stopLine = line;
        } else {
          stopLine = moved && line < lastPageBreakLine ? lastPageBreakLine : line;
          if (moved && line != lastPageBreakLine) updateWrapPos = g;
          stoppedEarly = true;
          break;
        }
      } else {
        r.ID = CanvasFieldGlobals::generateID();
        put(PageStartID, Pages, r.ID);
      }
      pageOpened = false;
    }

    trackSentence(g, element);

    if (measuring) {
      if (isPrimaryBreak(c) &&
          !(g < len && (T.at(g) == QLatin1Char('"') || T.at(g) == QLatin1Char('\'')) && isQuoteSetMark(c))) {
        breakAt = g;
        sentenceAtBreak = sentenceStart;
        fullStopAtBreak = fullStopMark;
      }
      if (ScriptFormat && (g == 1 || c == CR)) upper = isUpperElement(r.element);
      if (widthSum == 0) widthSum = widthAt(0, g, upper);
      const int nextWidth = g < len ? widthAt(0, g + 1, upper) : 0;

      if (c == CR) {
        r.lineStart = g == 1 || T.at(g - 2) == CR;
        r.linenum = line;
        takeBack = false;
        element = r.element;
        alignment = r.alignment;
        widthSum = breakAt = 0;
        lineEnd(g);
        lineHeight = lineHeightOf(r);
        running += lineHeight + th * r.spacebefore;
        nextOpensLine = true;
        if (g < len && rec(g + 1).lineStart && g >= editedEnd && !r.forceBreak)
          measuring = false;
        else if (g < len)
          rec(g + 1).lineStart = true;
        r.forceBreak = false;
        if (ScriptFormat) keepTogether(g, element);
        lastParaBreak = g;
        formatWidths(r, true);
      } else {
        const QChar next = g < len ? T.at(g) : QChar();
        const bool full = Multiline && wrapWidth < widthSum + nextWidth && g < len && next != QLatin1Char(' ') &&
                          next != CR && !next.isLowSurrogate();
        r.linenum = line;
        r.element = element;
        r.alignment = alignment;
        if (!full) {
          widthSum += nextWidth;
          r.lineStart = nextOpensLine;
          nextOpensLine = false;
        } else {
          r.lineStart = nextOpensLine;  // only a line of one character starts and ends at once
          ++line;
          if (breakAt > 0) {
            // The characters after the break are read again on the new line, so sentence tracking
            // goes back to where it stood at the break, as a walk along recorded lines would have it.
            sentenceStart = sentenceAtBreak;
            fullStopMark = fullStopAtBreak;
            if (sentenceStart == breakAt + 1) {
              rec(breakAt + 1).linenum = line;
              furthest = std::max(furthest, breakAt + 1);
            }
            put(nLines, line, breakAt + 1);
            put(PageAtLine, line, Pages);
            // The overrun past the break stamped its characters as inside a line. A page step
            // right after this line end may move the pass elsewhere before it measures them
            // again, and a walk later in the pass must still find the line start here.
            rec(breakAt + 1).lineStart = true;
            g = breakAt;
          } else {
            if (sentenceStart == g + 1) {
              rec(g + 1).linenum = line;
              furthest = std::max(furthest, g + 1);
            }
            put(nLines, line, g + 1);
            put(PageAtLine, line, Pages);
            if (rec(g + 1).lineStart && g >= editedEnd && !takeBack && !r.forceBreak)
              measuring = false;
            else
              rec(g + 1).lineStart = true;
          }
          widthSum = breakAt = 0;
          running += lineHeight;
          nextOpensLine = true;
          if (ScriptFormat && element == 4) wrapWidth = elWidth[4] - bracketWidth;
        }
      }
    } else {
      // Re-use walk: the line ends are those the records carry.
      r.linenum = line;
      bool movedBack = false;
      if (r.isLineBreak) {
        element = r.element;
        alignment = r.alignment;
        lineHeight = lineHeightOf(r);
        running += lineHeight + th * r.spacebefore;
        if (ScriptFormat) keepTogether(g, element);
        lastParaBreak = g;
        if (r.forceBreak) {
          r.forceBreak = false;
          measuring = true;
          formatFull(r, true);
          upper = ScriptFormat && isUpperElement(element);
        }
      } else if (ScriptFormat && g < len && r.forceBreak && g > lastReentry && lineOf(curLineStart) == line) {
        // Every stale mark is measured again, not only the first of a pass: a walk that trusted a
        // second one would keep a line end that only a page break had made.
        lastReentry = g;
        r.forceBreak = false;
        rec(g + 1).lineStart = false;
        rec(g + 1).ID.clear();
        measuring = true;
        takeBack = true;
        element = rec(curLineStart).element;
        alignment = rec(curLineStart).alignment;
        takeElementRow(element);
        continuationWidth(curLineStart);
        upper = ScriptFormat && isUpperElement(element);
        widthSum = breakAt = 0;
        g = curLineStart - 1;
        movedBack = true;
      } else {
        r.element = element;
        r.alignment = alignment;
      }
      if (!movedBack && ((g < len && rec(g + 1).lineStart) || (g == len && r.isLineBreak))) {
        if (!r.isLineBreak) running += lineHeight;
        lineEnd(g);
        nextOpensLine = true;
        widthSum = breakAt = 0;
      }
    }

    furthest = std::max(furthest, reached);

    put(lineBottom, line, running);

    // Page step: a line that ends below the page bottom opens the next page.
    if (running > pageBottom) {
      int F = line, P = g;
      bool sentenceRule = false;
      if (ScriptFormat && SmartBreaks) {
        // Only a carriage return is a paragraph start the page may break at.
        const int L = lastParaBreak >= 1 && lastParaBreak <= len && T.at(lastParaBreak - 1) == CR ? lastParaBreak : 0;
        const int S = sentenceStart, A = anchor, E = lastForcedBreak;
        // A moved break must leave the page it ends with at least one line of its own, and what
        // it carries must leave the next page room for one more line. The pass cannot see whether
        // the kept text ends on the current line; when the carried lines alone fill the next page
        // it would overflow again inside the same text, split there anyway, and leave behind a
        // page that holds little more than a heading or a cue.
        auto fits = [&](int first) {
          return first > pageFirstLine && first <= line &&
                 pageTop + running - lineBottom.at(first) + lineHeight <= pageBottom;
        };
        int rule = 6;
        if (L > 0 && S <= L && A == 0 && L != E && fits(lineOf(L) + 1))
          rule = 1;
        else if (S - 1 > 0 && A == 0 && lineOf(L) + 1 < lineOf(S) && S - 1 != E && fits(lineOf(S - 1) + 1))
          rule = 2;
        else if (S - 1 > 0 && A > 0 && A < S && lineOf(L) + 1 < lineOf(S) && S - 1 != E && fits(lineOf(S - 1) + 1))
          rule = 3;
        else if (A >= 1 && A != E && fits(lineOf(A) + 1))
          rule = 4;
        else if (L >= 1 && (A == 0 || (A > 0 && A < S)) && L != E && fits(lineOf(L) + 1))
          rule = 5;
        if (rule == 1 || rule == 5) {
          P = L;
          F = lineOf(L) + 1;
        } else if (rule == 2 || rule == 3) {
          P = S - 1;
          F = lineOf(S - 1) + 1;
          put(nLines, F, T.at(S - 1) == QLatin1Char('.') || T.at(S - 1) == QLatin1Char(' ') ? S + 1 : S);
          sentenceRule = true;
        } else if (rule == 4) {
          P = A;
          F = lineOf(A) + 1;
        }
        if (rule != 6) {
          rec(P).forceBreak = true;
          // The paragraph measured again is the one that holds P: the keep-together update at its
          // end must see it as the previous paragraph, or a cue or heading moved with its text
          // would be parted from it again at the next page.
          lastParaBreak = getLastBreak(P);
          formatFull(rec(lastParaBreak), false);
          continuationWidth(P + 1);
          upper = ScriptFormat && isUpperElement(element);
          lastForcedBreak = P;
          measuring = true;
          moved = true;
          widthSum = breakAt = 0;
          nextOpensLine = true;
        } else {
          moved = false;
        }
      }
      lastPageBreakLine = sentenceRule ? F : line;
      line = F;
      g = P;
      ++Pages;
      put(PageAtLine, line, Pages);
      if (PageStartID.size() <= Pages) PageStartID.append(QStringLiteral("0"));
      pageOpened = true;
      running = pageTop;
      pageFirstLine = line;
    }
  }

  // ---- Completion ----
  // After an early stop the old line starts beyond it move with the text, and pages never go back.
  if (firstMatch && stoppedEarly && line + 1 <= nLines.size() - 1) {
    const int delta = len - wrappedLength;
    int page = line < PageAtLine.size() ? PageAtLine.at(line) : Pages;
    const int last = int(nLines.size()) - 1;
    for (int k = line + 1; k <= last; ++k) {
      if (k > stopLine) nLines[k] += delta;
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

  if (!firstMatch) {
    if (PrintWrap) {
      blanklines = th > 0 ? int(std::floor(double(pageBottom - running) / th)) : 0;
      linesPerPage = th > 0 ? int(std::floor(double(pageBottom - headerRoom - TopMargin) / th)) : 0;
    } else {
      blanklines = 0;
    }
    blanklines = std::max(blanklines, 0);
  }

  sceneNumbers = {0};
  if (ScriptFormat && (sceneNumberLeft || sceneNumberRight)) {
    const int count = FullContentMode ? lines - 1 : lines;
    int last = 0;
    for (int j = 1; j <= count; ++j) {
      const int before = nLines.at(j) - 1;
      const int found = before >= 1 ? int(T.lastIndexOf(CR, before - 1)) + 1 : 0;
      const int p = found >= 1 ? found : 1;
      if (p <= propsUBound() && rec(p).element == 1 && (last < p || (j == 2 && T.startsWith(CR)))) {
        sceneNumbers.append(p);
        last = p;
      }
    }
  }

  // Cached line pictures follow a paragraph break typed or removed at the caret's line.
  const int c = currentline;
  if (shiftLineCache && firstline <= c && c <= lastline && oldLineProps.contains(c)) {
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
}
