// Page decorations of the print-wrap view: the header and footer lines with their placeholders
// filled in for each page.
#include <QFontMetricsF>
#include <QPainter>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

namespace {

// Characters of a text as the style records count them: one per code point.
QStringList codePoints(const QString& text) {
  QStringList out;
  for (int i = 0; i < text.size(); ++i) {
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      out << text.mid(i, 2);
      ++i;
    } else {
      out << QString(text.at(i));
    }
  }
  return out;
}

}  // namespace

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
  const QStringList chars = codePoints(text);
  for (int k = 0; k < chars.size(); ++k) {
    if (k >= records.size() || !records.at(k)) continue;  // characters without a record are not drawn
    const QString& c = chars.at(k);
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

void CanvasField::drawHFLine(QImage& pic, int page, int y, bool header) {
  const bool shown = header ? ShowHeader : ShowFooter;
  const bool onFirst = header ? HOnFirstPage : FOnFirstPage;
  if (!shown || page < 1 || (page == 1 && !onFirst) || pic.isNull()) return;
  const charPropsArray& records = header ? HeaderProps : FooterProps;
  const double size = (header ? HFontSize : FFontSize) * double(Zoom);
  QList<int> recordOf;
  const QString line = expandPlaceholders(header ? Header : Footer, records, page, recordOf);
  if (line.isEmpty()) return;

  auto fontOf = [&](const charProps& r) { return makeFont(size, r.bold, r.italic, r.underline); };
  // The width used for alignment: every run of one record measured whole, as pieces are.
  int total = 0;
  for (qsizetype i = 0; i < line.size();) {
    qsizetype j = i;
    while (j < line.size() && recordOf.at(j) == recordOf.at(i)) ++j;
    total += int(QFontMetricsF(fontOf(*records.at(recordOf.at(i)))).horizontalAdvance(line.mid(i, j - i)));
    i = j;
  }
  const double zr = double(zoomratio);
  const double L = (header ? HLM : FLM) * zr;
  const double R = (header ? HRM : FRM) * zr;
  const double W = getWidth();
  const int alignment = records.isEmpty() || !records.at(0) ? 0 : records.at(0)->alignment;
  double x = alignment == 1 ? (W - L - R - total) / 2 + L : alignment == 2 ? W - R - total : L;
  int pen = int(x);
  if (!header) y += int(QFontMetricsF(makeFont(size, false, false, false)).height());

  QPainter g(&pic);
  for (qsizetype i = 0; i < line.size(); ++i) {
    QString c(line.at(i));
    if (line.at(i).isHighSurrogate() && i + 1 < line.size()) c += line.at(++i);
    const charProps& r = *records.at(recordOf.at(i));
    const QFont font = fontOf(r);
    g.setFont(font);
    g.setPen(r.textcolor);
    g.drawText(QPointF(pen, y), c);
    pen += int(QFontMetricsF(font).horizontalAdvance(c));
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
