#include "controls/PreferencePane.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "app/Methods.h"
#include "app/Pictures.h"
#include "platform/FileDialogs.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

// A new picture at the main screen's colour depth, white.
QImage newPicture(int w, int h) {
  QImage::Format format = QImage::Format_RGB32;
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < 24)
    format = QImage::Format_RGB16;
  QImage picture(std::max(w, 1), std::max(h, 1), format);
  picture.fill(Qt::white);
  return picture;
}

// The drawn controls' font at a size in layout points (pixels at 72 dpi); "System" is the
// desktop's interface font.
QFont displayFont(int size, bool bold) {
  const QString& name = Methods::DisplayTextFont;
  QFont font = name.isEmpty() || name == QLatin1String("System") ? QApplication::font() : QFont(name);
  if (size > 0) font.setPixelSize(size);
  font.setBold(bold);
  return font;
}

const QColor kLavender(237, 237, 255);
const QColor kGrey80(80, 80, 80);

}  // namespace

// ---- Items ----

PreferencePaneItem::PreferencePaneItem(const QString& key) : Name(key) {}

void PreferencePaneItem::Draw(QPainter& g, int& top, int paneWidth) {
  const int h = ControlHeight();
  g.fillRect(QRect(1, top, paneWidth - 2, h), g.pen().color());
  g.setPen(Qt::black);
  Event_Paint(g, top, paneWidth);
  top += h;
}

void PreferencePaneItem::Refresh() {
  if (!ParentSection) throw platform::NilObjectException(QStringLiteral("The option is in no section"));
  ParentSection->Refresh();
}

void PreferencePaneItem::ClearFocus() {
  HasFocus = false;
  Event_LostFocus();
}

void PreferencePaneItem::SetFocus() {
  HasFocus = true;
  Event_GotFocus();
  Refresh();
}

void PreferencePaneItem::drawPic(QPainter& g, int top, const QImage& state, QPoint stateCorner, bool swatch) {
  itemPic = newPicture(width, 50);
  QPainter p(&itemPic);
  p.setRenderHint(QPainter::TextAntialiasing);
  if (Value) {
    p.fillRect(itemPic.rect(), kLavender);
    p.setPen(Qt::black);
  } else {
    p.setPen(kGrey80);
  }
  if (!state.isNull()) p.drawImage(stateCorner, state);
  // Titles and descriptions run on one line and are cut at the picture's edge.
  p.setFont(displayFont(12, true));
  p.drawText(44, 20, Title);
  p.setPen(kGrey80);
  p.setFont(displayFont(10, false));
  p.drawText(44, 35, Description);
  if (swatch) {
    const QImage& frame = Pictures::checkboxoff();
    if (!frame.isNull()) p.drawImage(width - 45, 7, frame);
    p.fillRect(QRect(width - 42, 16, 18, 18), colorValue);
  }
  p.end();
  g.drawImage(0, top, itemPic);
}

void radioItem::Event_Paint(QPainter& g, int top, int) {
  drawPic(g, top, Value ? Pictures::radioon() : Pictures::radiooff(), QPoint(10, 10), colorPicker);
}

void checkItem::Event_Paint(QPainter& g, int top, int) {
  drawPic(g, top, Value ? Pictures::checkboxon() : Pictures::checkboxoff(), QPoint(10, 7), false);
}

void radioItem::Event_MouseDown(int, int) {
  Pressed = true;
  const QList<std::shared_ptr<PreferencePaneItem>>& items = ParentSection->Items;
  for (int i = 0; i < items.size(); ++i) {
    PreferencePaneItem* other = items.at(i).get();
    if (other->Name != Name && (other->isRadio() || linked.contains(i))) other->Pressed = false;
  }
  Refresh();
}

void radioItem::Event_MouseUp(int x, int y) {
  const QList<std::shared_ptr<PreferencePaneItem>>& items = ParentSection->Items;
  // A radio item is never switched off by a click on itself.
  if (!Value) {
    Value = true;
    for (int i = 0; i < items.size(); ++i) {
      PreferencePaneItem* other = items.at(i).get();
      if (other->Name != Name && (other->isRadio() || linked.contains(i))) other->Value = false;
    }
  }
  for (int i = 0; i < items.size(); ++i) {
    PreferencePaneItem* item = items.at(i).get();
    if (item->isRadio())
      item->Pressed = item->Value;
    else if (linked.contains(i))
      item->Pressed = false;
  }
  if (colorPicker && width - 45 <= x && x <= width - 22 && 12 <= y && y <= 35) {
    const QColor chosen = platform::getColor(colorValue, ParentSection->ParentPreferencePane,
                                             QStringLiteral("Select a Color"));
    if (chosen.isValid()) colorValue = chosen;
  }
  if (!ParentSection->ParentPreferencePane)
    throw platform::NilObjectException(QStringLiteral("The section is in no pane"));
  ParentSection->ParentPreferencePane->flagSelection(Name, Value);
  Refresh();
}

