// The key dispatcher: every key typed into an editor goes, in one fixed order, to the host's veto,
// autocapitalisation, the digit-only and read-only filters, function keys and Command keys, Shift
// selection, autocomplete, element switching, the deletion and typing rules, undo grouping, and
// last to the caret keys, deletion or typing. The dispatcher changes no text itself.
#include <QKeyEvent>
#include <QPainter>

#include "app/App.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "editor/AutoComplete.h"
#include "editor/AutoCompleteWindow.h"
#include "editor/CanvasField.h"
#include "editor/ChangeAction.h"
#include "editor/StyleAction.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "platform/Keyboard.h"
#include "platform/ScopedFlag.h"
#include "platform/RuntimeException.h"

namespace {

namespace Char = Keyboard::Char;

using edittext::CR;

QString chr(int code) { return QString(QChar(code)); }

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

// A preference by name; its default where the program runs without a preference store.
bool preference(const char* name, bool fallback) { return App::prefBoolean(QString::fromLatin1(name), fallback); }

// The keys that move through a completion list while it is open.
bool listKey(const QString& key) {
  return is(key, Char::Up) || is(key, Char::Down) || is(key, Char::PageUp) || is(key, Char::PageDown);
}

}  // namespace

// One keystroke on its way through the dispatcher: the key as the steps so far have made it,
// what it is, and whether a step has taken it.
struct CanvasField::KeyStroke {
  QString key;
  bool handled = false;
  bool backspace = false, forwardDelete = false, isReturn = false, isTab = false;
  bool typedBracket = false;  // a "(" the extension rule may have widened to " ("

  void classify() {
    backspace = is(key, Char::Backspace);
    forwardDelete = is(key, Char::Delete);
    isReturn = is(key, Char::Return);
    isTab = is(key, Char::Tab);
  }
};

// ---- The dispatcher ----

bool CanvasField::Event_KeyDown(const QString& delivered) {
  TW_TRAIL("CanvasField.KeyDown");
  if (KeyNotValid && KeyNotValid(this, delivered)) return false;
  KeyStroke K;
  K.key = UtilityModule::convertText(delivered);
  if (K.key.isEmpty()) return false;
  // Without a preference store (a bare editor) nothing is capitalised behind the writer's back.
  if (preference("autoCapitalize", false)) K.key = autoCapitalize(K.key);
  ScopedFlag dispatching(typing);
  controlKey = false;

  if (const std::optional<bool> answer = filterKey(K.key)) return *answer;
  dispatchCommandKeys(K);
  extensionAndSpaceRules(K);
  oneLineFieldKeys(K);
  scriptKeyRules(K);
  if (!ScriptFormat && !K.handled && (K.backspace || K.forwardDelete) && !checkDelete(K.key)) K.handled = true;
  if (Undoable && !K.handled && !(K.isReturn && !Multiline)) setUndo(K.key);
  if (!K.handled) performKey(K.key);
  finishKeyStroke(K);
  return true;
}

// ---- The steps of the dispatcher, in the order it takes them ----

std::optional<bool> CanvasField::filterKey(const QString& key) {
  static const QString digitSet = QStringLiteral("0123456789") + chr(Char::Tab) + chr(Char::Backspace) +
                                  chr(Char::Left) + chr(Char::Right) + chr(Char::Home) + chr(Char::End) +
                                  chr(Char::Delete) + chr(Char::Return);
  if (DigitOnly && (key.size() != 1 || !digitSet.contains(key))) return false;
  if (ReadOnly && !navigationKey(key)) {
    if (!is(key, Char::Tab)) return false;
    if (KeyDown) KeyDown(this, key);
    return true;
  }
  return std::nullopt;
}

