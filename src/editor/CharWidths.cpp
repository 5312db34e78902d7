// Character width tables: each editor measures its font once per style into integer tables and
// from then on measures text by look-up. Tables are indexed by code point; the 257 entries of a
// table cover codes 0 to 256, and every other code point is measured on first use and kept, so
// "é", "—" and "“" each have their own width.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>

#include "editor/CanvasField.h"
#include "editor/LayoutUnits.h"
#include "platform/Fonts.h"
#include "platform/RuntimeException.h"

namespace {

const QString calibrationSentence = QStringLiteral(
    "This is a lovely day AND THE SUN IS SHINING and EVERYONE IS HAPPY SO BE HAPPY TOO AND STOP MOANING ABOUT "
    "WHAT IS WRONG WITH YOUR LIFE you silly little person!");

constexpr int TableSize = 257;

// Stored font names stay as they are; drawing and measuring map them to installed fonts.
void installFontSubstitutions() { platform::installFonts(); }

// The table of one font, measured once a run: the editors share their fonts, and each measures
// again on every change of size or zoom. The key holds the family the font resolves to, so a
// font installed later is measured afresh.
QList<int> tableOf(const QFont& font) {
  static QHash<QString, QList<int>> measured;
  const QString key = font.key() + QLatin1Char('|') + QFontInfo(font).family();
  if (const auto found = measured.constFind(key); found != measured.constEnd()) return *found;
  const QFontMetricsF metrics(font);
  QList<int> table{0};
  table.reserve(TableSize);
  for (char32_t code = 1; code < TableSize; ++code) {
    // A printing character measures the same alone as in a one-character string, so it takes
    // its glyph's advance without shaping; controls and format characters keep the string's.
    const QChar c(code);
    const QChar::Category kind = c.category();
    const bool shaped = kind == QChar::Other_Control || kind == QChar::Other_Format || kind == QChar::Separator_Line ||
                        kind == QChar::Separator_Paragraph;
    table.append(layout::toPixels(shaped ? metrics.horizontalAdvance(QString(c)) : metrics.horizontalAdvance(c)));
  }
  measured.insert(key, table);
  return table;
}

// Fills the four tables of one set; the styled tables keep only element 0 when the control is not
// styled.
void fillTables(const std::array<QList<int>*, 4>& tables, const std::array<QFont, 4>& fonts, bool styled) {
  for (int style = 0; style < 4; ++style) {
    QList<int>& table = *tables[style];
    if (style > 0 && !styled)
      table = QList<int>{0};
    else
      table = tableOf(fonts[style]);
  }
}

}  // namespace

void CanvasField::createFontArrays() {
  TW_TRAIL("CanvasField.createFontArrays");
  installFontSubstitutions();
  const double size = TextSize > 0 ? TextSize : 12;
  const double zoom = Zoom > 0 ? Zoom : 1;
  const double screenSize = size * zoom;
  const double wrapSize = PrintWrap ? size : screenSize;

  // Wrap set, measured in plain style at the wrap size.
  std::array<QFont, 4> wrapFonts = {makeFont(wrapSize, false, false, false), makeFont(wrapSize, true, false, false),
                                    makeFont(wrapSize, false, true, false), makeFont(wrapSize, true, true, true)};
  createPic(textpic, getWidth(), height());
  const QFontMetricsF plain(wrapFonts[0]);
  const int wrapSentence = layout::toPixels(plain.horizontalAdvance(calibrationSentence));
  const int textHeight = layout::toPixels(plain.height());
  bracketWidth = layout::toPixels(plain.horizontalAdvance(QLatin1Char('(')));
  fillTables({&WrapregWidths, &WrapboldWidths, &WrapitalicWidths, &WrapbiuWidths}, wrapFonts, Styled);
  for (int style = 0; style < 4; ++style) widthFonts[style] = wrapFonts[style];

  if (Multiline || SlugFormat) {
    std::array<QFont, 4> screenFonts = {
        makeFont(screenSize, false, false, false), makeFont(screenSize, true, false, false),
        makeFont(screenSize, false, true, false), makeFont(screenSize, true, true, true)};
    createPic(textpic, getWidth(), height());
    const int screenSentence =
        layout::toPixels(QFontMetricsF(makeFont(screenSize, Bold, Italic, Underline)).horizontalAdvance(calibrationSentence));
    fillTables({&regWidths, &boldWidths, &italicWidths, &biuWidths}, screenFonts, Styled);
    for (int style = 0; style < 4; ++style) widthFonts[4 + style] = screenFonts[style];
    zoomratio = wrapSentence > 0 ? float(screenSentence) / float(wrapSentence) : float(zoom);
    zoomlineheight = layout::toPixels(textHeight * double(zoomratio));
    fixedPitchFont = false;
  } else {
    zoomratio = 1.0f;
    zoomlineheight = textHeight;
  }
  for (auto& cache : wideWidths) cache.clear();
}

int CanvasField::charWidth(int set, int style, char32_t codePoint) const {
  const QList<int>* tables[8] = {&WrapregWidths, &WrapboldWidths, &WrapitalicWidths, &WrapbiuWidths,
                                 &regWidths,     &boldWidths,     &italicWidths,     &biuWidths};
  int index = std::clamp(set, 0, 1) * 4 + std::clamp(style, 0, 3);
  // An unstyled control keeps only element 0 of its style tables: its text measures as regular.
  if (tables[index]->size() <= 1) index -= index % 4;
  const QList<int>& table = *tables[index];
  if (codePoint < char32_t(table.size())) return table.at(int(codePoint));
  if (table.size() <= 1) return 0;  // not measured yet
  QHash<char32_t, int>& cache = wideWidths[index];
  if (const auto found = cache.constFind(codePoint); found != cache.constEnd()) return *found;
  const int width = layout::toPixels(QFontMetricsF(widthFonts[index]).horizontalAdvance(QString::fromUcs4(&codePoint, 1)));
  cache.insert(codePoint, width);
  return width;
}

int CanvasField::widthAt(int set, int position, bool upper) const {
  const int length = int(Text.size());
  if (position < 1 || position > length || position > propsUBound()) return 0;
  const QChar c = Text.at(position - 1);
  char32_t code = c.unicode();
  if (c.isHighSurrogate() && position < length && Text.at(position).isLowSurrogate())
    code = QChar::surrogateToUcs4(c, Text.at(position));
  else if (c.isLowSurrogate() && position > 1 && Text.at(position - 2).isHighSurrogate())
    return 0;  // the pair's width sits on its first half
  if (upper) code = QChar::toUpper(code);
  const charProps* r = props.at(position).get();
  int style = 0;
  if (r) {
    if (r->bold && r->italic && r->underline)
      style = 3;
    else if (r->bold)
      style = 1;
    else if (r->italic)
      style = 2;
  }
  return charWidth(set, style, code);
}

int CanvasField::getStringWidth(int position, bool upper) const {
  TW_TRAIL("CanvasField.getStringWidth");
  if (Text.isEmpty() || position < 1 || position > propsUBound()) return 0;
  return widthAt(Multiline || SlugFormat ? 1 : 0, position, upper);
}
