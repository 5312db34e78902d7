#pragma once
// The tab and margin ruler above an editor. The editor's set-up links it to the editor and gives
// it the resolution and the width of the ruled page.

#include <QPointer>
#include <QWidget>

class CanvasField;
class HorizontalScrollBar;

class Ruler : public QWidget {
 public:
  explicit Ruler(QWidget* parent = nullptr) : QWidget(parent) {}
  QPointer<CanvasField> myCanvas;
  QPointer<HorizontalScrollBar> myScrollbar;
  int rulerDPI = 0;
  int rulerWidth = 0;  // pixels of the ruled page
  // The indent markers of the caret's paragraph, in unzoomed pixels from the ruler's origin.
  int LeftPos = 0;
  int RightPos = 0;
  void renderRuler() { update(); }
};