void CanvasField::dispatchCommandKeys(KeyStroke& K) {
  using namespace CanvasFieldGlobals;
  const bool command = Keyboard::AsyncCommandKey();
  K.handled = command;
  if (const int functionKey = checkFunctionKeys(); functionKey > 0) {
    if (!command && ScriptFormat) {
      setShortCut(functionKey);
      controlKey = false;
    }
    K.handled = true;
  }
  ACActive = false;
  if (is(K.key, Char::Enter)) K.key = chr(Char::Return);
  if (upperOnly) K.key = K.key.toUpper();
  K.classify();
  if (is(K.key, Char::Space) || K.isReturn)
    updateSpell = true;
  else
    updateSpell = navigationKey(K.key) && SelStart >= 1 && SelStart <= propsUBound() && props.at(SelStart) &&
                  !props.at(SelStart)->misSpelled;

  // Command+Shift in a script editor: checkKeyCode applies the shortcut or the zoom; the
  // keystroke then goes no further, so that it acts once.
  bool keyCodeTook = false;
  if (ScriptFormat && K.handled) {
    if (Keyboard::AsyncShiftKey()) {
      keyCodeTook = checkKeyCode();
    } else if (K.key.size() == 1 && K.key.at(0) >= QLatin1Char('0') && K.key.at(0) <= QLatin1Char('9')) {
      SKKey = K.key.at(0).unicode() - '0';
      GotSKKey = true;
    }
  }
  if (K.handled) {
    if (!keyCodeTook) ControlKeys(K.key);
  } else {
    K.handled = shiftKeys(K.key);
  }
}

void CanvasField::extensionAndSpaceRules(KeyStroke& K) {
  if (K.handled || !(ScriptFormat || (!Multiline && SlugFormat))) return;
  if (ScriptFormat && is(K.key, '(')) {
    K.key = checkExtension();
    K.typedBracket = true;
  } else if (is(K.key, ' ')) {
    K.key = checkSpace();
  }
  if (K.key.isEmpty()) K.handled = true;
}

void CanvasField::oneLineFieldKeys(KeyStroke& K) {
  using namespace CanvasFieldGlobals;
  if (!Multiline && AutoCompletable && !TextSelected) {
    noFieldChange = false;
    if (K.isReturn || K.isTab) {
      if (autoCompleting)
        AutoComplete::tabAC(*this);
      else if (K.isTab && SlugFormat)
        AutoComplete::setTimeAC(*this);
      K.handled = true;
      if ((ACBreak >= 0 && !noFieldChange) || K.isReturn || (K.isTab && !SlugFormat)) {
        ACOff();
        if (SlugFormat) AutoComplete::addAC(*this);
        raise(ChangeField);
      }
    } else if (ACOpen && ACField == this && listKey(K.key)) {
      ACActive = true;
      AutoCompleteWindow::instance()->setIndex(K.key);
      K.handled = true;
    }
  } else if (!Multiline && (K.isReturn || K.isTab)) {
    raise(ChangeField);
    K.handled = true;
  }
}

void CanvasField::scriptKeyRules(KeyStroke& K) {
  if (ScriptFormat && !K.handled && elementChooserKey(K.key)) K.handled = true;
  if (!ScriptFormat || K.handled) return;
  bool parenthetical = false;
  if (K.backspace || K.forwardDelete || (K.key.size() == 1 && TextSelected)) {
    parenthetical = checkParenthetical(K.key);
    if (parenthetical && (K.backspace || K.forwardDelete)) K.handled = true;
  }
  if (K.handled) return;
  if ((K.isReturn || K.isTab) && CanvasFieldGlobals::autoCompleting) {
    // A pending suggestion takes the key: accepted, ending its paragraph on Return.
    if (K.isReturn)
      AutoComplete::enterAC(*this);
    else
      AutoComplete::tabAC(*this);
    K.handled = true;
  } else if (K.isReturn) {
    changeElement(K.key);
    K.handled = true;
  } else if (K.isTab) {
    tabElement();
    K.handled = true;
  } else {
    K.handled = scriptRulesTakeKey(K, parenthetical);
  }
}