void checkItem::Event_MouseDown(int, int) {
  Pressed = true;
  for (const auto& other : ParentSection->Items)
    if (other->Name != Name) other->Pressed = false;
  Refresh();
}

void checkItem::Event_MouseUp(int, int) {
  const QList<std::shared_ptr<PreferencePaneItem>>& items = ParentSection->Items;
  if (linkedParent >= 0 && linkedParent < items.size() && items.at(linkedParent)->Value) return;
  Value = !Value;
  for (const auto& item : items) item->Pressed = item->Value;
  Refresh();
}

// ---- Sections ----

PreferencePaneSection::PreferencePaneSection(const QString& name, const QString& title, int width,
                                             const QStringList& items)
    : Title(title), Name(name), Width(width) {
  for (const QString& option : items) {
    const QStringList f = option.split(QLatin1Char('|'));
    std::shared_ptr<PreferencePaneItem> item;
    if (f.value(0).compare(QLatin1String("c"), Qt::CaseInsensitive) == 0)
      item = std::make_shared<checkItem>(f.value(1));
    else
      item = std::make_shared<radioItem>(f.value(1));
    item->Title = f.value(2);
    item->Description = f.value(3);
    if (f.value(4) == QLatin1String("1")) item->Value = true;
    AddItem(item);
  }
}

int PreferencePaneSection::Height() {
  if (!Visible) return kHeaderHeight;
  if (CachedHeight == 0) {
    CachedHeight = kHeaderHeight;
    for (const auto& item : Items) CachedHeight += item->ControlHeight();
  }
  return CachedHeight;
}

void PreferencePaneSection::Draw(QPainter& g, int& y, int width) {
  DrawHeader(g, y, width);
  if (!Visible) return;
  // As tall as the whole section: the next header covers the overlap.
  g.fillRect(QRect(0, y, width, Height()), Qt::white);
  g.setPen(Qt::black);
  for (const auto& item : Items) item->Draw(g, y, width);
}

void PreferencePaneSection::DrawHeader(QPainter& g, int& y, int width) {
  g.fillRect(QRect(0, y, width, 22), QColor(237, 237, 237));
  g.fillRect(QRect(0, y, width, 17), QColor(241, 241, 241));
  g.fillRect(QRect(0, y, width, 14), QColor(247, 247, 247));
  g.fillRect(QRect(0, y, width, 11), QColor(251, 251, 251));
  g.setPen(QColor(151, 151, 151));
  g.setBrush(Qt::NoBrush);
  g.drawRect(QRect(0, y, width - 1, 21));
  g.setPen(QColor(128, 128, 128));
  g.drawLine(0, y, width, y);
  const QImage& mark = Visible ? Pictures::CloseDrawer() : Pictures::OpenDrawer();
  if (!mark.isNull()) g.drawImage(0, y + 2, mark);
  const QImage& open = Pictures::CloseDrawer();
  const int x = open.isNull() ? 24 : open.width() + 4;
  QFont font = g.font();
  font.setBold(true);
  font.setPixelSize(12);
  g.setFont(font);
  g.setPen(enabled ? QColor(Qt::black) : QColor(128, 128, 128));
  g.drawText(x, y + 15, Title);
  y += 22;
}

PreferencePaneItem* PreferencePaneSection::itemAt(int y, int* top) {
  int t = kHeaderHeight;
  for (const auto& item : Items) {
    const int h = item->ControlHeight();
    if (t <= y && y < t + h) {
      *top = t;
      return item.get();
    }
    t += h;
  }
  return nullptr;
}

void PreferencePaneSection::MouseDown(int x, int y) {
  int top = 0;
  PreferencePaneItem* item = itemAt(y, &top);
  if (!item) return;
  ClearFocus();
  item->SetFocus();
  item->CallMouseDown(x, y - top);
}

void PreferencePaneSection::MouseMove(int x, int y) {
  int top = 0;
  if (PreferencePaneItem* item = itemAt(y, &top)) item->CallMouseMove(x, y - top);
}

void PreferencePaneSection::MouseUp(int x, int y) {
  if (!ParentPreferencePane) throw platform::NilObjectException(QStringLiteral("The section is in no pane"));
  if (y >= kHeaderHeight) {
    int top = 0;
    PreferencePaneItem* item = itemAt(y, &top);
    if (!item) return;
    ClearFocus();
    item->SetFocus();
    item->CallMouseUp(x, y - top);
    return;
  }
  // A header click opens the section (while enabled) and closes the other open ones; sections
  // sharing its name count as one.
  if (!Visible && enabled) Visible = true;
  if (Visible)
    for (const auto& other : ParentPreferencePane->Sections)
      if (other->Visible && other->Name.compare(Name, Qt::CaseInsensitive) != 0) other->Visible = false;
  Refresh();
}

