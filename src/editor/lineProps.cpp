#include "editor/lineProps.h"

#include "platform/RuntimeException.h"

lineProps::lineProps(const QString& text, const QImage& linePic, const charPropsArray& props, const QString& XOffset,
                     int lsValue, int sbValue, const QString& LM, const QString& RM, bool AC, int Y, bool emptyStep)
    : text(text), linePic(linePic), XOffset(XOffset), lsValue(lsValue), sbValue(sbValue), LM(LM), RM(RM), AC(AC),
      Y(Y), emptyStep(emptyStep) {
  TW_TRAIL("lineProps");
  this->props.reserve(props.size());
  for (const charPropsRef& source : props) {
    charPropsRef copy = newCharProps();
    // A missing record compares as a blank one: the line is then simply drawn again.
    if (source) copyStyleAndFormat(*copy, *source);
    this->props.append(copy);
  }
}
