#pragma once
// Gives the keyboard back to the window that had it once a modal dialog closes. A window manager
// usually hands it to the dialog's parent; a bare X server, and some managers for a dialog without
// a parent, hand it to nobody. The window is then left inactive: no caret, greyed toolbar, and no
// shortcut fires, while typed keys still reach the editor under the pointer.

namespace ModalFocus {

// Installs the application event filter that follows modal windows (once; later calls do nothing).
void install();

}  // namespace ModalFocus
