// Element format look-ups in the editor's element table, paragraph margins in pixels and the
// extra height of spaced lines.
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace {

// The value under prefix + suffix; a table that was never filled and a missing key fail, so a
// damaged table is reported instead of silently giving a format of 0.
QVariant elementValue(const ElementDictionary& dict, const QString& prefix, const char* suffix) {
  if (dict.count() == 0) throw platform::NilObjectException(QStringLiteral("The element table is missing."));
  const QString key = prefix + QLatin1String(suffix);
  if (!dict.contains(key)) throw platform::KeyNotFoundException(key);
  return dict.value(key);
}

// Int32, whole-valued double and decimal text ("2") alike; a huge one saturates.
int wholeNumber(const QVariant& v) {
  const double value = v.typeId() == QMetaType::QString ? CanvasField::leadingNumber(v.toString()) : v.toDouble();
  return layout::toPixels(value);
}

}  // namespace

double CanvasField::leadingNumber(const QString& text) {
  // The number the text begins with: an optional sign, digits and one decimal point.
  int end = 0;
  if (end < text.size() && (text.at(end) == QLatin1Char('-') || text.at(end) == QLatin1Char('+'))) ++end;
  bool point = false, digits = false;
  for (; end < text.size(); ++end) {
    const QChar c = text.at(end);
    if (c.unicode() >= '0' && c.unicode() <= '9') {
      digits = true;
    } else if (c == QLatin1Char('.') && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0;
  bool ok = false;
  const double value = text.left(end).toDouble(&ok);
  return ok ? value : 0;
}

int CanvasField::inchPixels(const QString& inches) const {
  // 1.13 inches at zoom 1.25 is 101 pixels.
  return layout::inchesToPixels(leadingNumber(inches), double(zoomratio));
}

int CanvasField::getSpaceBefore(int element) const {
  TW_TRAIL("CanvasField.getSpaceBefore");
  if (!ScriptFormat || elementPrefix(element).isEmpty()) return 0;
  return wholeNumber(elementValue(elementDict, elementPrefix(element), "SB"));
}

int CanvasField::getAlignment(int element) const {
  TW_TRAIL("CanvasField.getAlignment");
  if (!ScriptFormat || elementPrefix(element).isEmpty()) return 0;
  return wholeNumber(elementValue(elementDict, elementPrefix(element), "Alignment"));
}

int CanvasField::getLineSpacing(int element) const {
  TW_TRAIL("CanvasField.getLineSpacing");
  if (!ScriptFormat || elementPrefix(element).isEmpty()) return 0;
  return wholeNumber(elementValue(elementDict, elementPrefix(element), "LS"));
}

QString CanvasField::getElementLM(int element) const {
  TW_TRAIL("CanvasField.getElementLM");
  if (!ScriptFormat) return QStringLiteral("0.00");
  if (elementPrefix(element).isEmpty()) return QString();
  return elementValue(elementDict, elementPrefix(element), "LM").toString();
}

QString CanvasField::getElementRM(int element) const {
  TW_TRAIL("CanvasField.getElementRM");
  if (!ScriptFormat) return QStringLiteral("0.00");
  if (elementPrefix(element).isEmpty()) return QString();
  return elementValue(elementDict, elementPrefix(element), "RM").toString();
}

// A paragraph's margins as drawn: its own, else its element's in script format, else the
// control's. A position outside the records has none.
int CanvasField::getLM(int position) const {
  TW_TRAIL("CanvasField.getLM");
  if (position < 1 || position > propsUBound()) return 0;
  const charProps* r = props.at(position).get();
  if (!r) throw platform::NilObjectException();
  if (r->LM != QLatin1String("0.00")) return inchPixels(r->LM);
  if (ScriptFormat) return elementPrefix(r->element).isEmpty() ? 0 : inchPixels(getElementLM(r->element));
  return getLeftMargin();
}

int CanvasField::getRM(int position) const {
  TW_TRAIL("CanvasField.getRM");
  if (position < 1 || position > propsUBound()) return 0;
  const charProps* r = props.at(position).get();
  if (!r) throw platform::NilObjectException();
  if (r->RM != QLatin1String("0.00")) return inchPixels(r->RM);
  if (ScriptFormat) return elementPrefix(r->element).isEmpty() ? 0 : inchPixels(getElementRM(r->element));
  return getRightMargin();
}

// Extra pixels of every display line of the paragraph holding `position`: half a line (fraction
// dropped) for one and a half spacing, a whole line for double; the zoom is in Lineheight.
int CanvasField::getlsValue(int position) const {
  TW_TRAIL("CanvasField.getlsValue");
  if (position < 1 || position > propsUBound()) return 0;
  for (int p = position; p >= 1; --p) {
    const charProps* r = props.at(p).get();
    if (!r || !r->isLineBreak) continue;
    if (r->linespacing == 0) return 0;
    if (r->linespacing == 1) return layout::toPixels(Lineheight * 0.5);
    return Lineheight;
  }
  return 0;
}
