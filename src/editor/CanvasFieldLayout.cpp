// What the text model and the set-up need of layout and drawing: display lines by paragraph,
// the width tables, the text picture, the caret and the element formats. Line breaking at the
// margins, pagination and styled drawing replace the simple forms here as the editor grows.
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>

#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/RuntimeException.h"

namespace {
const QChar CR(13);

// Inches as text ("1.25") to pixels at the screen resolution and zoom.
int inchesToPixels(const QString& inches, float zoomratio) {
  bool ok = false;
  const double value = inches.toDouble(&ok);
  if (!ok) return 0;
  return int(value * CanvasFieldGlobals::screenDPI * zoomratio);
}
}  // namespace

// ---- Element formats ----

QString CanvasField::elementPrefix(int element) {
  static const char* const prefixes[8] = {"General",       "Slug",     "Action",     "Character",
                                          "Parenthetical", "Dialogue", "Transition", "Shot"};
  return element >= 0 && element < 8 ? QString::fromLatin1(prefixes[element]) : QString();
}

int CanvasField::getSpaceBefore(int element) const {
  TW_TRAIL("CanvasField.getSpaceBefore");
  if (!ScriptFormat || elementPrefix(element).isEmpty()) return 0;
  return elementDict.value(elementPrefix(element) + QStringLiteral("SB")).toInt();
}

int CanvasField::getAlignment(int element) const {
  TW_TRAIL("CanvasField.getAlignment");
  if (!ScriptFormat || elementPrefix(element).isEmpty()) return 0;
  return elementDict.value(elementPrefix(element) + QStringLiteral("Alignment")).toInt();
}

int CanvasField::getLineSpacing(int element) const {
  TW_TRAIL("CanvasField.getLineSpacing");
  if (!ScriptFormat || elementPrefix(element).isEmpty()) return 0;
  return elementDict.value(elementPrefix(element) + QStringLiteral("LS")).toInt();
}

QString CanvasField::getElementLM(int element) const {
  TW_TRAIL("CanvasField.getElementLM");
  return elementDict.value(elementPrefix(element) + QStringLiteral("LM")).toString();
}

QString CanvasField::getElementRM(int element) const {
  TW_TRAIL("CanvasField.getElementRM");
  return elementDict.value(elementPrefix(element) + QStringLiteral("RM")).toString();
}

int CanvasField::getLM(int position) const {
  TW_TRAIL("CanvasField.getLM");
  if (propsUBound() < 1) return 0;
  const charProps* r = props.at(std::clamp(position, 1, propsUBound())).get();
  if (!r) return 0;
  if (r->LM != QLatin1String("0.00")) return inchesToPixels(r->LM, zoomratio);
  if (ScriptFormat) return inchesToPixels(getElementLM(r->element), zoomratio);
  return 0;
}

int CanvasField::getRM(int position) const {
  TW_TRAIL("CanvasField.getRM");
  if (propsUBound() < 1) return 0;
  const charProps* r = props.at(std::clamp(position, 1, propsUBound())).get();
  if (!r) return 0;
  if (r->RM != QLatin1String("0.00")) return inchesToPixels(r->RM, zoomratio);
  if (ScriptFormat) return inchesToPixels(getElementRM(r->element), zoomratio);
  return 0;
}

namespace {
// The line-break records of the paragraphs that hold the characters from `first` to `last`.
QList<int> paragraphBreaks(const CanvasField& field, int first, int last) {
  QList<int> breaks{field.getLastBreak(std::max(first - 1, 1))};
  for (int q = std::max(first, breaks.first() + 1); q <= last - 1 && q <= field.Text.size(); ++q)
    if (field.Text.at(q - 1) == CR) breaks.append(q);
  return breaks;
}
}  // namespace

void CanvasField::setAlignment(int alignment) {
  TW_TRAIL("CanvasField.setAlignment");
  if (propsUBound() < 1) return;
  alignment = std::clamp(alignment, 0, 3);
  const int last = TextSelected ? SelStart + SelLength - 1 : SelStart;
  for (int b : paragraphBreaks(*this, SelStart, last))
    if (b <= propsUBound() && props.at(b)) props.at(b)->alignment = alignment;
  SelAlignment = alignment;
  formatCall = true;
  wrapText(QString(), QString(), false, int(Text.size()));
  renderText(true);
  drawTextPic();
}

