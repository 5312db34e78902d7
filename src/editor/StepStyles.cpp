// Moving the script between the step rows and the script field: loading every step into one
// text, taking one step's text and style string back out of it, going back to a single step as
// one undoable switch, and the style string of the selection the scratch pad takes over.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "platform/ScopedFlag.h"
#include "editor/StepCopies.h"
#include "editor/StyleRecord.h"
#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

namespace {

using namespace stylestring;

// The records of positions f to e as a text of their own: positions count from 1 at f, and the
// first record carries the paragraph format of `source` and is always a line-break record.
QString partStyle(const charPropsArray& props, int f, int e, int source) {
  QString out;
  RunningStyle running;
  for (int k = f; k <= e; ++k) {
    const charProps* r = props.value(k).get();
    if (!r) continue;
    const bool due = k == f || r->isLineBreak || running.differs(*r);
    if (!due) continue;
    if (k == f || !r->isLineBreak) running.take(*r);
    if (k == f) {
      const charProps* p = props.value(source).get();
      appendRecord(out, 1, *r, p ? *p : *r, true);
    } else {
      appendRecord(out, k - f + 1, *r, *r, r->isLineBreak);
    }
  }
  return out;
}

}  // namespace

void CanvasField::setStepTextAndStyle(const QString& text, const QString& style, int stepNumber, int stepCount,
                                      int caretPosition) {
  TW_TRAIL("CanvasField.setStepTextAndStyle");
  ScopedFlag busy(dataChange);

  if (stepNumber == 1) {
    if (Undoable) EndCurrentAction();
    resetForData();
  }

  const QString converted = UtilityModule::convertText(text);
  if (converted.isEmpty()) return;
  Text += converted;

  const int first = SelStart;
  SelStart += int(converted.size());
  buildLoadedCharProps(converted);

  const int L = int(Text.size());
  // Positions count in the whole text: the characters of earlier steps keep their styles.
  applyRecords(style, props, L, false);

  for (int q = first; q <= propsUBound(); ++q)
    if (props.at(q)) props.at(q)->stepNumber = stepNumber;

  if (stepNumber != stepCount) return;
  // Loading marked steps as edited on the way; a freshly loaded script has no edited step.
  stepsEdited.clear();
  SelStart = std::clamp(caretPosition, 1, L + 1);
  Pages = 0;
  wrapText(QString(), QString(), false, L);
  lastPageCount = Pages;
  currentline = getLine(SelStart);
  if (liveSpell) updateSpell = true;
  scrollCheck(0);
  renderText(true);
  setCharPos();
  ForcesetStyle = true;
  if (textOnline.contains(currentline))
    setCaret();
  else
    setStyle();
  drawTextPic();
  raise(TextChange);
}

QString CanvasField::getStepStyle(int step) const {
  TW_TRAIL("CanvasField.getStepStyle");
  return stepcopy::style(*this, stepcopy::boundsOf(props, step));
}

namespace stepcopy {

Bounds boundsOf(const charPropsArray& props, int step) {
  Bounds b;
  for (qsizetype k = 1; k < props.size(); ++k) {
    const int s = props.at(k) ? props.at(k)->stepNumber : 0;
    if (s == step && b.first == 0) {
      b.first = int(k);
    } else if (s == step + 1) {
      b.next = int(k);
      break;
    }
  }
  return b;
}

QList<int> firstPositions(const charPropsArray& props, int count) {
  QList<int> firsts(std::max(count, 0) + 2, 0);
  for (qsizetype k = props.size() - 1; k >= 1; --k) {
    const int s = props.at(k) ? props.at(k)->stepNumber : 0;
    if (s >= 1 && s < firsts.size()) firsts[s] = int(k);
  }
  return firsts;
}

Bounds boundsFrom(const QList<int>& firsts, int step) {
  Bounds b{firsts.value(step), firsts.value(step + 1)};
  if (b.next != 0 && b.first > b.next) b.first = 0;
  return b;
}

QString text(const CanvasField& f, Bounds b) {
  if (b.first == 0) return QString(QChar(0));
  // The step ends at the position before the marker that precedes the next step.
  const int end = b.next != 0 ? b.next - 2 : f.propsUBound() - 1;
  if (end < b.first) return QString();
  return f.Text.mid(b.first - 1, end - b.first + 1);
}

QString style(const CanvasField& f, Bounds b) {
  if (b.first == 0) return QString(QChar(0));
  const charPropsArray& props = f.props;
  const int first = b.first;
  // Without a next step the text's last character is taken as the step's end marker.
  int e = b.next != 0 ? b.next - 2 : f.propsUBound() - 1;
  if (e < first) e = first;  // an empty step: its marker alone
  if (e == 1 && f.isStepEnd(1)) return QString();
  // A step that goes on a paragraph opened by the previous step's marker takes that format.
  int source = first;
  if (first > 1 && props.at(first) && !props.at(first)->isLineBreak && props.at(first - 1) &&
      props.at(first - 1)->isLineBreak)
    source = first - 1;
  return partStyle(props, first, e, source);
}

}  // namespace stepcopy

QString CanvasField::getStyleSelected() const {
  TW_TRAIL("CanvasField.getStyleSelected");
  if (SelLength <= 0 || SelStart < 1) return QString();
  const int f = SelStart;
  const int e = std::min(SelStart + SelLength - 1, propsUBound());
  if (e < f || !props.value(f)) return QString();
  const int source = props.at(f)->isLineBreak ? f : getLastBreak(SelStart);
  return partStyle(props, f, e, source);
}

void CanvasField::restoreStepMode(const QString& text, const QString& style, int caretPosition, int kind) {
  TW_TRAIL("CanvasField.restoreStepMode");
  ChangeActionRef record;
  if (Undoable) {
    EndCurrentAction();
    record = std::make_shared<ChangeAction>(this, 1, Text, QString());
    record->menuText = kind == 1 ? QStringLiteral("Script Mode Change") : QStringLiteral("Scene Mode Change");
    record->newStartPos = SelStart;
    const int last = propsUBound();
    for (int p = 1; p <= last; ++p) record->oldStyle.append(ChangeAction::styleCopy(props.at(p)));
  }
  setTextAndStyle(text, style);
  if (!record) return;
  for (int p = 1; p <= propsUBound(); ++p) record->newStyle.append(ChangeAction::styleCopy(props.at(p)));
  record->newContents = UtilityModule::convertText(text);
  record->oldStartPos = caretPosition;
  if (UndoStack* stack = undoStack()) stack->Record(record, QString());
}
