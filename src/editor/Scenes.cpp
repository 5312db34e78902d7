// Scenes of a screenplay editor: a scene begins after a scene heading break, the paragraph break
// whose record opens a Scene Heading paragraph (or at position 1 when that break is the first
// character). Finding the scene before and after a position, selecting a whole scene, switching
// scene numbers, and the way back from the heading animation.
#include <QTimer>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldHost.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

bool CanvasField::isSceneHeadingBreak(int position) const {
  if (position < 1 || position > propsUBound()) return false;
  const charProps* r = props.at(position).get();
  return r && r->isLineBreak && r->element == 1;
}

void CanvasField::requestSceneListUpdate() {
  // A field on a window that keeps no scene list has nobody to tell.
  if (CanvasFieldHost* host = CanvasFieldHost::of(this)) host->sceneListOutOfDate();
}

int CanvasField::getPreviousSceneStart(int position) const {
  TW_TRAIL("CanvasField.getPreviousSceneStart");
  if (position == 0) position = SelStart;
  for (int k = std::min(position - 1, propsUBound()); k >= 1; --k)
    if (isSceneHeadingBreak(k)) return k == 1 ? 1 : k + 1;
  return 1;
}

int CanvasField::getNextSceneStart(int position) const {
  TW_TRAIL("CanvasField.getNextSceneStart");
  if (position == 0) position = SelStart;
  const int L = int(Text.size());
  for (int k = std::max(position + 1, 1); k <= L; ++k)
    if (isSceneHeadingBreak(k)) return k == L ? L : k + 1;
  return L;
}

void CanvasField::selectScene(int position, bool quiet) {
  TW_TRAIL("CanvasField.selectScene");
  const int U = propsUBound();
  const int L = int(Text.size());
  DeselectText();
  if (position == 0) position = SelStart;

  int s = 0;
  if (position <= 2) {
    s = U >= 1 && props.at(1) && props.at(1)->element == 1 ? 1 : 0;
  } else {
    for (int k = std::min(position - 1, U); k >= 1; --k)
      if (isSceneHeadingBreak(k)) {
        s = k == 1 ? 1 : k + 1;
        break;
      }
  }
  if (quiet && s == 0) s = 1;

  int e = 0;
  bool endsAtStepEnd = false;
  const int from = s == 1 && position == 1 && U >= 2 ? 2 : position;
  for (int c = std::max(from, 1); c <= U; ++c) {
    if (!isSceneHeadingBreak(c)) continue;
    e = c;
    if (!quiet && c + 1 <= U && props.at(c + 1) && props.at(c)->stepNumber < props.at(c + 1)->stepNumber) {
      e = c - 1;  // the step end marker stays outside the scene
      endsAtStepEnd = true;
    }
    break;
  }
  // Only the whole script's closing step end marker stays outside the last scene; in a single
  // step the scene runs to the text's last character.
  const int lastInScene = FullContentMode ? L - 1 : L;
  e = std::min(e, L);  // the empty text's one record is no character
  if (e == L) e = lastInScene;
  if (s >= 1 && e == 0) e = lastInScene;

  // A text that ends in a scene heading break with the caret after it has no scene there: the
  // end lies before the start, and nothing is selected.
  if (s < 1 || e < 1 || e < s) return;
  if (isEmptyStep(s) && s + 1 >= e) return;

  if (endsAtStepEnd && s - 1 >= 1 && Text.at(s - 2) == edittext::CR && props.at(s - 1) && props.at(e) &&
      props.at(s - 1)->stepNumber == props.at(e)->stepNumber)
    --s;

  SelStart = s;
  currentline = getLine(s);
  setCharPos();
  if (!quiet) {
    scrollCheck(0);
    setCaret();
  }
  startline = getLine(s);
  endline = getLine(e);
  SelLength = e - s + 1;
  SelText = Text.mid(s - 1, SelLength);
  originalselstart = s;
  if (Undoable) EndCurrentAction();
  if (quiet) {
    TextSelected = true;
  } else {
    renderSelection();
    dragSelected = QStringLiteral("RightToLeft");
    SetPic();
  }
}

void CanvasField::setSceneNumbering(bool left, bool right) {
  TW_TRAIL("CanvasField.setSceneNumbering");
  const bool wasOff = !sceneNumberLeft && !sceneNumberRight;
  sceneNumberLeft = left;
  sceneNumberRight = right;
  if (wasOff && (left || right)) {
    // The scene starts are collected by a wrap; numbering was off, so none were.
    Pages = 0;
    wrapText(QString(), QString(), false, int(Text.size()));
  }
  refreshField(true);
}

void CanvasField::resetSlugTimer() {
  TW_TRAIL("CanvasField.resetSlugTimer");
  lastSlugIndex = 0;
  {
    ScopedFlag quiet(Methods::noSceneChange);
    updatePic(true);
  }
  runSlugTimer(0);
  sluglinePics.clear();
  if (myTimer && hasFocus()) myTimer->start();
}
