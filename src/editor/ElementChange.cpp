// Element switching in script editors: Return, Tab and the element keys start the next paragraph
// with the element that follows; Tab cycles an empty paragraph's element; the element chooser;
// the status text and the shortcut list.
#include <QListWidget>

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/AutoComplete.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/ElementAction.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoStack.h"

using namespace CanvasFieldGlobals;

namespace {

namespace Char = Keyboard::Char;

using edittext::CR;

// The element Tab starts after a paragraph with text.
int tabFollower(int element) {
  static constexpr int table[8] = {0, 2, 3, 4, 5, 4, 1, 2};
  return element >= 0 && element < 8 ? table[element] : 0;
}

// The element Tab gives an empty paragraph.
int tabCycle(int element) {
  static constexpr int table[8] = {2, 2, 3, 6, 5, 4, 1, 2};
  return element >= 0 && element < 8 ? table[element] : 0;
}

bool isKey(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

bool lonelyParentheses(const QString& line) {
  return line == QStringLiteral("()") || line == QStringLiteral("()") + CR;
}

bool returnPreference() {
  return App::prefBoolean(QStringLiteral("ResetElementStyle"), false);
}

}  // namespace

void CanvasField::writeElementFormat(charProps& record, int element) const {
  record.element = element;
  record.alignment = getAlignment(element);
  record.spacebefore = getSpaceBefore(element);
  record.linespacing = float(getLineSpacing(element));
  record.LM = record.RM = QStringLiteral("0.00");
}

bool CanvasField::caretParagraphEmpty() const {
  const int length = int(Text.size());
  const bool before = SelStart <= 1 || (SelStart - 1 <= length && Text.at(SelStart - 2) == CR);
  const bool after = SelStart > length || (SelStart >= 1 && Text.at(SelStart - 1) == CR);
  return before && after;
}

// A Return, Tab or element key on its way to a new paragraph.
struct CanvasField::ElementSwitch {
  QString key;
  int cur = 0;  // the element of the paragraph left
  bool isReturn = false, isTab = false;
  int t = 0;  // the element of the new paragraph
  QString undoText = QStringLiteral("Element Change");
  bool parentheses = false;  // a new Parenthetical comes with its brackets

