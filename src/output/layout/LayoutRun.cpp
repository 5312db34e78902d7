#include "output/layout/LayoutRun.h"

#include <QSet>
#include <array>
#include <cmath>

#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace output::layout {

namespace {

const QChar CR = edittext::CR;

bool inBreakSet(QChar c) {
  switch (c.unicode()) {
    case ' ': case ',': case '-': case ';': case ':': case '!': case '?': case '.':
      return true;
    default:
      return false;
  }
}

bool inKeepWithQuoteSet(QChar c) {
  switch (c.unicode()) {
    case ',': case '\'': case ';': case ':': case '!': case '?': case '.':
      return true;
    default:
      return false;
  }
}

const char* const kMarginKeys[8][2] = {
    {"GeneralLM", "GeneralRM"},         {"SlugLM", "SlugRM"},         {"ActionLM", "ActionRM"},
    {"CharacterLM", "CharacterRM"},     {"ParentheticalLM", "ParentheticalRM"},
    {"DialogueLM", "DialogueRM"},       {"TransitionLM", "TransitionRM"}, {"ShotLM", "ShotRM"}};

// An inch value of the element table: its leading number, 0 when it has none.
double inches(const ElementDictionary& dict, const char* key) {
  const QString k = QLatin1String(key);
  if (!dict.contains(k)) throw platform::KeyNotFoundException(k);
  return CanvasField::leadingNumber(dict.value(k).toString());
}

// "0.00" (and an empty text, which no writer makes) is no own indent.
bool ownIndent(const QString& margin) { return !margin.isEmpty() && margin != QLatin1String("0.00"); }

int truncated(double v) { return ::layout::toPixels(v); }

class Run {
 public:
  explicit Run(const RunInput& in) : in_(in), text_(*in.text), props_(*in.props) {}
  LaidOutDocument go();

 private:
  // ---- inputs ----
  const RunInput& in_;
  const QString& text_;
  charPropsArray& props_;
  bool exportRun() const { return in_.variant == Variant::Export; }
  // The screenplay rules: element margins, anchors, Parenthetical continuation.
  bool screenplay() const { return exportRun() || in_.scriptMode; }
  bool tracksSentences() const { return !exportRun() && in_.scriptMode; }
  bool smart() const { return !exportRun() && in_.scriptMode && in_.smartBreaks; }

  charProps& rec(int p) {
    if (p < 0 || p >= props_.size() || !props_.at(p))
      throw platform::OutOfBoundsException(QStringLiteral("No record at %1.").arg(p));
    return *props_[p];
  }
  QChar at(int p) const { return p >= 1 && p <= textLength_ ? text_.at(p - 1) : QChar(); }

  int widthAt(int q);
  void loadElementMargins();
  void applyParagraphMargins(int p, bool first);
  int advanceFor(float linespacing) const;
  void scan();
  void paragraphEnd();
  void fill();
  void softBreak();
  void recordLine(int number, int start);
  void noteStyled(int line);
  void noteWidth(int line);
  void pageFit();
  bool smartBreak();
  void finish();

  LaidOutDocument out_;
  QSet<int> styledSet_;

