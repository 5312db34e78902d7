#include "output/PageDevice.h"

#include <QFontMetricsF>
#include <QPainter>

#include "editor/LayoutUnits.h"
#include "platform/Fonts.h"

namespace output {

QFont deviceFont(const QString& family, double size, const DeviceStyle& style) {
  platform::installFonts();
  QFont font(family);
  // Pixel sizes: a point is a pixel of the page, whatever the resolution of the device behind it.
  font.setPixelSize(std::max(1, ::layout::toPixels(size)));
  font.setBold(style.bold);
  font.setItalic(style.italic);
  font.setUnderline(style.underline);
  font.setStrikeOut(style.strikeout);
  return font;
}

// ---- Painter ----

PainterDevice::PainterDevice(QPainter* painter, std::function<QPainter*()> nextPage)
    : painter_(painter), nextPage_(std::move(nextPage)) {
  apply();
}

void PainterDevice::apply() {
  font_ = deviceFont(family_, size_, style_);
  if (painter_) {
    painter_->setFont(font_);
    painter_->setPen(QPen(color_, 1));
  }
}

void PainterDevice::setFont(const QString& family, double size) {
  family_ = family;
  size_ = size;
  apply();
}

void PainterDevice::setStyle(const DeviceStyle& style) {
  style_ = style;
  apply();
}

void PainterDevice::setColor(const QColor& color) {
  color_ = color;
  if (painter_) painter_->setPen(QPen(color_, 1));
}

double PainterDevice::ascent() const { return QFontMetricsF(font_).ascent(); }
double PainterDevice::height() const { return QFontMetricsF(font_).height(); }
double PainterDevice::textWidth(const QString& text) const { return QFontMetricsF(font_).horizontalAdvance(text); }

void PainterDevice::drawText(double x, double baseline, const QString& text) {
  if (painter_) painter_->drawText(QPointF(x, baseline), text);
}

void PainterDevice::drawLine(double x1, double y1, double x2, double y2) {
  if (painter_) painter_->drawLine(QPointF(x1, y1), QPointF(x2, y2));
}

bool PainterDevice::newPage() {
  QPainter* next = nextPage_ ? nextPage_() : nullptr;
  if (!next) return false;
  painter_ = next;
  ++page_;
  apply();
  return true;
}

// ---- Recording ----

void RecordingDevice::setFont(const QString& family, double size) {
  family_ = family;
  size_ = size;
  Call c;
  c.kind = Call::Font;
  c.text = family;
  c.size = size;
  c.page = page_;
  calls << c;
}

void RecordingDevice::setStyle(const DeviceStyle& style) {
  style_ = style;
  Call c;
  c.kind = Call::Style;
  c.style = style;
  c.page = page_;
  calls << c;
}

void RecordingDevice::setColor(const QColor& color) {
  color_ = color;
  Call c;
  c.kind = Call::Color;
  c.color = color;
  c.page = page_;
  calls << c;
}

double RecordingDevice::textWidth(const QString& text) const {
  return double(text.size()) * (style_.bold ? boldWidth : charWidth);
}

void RecordingDevice::drawText(double x, double baseline, const QString& text) {
  Call c;
  c.kind = Call::Text;
  c.x = x;
  c.y = baseline;
  c.text = text;
  c.size = size_;
  c.style = style_;
  c.color = color_;
  c.page = page_;
  calls << c;
}

void RecordingDevice::drawLine(double x1, double y1, double x2, double y2) {
  Call c;
  c.kind = Call::Line;
  c.x = x1;
  c.y = y1;
  c.x2 = x2;
  c.y2 = y2;
  c.color = color_;
  c.page = page_;
  calls << c;
}

bool RecordingDevice::newPage() {
  if (page_ >= pageLimit) return false;
  ++page_;
  Call c;
  c.kind = Call::NewPage;
  c.page = page_;
  calls << c;
  return true;
}

void RecordingDevice::addBookmark(const QString& title, int page) {
  Call c;
  c.kind = Call::Bookmark;
  c.text = title;
  c.page = page;
  calls << c;
}

QList<RecordingDevice::Call> RecordingDevice::texts() const {
  QList<Call> out;
  for (const Call& c : calls)
    if (c.kind == Call::Text) out << c;
  return out;
}

QString RecordingDevice::textOnPage(int page) const {
  QString out;
  for (const Call& c : calls)
    if (c.kind == Call::Text && c.page == page) out += c.text;
  return out;
}

}  // namespace output
