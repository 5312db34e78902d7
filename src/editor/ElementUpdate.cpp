// Re-formatting stored script text after the element settings change: paragraphs still at an
// element's old value take its new one, values set by hand stay; one "Format Elements" step.
#include <QStringBuilder>

#include "app/App.h"
#include "app/ElementSettings.h"
#include "app/PrefContainer.h"
#include "controls/ListBox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldHost.h"
#include "editor/FormatElementsAction.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"
#include "undo/UndoStack.h"

namespace {

const QChar RecordEnd(0x00AC);

struct ElementValues {
  int alignment = 0, spaceBefore = 0, lineSpacing = 0;
  QString lm, rm;
};

// A one-digit field keeps its width whatever the value, so the 27-character layout holds.
QString digit(int value) { return QString::number(std::clamp(value, 0, 9)); }

// Four characters of inches, as the style string holds them.
QString margin(const QString& text) {
  if (text.size() == 4) return text;
  bool ok = false;
  double value = text.trimmed().toDouble(&ok);
  if (!ok || !(value >= 0)) value = 0;
  return QString::number(std::min(value, 9.99), 'f', 2);
}

// A code outside its range (a hand-edited preference file) takes the element's default, so that
// replaying the record never hands an editor a format it cannot lay out.
FormatElementsAction::ElementFormat inRange(int element, FormatElementsAction::ElementFormat f) {
  int* codes[] = {&f.alignment, &f.lineSpacing, &f.spaceBefore, &f.returnElement, &f.shortcut};
  for (int k = 0; k < ElementSettings::kCodes; ++k)
    if (!ElementSettings::codeInRange(k, *codes[k])) *codes[k] = ElementSettings::defaultCode(element, k);
  return f;
}

int flagDigit(const QString& flags, int position) { return flags.at(position - 1).digitValue(); }

// One style string with the element values replaced where they still hold the old ones.
QString rewriteStyle(const QString& style, const ElementValues (&oldValues)[8], const ElementValues (&newValues)[8],
                     bool forceAll) {
  QString out;
  out.reserve(style.size());
  for (const QString& record : style.split(RecordEnd, Qt::SkipEmptyParts)) {
    const int bar = record.indexOf(QLatin1Char('|'));
    const QString flags = bar < 0 ? QString() : record.mid(bar + 1);
    bool numeric = flags.size() == 27;
    for (int k = 0; numeric && k < 27; ++k)
      if (k < 3 || (k >= 12 && k < 19)) numeric = flags.at(k).isDigit() && flags.at(k).unicode() <= '9';
    bool positionOk = false;
    const int position = bar < 0 ? 0 : record.left(bar).toInt(&positionOk);
    const int element = numeric ? flagDigit(flags, 14) : -1;
    // Records that open no paragraph, and any the program never writes, go back as they were.
    if (!numeric || !positionOk || flagDigit(flags, 15) == 0 || element < 0 || element > 7) {
      out += record % RecordEnd;
      continue;
    }
    const ElementValues& was = oldValues[element];
    const ElementValues& now = newValues[element];
    int alignment = flagDigit(flags, 13), spaceBefore = flagDigit(flags, 18), lineSpacing = flagDigit(flags, 19);
    QString lm = flags.mid(19, 4), rm = flags.mid(23, 4);
    if (forceAll || alignment == was.alignment) alignment = now.alignment;
    if (forceAll || spaceBefore == was.spaceBefore) spaceBefore = now.spaceBefore;
    if (forceAll || lineSpacing == was.lineSpacing) lineSpacing = now.lineSpacing;
    if (forceAll || lm == was.lm) lm = margin(now.lm);
    if (forceAll || rm == was.rm) rm = margin(now.rm);
    out += QString::number(position) % QLatin1Char('|') % flags.left(12) % digit(alignment) % flags.mid(13, 4) %
           digit(spaceBefore) % digit(lineSpacing) % lm % rm % RecordEnd;
  }
  return out;
}

}  // namespace

ListBox* CanvasField::stepRows() const {
  const CanvasFieldHost* host = CanvasFieldHost::of(this);
  return host ? host->stepRows() : nullptr;
}

