#pragma once
// The mouse as a poller reads it: whether a button is held now and where the pointer was last
// seen, in screen coordinates. An application event filter follows every press, release and move,
// so the state is the one the program's own events showed (tests drive it with their events).

#include <QPoint>

class QMouseEvent;

namespace Mouse {

// Installs the filter on the running application (once; later calls do nothing).
void install();
// True while any mouse button is held.
bool ButtonDown();
// Where the pointer was at the last mouse event, in screen coordinates.
QPoint GlobalPosition();
// Follows one mouse event (the filter calls this; tests may feed events directly).
void track(const QMouseEvent& event);
// Forgets the held buttons (the application lost the mouse; tests).
void clear();

}  // namespace Mouse