bool CanvasField::scriptRulesTakeKey(const KeyStroke& K, bool parenthetical) {
  using namespace CanvasFieldGlobals;
  const bool hadSelection = TextSelected && SelLength > 0;
  if ((K.backspace || K.forwardDelete) && !parenthetical && !deleteAllowed(K.key, QString())) {
    if (callDeleteAllowed) {
      deleteAllowed(chr(Char::Delete), QString());
      callDeleteAllowed = false;
    } else if (hadSelection) {
      // The rules replaced the selection and left the caret where it belongs.
    } else {
      // The caret steps over the character that may not go.
      EndCurrentAction();
      if (K.backspace)
        Left();
      else
        Right();
      updatePic(false);
    }
    return true;
  }
  if (OverType && !overtypeAllowed(K.key)) return true;
  if (TextSelected && (K.key.size() == 1 || (K.typedBracket && K.key == QStringLiteral(" ("))) &&
      !typeAllowed(K.typedBracket ? QStringLiteral("(") : K.key)) {
    // A bracket is handed over as typed: the rules give it its extension space themselves.
    return true;
  }
  if (ACOpen && ACField == this && listKey(K.key)) {
    ACActive = true;
    AutoCompleteWindow::instance()->setIndex(K.key);
    return true;
  }
  return false;
}

void CanvasField::performKey(const QString& key) {
  ScopedFlag keyPress(KeyPress);
  const ushort code = key.size() == 1 ? key.at(0).unicode() : 0;
  switch (code) {
    case Char::Backspace:
    case Char::Delete:
      eraseKey(code == Char::Backspace);
      break;
    case Char::Left:
      Left();
      break;
    case Char::Right:
      Right();
      break;
    case Char::Up:
      Up();
      break;
    case Char::Down:
      Down();
      break;
    case Char::Home:
      Home();
      break;
    case Char::End:
      toEnd();
      break;
    case Char::PageUp:
      PageUp();
      break;
    case Char::PageDown:
      PageDown();
      break;
    case Char::Help:
      if (OverType)
        OverType = false;
      else if (AllowOverType)
        OverType = true;
      break;
    default:
      if (ValidInput(key)) typeKey(key);
      break;
  }
}

void CanvasField::eraseKey(bool backwards) {
  // Markers of steps the selection reaches over come back at the caret after the removal.
  saveStepMarkers(nullptr);
  if (backwards)
    Backspace();
  else
    Delete();
  addStepMarkers(deletingAction, true, true, QString(), 0, 0, nullptr);
}

void CanvasField::typeKey(const QString& key) {
  if (FullContentMode && isStepEnd(SelStart)) Methods::noSceneChange = true;
  const bool replacing = TextSelected;
  saveStepMarkers(nullptr);
  addText(key);
  addStepMarkers(typingAction, true, true, QString(), 0, 0, nullptr);
  if (Undoable && FullContentMode && replacing) {
    resaveUndo();
    typingAction.reset();
  }
}

void CanvasField::finishKeyStroke(const KeyStroke& K) {
  using namespace CanvasFieldGlobals;
  if (!ACActive && !is(K.key, Char::Help) && (autoCompleting || ACOpen)) ACOff();
  if (!K.handled && !is(K.key, Char::Help)) updatePic(false);
  AddedAction = false;
  AddedKey = false;
  dragSelected.clear();
  if (KeyDown) KeyDown(this, K.key);
}

// ---- The Qt key event as the dispatcher's key ----

void CanvasField::keyPressEvent(QKeyEvent* event) {
  const QString key = Keyboard::keyText(*event);
  if (key.isEmpty() || !Event_KeyDown(key)) QWidget::keyPressEvent(event);
}

// ---- Command keys ----

