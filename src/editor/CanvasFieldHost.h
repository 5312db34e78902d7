#pragma once
// What an editor asks of the window that holds it. An editor finds its host as it finds its undo
// host, through window(); an editor on a window that is no host asks nothing and goes without.

#include <QWidget>

class CanvasField;
class ListBox;

class CanvasFieldHost {
 public:
  virtual ~CanvasFieldHost() = default;

  // The host of the window `widget` sits on, or null.
  static CanvasFieldHost* of(const QWidget* widget) {
    return widget ? dynamic_cast<CanvasFieldHost*>(widget->window()) : nullptr;
  }

  // The step rows, one per outline step (columns in StepRow); null while the window keeps none.
  virtual ListBox* stepRows() const = 0;
  // The scene list is out of date: the window rebuilds it once the current event is done.
  virtual void sceneListOutOfDate() = 0;
  // An undo or redo in `editor` has ended: the window takes the views' text back into the steps.
  virtual void undoEnded(CanvasField* editor) = 0;
  // Runs the window's scene-heading animation timer for `editor`, each tick drawing the editor's
  // next frame (CanvasField::drawSlugLinePic); a period of 0 stops it. A window that animates
  // no heading of this editor ignores it.
  virtual void runSlugLineTimer(CanvasField* editor, int period) = 0;
};
