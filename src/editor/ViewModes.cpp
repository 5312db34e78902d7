// View modes and the settings that change how an editor lays out its text: view, text size,
// font, zoom, inset, header and footer, and the control's own size. Each changes its setting and
// then re-measures, re-wraps and redraws through the full re-layout.
#include <QFontMetricsF>

#include "editor/CanvasField.h"
#include "editor/FontAction.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"

void CanvasField::setView(const QString& view) {
  TW_TRAIL("CanvasField.setView");
  if (!Multiline) {
    if (focusPolicy() != Qt::NoFocus) setFocus();
    return;
  }
  const bool wasPageView = PageView;
  if (view == QLatin1String("PageView")) {
    PageView = true;
    PrintWrap = true;
  } else if (view == QLatin1String("PrintWrap")) {
    PrintWrap = true;
    PageView = false;
  } else if (view == QLatin1String("NormalWrap")) {
    PageView = false;
    PrintWrap = false;
    if (myHorizontalScrollbar) {
      myHorizontalScrollbar->setValue(0);
      myHorizontalScrollbar->setRange(0, 0);
    }
  }
  setZoom(Zoom);
  const int brk = getLastBreak(SelStart - 1);
  if (!wasPageView && PageView && !textOnline.contains(currentline) && XPos < getLM(brk))
    XPos = XPos + getLM(brk) - Padding;
}

void CanvasField::setSize(int size) {
  TW_TRAIL("CanvasField.setSize");
  Redraw = true;
  if (Undoable) EndCurrentAction();
  TextSize = size;
  createFontArrays();
  fullRelayout(6);
  update();  // the face is painted afresh from the new picture
  raise(FieldModified);
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus();
}

void CanvasField::setFont(const QString& name) {
  TW_TRAIL("CanvasField.setFont");
  Redraw = true;
  if (Undoable) EndCurrentAction();
  TextFont = name;
  createFontArrays();
  fullRelayout(6);
  update();
  raise(FieldModified);
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus();
}

void CanvasField::setFontAndSize(const QString& font, int size) {
  TW_TRAIL("CanvasField.setFontAndSize");
  Redraw = true;
  if (Undoable) FireModifiedEvent(std::make_shared<FontAction>(this, TextFont, TextSize, font, size), QStringLiteral("Font Change"));
  TextFont = font;
  TextSize = size;
  createFontArrays();
  fullRelayout(5);
  setCaret();
  update();
  raise(FieldModified);  // once
  SetPic();
  if (focusPolicy() != Qt::NoFocus) setFocus();
}

void CanvasField::setZoom(float zoom) {
  TW_TRAIL("CanvasField.setZoom");
  Redraw = true;
  const float oldRatio = zoomratio;
  Zoom = GetZoomValue(zoom);
  createFontArrays();
  fullRelayout(5);
  if (oldRatio > 0) XPos = layout::toPixels(XPos / double(oldRatio) * double(zoomratio));
  setCaret();
  updateBackground = true;
  SetPic();
  if (myRuler) {
    myRuler->zoom = zoomratio;
    myRuler->renderRuler();
  }
  if (focusPolicy() != Qt::NoFocus) setFocus();
  rePosAC();  // the open choices follow the caret's new place
}

void CanvasField::setPadding(int padding) {
  TW_TRAIL("CanvasField.setPadding");
  const int room = PrintWrap ? PageWidth - 2 * padding : width() - 2 * padding;
  const double hWidth =
      QFontMetricsF(makeFont(TextSize * double(Zoom > 0 ? Zoom : 1), Bold, Italic, Underline)).horizontalAdvance(QLatin1Char('H'));
  if (!ReadOnly && hWidth < room) {
    if (Undoable) EndCurrentAction();
    Padding = padding;
    fullRelayout(6);
    SetPic();
  }
  if (focusPolicy() != Qt::NoFocus) setFocus();
}

void CanvasField::setHeaderFooter(bool showHeader, bool showFooter) {
  TW_TRAIL("CanvasField.setHeaderFooter");
  if (ReadOnly || !Multiline) return;
  ShowHeader = showHeader;
  ShowFooter = showFooter;
  redrawField(true);
}

void CanvasField::Resize() {
  TW_TRAIL("CanvasField.Resize");
  if (Multiline && height() < zoomlineheight + zoomratio + 2 * Padding) return;
  if (Undoable) EndCurrentAction();
  fullRelayout(3);
  bool scrolled = false;
  if (PrintWrap && firstline > 0 && myVerticalScrollbar) {
    validScroll(firstline);
    const int third = Lineheight > 0 ? int(double(height()) / Lineheight / 3) : 0;
    myVerticalScrollbar->setRange(1, lines + blanklines + pagebottom - third);
    scrolled = myVerticalScrollbar->value() != newScrollValue;
    myVerticalScrollbar->setValue(newScrollValue);
  }
  if (!PrintWrap) {
    oldLineProps.clear();
    XPageOffset = 0;
  }
  if (!scrolled) renderText(true);
  if (liveSpell) updateSpell = true;
  NoRender = true;
  setCaret();
  NoRender = false;
  SetPic();
}

float CanvasField::GetZoomValue(float zoom) const {
  TW_TRAIL("CanvasField.GetZoomValue");
  if (Multiline) return std::clamp(zoom, 0.25f, 3.0f);
  const double base = QFontMetricsF(makeFont(TextSize, true, false, false)).height();
  const double zoomed = QFontMetricsF(makeFont(float(double(TextSize) * double(zoom)), true, false, false)).height();
  return fitZoomToHeight(zoom, base, zoomed, height(), Padding);
}

float CanvasField::fitZoomToHeight(float zoom, double baseHeight, double zoomedHeight, int controlHeight, int padding) {
  // A one-line control keeps any zoom its height can show; a taller text is scaled down in one
  // proportional step to the height available inside the padding. A font that measures no
  // height gives nothing to scale by.
  const double available = controlHeight - 2.0 * padding;
  if (baseHeight <= 0 || available >= zoomedHeight) return zoom;
  return float(available / baseHeight);
}

void CanvasField::updateWrap() {
  TW_TRAIL("CanvasField.updateWrap");
  updateWrapPos = 0;
  wrapText(QString(), QString(), false, int(Text.size()));
}

void CanvasField::setMode() {
  TW_TRAIL("CanvasField.setMode");
  if (Text.isEmpty() && propsUBound() >= 1 && props.at(1)) {
    charProps& first = *props.at(1);
    first.element = ScriptFormat ? 1 : 0;
    first.alignment = getAlignment(first.element);
    ForcesetStyle = true;
  }
  redrawField(true);
}

void CanvasField::setFormat(bool on) {
  TW_TRAIL("CanvasField.setFormat");
  SlugFormat = on;
  createFontArrays();
  redrawField(true);
}

void CanvasField::updateFont(const QString& font) {
  TW_TRAIL("CanvasField.updateFont");
  TextFont = font;
  createFontArrays();
  redrawField(false);
}

void CanvasField::updateStyle() {
  TW_TRAIL("CanvasField.updateStyle");
  ForcesetStyle = true;
  setStyle();
  SetPic();
}
