#include "controls/StatusBarClass.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Pictures.h"
#include "app/PrefContainer.h"
#include "controls/KTBStyle.h"
#include "controls/PagePanel.h"
#include "platform/RuntimeException.h"

namespace {

struct Scheme {
  QColor top, middle, band, bottom, edge;
};

const Scheme kBarPurple{{236, 233, 244}, {215, 207, 233}, {202, 181, 219}, {236, 233, 244}, {182, 154, 204}};
const Scheme kBarGrey{{252, 252, 252}, {239, 239, 239}, {224, 224, 224}, {252, 252, 252}, {135, 135, 135}};
const Scheme kSectionGrey{{180, 180, 180}, {148, 148, 148}, {90, 90, 90}, {180, 180, 180}, {135, 135, 135}};
const Scheme kSectionPurple{{169, 153, 200}, {144, 126, 182}, {99, 52, 137}, {169, 153, 200}, {143, 97, 182}};

// A ratio whose divisor is 0 counts as 0: pictures under 3 pixels high split at row 0.
double ratio(double a, double b) { return b == 0 ? 0.0 : a / b; }

QColor mix(const QColor& from, const QColor& to, double t) {
  auto channel = [t](int a, int b) { return int(a * (1 - t) + b * t); };
  return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

// The upper gradient runs top to middle down to the split row, the lower one from the band colour
// toward the bottom colour with a weight that never reaches it; the edge line goes over row 0.
QImage gradientPicture(int w, int h, const Scheme& s) {
  QImage picture(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
  picture.fill(Qt::white);
  const int k = int(double(h) / 10 * 4);
  QPainter g(&picture);
  for (int y = 0; y <= k; ++y) g.fillRect(0, y, picture.width(), 1, mix(s.top, s.middle, ratio(y, k)));
  for (int y = k; y <= h; ++y) g.fillRect(0, y, picture.width(), 1, mix(s.bottom, s.band, ratio(k, y)));
  g.fillRect(0, 0, picture.width(), 1, s.edge);
  return picture;
}

QFont systemFont(bool bold = false) { return KTBStyleFudge::systemFont(12, bold); }

int baseline(int height, const QFontMetrics& m) { return int(height / 2.0 + m.ascent() / 2.0 - 1); }

void vline(QPainter& g, int x, int y1, int y2, const QColor& c) {
  if (y2 >= y1) g.fillRect(x, y1, 1, y2 - y1 + 1, c);
}

}  // namespace

sbSection::sbSection(const QString& label, int width, bool resize, bool resizeToFit, bool clickable,
                     const QString& helpTag, bool hoverHighlight, const QString& hoverColor, const QString& bgColor,
                     bool hasMenu)
    : label(label),
      width(width),
      resize(resize),
      resizeToFit(resizeToFit),
      startWidth(width),
      helpTag(helpTag),
      clickable(clickable),
      bgColor(bgColor),
      hoverColor(hoverColor),
      hoverHighlight(hoverHighlight),
      hasMenu(hasMenu) {}

StatusBarClass::StatusBarClass(QWidget* parent) : picCanvas(parent) {
  setMouseTracking(true);
  setMinimumHeight(22);
}

QSize StatusBarClass::sizeHint() const { return {400, 25}; }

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

// ---- Progress ----

void StatusBarClass::setValue(int v) {
  TW_TRAIL("StatusBar.setValue");
  if (value_ < v) incrementValue_ += v - value_;
  value_ = std::min(v, maximum_);
  if (incrementValue_ >= increment_ || value_ == maximum_) {
    incrementValue_ = 0;
    updateCanvas();
  }
}

void StatusBarClass::setMaximum(int m) {
  TW_TRAIL("StatusBar.setMaximum");
  maximum_ = m;
  increment_ = m <= 200 ? 1 : int(double(m) / 200);
  updateCanvas();
}

void StatusBarClass::setShowPercent(bool b) {
  showPercent_ = b;
  updateCanvas();
}

void StatusBarClass::setTextSize(int n) {
  textSize_ = n;
  updateCanvas();
}

void StatusBarClass::reset() {
  TW_TRAIL("StatusBar.reset");
  if (face_.size() != size() || face_.isNull()) face_ = QImage(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
  face_.fill(palette().window().color());
  fresh_ = true;
  if (isVisible()) repaint();
  ProgressActive = true;
  increment_ = 1;
  incrementValue_ = 0;
  showPercent_ = false;
  setValue(0);
  updateCanvas();
}

// ---- Label and sections ----

void StatusBarClass::setLabel(const QString& text, int position) {
  TW_TRAIL("StatusBar.setLabel");
  ProgressActive = false;
  if (position >= 1 && position <= sections_.size()) {
    checkSize(text, position);
    sections_[position - 1].label = text;
  } else if (position == 0) {
    label_ = text;
  }
  updateCanvas();
}

void StatusBarClass::addSection(const QString& label, int position, int width, bool resize, bool resizeToFit,
                                bool clickable, const QString& helpTag, bool hoverHighlight,
                                const QString& hoverColor, const QString& bgColor, bool hasMenu) {
  TW_TRAIL("StatusBar.addSection");
  if (position > sections_.size()) {
    sections_.append(
        sbSection(label, width, resize, resizeToFit, clickable, helpTag, hoverHighlight, hoverColor, bgColor, hasMenu));
  } else if (position >= 1) {
    Section& s = sections_[position - 1];
    const int left = s.left;
    s = sbSection(label, width, resize, resizeToFit, clickable, helpTag, hoverHighlight, hoverColor, bgColor, hasMenu);
    s.left = left;
  }
  checkSize(label, position);
  updateCanvas();
}

void StatusBarClass::resetSections(bool b) {
  sections_.clear();
  changeColor = b;
  updateCanvas();
}

void StatusBarClass::checkSize(const QString& text, int position) {
  TW_TRAIL("StatusBar.checkSize");
  const int n = position - 1;
  if (n < 0 || n >= sections_.size()) return;
  Section& s = sections_[n];
  const double w = QFontMetricsF(systemFont()).horizontalAdvance(text);
  const int bar = width();
  if (s.width - 25 < w && s.resize) {
    const int step = s.width - 10 < w ? 25 : 15;
    const int other = totalWidth() - s.width;
    if (s.resizeToFit && w <= bar - other) {
      s.width = int(w + 30);
    } else if (s.width + step < bar - other) {
      s.width += step;
    }
  } else if (w < s.startWidth - 25 && s.resize) {
    s.width = s.startWidth;
  }
}

QString StatusBarClass::truncateLabel(QPainter& g, const QString& text, int position) const {
  TW_TRAIL("StatusBar.truncateLabel");
  double room = 0;
  if (sections_.isEmpty()) {
    room = width() - 50;
  } else if (position >= 1) {
    if (position > sections_.size()) throw platform::OutOfBoundsException(QStringLiteral("No section %1").arg(position));
    room = sections_[position - 1].width - 25;
  } else {
    room = width() - totalWidth() - 25;
  }
  const QFontMetricsF m(g.font());
  if (m.horizontalAdvance(text) < room) return text;
  for (int i = 1; i <= text.size(); ++i) {
    const QString prefix = text.left(i);
    if (m.horizontalAdvance(prefix) >= room && i < text.size()) return prefix.trimmed() + QStringLiteral("...");
  }
  return text;
}

// ---- Painting ----

QImage StatusBarClass::createBackground() const {
  TW_TRAIL("StatusBar.createBackground");
  return gradientPicture(width(), height(), changeColor ? kBarPurple : kBarGrey);
}

QImage StatusBarClass::getSectionBG(int index, bool) const {
  TW_TRAIL("StatusBar.getSectionBG");
  if (index < 0 || index >= sections_.size())
    throw platform::OutOfBoundsException(QStringLiteral("No section at index %1 of %2").arg(index).arg(sections_.size()));
  const Section& s = sections_[index];
  const bool grey = s.bgColor.compare(QLatin1String("Grey"), Qt::CaseInsensitive) == 0;
  QImage picture = gradientPicture(s.width, height(), grey ? kSectionGrey : kSectionPurple);
  // Linux takes the Mac's side: the arrow at the section's left edge.
  const QImage& arrow = grey ? Pictures::greyarrow() : Pictures::purplearrow();
  if (!arrow.isNull()) QPainter(&picture).drawImage(0, 0, arrow);
  return picture;
}

void StatusBarClass::updateCanvas() {
  TW_TRAIL("StatusBar.updateCanvas");
  ++redraws_;
  if (!compose()) return;
  fresh_ = true;
  if (!isVisible()) return;
  // Long operations that never yield show their progress only when it is drawn at once.
  if (ProgressActive) {
    repaint();
  } else {
    update();
  }
}

bool StatusBarClass::compose() {
  if (ProgressActive && value_ <= 0) return false;
  QImage background = createBackground();
  if (ProgressActive) {
    composeProgress(background);
  } else {
    composeSections(background);
  }
  face_ = background;
  return true;
}

void StatusBarClass::composeProgress(QImage& background) const {
  // A zero maximum, a strip under one pixel or a missing pattern leave the background alone.
  if (maximum_ <= 0) return;
  const long w = std::lround(double(value_) / maximum_ * width());
  const QImage& pattern = Pictures::progresspattern();
  if (w < 1 || pattern.isNull()) return;
  QPainter g(&background);
  g.drawImage(QRect(0, 0, int(std::min<long>(w, width())), height()), pattern);
}

void StatusBarClass::composeSections(QImage& background) {
  QPainter g(&background);
  g.setRenderHint(QPainter::Antialiasing, false);
  g.setFont(systemFont());
  g.setPen(Qt::black);
  const int bar = width(), h = height();
  const QImage& arrow = Pictures::arrowdown();
  const int greyArrowWidth = Pictures::greyarrow().width();
  int sum = 0;
  for (int i = 0; i < sections_.size(); ++i) {
    Section& s = sections_[i];
    sum += s.width;
    const int e = bar - sum;
    vline(g, e, 4, h - 4, changeColor ? QColor(110, 82, 151) : QColor(192, 192, 192));
    vline(g, e + 1, 4, h - 4, QColor(242, 242, 242));
    s.left = e;
    if (s.hoverHighlight) {
      g.drawImage(e, 0, getSectionBG(i, false));
      g.setPen(Qt::white);
      g.setFont(systemFont(true));
    } else {
      g.setPen(Qt::black);
      g.setFont(systemFont());
    }
    const QString t = truncateLabel(g, s.label, i + 1);
    const int x = e + 10 + (s.hoverHighlight ? greyArrowWidth : 0);
    g.drawText(x, baseline(h, g.fontMetrics()), t);
    if (s.hasMenu && !arrow.isNull()) {
      const int m = i == 0 ? 15 : 5;
      g.drawImage(e + s.width - arrow.width() - m, int(h / 2.0 - arrow.height() / 2.0), arrow);
    }
  }
  // The label keeps the colour and weight the leftmost section left; its baseline follows the
  // 12-pixel "System" that checkSize measures in.
  const QString t = truncateLabel(g, label_, 0);
  drawBarLabel(g, t, baseline(h, QFontMetrics(systemFont())));
}

void StatusBarClass::drawBarLabel(QPainter& g, const QString& t, int y) const {
  // In the main window's list views the title after a step number (or after a scratch-pad
  // folder's ">") is drawn in the user's display font.
  MainWindowHost* host = MainWindowHost::current();
  const int view = host && host->StatusBar() == this && host->TabsPanel() ? host->TabsPanel()->Value() : -1;
  const PrefContainer* prefs = App::prefs();
  if ((view >= 0 && view <= 2) || view == 5) {
    const QChar separator = view == 5 && t.contains(QLatin1Char('>')) ? QLatin1Char('>') : QLatin1Char('.');
    const int p = int(t.indexOf(separator)) + 1;
    if (p >= 1 && prefs && !prefs->GetBoolean(QStringLiteral("UseDefaultSystemFont"))) {
      const QString head = t.left(p);
      g.drawText(7, y, head);
      const int x2 = int(7 + QFontMetricsF(g.font()).horizontalAdvance(head));
      const QFont system = g.font();
      QFont display = system;
      display.setFamily(prefs->GetString(QStringLiteral("DSFont")));
      g.setFont(display);
      g.drawText(x2, y, t.mid(p));
      g.setFont(system);
      return;
    }
  }
  g.drawText(7, y, t);
}

void StatusBarClass::paintEvent(QPaintEvent*) {
  if (!fresh_ || face_.size() != size()) compose();
  fresh_ = false;
  QPainter g(this);
  if (!face_.isNull()) g.drawImage(0, 0, face_);
}

void StatusBarClass::resizeEvent(QResizeEvent* event) {
  picCanvas::resizeEvent(event);
  // The hit test reads the sections' left edges, which follow the width.
  fresh_ = compose();
}

// ---- Hover and clicks ----

bool StatusBarClass::inBounds(int x) {
  TW_TRAIL("StatusBar.inBounds");
  for (int i = 0; i < sections_.size(); ++i) {
    const Section& s = sections_[i];
    if (s.clickable && s.left <= x && x <= s.left + s.width) {
      clickedLabel = s.label;
      sectionIndex = i;
      return true;
    }
  }
  clickedLabel.clear();
  sectionIndex = -1;
  return false;
}

void StatusBarClass::setMessage() {
  TW_TRAIL("StatusBar.setMessage");
  if (inBounds(currentX)) {
    if (messageOn && lastSectionIndex == sectionIndex) return;
    const QString tag = sections_[sectionIndex].helpTag;
    messageOn = true;
    lastSectionIndex = sectionIndex;
    if (HelpTagText) HelpTagText(this, tag);
  } else if (messageOn) {
    messageOn = false;
    if (HelpTagEnd) HelpTagEnd(this);
  }
}

void StatusBarClass::mouseMoveEvent(QMouseEvent* event) {
  // The hidden sections of a progress run answer nothing: a help text would end the run's display.
  if (ProgressActive) return;
  currentX = int(event->position().x());
  setMessage();
}

void StatusBarClass::enterEvent(QEnterEvent* event) {
  picCanvas::enterEvent(event);
  if (!ProgressActive) setMessage();
}

void StatusBarClass::leaveEvent(QEvent* event) {
  picCanvas::leaveEvent(event);
  if (!messageOn) return;
  messageOn = false;
  if (HelpTagEnd) HelpTagEnd(this);
}

void StatusBarClass::mouseReleaseEvent(QMouseEvent* event) {
  picCanvas::mouseReleaseEvent(event);
  if (ProgressActive || event->button() != Qt::LeftButton) return;
  if (!inBounds(int(event->position().x()))) return;
  const Section s = sections_[sectionIndex];  // the handler may rebuild the bar
  if (MouseClick) MouseClick(this, clickedLabel, s.helpTag);
}