void CanvasField::ControlKeys(const QString& key) {
  TW_TRAIL("CanvasField.ControlKeys");
  using Keyboard::AsyncKeyDown;
  namespace K = Keyboard::Code;
  if (AsyncKeyDown(K::A) && !Text.isEmpty()) return;   // Select All: the Edit menu's
  if (AsyncKeyDown(K::C) && TextSelected) return;      // Copy
  if (AsyncKeyDown(K::X) && TextSelected) return;      // Cut
  if (AsyncKeyDown(K::V)) return;                      // Paste
  if (AsyncKeyDown(K::B)) {
    ToggleSelectionBold();
    raise(SelChange);
  } else if (AsyncKeyDown(K::I)) {
    ToggleSelectionItalic();
    raise(SelChange);
  } else if (AsyncKeyDown(K::U)) {
    ToggleSelectionUnderline();
    raise(SelChange);
  } else if (PrintWrap && AsyncKeyDown(K::KeypadPlus)) {
    setZoom(float(double(Zoom) + 0.25));
    if (UpdateField) UpdateField(this, QStringLiteral("Zoom"));
  } else if (PrintWrap && AsyncKeyDown(K::KeypadMinus)) {
    setZoom(float(double(Zoom) - 0.25));
    if (UpdateField) UpdateField(this, QStringLiteral("Zoom"));
  } else if (ScriptFormat && GotSKKey) {
    setShortCut(SKKey);
    GotSKKey = false;
  } else if (!shiftKeys(key) && !ControlDelete(key)) {
    ControlArrows(key);
  }
}

bool CanvasField::checkKeyCode() {
  TW_TRAIL("CanvasField.checkKeyCode");
  for (int digit = 0; digit < 10; ++digit) {
    if (Keyboard::AsyncKeyDown(Keyboard::Code::MainDigits[digit]) ||
        Keyboard::AsyncKeyDown(Keyboard::Code::KeypadDigits[digit])) {
      SKKey = digit;
      GotSKKey = true;
      setShortCut(SKKey);
      controlKey = false;
      GotSKKey = false;  // applied: nothing is left pending for the Command keys
      return true;
    }
  }
  if (PrintWrap && (Keyboard::AsyncKeyDown(Keyboard::Code::KeypadPlus) || Keyboard::AsyncKeyDown(Keyboard::Code::KeypadMinus))) {
    setZoom(float(double(Zoom) + (Keyboard::AsyncKeyDown(Keyboard::Code::KeypadPlus) ? 0.25 : -0.25)));
    if (UpdateField) UpdateField(this, QStringLiteral("Zoom"));
    return true;
  }
  GotSKKey = false;
  return false;
}

int CanvasField::checkFunctionKeys() {
  for (int i = 0; i < 12; ++i)
    if (Keyboard::AsyncKeyDown(Keyboard::Code::FunctionKeys[i])) return 10 + i;
  return 0;
}

bool CanvasField::navigationKey(const QString& key) {
  if (key.size() != 1) return false;
  const ushort c = key.at(0).unicode();
  return (c >= Char::Left && c <= Char::Down) || c == Char::Home || c == Char::End || c == Char::PageUp ||
         c == Char::PageDown;
}

