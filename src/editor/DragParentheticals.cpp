// Text drags in script editors: the paragraph format a drag carries, the speaker of moved
// dialogue, and the parentheses of dragged parenthetical text, which travel as a unit or stay.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

using edittext::charAt;

}  // namespace

int CanvasField::dragTextSetBreakProps(const QString& which, charProps& format, int position) {
  TW_TRAIL("CanvasField.dragTextSetBreakProps");
  int b = 1;
  if (position > 0) {
    b = getLastBreak(position);
  } else if (which == QLatin1String("firstSelection")) {
    b = originalselstart == 1 ? 1 : getLastBreak(originalselstart - 1);
  } else if (which == QLatin1String("lastSelection")) {
    b = SelText.endsWith(CR) && SelLength > 1 ? getLastBreak(originalselstart + SelLength - 2)
                                              : getLastBreak(originalselstart + SelLength - 1);
  } else if (which == QLatin1String("lastElement")) {
    b = FullContentMode && SelStart > 1 && SelStart > EditableTextLength() ? getLastBreak(SelStart - 1)
                                                                            : getLastBreak(SelStart);
  } else {
    // No caller asks for another name: the caret's paragraph answers.
    b = getLastBreak(SelStart > 1 ? SelStart - 1 : 1);
  }
  const charProps* r = props.value(b).get();
  if (!r) return 0;
  format.element = r->element;
  format.alignment = r->alignment;
  format.LM = r->LM;
  format.RM = r->RM;
  format.linespacing = r->linespacing;
  format.spacebefore = r->spacebefore;
  return r->element;
}

QString CanvasField::getCharacterName(int position, charProps& format, int endPosition) {
  TW_TRAIL("CanvasField.getCharacterName");
  int t = 1;
  for (;;) {
    t = getLastBreak(position);
    const charProps* r = props.value(t).get();
    const int element = r ? r->element : -1;
    if (element == 3) break;
    if (element != 4 && element != 5) return QString();
    if (t == 1) return QString();
    --position;  // one character back; the walk is linear in the dialogue's length
  }
  const int s = t == 1 && !Text.startsWith(CR) ? 0 : t;
  const int upTo = endPosition > 0 ? endPosition : position;
  const QString name = Text.mid(s, std::max(upTo - s, 0));
  if (!name.isEmpty()) {
    if (const charProps* r = props.value(s == 0 ? 1 : s).get()) {
      format.alignment = r->alignment;
      format.spacebefore = r->spacebefore;
      format.linespacing = r->linespacing;
      format.LM = r->LM;
      format.RM = r->RM;
    }
  }
  return name;
}

// The run a drag moves while its brackets are fitted: where it starts, how long it is, the text
// it carries, and what the fitting tells the drag.
struct CanvasField::DraggedRun {
  const QString& text;
  QString open, close, space;
  int editable = 0;  // the last position the writer may change
  int start = 0, length = 0;
  QString moved;
  bool &tookSpaceBefore, &tookSpaceAfter, &ownParagraph, &wrapped;
  bool entryKeep = false;  // the drag keeps paragraph formats

  QString before() const { return start >= 2 ? charAt(text, start - 1) : QString(); }
  QString after() const { return start + length <= editable ? charAt(text, start + length) : QString(); }
  bool closed() const { return moved.endsWith(close) || moved.endsWith(close + CR); }
};

void CanvasField::dragTextParenthetical(bool& tookSpaceBefore, bool& tookSpaceAfter, bool& ownParagraph,
                                        bool& wrapped, bool& keepFormat, int dropElement) {
  TW_TRAIL("CanvasField.dragTextParenthetical");
  DraggedRun M{Text,
               UtilityModule::convertText(QStringLiteral("(")),
               UtilityModule::convertText(QStringLiteral(")")),
               QStringLiteral(" "),
               EditableTextLength(),
               originalselstart,
               SelLength,
               SelText,
               tookSpaceBefore,
               tookSpaceAfter,
               ownParagraph,
               wrapped,
               keepFormat};
  fitDraggedBrackets(M, dropElement);

  // Closing steps.
  const QString& open = M.open;
  int &start = M.start, &length = M.length;
  QString& moved = M.moved;
  if (dropElement == 4 && moved.startsWith(open) && moved.endsWith(M.close) && M.after() == QString(CR)) {
    ++length;
    moved += CR;
  }
  const bool startsParagraph = (props.value(start) && props.value(start)->isLineBreak) ||
                               (start >= 2 && props.value(start - 1) && props.value(start - 1)->isLineBreak);
  const bool endsParagraph = moved.endsWith(CR) || start + length - 1 == M.editable ||
                             (start + length <= M.editable && props.value(start + length) &&
                              props.value(start + length)->isLineBreak);
  if (startsParagraph && endsParagraph) keepFormat = ownParagraph = true;
  originalselstart = start;
  SelLength = length;
  SelText = moved;
}

// ---- The steps of dragTextParenthetical ----

