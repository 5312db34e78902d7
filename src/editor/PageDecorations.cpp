// Page decorations of the print-wrap view: the header and footer lines with their placeholders
// filled in for each page, and the labels of speeches and scenes that run over a page break.
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

// ---- Loading the texts ----

namespace {

// The integer value of the flags' characters `from` to `to` (1-based); anything that is not a
// digit, or lies past the field's end, reads as 0.
int flagValue(const QString& flags, int from, int to) {
  const QString digits = flags.mid(from - 1, to - from + 1);
  bool ok = false;
  const int value = digits.toInt(&ok);
  return ok ? value : 0;
}

struct RunStyle {
  bool bold = false, italic = false, underline = false, hasStyle = false, strikeout = false;
  QColor color{0, 0, 0};
  void applyTo(charProps& r) const {
    r.bold = bold;
    r.italic = italic;
    r.underline = underline;
    r.textcolor = color;
    r.hasStyle = hasStyle;
    r.strikeout = strikeout;
  }
};

RunStyle styleOf(const QString& flags) {
  RunStyle s;
  s.bold = CanvasFieldGlobals::getBoolean(flagValue(flags, 1, 1));
  s.italic = CanvasFieldGlobals::getBoolean(flagValue(flags, 2, 2));
  s.underline = CanvasFieldGlobals::getBoolean(flagValue(flags, 3, 3));
  s.color = CanvasFieldGlobals::getColor(flags.mid(3, 9));
  s.hasStyle = CanvasFieldGlobals::getBoolean(flagValue(flags, 16, 16));
  s.strikeout = CanvasFieldGlobals::getBoolean(flagValue(flags, 17, 17));
  return s;
}

}  // namespace

void CanvasField::loadHFText(const QString& text, const QString& style, QString& target, charPropsArray& records) {
  // One record per character, as the editors that write these style strings count them.
  const int n = int(text.size());
  target = text;
  records.clear();
  for (int i = 0; i < n; ++i) {
    charPropsRef r = newCharProps();
    r->bold = Bold;
    r->italic = Italic;
    r->underline = Underline;
    r->textcolor = TextColor;
    r->strikeout = StrikeOut;
    r->linenum = 1;
    r->isLineBreak = i == 0;
    records << r;
  }
  RunStyle run;
  int p = 0;
  for (const QString& piece : style.split(QChar(0x00AC))) {
    if (piece.isEmpty()) continue;
    const qsizetype bar = piece.indexOf(QLatin1Char('|'));
    bool ok = false;
    const int q = bar < 0 ? 0 : piece.left(bar).toInt(&ok);
    // A record that names no character of the text is left out; the rest still load.
    if (!ok || q < 1 || q > n) continue;
    const QString flags = piece.mid(bar + 1);
    for (int i = p; i < q - 1; ++i) run.applyTo(*records.at(i));
    const bool lineBreak = CanvasFieldGlobals::getBoolean(flagValue(flags, 15, 15));
    // A paragraph break after the first character keeps the style running through it.
    if (q == 1 || !lineBreak) run = styleOf(flags);
    charProps& r = *records.at(q - 1);
    if (lineBreak) {
      styleOf(flags).applyTo(r);
      r.alignment = flagValue(flags, 13, 13);
      r.element = flagValue(flags, 14, 14);
    } else {
      run.applyTo(r);
    }
    p = q;
  }
  if (p > 0)
    for (int i = p; i < n; ++i) run.applyTo(*records.at(i));
}

void CanvasField::setHTextAndStyle(const QString& text, const QString& style) {
  TW_TRAIL("CanvasField.setHTextAndStyle");
  loadHFText(text, style, Header, HeaderProps);
}

void CanvasField::setFTextAndStyle(const QString& text, const QString& style) {
  TW_TRAIL("CanvasField.setFTextAndStyle");
  loadHFText(text, style, Footer, FooterProps);
}

// ---- Placeholders and drawing ----

