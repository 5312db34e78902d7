#include "controls/KTBStyle.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <cmath>

#include "controls/KillerToolBar.h"
#include "platform/RuntimeException.h"

KTBButton::KTBButton(int x_, int y_, int width, int height, int indexAvail)
    : x(x_), y(y_), Width(width), Height(height), Name(QStringLiteral("Space")), IsSpace(true),
      IndexAvail(indexAvail) {}

namespace {

int cut(double v) { return int(std::trunc(v)); }

// Drawn with its baseline at y; wrap 0 means no wrapping; condensed text stays on one line.
void drawString(QPainter& g, const QString& s, int x, int y, int wrap, bool condense) {
  const QFontMetrics fm(g.font());
  if (condense) {
    const QString shown = wrap > 0 ? fm.elidedText(s, Qt::ElideRight, wrap) : s;
    g.drawText(x, y, shown);
    return;
  }
  if (wrap <= 0 || fm.horizontalAdvance(s) <= wrap) {
    g.drawText(x, y, s);
    return;
  }
  g.drawText(QRect(x, y - fm.ascent(), wrap, 10000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s);
}

int stringHeight(QPainter& g, const QString& s, int wrap) {
  const QFontMetrics fm(g.font());
  return fm.boundingRect(QRect(0, 0, std::max(wrap, 1), 100000), Qt::TextWordWrap, s).height();
}

int stringWidth(QPainter& g, const QString& s) { return QFontMetrics(g.font()).horizontalAdvance(s); }

void setText(QPainter& g, const QColor& colour, int size, bool bold = false) {
  g.setPen(colour);
  g.setFont(KTBStyleFudge::systemFont(size, bold));
}

bool isPushOrBevel(QWidget* w) {
  return qobject_cast<QPushButton*>(w) != nullptr;
}
bool isCheckOrRadio(QWidget* w) { return qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w); }
bool isTextField(QWidget* w) {
  return qobject_cast<QLineEdit*>(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
}

// Colour sets of the pressed, hovered and selected button backgrounds.
struct FrameSet {
  QRgb lowBottom, lowTop;
  QRgb roles[13];
};
const FrameSet kDown{0xFCFCFC, 0xD2D2D2,
                     {0x9D9D92, 0xB3B3A8, 0xD7D7CC, 0xCDCBC1, 0xE5E4DD, 0xDCDAD1, 0xDCDAD1, 0xEBEAE5, 0xE5E4DD,
                      0xE3E1DA, 0xE3E1DA, 0xE6E6DE, 0xE5E4DD}};
const FrameSet kOver{0xFCFCFC, 0xCCE0E0,
                     {0xCECEC3, 0xDAD8CD, 0xE8E8DD, 0xF2F2EF, 0xEFECE6, 0xF8F6F3, 0xF8F6F3, 0xD5D0C4, 0xF4F2EE,
                      0xF8F6F3, 0xF8F6F3, 0xE4E1D6, 0xEFECE6}};
const FrameSet kOverSelected{0xFFFFFF, 0xD2D2BA,
                             {0x8296A6, 0xABB3C7, 0xCED3DA, 0xDFE5E9, 0xF2F0ED, 0xFFFFFF, 0xFFFFFF, 0xE4DED8,
                              0xF9F8F6, 0xFFFFFF, 0xFFFFFF, 0xEFECE9, 0xFBFAF9}};
const FrameSet kSelected{0xFCFCFC, 0xE0E0C8,
                         {0x8296A6, 0xABB3C7, 0xCED3DA, 0xDFE5E9, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                          0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}};

// Paints rows 0..Hg of g in horizontal lines from x -1 to Wg, then the dark top line.
void barBackground(QPainter& g, const KillerToolBar& toolbar) {
  const int wg = g.device()->width(), hg = g.device()->height();
  auto row = [&](int i, int level) { KTBStyleFudge::line(g, -1, i, wg, i, QColor(level, level, level)); };
  if (toolbar.Vertical) {
    for (int i = 0; i <= hg; ++i) {
      const double r = hg == 0 ? 0 : double(i) / hg;
      row(i, cut(252 * (1 - r) + 224 * r));
    }
  } else {
    const int n = cut(hg / 10.0 * 4);
    for (int i = 0; i <= n; ++i) {
      const double r = n == 0 ? 0 : double(i) / n;
      row(i, cut(252 * (1 - r) + 239 * r));
    }
    for (int i = n; i <= hg; ++i) {
      const double r = i == 0 ? 0 : double(n) / i;
      row(i, cut(252 * (1 - r) + 224 * r));
    }
  }
  KTBStyleFudge::line(g, -1, 0, wg, 0, QColor(0xA0, 0xA0, 0xA0));
}

}  // namespace

QFont KTBStyleFudge::systemFont(int size, bool bold) {
  QFont f = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  f.setPixelSize(std::max(size, 1));
  f.setBold(bold);
  return f;
}

void KTBStyleFudge::line(QPainter& g, int x1, int y1, int x2, int y2, const QColor& colour) {
  if (x1 == x2 || y1 == y2) {
    g.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))), colour);
    return;
  }
  // Bresenham, both ends included.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    g.fillRect(x1, y1, 1, 1, colour);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