  // ---- WrapState ----
  int scanPos = 0, textLength_ = 0, pageTop = 0, pageBottom = 0, lineBottom = 0, lineNumber = 0;
  double hWidth = 0;
  int wrapWidth = 0, baseWidth = 0, pageLM = 0, pageRM = 0, paraLM = 0, paraRM = 0;
  std::array<int, 8> elementWidth{}, elementLM{}, elementRM{};
  int currentElement = 0, currentAlignment = 0, lineAdvance = 0;
  int lineWidth = 0, nextWidth = 0, lastBreak = 0;
  bool upperCaseFlag = false, lineStyled = false;
  int pendingPeriod = 0, sentenceStart = 0;
  int paragraphOpener = 0, headingOpener = 0, characterOpener = 0, keepAnchor = 0;
  bool cueParenthetical = false;
  int lastSmartBreak = 0;
  // The states a smart break moved the page start from: the same state again is a certain loop.
  QSet<QString> movedFrom_;
};

int Run::widthAt(int q) {
  const QChar c = text_.at(q - 1);
  char32_t code = c.unicode();
  if (c.isHighSurrogate() && q < textLength_ && text_.at(q).isLowSurrogate())
    code = QChar::surrogateToUcs4(c, text_.at(q));
  else if (c.isLowSurrogate() && q > 1 && text_.at(q - 2).isHighSurrogate())
    return 0;  // a pair is measured on its first half
  // Upper case one code point for one: every character keeps its place.
  if (upperCaseFlag) code = QChar::toUpper(code);
  return in_.widths->width(WidthTables::styleOf(rec(q)), code);
}

void Run::loadElementMargins() {
  const ElementDictionary* dict = in_.elements;
  if (!dict) throw platform::NilObjectException(QStringLiteral("There is no element table."));
  const double W = in_.page.pageWidth;
  const double D = ::layout::dpi();
  for (int k = 0; k < 8; ++k) {
    const double L = inches(*dict, kMarginKeys[k][0]);
    const double R = inches(*dict, kMarginKeys[k][1]);
    elementWidth[size_t(k)] = truncated((W - L * D) - R * D);
  }
  for (int k = 0; k < 8; ++k) {
    elementLM[size_t(k)] = truncated(inches(*dict, kMarginKeys[k][0]) * D);
    elementRM[size_t(k)] = truncated(inches(*dict, kMarginKeys[k][1]) * D);
  }
}

void Run::applyParagraphMargins(int p, bool first) {
  const charProps& r = rec(p);
  if (screenplay()) {
    const int k = r.element;
    if (k >= 0 && k <= 7) {
      wrapWidth = elementWidth[size_t(k)];
      paraLM = elementLM[size_t(k)];
      paraRM = elementRM[size_t(k)];
    }
  } else {
    paraLM = pageLM;
    paraRM = pageRM;
    if (!first) wrapWidth = baseWidth - pageLM - pageRM;
  }
  const bool left = ownIndent(r.LM), right = ownIndent(r.RM);
  if (left || right) {
    if (left) paraLM = truncated(CanvasField::leadingNumber(r.LM) * ::layout::dpi());
    if (right) paraRM = truncated(CanvasField::leadingNumber(r.RM) * ::layout::dpi());
    wrapWidth = baseWidth - paraLM - paraRM;
  }
}

int Run::advanceFor(float linespacing) const {
  if (linespacing == 0.0f) return in_.lineHeight;
  if (linespacing == 1.0f) return truncated(in_.lineHeight * 1.5);
  return 2 * in_.lineHeight;
}

void Run::noteWidth(int line) {
  if (out_.lineWidths.size() <= line) out_.lineWidths.resize(line + 1);
  out_.lineWidths[line] = wrapWidth;
}

void Run::noteStyled(int line) {
  if (lineStyled && !exportRun() && !styledSet_.contains(line)) {
    styledSet_.insert(line);
    out_.styledLines.append(line);
  }
  lineStyled = false;
}

void Run::recordLine(int number, int start) {
  if (out_.nLines.size() - 1 < number) {
    out_.nLines.append(start);
    out_.PageAtLine.append(out_.Pages);
  } else {
    out_.nLines[number] = start;
    out_.PageAtLine[number] = out_.Pages;
  }
}

void Run::scan() {
  const QChar c = at(scanPos);
  // Sentences: where a page may split General, Action and Dialogue paragraphs.
  if (tracksSentences() && (currentElement == 0 || currentElement == 2 || currentElement == 5)) {
    if (c == QLatin1Char('.')) {
      pendingPeriod = scanPos;
      sentenceStart = scanPos;
    } else if (pendingPeriod > 0 && c != QLatin1Char(' ')) {
      pendingPeriod = 0;
      sentenceStart = scanPos;
    } else if (pendingPeriod > 0 && at(scanPos + 1) != QLatin1Char(' ')) {
      pendingPeriod = 0;
      sentenceStart = scanPos + 1;
    }
  }
  // Break candidates: punctuation keeps a closing quote with it.
  if (inBreakSet(c)) {
    const QChar next = at(scanPos + 1);
    const bool quote = next == QLatin1Char('"') || next == QLatin1Char('\'');
    if (!quote || scanPos == textLength_ || !inKeepWithQuoteSet(c)) lastBreak = scanPos;
  }
  if (screenplay() && (scanPos == 1 || c == CR)) {
    const int e = rec(scanPos).element;
    upperCaseFlag = e == 1 || e == 3 || e == 6 || e == 7;
  }
  if (lineWidth == 0) lineWidth = widthAt(scanPos);
  nextWidth = scanPos + 1 <= textLength_ ? widthAt(scanPos + 1) : 0;
  if (!exportRun() && rec(scanPos).hasStyle) lineStyled = true;
}

void Run::paragraphEnd() {
  const int p = scanPos;
  const int L = lineNumber;
  noteStyled(L);
  noteWidth(L);
  charProps& r = rec(p);
  r.linenum = L;
  currentElement = r.element;
  currentAlignment = r.alignment;
  lineWidth = 0;
  lastBreak = 0;
  lineNumber = L + 1;
  const int N = lineNumber;
  if (sentenceStart == p + 1 && sentenceStart <= textLength_) rec(sentenceStart).linenum = N;
  recordLine(N, p + 1);
  lineAdvance = advanceFor(r.linespacing);
  lineBottom += lineAdvance + r.spacebefore * in_.lineHeight;
  if (screenplay()) {
    const int E = currentElement;
    const int O = paragraphOpener;
    switch (E) {
      case 1:
      case 7:
        headingOpener = p;
        keepAnchor = 0;
        break;
      case 3:
        characterOpener = p;
        keepAnchor = 0;
        break;
      case 2:
        keepAnchor = headingOpener == O ? headingOpener : 0;
        break;
      case 4:
        cueParenthetical = characterOpener == O;
        keepAnchor = characterOpener == O ? characterOpener : 0;
        break;
      case 5:
        if (characterOpener == O)
          keepAnchor = characterOpener;
        else if (rec(O).element == 4 && cueParenthetical)
          keepAnchor = characterOpener;
        else
          keepAnchor = 0;
        break;
      default:
        break;
    }
    paragraphOpener = p;
  }
  applyParagraphMargins(p, false);
}

void Run::fill() {
  // Past the last character counts as a space: the last line is never split into an empty one.
  const QChar c = scanPos + 1 <= textLength_ ? at(scanPos + 1) : QChar(QLatin1Char(' '));
  if (wrapWidth < lineWidth + nextWidth && c != QLatin1Char(' ') && c != CR) {
    softBreak();
    return;
  }
  lineWidth += nextWidth;
  charProps& r = rec(scanPos);
  r.linenum = lineNumber;
  r.element = currentElement;
  r.alignment = currentAlignment;
}

void Run::softBreak() {
  noteStyled(lineNumber);
  noteWidth(lineNumber);
  charProps& r = rec(scanPos);
  r.linenum = lineNumber;
  r.element = currentElement;
  r.alignment = currentAlignment;
  ++lineNumber;
  const int start = lastBreak != 0 ? lastBreak + 1 : scanPos + 1;
  // A sentence that starts the new line belongs to it before it is scanned again, also when the
  // line closed some characters after the space before it.
  if (sentenceStart == start && sentenceStart <= textLength_) rec(sentenceStart).linenum = lineNumber;
  recordLine(lineNumber, start);
  if (lastBreak != 0) scanPos = lastBreak;
  lineWidth = 0;
  lastBreak = 0;
  lineBottom += lineAdvance;
  if (screenplay() && currentElement == 4) {
    wrapWidth = in_.variant == Variant::Pdf ? truncated(double(elementWidth[4]) - in_.bracketWidth)
                                            : elementWidth[4] - int(in_.bracketWidth);
  }
}

void Run::pageFit() {
  if (!(pageBottom < lineBottom)) return;
  if (smart()) smartBreak();
  ++out_.Pages;
  lineBottom = pageTop + in_.lineHeight;
  out_.PageAtLine[lineNumber] = out_.Pages;
}

bool Run::smartBreak() {
  const int P = paragraphOpener, S = sentenceStart, K = keepAnchor, Q = lastSmartBreak;
  auto line = [&](int p) { return p >= 0 && p <= textLength_ && p < props_.size() ? rec(p).linenum : 0; };
  const int lineP = line(P), lineS = line(S);
  int rule = 0;
  if (P > 0 && S <= P && K == 0 && P != Q)
    rule = 1;
  else if (S - 1 > 0 && K == 0 && lineP + 1 < lineS && S - 1 != Q)
    rule = 2;
  else if (S - 1 > 0 && 0 < K && K < S && lineP + 1 < lineS && S - 1 != Q)
    rule = 3;
  else if (K > 0 && K != Q)
    rule = 4;
  else if (P > 0 && P != Q && (K == 0 || (0 < K && K < S)))
    rule = 5;
  if (rule == 0) return false;

  // The rules read nothing but this state; a move made again from it would repeat for ever, so
  // the second time the page breaks where it filled.
  const QString state = QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9")
                            .arg(scanPos)
                            .arg(lineNumber)
                            .arg(P)
                            .arg(S)
                            .arg(K)
                            .arg(Q)
                            .arg(lineP)
                            .arg(lineS)
                            .arg(line(K)) +
                        QStringLiteral(" %1 %2 %3 %4 %5 %6 %7 %8")
                            .arg(line(S - 1))
                            .arg(currentElement)
                            .arg(wrapWidth)
                            .arg(lineAdvance)
                            .arg(headingOpener)
                            .arg(characterOpener)
                            .arg(pendingPeriod)
                            .arg(int(cueParenthetical) * 2 + int(upperCaseFlag));
  if (movedFrom_.contains(state)) return false;
  movedFrom_.insert(state);

  switch (rule) {
    case 1:
    case 5:
      scanPos = P;
      lineNumber = lineP + 1;
      break;
    case 4:
      scanPos = K;
      lineNumber = line(K) + 1;
      break;
    default: {
      scanPos = S - 1;
      lineNumber = line(S - 1) + 1;
      const QChar s = at(S);
      const int start = s == QLatin1Char('.') || s == QLatin1Char(' ') ? S + 1 : S;
      recordLine(lineNumber, start);
      break;
    }
  }
  lastSmartBreak = scanPos;
  const int b = getLastBreak(props_, in_.propsCount, scanPos);
  const charProps& r = rec(b);
  currentElement = r.element;
  currentAlignment = r.alignment;
  lineAdvance = advanceFor(r.linespacing);
  applyParagraphMargins(b, false);
  return true;
}

void Run::finish() {
  const int n = lineNumber;
  if (out_.nLines.size() - 1 < n + 1)
    out_.nLines.append(textLength_ + 1);
  else
    out_.nLines[n + 1] = textLength_ + 1;
  out_.nLines.resize(n + 2);
  out_.lines = n;
  if (out_.PageAtLine.size() - 1 > n) out_.PageAtLine.resize(n + 1);
  noteStyled(n);
  noteWidth(n);
  out_.lineWidths.resize(n + 1);
  out_.sceneNumbers = {0};
  if (!in_.sceneNumbering) return;
  int lastScene = 0;
  int lastCR = 0;  // the last carriage return before the line under test
  int searched = 0;
  for (int r = 1; r <= out_.lines; ++r) {
    const int end = out_.nLines.at(r) - 1;
    for (int p = searched + 1; p <= end && p <= textLength_; ++p)
      if (text_.at(p - 1) == CR) lastCR = p;
    searched = std::max(searched, end);
    const int paraRecord = lastCR > 0 ? lastCR : 1;
    if (rec(paraRecord).element == 1 && (lastScene < paraRecord || (r == 2 && text_.at(0) == CR))) {
      lastScene = paraRecord;
      out_.sceneNumbers.append(paraRecord);
    }
  }
}

LaidOutDocument Run::go() {
  textLength_ = int(text_.size());
  if (textLength_ == 0) return out_;  // nothing to lay out: one empty line on one page
  if (props_.size() <= textLength_)
    throw platform::OutOfBoundsException(
        QStringLiteral("%1 characters but %2 style records.").arg(textLength_).arg(props_.size() - 1));
  if (!in_.widths || !in_.measurer) throw platform::NilObjectException(QStringLiteral("There are no width tables."));

  pageTop = in_.page.headerOffset + in_.page.topMargin;
  pageBottom = (in_.page.pageHeight - in_.page.bottomMargin) - in_.page.footerOffset;
  lineBottom = pageTop + in_.lineHeight;
  out_.nLines = {0, 1};
  out_.PageAtLine = {0, 1};
  out_.styledLines.clear();
  out_.lineWidths = {0};
  out_.Pages = 1;
  lineNumber = 1;

  hWidth = in_.measurer->textWidth(QStringLiteral("H"));
  pageLM = in_.page.leftMargin;
  pageRM = in_.page.rightMargin;
  const int pageWidth = in_.page.pageWidth;
  if (exportRun()) {
    if (double(in_.page.rightMargin) < hWidth) {
      baseWidth = wrapWidth = truncated(pageWidth - 2 * hWidth);
    } else {
      baseWidth = pageWidth;
      wrapWidth = pageWidth - pageLM - pageRM;
    }
  } else {
    const int h = truncated(hWidth);
    if (in_.page.rightMargin < h) {
      baseWidth = wrapWidth = pageWidth - 2 * h;
    } else {
      baseWidth = pageWidth;
      wrapWidth = pageWidth - pageLM - pageRM;
    }
  }
  if (screenplay()) {
    wrapWidth = pageWidth;
    loadElementMargins();
  }
  applyParagraphMargins(1, true);
  const charProps& first = rec(1);
  lineAdvance = advanceFor(first.linespacing);
  currentElement = first.element;
  currentAlignment = first.alignment;

  for (scanPos = 1; scanPos <= textLength_; ++scanPos) {
    scan();
    if (at(scanPos) == CR)
      paragraphEnd();
    else
      fill();
    pageFit();
  }
  finish();
  return out_;
}

}  // namespace

