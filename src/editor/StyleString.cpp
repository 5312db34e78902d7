// The style string: the stored form of an editor text's formats, kept beside the plain text.
// Each record is a position, "|", 27 flag characters and the terminator "¬":
//   bold italic underline | colour rrrgggbbb | alignment element linebreak hasStyle strikeout
//   spacebefore linespacing | left margin (4) | right margin (4)
// A record stands at position 1, at every paragraph break and wherever the character style
// changes; positions between records take the style of the last record that was not a break.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/StyleRecord.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

namespace {

using namespace stylestring;

}  // namespace

QString CanvasField::getStyle() const {
  TW_TRAIL("CanvasField.getStyle");
  QString out;
  const int L = int(Text.size());
  const int U = propsUBound();
  out.reserve(64);
  RunningStyle running;
  for (int i = 1; i <= L; ++i) {
    if (i > U) break;
    const charProps* r = props.at(i).get();
    if (!r) continue;
    const bool due = r->isLineBreak || running.differs(*r);
    if (!due) continue;
    // The style of a paragraph break never runs on into the characters after it.
    if (!r->isLineBreak || i == 1) running.take(*r);
    appendRecord(out, i, *r, *r, r->isLineBreak);
  }
  return out;
}

void CanvasField::setTextAndStyle(const QString& text, const QString& style) {
  TW_TRAIL("CanvasField.setTextAndStyle");
  ScopedFlag holdDrawing(dataChange);

  resetForData();
  Text = UtilityModule::convertText(text);

  if (Text.isEmpty()) {
    // An empty text ignores the style string: its one record keeps the element it was given.
    charProps& first = *props[1];
    first.alignment = getAlignment(first.element);
    first.LM = first.RM = QStringLiteral("0.00");
    ForcesetStyle = true;
    setCaret();
    drawTextPic();
    return;
  }

  const int L = int(Text.size());
  SelStart += L;
  buildLoadedCharProps(Text);

  applyRecords(style, props, L, true);

  Pages = 0;
  wrapText(QString(), QString(), false, L);

  if (!updatingElements) {
    currentline = getLine(SelStart);
    if (liveSpell) updateSpell = true;
    renderText(true);
    setCharPos();
    ForcesetStyle = true;
    if (textOnline.contains(currentline))
      setCaret();
    else
      setStyle();
    drawTextPic();
  }
}
