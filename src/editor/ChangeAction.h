#pragma once
// The undo record of a text change of an editor, also used by the lists for their row and cell
// changes. The open "Typing" record collects in newStyle the very records that typing places in
// the editor's props; closing the run replaces them by copies.

#include <QList>
#include <QVariant>

#include "editor/charProps.h"
#include "undo/UndoableAction.h"

class ChangeAction : public UndoableAction {
 public:
  ChangeAction() = default;
  explicit ChangeAction(UndoProvider* sender) : UndoableAction(sender) {}
  ChangeAction(UndoProvider* sender, const QVariant& oldContents) : UndoableAction(sender), oldContents(oldContents) {}
  ChangeAction(UndoProvider* sender, int position, const QVariant& oldContents)
      : UndoableAction(sender), oldContents(oldContents), pos(position) {}
  // A list's whole contents before and after.
  ChangeAction(UndoProvider* sender, const QString& oldText, const QString& newText)
      : UndoableAction(sender), oldContents(oldText), newContents(newText), action(QStringLiteral("Contents")) {}
  // An editor record: sender, the position of the change, the text it replaced and the text
  // that stands there now.
  ChangeAction(UndoProvider* sender, int position, const QVariant& oldContents, const QVariant& newContents)
      : UndoableAction(sender), oldContents(oldContents), newContents(newContents), pos(position) {}
  // A record whose style arrays are fresh copies of the given ones, so it shares no record with
  // any editor text.
  ChangeAction(UndoProvider* sender, int position, const QVariant& oldContents, const QVariant& newContents,
               const charPropsArray& oldStyle, const charPropsArray& newStyle, bool isSelected, int oldStartPos,
               int newStartPos, const charPropsRef& beforeOld, const charPropsRef& beforeNew)
      : UndoableAction(sender),
        oldContents(oldContents),
        newContents(newContents),
        pos(position),
        isSelected(isSelected),
        oldStartPos(oldStartPos),
        newStartPos(newStartPos) {
    for (const charPropsRef& r : oldStyle) this->oldStyle.append(styleCopy(r));
    for (const charPropsRef& r : newStyle) this->newStyle.append(styleCopy(r));
    if (beforeOld) posBeforeOldProps = styleCopy(beforeOld);
    if (beforeNew) posBeforeNewProps = styleCopy(beforeNew);
  }

  QString ClassName() const override { return QStringLiteral("ChangeAction"); }
  void Changed(const QVariant& contents) { oldContents = contents; }
  void Changed(int position, const QVariant& oldValue, const QVariant& newValue) {
    pos = position;
    oldContents = oldValue;
    newContents = newValue;
  }

  // A new record with the style and paragraph fields of `source`; layout, page and spelling
  // fields keep their blank values. A missing source gives a blank record.
  static charPropsRef styleCopy(const charPropsRef& source) {
    charPropsRef c = newCharProps();
    if (!source) return c;
    copyStyleAndFormat(*c, *source);
    c->stepNumber = source->stepNumber;
    return c;
  }

  // Editor records: at pos, oldContents was replaced by newContents (text); one style record per
  // character of each, in text order.
  QVariant oldContents;
  QVariant newContents;
  int pos = 0;
  bool isSelected = false;  // the replaced text was selected: undo selects it again
  int oldStartPos = 0;
  int newStartPos = 0;
  charPropsArray oldStyle;
  charPropsArray newStyle;
  charPropsRef posBeforeOldProps;
  charPropsRef posBeforeNewProps;

  // The fields a list's change records use besides the contents and pos. `action`: "Contents",
  // "Cell", "Column", "Columns", or empty for a row. A list keeps its row and column snapshots as
  // QStringLists of cells.
  QString action;
  int index = 0;
  int row = 0;
  int column = 0;
  QList<int> columns;
  QVariantList oldColData;
  QVariantList newColData;
};

using ChangeActionRef = std::shared_ptr<ChangeAction>;
