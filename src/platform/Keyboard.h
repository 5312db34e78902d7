#pragma once
// The keyboard as the editor reads it: which physical keys are held now, by the virtual key codes
// the program has always used (the Mac layout: A is 0, keypad + is 69, F1 is 122 ...), and the
// modifier keys. Qt reports only the key of each event, so an application event filter follows
// every press and release and keeps the state. On Linux the Command key is Ctrl and the Option
// key is Alt.

#include <QObject>
#include <QString>
#include <Qt>

class QKeyEvent;

namespace Keyboard {

// Virtual key codes the program tests.
namespace Code {
constexpr int A = 0, X = 7, C = 8, V = 9, B = 11, U = 32, I = 34;
constexpr int KeypadPlus = 69, KeypadMinus = 78;
// The digit keys 0 to 9 of the main block and of the keypad, and the function keys F1 to F12.
inline constexpr int MainDigits[10] = {29, 18, 19, 20, 21, 23, 22, 26, 28, 25};
inline constexpr int KeypadDigits[10] = {82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
inline constexpr int FunctionKeys[12] = {122, 120, 99, 118, 96, 97, 98, 100, 101, 109, 103, 111};
}  // namespace Code

// The characters that stand for the editing keys in the key text the editor reads: a key press
// becomes one of these before the editor's dispatcher sees it.
namespace Char {
constexpr int Home = 1, Enter = 3, End = 4, Help = 5, Backspace = 8, Tab = 9, PageUp = 11, PageDown = 12,
              Return = 13, FunctionKey = 16, Escape = 27, Left = 28, Right = 29, Up = 30, Down = 31, Space = 32,
              Delete = 127;
}  // namespace Char

// Installs the filter on the running application (once; later calls do nothing). The editor
// installs it when it opens, so every program and test that has an editor has the state.
void install();

// True while the key with that virtual key code is held down.
bool AsyncKeyDown(int code);
// The modifier keys held now: Command (Ctrl on Linux), Shift, Option (Alt), Control (the
// Meta key, which Qt on Linux calls Meta).
bool AsyncCommandKey();
bool AsyncShiftKey();
bool AsyncOptionKey();
bool AsyncControlKey();

// The virtual key code of a key event; -1 when the key has none.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

// The key text the program's key handlers read for a key event: the editing keys as their
// characters (Char), a function key as Char::FunctionKey, other keys as the text they type, or
// with Command held the letter or digit they were typed on; empty for a key with none.
QString keyText(const QKeyEvent& event);
// The key text a control's KeyDown event hands on for a key press: the editing keys as their Char
// codes (Return, Enter, Tab, Backspace, Delete, Home, End, the arrows), any other key its text.
QString keyText(int qtKey, const QString& text);

// Forgets every held key (the application lost the keyboard; tests).
void clear();

// Takes the modifiers an input event reports as the ones held now (a mouse event carries them
// too, and a press of Shift may have reached another window first).
void followModifiers(Qt::KeyboardModifiers modifiers);

// Follows one key event (the event filter calls this; tests may feed events directly).
void track(const QKeyEvent& event);

}  // namespace Keyboard
