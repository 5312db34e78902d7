#pragma once
// A step's text and style string cut out of the full script. Where a step starts is found by one
// scan from the text's start; copying every step back finds all the starts in one pass, so the
// cost follows the script's length once, not once for each step.

#include <QList>
#include <QString>

#include "editor/charProps.h"

class CanvasField;

namespace stepcopy {

// The first position of a step's number, and of the next step's number (0: not there). A step
// met only after the next one has begun counts as missing, as a scan stopping there finds it.
struct Bounds {
  int first = 0;
  int next = 0;
};

// One scan, stopping where the next step begins.
Bounds boundsOf(const charPropsArray& props, int step);
// Index s (1 to count + 1): the first position carrying step number s, 0 for none.
QList<int> firstPositions(const charPropsArray& props, int count);
Bounds boundsFrom(const QList<int>& firsts, int step);

// The step's text or style string; a NUL alone when the step has no character.
QString text(const CanvasField& f, Bounds b);
QString style(const CanvasField& f, Bounds b);

}  // namespace stepcopy
