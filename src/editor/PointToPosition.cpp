// From a point on the control to a place in the text. Nothing is measured on screen: the line
// comes from the vertical bands the last render left in yOffset, the column from the same line
// geometry and width tables the line drawing places its characters with, so that a click lands
// on the character drawn under it.
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace {

using edittext::CR;

struct Band {
  int line = 0, top = 0, bottom = 0;
};

bool readBand(const QHash<int, QString>& yOffset, int slot, Band& band) {
  const auto it = yOffset.constFind(slot);
  if (it == yOffset.cend()) return false;
  const QStringList parts = it.value().split(QLatin1Char(':'));
  band.line = parts.value(0).toInt();
  band.top = parts.value(1).toInt();
  band.bottom = parts.value(2).toInt();
  return true;
}

}  // namespace

int CanvasField::pictureOriginX() {
  // Where the text picture's x 0 lands on the control, as the composition places it.
  if (PageView) return setOffsets(textpic.isNull() ? getWidth() : textpic.width());
  const int hScroll = myHorizontalScrollbar && myHorizontalScrollbar->value() >= 0 ? myHorizontalScrollbar->value() : 0;
  return 1 - (PrintWrap && myHorizontalScrollbar && myVerticalScrollbar ? hScroll : XPageOffset);
}

CanvasField::PointLine CanvasField::lineAtPoint(int y, bool skipMissing) {
  TW_TRAIL("CanvasField.lineAtPoint");
  const bool outside = y < 0 || y > height();
  Band found;
  bool stopped = false;
  for (int slot = firstline; slot <= lastline; ++slot) {
    Band band;
    if (!readBand(yOffset, slot, band)) {
      if (skipMissing) continue;
      return PointLine::Missing;
    }
    if (outside || (band.top <= y && y <= band.bottom)) {
      found = band;
      stopped = true;
      break;
    }
  }
  if (!stopped) return PointLine::Passed;
  if (y < 0)
    currentline = std::min(lines, firstline);
  else if (y >= height())
    currentline = std::min(lines, lastline);
  else
    currentline = found.line;
  return PointLine::Found;
}

void CanvasField::keepLineInView() {
  // The scroll check keeps the caret line in view only while nothing counts as selected.
  const bool selected = TextSelected;
  TextSelected = false;
  scrollCheck(0);
  TextSelected = selected;
}

CanvasField::ColumnHit CanvasField::columnAtPoint(int x) {
  TW_TRAIL("CanvasField.columnAtPoint");
  ColumnHit hit;
  if (!textOnline.contains(currentline) || currentline < 1 || currentline >= nLines.size()) return hit;
  const QString s = textOnline.value(currentline);
  const int start = nLines.at(currentline);
  hit.lineKnown = true;
  hit.n = int(s.size());
  hit.loneCR = s == QString(CR);
  hit.endsWithCR = s.endsWith(CR);
  const LineGeometry geo = lineGeometry(start, currentline, s);
  const bool stretched = geo.justified && geo.gap > 0 && !hit.endsWithCR && currentline < lines;
  const int origin = pictureOriginX();
  double pen = geo.x0;
  for (int i = 1; i <= hit.n; ++i) {
    const int w = getStringWidth(start + i - 1, geo.upper);
    const double advance = hit.loneCR ? 0 : (stretched && s.at(i - 1) == QLatin1Char(' ') ? geo.gap : w);
    const int left = layout::toPixels(pen) + origin;
    const int right = layout::toPixels(pen + advance) + origin;
    if (i == 1) hit.firstLeft = left;
    hit.lastRight = right;
    pen += advance;
    if (left <= x && x <= right) {
      hit.index = i;
      hit.nearerRight = right - x < x - left;
      return hit;
    }
  }
  if (hit.n == 0) hit.firstLeft = hit.lastRight = origin + layout::toPixels(geo.x0);
  hit.pastEnd = x > hit.lastRight;
  hit.beforeStart = !hit.pastEnd && x < hit.firstLeft;
  return hit;
}

bool CanvasField::pointToCharPos(int x, int y) {
  TW_TRAIL("CanvasField.pointToCharPos");
  const PointLine line = lineAtPoint(y, false);
  if (line == PointLine::Missing) return false;
  if (line == PointLine::Passed) return true;
  keepLineInView();
  const ColumnHit hit = columnAtPoint(x);
  if (!hit.lineKnown) return true;
  if (hit.index > 0) {
    if (!hit.nearerRight)
      charPos = hit.index;
    else
      charPos = hit.loneCR ? 1 : hit.endsWithCR ? hit.index : hit.index + 1;
  } else if (hit.pastEnd) {
    charPos = hit.loneCR ? 1 : hit.endsWithCR ? hit.n : hit.n + 1;
  } else if (hit.beforeStart) {
    charPos = 1;
  }
  return true;
}

int CanvasField::dragHitIndex(int x, int y) {
  TW_TRAIL("CanvasField.dragHitIndex");
  // A slot without its band is passed over: a drag never stops on a missing table entry.
  if (lineAtPoint(y, true) != PointLine::Found) return 0;
  if (FullContentMode && currentline >= lines && lines - 1 > 0) currentline = lines - 1;
  keepLineInView();
  const ColumnHit hit = columnAtPoint(x);
  if (!hit.lineKnown) return 0;
  if (hit.loneCR) return 1;
  if (hit.index > 0) return hit.index;
  if (hit.pastEnd) return TextSelected && !hit.endsWithCR ? hit.n + 1 : hit.n;
  return hit.beforeStart ? 1 : 0;
}
