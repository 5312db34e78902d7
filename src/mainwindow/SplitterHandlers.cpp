// The window's handling of the divider between the views and the lists: it places the divider
// from the stored settings when the window opens, draws it, shows its help tags, and after every
// move brings the lists' columns, the editors' layout, the tab strip and "splitscreen" up to date.
#include <QCursor>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QToolTip>

#include "app/App.h"
#include "app/Methods.h"
#include "controls/Canvas.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/PanelTabClass.h"
#include "controls/WindowSplitter.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

void OutlineWindow::WindowSplitter1_Open(WindowSplitter* splitter) {
  TW_TRAIL("OutlineWindow.Splitter.Open");
  // The two panels are attached when the controls are made; nothing is left to do here.
  Q_UNUSED(splitter);
}

void OutlineWindow::WindowSplitter1_InitialPosition(WindowSplitter* splitter) {
  TW_TRAIL("OutlineWindow.Splitter.InitialPosition");
  const int width = contentWidth();
  const int position = width - App::prefInteger(QStringLiteral("SplitterPos"), 257);
  bool dock = position >= width - 10;
  if (!dock) dock = App::prefBoolean(QStringLiteral("SplitterDocked"), false);
  if (dock)
    splitter->Dock(false);
  else if (position >= 200)
    splitter->setPosition(position);
  if (Methods::setTitlePageFromFile) {
    Methods::setTitlePageFromFile = false;
    tabsPanel_->setValue(4);
  }
  acIcon_->update();
}

void OutlineWindow::WindowSplitter1_SplitterMoved(WindowSplitter* splitter, int, int) {
  TW_TRAIL("OutlineWindow.Splitter.Moved");
  if (Methods::startingUp) return;
  if (TitlePage) {
    splitter->Dock(false);
    updateZoom(false, QString());
    resizeFields();
    return;
  }
  if (outlineList_) outlineList_->setColumnWidth(1, outlineList_->width());
  for (ListBox* list : {sceneList_, glossaryList_, static_cast<ListBox*>(scratchPadList_)})
    if (list) list->header()->setStretchLastSection(true);
  updateZoom(false, QString());
  resizeFields();
  panelToolbar_->setTab(tabsPanel_->Value());
  topToolbar_->SelectButton(QStringLiteral("splitscreen"), !splitter->IsDocked(), true);
}

bool OutlineWindow::WindowSplitter1_MouseDown(WindowSplitter*, int, int) {
  TW_TRAIL("OutlineWindow.Splitter.MouseDown");
  // The editors' texts reach the rows before the layout changes.
  SaveData();
  return false;
}

QImage OutlineWindow::splitterPicture(int width, int height) const {
  QImage pic(std::max(width, 1), std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  QPainter p(&pic);
  // The bar: a vertical gradient strip, stretched to the divider's height.
  QLinearGradient bar(0, 0, pic.width(), 0);
  bar.setColorAt(0, QColor(168, 168, 168));
  bar.setColorAt(0.5, QColor(226, 226, 226));
  bar.setColorAt(1, QColor(168, 168, 168));
  p.fillRect(pic.rect(), bar);
  if (!TitlePage) {
    // The grip: a small dimple one pixel right of the exact centre.
    const int P = 7;
    const int x = int(width / 2.0 - P / 2.0 + 1);
    const int y = int(height / 2.0 - P / 2.0);
    QImage grip(P, P, QImage::Format_ARGB32_Premultiplied);
    grip.fill(Qt::transparent);
    {
      QPainter g(&grip);
      g.setRenderHint(QPainter::Antialiasing);
      g.setBrush(QColor(110, 110, 110));
      g.setPen(Qt::NoPen);
      g.drawEllipse(QRectF(0.5, 0.5, P - 1, P - 1));
    }
    p.drawImage(x, y, grip);
  }
  return pic;
}

void OutlineWindow::WindowSplitter1_Paint(WindowSplitter* splitter, QPainter& g, bool) {
  TW_TRAIL("OutlineWindow.Splitter.Paint");
  const QWidget* divider = splitter->divider();
  if (!divider) return;
  g.drawImage(0, 0, splitterPicture(divider->width(), divider->height()));
}

QString OutlineWindow::splitterHelpText() const {
  if (!windowSplitter_->IsDocked()) return QStringLiteral("Double-Click to collapse or drag to resize");
  if (!TitlePage) return QStringLiteral("Double-Click to reveal or drag to resize");
  return QString();
}

void OutlineWindow::WindowSplitter1_MouseEnter(WindowSplitter*) {
  TW_TRAIL("OutlineWindow.Splitter.MouseEnter");
  const QString text = splitterHelpText();
  if (!text.isEmpty()) QToolTip::showText(QCursor::pos(), text);
}

void OutlineWindow::WindowSplitter1_MouseExit(WindowSplitter*) {
  TW_TRAIL("OutlineWindow.Splitter.MouseExit");
  QToolTip::hideText();
}
