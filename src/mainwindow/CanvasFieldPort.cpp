#include "mainwindow/CanvasFieldPort.h"

#include "mainwindow/OutlineWindow.h"

void CanvasFieldPort::setMargin(int left, int right, int top, int bottom, bool redraw) {
  if (!field_) return;
  // The editor's rule bounds top and bottom by its page, which it has only once it is laid out;
  // an editor on a page never shown is laid out first, as the project reader does.
  if (!field_->isOpened()) field_->Event_Open();
  field_->setMargin(left, right, top, bottom, redraw);
}

void CanvasFieldPort::setHTextAndStyle(const QString& text, const QString& style) {
  if (field_) field_->setHTextAndStyle(text, style);
}

void CanvasFieldPort::setFTextAndStyle(const QString& text, const QString& style) {
  if (field_) field_->setFTextAndStyle(text, style);
}

void CanvasFieldPort::setElementDictionary() {
  if (field_) OutlineWindow::setElementDictionary(field_);
}

// The flag sets below have no editor method of their own: they are the editor's fields.

void CanvasFieldPort::setHeaderFooterFlags(const HeaderFooterFlags& f) {
  if (!field_) return;
  field_->HAlignment = f.HAlignment;
  field_->FAlignment = f.FAlignment;
  field_->HFontSize = f.HFontSize;
  field_->FFontSize = f.FFontSize;
  field_->HOnFirstPage = f.HOnFirstPage;
  field_->FOnFirstPage = f.FOnFirstPage;
  field_->ShowHeader = f.ShowHeader;
  field_->ShowFooter = f.ShowFooter;
}

void CanvasFieldPort::setPageBreaks(const PageBreaks& b) {
  if (!field_) return;
  field_->SmartBreaks = b.SmartBreaks;
  field_->showDBottom = b.showDBottom;
  field_->showDTop = b.showDTop;
  field_->showSBottom = b.showSBottom;
  field_->showSTop = b.showSTop;
  field_->numberContinueds = b.numberContinueds;
  field_->DBottomLabel = b.DBottomLabel;
  field_->DTopLabel = b.DTopLabel;
  field_->SBottomLabel = b.SBottomLabel;
  field_->STopLabel = b.STopLabel;
}

void CanvasFieldPort::setSceneNumbering(const SceneNumbering& n) {
  if (!field_) return;
  field_->sceneNumberBold = n.sceneNumberBold;
  field_->sceneNumberLM = float(n.sceneNumberLM);
  field_->sceneNumberRM = float(n.sceneNumberRM);
  field_->setSceneNumbering(n.sceneNumberLeft, n.sceneNumberRight);
}