void PreferencePaneSection::KeyDown(const QString& key) {
  for (const auto& item : Items)
    if (item->HasFocus) {
      item->CallKeyDown(key);
      return;
    }
}

void PreferencePaneSection::AddItem(std::shared_ptr<PreferencePaneItem> item) {
  item->ParentSection = this;
  item->width = Width;
  if (Items.isEmpty()) item->Pressed = true;
  Items.append(std::move(item));
}

void PreferencePaneSection::Refresh() {
  if (!ParentPreferencePane) throw platform::NilObjectException(QStringLiteral("The section is in no pane"));
  ParentPreferencePane->RefreshPic();
}

void PreferencePaneSection::ClearFocus() {
  for (const auto& item : Items) item->ClearFocus();
}

QVariantMap PreferencePaneSection::GetData() const {
  QVariantMap data;
  for (const auto& item : Items) {
    data.insert(item->Name, item->Value.toVariant());
    if (item->colorPicker) data.insert(QStringLiteral("color"), item->colorValue);
  }
  return data;
}

// ---- The pane ----

PreferencePane::PreferencePane(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Pointer moves without a button reach the section under the pointer.
  setMouseTracking(true);
}

void PreferencePane::AddSection(std::shared_ptr<PreferencePaneSection> section) {
  section->ParentPreferencePane = this;
  section->Width = myWidth;
  for (const auto& item : section->Items) item->width = myWidth;
  Sections.append(std::move(section));
}

void PreferencePane::openSection(int index, bool closeOthers) {
  TW_TRAIL("PreferencePane.OpenSection");
  if (index >= 0 && index < Sections.size()) {
    Sections.at(index)->Visible = true;
    if (closeOthers)
      for (int i = 0; i < Sections.size(); ++i)
        if (i != index && Sections.at(i)->Visible) Sections.at(i)->Visible = false;
  }
  RefreshPic();
}

void PreferencePane::ClearFocus() {
  for (const auto& section : Sections) {
    section->HasFocus = false;
    section->ClearFocus();
  }
}

QVariantMap PreferencePane::GetData() const {
  QVariantMap data;
  for (const auto& section : Sections) data.insert(section->Name, section->GetData());
  return data;
}

void PreferencePane::initialize() {
  TW_TRAIL("PreferencePane.Initialize");
  myWidth = width();
  myHeight = height();
  // Sections added before the pane was first shown took the width it had then.
  for (const auto& section : Sections) {
    section->Width = myWidth;
    for (const auto& item : section->Items) item->width = myWidth;
  }
  panePic = newPicture(width(), height());
  if (Sections.size() < 2) return;
  QPainter g(&panePic);
  const int h = std::max(height(), 1);
  for (int r = 0; r <= h; ++r) {
    const int level = int(128.0 * r / h + 255.0 * (h - r) / h);
    g.setPen(QColor(level, level, level));
    g.drawLine(-1, r, panePic.width(), r);
  }
}

void PreferencePane::Update() { CalculateTotalHeight(); }

void PreferencePane::CalculateTotalHeight() {
  TotalHeight = 0;
  for (const auto& section : Sections) TotalHeight += section->Height();
}

void PreferencePane::RefreshPic() {
  TW_TRAIL("PreferencePane.RefreshPic");
  Update();
  initialize();
  {
    QPainter g(&panePic);
    g.setRenderHint(QPainter::TextAntialiasing);
    g.setFont(displayFont(Methods::DisplayTextSize, false));
    DrawControl(g, myWidth);
    g.setPen(QColor(128, 128, 128));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(0, 0, width() - 1, height() - 1));
  }
  if (painting_) {
    painting_->drawImage(0, 0, panePic);
  } else if (isVisible()) {
    // Qt paints only inside a paint event: have one now, showing the picture just made.
    picFresh_ = true;
    repaint();
    picFresh_ = false;
  }
}

void PreferencePane::DrawControl(QPainter& g, int width) {
  TW_TRAIL("PreferencePane.DrawControl");
  // Content-only output has no step titles to format or colour.
  bool contentOnly = false;
  for (const auto& section : Sections) {
    if (section->Name != QLatin1String("content")) continue;
    for (const auto& item : section->Items)
      if (item->Name == QLatin1String("content") && item->Value) {
        contentOnly = true;
        break;
      }
    if (contentOnly) break;
  }
  int y = 0;
  for (const auto& section : Sections) {
    if (!contentOnly)
      section->enabled = true;
    else if (section->Name == QLatin1String("titleformat") || section->Name == QLatin1String("titlecolor"))
      section->enabled = false;
    const QFont font = g.font();
    section->Draw(g, y, width);
    g.setFont(font);
  }
}

