// Copy and paste. Copy puts the selection on the system clipboard as plain text and, beside it,
// into the program's own styled clipboard (CanvasFieldGlobals), with one style record per
// character, so that a paste inside the program restores styles and paragraph formats. Paste
// takes the styled road while the system clipboard still holds exactly what Copy put there;
// anything else is cleaned for the field and inserted as plain text.
//
// The system clipboard carries line feeds, as other Linux programs expect; inside the program
// paragraphs end with CR, and pasted text turns every line end back into one CR.
#include <QClipboard>
#include <QGuiApplication>

#include "app/App.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/CanvasFieldTimers.h"
#include "platform/ScopedFlag.h"
#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

namespace {

using edittext::CR;
const QChar LF(10);

using edittext::charAt;
using edittext::isCR;

// Upper case that keeps one character per character, so the styled clipboard keeps one record
// per character (a letter whose capital is two letters stays as it is).
QString upperKeepingLength(const QString& text) {
  QString out = text;
  for (int i = 0; i < out.size(); ++i) {
    if (out.at(i).isSurrogate()) continue;
    const QString upper = QString(out.at(i)).toUpper();
    if (upper.size() == 1) out[i] = upper.at(0);
  }
  return out;
}

}  // namespace

bool CanvasField::preferenceValue(const QString& name, bool fallback) {
  return App::prefBoolean(name, fallback);
}

QString CanvasField::lineEndsToCR(const QString& text) {
  QString out = text;
  out.replace(QStringLiteral("\r\n"), QString(CR));
  out.replace(LF, CR);
  return out;
}

QString CanvasField::systemClipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text() : QString();
}

bool CanvasField::clipboardIsOwnCopy() {
  // Exactly the text the program copied: what the user copied elsewhere, even when it differs
  // only in letter case, is pasted as it is.
  const QString text = lineEndsToCR(systemClipboardText());
  return !text.isEmpty() && text == CanvasFieldGlobals::clipText;
}

int CanvasField::EditableTextLength() const {
  TW_TRAIL("CanvasField.getTextLength");
  // The whole script's closing step end marker is not the writer's to change.
  return FullContentMode ? int(Text.size()) - 1 : int(Text.size());
}

int CanvasField::getBreakAfter(int position) const {
  TW_TRAIL("CanvasField.getBreakAfter");
  const int length = int(Text.size());
  if (position <= 0) return length + 1;
  for (int p = position + 1; p <= length; ++p)
    if (p <= propsUBound() && props.at(p) && props.at(p)->isLineBreak) return p;
  return length + 1;
}

QString CanvasField::chopText(const QString& text) {
  TW_TRAIL("CanvasField.chopText");
  for (int n = int(text.size()); n >= 1; --n) {
    if (text.at(n - 1).isHighSurrogate()) continue;  // never half a pair
    const QString part = text.left(n);
    if (checkWidth(currentline, part)) return part;
  }
  return QString();
}

// ---- Copy ----

// A selection on its way to the clipboards: the copied text and the prefix the format rules put
// before it (the speaker, a paragraph break, an opening bracket), with the records they come from.
struct CanvasField::CopiedSelection {
  int s = 1, n = 0;  // the selection
  QString selected;
  QChar first, last;
  QString clip;  // what the clipboards receive
  QString Z;     // the prefix
  int b = 0;     // the prefix's paragraph: the speaker's break, or 1
  int a = 1;     // the paragraph the selection starts in
  bool trimLeading = false, trimTrailing = false;
};

namespace {

// A record of the text, or a blank one outside it.
const charProps& recordAt(const charPropsArray& props, int p) {
  static const charProps blankRecord;
  const charProps* r = p >= 1 && p < props.size() ? props.at(p).get() : nullptr;
  return r ? *r : blankRecord;
}

}  // namespace

