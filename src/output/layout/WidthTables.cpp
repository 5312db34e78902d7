#include "output/layout/WidthTables.h"

#include <QFontMetricsF>

#include "editor/LayoutUnits.h"
#include "editor/charProps.h"
#include "platform/Fonts.h"

namespace output::layout {

namespace {
constexpr int TableSize = 257;
}

SizedFont sizedFont(const QString& family, double pixelSize) {
  platform::installFonts();
  SizedFont sized{QFont(family), 1};
  const int whole = ::layout::toPixels(pixelSize);
  if (pixelSize > 0 && (whole < 1 || pixelSize > whole)) {
    sized.font.setPixelSize(whole + 1);
    sized.scale = pixelSize / (whole + 1);
  } else {
    sized.font.setPixelSize(std::max(1, whole));
  }
  return sized;
}

void WidthTables::build(const QString& family, double pixelSize) {
  family_ = family;
  pixelSize_ = pixelSize;
  const bool styles[4][3] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
  const SizedFont sized = sizedFont(family, pixelSize);
  scale_ = sized.scale;
  for (int s = 0; s < 4; ++s) {
    QFont font = sized.font;
    font.setBold(styles[s][0]);
    font.setItalic(styles[s][1]);
    font.setUnderline(styles[s][2]);
    fonts_[s] = font;
    const QFontMetricsF metrics(font);
    QList<int>& table = tables_[s];
    table = QList<int>{0};
    table.reserve(TableSize);
    for (char32_t code = 1; code < TableSize; ++code)
      table.append(::layout::toPixels(metrics.horizontalAdvance(QString(QChar(code))) * scale_));
    wide_[s].clear();
  }
  lineHeight_ = ::layout::toPixels(QFontMetricsF(fonts_[0]).height() * scale_);
}

int WidthTables::styleOf(const charProps& r) {
  if (r.bold && r.italic && r.underline) return 3;
  if (r.bold) return 1;
  if (r.italic) return 2;
  return 0;
}

int WidthTables::width(int style, char32_t code) const {
  const QList<int>& table = tables_[size_t(style & 3)];
  if (code < char32_t(table.size())) return table.at(int(code));
  if (table.isEmpty()) return 0;
  QHash<char32_t, int>& cache = wide_[size_t(style & 3)];
  if (const auto found = cache.constFind(code); found != cache.constEnd()) return *found;
  const int w =
      ::layout::toPixels(QFontMetricsF(fonts_[size_t(style & 3)]).horizontalAdvance(QString::fromUcs4(&code, 1)) * scale_);
  cache.insert(code, w);
  return w;
}

double WidthTables::textWidth(const QString& text) const {
  return QFontMetricsF(fonts_[0]).horizontalAdvance(text) * scale_;
}

double WidthTables::ascent() const { return QFontMetricsF(fonts_[0]).ascent() * scale_; }

}  // namespace output::layout