void PreferencePane::InitImages() {
  TW_TRAIL("PreferencePane.InitImages");
  // The marks show where their masks are black.
  auto applyMask = [](QImage& picture, const QImage& mask) {
    if (picture.isNull() || mask.isNull()) return;
    if (picture.format() != QImage::Format_ARGB32) picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
      for (int x = 0; x < picture.width(); ++x) {
        const int alpha = x < mask.width() && y < mask.height() ? 255 - qGray(mask.pixel(x, y)) : 0;
        line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
      }
    }
  };
  applyMask(Pictures::OpenDrawer(), Pictures::OpenDrawerMask());
  applyMask(Pictures::CloseDrawer(), Pictures::CloseDrawerMask());
}

void PreferencePane::flagSelection(const QString& key, bool value) {
  if (itemSelection) itemSelection(this, key, value);
}

void PreferencePane::Event_Open() {
  TW_TRAIL("PreferencePane.Open");
  initialize();
  setFocusPolicy(Qt::StrongFocus);
  InitImages();
  if (Open) Open(this);
  if (!Sections.isEmpty()) Sections.first()->SetFocus();
  openSection(0, true);
  RefreshPic();
}

void PreferencePane::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (opened_) return;
  opened_ = true;
  Event_Open();
}

void PreferencePane::paintEvent(QPaintEvent*) {
  QPainter g(this);
  if (picFresh_ && panePic.size() == size()) {
    g.drawImage(0, 0, panePic);
  } else {
    painting_ = &g;
    try {
      RefreshPic();
    } catch (...) {
      painting_ = nullptr;
      throw;
    }
    painting_ = nullptr;
  }
  if (Paint) Paint(this, g);
}

PreferencePaneSection* PreferencePane::sectionAt(int y, int* top) {
  int t = 0;
  for (const auto& section : Sections) {
    const int h = section->Height();
    if (t <= y && y < t + h) {
      *top = t;
      return section.get();
    }
    t += h;
  }
  return nullptr;
}

void PreferencePane::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  const QPoint p = event->position().toPoint();
  int top = 0;
  if (PreferencePaneSection* section = sectionAt(p.y(), &top)) {
    ClearFocus();
    section->SetFocus();
    section->MouseDown(p.x(), p.y() - top);
  } else {
    ClearFocus();
    RefreshPic();
  }
  event->accept();
}

void PreferencePane::mouseReleaseEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  int top = 0;
  if (PreferencePaneSection* section = sectionAt(p.y(), &top)) {
    ClearFocus();
    section->SetFocus();
    section->MouseUp(p.x(), p.y() - top);
  }
  event->accept();
}

void PreferencePane::mouseMoveEvent(QMouseEvent* event) {
  // A move with a button held is a drag, which no section follows.
  if (event->buttons() != Qt::NoButton) return;
  const QPoint p = event->position().toPoint();
  int top = 0;
  if (PreferencePaneSection* section = sectionAt(p.y(), &top)) section->MouseMove(p.x(), p.y() - top);
}

void PreferencePane::keyPressEvent(QKeyEvent* event) {
  // Escape belongs to the dialog's Cancel button, as the window system gives it before any control.
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  setFocus(Qt::OtherFocusReason);
  for (const auto& section : Sections) {
    if (!section->HasFocus) continue;
    const QString key = Keyboard::keyText(event->key(), event->text());
    section->KeyDown(key);
    if (KeyDown) KeyDown(this, key);
    event->accept();
    return;
  }
  // No section holds the focus: the host sees the key.
  event->ignore();
}

QRect PreferencePane::titleRect(int section) {
  int y = 0;
  for (int s = 0; s < Sections.size(); ++s) {
    if (s == section) return QRect(0, y, width(), PreferencePaneSection::kHeaderHeight);
    y += Sections.at(s)->Height();
  }
  return {};
}

QRect PreferencePane::itemRect(int section, int item) {
  if (section < 0 || section >= Sections.size() || !Sections.at(section)->Visible) return {};
  const auto& items = Sections.at(section)->Items;
  if (item < 0 || item >= items.size()) return {};
  int y = titleRect(section).top() + PreferencePaneSection::kHeaderHeight;
  for (int i = 0; i < item; ++i) y += items.at(i)->ControlHeight();
  return QRect(0, y, width(), items.at(item)->ControlHeight());
}