void CanvasField::updateElements(bool forceAll, bool recordUndo, const QString& styleText) {
  TW_TRAIL("CanvasField.updateElements");
  if (!ScriptFormat) return;
  FormatElementsActionRef action;
  if (Undoable && recordUndo) {
    EndCurrentAction();
    action = std::make_shared<FormatElementsAction>(this, SelStart, SelLength);
    action->menuText = QStringLiteral("Format Elements");
  }
  const bool selected = TextSelected;
  const int start = SelStart, length = SelLength;

  const PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store"));
  ElementValues oldValues[8], newValues[8];
  for (int e = 0; e < 8; ++e) {
    const QString p = elementPrefix(e);
    newValues[e] = {getAlignment(e), getSpaceBefore(e), getLineSpacing(e), getElementLM(e), getElementRM(e)};
    oldValues[e] = {prefs->GetInteger(p + QStringLiteral("Alignment")), prefs->GetInteger(p + QStringLiteral("SB")),
                    prefs->GetInteger(p + QStringLiteral("LS")), prefs->GetString(p + QStringLiteral("LM")),
                    prefs->GetString(p + QStringLiteral("RM"))};
  }

  QString single = styleText;
  ListBox* rows = styleText.isEmpty() ? stepRows() : nullptr;
  if (!styleText.isEmpty()) {
    single = rewriteStyle(styleText, oldValues, newValues, forceAll);
  } else if (rows) {
    for (int row = 0; row < rows->ListCount(); ++row) {
      const QString before = rows->Cell(row, StepRow::ScriptStyle);
      const QString after = rewriteStyle(before, oldValues, newValues, forceAll);
      rows->setCell(row, StepRow::ScriptStyle, after);
      if (action) {
        action->oldStyle << before;
        action->newStyle << after;
      }
    }
  }

  if (action) {
    for (int e = 0; e < 8; ++e) {
      const QString p = elementPrefix(e);
      FormatElementsAction::ElementFormat was{prefs->GetInteger(p + QStringLiteral("Alignment")),
                                              prefs->GetInteger(p + QStringLiteral("LS")),
                                              prefs->GetInteger(p + QStringLiteral("SB")),
                                              prefs->GetInteger(p + QStringLiteral("Return")),
                                              prefs->GetInteger(p + QStringLiteral("SK")),
                                              prefs->GetString(p + QStringLiteral("LM")),
                                              prefs->GetString(p + QStringLiteral("RM"))};
      FormatElementsAction::ElementFormat now{
          newValues[e].alignment, newValues[e].lineSpacing, newValues[e].spaceBefore,
          int(elementDict.value(p + QStringLiteral("Return")).toDouble()),
          int(elementDict.value(p + QStringLiteral("SK")).toDouble()), newValues[e].lm, newValues[e].rm};
      action->format(e, true) = inRange(e, was);
      action->format(e, false) = inRange(e, now);
    }
    if (UndoStack* stack = undoStack()) stack->Record(action, QString());
  }

  reloadAfterElements(styleText.isEmpty() ? nullptr : &single, selected, start, length);
}

void CanvasField::reloadAfterElements(const QString* style, bool selected, int start, int length) {
  QString text;
  if (style) {
    text = *style;
  } else {
    // With no step row current there is nothing to re-load from.
    ListBox* rows = stepRows();
    if (!rows || rows->ListIndex() < 0 || rows->ListIndex() >= rows->ListCount()) return;
    text = rows->Cell(rows->ListIndex(), StepRow::ScriptStyle);
  }
  {
    ScopedFlag updating(updatingElements);
    // A copy: the re-load empties Text before it reads its argument.
    const QString current = Text;
    setTextAndStyle(current, text);
  }
  if (TextSelected) DeselectText();
  const int size = int(Text.size());
  SelStart = std::clamp(start, 1, size + 1);
  originalselstart = SelStart;
  if (selected && length > 0) {
    TextSelected = true;
    SelLength = std::min(length, size - SelStart + 1);
    SelText = Text.mid(SelStart - 1, SelLength);
    startline = getLine(SelStart);
    endline = getLine(SelStart + SelLength - 1);
  }
  currentline = getLine(SelStart);
  setCharPos();
  firstline = 1;
  scrollCheck(0);
  renderText(true);
  ForcesetStyle = true;
  setCaret();
  raise(FieldModified);
  SetPic();
}
