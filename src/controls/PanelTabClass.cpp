#include "controls/PanelTabClass.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include "app/Methods.h"
#include "app/Pictures.h"
#include "controls/PagePanel.h"
#include "platform/RuntimeException.h"

namespace {

QSize tabSize(int sizeCode) { return sizeCode == 0 ? QSize(78, 20) : QSize(104, 30); }

QFont captionFont(int sizeCode) {
  QFont f;
  if (!Methods::DisplayTextFont.isEmpty()) f.setFamily(Methods::DisplayTextFont);
  f.setBold(true);
  f.setPixelSize(sizeCode == 0 ? 11 : 13);
  return f;
}

// The face at (0, 0), then the caption centred on it; a caption wider than the tab is cut at both
// edges.
void drawFace(QImage& picture, const QImage& face, const QString& caption, int sizeCode) {
  QPainter p(&picture);
  p.drawImage(0, 0, face);
  const QFont font = captionFont(sizeCode);
  p.setFont(font);
  p.setPen(Qt::black);
  const QFontMetricsF fm(font);
  const int x = int(picture.width() / 2.0 - fm.horizontalAdvance(caption) / 2.0);
  const int baseline = int(picture.height() / 2.0 + fm.ascent() / 2.0);
  p.drawText(x, baseline, caption);
}

QImage face(int sizeCode, bool selected) {
  if (sizeCode == 0) return selected ? Pictures::bluetabsmall() : Pictures::greytabsmall();
  return selected ? Pictures::bluetab() : Pictures::greytab();
}

QImage blankTab(const QSize& size) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  return picture;
}

}  // namespace

pTabClass& pTabClass::NewTab(const QString& text, PagePanel* panel, int index, int sizeCode) {
  ImageSelected = blankTab(tabSize(sizeCode));
  drawFace(ImageSelected, face(sizeCode, true), text, sizeCode);
  // The plain look is drawn over a copy of the selected one.
  ImageOff = ImageSelected.copy();
  drawFace(ImageOff, face(sizeCode, false), text, sizeCode);
  Text = text;
  BoundTo = panel;
  Index = index;
  return *this;
}

PanelTabClass::PanelTabClass(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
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

QImage PanelTabClass::getImageOff(const QString& caption, int sizeCode) {
  TW_TRAIL("PanelTabs.getImageOff");
  QImage picture = blankTab(tabSize(sizeCode));
  drawFace(picture, face(sizeCode, false), caption, sizeCode);
  return picture;
}

QImage PanelTabClass::getImageSelected(const QString& caption, int sizeCode) {
  TW_TRAIL("PanelTabs.getImageSelected");
  QImage picture = blankTab(tabSize(sizeCode));
  drawFace(picture, face(sizeCode, true), caption, sizeCode);
  return picture;
}

pTabClass* PanelTabClass::inBounds(pTabClass& tab, int x, int) {
  TW_TRAIL("PanelTabs.inBounds");
  return tab.x <= x && x <= tab.x + tab.ImageSelected.width() ? &tab : nullptr;
}

void PanelTabClass::compose() {
  QImage picture(size(), QImage::Format_ARGB32_Premultiplied);
  // The strip's white is see-through: its top row and any white of the background show the window.
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  const QImage& background = Pictures::tabbg();
  if (!background.isNull()) p.drawImage(QRect(0, 1, width(), height()), background);
  if (FirstRun) {
    // The first drawing places the tabs edge to edge and shows the first one selected.
    for (int i = 0; i < Tabs.size(); ++i) {
      pTabClass& tab = Tabs[i];
      tab.x = i == 0 ? 0 : Tabs[i - 1].x + Tabs[i - 1].ImageOff.width();
      tab.y = 1;
      p.drawImage(tab.x, tab.y, i == 0 ? tab.ImageSelected : tab.ImageOff);
    }
    FirstRun = false;
  } else {
    const int chosen = selectedTab();
    for (int i = 0; i < Tabs.size(); ++i)
      if (i != chosen) p.drawImage(Tabs[i].x, Tabs[i].y, Tabs[i].ImageOff);
    p.setPen(QColor(115, 115, 115));
    p.drawLine(0, height() - 1, width(), height() - 1);
    // Drawn last, over the line, so it opens onto the page below.
    if (chosen >= 0) p.drawImage(Tabs[chosen].x, Tabs[chosen].y, Tabs[chosen].ImageSelected);
  }
  p.end();
  drawing_ = picture;
}

void PanelTabClass::drawTabs() {
  TW_TRAIL("PanelTabs.drawTabs");
  compose();
  update();
}

void PanelTabClass::setTab(int index) {
  TW_TRAIL("PanelTabs.setTab");
  for (pTabClass& tab : Tabs) tab.Selected = false;
  if (index >= 0 && index < Tabs.size()) Tabs[index].Selected = true;
  drawTabs();
}

void PanelTabClass::changeTitle(int index, const QString& caption) {
  TW_TRAIL("PanelTabs.changeTitle");
  if (index < 0 || index >= Tabs.size()) return;
  pTabClass& tab = Tabs[index];
  tab.Text = caption;
  tab.ImageOff = getImageOff(caption, 0);
  tab.ImageSelected = getImageSelected(caption, 0);
  drawTabs();
}

int PanelTabClass::selectedTab() const {
  int selected = -1;
  for (int i = 0; i < Tabs.size(); ++i)
    if (Tabs[i].Selected) selected = i;  // the last marked tab counts
  return selected;
}

int PanelTabClass::press(int x, int y) {
  if (MouseDown) MouseDown(this);
  for (pTabClass& tab : Tabs) tab.Selected = false;
  // Every tab hit is taken in turn, so on a shared column the right-hand tab's page stays.
  int last = -1;
  for (int i = 0; i < Tabs.size(); ++i) {
    if (!inBounds(Tabs[i], x, y)) continue;
    Tabs[i].Selected = true;
    if (Tabs[i].BoundTo) Tabs[i].BoundTo->setValue(Tabs[i].Index);
    drawTabs();
    last = i;
  }
  return last;
}

void PanelTabClass::paintEvent(QPaintEvent*) {
  if (!opened_) Event_Open();
  compose();
  QPainter(this).drawImage(0, 0, drawing_);
}

void PanelTabClass::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  press(at.x(), at.y());
}

void PanelTabClass::mouseDoubleClickEvent(QMouseEvent* event) {
  // The press that opens a double click is a press like any other.
  const QPoint at = event->position().toPoint();
  const int hit = press(at.x(), at.y());
  if (hit >= 0 && DoubleClick) DoubleClick(this, hit);
}
