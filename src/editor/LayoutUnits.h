#pragma once
// The one rule by which layout turns real values (measured widths, inches times the resolution,
// points times the zoom, scaled margins) into whole pixels, so that wrapping, geometry, drawing and
// output pages always agree: the fraction is dropped. Every conversion between inches, points and
// pixels goes through here.

#include <QString>

#include "editor/CanvasFieldGlobals.h"

namespace layout {

// No page is anywhere near this many pixels wide; conversions stop here, so that the sums and
// differences layout makes of a few such values still fit an int.
inline constexpr int kPixelLimit = 1 << 28;

// How far below a whole pixel a value may fall and still count as that pixel: decimal inches times
// a zoom land a hair short of whole values (0.3 inches at 72 dpi and zoom 1.25 is 26.999...).
inline constexpr double kWholeTolerance = 1e-4;

// A real value held inside the pixel range; not a number counts as 0.
inline double bounded(double value) {
  if (!(value == value)) return 0;
  return value < -kPixelLimit ? -kPixelLimit : (value > kPixelLimit ? kPixelLimit : value);
}

// Whole pixels with the fraction dropped (towards zero).
inline int toPixels(double value) {
  const double v = bounded(value);
  return int(v >= 0 ? v + kWholeTolerance : v - kWholeTolerance);
}

// Screen pixels per inch: 72 until the first editor set-up stores the screen's own.
inline int dpi() { return CanvasFieldGlobals::screenDPI > 0 ? CanvasFieldGlobals::screenDPI : 72; }

// Inches to pixels at the screen resolution, scaled.
inline int inchesToPixels(double inches, double scale = 1.0) { return toPixels(inches * dpi() * scale); }

// Inches as stored ("1.25") to pixels at the screen resolution, scaled; text that is not a number
// reads as 0 inches.
inline int inchesToPixels(const QString& inches, double scale = 1.0) {
  bool ok = false;
  const double value = inches.toDouble(&ok);
  return ok ? inchesToPixels(value, scale) : 0;
}

// Points (a pixel each at 72 dpi) to pixels at a zoom.
inline int pointsToPixels(double points, double zoom = 1.0) { return toPixels(points * zoom); }

// "0.00" is the stored form of "no margin of its own"; any other text is a margin.
inline bool hasOwnMargin(const QString& margin) { return margin != QLatin1String("0.00"); }

}  // namespace layout