QImage KTBStyleFudge::masked(const QImage& icon, const QImage& mask) {
  QImage out = icon.convertToFormat(QImage::Format_ARGB32);
  if (mask.isNull() || mask.size() != icon.size()) return out;
  const QImage grey = mask.convertToFormat(QImage::Format_Grayscale8);
  for (int y = 0; y < out.height(); ++y) {
    auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
    const uchar* m = grey.constScanLine(y);
    for (int x = 0; x < out.width(); ++x)
      px[x] = qRgba(qRed(px[x]), qGreen(px[x]), qBlue(px[x]), qAlpha(px[x]) * (255 - m[x]) / 255);
  }
  return out;
}

void KTBStyleFudge::ToolbarBackground(QPainter& g, KillerToolBar& toolbar) {
  TW_TRAIL("KTBStyleFudge.toolbarBackground");
  barBackground(g, toolbar);
}

void KTBStyleFudge::updateBackground(QPainter& g, KillerToolBar& toolbar, int, int) {
  TW_TRAIL("KTBStyleFudge.updateBackground");
  barBackground(g, toolbar);
}

void KTBStyleFudge::ButtonBackground(QPainter& g, KTBButton& button, KillerToolBar& toolbar, const QString& state) {
  TW_TRAIL("KTBStyleFudge.ButtonBackground");
  if (button.RectControl && toolbar.UseIcon()) return;
  if (toolbar.IsDragging() || toolbar.hasLostFocus) return;
  const FrameSet* set = nullptr;
  if (state == QLatin1String("Down"))
    set = &kDown;
  else if (state == QLatin1String("Over"))
    set = button.Selected ? &kOverSelected : &kOver;
  else if (state == QLatin1String("Selected"))
    set = &kSelected;
  if (!set) return;
  const bool aa = g.testRenderHint(QPainter::Antialiasing);
  g.setRenderHint(QPainter::Antialiasing, false);
  const int L = button.x + 2, T = button.y + 2, fw = button.Width - 4, fh = button.Height - 3;
  const int R = L + fw - 1, B = T + fh - 2;
  toolbar.DrawGradient(g, L + 2, T + 2, fw - 4, cut(fh / 10.0 * 4), QColor(0xEFEFEF), QColor(0xFFFFFF));
  toolbar.DrawGradient(g, L + 2, cut(T + fh / 10.0 * 4), fw - 4, cut(fh - fh / 10.0 * 4 - 4),
                       QColor(set->lowBottom), QColor(set->lowTop));
  struct Seg {
    int role, x1, y1, x2, y2;
  };
  const Seg segs[] = {
      {1, L + 3, T, R - 3, T},         {1, L, T + 3, L, B - 3},         {1, R, T + 3, R, B - 3},
      {1, L + 3, B, R - 3, B},         {2, L, T + 2, L + 2, T},         {2, R - 2, T, R, T + 2},
      {2, L, B - 2, L + 2, B},         {2, R - 2, B, R, B - 2},         {3, L, T + 1, L + 1, T},
      {3, R - 1, T, R, T + 1},         {3, L, B - 1, L + 1, B},         {3, R - 1, B, R, B - 1},
      {4, L + 1, T + 2, L + 2, T + 1}, {4, R - 2, T + 1, R - 1, T + 2}, {4, L + 1, B - 2, L + 2, B - 1},
      {4, R - 2, B - 1, R - 1, B - 2}, {5, R - 1, T + 3, R - 1, B - 3}, {6, L + 1, T + 3, L + 1, B - 3},
      {7, L + 3, T + 1, R - 3, T + 1}, {8, L + 3, B - 1, R - 3, B - 1}, {0, R - 2, B - 1, R - 1, B - 2},
      {9, R - 2, T + 3, R - 2, B - 3}, {10, L + 2, T + 3, L + 2, B - 3}, {11, L + 3, T + 2, R - 3, T + 2},
      {12, L + 3, B - 2, R - 2, B - 2}, {13, L + 3, B - 3, R - 2, B - 3},
  };
  const bool over = set == &kOver || set == &kOverSelected;
  for (const Seg& s : segs) {
    if (s.role == 0 && !over) continue;  // the extra lower-right corner of the hover look
    const int role = s.role == 0 ? 8 : s.role;
    line(g, s.x1, s.y1, s.x2, s.y2, QColor(set->roles[role - 1]));
  }
  g.setRenderHint(QPainter::Antialiasing, aa);
}