LaidOutDocument run(const RunInput& input) {
  if (!input.text || !input.props) throw platform::NilObjectException(QStringLiteral("There is no document."));
  Run r(input);
  return r.go();
}

int getLastBreak(const charPropsArray& props, int propsCount, int pos) {
  for (int p = pos; p >= 1; --p) {
    if (p > propsCount || p >= props.size()) continue;
    const charPropsRef& r = props.at(p);
    if (r && r->isLineBreak) return p;
  }
  return 1;
}

void plainWrap(const QString& text, QList<int>& nLines, int& lines) {
  nLines = {0, 1};
  for (int i = 1; i <= text.size(); ++i)
    if (text.at(i - 1) == CR) nLines.append(i + 1);
  nLines.append(int(text.size()) + 1);
  lines = int(nLines.size()) - 2;
}

int getSceneNumber(const QList<int>& sceneNumbers, int pos) {
  const qsizetype i = sceneNumbers.indexOf(pos);
  return i > 0 ? int(i) : 0;
}

namespace {

int edgeOffset(Variant variant, bool withEdge, int textHeight, bool script, bool scriptMode, bool showLabel, int margin,
               bool header) {
  int room = 0, label = 0;
  if (withEdge) {
    room = 2 * textHeight + 20;
    if (variant == Variant::Pdf && !script) room = textHeight + (header ? 37 : 30);
    label = header ? 25 : 20;
  } else {
    if (!script) return 0;
    label = header ? 45 : 50;
  }
  if (scriptMode && showLabel) room += label;
  return margin < room ? room - margin : 0;
}

}  // namespace

int headerOffset(Variant variant, bool withHeader, int textHeight, bool script, bool scriptMode, bool showLabel,
                 int topMargin) {
  return edgeOffset(variant, withHeader, textHeight, script, scriptMode, showLabel, topMargin, true);
}

int footerOffset(Variant variant, bool withFooter, int textHeight, bool script, bool scriptMode, bool showLabel,
                 int bottomMargin) {
  return edgeOffset(variant, withFooter, textHeight, script, scriptMode, showLabel, bottomMargin, false);
}

int exportEdgeOffset(bool withEdge, int bodyHeight, int edgeHeight, int margin) {
  if (!withEdge) return 0;
  const int room = 3 * bodyHeight + edgeHeight;
  return room <= margin ? 0 : room - margin;
}

}  // namespace output::layout
