#include "output/PageLoop.h"

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "output/OutputAssembly.h"
#include "output/PageDevice.h"
#include "output/layout/ModuleLayout.h"
#include "platform/RuntimeException.h"

namespace output {

namespace {

using ::layout::toPixels;

const charProps* recordAt(const BodyDraw& d, int pos) {
  if (pos < 1 || pos > d.propsCount || pos >= d.doc->props.size()) return nullptr;
  return d.doc->props.at(pos).get();
}

// The decimal number an inch text begins with; 0 when it begins with none.
double number(const QString& t) { return CanvasField::leadingNumber(t); }

QString elementKey(int element, bool left) {
  const QString prefix = CanvasField::elementPrefix(element);
  return prefix.isEmpty() ? QString() : prefix + (left ? QStringLiteral("LM") : QStringLiteral("RM"));
}

QString elementValue(const BodyDraw& d, int element, bool left) {
  const QString key = elementKey(element, left);
  if (key.isEmpty()) return {};
  if (!d.elements) throw platform::NilObjectException(QStringLiteral("There are no element settings."));
  if (!d.elements->contains(key)) throw platform::KeyNotFoundException(key);
  return d.elements->value(key).toString();
}

// An element's margin as the labels place it: nothing while the script editor formats no screenplay.
int labelMargin(const BodyDraw& d, int element, bool left) {
  if (!d.elementsFormatted) return 0;
  return toPixels(number(elementValue(d, element, left)) * d.dpi * d.zoom);
}

bool isTrailingSpace(QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == edittext::CR || c == QLatin1Char('\n'); }

int trimmedLength(const QString& s) {
  int n = int(s.size());
  while (n > 0 && isTrailingSpace(s.at(n - 1))) --n;
  return n;
}

// Printers and pictures draw at whole pixels; a PDF keeps the fractions of its widths.
double place(const BodyDraw& d, double v) { return d.wholeUnits ? toPixels(v) : v; }

bool listed(const QList<int>& lines, int line) { return std::binary_search(lines.begin(), lines.end(), line); }

// What a character draws as: a surrogate pair at its first half, nothing at its second; a
// lone half or a carriage return draws nothing.
QString glyphAt(const QString& text, int i) {
  const QChar c = text.at(i);
  if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) return text.mid(i, 2);
  if (c.isSurrogate() || c == edittext::CR || c == QLatin1Char('\t')) return {};
  return QString(c);
}

}  // namespace

BodyDraw bodyDrawOf(const OutputAssembly& m, const layout::ModuleLayout& l, const CanvasField* script) {
  BodyDraw d;
  d.doc = &m.document;
  d.propsCount = m.document.propsCount;
  d.laid = &l.laid;
  d.elements = l.elements;
  d.elementsFormatted = script && script->ScriptFormat;
  if (script) d.labels = layout::LabelSettings::of(*script);
  d.dpi = ::layout::dpi();
  d.pageWidth = l.page.pageWidth;
  d.pageHeight = l.page.pageHeight;
  d.leftMargin = l.page.leftMargin;
  d.rightMargin = l.page.rightMargin;
  d.topMargin = l.page.topMargin;
  d.headerOffset = l.page.headerOffset;
  d.scriptMode = l.scriptMode;
  d.smartBreaks = l.smartBreaks;
  d.useCustomFont = m.useCustomFont;
  d.font = l.font;
  d.size = l.size;
  d.periodFont = l.font;
  d.lineHeight = l.lineHeight;
  d.progress = [](int n) { Methods::updateProgressBar(n); };
  return d;
}

int marginOf(const BodyDraw& d, int pos, bool left) {
  TW_TRAIL(left ? "PrintModule.getLM" : "PrintModule.getRM");
  if (pos < 1 || pos > d.doc->lastIndex()) return 0;
  const charProps* r = d.doc->props.at(pos).get();
  if (!r) throw platform::NilObjectException();
  const QString& own = left ? r->LM : r->RM;
  int m = 0;
  if (own != QLatin1String("0.00"))
    m = toPixels(number(own) * d.dpi);
  else if (d.scriptMode)
    m = r->element >= 0 && r->element <= 7 ? toPixels(number(elementValue(d, r->element, left)) * d.dpi) : 0;
  else
    m = left ? d.leftMargin : d.rightMargin;
  return toPixels(m * d.zoom);
}