// A letter that opens a sentence or a paragraph becomes a capital. The state between keys is
// the position of a pending sentence end (or -1 after a Backspace, with the letter it removed,
// so that typing that letter again refuses the capital).
QString CanvasField::autoCapitalize(const QString& key) {
  TW_TRAIL("CanvasField.autoCapitalize");
  if (!Multiline && objectName() != QLatin1String("TitleField")) return key;
  const int P = SelStart;
  const int length = int(Text.size());
  auto charAt = [&](int p) { return p >= 1 && p <= length ? Text.at(p - 1) : QChar(); };
  if (key == QLatin1String(".") || key == QLatin1String("!") || key == QLatin1String("?") || is(key, Char::Return) ||
      is(key, Char::Enter)) {
    // The further points of an ellipsis end no sentence.
    autoCapitalizePos = key == QLatin1String(".") && charAt(P - 1) == QLatin1Char('.') ? 0 : P;
    return key;
  }
  if (P == autoCapitalizePos + 1 && is(key, Char::Space)) {
    autoCapitalizePos = P;
    return key;
  }
  if (P == autoCapitalizePos + 1 && charAt(P - 1) == QLatin1Char(' ')) {
    autoCapitalizePos = 0;
    return key.toUpper();
  }
  const bool paragraphStart = P == 1 || (P >= 3 && P - 1 <= length && P - 1 <= propsUBound() && props.at(P - 1) &&
                                         props.at(P - 1)->isLineBreak);
  if (paragraphStart) {
    QString result = key;
    if (!(autoCapitalizePos == -1 && key == autoCapitalizeChar)) {
      const charPropsRef previous = P >= 3 ? props.value(getLastBreak(P - 2)) : nullptr;
      const bool afterShot = ScriptFormat && P >= 3 && previous && previous->element == 7 &&
                             preference("autoCapitalizeException", true);
      if (!afterShot) result = key.toUpper();
    }
    autoCapitalizePos = 0;
    return result;
  }
  if (is(key, Char::Backspace) && P >= 2) {
    autoCapitalizePos = -1;
    autoCapitalizeChar = QString(charAt(P - 1)).toLower();
    return key;
  }
  autoCapitalizePos = 0;
  return key;
}

// ---- The redraw after a keystroke ----

void CanvasField::updatePic(bool force) {
  TW_TRAIL("CanvasField.updatePic");
  // Numbers of the headings below a typed or removed heading move: every visible line is drawn.
  ScopedFlag numbers(updateSceneNumbers, updateSceneNumbers || (ScriptFormat && (sceneNumberLeft || sceneNumberRight)));
  const bool full = force || lines != lastLineCount || firstline != lastFirstLine || picsToRender.size() > 1;
  if (full) {
    // Drawn at once: a key that moved the view shows the lines it brought in.
    const bool wasTyping = typing;
    typing = false;
    renderText(true);
    typing = wasTyping;
    updateTyping = false;
    if (TextSelected) DeselectText();
    if (selChangeUpdate) {
      selChangeUpdate = false;
      raise(SelChange);
    }
    if (force && FullContentMode && !Methods::noSceneChange) requestSceneListUpdate();
    SetPic();
  } else {
    // Only the changed line goes into the text picture now; the typing timer completes the rest.
    if (!picsToRender.isEmpty()) {
      QPainter g(&textpic);
      for (auto it = picsToRender.cbegin(); it != picsToRender.cend(); ++it) g.drawImage(0, it.key(), it.value());
      updateTyping = true;
    }
    if (TextSelected) DeselectText();
    SetPic();
    // A selection change owed by the key comes with the full redraw on the typing timer's tick.
    if (selChangeUpdate) updateTyping = true;
  }
  lastLineCount = lines;
  lastCurrentLine = currentline;
  lastFirstLine = firstline;
}

// ---- Rules of other parts of the editor, in their plain form ----





// ---- Character style commands ----

