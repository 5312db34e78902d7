// The ruler's pictures: the inch scale with its markers, built once per change and then only
// copied onto the control; the marker and the dotted line under it while a marker is dragged;
// the dotted line over the field, drawn without re-rendering the field; the snap positions.
// Every pixel is placed by filled rectangles, so that the old, non-smoothed look is exact.
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPaintEvent>
#include <cmath>

#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

// The dotted line a dragged marker draws over its field: a one-column child of the field that
// lets the mouse through, so the field itself is never drawn again for it.
class RulerDivider : public QWidget {
 public:
  explicit RulerDivider(QWidget* field) : QWidget(field) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
  }
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    g.drawImage(0, 0, picture);
  }
};

namespace {

int whole(double v) { return layout::toPixels(v); }

const QColor kMargin(216, 216, 216);
const QColor kOutline(192, 192, 192);
const QColor kInk(0, 0, 0);
const QColor kBackground(197, 213, 254);
const QColor kFrame(127, 157, 185);
const QColor kNearWhite(254, 254, 254);
constexpr int kTabWidth = 11, kTabHeight = 9;

// One colour per row of the gradient background, rows 1 to 16: darkest at the edges.
const QColor kGradient[16] = {{135, 137, 222}, {145, 148, 227}, {154, 158, 231}, {163, 167, 236},
                              {172, 176, 240}, {179, 184, 243}, {186, 191, 247}, {192, 197, 250},
                              {192, 197, 250}, {186, 191, 247}, {179, 184, 243}, {172, 176, 240},
                              {163, 167, 236}, {154, 158, 231}, {145, 148, 227}, {135, 137, 222}};

// A one-pixel line, both ends included, in either direction.
void hline(QPainter& g, int x1, int x2, int y, const QColor& c) {
  g.fillRect(std::min(x1, x2), y, std::abs(x2 - x1) + 1, 1, c);
}
void vline(QPainter& g, int x, int y1, int y2, const QColor& c) {
  g.fillRect(x, std::min(y1, y2), 1, std::abs(y2 - y1) + 1, c);
}
// The outline of a w x h rectangle whose top left pixel is (x, y).
void outline(QPainter& g, int x, int y, int w, int h, const QColor& c) {
  if (w <= 0 || h <= 0) return;
  hline(g, x, x + w - 1, y, c);
  hline(g, x, x + w - 1, y + h - 1, c);
  vline(g, x, y, y + h - 1, c);
  vline(g, x + w - 1, y, y + h - 1, c);
}

QFont numberFont() {
  const QString& name = Methods::DisplayTextFont;
  QFont font = name.isEmpty() || name == QLatin1String("System") ? QApplication::font() : QFont(name);
  font.setPixelSize(Methods::DisplayTextSize > 0 ? Methods::DisplayTextSize : 11);
  font.setStyleStrategy(QFont::NoAntialias);
  return font;
}

// A new picture with nothing on it: white, or see-through where white is made transparent.
QImage newPicture(int width, int height, bool transparentWhite) {
  QImage picture(std::max(width, 1), std::max(height, 1), transparentWhite ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  picture.fill(transparentWhite ? QColor(Qt::transparent) : QColor(Qt::white));
  return picture;
}

}  // namespace

Ruler::~Ruler() {
  // The line over the field lives in the field; it goes with the ruler that drew it.
  delete dividerView_.data();
}

void Ruler::renderRuler() {
  TW_TRAIL("ruler.renderRuler");
  buildRuler();
  // Where the scale goes depends on the field: a ruler not yet attached shows only its frame.
  if (myCanvas)
    drawRuler();
  else
    drawEmpty();
}

void Ruler::buildRuler() {
  TW_TRAIL("ruler.buildRuler");
  if (height() > 16) resize(width(), 16);
  const int H = height();
  interval.clear();
  const double z = zoom;
  const double dpi = rulerDPI;
  const double W = rulerWidth * z;

  // The scroll bar's steps and range are its field's: the field sets them from the page picture
  // the scale stands over, so a second writer could only disagree with it.
  if (!myScrollbar) AutoScroll = false;

  ruler = newPicture(W > 0 ? whole(W) : 1, H, false);
  QPainter g(&ruler);
  const int leftGrey = whole(double(DefaultLeft) * z * dpi);
  const int rightGrey = whole(double(DefaultRight) * z * dpi);
  g.fillRect(0, 0, leftGrey, ruler.height(), kMargin);
  g.fillRect(whole(W - double(DefaultRight) * z * dpi), 0, rightGrey, ruler.height(), kMargin);
  outline(g, 0, 0, whole(W), H, kOutline);

  const QFont font = numberFont();
  const QFontMetricsF metrics(font);
  g.setFont(font);
  g.setPen(kInk);
  const int baseline = whole(H / 2.0 + metrics.ascent() / 2 - 1);

  const int inch = int(std::floor(dpi * z));
  const int half = int(std::floor(dpi / 2 * z));
  const int eighth = int(std::floor(dpi / 8 * z));
  const int sixteenth = int(std::floor(dpi / 16 * z));
  int number = 0, inchPhase = 0, tickPhase = 0, tickCount = 0;
  for (int k = 0; k <= W; ++k) {
    if (inchPhase != inch) {
      ++tickPhase;
      ++inchPhase;
    } else {
      ++number;
      const QString text = QString::number(number);
      g.drawText(QPointF(whole(k - metrics.horizontalAdvance(text) / 2), baseline), text);
      interval.append(k);
      tickCount = 0;
      inchPhase = 1;
    }
    if (tickPhase == sixteenth) interval.append(k);
    if (tickPhase == eighth && k < W - 2) {
      // At most three eighth marks between two numbers or half-inch lines.
      if (inchPhase != inch && tickCount < 3) {
        vline(g, k, 8, H - 8, kInk);
        interval.append(k);
        ++tickCount;
      }
      tickPhase = 0;
    }
    if (inchPhase == half && k < W - 2) {
      vline(g, k, 6, H - 6, kInk);
      interval.append(k);
      tickCount = 0;
      tickPhase = 0;
    }
  }

  if (rulertab.isNull()) buildTabs();
  if (LeftTab)
    g.drawImage(whole(LeftPos * z - rulertab.width() / 2.0), 0, DraggingLeft ? rulertabdim : rulertab);
  if (RightTab)
    g.drawImage(whole(RightPos * z - rulertab.width() / 2.0), 0, DraggingRight ? rulertabdim : rulertab);
}

QPainter* Ruler::beginScreen(QPainter& g) {
  if (width() <= 0 || height() <= 0) return nullptr;
  if (screen.size() != size()) screen = QImage(size(), QImage::Format_RGB32);
  g.begin(&screen);
  return &g;
}

void Ruler::showScreen() {
  // Composed while answering a paint: that paint copies it; otherwise ask for one.
  if (inPaint_) return;
  ownRepaint_ = true;
  update();
}

void Ruler::drawRuler() {
  TW_TRAIL("ruler.drawRuler");
  const int Width = width(), Height = height();
  if (GradientBackground) {
    drawGradient();
  } else {
    QPainter g;
    if (beginScreen(g)) g.fillRect(0, 0, Width, Height, kBackground);
  }
  const int x0 = getOffset();
  QPainter g;
  if (!beginScreen(g)) return;
  // A disabled ruler shows its scale about half see-through.
  if (!isEnabled()) g.setOpacity(128.0 / 255.0);
  g.drawImage(x0, 0, ruler);
  g.setOpacity(1);
  outline(g, 0, 0, Width, Height, kFrame);
  hline(g, 1, Width - 2, Height - 1, kOutline);
  g.end();
  showScreen();
}

void Ruler::drawEmpty() {
  QPainter g;
  if (!beginScreen(g)) return;
  g.fillRect(0, 0, width(), height(), kBackground);
  outline(g, 0, 0, width(), height(), kFrame);
  hline(g, 1, width() - 2, height() - 1, kOutline);
  g.end();
  showScreen();
}

void Ruler::drawGradient() {
  TW_TRAIL("ruler.drawGradient");
  const int x0 = getOffset();
  QPainter g;
  if (!beginScreen(g)) return;
  const double z = zoom;
  // The left band ends where the scale begins; the right band starts at the default right indent.
  for (int y = 1; y <= 16; ++y) hline(g, 0, x0, y, kGradient[y - 1]);
  const int xr = whole(rulerWidth * z - double(DefaultRight) * rulerDPI * z + x0);
  for (int y = 1; y <= 16; ++y) hline(g, xr, width(), y, kGradient[y - 1]);
}

void Ruler::drawDrag(int x) {
  TW_TRAIL("ruler.drawDrag");
  if (rulertab.isNull()) buildTabs();
  // The line hangs from the marker's tip to the bottom: made again when the height changed.
  if (dragLine.isNull() || dragLine.height() != std::max(height() - rulertab.height(), 1)) buildDragLine();
  tempRuler = newPicture(ruler.width(), ruler.height(), false);
  const int Width = width(), Height = height();
  {
    QPainter g(&tempRuler);
    g.drawImage(0, 0, ruler);
    g.drawImage(x - 1, rulertab.height(), dragLine);
    g.drawImage(whole(x - rulertab.width() / 2.0), 0, rulertab);
    // The frame in picture columns, so that it lands on the control's edges.
    outline(g, XOffset, 0, Width, Height, kFrame);
    hline(g, XOffset + 1, XOffset + Width - 2, Height - 1, kOutline);
  }
  const int at = getOffset();
  QPainter g;
  if (!beginScreen(g)) return;
  g.drawImage(at, 0, tempRuler);
  g.end();
  showScreen();
}

void Ruler::buildDragLine() {
  TW_TRAIL("ruler.buildDragLine");
  const int tab = rulertab.isNull() ? kTabHeight : rulertab.height();
  dragLine = newPicture(1, height() - tab, true);
  if (height() - tab <= 0) return;  // no room under the marker
  for (int r = 0; r < dragLine.height(); r += 2) dragLine.setPixelColor(0, r, kInk);
}

void Ruler::buildTabs() {
  TW_TRAIL("ruler.buildTabs");
  // O outline, H highlight, F face, S and T shades; '.' stays white, which is transparent.
  static const char* const grid[kTabHeight] = {"OOOOOOOOOOO", "OHHHHHHHSTO", "OHFFFFFFSTO",
                                               "OHFFFFFFSTO", ".OHFFFFFSO.", "..OHFFFSO..",
                                               "...OHFSO...", "....OHO....", ".....O....."};
  struct Colours {
    QColor O, H, F, S, T;
  };
  const Colours normal{{0, 0, 0}, kNearWhite, {230, 227, 228}, {219, 216, 217}, {192, 189, 190}};
  const Colours dim{{154, 153, 153}, kNearWhite, {245, 244, 244}, {241, 239, 240}, {230, 229, 229}};
  auto make = [&](const Colours& c) {
    QImage picture = newPicture(kTabWidth, kTabHeight, true);
    for (int y = 0; y < kTabHeight; ++y)
      for (int x = 0; x < kTabWidth; ++x) {
        switch (grid[y][x]) {
          case 'O': picture.setPixelColor(x, y, c.O); break;
          case 'H': picture.setPixelColor(x, y, c.H); break;
          case 'F': picture.setPixelColor(x, y, c.F); break;
          case 'S': picture.setPixelColor(x, y, c.S); break;
          case 'T': picture.setPixelColor(x, y, c.T); break;
          default: break;
        }
      }
    return picture;
  };
  rulertab = make(normal);
  rulertabdim = make(dim);
}

int Ruler::getOffset() {
  TW_TRAIL("ruler.getOffset");
  if (!myCanvas) throw platform::NilObjectException(QStringLiteral("Ruler.myCanvas"));
  const int scroll = myScrollbar && myScrollbar->value() >= 0 ? myScrollbar->value() : 0;
  if (myCanvas->PageView) {
    // The scale stands exactly over the page: where the field places its page picture, centred
    // with the page's shadow or at the field's border, less the same scroll value.
    const QImage& page = myCanvas->textpic;
    const int x0 = myCanvas->setOffsets(page.isNull() ? whole(rulerWidth * double(zoom)) : page.width());
    XOffset = -x0;
    return x0;
  }
  XOffset = scroll - BorderOffset;
  return BorderOffset - scroll;
}

void Ruler::savePic() {
  TW_TRAIL("ruler.savePic");
  if (!myCanvas) throw platform::NilObjectException(QStringLiteral("Ruler.myCanvas"));
  if (myCanvas->bgPic.isNull()) myCanvas->createBGPic(false);
}

void Ruler::restorePic() {
  TW_TRAIL("ruler.restorePic");
  if (myCanvas && dividerView_) dividerView_->hide();
}

void Ruler::buildDivider(int x) {
  TW_TRAIL("ruler.buildDivider");
  if (!myCanvas) throw platform::NilObjectException(QStringLiteral("Ruler.myCanvas"));
  const QImage& field = myCanvas->bgPic;
  if (field.isNull()) throw platform::NilObjectException(QStringLiteral("CanvasField.bgPic"));
  divider = newPicture(1, myCanvas->height() - 1, true);
  // The dots stay visible over black text as well as over the page.
  for (int r = 0; r < divider.height(); r += 2) {
    const bool black = field.valid(x, r) && field.pixelColor(x, r) == kInk;
    divider.setPixelColor(0, r, black ? kNearWhite : kInk);
  }
}

void Ruler::updateCanvas(int x) {
  TW_TRAIL("ruler.updateCanvas");
  savePic();
  buildDivider(x);
  if (dividerView_ && dividerView_->parentWidget() != myCanvas) delete dividerView_.data();
  if (!dividerView_) dividerView_ = new RulerDivider(myCanvas);
  dividerView_->picture = divider;
  // Moving the line lets the field show its own picture again where the line stood.
  dividerView_->setGeometry(x, 0, divider.width(), divider.height());
  dividerView_->show();
  dividerView_->raise();
  dividerView_->update();
}

bool Ruler::checkInterval(int x) {
  TW_TRAIL("ruler.checkInterval");
  return interval.contains(x);
}

// ---- Painting ----

void Ruler::Event_Paint(QPainter& g) {
  {
    ScopedFlag painting(inPaint_, true, inPaint_);
    renderRuler();
  }
  if (!screen.isNull()) g.drawImage(0, 0, screen);
  if (Paint) Paint(this, g);
}

void Ruler::paintEvent(QPaintEvent*) {
  QPainter g(this);
  // A composition of the ruler's own, and a drag in progress, show as composed.
  const bool composed = (ownRepaint_ || dragging()) && screen.size() == size();
  ownRepaint_ = false;
  if (!composed) {
    Event_Paint(g);
    return;
  }
  if (!screen.isNull()) g.drawImage(0, 0, screen);
  if (Paint) Paint(this, g);
}
