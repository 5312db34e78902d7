#pragma once
// Scroll bars that a host connects to an editor during SetControls; each knows the editor it
// scrolls. The vertical bar's value is the editor's first visible display line.

#include <QPointer>
#include <QScrollBar>

class CanvasField;

class VerticalScrollbar : public QScrollBar {
 public:
  explicit VerticalScrollbar(QWidget* parent = nullptr) : QScrollBar(Qt::Vertical, parent) {}
  QPointer<CanvasField> myCanvas;
};

class HorizontalScrollBar : public QScrollBar {
 public:
  explicit HorizontalScrollBar(QWidget* parent = nullptr) : QScrollBar(Qt::Horizontal, parent) {}
  QPointer<CanvasField> myCanvas;
};
