// The main window's drawn pictures: the step-number badge, the title strip's scene-heading toggle,
// the notebook strips of the Notes view, the content icons of the step, scratch-pad and scene
// lists, and the script scroll bar's end of the floating scene heading.
#include <QApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <cmath>

#include "app/App.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "app/PrefContainer.h"
#include "controls/Canvas.h"
#include "controls/ListBox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

namespace {

// The border colour of the view editors, shared by the canvases that frame them.
const QColor kFrame(127, 157, 185);

// A font of the program's drawn controls at a size in layout points (pixels at 72 dpi); "System"
// is the desktop's interface font.
QFont drawnFont(const QString& name, int points, bool bold) {
  QFont font = name.isEmpty() || name == QLatin1String("System") ? QApplication::font() : QFont(name);
  font.setPixelSize(points);
  font.setBold(bold);
  return font;
}

// A new picture of the given size with nothing drawn on it yet: white.
QImage blankPicture(int width, int height) {
  if (width <= 0 || height <= 0) return {};
  QImage picture(width, height, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  return picture;
}

// Copies of `picture` down a strip from its top, each directly below the last, at least one; the
// last may reach below the strip. A picture that is missing draws nothing.
void tileDown(QPainter& g, const QImage& picture, int height) {
  if (picture.isNull()) return;
  int y = 0;
  do {
    g.drawImage(0, y, picture);
    y += picture.height();
  } while (y < height);
}

// Turns an editor's one-line scene-heading format on or off: new width tables, then the text
// re-wrapped, redrawn and the caret placed again, the focus left where it is.
void setFormat(CanvasField* field, bool on) {
  field->SlugFormat = on;
  field->createFontArrays();
  field->Resize();
}

int cellNumber(const ListBox* list, int row, int column) {
  const double value = PrefContainer::readNumber(list->Cell(row, column));
  if (!std::isfinite(value)) return 0;
  return int(std::clamp(value, double(INT_MIN), double(INT_MAX)));
}

}  // namespace

// ---- The step badge ----

void OutlineWindow::StepCanvas_Paint(Canvas* canvas, QPainter& g) {
  const int w = canvas->width();
  const int h = canvas->height();
  QImage pic(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
  pic.fill(QColor(66, 82, 255));
  QPainter p(&pic);
  p.setPen(QPen(kFrame, 1));
  p.drawRect(0, 0, w - 1, h - 1);

  const bool arial = Methods::ArialIndex >= 0;
  const QFont font = arial ? drawnFont(Methods::DisplayTextFont, 14, true) : drawnFont(QStringLiteral("System"), 12, true);
  const int nudge = arial ? 2 : 1;
  p.setFont(font);
  const QFontMetricsF metrics(font);
  const int n = Methods::CurrentStep;
  const QString digits = QString::number(n);
  // Centred on the digits alone: the point after them hangs to the right.
  const double textWidth = metrics.horizontalAdvance(digits);
  const int x = int(w / 2.0 - textWidth / 2.0 - (n >= 100 ? nudge : 0));
  const int y = int(h / 2.0 + metrics.ascent() / 2.0);
  const QString text = digits + QLatin1Char('.');
  p.setPen(QColor(14, 48, 158));
  for (const QPoint& d : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) p.drawText(x + d.x(), y + d.y(), text);
  p.setPen(Qt::white);
  p.drawText(x, y, text);
  p.end();
  g.drawImage(0, 0, pic);
}

// ---- The title strip's scene-heading toggle ----

bool OutlineWindow::ACIcon_MouseDown(Canvas* canvas, int, int) {
  TW_TRAIL("OutlineWindow.ACIcon_MouseDown");
  // The row takes the title under the format it was typed in.
  SaveData();
  CanvasFieldGlobals::ACOff();
  setFormat(titleField_, !titleField_->SlugFormat);
  if (PrefContainer* prefs = App::prefs()) prefs->PutBoolean(QStringLiteral("titleSlug"), titleField_->SlugFormat);
  canvas->repaint();
  return false;
}

void OutlineWindow::ACIcon_MouseEnter(Canvas* canvas) {
  canvas->setCursor(Qt::PointingHandCursor);
  canvas->setHelpTag(titleField_->SlugFormat ? QStringLiteral("Turn Off Scene Heading Format")
                                             : QStringLiteral("Turn On Scene Heading Format"));
}

void OutlineWindow::ACIcon_Paint(Canvas* canvas, QPainter& g) {
  const int w = canvas->width();
  const int h = canvas->height();
  QImage pic(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
  pic.fill(Qt::white);
  QPainter p(&pic);
  if (titleField_->SlugFormat) {
    // Only the script mark at the icon's right shows beside the title.
    const QImage& icon = Pictures::sicon();
    p.drawImage(-25, (h - icon.height()) / 2, icon);
  } else {
    QImage& arrow = Pictures::backArrow();
    const QImage& mask = Pictures::backArrowMask();
    // The mask goes into the shared picture itself: black shows the arrow, white hides it.
    if (!arrow.isNull() && !mask.isNull()) {
      if (arrow.format() != QImage::Format_ARGB32) arrow = arrow.convertToFormat(QImage::Format_ARGB32);
      for (int y = 0; y < arrow.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(arrow.scanLine(y));
        for (int x = 0; x < arrow.width(); ++x) {
          const int alpha = x < mask.width() && y < mask.height() ? 255 - qGray(mask.pixel(x, y)) : 255;
          line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), alpha);
        }
      }
    }
    p.drawImage((w - arrow.width()) / 2, (h - arrow.height()) / 2, arrow);
  }
  // No line on the left: the canvas closes the title editor's frame.
  p.setPen(QPen(kFrame, 1));
  p.drawLine(-1, 0, w, 0);
  p.drawLine(-1, h - 1, w, h - 1);
  p.drawLine(w - 1, 0, w - 1, h - 1);
  p.end();
  g.drawImage(0, 0, pic);
}

// ---- The Notes view's notebook page ----

void OutlineWindow::SpiralCanvas_Paint(Canvas* canvas, QPainter& g) {
  const int w = canvas->width();
  const int h = canvas->height();
  tileDown(g, Pictures::spiral(), h);
  g.setPen(QPen(kFrame, 1));
  g.drawLine(0, 0, w, 0);
  g.drawLine(0, h - 1, w, h - 1);
  g.drawLine(0, 0, 0, h);
}

void OutlineWindow::EdgeCanvas_Paint(Canvas* canvas, QPainter& g) {
  const int w = canvas->width();
  const int h = canvas->height();
  tileDown(g, Pictures::edge(), h);
  g.setPen(QPen(kFrame, 1));
  g.drawLine(-1, 0, w, 0);
  g.drawLine(w - 1, 0, w - 1, h - 1);
  g.drawLine(-1, h - 1, w, h - 1);
}

void OutlineWindow::NotesField_Paint(CanvasField* f, QPainter& g) {
  // The editor's side columns go white, so the strips beside it frame the page.
  const int w = f->width();
  const int h = f->height();
  g.setPen(QPen(Qt::white, 1));
  g.drawLine(0, 1, 0, h - 2);
  g.drawLine(w - 1, 1, w - 1, h - 2);
}

// ---- The script scroll bar ----

void OutlineWindow::ScriptvScrollbar_ValueChanged(VerticalScrollbar*) {
  // Scrolling the script ends a running scene-heading animation and brings the caret back.
  if (sluglineTimer_->Mode() != TimerMode::Multiple) return;
  scriptField_->lastSlugIndex = 0;
  scriptField_->updatePic(true);
  sluglineTimer_->setMode(TimerMode::Off);
  scriptField_->sluglinePics.clear();
  if (scriptField_->myTimer) scriptField_->myTimer->start();
}

// ---- Content icons of the lists ----

QImage OutlineWindow::getRowPicture(int row, const QString& listName) {
  const QImage& sizing = Pictures::snicon();
  QImage blank = blankPicture(sizing.width() + 12, sizing.height());

  if (listName == QLatin1String("ScratchPadList") && row >= 0 && row < scratchPadList_->ListCount()) {
    const int folder = scratchPadList_->ParentRowIndex(row);
    if (folder < 0) return blank;
    const QString key = scratchPadList_->CellTag(folder, 0).toString();
    static const struct {
      const char* key;
      QImage& (*picture)();
    } categories[] = {{"General", Pictures::sp_notes},         {"Character", Pictures::sp_character},
                      {"Script", Pictures::sp_script},         {"Story", Pictures::sp_story},
                      {"Plot", Pictures::sp_plot},             {"Development", Pictures::sp_development},
                      {"Research", Pictures::sp_research}};
    for (const auto& c : categories)
      if (key == QLatin1String(c.key)) return c.picture();
    return blank;
  }

  if (listName == QLatin1String("SceneList") && IconsVisible && row >= 0 && row < sceneList_->ListCount()) {
    const int step = cellNumber(sceneList_, row, 3);
    const int first = cellNumber(sceneList_, row, 5);
    Pictures::makeTransparent(blank);
    // Only the first scene row of a step carries its number in column 5.
    if (first < 1) return blank;
    const QImage& marker = Pictures::stepmarker();
    QImage badge(marker.width() + 12, std::max(marker.height(), 1), QImage::Format_ARGB32);
    QImage markerCopy = marker;
    Pictures::makeTransparent(markerCopy);
    const bool selected = row == sceneList_->ListIndex();
    badge.fill(selected ? QColor(131, 81, 193) : QColor(Qt::transparent));
    QPainter p(&badge);
    p.setFont(drawnFont(Methods::DisplayTextFont, 11, true));
    p.drawImage(12, -1, markerCopy);
    // Near-white, not white: the text must not vanish where white is see-through.
    p.setPen(selected ? QColor(254, 254, 254) : QColor(Qt::black));
    p.drawText(5, 12, QStringLiteral("Step: ") + QString::number(step));
    p.end();
    return badge;
  }

  if (IconsVisible && row >= 0 && row < outlineList_->ListCount()) {
    Pictures::makeTransparent(blank);
    const bool outline = !outlineList_->Cell(row, 3).isEmpty();
    const bool script = !outlineList_->Cell(row, 6).isEmpty();
    const bool notes = !outlineList_->Cell(row, 8).isEmpty();
    QImage& (*icon)() = nullptr;
    if (outline)
      icon = script ? (notes ? Pictures::osnicon : Pictures::osicon) : (notes ? Pictures::onicon : Pictures::oicon);
    else if (script)
      icon = notes ? Pictures::snicon : Pictures::sicon;
    else if (notes)
      icon = Pictures::nicon;
    if (!icon) return blank;
    QImage composed = blankPicture(sizing.width() + 12, sizing.height());
    if (composed.isNull()) return composed;
    QPainter p(&composed);
    p.drawImage(12, 0, icon());
    p.end();
    Pictures::makeTransparent(composed);
    return composed;
  }

  return blank;
}