void KTBStyleFudge::drawState(QPainter& g, KTBButton& button, KillerToolBar& toolbar, const QString& bgState,
                              const QColor& textColour, const QImage& picture, bool pressed,
                              const QString& faceState) {
  ButtonBackground(g, button, toolbar, bgState);
  setText(g, textColour, 11);
  if (button.RectControl) {
    DrawControl(g, button, toolbar, pressed, faceState);
    return;
  }
  DrawButton(g, button, toolbar, picture, pressed, faceState);
}

QImage KTBStyleFudge::washed(const KTBButton& button, const QColor& wash) {
  QImage copy = masked(button.Icon, button.IconMask);
  if (copy.isNull()) return copy;  // a button without a picture has nothing to wash
  QPainter p(&copy);
  p.setCompositionMode(QPainter::CompositionMode_SourceAtop);  // keeps the icon's shape
  QColor overlay = wash;
  overlay.setAlpha(155);
  p.fillRect(copy.rect(), overlay);
  return copy;
}

void KTBStyleFudge::ButtonNormal(QPainter& g, KTBButton& button, KillerToolBar& toolbar) {
  if (!button.RectControl) button.Icon = masked(button.Icon, button.IconMask);
  drawState(g, button, toolbar, QStringLiteral("Normal"), Qt::black, button.Icon, false, {});
}

void KTBStyleFudge::ButtonSelected(QPainter& g, KTBButton& button, KillerToolBar& toolbar) {
  ButtonBackground(g, button, toolbar, QStringLiteral("Selected"));
  ButtonNormal(g, button, toolbar);
}

void KTBStyleFudge::ButtonOver(QPainter& g, KTBButton& button, KillerToolBar& toolbar) {
  if (toolbar.hasLostFocus) return;
  if (!button.RectControl) button.Icon = masked(button.Icon, button.IconMask);
  drawState(g, button, toolbar, QStringLiteral("Over"), Qt::black, button.Icon, false, {});
}

void KTBStyleFudge::ButtonDown(QPainter& g, KTBButton& button, KillerToolBar& toolbar) {
  const QImage copy = button.RectControl ? QImage() : masked(button.Icon, button.IconMask);
  drawState(g, button, toolbar, QStringLiteral("Down"), QColor(0x78, 0x78, 0x78), copy, true, {});
}