QString CanvasField::expandPlaceholders(const QString& text, const charPropsArray& records, int page,
                                        QList<int>& recordOf) const {
  TW_TRAIL("CanvasField.expandPlaceholders");
  const int shown = page + (HFirstPage > 0 ? HFirstPage : 1) - 1;
  auto replacement = [&](const QString& token, bool& known) -> QString {
    known = true;
    const QString t = token.toLower();
    if (t == QLatin1String("<title>"))
      return Methods::ProjectTitle.isEmpty() ? QStringLiteral("Untitled Project") : Methods::ProjectTitle;
    if (t == QLatin1String("<author>"))
      return Methods::Author.isEmpty() ? QStringLiteral("Project Author") : Methods::Author;
    if (t == QLatin1String("<current date>")) return Methods::CurrentDate;
    if (t == QLatin1String("<creation date>")) return Methods::CreationDate;
    if (t == QLatin1String("<copyright>")) return Methods::Copyright;
    if (t == QLatin1String("<page>")) return QString::number(shown);
    if (t == QLatin1String("<page x of y>"))
      return QStringLiteral("Page ") + QString::number(shown) + QStringLiteral(" of ") + QString::number(Pages);
    known = false;
    return QString();
  };

  QString out;
  recordOf.clear();
  auto append = [&](const QString& piece, int record) {
    out += piece;
    for (qsizetype i = 0; i < piece.size(); ++i) recordOf << record;
  };
  // A token being collected keeps each character's record, so that a bracketed word that is no
  // placeholder, or a "<" never closed, can still be shown as typed in its own style.
  QStringList token;
  QList<int> tokenRecords;
  auto flushToken = [&] {
    for (int i = 0; i < token.size(); ++i) append(token.at(i), tokenRecords.at(i));
    token.clear();
    tokenRecords.clear();
  };
  for (int k = 0; k < text.size(); ++k) {
    if (k >= records.size() || !records.at(k)) continue;  // characters without a record are not drawn
    const QString c(text.at(k));
    if (c == QLatin1String("<")) {
      flushToken();
      token << c;
      tokenRecords << k;
    } else if (c == QLatin1String(">") && !token.isEmpty()) {
      token << c;
      tokenRecords << k;
      bool known = false;
      const QString value = replacement(token.join(QString()), known);
      if (known) {
        token.clear();
        tokenRecords.clear();
        append(value, k);  // a replacement takes the style of the closing ">"
      } else {
        flushToken();
      }
    } else if (!token.isEmpty()) {
      token << c;
      tokenRecords << k;
    } else {
      append(c, k);
    }
  }
  flushToken();
  return out;
}

QString CanvasField::headerFooterText(int page, bool header, QList<int>* recordOf) const {
  const bool shown = header ? ShowHeader : ShowFooter;
  const bool onFirst = header ? HOnFirstPage : FOnFirstPage;
  if (!shown || page < 1 || (page == 1 && !onFirst)) return {};
  QList<int> records;
  const QString line = expandPlaceholders(header ? Header : Footer, header ? HeaderProps : FooterProps, page, records);
  if (recordOf) *recordOf = records;
  return line;
}

void CanvasField::drawHFLine(QImage& pic, int page, int y, bool header) {
  if (pic.isNull()) return;
  QList<int> recordOf;
  const QString line = headerFooterText(page, header, &recordOf);
  if (line.isEmpty()) return;
  const charPropsArray& records = header ? HeaderProps : FooterProps;
  const double size = (header ? HFontSize : FFontSize) * double(Zoom);

  auto fontOf = [&](const charProps& r) { return makeFont(size, r.bold, r.italic, r.underline); };
  // The width used for alignment: every run of one record measured whole, as pieces are.
  int total = 0;
  for (qsizetype i = 0; i < line.size();) {
    qsizetype j = i;
    // A run never ends inside a surrogate pair, which is measured and drawn as one character.
    while (j < line.size() && (recordOf.at(j) == recordOf.at(i) || (line.at(j).isLowSurrogate() && j > i)))
      ++j;
    total += layout::toPixels(QFontMetricsF(fontOf(*records.at(recordOf.at(i)))).horizontalAdvance(line.mid(i, j - i)));
    i = j;
  }
  const double zr = double(zoomratio);
  const double L = (header ? HLM : FLM) * zr;
  const double R = (header ? HRM : FRM) * zr;
  const double W = getWidth();
  const int alignment = records.isEmpty() || !records.at(0) ? 0 : records.at(0)->alignment;
  double x = alignment == 1 ? (W - L - R - total) / 2 + L : alignment == 2 ? W - R - total : L;
  int pen = layout::toPixels(x);
  if (!header) y += layout::toPixels(QFontMetricsF(makeFont(size, false, false, false)).height());

  QPainter g(&pic);
  for (qsizetype i = 0; i < line.size(); ++i) {
    const charProps& r = *records.at(recordOf.at(i));
    QString c(line.at(i));
    if (line.at(i).isHighSurrogate() && i + 1 < line.size() && line.at(i + 1).isLowSurrogate()) c += line.at(++i);
    const QFont font = fontOf(r);
    g.setFont(font);
    g.setPen(r.textcolor);
    g.drawText(QPointF(pen, y), c);
    pen += layout::toPixels(QFontMetricsF(font).horizontalAdvance(c));
  }
}

