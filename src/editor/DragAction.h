#pragma once
// The undo record of a move of text inside one editor ("Drag Text", "Move Scene", "Move Scene
// Card"): the text and a snapshot of the style records before and after the move, so that undo
// and redo put one side back whole and never need to correct a position. The editor's recorders
// keep only the stretch the move changed, so a record costs the size of the move, not of the
// script.

#include <QVariant>
#include <vector>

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

  // The fields an image keeps of one record, held by value. A snapshot of a whole text is one
  // array of these: one allocation where an image allocates a record per character, which made
  // the copy taken before a move cost as much as the move.
  struct Values {
    QColor textcolor{0, 0, 0};
    QString LM, RM;
    float linespacing = 0;
    int stepNumber = 0;
    int spacebefore = 0;
    int alignment = 0;
    int element = 0;
    bool bold = false, italic = false, underline = false, strikeout = false, hasStyle = false, isLineBreak = false;
    static Values of(const charProps& r) {
      Values v;
      v.textcolor = r.textcolor;
      v.LM = r.LM;
      v.RM = r.RM;
      v.linespacing = r.linespacing;
      v.stepNumber = r.stepNumber;
      v.spacebefore = r.spacebefore;
      v.alignment = r.alignment;
      v.element = r.element;
      v.bold = r.bold;
      v.italic = r.italic;
      v.underline = r.underline;
      v.strikeout = r.strikeout;
      v.hasStyle = r.hasStyle;
      v.isLineBreak = r.isLineBreak;
      return v;
    }
    // The record styleCopy would have made of the original.
    charPropsRef record() const {
      charPropsRef c = newCharProps();
      c->bold = bold;
      c->italic = italic;
      c->underline = underline;
      c->textcolor = textcolor;
      c->strikeout = strikeout;
      c->hasStyle = hasStyle;
      c->alignment = alignment;
      c->element = element;
      c->spacebefore = spacebefore;
      c->linespacing = linespacing;
      c->LM = LM;
      c->RM = RM;
      c->isLineBreak = isLineBreak;
      c->stepNumber = stepNumber;
      return c;
    }
  };
  // Entry 0 blank, entry k the values of character k's record (a missing record: blank).
  struct Snapshot {
    std::vector<Values> values;
    qsizetype size() const { return qsizetype(values.size()); }
    bool isEmpty() const { return values.empty(); }
    charPropsRef record(qsizetype i) const {
      return i >= 0 && i < size() ? values[size_t(i)].record() : newCharProps();
    }
  };
  static Snapshot snapshot(const charPropsArray& props) {
    Snapshot out;
    // Each entry written once: a resize would first fill the whole text with blanks.
    out.values.reserve(size_t(std::max<qsizetype>(props.size(), 1)));
    out.values.emplace_back();
    for (qsizetype k = 1; k < props.size(); ++k) {
      if (const charProps* r = props.at(k).get())
        out.values.push_back(Values::of(*r));
      else
        out.values.emplace_back();
    }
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
  static bool sameCopy(const Values& a, const charProps* b) {
    return b && a.alignment == b->alignment && a.element == b->element && a.bold == b->bold &&
           a.italic == b->italic && a.underline == b->underline && a.textcolor == b->textcolor &&
           a.strikeout == b->strikeout && a.hasStyle == b->hasStyle && a.isLineBreak == b->isLineBreak &&
           a.spacebefore == b->spacebefore && a.linespacing == b->linespacing && a.LM == b->LM && a.RM == b->RM &&
           a.stepNumber == b->stepNumber;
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
    return stretchBy(before, after, [&](int oldIndex, int newIndex) {
      const charProps* old = oldIndex < recordsBefore.size() ? recordsBefore.at(oldIndex).get() : nullptr;
      return sameCopy(old, newIndex < recordsAfter.size() ? recordsAfter.at(newIndex).get() : nullptr);
    });
  }
  static Stretch changedStretch(const QString& before, const Snapshot& recordsBefore, const QString& after,
                                const charPropsArray& recordsAfter) {
    return stretchBy(before, after, [&](int oldIndex, int newIndex) {
      const charProps* now = newIndex < recordsAfter.size() ? recordsAfter.at(newIndex).get() : nullptr;
      if (oldIndex >= recordsBefore.size()) return !now;
      return sameCopy(recordsBefore.values[size_t(oldIndex)], now);
    });
  }

  // Keeps of both sides only the stretch that changed: the old side from the text and image
  // taken before the move, the new side copied from the editor's text and records now.
  void keepStretch(const Stretch& s, const QString& before, const charPropsArray& imageBefore, const QString& after,
                   const charPropsArray& recordsAfter) {
    keepTexts(s, before, after, recordsAfter);
    oldstyle = imageBefore.mid(s.from, s.oldLength);
  }
  void keepStretch(const Stretch& s, const QString& before, const Snapshot& snapshotBefore, const QString& after,
                   const charPropsArray& recordsAfter) {
    keepTexts(s, before, after, recordsAfter);
    oldstyle.clear();
    oldstyle.reserve(s.oldLength);
    for (int i = 0; i < s.oldLength; ++i) oldstyle.append(snapshotBefore.record(s.from + i));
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

 private:
  template <class Same>
  static Stretch stretchBy(const QString& before, const QString& after, Same same) {
    const int nb = int(before.size()), na = int(after.size());
    int head = 0;
    while (head < nb && head < na && before.at(head) == after.at(head) && same(head + 1, head + 1)) ++head;
    int tail = 0;
    while (tail < nb - head && tail < na - head && before.at(nb - 1 - tail) == after.at(na - 1 - tail) &&
           same(nb - tail, na - tail))
      ++tail;
    return {head + 1, nb - head - tail, na - head - tail};
  }
  void keepTexts(const Stretch& s, const QString& before, const QString& after, const charPropsArray& recordsAfter) {
    from = s.from;
    oldContents = before.mid(s.from - 1, s.oldLength);
    newContents = after.mid(s.from - 1, s.newLength);
    newStyle.clear();
    newStyle.reserve(s.newLength);
    for (int i = 0; i < s.newLength; ++i) newStyle.append(ChangeAction::styleCopy(recordsAfter.value(s.from + i)));
  }
};

using DragActionRef = std::shared_ptr<DragAction>;
