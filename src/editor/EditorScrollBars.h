#pragma once
// Scroll bars that a host connects to an editor during SetControls; each knows the editor it
// scrolls. The vertical bar's value is the editor's first visible display line; the horizontal
// bar's is the horizontal offset in pixels of the page picture. A change of value, by the user or
// by the editor, scrolls the editor at once.

#include <QPointer>
#include <QScrollBar>

class CanvasField;

class VerticalScrollbar : public QScrollBar {
 public:
  explicit VerticalScrollbar(QWidget* parent = nullptr) : QScrollBar(Qt::Vertical, parent) {
    connect(this, &QScrollBar::valueChanged, this, &VerticalScrollbar::Event_ValueChanged);
  }
  QPointer<CanvasField> myCanvas;
  // Settles the first line shown, renders, places the caret and shows the editor.
  void Event_ValueChanged(int value);
  int lastScrollValue = 0;

 private:
  bool handling_ = false;
};

class HorizontalScrollBar : public QScrollBar {
 public:
  explicit HorizontalScrollBar(QWidget* parent = nullptr) : QScrollBar(Qt::Horizontal, parent) {
    connect(this, &QScrollBar::valueChanged, this, &HorizontalScrollBar::Event_ValueChanged);
  }
  QPointer<CanvasField> myCanvas;
  void Event_ValueChanged(int value);
};