void CanvasField::drawHeader(QImage& pic, int page, int y) {
  TW_TRAIL("CanvasField.drawHeader");
  drawHFLine(pic, page, y, true);
}

void CanvasField::drawFooter(QImage& pic, int page, int y) {
  TW_TRAIL("CanvasField.drawFooter");
  drawHFLine(pic, page, y, false);
}

// ---- Continued labels ----

int CanvasField::elementMarginPixels(const QString& inches) const {
  // The leading decimal number of the text; none reads as 0.
  static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
  const QRegularExpressionMatch m = leading.match(inches);
  const double value = m.hasMatch() ? m.captured(1).toDouble() : 0.0;
  return layout::inchesToPixels(value, double(zoomratio));
}

bool CanvasField::renderContinued(int line) const {
  TW_TRAIL("CanvasField.renderContinued");
  if (line < 1 || line >= PageAtLine.size() || line >= nLines.size()) return false;
  if (PageAtLine.at(line) < 2) return false;
  const int start = nLines.at(line);
  auto opensHeading = [this](int p) {
    if (p < 1 || p > propsUBound() || !props.at(p)) return false;
    return props.at(p)->isLineBreak && props.at(p)->element == 1;
  };
  // A page that begins with a scene heading, or with the break that opens one, starts a scene.
  if (start - 1 > 1 && opensHeading(start - 1)) return false;
  if (opensHeading(start)) return false;
  return true;
}

namespace {

int elementAt(const charPropsArray& props, int position) {
  return position >= 1 && position < props.size() && props.at(position) ? props.at(position)->element : 0;
}

// Nearest format record of the element at or before a position; 0 when there is none.
int formatRecordBack(const charPropsArray& props, int from, int element) {
  for (int p = std::min<int>(from, int(props.size()) - 1); p >= 1; --p)
    if (props.at(p) && props.at(p)->isLineBreak && props.at(p)->element == element) return p;
  return 0;
}

}  // namespace

QList<CanvasField::PageLabel> CanvasField::pageTopLabels(int y, int lineStart, int line, int width) const {
  QList<PageLabel> labels;
  if (!ScriptFormat || line < 1 || line >= PageAtLine.size()) return labels;
  const int page = PageAtLine.at(line);
  if (page < 2) return labels;
  const int last = lineStart > 1 ? lineStart - 1 : 1;  // the previous page's last character
  const int format = getLastBreak(last);
  const double zr = double(zoomratio);

  if (showSTop && renderContinued(line)) {
    int heading = 0;
    if (numberContinueds || sceneNumberLeft || sceneNumberRight) heading = formatRecordBack(props, last, 1);
    QString label = STopLabel;
    if (numberContinueds) {
      const int headingLine = heading >= 1 ? props.at(heading)->linenum : 0;
      const int count = page - PageAtLine.value(headingLine, 0);
      if (count >= 2) label += QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
    }
    const int Y = layout::toPixels(y + hOffset + (ShowHeader ? 20 : 40) * zr);
    const int X = elementMarginPixels(getElementLM(1));
    labels.append({label, X, Y, Bold});

    if (heading >= 1 && (sceneNumberLeft || sceneNumberRight)) {
      int number = getSceneNumber(heading);
      if (line == 2 && !Text.isEmpty() && Text.at(0) == edittext::CR) number = 2;
      if (number > 0) {
        const QString digits = QString::number(number);
        if (sceneNumberLeft) {
          int x = layout::toPixels(sceneNumberLM * zr);
          if (X - 15 * zr < x) x = layout::toPixels(X - 15 * zr);
          labels.append({digits, x, Y, sceneNumberBold});
        }
        if (sceneNumberRight) {
          const int R = elementMarginPixels(getElementRM(1));
          int x = layout::toPixels(width - sceneNumberRM * zr);
          if (x < width - R + 10 * zr) x = layout::toPixels(width - R + 10 * zr);
          labels.append({digits, x, Y, sceneNumberBold});
        }
      }
    }
  }

  const int element = elementAt(props, format);
  if (SmartBreaks && showDTop && (element == 4 || element == 5)) {
    QString name;
    const int character = formatRecordBack(props, last, 3);
    if (character >= 1) {
      // The name follows the carriage return that opens it; a first paragraph has none.
      const int from = character == 1 && !Text.startsWith(edittext::CR) ? 0 : character;
      const int end = std::min<int>(int(Text.indexOf(edittext::CR, from)), propsUBound());
      name = Text.mid(from, (end < 0 ? propsUBound() : end) - from);
    }
    const QString label = (name.toUpper() + QLatin1Char(' ') + DTopLabel).trimmed();
    labels.append({label, elementMarginPixels(getElementLM(3)), y + getTopMargin() + ascent - Lineheight, Bold});
  }
  return labels;
}