double charWidth(const BodyDraw& d, int pos, bool upperCase) {
  const QString& text = d.doc->text;
  if (text.isEmpty() || pos < 1 || pos > d.propsCount || pos > text.size()) return 0;
  const charProps* r = d.doc->props.at(pos).get();
  const int style = r ? layout::WidthTables::styleOf(*r) : 0;
  const QChar c = text.at(pos - 1);
  if (c.isLowSurrogate() && pos >= 2 && text.at(pos - 2).isHighSurrogate()) return 0;
  char32_t code = c.unicode();
  if (c.isHighSurrogate() && pos < text.size() && text.at(pos).isLowSurrogate())
    code = QChar::surrogateToUcs4(c, text.at(pos));
  if (code == 0) return 0;
  if (upperCase) code = QChar::toUpper(code);
  return d.placeWidth ? d.placeWidth(style, code) : d.widths->width(style, code);
}

int lineSpacingExtra(const charPropsArray& props, int limit, int pos, int lineHeight) {
  TW_TRAIL("PrintModule.getlsValue");
  if (pos > limit) return 0;
  for (int k = std::min(pos, int(props.size()) - 1); k >= 1; --k) {
    const charProps* r = props.at(k).get();
    if (!r || !r->isLineBreak) continue;
    if (r->linespacing == 0) return 0;
    if (r->linespacing == 1) return toPixels(lineHeight * 0.5);
    return lineHeight;
  }
  return 0;
}

void renderLine(PageDevice& device, const BodyDraw& d, const QString& lineText, int start, double baseline,
                int breakPos, int lineNo) {
  TW_TRAIL("PrintModule.renderLine");
  if (lineText.isEmpty()) return;
  if (breakPos < 0 || breakPos >= d.doc->props.size()) throw platform::OutOfBoundsException();
  const charProps* rec = d.doc->props.at(breakPos).get();
  if (!rec) throw platform::NilObjectException();

  bool periodPending = d.useCustomFont && lineText.contains(QChar(0));
  const int LM = marginOf(d, breakPos, true);
  const int RM = marginOf(d, breakPos, false);
  const bool upper = d.scriptMode && (rec->element == 1 || rec->element == 3 || rec->element == 6 || rec->element == 7);
  const bool bullet = lineText.at(0) == QChar(0x2022);
  const bool justified = rec->alignment == 3;
  const bool plain = (!listed(d.laid->styledLines, lineNo) || bullet) && !justified;
  const double W = d.pageWidth * d.widthZoom;
  const int n = trimmedLength(lineText);

  double width = 0;
  if (plain) {
    width = device.textWidth(lineText.left(n));
  } else {
    for (int i = 0; i < n; ++i) width += charWidth(d, start + i, upper);
  }

  double pen = LM;
  if (rec->alignment == 1)
    pen = (W - LM - RM - width) / 2 + LM;
  else if (rec->alignment == 2)
    pen = W - RM - width;

  double blank = d.spaceWidth;
  if (justified) {
    const QString trimmed = lineText.left(n);
    const bool spread = !lineText.endsWith(edittext::CR) && lineNo < d.laid->lines && trimmed.contains(QLatin1Char(' '));
    if (spread) {
      const int words = int(trimmed.count(QLatin1Char(' '))) + 1;
      double room = W - (LM + RM);
      if (d.scriptMode && rec->element == 4 && lineNo == rec->linenum + 1) room += d.bracketWidth;
      double ink = 0;
      for (int i = 0; i < n; ++i)
        if (start + i > d.doc->text.size() || d.doc->text.at(start + i - 1) != QLatin1Char(' '))
          ink += charWidth(d, start + i, upper);
      blank = (room - ink) / (words - 1);
    }
  }

  if (d.scriptMode && lineNo > 1 && rec->element == 4 && (rec->alignment == 0 || rec->alignment == 3) &&
      (lineNo != rec->linenum + 1 || (lineNo == 2 && breakPos == 1 && rec->linenum == 1)))
    pen += d.bracketWidth;

  if (plain) {
    device.setStyle(DeviceStyle{bullet, false, false, false});
    device.setColor(QColor(0, 0, 0));
    QString shown = lineText;
    if (periodPending) shown.replace(QChar(0), QLatin1Char(' '));
    shown.remove(edittext::CR);
    device.drawText(place(d, pen - d.xShift), place(d, baseline), shown);
    return;
  }

  QColor color;
  for (int k = 1; k <= lineText.size(); ++k) {
    const int pos = start + k - 1;
    const QChar c = lineText.at(k - 1);
    const double advance = justified && c == QLatin1Char(' ') ? blank : charWidth(d, pos, upper);
    bool drawn = false;
    if (const charProps* r = recordAt(d, pos)) {
      if (c == QLatin1Char('\t')) pen = 200 * d.zoom;
      if (r->textcolor != color) {
        color = r->textcolor;
        device.setColor(color);
      }
      const DeviceStyle style{r->bold, r->italic, r->underline, false};
      if (!(device.style() == style)) device.setStyle(style);
      if (justified && c == QLatin1Char(' ') && blank > 0 && pen + blank < W - RM && r->underline) {
        for (double x = pen; x < pen + advance; x += 1) device.drawText(place(d, x - d.xShift), place(d, baseline), QStringLiteral(" "));
        drawn = true;
      }
      if (r->strikeout) {
        const int s = toPixels(baseline - d.ascent / 3.0);
        device.drawLine(place(d, pen - d.xShift), s, place(d, pen + advance - d.xShift), s);
      }
    }
    if (!drawn) {
      if (periodPending && c == QChar(0)) {
        device.setFont(d.periodFont, d.size * d.zoom);
        device.drawText(place(d, pen - d.xShift), place(d, baseline), QStringLiteral("."));
        device.setFont(d.font, d.size * d.zoom);
        periodPending = false;
      } else {
        const QString glyph = glyphAt(lineText, k - 1);
        if (!glyph.isEmpty() && c != QChar(0)) device.drawText(place(d, pen - d.xShift), place(d, baseline), glyph);
      }
    }
    pen += advance;
  }
}

