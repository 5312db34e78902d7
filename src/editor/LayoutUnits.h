#pragma once
// The one rule by which layout turns real values (measured widths, inches times the resolution,
// scaled margins) into whole pixels, so that wrapping, geometry and drawing always agree.

#include <QString>
#include <QtMath>

#include "editor/CanvasFieldGlobals.h"

namespace layout {

// No page is anywhere near this many pixels wide; conversions stop here, so that the sums and
// differences layout makes of a few such values still fit an int.
inline constexpr int kPixelLimit = 1 << 28;

// A real value held inside the pixel range; not a number counts as 0.
inline double bounded(double value) {
  if (!(value == value)) return 0;
  return value < -kPixelLimit ? -kPixelLimit : (value > kPixelLimit ? kPixelLimit : value);
}

inline int toPixels(double value) { return qRound(bounded(value)); }
// The same with the fraction dropped.
inline int truncatedPixels(double value) { return int(bounded(value)); }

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
