#pragma once
// The print preview: a toolbar across the top, the page canvas with its two scroll bars, and a
// status bar along the bottom. The print module renders the shown pages into page pictures and
// composes the canvas; the window keeps the viewing state (page, zoom, one or two pages).

#include <QPointer>
#include <QWidget>
#include <memory>

#include "controls/KillerToolBar.h"

class CanvasField;
class QComboBox;
class QLabel;
class QScrollBar;
class QTimer;
class StatusBarClass;
class picCanvas;

class PreviewWindow : public QWidget {
  Q_OBJECT
 public:
  static PreviewWindow* instance();
  static bool exists();
  ~PreviewWindow() override;

  // ---- Viewing state ----
  std::shared_ptr<KTBStyle> toolbarStyle;
  double zoomRatio = 1;
  int currentPage = 1;
  int pagesViewed = 1;
  int pageCount = 1;
  bool fitPage = true;
  int zoomValue = 100;
  bool fitWidth = false;
  bool updating = false;

  // ---- Controls ----
  KillerToolBar* PreviewToolbar() const { return toolbar_; }
  picCanvas* previewCanvas() const { return canvas_; }
  QScrollBar* vScrollbar() const { return vBar_; }
  QScrollBar* hScrollbar() const { return hBar_; }
  StatusBarClass* statusBar() const { return status_; }
  QComboBox* ZoomMenu() const { return zoomMenu_; }
  QLabel* StaticText1() const { return staticText1_; }
  CanvasField* GotoField() const { return gotoField_; }

  // Edge locks of the scroll bars, as the scroll-bar set-up leaves them.
  struct Locks {
    bool left = false, top = false, right = false, bottom = false;
  };
  Locks vLocks, hLocks;

  // Renders what changed, enables the page and zoom buttons and fills the status bar.
  void Update();
  // One step of 0.25 in or out; in two-page view, back to one page fitted to the canvas.
  void magnify(bool zoomIn);
  // Holds the zoom to 0.25-3.0 (an out-of-range zoom already at that bound changes nothing) and
  // shows one page.
  void setZoom(double zoom);
  void updateStatusBar();
  // The zoom box shows zoomValue (the deferred action "ZoomPreview").
  void showZoomValue();
  void PreviewToolbar_Action(const QString& name);
  // A row chosen in the zoom box, and the keys typed into it (true: the key is taken).
  void ZoomMenu_Change();
  bool ZoomMenu_KeyDown(int key);
  // Return in the page field shows the page typed when the document has it; Tab goes on to the
  // zoom box. `key` is the key's text, as the field raises it.
  void GotoField_KeyDown(const QString& key);
  void vScrollbar_ValueChanged();
  void hScrollbar_ValueChanged();
  void resetScroll();
  bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  PreviewWindow();
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Each step of a resize: the toolbar repaints from its last picture and the view follows.
  void Event_Resizing();
  // The resize over: the toolbar draws anew and the fit modes fit again.
  void Event_Resized();
  // The zoom box's "Page Width" row chosen by the program.
  void choosePageWidth();
  double fitPageZoom() const;

  KillerToolBar* toolbar_;
  picCanvas* canvas_;
  QScrollBar* vBar_;
  QScrollBar* hBar_;
  StatusBarClass* status_;
  QComboBox* zoomMenu_;
  QLabel* staticText1_;
  CanvasField* gotoField_;
  // "Resized" follows the last of a run of size changes.
  QTimer* resizedTimer_;
};