void CanvasField::setElement(int element) {
  TW_TRAIL("CanvasField.setElement");
  if (propsUBound() < 1) return;
  element = std::clamp(element, 0, 7);
  const int last = TextSelected ? SelStart + SelLength - 1 : SelStart;
  for (int b : paragraphBreaks(*this, SelStart, last)) {
    if (b > propsUBound() || !props.at(b)) continue;
    charProps& r = *props.at(b);
    r.element = element;
    r.alignment = getAlignment(element);
    r.spacebefore = getSpaceBefore(element);
    r.linespacing = float(getLineSpacing(element));
    r.LM = r.RM = QStringLiteral("0.00");
    // The characters of the paragraph carry its element too.
    const int end = std::min(getNextBreak(b), propsUBound() + 1);
    for (int q = b + 1; q < end; ++q)
      if (props.at(q)) {
        props.at(q)->element = element;
        props.at(q)->alignment = r.alignment;
      }
  }
  SelElement = element;
  SelAlignment = getAlignment(element);
  SelSpaceBefore = getSpaceBefore(element);
  SelLineSpacing = getLineSpacing(element);
  SelLM = SelRM = QStringLiteral("0.00");
  wrapText(QString(), QString(), false, int(Text.size()));
  renderText(true);
  drawTextPic();
  raise(FieldModified);
}

// ---- Style at the caret ----

void CanvasField::setStyle() {
  TW_TRAIL("CanvasField.setStyle");
  const bool moved = SelStart != lastselstart;
  if ((moved || ForcesetStyle) && !Dragging && !JustDragged && propsUBound() >= 1) {
    const int before = std::clamp(SelStart - 1, 1, propsUBound());
    if (const charProps* r = props.at(before).get(); r && !linebreak) {
      SelBold = r->bold;
      SelItalic = r->italic;
      SelUnderline = r->underline;
      SelColor = r->textcolor;
      SelStrikeOut = r->strikeout;
    }
    if (const charProps* b = props.at(getLastBreak(before)).get()) {
      SelElement = b->element;
      SelAlignment = b->alignment;
      SelSpaceBefore = b->spacebefore;
      SelLineSpacing = qRound(b->linespacing);
      SelLM = b->LM;
      SelRM = b->RM;
    }
    updateRuler(SelStart);
  }
  linebreak = false;
  if ((moved && !NoSetStyle) || ForcesetStyle) {
    if (typing)
      selChangeUpdate = true;
    else
      raise(SelChange);
  }
  ForcesetStyle = false;
  lastselstart = SelStart;
}

void CanvasField::updateRuler(int) {
  TW_TRAIL("CanvasField.updateRuler");
  // The ruler follows the caret paragraph's indents once it draws its markers.
}

// ---- Display lines ----

void CanvasField::wrapText(const QString&, const QString&, bool, int) {
  TW_TRAIL("CanvasField.WrapText");
  // One display line per paragraph; a line holds its closing carriage return, and a text that
  // ends with one has an empty last line for the caret.
  nLines = {0};
  textOnline.clear();
  sceneNumbers = {0};
  const int length = int(Text.size());
  int start = 1;
  for (int i = 1; i <= length; ++i) {
    if (Text.at(i - 1) != CR) continue;
    nLines.append(start);
    textOnline.insert(int(nLines.size()) - 1, Text.mid(start - 1, i - start + 1));
    start = i + 1;
  }
  nLines.append(start);
  textOnline.insert(int(nLines.size()) - 1, Text.mid(start - 1));
  lines = int(nLines.size()) - 1;
  nLines.append(length + 1);

  for (int k = 1; k <= lines; ++k) {
    const int first = nLines.at(k);
    for (int q = first; q < nLines.at(k + 1) && q <= propsUBound(); ++q) {
      if (!props.at(q)) continue;
      props.at(q)->linenum = k;
      props.at(q)->lineStart = q == first;
    }
    if (ScriptFormat && first <= propsUBound()) {
      const charProps* b = props.at(getLastBreak(std::max(first - 1, 1))).get();
      if (b && b->element == 1 && first <= length) sceneNumbers.append(k);
    }
  }

  lastPageCount = Pages;
  Pages = 1;
  PageAtLine = QList<int>(lines + 1, 1);
  PageAtLine[0] = 0;
  if (PageStartID.size() < 2) PageStartID = {QString(), CanvasFieldGlobals::generateID()};
  if (propsUBound() >= 1 && props.at(1)) props.at(1)->ID = PageStartID.at(1);
}

