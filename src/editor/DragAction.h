#pragma once
// The undo record of a move of text inside one editor ("Drag Text", "Move Scene", "Move Scene
// Card"): the text and a snapshot of the style records before and after the move, so that undo
// and redo put one side back whole and never need to correct a position. The editor's recorders
// keep only the stretch the move changed, so a record costs the size of the move, not of the
// script.

#include <QVariant>

#include "editor/ChangeAction.h"
#include "undo/UndoableAction.h"

class DragAction : public UndoableAction {
 public:
  explicit DragAction(UndoProvider* sender = nullptr) : UndoableAction(sender) {}
  // The commands' form: the rest is filled in around the move.
  DragAction(UndoProvider* sender, int oldpos, int newpos, const QVariant& oldContents, const QVariant& newContents)
      : UndoableAction(sender), oldpos(oldpos), newpos(newpos), oldContents(oldContents), newContents(newContents) {}
  // The full form: both snapshots are copied, entry for entry, so the record shares no style
  // record with any editor or other record.
  DragAction(UndoProvider* sender, int oldpos, int newpos, const QVariant& oldContents, const QVariant& newContents,
             const charPropsArray& oldSnapshot, const charPropsArray& newSnapshot, int oldlength, int newlength)
      : DragAction(sender, oldpos, newpos, oldContents, newContents) {
    this->oldlength = oldlength;
    this->newlength = newlength;
    oldstyle.reserve(oldSnapshot.size());
    for (const charPropsRef& r : oldSnapshot) oldstyle.append(ChangeAction::styleCopy(r));
    newStyle.reserve(newSnapshot.size());
    for (const charPropsRef& r : newSnapshot) newStyle.append(ChangeAction::styleCopy(r));
  }
  QString ClassName() const override { return QStringLiteral("DragAction"); }

  // An image of an editor's props: entry 0 blank, entry k the copy of character k's record.
  static charPropsArray image(const charPropsArray& props) {
    charPropsArray out;
    out.reserve(props.size());
    out.append(newCharProps());
    for (qsizetype k = 1; k < props.size(); ++k) out.append(ChangeAction::styleCopy(props.at(k)));
    return out;
  }

  // True when the copied fields of two records agree.
  static bool sameCopy(const charProps* a, const charProps* b) {
    if (!a || !b) return !a && !b;
    return a->alignment == b->alignment && a->element == b->element && a->bold == b->bold &&
           a->italic == b->italic && a->underline == b->underline && a->textcolor == b->textcolor &&
           a->strikeout == b->strikeout && a->hasStyle == b->hasStyle && a->isLineBreak == b->isLineBreak &&
           a->spacebefore == b->spacebefore && a->linespacing == b->linespacing && a->LM == b->LM &&
           a->RM == b->RM && a->stepNumber == b->stepNumber;
  }

  // Where a text and its records (1-based arrays) changed: from position `from` on, `oldLength`
  // characters became `newLength` others; before and after that stretch both sides agree in
  // every character and every copied record field.
  struct Stretch {
    int from = 1;
    int oldLength = 0;
    int newLength = 0;
  };
  static Stretch changedStretch(const QString& before, const charPropsArray& recordsBefore, const QString& after,
                                const charPropsArray& recordsAfter) {
    const int nb = int(before.size()), na = int(after.size());
    auto old = [&](int i) { return i < recordsBefore.size() ? recordsBefore.at(i).get() : nullptr; };
    auto now = [&](int i) { return i < recordsAfter.size() ? recordsAfter.at(i).get() : nullptr; };
    int head = 0;
    while (head < nb && head < na && before.at(head) == after.at(head) && sameCopy(old(head + 1), now(head + 1)))
      ++head;
    int tail = 0;
    while (tail < nb - head && tail < na - head && before.at(nb - 1 - tail) == after.at(na - 1 - tail) &&
           sameCopy(old(nb - tail), now(na - tail)))
      ++tail;
    return {head + 1, nb - head - tail, na - head - tail};
  }

  // Keeps of both sides only the stretch that changed: the old side from the text and image
  // taken before the move, the new side copied from the editor's text and records now.
  void keepStretch(const Stretch& s, const QString& before, const charPropsArray& imageBefore, const QString& after,
                   const charPropsArray& recordsAfter) {
    from = s.from;
    oldContents = before.mid(s.from - 1, s.oldLength);
    newContents = after.mid(s.from - 1, s.newLength);
    oldstyle = imageBefore.mid(s.from, s.oldLength);
    newStyle.clear();
    newStyle.reserve(s.newLength);
    for (int i = 0; i < s.newLength; ++i) newStyle.append(ChangeAction::styleCopy(recordsAfter.value(s.from + i)));
  }

  int oldpos = 0;
  int newpos = 0;
  // 0: the contents are the whole texts and the style arrays images of every record, entry 0
  // blank. k >= 1: both sides hold only the changed stretch from position k on, style entry i
  // belonging to position k + i.
  int from = 0;
  QVariant oldContents;  // the text before the move
  QVariant newContents;  // and after
  charPropsArray oldstyle;
  charPropsArray newStyle;
  int oldlength = 0;  // the selection's length before the move
  int newlength = 0;
};

using DragActionRef = std::shared_ptr<DragAction>;