void CanvasField::drawPageTop(QImage& pic, int y, int lineStart, int line) {
  TW_TRAIL("CanvasField.drawPageTop");
  if (pic.isNull()) return;
  drawLabels(pic, pageTopLabels(y, lineStart, line, pic.width()));
}

void CanvasField::drawLabels(QImage& pic, const QList<PageLabel>& labels) {
  if (labels.isEmpty()) return;
  QPainter g(&pic);
  QFont font = makeFont(TextSize * double(Zoom), Bold, Italic, Underline);
  g.setPen(TextColor);
  for (const PageLabel& label : labels) {
    font.setBold(label.bold);
    g.setFont(font);
    g.drawText(QPointF(label.x, label.y), label.text);
  }
}

QList<CanvasField::PageLabel> CanvasField::pageBottomLabels(int y, int pageEdge, int nextStart, int nextLine,
                                                            int width) const {
  QList<PageLabel> labels;
  if (!ScriptFormat) return labels;
  const int format = getLastBreak(nextStart > 1 ? nextStart - 1 : 1);
  const double zr = double(zoomratio);
  const int element = elementAt(props, format);
  if (SmartBreaks && showDBottom && (element == 4 || element == 5))
    labels.append({DBottomLabel, elementMarginPixels(getElementLM(3)), y + Lineheight, Bold});
  if (showSBottom && renderContinued(nextLine)) {
    const QFont font = makeFont(TextSize * double(Zoom), Bold, Italic, Underline);
    const int Y = ShowFooter ? pageEdge - fOffset : layout::toPixels(pageEdge - 30 * zr);
    const double R = elementMarginPixels(getElementRM(1));
    const int X = layout::toPixels(width - R - QFontMetricsF(font).horizontalAdvance(SBottomLabel));
    labels.append({SBottomLabel, X, Y, Bold});
  }
  return labels;
}

void CanvasField::drawPageBottom(QImage& pic, int y, int pageEdge, int nextStart, int nextLine) {
  TW_TRAIL("CanvasField.drawPageBottom");
  if (pic.isNull()) return;
  drawLabels(pic, pageBottomLabels(y, pageEdge, nextStart, nextLine, pic.width()));
}

CanvasField::PageContents CanvasField::pageContents(int page) {
  PageContents contents;
  int first = 0, last = 0;
  for (int line = 1; line <= lines && line < PageAtLine.size() && line + 1 < nLines.size(); ++line) {
    if (PageAtLine.at(line) != page) continue;
    if (!first) first = line;
    last = line;
  }
  if (!first) return contents;
  const int width = getWidth();
  contents.header = headerFooterText(page, true);
  contents.footer = headerFooterText(page, false);
  contents.top = pageTopLabels(0, nLines.at(first), first, width);
  for (int line = first; line <= last; ++line) {
    QString text = Text.mid(nLines.at(line) - 1, nLines.at(line + 1) - nLines.at(line));
    if (text.endsWith(edittext::CR)) text.chop(1);
    contents.lines << text;
  }
  // The last page closes without labels below it.
  if (page < Pages) contents.bottom = pageBottomLabels(0, 0, nLines.at(last + 1), last + 1, width);
  return contents;
}