int CanvasField::getLine(int position) const {
  TW_TRAIL("CanvasField.getLine");
  if (lines < 1 || nLines.size() < 2) return 1;
  // The last line whose first position is at or before the position.
  const auto begin = nLines.cbegin() + 1, end = nLines.cbegin() + 1 + lines;
  const auto it = std::upper_bound(begin, end, position);
  return std::clamp(int(it - begin), 1, lines);
}

void CanvasField::setCharPos() {
  TW_TRAIL("CanvasField.setCharPos");
  const int line = std::clamp(currentline, 1, std::max(lines, 1));
  const int first = line < nLines.size() ? nLines.at(line) : 1;
  charPos = SelStart - first + 1;
}

// ---- Fonts and pictures ----

QFont CanvasField::makeFont(double pixelSize, bool bold, bool italic, bool underline) const {
  // Geometry is pixels at 72 dots per inch, where a point is a pixel.
  QFont font(TextFont);
  font.setPixelSize(std::max(1, qRound(pixelSize)));
  font.setBold(bold);
  font.setItalic(italic);
  font.setUnderline(underline);
  return font;
}

void CanvasField::createFontArrays() {
  TW_TRAIL("CanvasField.createFontArrays");
  const QStringList& chars = CanvasFieldGlobals::fontArray();
  const double size = TextSize > 0 ? TextSize : 12;
  const double zoom = Zoom > 0 ? Zoom : 1;
  auto measure = [&](QList<int>& table, double pixels, bool bold, bool italic, bool underline) {
    const QFontMetricsF metrics(makeFont(pixels, bold, italic, underline));
    table = QList<int>(chars.size(), 0);
    for (int k = 1; k < chars.size(); ++k) table[k] = qRound(metrics.horizontalAdvance(chars.at(k)));
  };
  measure(regWidths, size * zoom, false, false, false);
  measure(boldWidths, size * zoom, true, false, false);
  measure(italicWidths, size * zoom, false, true, false);
  measure(biuWidths, size * zoom, true, true, true);
  measure(WrapregWidths, size, false, false, false);
  measure(WrapboldWidths, size, true, false, false);
  measure(WrapitalicWidths, size, false, true, false);
  measure(WrapbiuWidths, size, true, true, true);

  const QFontMetricsF unzoomed(makeFont(size, false, false, false));
  const QFontMetricsF zoomed(makeFont(size * zoom, false, false, false));
  const QString sample = QStringLiteral("The quick brown fox jumps over the lazy dog.");
  const double base = unzoomed.horizontalAdvance(sample);
  zoomratio = base > 0 ? float(zoomed.horizontalAdvance(sample) / base) : float(zoom);
  zoomlineheight = int(unzoomed.height() * zoomratio);
  bracketWidth = qRound(unzoomed.horizontalAdvance(QLatin1Char('(')));
  fixedPitchFont = qFuzzyCompare(unzoomed.horizontalAdvance(QLatin1Char('i')), unzoomed.horizontalAdvance(QLatin1Char('W')));
}

int CanvasField::getWidth() {
  TW_TRAIL("CanvasField.getWidth");
  if (PageView || PrintWrap) {
    if (PageWidth <= 0) PageWidth = int(CanvasFieldGlobals::screenDPI * 8.5);
    return int(PageWidth * (zoomratio > 0 ? zoomratio : 1));
  }
  if (!Multiline) {
    const QFontMetrics metrics(makeFont(TextSize * (Zoom > 0 ? Zoom : 1), Bold, Italic, Underline));
    return metrics.horizontalAdvance(Text) + 2 * Padding + width();
  }
  return std::max(width(), MinWrapWidth);
}

