// Paragraph format commands on the selected paragraphs: Space Before and the left and right
// indents set from the ruler, each one undo step; the ruler markers that follow the caret.
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/ChangeAction.h"
#include "editor/FormatAction.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

namespace {

QString inchText(float inches) { return QString::number(double(inches), 'f', 2); }

}  // namespace

void CanvasField::applyParagraphFormat(const QString& menuText, bool includeLast,
                                       const std::function<void(charProps&)>& change) {
  // An empty text still has the record of its one paragraph.
  if (propsUBound() < 1) return;
  const int first = formatParagraphBreaks(menuText, includeLast, change);
  currentline = getLine(first);
  wrapText(QString(), QString(), false, getBreakAfter(SelStart));
  afterParagraphFormat();
}

void CanvasField::afterParagraphFormat() {
  showCaretAfterEdit();
  raise(FieldModified);
}

void CanvasField::setSpaceBefore(int value) {
  TW_TRAIL("CanvasField.setSpaceBefore");
  if (!ReadOnly && (Multiline || PageView) && value != SelSpaceBefore) {
    if (Text.isEmpty())
      SelSpaceBefore = value;
    else
      applyParagraphFormat(QStringLiteral("Space Before"), true, [value](charProps& r) { r.spacebefore = value; });
    SetPic();
  }
  setFocus(Qt::OtherFocusReason);
}

void CanvasField::setLM(float inches) {
  TW_TRAIL("CanvasField.setLM");
  setIndent(inches, true);
}

void CanvasField::setRM(float inches) {
  TW_TRAIL("CanvasField.setRM");
  setIndent(inches, false);
}

void CanvasField::setIndent(float inches, bool left) {
  const QString current = left ? SelLM : SelRM;
  if (!ReadOnly && (Multiline || PageView) && leadingNumber(current) != double(inches)) {
    const QString text = inchText(inches);
    if (Text.isEmpty()) {
      if (propsUBound() >= 1 && props.at(1)) (left ? props.at(1)->LM : props.at(1)->RM) = text;
      ForcesetStyle = true;
      setCaret();
    } else {
      applyParagraphFormat(QStringLiteral("Paragraph Indent"), false,
                           [&](charProps& r) { (left ? r.LM : r.RM) = text; });
    }
    SetPic();
  }
  setFocus(Qt::OtherFocusReason);
}

void CanvasField::updateRuler(int position) {
  TW_TRAIL("CanvasField.updateRuler");
  if (!myRuler) return;
  if (position < 1 || position > propsUBound() || !props.at(position))
    throw platform::OutOfBoundsException(QString::number(position));
  // The ruler applies its own zoom: markers are in unzoomed pixels.
  const float zoom = std::exchange(zoomratio, 1.0f);
  try {
    const charProps& r = *props.at(position);
    const double lm = leadingNumber(r.LM), rm = leadingNumber(r.RM);
    const int left = lm > 0 ? layout::inchesToPixels(lm) : ScriptFormat ? getLM(position) : LeftMargin;
    const int right = rm > 0 ? layout::inchesToPixels(rm) : ScriptFormat ? getRM(position) : RightMargin;
    // Drawn again only when a marker moves: the caret moves with every typed key.
    const bool moved = myRuler->LeftPos != left || myRuler->RightPos != myRuler->rulerWidth - right;
    myRuler->LeftPos = left;
    myRuler->RightPos = myRuler->rulerWidth - right;
    if (moved && typing)
      rulerUpdate = true;
    else if (moved)
      myRuler->renderRuler();
  } catch (...) {
    zoomratio = zoom;
    throw;
  }
  zoomratio = zoom;
}
