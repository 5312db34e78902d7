#include "app/CanvasFieldPort.h"

#include "app/App.h"
#include "editor/CanvasFieldGlobals.h"

QString CanvasFieldPort::getElementInfo() const {
  // The Tab and Return hints come with element switching; until then the section stays empty.
  return {};
}

void CanvasFieldPort::setMargin(int left, int right, int top, int bottom, bool redraw) {
  if (!field_) return;
  const int dpi = CanvasFieldGlobals::screenDPI > 0 ? CanvasFieldGlobals::screenDPI : 72;
  // Margins from nothing to two and a half inches are taken as they are.
  auto usable = [dpi](int v) { return v >= 0 && v <= int(2.5 * dpi); };
  if (usable(left)) field_->LeftMargin = left;
  if (usable(right)) field_->RightMargin = right;
  if (usable(top)) field_->TopMargin = top;
  if (usable(bottom)) field_->BottomMargin = bottom;
  if (redraw && field_->isVisible()) field_->redrawField(true);
}

void CanvasFieldPort::setHTextAndStyle(const QString& text, const QString&) {
  if (!field_) return;
  field_->Header = text;
  field_->hasHeader = !text.isEmpty();
}

void CanvasFieldPort::setFTextAndStyle(const QString& text, const QString&) {
  if (!field_) return;
  field_->Footer = text;
  field_->hasFooter = !text.isEmpty();
}

void CanvasFieldPort::fillElementDictionary(CanvasField& field) {
  if (!App::exists() || !App::instance()->mPrefs) return;
  const PrefContainer& prefs = *App::instance()->mPrefs;
  field.elementDict.clear();
  for (int e = 0; e < 8; ++e) {
    const QString prefix = CanvasField::elementPrefix(e);
    for (const char* s : {"LM", "RM"}) field.elementDict.insert(prefix + QLatin1String(s), prefs.GetString(prefix + QLatin1String(s)));
    for (const char* s : {"Alignment", "LS", "SB", "Return", "SK"})
      field.elementDict.insert(prefix + QLatin1String(s), prefs.GetInteger(prefix + QLatin1String(s)));
  }
}

void CanvasFieldPort::setElementDictionary() {
  if (field_) fillElementDictionary(*field_);
}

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
  field_->sceneNumberLeft = n.sceneNumberLeft;
  field_->sceneNumberRight = n.sceneNumberRight;
  field_->sceneNumberBold = n.sceneNumberBold;
  field_->sceneNumberLM = float(n.sceneNumberLM);
  field_->sceneNumberRM = float(n.sceneNumberRM);
}
