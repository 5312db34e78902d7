#pragma once
// The tab and margin ruler above an editor: an inch scale at the editor's zoom with a left and a
// right indent marker. The writer drags a marker; on release the ruler keeps the new place and
// reports it to its window, which sets the indent of the paragraph at the caret. The editor's
// set-up links it to the editor and gives it the resolution and the width of the ruled page; the
// editor then keeps its zoom, markers and scrolling current.
//
// Positions: a control column is the x of a mouse event; a picture column is a column of the
// scale picture, 0 at the page's left edge, shown at control column c - XOffset; unzoomed pixels
// are picture columns divided by the zoom. LeftPos, RightPos, rulerWidth, lastX, LeftMaxRight
// and RightMaxLeft hold unzoomed pixels. Real values become pixels by dropping their fraction.

#include <QImage>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

class CanvasField;
class HorizontalScrollBar;
class QPainter;
class RulerDivider;

class Ruler : public QWidget {
 public:
  explicit Ruler(QWidget* parent = nullptr);
  ~Ruler() override;

  // ---- Events raised to the host; an unset slot does nothing ----
  std::function<void(Ruler*)> Open;
  // New and old position of a released marker, unzoomed pixels. The host may write LeftPos or
  // RightPos back to refuse the move: the ruler repaints from them right after.
  std::function<void(Ruler*, float newPosition, float oldPosition)> MovedLeftTab;
  std::function<void(Ruler*, float newPosition, float oldPosition)> MovedRightTab;
  std::function<void(Ruler*, QPainter& g)> Paint;
  std::function<bool(Ruler*, const QString& key)> KeyDown;
  std::function<void(Ruler*)> LostFocus;
  std::function<void(Ruler*)> GotFocus;
  std::function<void(Ruler*)> MouseExit;
  std::function<void(Ruler*)> MouseEnter;
  std::function<void(Ruler*, int x, int y)> MouseUp;
  std::function<void(Ruler*, int x, int y)> MouseMove;
  std::function<void(Ruler*)> DoubleClickAction;
  // The field column of the line drawn over the field while a marker follows the mouse.
  std::function<void(Ruler*, int column)> Dragging;
  std::function<void(Ruler*, int x, int y)> MouseDrag;

  // ---- Public properties ----
  int rulerDPI = 0;             // pixels per inch at zoom 1
  bool LeftTab = false;         // the left marker shows and can be dragged
  bool RightTab = false;
  float DefaultLeft = 0;        // inches greyed at the scale's left end; the left marker's leftmost place
  float DefaultRight = 0;       // the same at the right end, measured in from that end
  int LeftPos = 0;              // the left marker
  int RightPos = 0;             // the right marker, from the zero point
  float LeftMaxRight = 0;       // the left marker's rightmost place (inches until Open)
  float RightMaxLeft = 0;       // how far in from the right end the right marker stays (inches until Open)
  float zoom = 0;               // the field's zoom factor
  int rulerWidth = 0;           // the length of the scale: the page width
  int lastPos = 0;              // the field column of the line last drawn over the field
  QPointer<CanvasField> myCanvas;              // the field under the ruler, not owned
  QPointer<HorizontalScrollBar> myScrollbar;   // the field's horizontal scroll bar, not owned

  // ---- Framework events, as the Qt event mapping below calls them ----
  void Event_Open();
  bool isOpened() const { return opened_; }
  bool Event_KeyDown(const QString& key);
  void Event_LostFocus();
  void Event_GotFocus();
  void Event_MouseExit();
  void Event_MouseEnter();
  // A press anywhere is taken, so that every drag step and the release come to the ruler.
  bool Event_MouseDown(int x, int y);
  void Event_MouseDrag(int x, int y);
  // `ticks` is the time of the release in sixtieths of a second.
  void Event_MouseUp(int x, int y, int ticks);
  void Event_MouseMove(int x, int y);
  void Event_Paint(QPainter& g);

  // Rebuilds the scale and shows it with the markers at LeftPos and RightPos.
  virtual void renderRuler();

 protected:
  // ---- The picture ----
  virtual void buildRuler();
  virtual void drawRuler();
  virtual void drawDrag(int x);
  virtual void buildDragLine();
  virtual void buildTabs();
  // The control column at which picture column 0 is shown; brings XOffset up to date.
  virtual int getOffset();
  virtual void savePic();
  virtual void restorePic();
  virtual void buildDivider(int x);
  virtual void updateCanvas(int x);
  virtual bool checkInterval(int x);
  virtual void drawGradient();

  QImage ruler;        // the scale with the markers
  QImage dragLine;     // the dotted line under a dragged marker
  bool DraggingLeft = false;
  QImage tempRuler;    // the scale as shown during a drag
  bool DraggingRight = false;
  int lastX = 0;       // the dragged marker's place; LeftPos or RightPos on release
  int lastClickTicks = 0;
  int lastClickX = 0;
  int lastClickY = 0;
  QImage rulertab;     // the marker, 11 x 9; its width is the width of a marker's hit zone
  QImage rulertabdim;  // the marker shown at its old place during a drag
  QImage divider;      // the dotted line drawn over the field
  QList<int> interval;  // snap positions in picture columns
  bool Snap = false;
  bool NoUpdate = false;  // the line over the field was drawn where a limit holds the marker
  bool AutoScroll = false;
  // The control column of the zero point when the field shows no pages; over a page view the
  // scale stands where the field shows the page, by the field's own border.
  int BorderOffset = 0;
  int XOffset = 0;        // the picture column shown at control column 0
  bool GradientBackground = false;

  // What the control shows, composed by drawRuler, drawDrag and drawGradient.
  QImage screen;

  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  // The picture the control paints from, at the control's size; null while the control has none.
  QPainter* beginScreen(QPainter& g);
  void showScreen();
  bool dragging() const { return DraggingLeft || DraggingRight; }
  void dragHeld(int p, double lmin, double lmax, double rmin, double rmax);
  // Background and frame alone, for a ruler that has no field to place its scale by.
  void drawEmpty();

  bool opened_ = false;
  bool pressed_ = false;       // the press was taken: moves are drag steps until the release
  bool inPaint_ = false;
  bool ownRepaint_ = false;    // the next paint copies `screen` as composed
  QPointer<RulerDivider> dividerView_;
};
