#pragma once
// The one rule by which layout turns real values (measured widths, inches times the resolution,
// scaled margins) into whole pixels, so that wrapping, geometry and drawing always agree.

#include <QString>
#include <QtMath>

#include "editor/CanvasFieldGlobals.h"

namespace layout {

inline int toPixels(double value) { return qRound(value); }

inline int dpi() { return CanvasFieldGlobals::screenDPI > 0 ? CanvasFieldGlobals::screenDPI : 72; }

// Inches as stored ("1.25") to pixels at the screen resolution, scaled; text that is not a number
// reads as 0 inches.
inline int inchesToPixels(const QString& inches, double scale = 1.0) {
  bool ok = false;
  const double value = inches.toDouble(&ok);
  return ok ? toPixels(value * dpi() * scale) : 0;
}

// "0.00" is the stored form of "no margin of its own"; any other text is a margin.
inline bool hasOwnMargin(const QString& margin) { return margin != QLatin1String("0.00"); }

}  // namespace layout
