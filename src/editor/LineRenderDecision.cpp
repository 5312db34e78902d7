// Whether a display line's cached picture can be shown again: the cheap tests first (empty step,
// cache present, picture height, suggestion state, text, paragraph format), then the styles
// character by character, stopping at the first difference.
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

bool CanvasField::doRender(int line, int start) {
  TW_TRAIL("CanvasField.doRender");
  auto draw = [&] {
    linesToRender.insert(line, line);
    return true;
  };
  if (FullContentMode && isEmptyStep(start)) return draw();
  const linePropsRef cached = oldLineProps.value(line);
  if (!cached || Redraw || !Multiline) return draw();

  // The paragraph record is the break that opens the line's paragraph; for an empty paragraph
  // the line's own carriage return carries the next paragraph's format, so look before it.
  const int paragraph = getLastBreak(start >= 2 ? start - 1 : 1);
  const charProps* record = props.value(paragraph).get();
  if (!record) return draw();

  int spaceBefore = 0, extra = 0;
  const bool notFirst = PrintWrap ? getLineOnPage(line) > 1 : line >= 2;
  if (notFirst) {
    const bool opensParagraph = start == paragraph + 1 && (paragraph > 1 || Text.startsWith(edittext::CR));
    if (opensParagraph) spaceBefore = record->spacebefore * Lineheight;
    extra = record->linespacing == 0 ? 0 : record->linespacing == 1 ? layout::toPixels(Lineheight * 0.5) : Lineheight;
  }
  if (Lineheight + spaceBefore + extra != cached->linePic.height()) return draw();

  if (FullContentMode && cached->emptyStep != isEmptyStep(start)) return draw();
  const bool completing = CanvasFieldGlobals::autoCompleting;
  if ((cached->AC && !completing) || (completing && line == currentline)) return draw();

  const QString text = textOnline.value(line);
  if (cached->text != text) return draw();
  if (double(cached->lsValue) != double(record->linespacing)) return draw();
  if (record->spacebefore != cached->sbValue) return draw();
  if (record->LM != cached->LM || record->RM != cached->RM) return draw();

  for (int i = 0; i < text.size(); ++i) {
    const charProps* was = cached->props.value(i).get();
    const charProps* now = props.value(start + i).get();
    if (!was || !now) return draw();
    if (was->spacebefore != now->spacebefore || was->linespacing != now->linespacing || was->LM != now->LM ||
        was->RM != now->RM || was->alignment != now->alignment || was->element != now->element ||
        was->bold != now->bold || was->italic != now->italic || was->underline != now->underline ||
        was->strikeout != now->strikeout || was->textcolor != now->textcolor)
      return draw();
    if (liveSpell && now->unMarked) return draw();
  }
  return false;
}
