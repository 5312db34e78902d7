#include "output/print/PreviewDevice.h"

#include <QFontMetricsF>
#include <QPainter>

#include "editor/LayoutUnits.h"

namespace PrintModule {

namespace {

QFont styled(QFont font, const output::DeviceStyle& style) {
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  font.setStrikeOut(style.strikeout);
  return font;
}

}  // namespace

PreviewDevice::PreviewDevice(QPainter* painter, std::function<QPainter*()> nextPage)
    : PainterDevice(painter, std::move(nextPage)) {
  choose();
}

double PreviewDevice::fitOf(const QString& family, double size, const output::DeviceStyle& style) {
  // Sizes change with every zoom step and window resize: a small cache, emptied when full.
  static QHash<QString, double> cache;
  const QString key = family + QLatin1Char('|') + QString::number(size, 'g', 17) + QLatin1Char('|') +
                      QString::number(int(style.bold) | int(style.italic) << 1 | int(style.underline) << 2);
  if (const auto found = cache.constFind(key); found != cache.constEnd()) return *found;
  const output::layout::SizedFont sized = output::layout::sizedFont(family, size);
  const QFontMetricsF metrics(styled(sized.font, style));
  // Each character made whole as the width tables make it.
  double whole = 0, exact = 0;
  for (const QChar c : QLatin1String(kSampleText)) {
    const double w = metrics.horizontalAdvance(c) * sized.scale;
    whole += ::layout::toPixels(w);
    exact += w;
  }
  const double fit = exact > 0 && whole > 0 ? whole / exact : 1;
  if (cache.size() > 256) cache.clear();
  cache.insert(key, fit);
  return fit;
}

void PreviewDevice::choose() {
  const output::layout::SizedFont sized = output::layout::sizedFont(family(), size());
  font_ = styled(sized.font, style());
  nominalScale_ = sized.scale;
  drawnScale_ = sized.scale * fitOf(family(), size(), style());
  if (painter()) painter()->setFont(font_);
}

void PreviewDevice::setFont(const QString& family, double size) {
  PainterDevice::setFont(family, size);
  choose();
}

void PreviewDevice::setStyle(const output::DeviceStyle& style) {
  PainterDevice::setStyle(style);
  choose();
}

double PreviewDevice::ascent() const { return QFontMetricsF(font_).ascent() * nominalScale_; }
double PreviewDevice::height() const { return QFontMetricsF(font_).height() * nominalScale_; }
double PreviewDevice::textWidth(const QString& text) const { return QFontMetricsF(font_).horizontalAdvance(text) * drawnScale_; }

void PreviewDevice::drawText(double x, double baseline, const QString& text) {
  QPainter* p = painter();
  if (!p) return;
  const QTransform was = p->transform();
  p->setFont(font_);
  p->translate(x, baseline);
  p->scale(drawnScale_, drawnScale_);
  p->drawText(QPointF(0, 0), text);
  p->setTransform(was);
}

bool PreviewDevice::newPage() {
  if (!PainterDevice::newPage()) return false;
  choose();
  return true;
}

}  // namespace PrintModule
