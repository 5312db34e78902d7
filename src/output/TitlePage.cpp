#include "output/TitlePage.h"

#include <QRegularExpression>

#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "output/PageDevice.h"
#include "platform/RuntimeException.h"

namespace output {

namespace {

const charProps& blankRecord() {
  static const charProps blank;
  return blank;
}

const charProps& recordAt(const TitlePageCopy& copy, int pos) {
  if (pos >= 1 && pos <= copy.count && pos < copy.props.size() && copy.props.at(pos)) return *copy.props.at(pos);
  return blankRecord();
}

charProps* writableAt(TitlePageCopy& copy, int pos) {
  if (pos >= 1 && pos <= copy.count && pos < copy.props.size()) return copy.props.at(pos).get();
  return nullptr;
}

bool isBreakPoint(const QString& text, int i) {
  static const QString breaks = QStringLiteral(" ,-;:!?.");
  static const QString quoted = QStringLiteral(",';:!?.");
  const QChar c = text.at(i - 1);
  if (!breaks.contains(c)) return false;
  if (i < int(text.size())) {
    const QChar next = text.at(i);
    if ((next == QLatin1Char('"') || next == QLatin1Char('\'')) && quoted.contains(c)) return false;
  }
  return true;
}

int lineAdvance(const charProps& r, int lineHeight) {
  if (r.linespacing == 0) return lineHeight;
  if (r.linespacing == 1) return int(lineHeight * 1.5);
  return lineHeight * 2;
}

int trimmedLength(const QString& text) {
  int n = int(text.size());
  while (n > 0 && (text.at(n - 1) == QLatin1Char(' ') || text.at(n - 1) == QLatin1Char('\t') ||
                   text.at(n - 1) == edittext::CR || text.at(n - 1).isSpace()))
    --n;
  return n;
}

}  // namespace

int titleMargin(const QString& inches, int deviceMargin, double zoom) {
  if (!::layout::hasOwnMargin(inches)) return ::layout::toPixels(deviceMargin * zoom);
  static const QRegularExpression leading(QStringLiteral("^\\s*(\\d+\\.?\\d*|\\.\\d+)"));
  const QRegularExpressionMatch m = leading.match(inches);
  const double value = m.hasMatch() ? m.captured(1).toDouble() : 0.0;
  return ::layout::toPixels(value * ::layout::dpi() * zoom);
}

void setTPProps(TitlePageCopy& copy, const QString& text, const charPropsArray& editorProps) {
  TW_TRAIL("setTPProps");
  copy.text = text;
  copy.props.clear();
  copy.props << newCharProps();
  const int n = int(editorProps.size()) - 1;
  for (int i = 1; i <= n; ++i) {
    if (!editorProps.at(i)) throw platform::NilObjectException(QStringLiteral("A title page record is missing."));
    charPropsRef r = newCharProps();
    copyStyleAndFormat(*r, *editorProps.at(i));
    copy.props << r;
  }
  copy.count = std::max(0, n);
}

layout::LaidOutDocument wrapTitlePage(TitlePageCopy& copy, const layout::WidthTables& widths, int lineHeight,
                                      const TitleFrame& frame) {
  TW_TRAIL("wrapTitlePage");
  const QString& text = copy.text;
  const int n = int(text.size());
  auto width = [&](int p) -> int {
    if (p < 1 || p > n) return 0;
    return widths.width(layout::WidthTables::styleOf(recordAt(copy, p)), text.at(p - 1).unicode());
  };
  const int top = frame.topMargin;
  const int bottom = frame.pageHeight - frame.bottomMargin;
  int y = top + lineHeight;

  layout::LaidOutDocument L;
  L.nLines = {0, 1};
  L.PageAtLine = {0, 1};
  L.styledLines.clear();
  L.sceneNumbers = {0};
  int line = 1;
  L.Pages = 1;

  int advance = 0, element = 0, alignment = 0, usable = 0;
  auto takeParagraph = [&](const charProps& r) {
    advance = lineAdvance(r, lineHeight);
    const int lm = titleMargin(r.LM.isEmpty() ? QStringLiteral("0.00") : r.LM, frame.leftMargin);
    const int rm = titleMargin(r.RM.isEmpty() ? QStringLiteral("0.00") : r.RM, frame.rightMargin);
    usable = frame.pageWidth - lm - rm;
  };
  const charProps& first = recordAt(copy, 1);
  takeParagraph(first);
  element = first.element;
  alignment = first.alignment;

  int running = 0, lastBreak = 0;
  bool styled = false, opensLine = false;
  auto noteStyled = [&] {
    if (styled && !L.styledLines.contains(line)) L.styledLines << line;
    styled = false;
  };
  for (int i = 1; i <= n; ++i) {
    if (isBreakPoint(text, i)) lastBreak = i;
    if (running == 0) running = width(i);
    const int next = i < n ? width(i + 1) : 0;
    charProps* r = writableAt(copy, i);
    if (recordAt(copy, i).hasStyle) styled = true;
    const QChar c = text.at(i - 1);
    if (c == edittext::CR) {
      noteStyled();
      if (r) {
        r->lineStart = i == 1 || recordAt(copy, i - 1).isLineBreak;
        r->linenum = line;
      }
      const charProps& para = recordAt(copy, i);
      element = para.element;
      alignment = para.alignment;
      running = lastBreak = 0;
      ++line;
      L.nLines << i + 1;
      L.PageAtLine << L.Pages;
      y += lineAdvance(para, lineHeight) + para.spacebefore * lineHeight;
      opensLine = true;
      if (i < n)
        if (charProps* following = writableAt(copy, i + 1)) following->lineStart = true;
      takeParagraph(para);
    } else if (i < n && running + next > usable && text.at(i) != QLatin1Char(' ') && text.at(i) != edittext::CR) {
      if (r) {
        r->linenum = line;
        r->lineStart = false;
        r->element = element;
        r->alignment = alignment;
      }
      ++line;
      if (lastBreak == 0) {
        L.nLines << i + 1;
        L.PageAtLine << L.Pages;
        if (charProps* following = writableAt(copy, i + 1)) following->lineStart = true;
      } else {
        L.nLines << lastBreak + 1;
        L.PageAtLine << L.Pages;
        i = lastBreak;  // the characters behind the break point go to the new line
      }
      running = lastBreak = 0;
      y += advance;
      opensLine = true;
    } else {
      noteStyled();
      running += next;
      if (r) {
        r->linenum = line;
        r->element = element;
        r->alignment = alignment;
        r->lineStart = opensLine;
      }
      opensLine = false;
    }
    if (y > bottom) {
      ++L.Pages;
      y = top + lineHeight;
      L.PageAtLine[line] = L.Pages;
    }
  }
  L.nLines << n + 1;
  L.lines = line;
  while (L.PageAtLine.size() > L.lines + 1) L.PageAtLine.removeLast();
  if (styled && !L.styledLines.contains(L.lines)) L.styledLines << L.lines;
  L.lineWidths = QList<int>(L.lines + 1, usable);
  return L;
}

int getLastTPBreak(const TitlePageCopy& copy, int pos) {
  for (int i = std::min(pos, copy.count); i >= 1; --i)
    if (recordAt(copy, i).isLineBreak) return i;
  return 1;
}

int getlsValue(const TitlePageCopy& copy, int pos, int lineHeight) {
  if (pos > copy.count) return 0;
  for (int i = pos; i >= 1; --i) {
    const charProps& r = recordAt(copy, i);
    if (!r.isLineBreak) continue;
    if (r.linespacing == 0) return 0;
    if (r.linespacing == 1) return int(lineHeight / 2);
    return lineHeight;
  }
  return 0;
}

void renderTPLine(PageDevice& device, const TitlePageCopy& copy, const layout::LaidOutDocument& laid,
                  const layout::WidthTables& widths, const TitleDraw& draw, const QString& lineText, int startPos,
                  double baseY, int breakPos, int lineNo) {
  TW_TRAIL(draw.pdf ? "PDFModule.renderTPLine" : "PrintModule.renderTPLine");
  const charProps& para = recordAt(copy, breakPos);
  const double zoom = draw.pdf ? 1 : draw.zoom;
  const int lm = titleMargin(para.LM.isEmpty() ? QStringLiteral("0.00") : para.LM, draw.leftMargin, zoom);
  const int rm = titleMargin(para.RM.isEmpty() ? QStringLiteral("0.00") : para.RM, draw.rightMargin, zoom);
  const double P = draw.pdf ? draw.pageWidth : draw.pageWidth * draw.widthZoom;
  const double R = P - rm;
  const double A = P - (lm + rm);
  const bool listed = laid.styledLines.contains(lineNo);
  const bool justify = para.alignment == 3;
  const bool onePiece = !listed && (draw.pdf ? draw.fixedPitch && !justify : !justify);

  // Title-page widths are whole pixels of the unzoomed page; the preview spreads them by its zoom.
  const double scale = draw.pdf ? 1 : draw.widthZoom;
  auto widthOf = [&](int pos) -> double {
    if (pos < 1 || pos > copy.count || pos > int(copy.text.size())) return 0;
    return widths.width(layout::WidthTables::styleOf(recordAt(copy, pos)), copy.text.at(pos - 1).unicode()) * scale;
  };
  const int n = trimmedLength(lineText);
  const QString trimmed = lineText.left(n);
  double W = 0;
  if (onePiece && !draw.pdf) {
    W = device.textWidth(trimmed);
  } else {
    for (int k = 0; k < n; ++k) W += widthOf(startPos + k);
  }
  double x = para.alignment == 1 ? (P - lm - rm - W) / 2 + lm : para.alignment == 2 ? P - rm - W : lm;
  if (!draw.pdf && !draw.preview) x -= 18;

  double gap = draw.spaceWidth;
  if (justify && !lineText.endsWith(edittext::CR) && lineNo < laid.lines) {
    const int spaces = int(trimmed.count(QLatin1Char(' ')));
    if (spaces > 0) {
      double S = 0;
      for (int k = 0; k < n; ++k)
        if (startPos + k - 1 >= int(copy.text.size()) || copy.text.at(startPos + k - 1) != QLatin1Char(' ')) S += widthOf(startPos + k);
      gap = (A - S) / spaces;
    } else {
      // Nothing to spread: the line keeps its own widths.
      gap = widthOf(0);
    }
  }

  if (onePiece) {
    if (draw.pdf) {
      device.setFont(draw.font, draw.size);
      device.setStyle({});
      device.drawText(x, baseY, trimmed);
    } else {
      device.setStyle({});
      device.setColor(QColor(0, 0, 0));
      // Trailing blanks leave no mark; the paragraph's carriage return is not drawn.
      QString shown = lineText;
      if (shown.endsWith(edittext::CR)) shown.chop(1);
      device.drawText(::layout::toPixels(x), ::layout::toPixels(baseY), shown);
    }
    return;
  }

  // Printing walks the line with its trailing blanks (an underlined blank shows), the PDF the
  // trimmed line; the carriage return leaves no mark on either.
  QString walked = draw.pdf ? trimmed : lineText;
  if (walked.endsWith(edittext::CR)) walked.chop(1);
  for (int k = 0; k < int(walked.size()); ++k) {
    const int pos = startPos + k;
    const QString c(walked.at(k));
    const bool gapSpace = justify && c == QLatin1String(" ");
    const double cw = gapSpace ? gap : widthOf(pos);
    const bool hasRecord = pos <= copy.count;
    const charProps& r = recordAt(copy, pos);
    bool drawn = false;
    if (hasRecord) {
      device.setColor(r.textcolor);
      device.setStyle({r.bold, r.italic, r.underline, draw.pdf && r.strikeout});
      if (!draw.pdf) {
        if (gapSpace && gap > 0 && x + gap < R && r.underline) {
          for (double xx = x; xx < x + cw; xx += 1) device.drawText(::layout::toPixels(xx), ::layout::toPixels(baseY), c);
          drawn = true;
        }
        if (r.strikeout) {
          const double sy = ::layout::toPixels(baseY - int(draw.ascent) / 3);
          device.drawLine(::layout::toPixels(x), sy, ::layout::toPixels(x + cw), sy);
        }
      } else if (gapSpace && r.underline && gap > 0) {
        // The widened space keeps its underline across the whole gap.
        const double uy = baseY + std::max(1.0, draw.ascent / 8);
        device.drawLine(x, uy, x + gap, uy);
        drawn = true;
      }
    }
    if (!drawn) {
      if (draw.pdf)
        device.drawText(x, baseY, c);
      else
        device.drawText(::layout::toPixels(x), ::layout::toPixels(baseY), c);
    }
    x += cw;
  }
}

int renderTitlePage(PageDevice& device, const TitlePageCopy& copy, const layout::LaidOutDocument& laid,
                    const layout::WidthTables& widths, const TitleDraw& draw, int startPage, int pageCount) {
  TW_TRAIL(draw.pdf ? "PDFModule.renderTitlePage" : "PrintModule.renderTitlePage");
  const bool previewing = !draw.pdf && draw.preview;
  const double y0 = draw.pdf ? double(draw.headerOffset + draw.topMargin + int(draw.ascent))
                             : draw.topMargin * draw.zoom + draw.ascent;
  double y = y0;
  int ls = getlsValue(copy, 1, draw.lineHeight);
  const int lines = laid.lines;
  auto pageOf = [&](int l) { return l >= 1 && l < laid.PageAtLine.size() ? laid.PageAtLine.at(l) : 0; };
  auto firstLineOn = [&](int page) {
    for (int l = 1; l <= lines; ++l)
      if (pageOf(l) == page) return l;
    return -1;
  };
  int from = 1, to = lines;
  if (previewing) {
    from = std::max(1, firstLineOn(startPage));
    const int after = firstLineOn(startPage + pageCount);
    to = after < 0 || after - 1 < from ? lines : after - 1;
  }
  int used = 1;
  for (int l = from; l <= to; ++l) {
    const int s = laid.nLines.value(l, 1), e = laid.nLines.value(l + 1, s);
    const QString text = copy.text.mid(s - 1, e - s);
    const int breakPos = getLastTPBreak(copy, s);
    if (draw.pdf && draw.bookmarks && l == 1) device.addBookmark(QStringLiteral("Title Page"), pageOf(1));
    renderTPLine(device, copy, laid, widths, draw, text, s, y, breakPos, l);

    const int q = e - 1;
    const bool opens = q >= 1 && q <= copy.count && recordAt(copy, q).isLineBreak &&
                       (q > 1 || copy.text.startsWith(edittext::CR));
    const bool hasNext = l + 1 <= lines;
    const int spaceBefore =
        hasNext && pageOf(l + 1) == pageOf(l) && opens ? recordAt(copy, q).spacebefore * draw.lineHeight : 0;
    if (!hasNext)
      ls = 0;
    else if (opens)
      ls = getlsValue(copy, q, draw.lineHeight);
    if (hasNext && pageOf(l + 1) > pageOf(l)) {
      y = y0;
      if (previewing) {
        if (pageCount == 2 && used == 1 && device.newPage()) {
          device.setFont(draw.font, draw.size * draw.zoom);
          used = 2;
        } else {
          break;
        }
      } else {
        device.newPage();
        ++used;
      }
    } else if (draw.pdf) {
      y += draw.lineHeight + spaceBefore + ls;
    } else {
      y += (draw.lineHeight + spaceBefore + ls) * draw.zoom;
    }
  }
  return used;
}

}  // namespace output
