#include "platform/Keyboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QSet>

namespace Keyboard {

namespace {

QSet<int>& heldKeys() {
  static QSet<int> keys;
  return keys;
}

Qt::KeyboardModifiers& heldModifiers() {
  static Qt::KeyboardModifiers modifiers;
  return modifiers;
}

// Main keys of a US layout by Qt key, shifted symbols on the key that types them.
const QHash<int, int>& mainCodes() {
  static const QHash<int, int> codes = [] {
    QHash<int, int> m;
    const int letters[26] = {0, 11, 8, 2, 14, 3, 5, 4, 34, 38, 40, 37, 46,
                             45, 31, 35, 12, 15, 1, 17, 32, 9, 13, 7, 16, 6};
    for (int i = 0; i < 26; ++i) m.insert(Qt::Key_A + i, letters[i]);
    const auto& digits = Code::MainDigits;
    for (int i = 0; i < 10; ++i) m.insert(Qt::Key_0 + i, digits[i]);
    const int shifted[10] = {Qt::Key_ParenRight, Qt::Key_Exclam,    Qt::Key_At,         Qt::Key_NumberSign,
                             Qt::Key_Dollar,     Qt::Key_Percent,   Qt::Key_AsciiCircum, Qt::Key_Ampersand,
                             Qt::Key_Asterisk,   Qt::Key_ParenLeft};
    for (int i = 0; i < 10; ++i) m.insert(shifted[i], digits[i]);
    m.insert(Qt::Key_Equal, 24);
    m.insert(Qt::Key_Plus, 24);
    m.insert(Qt::Key_Minus, 27);
    m.insert(Qt::Key_Underscore, 27);
    m.insert(Qt::Key_BracketRight, 30);
    m.insert(Qt::Key_BracketLeft, 33);
    m.insert(Qt::Key_Return, 36);
    m.insert(Qt::Key_Apostrophe, 39);
    m.insert(Qt::Key_Semicolon, 41);
    m.insert(Qt::Key_Backslash, 42);
    m.insert(Qt::Key_Comma, 43);
    m.insert(Qt::Key_Slash, 44);
    m.insert(Qt::Key_Period, 47);
    m.insert(Qt::Key_Tab, 48);
    m.insert(Qt::Key_Backtab, 48);
    m.insert(Qt::Key_Space, 49);
    m.insert(Qt::Key_QuoteLeft, 50);
    m.insert(Qt::Key_Backspace, 51);
    m.insert(Qt::Key_Escape, 53);
    m.insert(Qt::Key_Control, 55);  // Command
    m.insert(Qt::Key_Shift, 56);
    m.insert(Qt::Key_CapsLock, 57);
    m.insert(Qt::Key_Alt, 58);  // Option
    m.insert(Qt::Key_Meta, 59);  // Control
    for (int i = 0; i < 12; ++i) m.insert(Qt::Key_F1 + i, Code::FunctionKeys[i]);
    m.insert(Qt::Key_Insert, 114);  // Help
    m.insert(Qt::Key_Help, 114);
    m.insert(Qt::Key_Home, 115);
    m.insert(Qt::Key_PageUp, 116);
    m.insert(Qt::Key_Delete, 117);
    m.insert(Qt::Key_End, 119);
    m.insert(Qt::Key_PageDown, 121);
    m.insert(Qt::Key_Left, 123);
    m.insert(Qt::Key_Right, 124);
    m.insert(Qt::Key_Down, 125);
    m.insert(Qt::Key_Up, 126);
    return m;
  }();
  return codes;
}

const QHash<int, int>& keypadCodes() {
  static const QHash<int, int> codes = [] {
    QHash<int, int> m;
    for (int i = 0; i < 10; ++i) m.insert(Qt::Key_0 + i, Code::KeypadDigits[i]);
    m.insert(Qt::Key_Period, 65);
    m.insert(Qt::Key_Asterisk, 67);
    m.insert(Qt::Key_Plus, Code::KeypadPlus);
    m.insert(Qt::Key_Clear, 71);
    m.insert(Qt::Key_Slash, 75);
    m.insert(Qt::Key_Enter, 76);
    m.insert(Qt::Key_Minus, Code::KeypadMinus);
    m.insert(Qt::Key_Equal, 81);
    return m;
  }();
  return codes;
}

Qt::KeyboardModifier modifierOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Control:
      return Qt::ControlModifier;
    case Qt::Key_Shift:
      return Qt::ShiftModifier;
    case Qt::Key_Alt:
      return Qt::AltModifier;
    case Qt::Key_Meta:
      return Qt::MetaModifier;
    default:
      return Qt::NoModifier;
  }
}

class KeyStateFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
        // An unhandled key event passes here again for each parent it goes on to; following it
        // twice changes nothing.
        track(*static_cast<QKeyEvent*>(event));
        break;
      case QEvent::ApplicationStateChange:
        if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive) clear();
        break;
      default:
        break;
    }
    return false;
  }
};

}  // namespace

