#include "controls/StatusBarClass.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "platform/RuntimeException.h"

StatusBarClass::StatusBarClass(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setMinimumHeight(22);
}

QSize StatusBarClass::sizeHint() const { return {400, 22}; }

QFont StatusBarClass::labelFont() const {
  QFont f = font();
  // 12 points of the 72-dpi layout: 12 pixels, as the section widths assume.
  f.setPixelSize(12);
  return f;
}

int StatusBarClass::totalWidth() const {
  int total = 0;
  for (const Section& s : sections_) total += s.width;
  return total;
}

int StatusBarClass::sectionLeft(int position) const {
  int left = width();
  for (int i = 0; i < position && i < sections_.size(); ++i) left -= sections_[i].width;
  return left;
}

void StatusBarClass::checkSize(Section& s) {
  if (!s.resize) return;
  const int labelWidth = QFontMetrics(labelFont()).horizontalAdvance(s.label);
  if (labelWidth > s.width - 25) {
    const int others = totalWidth() - s.width;
    if (s.resizeToFit && others + labelWidth + 30 <= width()) {
      s.width = labelWidth + 30;
      return;
    }
    // Grow in steps while the bar has room, so a long label does not run into its neighbour.
    while (labelWidth > s.width - 25) {
      const int step = labelWidth > s.width - 10 ? 25 : 15;
      if (totalWidth() + step > width()) break;
      s.width += step;
    }
  } else if (labelWidth < s.startWidth - 25) {
    s.width = s.startWidth;
  }
}

void StatusBarClass::addSection(const QString& label, int position, int width, bool resize, bool resizeToFit,
                                bool clickable, const QString& helpTag, bool hoverHighlight,
                                const QString& hoverColor, const QString& bgColor, bool hasMenu) {
  TW_TRAIL("StatusBar.addSection");
  Section* target = nullptr;
  if (sections_.size() < position) {
    sections_.append(Section{});
    target = &sections_.last();
  } else if (position >= 1) {
    target = &sections_[position - 1];
  } else {
    return;
  }
  target->label = label;
  target->width = width;
  target->startWidth = width;
  target->resize = resize;
  target->resizeToFit = resizeToFit;
  target->clickable = clickable;
  target->helpTag = helpTag;
  target->hoverHighlight = hoverHighlight;
  target->hoverColor = hoverColor;
  target->bgColor = bgColor;
  target->hasMenu = hasMenu;
  checkSize(*target);
  update();
}

void StatusBarClass::setLabel(const QString& label, int position) {
  TW_TRAIL("StatusBar.setLabel");
  ProgressActive = false;
  if (position == 0) {
    label_ = label;
  } else if (position >= 1 && position <= sections_.size()) {
    Section& s = sections_[position - 1];
    s.label = label;
    checkSize(s);
  }
  update();
}

void StatusBarClass::resetSections(bool changeColor) {
  sections_.clear();
  changeColor_ = changeColor;
  update();
}

void StatusBarClass::reset() {
  TW_TRAIL("StatusBar.reset");
  ProgressActive = true;
  redrawStep_ = 1;
  stepCounter_ = 0;
  showPercent_ = false;
  setValue(0);
  update();
}

void StatusBarClass::setValue(int n) {
  TW_TRAIL("StatusBar.setValue");
  if (n > value_) stepCounter_ += n - value_;
  value_ = std::min(n, maximum_);
  if (stepCounter_ >= redrawStep_ || value_ == maximum_) {
    stepCounter_ = 0;
    // Bulk runs that never yield (an import) show their progress only if it is drawn at once.
    repaint();
  }
}

void StatusBarClass::setMaximum(int n) {
  TW_TRAIL("StatusBar.setMaximum");
  maximum_ = n;
  redrawStep_ = n < 201 ? 1 : int(n / 200);
  update();
}

int StatusBarClass::clickableSectionAt(int x) const {
  int left = width();
  for (int i = 0; i < sections_.size(); ++i) {
    left -= sections_[i].width;
    if (sections_[i].clickable && x >= left && x <= left + sections_[i].width) return i;
  }
  return -1;
}

void StatusBarClass::mouseMoveEvent(QMouseEvent* event) {
  if (ProgressActive) return;
  const int index = clickableSectionAt(int(event->position().x()));
  if (index >= 0) {
    if (index != hovered_) {
      hovered_ = index;
      showingHelp_ = true;
      if (HelpTagText) HelpTagText(this, sections_[index].helpTag);
    }
  } else {
    endHelpTag();
  }
}

void StatusBarClass::leaveEvent(QEvent*) { endHelpTag(); }

void StatusBarClass::endHelpTag() {
  hovered_ = -1;
  if (!showingHelp_) return;
  showingHelp_ = false;
  if (HelpTagEnd) HelpTagEnd(this);
}

void StatusBarClass::mouseReleaseEvent(QMouseEvent* event) {
  if (ProgressActive || event->button() != Qt::LeftButton) return;
  const int index = clickableSectionAt(int(event->position().x()));
  if (index < 0) return;
  const Section s = sections_[index];  // the handler may rebuild the bar
  if (MouseClick) MouseClick(this, s.label, s.helpTag);
}

void StatusBarClass::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QRect area = rect();
  p.fillRect(area, palette().window());
  if (ProgressActive) {
    if (value_ > 0 && maximum_ > 0) {
      const int strip = int(std::lround(double(value_) / maximum_ * area.width()));
      p.fillRect(QRect(0, 2, strip, area.height() - 4), palette().highlight());
    }
    return;
  }
  const QFont plain = labelFont();
  QFont bold = plain;
  bold.setBold(true);
  const QColor separator = changeColor_ ? QColor(110, 82, 151) : QColor(192, 192, 192);
  int right = area.width();
  for (const Section& s : sections_) {
    const QRect box(right - s.width, 0, s.width, area.height());
    const bool hovered = s.hoverHighlight && hovered_ >= 0 && &sections_[hovered_] == &s;
    if (!s.bgColor.isEmpty()) p.fillRect(box, QColor::fromString(s.bgColor));
    if (hovered) {
      const bool grey = s.hoverColor == QLatin1String("Grey");
      p.fillRect(box, grey ? QColor(200, 200, 200) : QColor(205, 190, 230));
    }
    p.setFont(hovered ? bold : plain);
    p.setPen(palette().windowText().color());
    const int arrow = s.hasMenu ? 14 : 0;
    p.drawText(box.adjusted(6, 0, -6 - arrow, 0), Qt::AlignVCenter | Qt::AlignLeft, s.label);
    if (s.hasMenu) {
      const int cx = box.right() - 10, cy = box.center().y();
      QPainterPath tri;
      tri.moveTo(cx - 4, cy - 2);
      tri.lineTo(cx + 4, cy - 2);
      tri.lineTo(cx, cy + 3);
      tri.closeSubpath();
      p.fillPath(tri, palette().windowText());
    }
    p.setPen(separator);
    p.drawLine(box.left(), 3, box.left(), area.height() - 4);
    right -= s.width;
  }
  p.setFont(plain);
  p.setPen(palette().windowText().color());
  const QRect labelBox(6, 0, std::max(0, right - 12), area.height());
  p.drawText(labelBox, Qt::AlignVCenter | Qt::AlignLeft,
             QFontMetrics(plain).elidedText(label_, Qt::ElideRight, labelBox.width()));
}
