// The key dispatcher: every key typed into an editor goes, in one fixed order, to the host's veto,
// autocapitalisation, the digit-only and read-only filters, function keys and Command keys, Shift
// selection, autocomplete, element switching, the deletion and typing rules, undo grouping, and
// last to the caret keys, deletion or typing. The dispatcher changes no text itself.
//
// Element switching, which the dispatcher asks for Return and Tab, answers here with its plain
// behaviour until it exists.
#include <QKeyEvent>
#include <QPainter>

#include "app/App.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/ScopedFlag.h"
#include "editor/ChangeAction.h"
#include "editor/StyleAction.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

const QChar CR(13);

QString chr(int code) { return QString(QChar(code)); }

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

// A preference by name; its default where the program runs without a preference store.
bool preference(const char* name, bool fallback) {
  if (!App::exists() || !App::instance()->mPrefs) return fallback;
  return App::instance()->mPrefs->GetBoolean(QString::fromLatin1(name));
}

// Sets a flag for the life of the scope and clears it at the end, also on an exception.
class Busy {
 public:
  explicit Busy(bool& flag) : flag_(flag) { flag_ = true; }
  ~Busy() { flag_ = false; }
  Busy(const Busy&) = delete;
  Busy& operator=(const Busy&) = delete;

 private:
  bool& flag_;
};

constexpr int mainDigitCodes[10] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
constexpr int keypadDigitCodes[10] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};

}  // namespace

// ---- The dispatcher ----

