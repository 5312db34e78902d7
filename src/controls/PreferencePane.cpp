#include "controls/PreferencePane.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

PreferencePaneSection::PreferencePaneSection(const QString& name, const QString& title, int width,
                                             const QStringList& items)
    : Name(name), Title(title), Width(width) {
  for (const QString& option : items) {
    const QStringList f = option.split(QLatin1Char('|'));
    std::shared_ptr<PreferencePaneItem> item;
    if (f.value(0) == QLatin1String("c"))
      item = std::make_shared<checkItem>();
    else
      item = std::make_shared<radioItem>();
    item->Name = f.value(1);
    item->Title = f.value(2);
    item->Description = f.value(3);
    item->Value = f.value(4) == QLatin1String("1");
    Items.append(item);
  }
}

void PreferencePaneSection::click(int index) {
  if (index < 0 || index >= Items.size()) return;
  PreferencePaneItem& item = *Items.at(index);
  if (!item.isRadio()) {
    item.Value = !item.Value;
    return;
  }
  for (const auto& other : Items)
    if (other->isRadio()) other->Value = false;
  item.Value = true;
}

PreferencePane::PreferencePane(QWidget* parent) : QWidget(parent) { setFocusPolicy(Qt::StrongFocus); }

void PreferencePane::AddSection(std::shared_ptr<PreferencePaneSection> section) { Sections.append(std::move(section)); }

void PreferencePane::openSection(int index, bool open) {
  if (index < 0 || index >= Sections.size()) return;
  Sections.at(index)->Open = open;
  int height = 0;
  for (const auto& s : Sections) height += kTitleHeight + (s->Open ? int(s->Items.size()) * kItemHeight : 0);
  setMinimumHeight(std::min(height, maximumHeight()));
  update();
}

QRect PreferencePane::titleRect(int section) const {
  int y = 0;
  for (int s = 0; s < Sections.size(); ++s) {
    if (s == section) return QRect(0, y, width(), kTitleHeight);
    y += kTitleHeight + (Sections.at(s)->Open ? int(Sections.at(s)->Items.size()) * kItemHeight : 0);
  }
  return {};
}

QRect PreferencePane::itemRect(int section, int item) const {
  if (section < 0 || section >= Sections.size() || !Sections.at(section)->Open) return {};
  if (item < 0 || item >= Sections.at(section)->Items.size()) return {};
  const QRect t = titleRect(section);
  return QRect(0, t.bottom() + 1 + item * kItemHeight, width(), kItemHeight);
}

void PreferencePane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (opened_) return;
  opened_ = true;
  if (Open) Open(this);
  if (!Sections.isEmpty()) {
    focusSection_ = 0;
    focusItem_ = 0;
    openSection(0, true);
  }
  update();
}

void PreferencePane::paintEvent(QPaintEvent*) {
  QPainter g(this);
  g.setRenderHint(QPainter::Antialiasing);
  g.fillRect(rect(), palette().base());
  QFont bold = font();
  bold.setBold(true);
  QFont small = font();
  small.setPointSizeF(std::max(7.0, font().pointSizeF() - 1));
  for (int s = 0; s < Sections.size(); ++s) {
    const PreferencePaneSection& section = *Sections.at(s);
    const QRect t = titleRect(s);
    g.fillRect(t, QColor(226, 230, 236));
    g.setPen(QColor(160, 166, 176));
    g.drawLine(t.bottomLeft(), t.bottomRight());
    // The disclosure triangle: pointing down while the section is open.
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(70, 70, 70));
    const int cx = 12, cy = t.center().y();
    if (section.Open)
      g.drawPolygon(QPolygon({QPoint(cx - 4, cy - 2), QPoint(cx + 4, cy - 2), QPoint(cx, cy + 3)}));
    else
      g.drawPolygon(QPolygon({QPoint(cx - 2, cy - 4), QPoint(cx + 3, cy), QPoint(cx - 2, cy + 4)}));
    g.setPen(Qt::black);
    g.setFont(bold);
    g.drawText(t.adjusted(24, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, section.Title);
    if (!section.Open) continue;
    for (int i = 0; i < section.Items.size(); ++i) {
      const PreferencePaneItem& item = *section.Items.at(i);
      const QRect r = itemRect(s, i);
      const bool focused = hasFocus() && s == focusSection_ && i == focusItem_;
      if (focused) g.fillRect(r.adjusted(1, 1, -1, -1), QColor(222, 234, 250));
      const QRect box(12, r.top() + 6, 14, 14);
      g.setPen(QColor(90, 90, 90));
      g.setBrush(Qt::white);
      if (item.isRadio()) {
        g.drawEllipse(box);
        if (item.Value) {
          g.setBrush(QColor(30, 100, 200));
          g.setPen(Qt::NoPen);
          g.drawEllipse(box.adjusted(4, 4, -4, -4));
        }
      } else {
        g.drawRoundedRect(box, 2, 2);
        if (item.Value) {
          g.setPen(QPen(QColor(30, 100, 200), 2));
          g.drawPolyline(QPolygon({QPoint(box.left() + 3, box.center().y()), QPoint(box.center().x() - 1, box.bottom() - 3),
                                   QPoint(box.right() - 2, box.top() + 3)}));
        }
      }
      g.setPen(Qt::black);
      g.setFont(bold);
      g.drawText(QRect(34, r.top() + 3, r.width() - 40, 18), Qt::AlignVCenter | Qt::AlignLeft, item.Title);
      g.setFont(small);
      g.setPen(QColor(80, 80, 80));
      g.drawText(QRect(34, r.top() + 20, r.width() - 40, 16), Qt::AlignVCenter | Qt::AlignLeft, item.Description);
    }
  }
}

void PreferencePane::mousePressEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  setFocus(Qt::MouseFocusReason);
  for (int s = 0; s < Sections.size(); ++s) {
    if (titleRect(s).contains(p)) {
      openSection(s, !Sections.at(s)->Open);
      focusSection_ = s;
      focusItem_ = 0;
      return;
    }
    for (int i = 0; i < Sections.at(s)->Items.size(); ++i) {
      if (itemRect(s, i).contains(p)) {
        focusSection_ = s;
        focusItem_ = i;
        if (Sections.at(s)->Enabled) Sections.at(s)->click(i);
        update();
        return;
      }
    }
  }
}

void PreferencePane::keyPressEvent(QKeyEvent* event) {
  if (focusSection_ < 0 || focusSection_ >= Sections.size()) {
    QWidget::keyPressEvent(event);
    return;
  }
  PreferencePaneSection& section = *Sections.at(focusSection_);
  switch (event->key()) {
    case Qt::Key_Up:
      if (focusItem_ > 0) --focusItem_;
      break;
    case Qt::Key_Down:
      if (focusItem_ + 1 < section.Items.size()) ++focusItem_;
      break;
    case Qt::Key_Space:
      if (section.Open && section.Enabled) section.click(focusItem_);
      break;
    case Qt::Key_Left: openSection(focusSection_, false); break;
    case Qt::Key_Right: openSection(focusSection_, true); break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: QWidget::keyPressEvent(event); return;
    default: break;
  }
  update();
  QString key = event->text();
  if (event->key() == Qt::Key_Enter) key = QString(QChar(3));
  if (event->key() == Qt::Key_Return) key = QString(QChar(13));
  if (KeyDown) KeyDown(this, key);
}
