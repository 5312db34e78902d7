// Text drags in script editors: the paragraph format a drag carries, the speaker of moved
// dialogue, and the parentheses of dragged parenthetical text, which travel as a unit or stay.
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);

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

void CanvasField::dragTextParenthetical(bool& tookSpaceBefore, bool& tookSpaceAfter, bool& ownParagraph,
                                        bool& wrapped, bool& keepFormat, int dropElement) {
  TW_TRAIL("CanvasField.dragTextParenthetical");
  const QString open = UtilityModule::convertText(QStringLiteral("("));
  const QString close = UtilityModule::convertText(QStringLiteral(")"));
  const QString space = QStringLiteral(" ");
  const int editable = EditableTextLength();
  int start = originalselstart, length = SelLength;
  QString moved = SelText;
  auto before = [&] { return start >= 2 ? charAt(Text, start - 1) : QString(); };
  auto after = [&] { return start + length <= editable ? charAt(Text, start + length) : QString(); };
  auto closed = [&] { return moved.endsWith(close) || moved.endsWith(close + CR); };
  auto wrap = [&] {
    moved = open + moved + close;
    if (SelStart <= editable && !(FullContentMode && isStepEnd(SelStart))) moved += CR;
    wrapped = ownParagraph = true;
  };
  const bool entryKeep = keepFormat;
  const bool dropOpensParagraph = SelStart == 1 || (SelStart - 1 <= propsUBound() && props.value(SelStart - 1) &&
                                                    props.value(SelStart - 1)->isLineBreak);
  const bool dropAtOpening = dropOpensParagraph && charAt(Text, SelStart) == open;

  if (before() == open && after() == close) {
    --start;
    length += 2;
    moved = open + moved + close;
  } else if (moved.startsWith(open) && !closed() && after() == close) {
    ++length;
    moved += close;
  } else if (closed() && !moved.startsWith(open) && before() == open) {
    --start;
    ++length;
    moved.prepend(open);
  } else if (entryKeep && !moved.startsWith(open) && !closed() && (dropElement != 4 || dropAtOpening)) {
    if (SmartReplace) {
      if ((before() == open || before() == space) && after() == space) {
        ++length;
      } else if (start >= 2 && (charAt(Text, start + length) == close || charAt(Text, start + length) == space) &&
                 before() == space) {
        --start;
        ++length;
        tookSpaceBefore = true;
      } else if (moved.startsWith(space) && moved.endsWith(space) && length >= 3) {
        moved = moved.mid(1, moved.size() - 2);
        --length;
        tookSpaceBefore = true;
      } else if (moved.endsWith(space) && length >= 2) {
        moved.chop(1);
      } else if (moved.startsWith(space) && length >= 2) {
        moved.remove(0, 1);
        tookSpaceBefore = true;
      }
    }
    wrap();
  } else if (moved.startsWith(open) && !closed() && dropElement != 4 && length >= 2) {
    ++start;
    --length;
    if (SmartReplace) {
      if (after() == space) {
        ++length;
        tookSpaceAfter = true;
      } else if (moved.endsWith(space)) {
        moved.chop(1);
        tookSpaceAfter = true;
      }
    }
    if (entryKeep) {
      moved += close;
      if (SelStart <= editable && !(FullContentMode && isStepEnd(SelStart))) moved += CR;
      wrapped = ownParagraph = true;
    } else {
      moved.remove(0, 1);
    }
  } else if (closed() && !moved.startsWith(open) && dropElement != 4) {
    if (moved.endsWith(close) && length >= 2) {
      --length;
      moved.chop(1);
    } else if (moved.endsWith(close + CR) && length >= 3) {
      length -= 2;
      moved.chop(2);
    }
    if (SmartReplace) {
      if (before() == space) {
        --start;
        ++length;
        tookSpaceBefore = true;
      } else if (moved.startsWith(space)) {
        moved.remove(0, 1);
        tookSpaceBefore = true;
      }
    }
    if (entryKeep) wrap();
  } else if (dropElement == 4 && moved.startsWith(open) && !closed() && length >= 2) {
    ++start;
    --length;
    moved.remove(0, 1);
    if (SmartReplace && after() == space) {
      ++length;
      moved += space;
    }
  } else if (dropElement == 4 && !moved.startsWith(open) && !before().isEmpty() && before() != open &&
             ((moved.endsWith(close) && length >= 2) || (moved.endsWith(close + CR) && length >= 3))) {
    if (moved.endsWith(close)) {
      moved.chop(1);
      --length;
    } else {
      moved.chop(2);
      length -= 2;
    }
    if (SmartReplace && before() == space) {
      --start;
      ++length;
      tookSpaceBefore = true;
    }
  } else if (SmartReplace) {
    if (!closed() && after() == close && before() == space) {
      --start;
      ++length;
      tookSpaceBefore = true;
    } else if (!moved.startsWith(open) && before() == open && after() == space) {
      ++length;
      tookSpaceAfter = true;
    }
  }

  // Closing steps.
  if (dropElement == 4 && moved.startsWith(open) && moved.endsWith(close) && after() == QString(CR)) {
    ++length;
    moved += CR;
  }
  const bool startsParagraph = (props.value(start) && props.value(start)->isLineBreak) ||
                               (start >= 2 && props.value(start - 1) && props.value(start - 1)->isLineBreak);
  const bool endsParagraph = moved.endsWith(CR) || start + length - 1 == editable ||
                             (start + length <= editable && props.value(start + length) &&
                              props.value(start + length)->isLineBreak);
  if (startsParagraph && endsParagraph) keepFormat = ownParagraph = true;
  originalselstart = start;
  SelLength = length;
  SelText = moved;
}