  int keyElement() const {
    bool ok = false;
    const int k = key.toInt(&ok);
    return ok ? k : 0;
  }
};

void CanvasField::changeElement(const QString& key) {
  TW_TRAIL("CanvasField.changeElement");
  if (!enterElementChange()) return;
  ElementSwitch X;
  X.key = key;
  X.cur = getCurrentElement();
  X.isReturn = isKey(key, Char::Return);
  X.isTab = isKey(key, Char::Tab);
  if (X.cur == 4 && parentheticalTookReturn()) return;
  chooseNewElement(X);
  caretToParagraphEnd(X);
  const int bp = insertElementParagraph(X);
  showNewParagraph(bp, X.parentheses);
}

// ---- The steps of changeElement, in the order it takes them ----

// 1. Entry: false when the key went to the element chooser or nowhere.
bool CanvasField::enterElementChange() {
  auto emptyLine = [this] {
    const QString line = textOnline.value(currentline);
    return line.isEmpty() || line == QString(CR);
  };
  if (Text.isEmpty() || ReadOnly || !Multiline) {
    if (Text.isEmpty() && !TextSelected && emptyLine()) elementChooser(true);
    return false;
  }
  scrollCheck(0);
  if (!textOnline.contains(currentline) && temptextOnLine.contains(currentline))
    textOnline.insert(currentline, temptextOnLine.value(currentline));
  if (!TextSelected && emptyLine()) {
    elementChooser(showACWindow);
    return false;
  }
  return true;
}

// 3. Parenthetical rules: true when they took the key.
bool CanvasField::parentheticalTookReturn() {
  const int b = getLastBreak(SelStart > 1 ? SelStart - 1 : 1);
  const int n = getNextBreak(b);
  const QString s = Text.mid(b - 1, n - b).trimmed();
  if (TextSelected && s == QStringLiteral("()")) {
    removeParenthetical(5, b, n);
    return true;
  }
  if (TextSelected && (s.startsWith(QLatin1Char('(')) || s.endsWith(QLatin1Char(')')))) {
    if (startline == endline && n - b == 2) {
      addParenthetical(b, n);
      return true;
    }
    if (s.right(2).trimmed() == QStringLiteral("()")) return true;
  } else if (!TextSelected && lonelyParentheses(textOnline.value(currentline))) {
    if (showACWindow) elementChooser(true);
    return true;
  }
  return false;
}

// 4. and 5. The element of the new paragraph, and the caret inside the paragraph: Return splits
// the paragraphs that run on; an element key gives its own element wherever the caret stands.
void CanvasField::chooseNewElement(ElementSwitch& X) {
  const int cur = X.cur;
  if (X.isReturn)
    X.t = elementDict.value(elementPrefix(cur) + QStringLiteral("Return")).toInt();
  else if (X.isTab)
    X.t = tabFollower(cur);
  else
    X.t = X.keyElement();
  if (cur < 0 || cur > 7) X.t = 0;

  const bool inside = !TextSelected && (charPos == 1 || (SelStart >= 1 && SelStart <= propsUBound() &&
                                                         props.at(SelStart) && !props.at(SelStart)->isLineBreak));
  if (inside && X.isReturn && (cur == 0 || cur == 2 || cur == 5 || cur == 7)) {
    X.t = cur;
    X.undoText = QStringLiteral("Typing");
  }
  if (inside && (charPos == 1 || X.isTab)) {
    if (X.isReturn) {
      X.t = cur;
      X.undoText = QStringLiteral("Typing");
    } else {
      X.t = X.isTab ? tabFollower(cur) : X.keyElement();
      X.undoText = QStringLiteral("Element Change");
    }
  }
  X.t = std::clamp(X.t, 0, 7);
}

// 6. The caret to the paragraph's end.
void CanvasField::caretToParagraphEnd(const ElementSwitch& X) {
  const int cur = X.cur;
  int from = 0;
  const bool recordHere = SelStart >= 1 && SelStart <= propsUBound() && props.at(SelStart);
  if (TextSelected) {
    from = SelStart == 1 && SelLength == 1 ? 2 : SelStart + SelLength - 1;
  } else if (X.isReturn) {
    if (recordHere && !props.at(SelStart)->isLineBreak && charPos > 1 &&
        (cur == 1 || cur == 3 || cur == 4 || cur == 6))
      from = SelStart;
  } else if (recordHere && (!props.at(SelStart)->isLineBreak || SelStart == 1)) {
    from = SelStart == 1 ? 2 : SelStart;
  }
  if (from <= 0) return;
  int found = int(Text.size()) + 1;
  for (int p = from; p <= Text.size() && p <= propsUBound(); ++p)
    if (props.at(p) && props.at(p)->isLineBreak) {
      found = p;
      break;
    }
  SelStart = found;
  currentline = getLine(SelStart);
  setCharPos();
}

// 7. to 9. The insertion, the new paragraph's format and the undo record; answers the position
// of the new paragraph's break.
int CanvasField::insertElementParagraph(ElementSwitch& X) {
  if (TextSelected) DeselectText();
  const bool parentheses = X.parentheses = X.t == 4 && charPos > 1;
  const QString inserted = QString(CR) + (parentheses ? QStringLiteral("()") : QString());
  std::shared_ptr<ElementAction> action;
  if (Undoable) {
    EndCurrentAction();
    action = std::make_shared<ElementAction>(this, SelStart, QString(), inserted);
    action->menuText = X.undoText;
  }
  {
    // The new paragraph goes in as it is: no overtype, smart spaces or typing limit.
    ScopedFlag noOvertype(OverType, false, OverType);
    ScopedFlag noKey(KeyPress, false, KeyPress);
    ScopedFlag noPaste(pasting, false, pasting);
    noRenderAction = true;
    addText(inserted);
  }
  const int bp = SelStart - int(inserted.size());
  if (action && parentheses) action->newPos = SelStart - 1;

  if (bp >= 1 && bp <= propsUBound() && props.at(bp)) writeElementFormat(*props.at(bp), X.t);

  if (action) {
    action->newStyle = styleCopies(bp, int(inserted.size()));
    if (UndoStack* stack = undoStack()) stack->Record(action, QString());
  }
  return bp;
}

// 10. and 11. Layout and caret; completion (a guessed speaker comes with autocomplete), drawing,
// notifications.
void CanvasField::showNewParagraph(int bp, bool parentheses) {
  currentline = getLine(bp);
  wrapText(QString(), QString(), false, 0);
  if (parentheses) --SelStart;
  currentline = getLine(SelStart);
  setCharPos();
  if (ScriptFormat && (sceneNumberLeft || sceneNumberRight)) updateSceneNumbers = true;
  scrollCheck(0);

  // The finished paragraph feeds the completion lists; a new cue is offered the next speaker.
  AutoComplete::addAC(*this);
  if (ACGuessCharacter && getCurrentElement() == 3)
    AutoComplete::setCharacterAC(*this);
  else
    ACOff();
  renderText(true);
  if (returnPreference()) resetStyle = true;
  ForcesetStyle = true;
  setCaret();
  SetPic();
}

void CanvasField::tabElement() {
  TW_TRAIL("CanvasField.TabElement");
  const int cur = getCurrentElement();
  if (caretParagraphEmpty()) {
    setElement(tabCycle(cur));
    ForcesetStyle = true;
    setStyle();
    SetPic();
    updateTyping = true;
    return;
  }
  if (cur == 4) {
    scrollCheck(0);
    if (!TextSelected && lonelyParentheses(textOnline.value(currentline)))
      setElement(5);
    else
      changeElement(QString(QChar(Char::Tab)));
    return;
  }
  const bool selected = TextSelected && SelLength > 0;
  if (cur == 3 && ACExtension && !selected)
    AutoComplete::setExtensionAC(*this);
  else if (cur == 1 && ACSlug && !selected)
    AutoComplete::setTimeAC(*this);
  else
    changeElement(QString(QChar(Char::Tab)));
}

// ---- The element chooser ----

QPoint CanvasField::popupPoint() const {
  return mapToGlobal(QPoint(std::max(XPos - XPageOffset + 3, 0), YPos + CaretHeight + 4));
}

void CanvasField::elementChooser(bool wanted) {
  TW_TRAIL("CanvasField.elementChooser");
  if (!ScriptFormat || !wanted) return;
  AutoCompleteWindow* window = AutoCompleteWindow::instance();
  if (!ACOpen) {
    ACField = this;
    ACElements = true;
    ACActive = true;
    ACList = {QStringLiteral("[G] General"),       QStringLiteral("[S] Scene Heading"), QStringLiteral("[A] Action"),
              QStringLiteral("[C] Character"),     QStringLiteral("[P] Parenthetical"), QStringLiteral("[D] Dialogue"),
              QStringLiteral("[T] Transition"),    QStringLiteral("[H] Shot")};
    ACLength = 1;
    ACText.clear();
    AutoComplete::showACChoices(*this);
    if (SelElement >= 0 && SelElement < window->ACListbox->count()) {
      ScopedFlag programmatic(settingAC);
      window->ACListbox->setCurrentRow(SelElement);
    }
    setFocus(Qt::OtherFocusReason);
    return;
  }
  // A chooser with no row highlighted changes nothing.
  const int i = window->ACListbox->currentRow();
  if (i >= 0 && i < 8 && (i != SelElement || (i == 4 && Text.isEmpty()))) {
    setElement(i);
    raise(SelChange);
  }
  ACOff();
}

bool CanvasField::elementChooserKey(const QString& key) {
  TW_TRAIL("CanvasField.elementChooserKey");
  if (!ACOpen || !ACElements || ACField != this || key.size() != 1) return false;
  const ushort c = key.at(0).unicode();
  if (c == Char::Return) {
    ACActive = true;
    elementChooser(true);
    return true;
  }
  if (c == Char::Escape) {
    ACOff();
    return true;
  }
  const bool listKey = c == Char::Up || c == Char::Down || c == Char::PageUp || c == Char::PageDown;
  if (listKey || getElementIndex(key) >= 0) {
    // The popup stays open after this key unless the key picks an element.
    ACActive = true;
    AutoCompleteWindow::instance()->setIndex(key);
    return true;
  }
  ACOff();
  return false;
}

// ---- Status text and shortcuts ----

QString CanvasField::getElementAsString(int element) const {
  TW_TRAIL("CanvasField.getElementAsString");
  static const char* const names[8] = {"General",       "Scene Heading", "Action",     "Character",
                                       "Parenthetical", "Dialogue",      "Transition", "Shot"};
  return element >= 0 && element < 8 ? QString::fromLatin1(names[element]) : QString();
}

QString CanvasField::getElementInfo() {
  TW_TRAIL("CanvasField.getElementInfo");
  static constexpr int emptyTab[8] = {2, 2, 3, 6, 5, 4, 1, 2};
  static constexpr int textTab[8] = {0, 2, 3, 4, 5, 4, 1, 2};
  QString T, R;
  bool E = false;
  const QString line = textOnline.value(currentline);
  const int cur = getCurrentElement();
  const bool valid = cur >= 0 && cur < 8;
  if (caretParagraphEmpty() && valid) {
    T = getElementAsString(emptyTab[cur]);
    E = true;
  }
  if (cur == 4 && lonelyParentheses(line)) T = getElementAsString(5);
  if (elementDict.count() > 0 && valid) {
    R = getElementAsString(elementDict.value(elementPrefix(cur) + QStringLiteral("Return")).toInt());
    if (!E) T = getElementAsString(textTab[cur]);
  }
  const bool inside = !TextSelected && ((SelStart >= 1 && SelStart <= propsUBound() && props.at(SelStart) &&
                                         !props.at(SelStart)->isLineBreak) ||
                                        charPos == 1);
  if (inside) {
    if (cur == 0 || cur == 2 || cur == 5 || cur == 7) {
      R = getElementAsString(cur);
      if (!E) T = R;
    }
    if (charPos == 1 && valid) {
      R = getElementAsString(cur);
      if (!E) {
        if (cur == 3)
          T = ACExtension ? QStringLiteral("Extension") : getElementAsString(4);
        else
          T = getElementAsString(textTab[cur]);
      }
    }
  }
  return QStringLiteral("[Tab] ") + T + QStringLiteral("  [Return] ") + R;
}

QString CanvasField::getShortcuts() const {
  TW_TRAIL("CanvasField.showShortcuts");
  QString result, keyText;
  for (int e = 0; e < 8; ++e) {
    const int v = elementDict.value(elementPrefix(e) + QStringLiteral("SK")).toInt();
    if (v >= 0 && v <= 9)
      keyText = QString::number(v);
    else if (v >= 10 && v <= 21)
      keyText = QStringLiteral("F") + QString::number(v - 9);
    result += QStringLiteral("[") + keyText + QStringLiteral("] ") + getElementAsString(e) + QStringLiteral(" ");
  }
  return result;
}

void CanvasField::setShortCut(int index) {
  TW_TRAIL("CanvasField.setShortCut");
  int t = -1;
  for (int e = 0; e < 8 && t < 0; ++e) {
    const QString name = elementPrefix(e) + QStringLiteral("SK");
    if (elementDict.contains(name) && elementDict.value(name).toInt() == index) t = e;
  }
  if (t < 0) return;
  const int cur = getCurrentElement();
  if (Keyboard::AsyncShiftKey() || caretParagraphEmpty()) {
    if (t != cur) {
      setElement(t);
      ForcesetStyle = true;
      setStyle();
      SetPic();
      updateTyping = true;
    }
    return;
  }
  if (cur == 4) {
    scrollCheck(0);
    if (!TextSelected && lonelyParentheses(textOnline.value(currentline))) {
      setElement(t);
      return;
    }
  }
  changeElement(QString::number(t));
}
