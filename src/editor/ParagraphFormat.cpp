// Paragraph format commands on the selected paragraphs: Space Before and the left and right
// indents set from the ruler, each one undo step; the ruler markers that follow the caret.
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/ChangeAction.h"
#include "editor/FormatAction.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

namespace {

// The break that opens the paragraph of the caret or the first selected character: a caret right
// after a carriage return belongs to the paragraph that carriage return opens.
int firstFormatBreak(const CanvasField& field) {
  for (int p = field.SelStart > 1 ? field.SelStart - 1 : 1; p >= 1; --p)
    if (p <= field.propsUBound() && field.props.at(p) && field.props.at(p)->isLineBreak) return p;
  return 1;
}

QString inchText(float inches) { return QString::number(double(inches), 'f', 2); }

}  // namespace

void CanvasField::applyParagraphFormat(const QString& menuText, bool includeLast,
                                       const std::function<void(charProps&)>& change) {
  // An empty text has no paragraph break to change; its format is the selection style alone.
  if (Text.isEmpty()) return;
  FormatActionRef action;
  if (Undoable) {
    EndCurrentAction();
    action = std::make_shared<FormatAction>(this, SelStart, SelLength);
    action->menuText = menuText;
  }
  const int first = firstFormatBreak(*this);
  const bool selected = TextSelected && SelLength > 0;
  const int last = selected ? SelStart + SelLength - 1 : first;
  for (int i = first; i <= last && i <= propsUBound(); ++i) {
    const charPropsRef& r = props.at(i);
    if (!r || !r->isLineBreak) continue;
    // A selection ending just after a break leaves the paragraph that break opens alone.
    if (selected && !includeLast && i == last) continue;
    if (FullContentMode) saveParagraphStepChanges(i);
    if (action) action->oldStyle.append(ChangeAction::styleCopy(r));
    change(*r);
    if (action) {
      action->newStyle.append(ChangeAction::styleCopy(r));
      action->positions.append(i);
    }
  }
  if (action) {
    action->firstBreak = first;
    if (UndoStack* stack = undoStack()) stack->Record(action, QString());
  }
  currentline = getLine(first);
  wrapText(QString(), QString(), false, getBreakAfter(SelStart));
  afterParagraphFormat();
}

void CanvasField::afterParagraphFormat() {
  currentline = getLine(SelStart);
  setCharPos();
  scrollCheck(0);
  renderText(true);
  ForcesetStyle = true;
  setCaret();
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
    const int dpi = CanvasFieldGlobals::screenDPI;
    const double lm = leadingNumber(r.LM), rm = leadingNumber(r.RM);
    const int left = lm > 0 ? int(lm * dpi) : ScriptFormat ? getLM(position) : LeftMargin;
    const int right = rm > 0 ? int(rm * dpi) : ScriptFormat ? getRM(position) : RightMargin;
    myRuler->LeftPos = left;
    myRuler->RightPos = myRuler->rulerWidth - right;
    if (typing)
      rulerUpdate = true;
    else
      myRuler->renderRuler();
  } catch (...) {
    zoomratio = zoom;
    throw;
  }
  zoomratio = zoom;
}

// ---- Undo of a format record ----

void CanvasField::undoFormat(const std::shared_ptr<FormatAction>& action) {
  auto inverse = std::make_shared<FormatAction>(this, action->pos, action->length);
  inverse->menuText = action->menuText;
  inverse->firstBreak = action->firstBreak;
  inverse->positions = action->positions;
  inverse->oldStyle = action->newStyle;
  inverse->newStyle = action->oldStyle;
  FireModifiedEvent(inverse, QString());
  // A record without copies (or with copies for records that are gone) changes what it can.
  const int n = std::min<int>({int(action->positions.size()), int(action->oldStyle.size())});
  for (int k = 0; k < n; ++k) {
    const int p = action->positions.at(k);
    const charProps* from = action->oldStyle.at(k).get();
    if (!from || p < 1 || p > propsUBound() || !props.at(p)) continue;
    charProps& to = *props.at(p);
    to.alignment = from->alignment;
    to.element = from->element;
    to.bold = from->bold;
    to.italic = from->italic;
    to.underline = from->underline;
    to.textcolor = from->textcolor;
    to.strikeout = from->strikeout;
    to.hasStyle = from->hasStyle;
    to.spacebefore = from->spacebefore;
    to.linespacing = from->linespacing;
    to.LM = from->LM;
    to.RM = from->RM;
  }
  if (Text.isEmpty()) return;
  if (TextSelected) DeselectText();
  const int length = int(Text.size());
  SelStart = std::clamp(action->pos, 1, length + 1);
  if (action->length > 0) setSelection(SelStart, std::min(action->length, length - SelStart + 1), false);
  currentline = getLine(std::clamp(action->firstBreak, 1, length));
  wrapText(QString(), QString(), false, getBreakAfter(SelStart));
  afterParagraphFormat();
  SetPic();
}
