// Where the caret line's text begins, sideways scrolling by the wheel, and the way back to the
// top when the caret sits just below the view.
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

int CanvasField::getXOffset(int position) {
  TW_TRAIL("CanvasField.getXOffset");
  const int t = getLastBreak(std::max(position - 1, 1));
  const int LM = getLM(t), RM = getRM(t);
  const charPropsRef record = props.value(t);
  const int element = record ? record->element : 0;
  const bool upper = (ScriptFormat && (element == 1 || element == 3 || element == 6 || element == 7)) ||
                     (!Multiline && SlugFormat);
  const int start = nLines.value(currentline, 1);
  QString text = getTextOnLine(currentline);
  // Trimmed as the line drawing trims before it aligns.
  while (!text.isEmpty() && (text.endsWith(QLatin1Char(' ')) || text.endsWith(edittext::CR) ||
                             text.endsWith(QLatin1Char('\t')) || text.endsWith(QChar(10))))
    text.chop(1);
  double sum = 0;
  for (int i = 0; i < text.size(); ++i) sum += getStringWidth(start + i, upper);
  switch (record ? record->alignment : 0) {
    case 1:
      return PrintWrap ? layout::toPixels((getWidth() - LM - RM - sum) / 2.0 + LM)
                       : layout::toPixels((getWidth() - sum) / 2.0);
    case 2:
      return layout::toPixels(getWidth() - RM - sum);
    default:
      return LM;
  }
}

void CanvasField::horizontalScroll(int steps) {
  TW_TRAIL("CanvasField.horizontalScroll");
  if (HorizontalScrollBar* bar = myHorizontalScrollbar) bar->setValue(bar->value() + steps * bar->singleStep());
}

void CanvasField::resetScroll() {
  TW_TRAIL("CanvasField.resetScroll");
  VerticalScrollbar* bar = myVerticalScrollbar;
  if (!Multiline || !bar || bar->maximum() <= 1 || currentline != lastline + 1) return;
  bar->setValue(1);
  if (!textOnline.contains(currentline) && temptextOnLine.contains(currentline)) {
    const QString text = temptextOnLine.value(currentline);
    textOnline.insert(currentline, text);
    setCaret();
    textOnline.insert(currentline, text);
    SetPic();
    textOnline.remove(currentline);
  }
}
