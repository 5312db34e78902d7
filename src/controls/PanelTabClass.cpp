#include "controls/PanelTabClass.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "app/Methods.h"
#include "controls/PagePanel.h"

namespace {

QImage tabPicture(const QSize& size, const QColor& top, const QColor& bottom, const QColor& edge) {
  QImage pic(size, QImage::Format_ARGB32_Premultiplied);
  pic.fill(Qt::transparent);
  QPainter p(&pic);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, size.height());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  QPainterPath path;
  path.addRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() + 4), 5, 5);
  p.fillPath(path, g);
  p.setPen(edge);
  p.drawPath(path);
  return pic;
}

void drawCaption(QImage& pic, const QString& text, bool large) {
  QPainter p(&pic);
  QFont f;
  if (!Methods::DisplayTextFont.isEmpty()) f.setFamily(Methods::DisplayTextFont);
  f.setBold(true);
  f.setPixelSize(large ? 13 : 11);
  p.setFont(f);
  p.setPen(Qt::black);
  const QFontMetrics fm(f);
  const int x = pic.width() / 2 - fm.horizontalAdvance(text) / 2;
  const int baseline = pic.height() / 2 + fm.ascent() / 2;
  p.drawText(x, baseline, text);
}

}  // namespace

pTabClass& pTabClass::NewTab(const QString& text, PagePanel* panel, int index, bool large) {
  const QSize size = large ? QSize(104, 30) : QSize(78, 20);
  ImageSelected = tabPicture(size, QColor(178, 205, 240), QColor(104, 148, 210), QColor(70, 100, 150));
  drawCaption(ImageSelected, text, large);
  // The plain look: the grey tab over the blue one, the caption drawn again on top.
  ImageOff = ImageSelected.copy();
  {
    QPainter p(&ImageOff);
    p.drawImage(0, 0, tabPicture(size, QColor(236, 236, 236), QColor(200, 200, 200), QColor(140, 140, 140)));
  }
  drawCaption(ImageOff, text, large);
  Text = text;
  BoundTo = panel;
  Index = index;
  return *this;
}

PanelTabClass::PanelTabClass(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
}

void PanelTabClass::Event_Open() {
  if (opened_) return;
  opened_ = true;
  if (Open) Open(this);
  FirstRun = true;
}

void PanelTabClass::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Event_Open();
}

void PanelTabClass::placeTabs() {
  int x = 0;
  for (pTabClass& tab : Tabs) {
    tab.x = x;
    tab.y = 1;
    x += tab.ImageOff.width();
  }
}

void PanelTabClass::setTab(int index) {
  for (pTabClass& tab : Tabs) tab.Selected = false;
  if (index >= 0 && index < Tabs.size()) Tabs[index].Selected = true;
  update();
}

void PanelTabClass::changeTitle(int index, const QString& caption) {
  if (index < 0 || index >= Tabs.size()) return;
  pTabClass& tab = Tabs[index];
  tab.NewTab(caption, tab.BoundTo, tab.Index, false);
  update();
}

int PanelTabClass::selectedTab() const {
  int selected = -1;
  for (int i = 0; i < Tabs.size(); ++i)
    if (Tabs[i].Selected) selected = i;  // the last marked tab counts
  return selected;
}

int PanelTabClass::tabAt(const QPoint& point) const {
  for (int i = 0; i < Tabs.size(); ++i) {
    const QRect r(Tabs[i].x, Tabs[i].y, Tabs[i].ImageOff.width(), Tabs[i].ImageOff.height());
    if (r.contains(point)) return i;
  }
  return -1;
}

void PanelTabClass::paintEvent(QPaintEvent*) {
  if (!opened_) Event_Open();
  placeTabs();
  QImage buffer(size(), QImage::Format_ARGB32_Premultiplied);
  {
    QPainter p(&buffer);
    QLinearGradient bg(0, 0, 0, height());
    bg.setColorAt(0, QColor(232, 232, 232));
    bg.setColorAt(1, QColor(212, 212, 212));
    p.fillRect(QRect(0, 1, width(), height() - 1), bg);
    p.fillRect(QRect(0, 0, width(), 1), QColor(212, 212, 212));
    if (FirstRun) {
      // First draw: the first tab shows selected until a view is chosen.
      for (int i = 0; i < Tabs.size(); ++i) p.drawImage(Tabs[i].x, Tabs[i].y, i == 0 ? Tabs[i].ImageSelected : Tabs[i].ImageOff);
      if (selectedTab() < 0 && !Tabs.isEmpty()) Tabs[0].Selected = true;
      FirstRun = false;
    } else {
      const int selected = selectedTab();
      for (int i = 0; i < Tabs.size(); ++i)
        if (i != selected) p.drawImage(Tabs[i].x, Tabs[i].y, Tabs[i].ImageOff);
      p.setPen(QColor(0x73, 0x73, 0x73));
      p.drawLine(0, height() - 1, width(), height() - 1);
      if (selected >= 0) p.drawImage(Tabs[selected].x, Tabs[selected].y, Tabs[selected].ImageSelected);
    }
  }
  QPainter(this).drawImage(0, 0, buffer);
}

void PanelTabClass::mousePressEvent(QMouseEvent* event) {
  placeTabs();
  const int hit = tabAt(event->position().toPoint());
  for (pTabClass& tab : Tabs) tab.Selected = false;
  if (hit >= 0) {
    Tabs[hit].Selected = true;
    update();
    if (Tabs[hit].BoundTo) Tabs[hit].BoundTo->setValue(Tabs[hit].Index);
  }
  update();
}

void PanelTabClass::mouseDoubleClickEvent(QMouseEvent* event) {
  // The press that opens a double click is a press like any other.
  mousePressEvent(event);
  const int hit = tabAt(event->position().toPoint());
  if (hit >= 0 && DoubleClick) DoubleClick(this, hit);
}
