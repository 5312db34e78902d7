#pragma once
// A toolbar's customisation as one line of text, so it outlives the session: the view style, then
// every entry by the place it was created at, in the bar's order, marked shown or hidden.
// "2;0+,1+,3-,2+" is Big Icons with entries 0, 1, 3 (hidden) and 2.

#include <QString>

class KillerToolBar;

namespace ToolbarLayout {

// The preference that keeps the layout of the bar with that name.
QString prefName(const QString& barName);
QString text(const KillerToolBar& bar);
// Puts a layout back; false, with the bar unchanged, when the text is damaged or was written for a
// bar with other entries.
bool apply(KillerToolBar& bar, const QString& text);

}  // namespace ToolbarLayout
