// Drawing helpers shared by the lists and dialogs.
#include <QPaintDevice>
#include <QPainter>

#include "app/UtilityModule.h"

namespace UtilityModule {

void DrawGradient(QPainter& g, int top, int height, const QColor& from, const QColor& to, const QColor& line,
                  int left, int width) {
  // The right edge of the graphics: of the clip when there is one (a list cell's painter), else of
  // the device.
  const int deviceRight = g.hasClipping() ? g.clipBoundingRect().toAlignedRect().right() + 1
                          : g.device()    ? g.device()->width()
                                          : left + width;
  const int right = width < 1 ? deviceRight - 1 : left + width - 1;
  g.save();
  for (int i = 0; i <= height; ++i) {
    // Weighted sums with the fraction dropped, as every bar of the program was always drawn; a
    // height of 0 has one row, the from colour, which the edge line then covers.
    const double toWeight = height > 0 ? double(i) / height : 0.0;
    const double fromWeight = height > 0 ? double(height - i) / height : 1.0;
    auto blend = [&](int a, int b) { return int(toWeight * b + fromWeight * a); };
    g.setPen(QColor(blend(from.red(), to.red()), blend(from.green(), to.green()), blend(from.blue(), to.blue())));
    g.drawLine(left, top + i, right, top + i);
  }
  g.setPen(line);
  if (width < 1)
    g.drawLine(0, top, deviceRight - 1, top);
  else
    g.drawLine(left, top, right, top);
  g.restore();
}

}  // namespace UtilityModule
