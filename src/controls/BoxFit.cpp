#include "controls/BoxFit.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <cmath>

namespace BoxFit {

namespace {
int horizontalMargins(const QLabel* label) {
  const QMargins m = label->contentsMargins();
  return m.left() + m.right() + 2 * label->margin();
}

// Advance and ink both count: a bold or italic last letter may reach past its advance.
int textWidth(const QFontMetricsF& metrics, const QString& text) {
  const qreal advance = metrics.horizontalAdvance(text);
  const qreal ink = metrics.boundingRect(text).right();
  return int(std::ceil(std::max(advance, ink)));
}
}  // namespace

int lineWidth(const QLabel* label) {
  return textWidth(QFontMetricsF(label->font()), label->text()) + horizontalMargins(label);
}

int widestWord(const QLabel* label) {
  const QFontMetricsF metrics(label->font());
  int widest = 0;
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  for (const QString& word : label->text().split(spaces, Qt::SkipEmptyParts))
    widest = std::max(widest, textWidth(metrics, word));
  return widest + horizontalMargins(label);
}

int heightAt(const QLabel* label, int width) {
  if (label->wordWrap()) return label->heightForWidth(width);
  return label->sizeHint().height();
}

QSize controlSize(const QWidget* control, QSize least) { return least.expandedTo(control->sizeHint()); }

int widestBox(const QWidget* box) {
  const QScreen* screen = box->screen() ? box->screen() : QGuiApplication::primaryScreen();
  return screen ? std::max(400, screen->availableGeometry().width() - 40) : 1000;
}

void resizeBox(QWidget* box, QSize size) {
  if (box->size() == size) return;
  const QPoint centre = box->geometry().center();
  const bool placed = box->testAttribute(Qt::WA_Moved);
  box->setFixedSize(size);
  if (placed) box->setGeometry(QRect(centre - QPoint(size.width() / 2, size.height() / 2), size));
}

}  // namespace BoxFit
