#pragma once
// Scroll bars that a host connects to an editor during SetControls; each knows the editor it
// scrolls. The vertical bar's value is the display line asked for at the top of the editor; the
// horizontal bar's is the horizontal offset in pixels of the page picture. A change of value, by
// the user or by the editor, scrolls the editor at once and is then reported to the host.

#include <QPointer>
#include <QScrollBar>
#include <functional>

class CanvasField;

class VerticalScrollbar : public QScrollBar {
 public:
  explicit VerticalScrollbar(QWidget* parent = nullptr);
  QPointer<CanvasField> myCanvas;
  // Raised to the host after the editor has scrolled to a new value.
  std::function<void(VerticalScrollbar*)> ValueChanged;
  // Settles the first line shown, renders, places the caret and shows the editor.
  void Event_ValueChanged(int value);
  // A click gives the editor the focus when it does not have it; answers false so that the bar
  // goes on tracking the click.
  bool Event_MouseDown(int x, int y);
  int lastScrollValue = 0;

 protected:
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // In print-wrap view a click in the track moves one screen of lines, not the page step.
  void pageStepAction(int action);
  bool handling_ = false;
};

class HorizontalScrollBar : public QScrollBar {
 public:
  explicit HorizontalScrollBar(QWidget* parent = nullptr);
  QPointer<CanvasField> myCanvas;
  std::function<void(HorizontalScrollBar*)> ValueChanged;
  // Shows the editor and its ruler at the new offset.
  void Event_ValueChanged(int value);
  bool Event_MouseDown(int x, int y);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
};