bool CanvasField::Event_KeyDown(const QString& delivered) {
  TW_TRAIL("CanvasField.KeyDown");
  using namespace CanvasFieldGlobals;
  if (KeyNotValid && KeyNotValid(this, delivered)) return false;
  QString key = UtilityModule::convertText(delivered);
  if (key.isEmpty()) return false;
  // Without a preference store (a bare editor) nothing is capitalised behind the writer's back.
  if (preference("autoCapitalize", false)) key = autoCapitalize(key);
  Busy dispatching(typing);
  controlKey = false;

  static const QString digitSet = QStringLiteral("0123456789") + chr(9) + chr(8) + chr(28) + chr(29) + chr(1) +
                                  chr(4) + chr(127) + chr(13);
  if (DigitOnly && (key.size() != 1 || !digitSet.contains(key))) return false;
  if (ReadOnly && !navigationKey(key)) {
    if (!is(key, 9)) return false;
    if (KeyDown) KeyDown(this, key);
    return true;
  }

  const bool command = Keyboard::AsyncCommandKey();
  bool handled = command;
  if (const int functionKey = checkFunctionKeys(); functionKey > 0) {
    if (!command && ScriptFormat) {
      setShortCut(functionKey);
      controlKey = false;
    }
    handled = true;
  }
  ACActive = false;
  if (is(key, 3)) key = chr(13);
  if (upperOnly) key = key.toUpper();

  const bool backspace = is(key, 8), forwardDelete = is(key, 127);
  const bool isReturn = is(key, 13), isTab = is(key, 9);
  if (is(key, 32) || isReturn)
    updateSpell = true;
  else
    updateSpell = navigationKey(key) && SelStart >= 1 && SelStart <= propsUBound() && props.at(SelStart) &&
                  !props.at(SelStart)->misSpelled;

  // Command+Shift in a script editor: checkKeyCode applies the shortcut or the zoom; the
  // keystroke then goes no further, so that it acts once.
  bool keyCodeTook = false;
  if (ScriptFormat && handled) {
    if (Keyboard::AsyncShiftKey()) {
      keyCodeTook = checkKeyCode();
    } else if (key.size() == 1 && key.at(0) >= QLatin1Char('0') && key.at(0) <= QLatin1Char('9')) {
      SKKey = key.at(0).unicode() - '0';
      GotSKKey = true;
    }
  }
  if (handled) {
    if (!keyCodeTook) ControlKeys(key);
  } else {
    handled = shiftKeys(key);
  }

  bool typedBracket = false;  // a "(" the extension rule may have widened to " ("
  if (!handled && (ScriptFormat || (!Multiline && SlugFormat))) {
    if (ScriptFormat && is(key, '(')) {
      key = checkExtension();
      typedBracket = true;
    }
    else if (is(key, ' '))
      key = checkSpace();
    if (key.isEmpty()) handled = true;
  }

  if (!Multiline && AutoCompletable && !TextSelected) {
    noFieldChange = false;
    if (isReturn || isTab) {
      if (autoCompleting) {
        // Accepting a suggestion belongs to autocomplete, which is not built in yet.
      } else if (isTab && SlugFormat) {
        // Time completion likewise.
      }
      handled = true;
      if ((ACBreak >= 0 && !noFieldChange) || isReturn || (isTab && !SlugFormat)) {
        ACOff();
        raise(ChangeField);
      }
    } else if (ACOpen && (is(key, 30) || is(key, 31) || is(key, 11) || is(key, 12))) {
      ACActive = true;
      handled = true;
    }
  } else if (!Multiline && (isReturn || isTab)) {
    raise(ChangeField);
    handled = true;
  }

  if (ScriptFormat && !handled && elementChooserKey(key)) handled = true;
  if (ScriptFormat && !handled) {
    bool parenthetical = false;
    if (backspace || forwardDelete || (key.size() == 1 && TextSelected)) {
      parenthetical = checkParenthetical(key);
      if (parenthetical && (backspace || forwardDelete)) handled = true;
    }
    if (handled) {
    } else if (isReturn) {
      changeElement(key);
      handled = true;
    } else if (isTab) {
      tabElement();
      handled = true;
    } else {
      bool refused = false;
      const bool hadSelection = TextSelected && SelLength > 0;
      if ((backspace || forwardDelete) && !parenthetical && !deleteAllowed(key, QString())) {
        refused = handled = true;
        if (callDeleteAllowed) {
          deleteAllowed(chr(127), QString());
          callDeleteAllowed = false;
        } else if (hadSelection) {
          // The rules replaced the selection and left the caret where it belongs.
        } else {
          // The caret steps over the character that may not go.
          EndCurrentAction();
          if (backspace)
            Left();
          else
            Right();
          updatePic(false);
        }
      }
      if (refused) {
      } else if (OverType && !overtypeAllowed(key)) {
        handled = true;
      } else if (TextSelected && (key.size() == 1 || (typedBracket && key == QStringLiteral(" ("))) &&
                 !typeAllowed(typedBracket ? QStringLiteral("(") : key)) {
        // A bracket is handed over as typed: the rules give it its extension space themselves.
        handled = true;
      } else if (ACOpen && (is(key, 30) || is(key, 31) || is(key, 11) || is(key, 12) ||
                            (ACElements && getElementIndex(key) >= 0))) {
        ACActive = true;
        handled = true;
      }
    }
  }

  if (!ScriptFormat && !handled && (backspace || forwardDelete) && !checkDelete(key)) handled = true;

  if (Undoable && !handled && !(isReturn && !Multiline)) setUndo(key);

  if (!handled) {
    Busy keyPress(KeyPress);
    const ushort code = key.size() == 1 ? key.at(0).unicode() : 0;
    switch (code) {
      case 8:
      case 127:
        // Markers of steps the selection reaches over come back at the caret after the removal.
        saveStepMarkers(nullptr);
        if (code == 8)
          Backspace();
        else
          Delete();
        addStepMarkers(deletingAction, true, true, QString(), 0, 0, nullptr);
        break;
      case 28:
        Left();
        break;
      case 29:
        Right();
        break;
      case 30:
        Up();
        break;
      case 31:
        Down();
        break;
      case 1:
        Home();
        break;
      case 4:
        toEnd();
        break;
      case 11:
        PageUp();
        break;
      case 12:
        PageDown();
        break;
      case 5:
        if (OverType)
          OverType = false;
        else if (AllowOverType)
          OverType = true;
        break;
      default:
        if (ValidInput(key)) {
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
        break;
    }
  }

  if (!ACActive && !is(key, 5) && (autoCompleting || ACOpen)) ACOff();
  if (!handled && !is(key, 5)) updatePic(false);
  AddedAction = false;
  AddedKey = false;
  dragSelected.clear();
  if (KeyDown) KeyDown(this, key);
  return true;
}

// ---- The Qt key event as the dispatcher's key ----

void CanvasField::keyPressEvent(QKeyEvent* event) {
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  QString key;
  switch (event->key()) {
    case Qt::Key_Return:
      key = chr(13);
      break;
    case Qt::Key_Enter:
      key = chr(3);
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      key = chr(9);
      break;
    case Qt::Key_Backspace:
      key = chr(8);
      break;
    case Qt::Key_Delete:
      key = chr(127);
      break;
    case Qt::Key_Home:
      key = chr(1);
      break;
    case Qt::Key_End:
      key = chr(4);
      break;
    case Qt::Key_Insert:
    case Qt::Key_Help:
      key = chr(5);
      break;
    case Qt::Key_PageUp:
      key = chr(11);
      break;
    case Qt::Key_PageDown:
      key = chr(12);
      break;
    case Qt::Key_Left:
      key = chr(28);
      break;
    case Qt::Key_Right:
      key = chr(29);
      break;
    case Qt::Key_Up:
      key = chr(30);
      break;
    case Qt::Key_Down:
      key = chr(31);
      break;
    case Qt::Key_Escape:
      key = chr(27);
      break;
    default:
      if (event->key() >= Qt::Key_F1 && event->key() <= Qt::Key_F12) {
        key = chr(16);  // a function key: the held key decides
        break;
      }
      key = event->text();
      // With Command held the text is a control code or nothing: the key it was typed on.
      if (key.isEmpty() || key.at(0).unicode() < 32) {
        const int k = event->key();
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
          key = QString(QChar((modifiers & Qt::ShiftModifier ? 'A' : 'a') + (k - Qt::Key_A)));
        else if (k >= Qt::Key_0 && k <= Qt::Key_9)
          key = QString(QChar('0' + (k - Qt::Key_0)));
        else if (k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde && (modifiers & Qt::ControlModifier))
          key = QString(QChar(k));
        else
          key.clear();
      }
      break;
  }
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
    if (Keyboard::AsyncKeyDown(mainDigitCodes[digit]) || Keyboard::AsyncKeyDown(keypadDigitCodes[digit])) {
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
  static constexpr int codes[12] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111};
  for (int i = 0; i < 12; ++i)
    if (Keyboard::AsyncKeyDown(codes[i])) return 10 + i;
  return 0;
}

bool CanvasField::navigationKey(const QString& key) {
  if (key.size() != 1) return false;
  const ushort c = key.at(0).unicode();
  return (c >= 28 && c <= 31) || c == 1 || c == 4 || c == 11 || c == 12;
}

QString CanvasField::autoCapitalize(const QString& key) {
  TW_TRAIL("CanvasField.autoCapitalize");
  if (key.size() != 1 || !key.at(0).isLower()) return key;
  if (!Multiline && objectName() != QLatin1String("TitleField")) return key;
  const int before = std::clamp(SelStart, 1, int(Text.size()) + 1) - 1;  // the character before the caret
  if (before < 1) return key.toUpper();
  if (Text.at(before - 1) == CR) {
    // A paragraph after a Shot keeps what the writer types.
    const charPropsRef previous = props.value(getLastBreak(before - 1));
    if (ScriptFormat && before >= 2 && previous && previous->element == 7 &&
        preference("autoCapitalizeException", true))
      return key;
    return key.toUpper();
  }
  int q = before;
  while (q >= 1 && Text.at(q - 1) == QLatin1Char(' ')) --q;
  if (q == before) return key;  // no space between the sentence's end and the letter
  if (q < 1 || Text.at(q - 1) == CR) return key.toUpper();
  const QChar end = Text.at(q - 1);
  if (end == QLatin1Char('!') || end == QLatin1Char('?')) return key.toUpper();
  // An ellipsis does not end a sentence.
  if (end == QLatin1Char('.') && !(q >= 2 && Text.at(q - 2) == QLatin1Char('.'))) return key.toUpper();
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
  }
  lastLineCount = lines;
  lastCurrentLine = currentline;
  lastFirstLine = firstline;
}