void CanvasField::createPic(QImage& pic, int width, int height) {
  TW_TRAIL("CanvasField.createPic");
  width = std::max(width, 1);
  height = std::max(height, 1);
  const bool own = &pic == &textpic || &pic == &seltextpic;
  if (pic.isNull() || !own || pic.size() != QSize(width, height))
    pic = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  pic.fill(BackColor);
}

// ---- Drawing ----

void CanvasField::renderText(bool) {
  TW_TRAIL("CanvasField.renderText");
  if (Lineheight < 1) return;
  createPic(textpic, getWidth(), std::max(height(), Lineheight));
  linesperscreen = std::max(1, textpic.height() / Lineheight);
  firstline = std::clamp(firstline, 1, std::max(lines, 1));
  lastline = std::min(std::max(lines, 1), firstline + linesperscreen - 1);

  QPainter painter(&textpic);
  painter.setFont(makeFont(TextSize * Zoom, Bold, Italic, Underline));
  painter.setPen(TextColor);
  const int ascentNow = painter.fontMetrics().ascent();
  ascent = ascentNow;
  const int left = PrintWrap || PageView ? LeftMargin : Padding;
  QHash<int, linePropsRef> drawn;
  for (int k = firstline; k <= lastline; ++k) {
    QString line = textOnline.value(k);
    if (line.endsWith(CR)) line.chop(1);
    const int y = (k - firstline) * Lineheight;
    const int first = k < nLines.size() ? nLines.at(k) : 1;
    const int x = left + getLM(getLastBreak(std::max(first - 1, 1)));
    painter.drawText(x, y + ascentNow, line);
    xOffset.insert(k, x);
    yOffset.insert(k, y);
    charPropsArray lineRecords;
    for (int q = first; q < first + textOnline.value(k).size() && q <= propsUBound(); ++q) lineRecords.append(props.at(q));
    const charProps* b = props.value(getLastBreak(first)).get();
    drawn.insert(k, std::make_shared<lineProps>(textOnline.value(k), QImage(), lineRecords, QString::number(x),
                                                b ? qRound(b->linespacing) : 0, b ? b->spacebefore : 0,
                                                b ? b->LM : QString(), b ? b->RM : QString(),
                                                CanvasFieldGlobals::autoCompleting && k == currentline, y, false));
  }
  oldLineProps = drawn;
}

void CanvasField::drawTextPic() {
  TW_TRAIL("CanvasField.drawTextPic");
  update();
}

void CanvasField::SetPic() {
  TW_TRAIL("CanvasField.SetPic");
  update();
  if (UpdateStatusBar) UpdateStatusBar(this, getPageInfo());
}

QString CanvasField::getPageInfo() const {
  TW_TRAIL("CanvasField.getPageInfo");
  if (!Multiline || !PrintWrap) return QString();
  const bool caretVisible = currentline >= firstline && currentline <= lastline;
  const int line = caretVisible ? currentline : firstline;
  const int page = line >= 1 && line < PageAtLine.size() ? PageAtLine.at(line) : Pages;
  return QStringLiteral("Page %1 of %2").arg(page).arg(Pages);
}

void CanvasField::setCaret() {
  TW_TRAIL("CanvasField.setCaret");
  const int line = std::clamp(currentline, 1, std::max(lines, 1));
  const QString text = textOnline.value(line);
  const QFontMetrics metrics(makeFont(TextSize * (Zoom > 0 ? Zoom : 1), Bold, Italic, Underline));
  XPos = xOffset.value(line) + metrics.horizontalAdvance(text.left(std::max(charPos - 1, 0)));
  YPos = yOffset.value(line);
  if (NoSelChange)
    NoSelChange = false;
  else
    setStyle();
}

void CanvasField::redrawField(bool full) {
  TW_TRAIL("CanvasField.redrawField");
  wrapText(QString(), QString(), false, int(Text.size()));
  currentline = getLine(SelStart);
  setCharPos();
  if (TextSelected) {
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  }
  renderText(true);
  setCaret();
  if (full) {
    SetPic();
    if (focusPolicy() != Qt::NoFocus) setFocus();
  } else {
    drawTextPic();
  }
}