void CanvasField::applySelectionStyle(const QString& menuText, bool colour, bool breaksToo,
                                      const std::function<void()>& typingStyle,
                                      const std::function<void(charProps&)>& change) {
  if (Undoable) EndCurrentAction();
  typingStyle();
  const bool selected = TextSelected && SelLength > 0;
  const int last = SelStart + SelLength - 1;
  if (selected) {
    charPropsArray before, after;
    const QRgb plain = TextColor.rgb();
    for (int p = std::max(SelStart, 1); p <= std::min(last, propsUBound()); ++p) {
      const charPropsRef& r = props.at(p);
      if (Undoable) before.append(ChangeAction::styleCopy(r));
      // A paragraph break keeps its style, but the first record always takes it: it stands for
      // the first character's paragraph and for the text's first character alike.
      if (r && (p == 1 || breaksToo || !r->isLineBreak)) {
        if (FullContentMode) saveStepChanges(p);  // the step's row takes the new style when saved
        change(*r);
        r->hasStyle = r->bold || r->italic || r->underline || r->strikeout || r->textcolor.rgb() != plain;
      }
      if (Undoable) after.append(ChangeAction::styleCopy(r));
    }
    if (Undoable) FireModifiedEvent(std::make_shared<StyleAction>(this, SelStart, before, after), menuText);
  } else if (breaksToo && Undoable) {
    // Plain Text is an undo step even with nothing selected: it reset the typing style.
    FireModifiedEvent(std::make_shared<StyleAction>(this, SelStart, charPropsArray(), charPropsArray()), menuText);
  }
  if (Text.isEmpty()) return SetPic();
  // The colour needs no new line breaks beyond the caret's paragraph; a new weight or slant
  // changes widths through the end of the selection.
  wrapText(QString(), QString(), false, colour ? 0 : getBreakAfter(selected ? last : 0));
  currentline = getLine(SelStart);
  setCharPos();
  if (selected) {
    startline = currentline;
    endline = getLine(last);
  }
  scrollCheck(0);
  renderText(colour || breaksToo);
  raise(FieldModified);
  SetPic();
}

// Flips one style of the typing style and gives the selected characters the new value. The
// value follows the typing style, which the selection's common style set when the selection
// was made, never the characters themselves.
void CanvasField::toggleSelectionStyle(int which, bool& selFlag, bool& remembered) {
  static const char* const names[4] = {"Bold", "Italic", "Underline", "Strikeout"};
  if (!ReadOnly && Styled) {
    const bool on = !selFlag;
    applySelectionStyle(
        QString::fromLatin1(names[which]), false, false,
        [&] {
          selFlag = on;
          // An empty field keeps it while its caret stays, until text is typed.
          if (SelStart == 1 && Text.isEmpty()) remembered = on;
        },
        [which, on](charProps& r) {
          (which == 0 ? r.bold : which == 1 ? r.italic : which == 2 ? r.underline : r.strikeout) = on;
        });
  }
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::ToggleSelectionBold() {
  TW_TRAIL("CanvasField.ToggleSelectionBold");
  toggleSelectionStyle(0, SelBold, lastbold);
}

void CanvasField::ToggleSelectionItalic() {
  TW_TRAIL("CanvasField.ToggleSelectionItalic");
  toggleSelectionStyle(1, SelItalic, lastitalic);
}

void CanvasField::ToggleSelectionUnderline() {
  TW_TRAIL("CanvasField.ToggleSelectionUnderline");
  toggleSelectionStyle(2, SelUnderline, lastunderline);
}

void CanvasField::ToggleSelectionStrikeOut() {
  TW_TRAIL("CanvasField.ToggleSelectionStrikeout");
  toggleSelectionStyle(3, SelStrikeOut, laststrikeout);
}

void CanvasField::SetSelColor(const QColor& color) {
  TW_TRAIL("CanvasField.setSelColor");
  // A colour is no character style of its own: unstyled fields take it too.
  if (!ReadOnly) {
    applySelectionStyle(
        QStringLiteral("Text Color"), true, false,
        [&] {
          SelColor = color;
          if (SelStart == 1 && Text.isEmpty()) lastcolor = color;
        },
        [color](charProps& r) { r.textcolor = color; });
  }
  if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
}

void CanvasField::PlainText() {
  TW_TRAIL("CanvasField.PlainText");
  if (ReadOnly) return;
  const QColor plain = TextColor;
  applySelectionStyle(
      QStringLiteral("Plain Text"), false, true,
      [&] {
        SelBold = SelItalic = SelUnderline = SelStrikeOut = false;
        SelColor = plain;
        if (SelStart == 1 && Text.isEmpty()) {
          lastbold = lastitalic = lastunderline = laststrikeout = false;
          lastcolor = plain;
        }
      },
      [plain](charProps& r) {
        r.bold = r.italic = r.underline = r.strikeout = false;
        r.textcolor = plain;
      });
  raise(SelChange);
}
