#pragma once
// The keyboard as the editor reads it: which physical keys are held now, by the virtual key codes
// the program has always used (the Mac layout: A is 0, keypad + is 69, F1 is 122 ...), and the
// modifier keys. Qt reports only the key of each event, so an application event filter follows
// every press and release and keeps the state. On Linux the Command key is Ctrl and the Option
// key is Alt.

#include <QObject>
#include <Qt>

class QKeyEvent;

namespace Keyboard {

// Virtual key codes the program tests.
namespace Code {
constexpr int A = 0, X = 7, C = 8, V = 9, B = 11, U = 32, I = 34;
constexpr int KeypadPlus = 69, KeypadMinus = 78;
}  // namespace Code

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

// Forgets every held key (the application lost the keyboard; tests).
void clear();

// Follows one key event (the event filter calls this; tests may feed events directly).
void track(const QKeyEvent& event);

}  // namespace Keyboard