void renderPageTop(PageDevice& device, const BodyDraw& d, const layout::PageLabels& labels, double y) {
  TW_TRAIL("PrintModule.renderPageTop");
  device.setStyle({});
  device.setColor(QColor(0, 0, 0));
  if (!d.scriptMode) return;
  const double z = d.zoom;
  const int row = toPixels(d.showHeader ? d.hOffset + d.topLabelRow[1] * z : d.hOffset + d.topLabelRow[0] * z);
  if (!labels.topScene.isEmpty())
    device.drawText(toPixels(labelMargin(d, 1, true) - d.xShift), toPixels(row - d.topLift), labels.topScene);
  if (!labels.topDialogue.isEmpty())
    device.drawText(toPixels(labelMargin(d, 3, true) - d.xShift), toPixels(y - d.lineHeight * z), labels.topDialogue);
}

void renderPageBottom(PageDevice& device, const BodyDraw& d, const layout::PageLabels& labels, double y) {
  TW_TRAIL("PrintModule.renderPageBottom");
  device.setStyle({});
  device.setColor(QColor(0, 0, 0));
  if (!d.scriptMode) return;
  const double z = d.zoom;
  if (!labels.bottomDialogue.isEmpty())
    device.drawText(toPixels(labelMargin(d, 3, true) - d.xShift), toPixels(y), labels.bottomDialogue);
  const double row = d.showFooter ? d.pageHeight * z - d.fOffset : d.pageHeight * z - d.bottomLabelRow * z;
  if (!labels.bottomScene.isEmpty()) {
    const double x = d.pageWidth * d.widthZoom - labelMargin(d, 1, false) - device.textWidth(labels.bottomScene) - d.xShift;
    device.drawText(toPixels(x), toPixels(row - d.bottomLift), labels.bottomScene);
  }
}