void CanvasField::Copy() {
  TW_TRAIL("CanvasField.Copy");
  const int T_len = int(Text.size());
  if (TextSelected && SelLength > 0 && SelStart >= 1 && SelStart <= T_len) {
    CopiedSelection C;
    C.s = SelStart;
    C.n = std::min(SelLength, T_len - C.s + 1);
    C.selected = Text.mid(C.s - 1, C.n);
    C.first = C.selected.front();
    C.last = C.selected.back();
    CanvasFieldGlobals::resetClipboard();
    C.clip = !Multiline && SlugFormat ? upperKeepingLength(C.selected) : C.selected;
    if (ScriptFormat && preferenceValue(QStringLiteral("retainFormat"), true)) keepFormatOfCopy(C);
    putCopyOnClipboards(C);
    copyPrefixRecords(C);
    copySelectedRecords(C);
  }
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

// ---- The steps of Copy, in the order it takes them ----

// The copy keeps its paragraphs' formats: a Dialogue or Parenthetical part takes its speaker
// along, a Parenthetical part its brackets.
void CanvasField::keepFormatOfCopy(CopiedSelection& C) {
  using namespace CanvasFieldGlobals;
  const QString& T = Text;
  const int s = C.s, n = C.n;
  const QChar first = C.first, last = C.last;
  QString& clip = C.clip;
  QString& Z = C.Z;
  C.a = T.at(s - 1) == CR ? getLastBreak(s) : getLastBreak(s - 1);
  const int e = last == CR && n >= 2 ? getLastBreak(s + n - 2) : getLastBreak(s + n - 1);
  const int startElement = recordAt(props, C.a).element, endElement = recordAt(props, e).element;

  const bool search = (startElement == 4 || startElement == 5) && C.a > 1 && C.selected != QString(CR);
  if (search) {
    if (!copySpeakerPrefix(C) && startElement == 4 && first == QLatin1Char('(')) Z = QString(CR);
  } else if (first != CR) {
    Z = QString(CR);
    C.b = 1;
  }

  if (startElement == 4 && first != QLatin1Char('(') && first != CR) {
    Z = Z.isEmpty() ? QString(CR) + QLatin1Char('(') : Z + QLatin1Char('(');
    clipAddedLeftBracket = true;
    if (clip.startsWith(QLatin1Char(' ')) && clip.size() >= 2) {
      clip.remove(0, 1);
      C.trimLeading = true;
    }
  }
  if (!Z.isEmpty()) clip = Z + clip;
  if (endElement == 4 && last != QLatin1Char(')') && last != CR) {
    if (clip.endsWith(QLatin1Char(' ')) && clip.size() >= 2 && clip.size() > Z.size()) {
      clip.chop(1);
      C.trimTrailing = true;
    }
    clip += QLatin1Char(')');
    clipAddedRightBracket = true;
  }
  clipAddedText = Z;
}

// Walks back over Dialogue and Parenthetical paragraphs to the speaker's Character one and puts
// its name in the prefix; false when there is none.
bool CanvasField::copySpeakerPrefix(CopiedSelection& C) {
  const QString& T = Text;
  int k = C.a - 1, y = 1;
  while (true) {
    y = getLastBreak(k);
    const int element = recordAt(props, y).element;
    if (element == 3) break;
    if ((element != 4 && element != 5) || y <= 1) return false;
    k = y - 1;
  }
  int start = y + 1;
  if (y == 1 && T.at(0) != CR) {
    start = 1;
    y = 0;
  }
  const QString name = T.mid(start - 1, std::max(k - start + 1, 0));
  C.Z = C.first == CR ? QString(CR) + name : QString(CR) + name + CR;
  C.b = y;
  CanvasFieldGlobals::clipAddedCharacter = true;
  return true;
}

void CanvasField::putCopyOnClipboards(const CopiedSelection& C) {
  using namespace CanvasFieldGlobals;
  const int s = C.s, n = C.n;
  breakLeft = s == 1 || isBreak(QString(C.first)) || isBreak(charAt(Text, s - 1));
  breakRight = s + n - 1 >= EditableTextLength() || isBreak(QString(C.last)) || isBreak(charAt(Text, s + n));
  clipText = C.clip;
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    QString out = C.clip;
    out.replace(CR, LF);
    clipboard->setText(out);
  }
}

// The records of the prefix.
void CanvasField::copyPrefixRecords(const CopiedSelection& C) {
  using namespace CanvasFieldGlobals;
  const QString& Z = C.Z;
  const int a = C.a, b = C.b;
  auto P = [this](int p) -> const charProps& { return recordAt(props, p); };
  for (int i = 1; i <= Z.size(); ++i) {
    charPropsRef r = newCharProps();
    const QChar c = Z.at(i - 1);
    if (c == CR) {
      r->isLineBreak = true;
      const bool opensCopied = i == Z.size() || (clipAddedLeftBracket && i == Z.size() - 1);
      copyParagraphFormat(*r, opensCopied ? P(a) : P(b == 0 ? 1 : b));
    } else if (clipAddedLeftBracket && i == Z.size()) {
      if (Z.size() == 2) {
        copyCharStyle(*r, P(a));
        copyParagraphFormat(*r, P(a));
      } else {
        copyCharStyle(*r, P(b + i - 2));
        r->element = P(b + i).element;
      }
    } else {
      copyCharStyle(*r, P(b + i - 1));
      r->element = P(b + i).element;
    }
    clipProps.append(r);
  }
}

