// Moving dragged text inside the editor: the release of a drag that carried the selection (with
// Command held it is copied instead, by insertSelection).
#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

void CanvasField::dragText() {
  TW_TRAIL("CanvasField.dragText");
  // The move itself is not built yet: the selection stays where it was and the caret goes back
  // to it from the drop point the drag left.
  SelStart = originalselstart;
  currentline = getLine(SelStart);
  setCharPos();
  SetPic();
}