void KTBStyleFudge::ButtonDisabled(QPainter& g, KTBButton& button, KillerToolBar& toolbar) {
  const QImage copy = button.RectControl ? QImage() : washed(button, QColor(0xF0, 0xF0, 0xF0));
  drawState(g, button, toolbar, QStringLiteral("Disabled"), QColor(0xA0, 0xA0, 0xA0), copy, false,
            QStringLiteral("Disabled"));
}

void KTBStyleFudge::ButtonDrag(QPainter& g, KTBButton& button, KillerToolBar& toolbar) {
  const QImage copy = button.RectControl ? QImage() : washed(button, QColor(0xD2, 0xD2, 0xD2));
  drawState(g, button, toolbar, QStringLiteral("Drag"), QColor(0x80, 0x80, 0x80), copy, false, {});
}

void KTBStyleFudge::DrawSpacer(QPainter& g, KTBButton& button, KillerToolBar& toolbar) {
  TW_TRAIL("KTBStyleFudge.DrawSpacer");
  const QColor c(0xBF, 0xBF, 0xC5);
  g.setPen(c);
  if (toolbar.Vertical) {
    const int my = cut(button.y + button.Height / 2.0);
    line(g, button.x + 4, my, button.x + button.Width - 4, my, c);
  } else {
    const int mx = cut(button.x + button.Width / 2.0);
    line(g, mx, button.y + 2, mx, button.y + button.Height - 4, c);
  }
  if (toolbar.IsDragging()) {
    g.setPen(Qt::black);
    const int r = button.x + button.Width - 1, b = button.y + button.Height - 1;
    line(g, button.x, button.y, button.x, b, Qt::black);
    line(g, r, button.y, r, b, Qt::black);
    line(g, button.x, button.y, r, button.y, Qt::black);
    line(g, button.x, b, r, b, Qt::black);
  }
}

int KTBStyleFudge::GetMoreArrowWidth(QPainter& g) {
  QFont f = systemFont(12, g.font().bold());
  g.setFont(f);
  return cut(QFontMetricsF(f).horizontalAdvance(QChar(0x00BB)) + GetButtonGap());
}

void KTBStyleFudge::DrawMoreArrow(QPainter& g, KTBButton&, KillerToolBar& toolbar) {
  TW_TRAIL("KTBStyleFudge.DrawMoreArrow");
  setText(g, toolbar.hasLostFocus ? QColor(0xB4, 0xB4, 0xB4) : QColor(Qt::black), 12, true);
  const int aw = GetMoreArrowWidth(g);
  if (toolbar.Vertical)
    g.drawText(toolbar.width() - aw, g.device()->height() - 6, QString(QChar(0x00BB)));
  else
    g.drawText(toolbar.width() - aw + 4, 12, QString(QChar(0x00BB)));
  QFont f = g.font();
  f.setBold(false);
  g.setFont(f);
}