// The records of the copied characters, and of a closing bracket the rules added.
void CanvasField::copySelectedRecords(const CopiedSelection& C) {
  using namespace CanvasFieldGlobals;
  const int from = C.s + (C.trimLeading ? 1 : 0), to = C.s + C.n - 1 - (C.trimTrailing ? 1 : 0);
  for (int p = from; p <= to; ++p) {
    charPropsRef r = newCharProps();
    const charProps& source = recordAt(props, p);
    copyCharStyle(*r, source);
    r->alignment = source.alignment;
    r->element = source.element;
    r->LM = source.LM;
    r->RM = source.RM;
    if (Text.at(p - 1) == CR) {
      r->isLineBreak = true;
      r->spacebefore = source.spacebefore;
      r->linespacing = source.linespacing;
    }
    clipProps.append(r);
  }
  if (clipAddedRightBracket) {
    charPropsRef r = newCharProps();
    r->element = 4;
    clipProps.append(r);
  }
}

// ---- Paste ----

QString CanvasField::cleanPastedText(const QString& raw) const {
  QString text = UtilityModule::convertText(raw);
  text = lineEndsToCR(text);
  text.replace(QChar(0x2013), QLatin1Char('-'));
  if (!Multiline) text.replace(CR, QLatin1Char(' '));
  text.replace(QChar(9), QString(10, QLatin1Char(' ')));
  QString clean;
  clean.reserve(text.size());
  for (const QChar c : text)
    if (c == CR || (c.unicode() >= 32 && c.unicode() != 127)) clean += c;
  if (upperOnly) clean = clean.toUpper();
  return clean;
}

void CanvasField::applyParagraphEndRules(QString& P) {
  const QString cr(CR);
  auto dropFirst = [&P] { P.remove(0, 1); };
  auto dropLast = [&P] { P.chop(1); };
  auto moveCaret = [this](int s) {
    SelStart = s;
    currentline = getLine(s);
    setCharPos();
  };
  const int s = SelStart;
  if (P.isEmpty()) return;
  if (TextSelected && SelLength > 0) {
    if (isCR(charAt(Text, s + SelLength)) && P.endsWith(CR)) dropLast();
    if (P.startsWith(CR) && P.size() >= 2 && (s == 1 || isCR(charAt(Text, s - 1)))) dropFirst();
    return;
  }
  auto breakAt = [this](int p) { return p >= 1 && p <= propsUBound() && props.at(p) && props.at(p)->isLineBreak; };
  const bool paragraphStart = P.startsWith(CR) && (P.endsWith(CR) || (s >= 3 && breakAt(s - 1)));
  if (paragraphStart) {
    bool movedBack = false;
    // At position 2 only a real break in front counts: record 1 opens the text whatever it holds.
    if ((s >= 3 || (s == 2 && Text.startsWith(CR))) && s <= EditableTextLength() && breakAt(s - 1) && P.size() >= 2) {
      moveCaret(s - 1);
      movedBack = true;
    }
    const int c = SelStart;
    if (P.endsWith(CR)) {
      if ((Text.size() < c || isCR(charAt(Text, c))) && P.size() >= 2) {
        dropLast();
        if (Text.isEmpty() && P.size() >= 2) dropFirst();
      } else if (P.size() >= 2) {
        dropFirst();
      }
    } else if (movedBack && P.size() >= 2) {
      dropFirst();
      moveCaret(c + 1);
    }
    return;
  }
  if (s > 1 && P.endsWith(CR)) {
    dropLast();
  } else if (s == 1 && !P.endsWith(CR) && !Text.startsWith(CR)) {
    if (P.startsWith(CR)) {
      dropFirst();
      P += cr;
    }
  } else if (P.startsWith(CR) && !P.endsWith(CR) && P.size() >= 2) {
    dropFirst();
  }
}

void CanvasField::Paste() {
  TW_TRAIL("CanvasField.Paste");
  pasteFromClipboard(false);
}

