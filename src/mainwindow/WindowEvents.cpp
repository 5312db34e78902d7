// The main window's own events: minimise and restore, maximise, activation, resizing, the mouse
// wheel, the undo history's changes and closing, which stores the window's settings.
#include <QCloseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include "app/App.h"
#include "app/Methods.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "controls/ToolbarLayout.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/System.h"

namespace {
PrefContainer* prefs() { return App::prefs(); }
}  // namespace

// ---- Qt's events to the window's handlers ----

void OutlineWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow())
      Event_Activate();
    else
      Event_Deactivate();
  } else if (event->type() == QEvent::WindowStateChange) {
    const Qt::WindowStates now = windowState();
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    if ((now & Qt::WindowMinimized) && !(before & Qt::WindowMinimized))
      Event_Minimize();
    else if ((now & Qt::WindowMaximized) && !(before & Qt::WindowMaximized))
      Event_Maximize();
    else if ((before & (Qt::WindowMinimized | Qt::WindowMaximized)) &&
             !(now & (Qt::WindowMinimized | Qt::WindowMaximized)))
      Event_Restore();
  }
}

void OutlineWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!shownOnce_) return;
  keepMinimumSize();
  Event_Resizing();
  resizedTimer_->start();
}

void OutlineWindow::keepMinimumSize() {
  if (width() >= minimumWidth() && height() >= minimumHeight()) {
    minimumRefusals_ = 0;
    return;
  }
  if (minimumRefusals_ >= 2 || isMaximized() || isFullScreen()) return;
  ++minimumRefusals_;
  // Asked once the window system has finished delivering the size it gave.
  QTimer::singleShot(0, this, [this] {
    if (width() < minimumWidth() || height() < minimumHeight()) resize(size().expandedTo(minimumSize()));
  });
}

void OutlineWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  closing_ = false;
  if (shownOnce_) return;
  shownOnce_ = true;
  // The window's first opening: the divider takes its stored place.
  windowSplitter_->openAndPlace();
}

void OutlineWindow::enterEvent(QEnterEvent* event) {
  QMainWindow::enterEvent(event);
  Event_MouseEnter();
}

void OutlineWindow::wheelEvent(QWheelEvent* event) {
  // One notch of a wheel is 120 units: three lines down the text, one step sideways.
  const QPoint delta = event->angleDelta();
  const QPointF at = event->position();
  Event_MouseWheel(int(at.x()), int(at.y()), delta.x() / 120, -delta.y() / 40);
  event->accept();
}

// ---- Handlers ----

void OutlineWindow::Event_Minimize() {
  // Hidden windows stay open; restoring the main window shows them again.
  if (showToolWindows) showToolWindows(false);
}

void OutlineWindow::Event_Deactivate() {
  OutlineWindowActive = false;
  topToolbar_->LostFocus(true);
  bottomToolbar_->LostFocus(true);
}

void OutlineWindow::Event_Restore() {
  TW_TRAIL("OutlineWindow.Restore");
  if (showToolWindows) showToolWindows(true);
  if (PrefContainer* p = prefs()) p->PutBoolean(QStringLiteral("maximized"), false);
  if (askAutoSave) {
    askAutoSave = false;
    runGlitchTimer(QStringLiteral("askAutoSave"));
  }
}

void OutlineWindow::Event_Maximize() {
  if (windowSplitter_->Position() <= 5) dockSplitterLeft = true;
  if (PrefContainer* p = prefs()) p->PutBoolean(QStringLiteral("maximized"), true);
}

void OutlineWindow::Event_Changed() {
  TW_TRAIL("OutlineWindow.Changed");
  const std::pair<const char*, bool> buttons[] = {{"undo", uMgr.HasUndo()}, {"redo", uMgr.HasRedo()}};
  for (const auto& [name, can] : buttons) {
    const QString button = QString::fromLatin1(name);
    if (topToolbar_->ButtonEnabled(button) != can) topToolbar_->EnableButton(button, can, true);
  }
}

void OutlineWindow::Event_MouseEnter() { checkClipBoard(); }

void OutlineWindow::Event_Activate() {
  OutlineWindowActive = true;
  topToolbar_->LostFocus(false);
  bottomToolbar_->LostFocus(false);
  checkControls();
}

void OutlineWindow::Event_Resizing() {
  TW_TRAIL("OutlineWindow.Resizing");
  resizeFields();
  setFocus(Qt::OtherFocusReason);
  setListBoxes();
  updateZoom(false, QString());
}

void OutlineWindow::Event_Resized() {
  TW_TRAIL("OutlineWindow.Resized");
  PrefContainer* p = prefs();
  if (p && !p->GetBoolean(QStringLiteral("maximized"))) p->PutString(QStringLiteral("winSettings"), windowSettingsText());
  if (windowSplitter_->Position() < 1 || dockSplitterLeft) windowSplitter_->setPosition(1);
  dockSplitterLeft = false;
  resizeFields();
  setFieldFocus();
  setListBoxes();
  updateZoom(false, QString());
  checkControls();
}

bool OutlineWindow::Event_MouseWheel(int, int, int deltaX, int deltaY) {
  TW_TRAIL("OutlineWindow.MouseWheel");
  if (CanvasField* field = CanvasFieldGlobals::ActiveCanvasField.data()) {
    if (field->myVerticalScrollbar && deltaY != 0) field->verticalScroll(deltaY);
    if (field->myHorizontalScrollbar && deltaX != 0) field->horizontalScroll(deltaX);
  }
  return true;
}

QString OutlineWindow::windowSettingsText() const {
  const QPoint at = pos();
  return QStringLiteral("%1:%2:%3:%4").arg(at.y()).arg(at.x()).arg(contentWidth()).arg(contentHeight());
}

void OutlineWindow::OutlineWindow_Close() {
  TW_TRAIL("OutlineWindow.Close");
  PrefContainer* p = prefs();
  if (!p) return;
  if (!p->GetBoolean(QStringLiteral("maximized"))) p->PutString(QStringLiteral("winSettings"), windowSettingsText());
  p->PutInteger(QStringLiteral("SplitterPos"), contentWidth() - windowSplitter_->Left());
  p->PutBoolean(QStringLiteral("SplitterDocked"), windowSplitter_->IsDocked());
  for (const KillerToolBar* bar : {topToolbar_, bottomToolbar_})
    if (bar && !bar->Name.isEmpty()) p->PutString(ToolbarLayout::prefName(bar->Name), ToolbarLayout::text(*bar));
  // The user dictionary is written by the spelling engine once it exists.
  p->PutString(QStringLiteral("Version"), QStringLiteral("%1.%2.%3")
                                              .arg(platform::majorVersion())
                                              .arg(platform::minorVersion())
                                              .arg(platform::bugVersion()));
  p->Write();
}