void KTBStyleFudge::DrawButton(QPainter& g, KTBButton& button, KillerToolBar& toolbar, const QImage& picture,
                               bool pressed, const QString& state) {
  TW_TRAIL("KTBStyleFudge.DrawButton");
  const int gap = GetButtonGap(), ddw = GetDropDownWidth();
  const int p = pressed ? 1 : 0;
  const int X = button.x, Y = button.y, W = button.Width, H = button.Height;
  const int cw = button.Menu && !toolbar.Vertical ? W - ddw : W;
  const int oneLine = stringHeight(g, QStringLiteral("W"), 1024);
  const QString& caption = button.Caption;
  if (toolbar.UseIcon() && toolbar.UseCaption()) {
    if (button.Icon.width() > 16 && (GetCaptionsUnder() || toolbar.Vertical)) {
      if (stringHeight(g, caption, cw - 2 * gap) > oneLine)
        toolbar.DrawMultiLineText(g, caption, X + p, Y + H - gap + 1 + p, cw - gap, cw);
      else
        drawString(g, caption, cut(X + p + (cw - stringWidth(g, caption)) / 2.0), Y + p + H - gap + 1, cw - 2 * gap,
                   false);
      g.drawImage(cut(X + p + (cw - picture.width()) / 2.0), Y + p + 6, picture);
    } else {
      g.drawImage(X + p + gap, cut(Y + p + (H - picture.height()) / 2.0), picture);
      drawString(g, caption, cut(X + p + button.Icon.width() + 1.5 * gap),
                 cut(Y + p + H / 2.0 + stringHeight(g, caption, 255) / 2.0 - 2), cw - 2 * gap - picture.width(), true);
    }
  } else if (toolbar.UseIcon()) {
    QImage image = picture;
    if (button.Name == QLatin1String("color"))
      image = createColorPic(button.buttonColor, button.Enabled, true);
    else if (button.Name == QLatin1String("highlight"))
      image = createColorPic(button.buttonColor, button.Enabled, false);
    g.drawImage(cut(X + p + (cw - image.width()) / 2.0), cut(Y + p + (H - image.height()) / 2.0), image);
  } else {
    if (toolbar.Vertical && stringHeight(g, caption, cw - 2 * gap) > oneLine)
      toolbar.DrawMultiLineText(g, caption, X + p, cut(Y + p + H - 1.5 * gap + 1), cw - gap, cw);
    else
      drawString(g, caption, cut(X + p + (cw - stringWidth(g, caption)) / 2.0),
                 cut(Y + p + H / 2.0 + oneLine / 2.0 - 3), cw - 2 * gap, true);
  }
  if (button.Menu) {
    const QColor fill = state == QLatin1String("Disabled") ? QColor(0x80, 0x80, 0x80) : QColor(Qt::black);
    QPolygon tri;
    int ox, oy;
    if (!toolbar.Vertical) {
      tri << QPoint(0, 4) << QPoint(4, 0) << QPoint(-4, 0);
      ox = X + W - ddw;
      oy = cut(Y + H / 2.0 - 2);
    } else {
      tri << QPoint(2, 2) << QPoint(0, 0) << QPoint(0, 4);
      ox = X + p + W - gap;
      oy = Y + p + 4;
    }
    const bool aa = g.testRenderHint(QPainter::Antialiasing);
    g.setRenderHint(QPainter::Antialiasing, false);
    g.save();
    g.setPen(fill);
    g.setBrush(fill);
    g.drawPolygon(tri.translated(ox, oy));
    g.restore();
    g.setRenderHint(QPainter::Antialiasing, aa);
  }
}