void CanvasField::pasteFromClipboard(bool plainOnly) {
  using namespace CanvasFieldGlobals;
  if (ReadOnly) {
    if (myTimer) myTimer->start();
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
    return;
  }
  if (myTimer) myTimer->stop();
  struct EndOfPaste {
    CanvasField* f;
    ~EndOfPaste() {
      f->pasting = false;
      if (CanvasFieldGlobals::autoCompleting || CanvasFieldGlobals::ACOpen) CanvasFieldGlobals::ACOff();
      if (f->myTimer) f->myTimer->start();
      if (f->focusPolicy() != Qt::NoFocus) f->setFocus(Qt::OtherFocusReason);
    }
  } end{this};
  if (Undoable) EndCurrentAction();
  const bool retain = preferenceValue(QStringLiteral("retainFormat"), true);
  if (ScriptFormat && TextSelected) checkParenthetical(QString());
  const int startPosition = SelStart;

  const QString raw = systemClipboardText();
  if (raw.isEmpty()) {
    CanvasFieldGlobals::resetClipboard();
    return;
  }
  QString text = cleanPastedText(raw);
  pasting = true;
  if (PageView && !Multiline && !checkWidth(currentline, text)) text = chopText(text);

  if (!plainOnly && Styled && !text.isEmpty() && text == clipText) {
    PasteStyled(clipText);
    return;
  }
  if (text.isEmpty()) return;

  breakLeft = breakRight = false;
  const int selected = TextSelected ? SelLength : 0;
  if (Limit > 0 && int(Text.size()) - selected + int(text.size()) > Limit) {
    int keep = std::max(Limit - (int(Text.size()) - selected), 0);
    if (keep > 0 && text.at(keep - 1).isHighSurrogate()) --keep;
    text.truncate(keep);
  }
  if (text.isEmpty()) return;
  if (ScriptFormat) applyParagraphEndRules(text);
  if (text.isEmpty()) return;

  insertPasted(text, startPosition, retain, {});
}

// Inserts pasted text over the selection or at the caret as one "Paste" step. `styles`, when
// given, holds one record per character of `text` whose style (and, on breaks, paragraph
// format) the inserted characters take.
void CanvasField::insertPasted(const QString& text, int startPosition, bool retain, const charPropsArray& styles) {
  TW_TRAIL("CanvasField.insertPasted");
  UndoStack* stack = Undoable ? undoStack() : nullptr;
  ChangeActionRef record;
  const bool selected = TextSelected && SelLength > 0;
  if (stack) {
    record = std::make_shared<ChangeAction>(this, SelStart, selected ? Text.mid(SelStart - 1, SelLength) : QString(),
                                            text);
    // The paste that ends a copy-drag is the copy.
    record->menuText = dragCopying && !styles.isEmpty() ? QStringLiteral("Copy") : QStringLiteral("Paste");
    record->isSelected = selected;
    if (selected) record->oldStyle = styleCopies(SelStart, SelLength);
  }

  bool insert = true;
  if (selected && ScriptFormat && retain) insert = typeAllowed(text, &record);
  if (insert) {
    saveStepMarkers(nullptr);
    noRenderAction = true;
    addText(text);
    if (!styles.isEmpty()) {
      // The copied characters stand after a smart space put in front, and lack a dropped one.
      const int at = SelStart - int(lastInserted.size()) + (addbefore ? 1 : 0);
      const int skip = removebefore ? 1 : 0;
      const int count = int(text.size()) - skip - (removeafter ? 1 : 0);
      for (int i = 0; i < count && skip + i < styles.size(); ++i) {
        const charProps* from = styles.at(skip + i).get();
        charProps* to = props.value(at + i).get();
        if (!from || !to) continue;
        copyCharStyle(*to, *from);
        if (from->isLineBreak && at + i <= Text.size() && Text.at(at + i - 1) == CR) copyParagraphFormat(*to, *from);
      }
    }
    if (record) {
      record->newContents = lastInserted;
      record->newStyle = styleCopies(record->pos, int(lastInserted.size()));
    }
    // The pasted text stays in the step where the selection began; the markers follow it.
    putBackStepMarkers(record);
  }
  if (record && stack) stack->Record(record, QString());
  if (!insert) return;

  if (TextSelected) DeselectText();
  currentline = getLine(startPosition);
  wrapText(QString(), QString(), false, getBreakAfter(startPosition + int(text.size()) + (addbefore ? 1 : 0)));
  showCaretAfterEdit();
  SetPic();
}