void install() {
  static KeyStateFilter* filter = nullptr;
  if (filter || !QCoreApplication::instance()) return;
  filter = new KeyStateFilter(QCoreApplication::instance());
  QCoreApplication::instance()->installEventFilter(filter);
}

int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
  if (modifiers & Qt::KeypadModifier) {
    const auto it = keypadCodes().constFind(qtKey);
    if (it != keypadCodes().cend()) return *it;
  }
  if (qtKey == Qt::Key_Enter) return 76;
  return mainCodes().value(qtKey, -1);
}

void track(const QKeyEvent& event) {
  const bool press = event.type() == QEvent::KeyPress;
  Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  // The platforms disagree whether a modifier's own event carries it; its press and release settle it.
  if (const Qt::KeyboardModifier own = modifierOf(event.key()); own != Qt::NoModifier)
    modifiers = press ? modifiers | own : modifiers & ~own;
  heldModifiers() = modifiers;
  const int code = virtualKeyCode(event.key(), event.modifiers());
  if (code < 0) return;
  if (press)
    heldKeys().insert(code);
  else if (!event.isAutoRepeat())
    heldKeys().remove(code);
}

void followModifiers(Qt::KeyboardModifiers modifiers) { heldModifiers() = modifiers & ~Qt::KeypadModifier; }

bool AsyncKeyDown(int code) { return heldKeys().contains(code); }
bool AsyncCommandKey() { return heldModifiers() & Qt::ControlModifier; }
bool AsyncShiftKey() { return heldModifiers() & Qt::ShiftModifier; }
bool AsyncOptionKey() { return heldModifiers() & Qt::AltModifier; }
bool AsyncControlKey() { return heldModifiers() & Qt::MetaModifier; }

void clear() {
  heldKeys().clear();
  heldModifiers() = Qt::NoModifier;
}

QString keyText(const QKeyEvent& event) {
  auto chr = [](int code) { return QString(QChar(code)); };
  QString key;
  switch (event.key()) {
    case Qt::Key_Return:
      key = chr(Char::Return);
      break;
    case Qt::Key_Enter:
      key = chr(Char::Enter);
      break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      key = chr(Char::Tab);
      break;
    case Qt::Key_Backspace:
      key = chr(Char::Backspace);
      break;
    case Qt::Key_Delete:
      key = chr(Char::Delete);
      break;
    case Qt::Key_Home:
      key = chr(Char::Home);
      break;
    case Qt::Key_End:
      key = chr(Char::End);
      break;
    case Qt::Key_Insert:
    case Qt::Key_Help:
      key = chr(Char::Help);
      break;
    case Qt::Key_PageUp:
      key = chr(Char::PageUp);
      break;
    case Qt::Key_PageDown:
      key = chr(Char::PageDown);
      break;
    case Qt::Key_Left:
      key = chr(Char::Left);
      break;
    case Qt::Key_Right:
      key = chr(Char::Right);
      break;
    case Qt::Key_Up:
      key = chr(Char::Up);
      break;
    case Qt::Key_Down:
      key = chr(Char::Down);
      break;
    case Qt::Key_Escape:
      key = chr(Char::Escape);
      break;
    default:
      if (event.key() >= Qt::Key_F1 && event.key() <= Qt::Key_F12) {
        key = chr(Char::FunctionKey);  // a function key: the held key decides
        break;
      }
      key = event.text();
      // With Command held the text is a control code or nothing: the key it was typed on.
      if (key.isEmpty() || key.at(0).unicode() < 32) {
        const int k = event.key();
        if (k >= Qt::Key_A && k <= Qt::Key_Z)
          key = QString(QChar((event.modifiers() & Qt::ShiftModifier ? 'A' : 'a') + (k - Qt::Key_A)));
        else if (k >= Qt::Key_0 && k <= Qt::Key_9)
          key = QString(QChar('0' + (k - Qt::Key_0)));
        else if (k >= Qt::Key_Space && k <= Qt::Key_AsciiTilde && (event.modifiers() & Qt::ControlModifier))
          key = QString(QChar(k));
        else
          key.clear();
      }
      break;
  }
  return key;
}

QString keyText(int qtKey, const QString& text) {
  int code = -1;
  switch (qtKey) {
    case Qt::Key_Return: code = Char::Return; break;
    case Qt::Key_Enter: code = Char::Enter; break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: code = Char::Tab; break;
    case Qt::Key_Backspace: code = Char::Backspace; break;
    case Qt::Key_Delete: code = Char::Delete; break;
    case Qt::Key_Home: code = Char::Home; break;
    case Qt::Key_End: code = Char::End; break;
    case Qt::Key_Left: code = Char::Left; break;
    case Qt::Key_Right: code = Char::Right; break;
    case Qt::Key_Up: code = Char::Up; break;
    case Qt::Key_Down: code = Char::Down; break;
    default: break;
  }
  return code < 0 ? text : QString(QChar(code));
}

}  // namespace Keyboard