// ---- Rules of other parts of the editor, in their plain form ----

QString CanvasField::checkSpace() { return QStringLiteral(" "); }




// ---- Character style commands ----

void CanvasField::applySelectionStyle(const QString& menuText, const std::function<void(charProps&)>& change) {
  const bool record = Undoable;
  if (record) EndCurrentAction();
  charPropsArray before, after;
  const int last = std::min(SelStart + SelLength - 1, propsUBound());
  for (int p = std::max(SelStart, 1); p <= last; ++p) {
    const charPropsRef& r = props.at(p);
    if (record) before.append(ChangeAction::styleCopy(r));
    if (FullContentMode) saveStepChanges(p);  // the step's row takes the new style when saved
    if (r) change(*r);
    if (record) after.append(ChangeAction::styleCopy(r));
  }
  if (record) FireModifiedEvent(std::make_shared<StyleAction>(this, std::max(SelStart, 1), before, after), menuText);
  Redraw = true;
  renderText(true);
  renderSelection();
  raise(FieldModified);
}

// Flips one style of the typing style and, when text is selected, of every selected character
// but the paragraph breaks after the first.
void CanvasField::toggleSelectionStyle(int which, bool& selFlag) {
  static const char* const names[4] = {"Bold", "Italic", "Underline", "Strikeout"};
  const bool selected = TextSelected && SelLength > 0;
  if (selected) checkStyle();
  const bool on = !selFlag;
  selFlag = on;
  if (!selected) return;
  const QColor plain = TextColor;
  applySelectionStyle(QString::fromLatin1(names[which]), [this, which, on, plain](charProps& r) {
    if (r.isLineBreak && &r != props.value(1).get()) return;
    (which == 0 ? r.bold : which == 1 ? r.italic : which == 2 ? r.underline : r.strikeout) = on;
    r.hasStyle = r.bold || r.italic || r.underline || r.strikeout || r.textcolor != plain;
  });
}