void KTBStyleFudge::DrawControl(QPainter& g, KTBButton& button, KillerToolBar& toolbar, bool pressed,
                                const QString& state) {
  TW_TRAIL("KTBStyleFudge.DrawControl");
  QWidget* ctl = button.RectControl;
  if (!ctl) return;
  const int gap = GetButtonGap();
  const int X = button.x, Y = button.y, W = button.Width, H = button.Height;
  const QString caption = isPushOrBevel(ctl) ? QString() : button.Caption;
  if (pressed && toolbar.UseIcon()) return;
  // The control is the toolbar's child, so its place is in the toolbar's coordinates.
  auto centreX = [&] { ctl->move(cut(X + W / 2.0 - ctl->width() / 2.0), ctl->y()); };
  auto gapX = [&] { ctl->move(X + gap, ctl->y()); };
  auto fullWidth = [&] { ctl->resize(std::max(W - 2 * gap, 1), ctl->height()); };
  auto gapY = [&] { ctl->move(ctl->x(), Y + gap); };
  auto centreY = [&] { ctl->move(ctl->x(), cut(Y + H / 2.0 - ctl->height() / 2.0)); };
  auto barCentreY = [&] { ctl->move(ctl->x(), cut(H / 2.0 - ctl->height() / 2.0)); };
  const int oneLine = stringHeight(g, QStringLiteral("W"), 1024);
  if (toolbar.UseIcon() && toolbar.UseCaption()) {
    if (toolbar.Vertical) {
      if (stringHeight(g, caption, W - 2 * gap) > oneLine)
        toolbar.DrawMultiLineText(g, caption, X, Y + H - gap + 1, W - gap, W);
      else
        drawString(g, caption, cut(X + (W - stringWidth(g, caption)) / 2.0), Y + H - gap + 1, W - 2 * gap, false);
      if (!toolbar.SmallIcon) {
        isPushOrBevel(ctl) ? centreY() : gapY();
        if (isCheckOrRadio(ctl)) {
          centreX();
        } else {
          fullWidth();
          gapX();
        }
      } else if (ctl->width() < W - 2 * gap && !isTextField(ctl)) {
        centreX();
        gapY();
      } else {
        gapX();
        gapY();
        fullWidth();
      }
    } else if (!toolbar.SmallIcon) {
      isPushOrBevel(ctl) ? centreY() : gapY();
      centreX();
      drawString(g, caption, cut(X + W / 2.0 - stringWidth(g, caption) / 2.0), Y + H - gap + 1, 0, false);
    } else {
      drawString(g, caption, X + gap, cut(Y + H / 2.0 + oneLine / 2.0 - 2), 0, false);
      const int gh = g.device()->height();
      if (ctl->height() > gh) ctl->resize(ctl->width(), gh);
      if (isPushOrBevel(ctl))
        centreX();
      else
        ctl->move(cut(X + 2 * gap + stringWidth(g, caption)), ctl->y());
      barCentreY();
    }
  } else if (toolbar.UseIcon()) {
    if (toolbar.Vertical) {
      if (isCheckOrRadio(ctl)) {
        centreX();
        gapY();
      } else {
        gapY();
        fullWidth();
        gapX();
      }
    } else {
      barCentreY();
      fullWidth();
      gapX();
    }
  } else {
    QWidget* win = toolbar.window();
    ctl->move(std::max(win ? win->width() : 0, toolbar.width()), ctl->y());
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    DrawButton(g, button, toolbar, blank, pressed, state);
  }
  if (state == QLatin1String("Disabled")) {
    if (ctl->isEnabled()) ctl->setEnabled(false);
  } else if (!ctl->isEnabled()) {
    ctl->setEnabled(true);
  }
}

QImage KTBStyleFudge::createColorPic(QColor colour, bool enabled, bool withLetter) {
  TW_TRAIL("KTBStyleFudge.createColorPic");
  QImage bar(withLetter ? 12 : 14, withLetter ? 4 : 14, QImage::Format_ARGB32);
  bar.fill(Qt::white);
  if (!enabled) colour = QColor(0x80, 0x80, 0x80);
  {
    QPainter b(&bar);
    QColor c80 = colour, c90 = colour;
    DarkenColorByPercent(0.8, c80);
    DarkenColorByPercent(0.9, c90);
    b.fillRect(0, 0, bar.width(), bar.height(), c80);
    b.fillRect(1, 1, bar.width() - 2, bar.height() - 2, c90);
    if (bar.width() > 4 && bar.height() > 4) b.fillRect(2, 2, bar.width() - 4, bar.height() - 4, colour);
  }
  // White is the see-through colour: a new picture starts transparent.
  QImage pic(16, 16, QImage::Format_ARGB32);
  pic.fill(Qt::transparent);
  QPainter p(&pic);
  if (withLetter) {
    QFont f(QStringLiteral("Times New Roman"));
    f.setPixelSize(14);
    f.setBold(true);
    p.setFont(f);
    p.setPen(enabled ? QColor(Qt::black) : QColor(0x80, 0x80, 0x80));
    const QFontMetrics fm(f);
    p.drawText(cut((16 - fm.horizontalAdvance(QLatin1Char('A'))) / 2.0), fm.ascent() - 4, QStringLiteral("A"));
    p.drawImage(2, 12, bar);
  } else {
    p.drawImage(1, 1, bar);
  }
  return pic;
}

void KTBStyleFudge::DarkenColorByPercent(double factor, QColor& colour) {
  colour = QColor(cut(colour.red() * factor), cut(colour.green() * factor), cut(colour.blue() * factor));
}