int drawBody(PageDevice& device, const BodyDraw& d, const BodyWalk& walk) {
  TW_TRAIL("PrintModule.runPrint");
  if (!d.doc || !d.laid || (!d.widths && !d.placeWidth)) throw platform::NilObjectException(QStringLiteral("There is no laid-out document."));
  const layout::LaidOutDocument& laid = *d.laid;
  const QString& text = d.doc->text;
  const int lines = laid.lines;
  if (text.isEmpty() || lines < 1) return 0;
  auto pageOf = [&](int v) { return v >= 1 && v < laid.PageAtLine.size() ? laid.PageAtLine.at(v) : 0; };

  layout::LabelInput li;
  li.text = &text;
  li.props = &d.doc->props;
  li.propsCount = d.propsCount;
  li.laid = &laid;
  li.scriptMode = d.scriptMode;
  li.smartBreaks = d.smartBreaks;
  li.settings = d.labels;
  const QList<layout::PageLabels> labels = layout::continuedLabels(li);
  auto labelsOf = [&](int page) { return page >= 0 && page < labels.size() ? labels.at(page) : layout::PageLabels{}; };

  const double z = d.zoom;
  const double pageTop = d.topMargin * z + d.headerOffset * z + d.ascent - d.yShift;
  int ls = lineSpacingExtra(d.doc->props, d.propsCount, 1, d.lineHeight);

  int first = 1, last = lines;
  if (!walk.printing) {
    auto firstLineOn = [&](int page) {
      for (int v = 1; v <= lines; ++v)
        if (pageOf(v) == page) return v;
      return -1;
    };
    first = std::max(1, firstLineOn(walk.startPage));
    const int after = firstLineOn(walk.startPage + walk.shownPages);
    last = after < 0 || after - 1 < first ? lines : after - 1;
  }

  double y = pageTop;
  bool newPage = true, skipping = false;
  int counter = 1, drawnPages = 0;
  for (int v = first; v <= last; ++v) {
    const int s = laid.nLines.value(v, 1), next = laid.nLines.value(v + 1, s);
    QString lineText = text.mid(s - 1, next - s);
    const int breakPos = layout::getLastBreak(d.doc->props, d.propsCount, s);
    const charProps* rec = recordAt(d, breakPos);
    if (d.scriptMode && rec && (rec->element == 1 || rec->element == 3 || rec->element == 6 || rec->element == 7))
      lineText = lineText.toUpper();
    if (walk.printing && d.progress) d.progress(int(lineText.size()));
    if (walk.printing && counter < walk.firstPage) skipping = true;

    if (newPage) {
      newPage = false;
      if (!skipping) {
        ++drawnPages;
        if (d.showHeader && d.header) {
          d.header(device, pageOf(v));
          device.setFont(d.font, d.size * z);
        }
        renderPageTop(device, d, labelsOf(pageOf(v)), y);
      }
    }
    if (!skipping) {
      renderLine(device, d, lineText, s, y, breakPos, v);
      if (d.lineDrawn) d.lineDrawn(v, y);
    }

    const bool hasNext = v + 1 <= lines;
    if (hasNext && pageOf(v) < pageOf(v + 1)) {
      if (!skipping) {
        renderPageBottom(device, d, labelsOf(pageOf(v)), y + d.lineHeight * z);
        if (d.showFooter && d.footer) {
          d.footer(device, pageOf(v));
          device.setFont(d.font, d.size * z);
        }
      }
      newPage = true;
      ++counter;
    } else if (v == lines && d.showFooter && d.footer && !skipping) {
      d.footer(device, pageOf(v));
    }

    const int k = next - 1;
    const charProps* end = recordAt(d, k);
    const bool endsParagraph = (k > 1 || (k == 1 && text.startsWith(edittext::CR))) && end && end->isLineBreak;
    const double spaceBefore =
        hasNext && pageOf(v) == pageOf(v + 1) && endsParagraph ? double(end->spacebefore) * d.lineHeight : 0;
    if (!hasNext)
      ls = 0;
    else if (endsParagraph)
      ls = lineSpacingExtra(d.doc->props, d.propsCount, k, d.lineHeight);

    if (walk.printing && counter > walk.lastPage) break;
    if (newPage) {
      y = pageTop;
      if (!walk.printing) {
        if (walk.shownPages != 2 || drawnPages >= 2 || !device.newPage()) break;
        device.setFont(d.font, d.size * z);
      } else {
        if (!skipping) device.newPage();
        if (counter >= walk.firstPage && counter <= walk.lastPage) skipping = false;
      }
    } else {
      y += (d.lineHeight + spaceBefore + ls) * z;
    }
  }
  return drawnPages;
}

}  // namespace output