void CanvasField::ToggleSelectionBold() {
  TW_TRAIL("CanvasField.ToggleSelectionBold");
  toggleSelectionStyle(0, SelBold);
}

void CanvasField::ToggleSelectionItalic() {
  TW_TRAIL("CanvasField.ToggleSelectionItalic");
  toggleSelectionStyle(1, SelItalic);
}

void CanvasField::ToggleSelectionUnderline() {
  TW_TRAIL("CanvasField.ToggleSelectionUnderline");
  toggleSelectionStyle(2, SelUnderline);
}

void CanvasField::ToggleSelectionStrikeOut() {
  TW_TRAIL("CanvasField.ToggleSelectionStrikeOut");
  toggleSelectionStyle(3, SelStrikeOut);
}

void CanvasField::SetSelColor(const QColor& color) {
  TW_TRAIL("CanvasField.SetSelColor");
  SelColor = color;
  if (!TextSelected || SelLength <= 0) return;
  const QColor plain = TextColor;
  applySelectionStyle(QStringLiteral("Text Color"), [this, color, plain](charProps& r) {
    if (r.isLineBreak && &r != props.value(1).get()) return;
    r.textcolor = color;
    r.hasStyle = r.bold || r.italic || r.underline || r.strikeout || r.textcolor != plain;
  });
}

void CanvasField::PlainText() {
  TW_TRAIL("CanvasField.PlainText");
  SelBold = SelItalic = SelUnderline = SelStrikeOut = false;
  SelColor = TextColor;
  // Nothing selected: only the typing style changes, and there is nothing to undo.
  if (!TextSelected || SelLength <= 0) return;
  const QColor plain = TextColor;
  applySelectionStyle(QStringLiteral("Plain Text"), [plain](charProps& r) {
    r.bold = r.italic = r.underline = r.strikeout = false;
    r.textcolor = plain;
    r.hasStyle = false;
  });
}