// The brackets travel with the run or stay behind, by where the run starts and ends and where
// it is dropped; the larger cases have steps of their own.
void CanvasField::fitDraggedBrackets(DraggedRun& M, int dropElement) {
  const QString &open = M.open, &close = M.close, &space = M.space;
  int &start = M.start, &length = M.length;
  QString& moved = M.moved;
  const bool dropOpensParagraph = SelStart == 1 || (SelStart - 1 <= propsUBound() && props.value(SelStart - 1) &&
                                                    props.value(SelStart - 1)->isLineBreak);
  const bool dropAtOpening = dropOpensParagraph && charAt(Text, SelStart) == open;

  if (M.before() == open && M.after() == close) {
    --start;
    length += 2;
    moved = open + moved + close;
  } else if (moved.startsWith(open) && !M.closed() && M.after() == close) {
    ++length;
    moved += close;
  } else if (M.closed() && !moved.startsWith(open) && M.before() == open) {
    --start;
    ++length;
    moved.prepend(open);
  } else if (M.entryKeep && !moved.startsWith(open) && !M.closed() && (dropElement != 4 || dropAtOpening)) {
    if (SmartReplace) trimDraggedSpaces(M);
    wrapDraggedRun(M);
  } else if (moved.startsWith(open) && !M.closed() && dropElement != 4 && length >= 2) {
    dragFromOpeningBracket(M);
  } else if (M.closed() && !moved.startsWith(open) && dropElement != 4) {
    dragToClosingBracket(M);
  } else if (dropElement == 4 && moved.startsWith(open) && !M.closed() && length >= 2) {
    ++start;
    --length;
    moved.remove(0, 1);
    if (SmartReplace && M.after() == space) {
      ++length;
      moved += space;
    }
  } else if (dropElement == 4 && !moved.startsWith(open) && !M.before().isEmpty() && M.before() != open &&
             ((moved.endsWith(close) && length >= 2) || (moved.endsWith(close + CR) && length >= 3))) {
    if (moved.endsWith(close)) {
      moved.chop(1);
      --length;
    } else {
      moved.chop(2);
      length -= 2;
    }
    if (SmartReplace && M.before() == space) {
      --start;
      ++length;
      M.tookSpaceBefore = true;
    }
  } else if (SmartReplace) {
    if (!M.closed() && M.after() == close && M.before() == space) {
      --start;
      ++length;
      M.tookSpaceBefore = true;
    } else if (!moved.startsWith(open) && M.before() == open && M.after() == space) {
      ++length;
      M.tookSpaceAfter = true;
    }
  }
}

// Plain text that becomes a Parenthetical of its own: one space beside it goes with it or is
// left out of it.
void CanvasField::trimDraggedSpaces(DraggedRun& M) {
  const QString &close = M.close, &space = M.space;
  int &start = M.start, &length = M.length;
  QString& moved = M.moved;
  if ((M.before() == M.open || M.before() == space) && M.after() == space) {
    ++length;
  } else if (start >= 2 && (charAt(Text, start + length) == close || charAt(Text, start + length) == space) &&
             M.before() == space) {
    --start;
    ++length;
    M.tookSpaceBefore = true;
  } else if (moved.startsWith(space) && moved.endsWith(space) && length >= 3) {
    moved = moved.mid(1, moved.size() - 2);
    --length;
    M.tookSpaceBefore = true;
  } else if (moved.endsWith(space) && length >= 2) {
    moved.chop(1);
  } else if (moved.startsWith(space) && length >= 2) {
    moved.remove(0, 1);
    M.tookSpaceBefore = true;
  }
}

// The run goes in brackets, as a paragraph of its own unless it is dropped at the end.
void CanvasField::wrapDraggedRun(DraggedRun& M) {
  M.moved = M.open + M.moved + M.close;
  if (SelStart <= M.editable && !(FullContentMode && isStepEnd(SelStart))) M.moved += CR;
  M.wrapped = M.ownParagraph = true;
}

// A run from an opening bracket into its Parenthetical: the bracket stays, and the run closes
// itself where formats are kept.
void CanvasField::dragFromOpeningBracket(DraggedRun& M) {
  const QString& space = M.space;
  ++M.start;
  --M.length;
  if (SmartReplace) {
    if (M.after() == space) {
      ++M.length;
      M.tookSpaceAfter = true;
    } else if (M.moved.endsWith(space)) {
      M.moved.chop(1);
      M.tookSpaceAfter = true;
    }
  }
  if (M.entryKeep) {
    M.moved += M.close;
    if (SelStart <= M.editable && !(FullContentMode && isStepEnd(SelStart))) M.moved += CR;
    M.wrapped = M.ownParagraph = true;
  } else {
    M.moved.remove(0, 1);
  }
}

// A run up to a closing bracket: the bracket stays, and the run opens itself where formats are
// kept.
void CanvasField::dragToClosingBracket(DraggedRun& M) {
  const QString &close = M.close, &space = M.space;
  QString& moved = M.moved;
  if (moved.endsWith(close) && M.length >= 2) {
    --M.length;
    moved.chop(1);
  } else if (moved.endsWith(close + CR) && M.length >= 3) {
    M.length -= 2;
    moved.chop(2);
  }
  if (SmartReplace) {
    if (M.before() == space) {
      --M.start;
      ++M.length;
      M.tookSpaceBefore = true;
    } else if (moved.startsWith(space)) {
      moved.remove(0, 1);
      M.tookSpaceBefore = true;
    }
  }
  if (M.entryKeep) wrapDraggedRun(M);
}
