// Draws the program's own interface pictures and writes them as PNG files into the folder named on
// the command line. Run at build time on the offscreen platform; the few captions use one font
// file of fonts-liberation, so the same source always gives the same pixels.
//
// Sizes the program relies on:
// - the seven content icons share one size; each shows up to three marks at fixed places (outline,
//   script, notes from left to right), so a column of them reads at a glance. The script mark sits
//   25 to 44 pixels from the left, the part the title strip's 20-pixel toggle shows.
// - "spiral" is as wide as the 51-pixel binding strip and "edge" as the 11-pixel edge strip; both
//   are tiled downwards, so their top and bottom rows meet.
// - "backArrowMask" is black where "backArrow" shows and white where it does not.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kIconWidth = 58;
constexpr int kIconHeight = 16;
constexpr int kSlotOutline = 12;
constexpr int kSlotScript = 28;
constexpr int kSlotNotes = 44;

const QColor kBorderBlue(127, 157, 185);
const QColor kDarkBlue(14, 48, 158);
const QColor kInk(70, 70, 80);
// Near-white for insides that must stay solid when the row makes pure white see-through.
const QColor kPaper(252, 252, 250);

QImage canvas(int w, int h, const QColor& ground = Qt::white) {
  QImage image(w, h, QImage::Format_ARGB32);
  image.fill(ground);
  return image;
}

void begin(QPainter& p, QImage& image) {
  p.begin(&image);
  p.setRenderHint(QPainter::Antialiasing, true);
}

// An index card with ruled lines: the step's outline.
void outlineMark(QPainter& p, int x) {
  const QRectF card(x + 0.5, 1.5, 11, 13);
  p.setPen(QPen(kDarkBlue, 1));
  p.setBrush(QColor(176, 198, 250));
  p.drawRoundedRect(card, 1.5, 1.5);
  p.setPen(QPen(kDarkBlue, 1));
  p.drawLine(QPointF(x + 3, 4.5), QPointF(x + 9, 4.5));
  p.setPen(QPen(QColor(66, 82, 255), 1));
  for (double y : {7.5, 9.5, 11.5}) p.drawLine(QPointF(x + 3, y), QPointF(x + 9, y));
}

// A page of script with a folded corner: a heading line and an indented speech.
void scriptMark(QPainter& p, int x) {
  QPainterPath page;
  page.moveTo(x + 0.5, 1.5);
  page.lineTo(x + 8.5, 1.5);
  page.lineTo(x + 11.5, 4.5);
  page.lineTo(x + 11.5, 14.5);
  page.lineTo(x + 0.5, 14.5);
  page.closeSubpath();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kPaper);
  p.drawPath(page);
  p.setBrush(QColor(205, 205, 210));
  QPainterPath fold;
  fold.moveTo(x + 8.5, 1.5);
  fold.lineTo(x + 8.5, 4.5);
  fold.lineTo(x + 11.5, 4.5);
  fold.closeSubpath();
  p.drawPath(fold);
  p.setPen(QPen(QColor(20, 20, 20), 1.2));
  p.drawLine(QPointF(x + 2.5, 5), QPointF(x + 7, 5));
  p.setPen(QPen(QColor(120, 120, 130), 1));
  p.drawLine(QPointF(x + 4.5, 8.5), QPointF(x + 7.5, 8.5));
  p.drawLine(QPointF(x + 3, 10.5), QPointF(x + 9.5, 10.5));
  p.drawLine(QPointF(x + 3, 12.5), QPointF(x + 8.5, 12.5));
}

// A yellow note with a turned-up corner: the step's notes.
void notesMark(QPainter& p, int x) {
  QPainterPath note;
  note.moveTo(x + 0.5, 1.5);
  note.lineTo(x + 11.5, 1.5);
  note.lineTo(x + 11.5, 11.5);
  note.lineTo(x + 8.5, 14.5);
  note.lineTo(x + 0.5, 14.5);
  note.closeSubpath();
  p.setPen(QPen(QColor(176, 132, 20), 1));
  p.setBrush(QColor(255, 224, 102));
  p.drawPath(note);
  p.setBrush(QColor(230, 186, 60));
  QPainterPath curl;
  curl.moveTo(x + 11.5, 11.5);
  curl.lineTo(x + 8.5, 11.5);
  curl.lineTo(x + 8.5, 14.5);
  curl.closeSubpath();
  p.drawPath(curl);
  p.setPen(QPen(QColor(190, 140, 30), 1));
  for (double y : {4.5, 7.5}) p.drawLine(QPointF(x + 2.5, y), QPointF(x + 9.5, y));
  p.drawLine(QPointF(x + 2.5, 10.5), QPointF(x + 6.5, 10.5));
}

QImage contentIcon(bool outline, bool script, bool notes) {
  QImage image = canvas(kIconWidth, kIconHeight);
  QPainter p;
  begin(p, image);
  if (outline) outlineMark(p, kSlotOutline);
  if (script) scriptMark(p, kSlotScript);
  if (notes) notesMark(p, kSlotNotes);
  p.end();
  return image;
}

// The ground of the scene list's "Step: n" label: a lavender tag with a notch at its right end.
QImage stepMarker() {
  QImage image = canvas(60, 16);
  QPainter p;
  begin(p, image);
  QPainterPath tag;
  tag.moveTo(0.5, 1.5);
  tag.lineTo(52.5, 1.5);
  tag.lineTo(59.0, 8.0);
  tag.lineTo(52.5, 14.5);
  tag.lineTo(0.5, 14.5);
  tag.closeSubpath();
  QLinearGradient ground(0, 1, 0, 15);
  ground.setColorAt(0, QColor(233, 224, 250));
  ground.setColorAt(1, QColor(206, 190, 240));
  p.setPen(QPen(QColor(131, 81, 193), 1));
  p.setBrush(ground);
  p.drawPath(tag);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(52.5, 8), 1.6, 1.6);
  p.end();
  return image;
}

// Scratch-pad categories, 16 by 16, each on white.
using Draw = std::function<void(QPainter&)>;
QImage category(const Draw& draw) {
  QImage image = canvas(16, 16);
  QPainter p;
  begin(p, image);
  draw(p);
  p.end();
  return image;
}

void noteCategory(QPainter& p) {
  p.setPen(QPen(QColor(176, 132, 20), 1));
  p.setBrush(QColor(255, 224, 102));
  p.drawRect(QRectF(2.5, 2.5, 11, 11));
  p.setPen(QPen(QColor(190, 140, 30), 1));
  for (double y : {5.5, 8.5, 11.0}) p.drawLine(QPointF(4.5, y), QPointF(11.5, y));
}

void characterCategory(QPainter& p) {
  p.setPen(QPen(QColor(40, 70, 140), 1));
  p.setBrush(QColor(110, 150, 225));
  p.drawEllipse(QPointF(8, 5), 3, 3);
  QPainterPath body;
  body.moveTo(2.5, 15);
  body.cubicTo(2.5, 9.5, 13.5, 9.5, 13.5, 15);
  body.closeSubpath();
  p.drawPath(body);
}

void scriptCategory(QPainter& p) { scriptMark(p, 2); }

void storyCategory(QPainter& p) {
  // An open book.
  p.setPen(QPen(QColor(120, 60, 30), 1));
  p.setBrush(kPaper);
  QPainterPath left;
  left.moveTo(8, 4);
  left.cubicTo(6, 2.5, 3, 2.5, 1.5, 3.5);
  left.lineTo(1.5, 13);
  left.cubicTo(3, 12, 6, 12, 8, 13.5);
  left.closeSubpath();
  QPainterPath right;
  right.moveTo(8, 4);
  right.cubicTo(10, 2.5, 13, 2.5, 14.5, 3.5);
  right.lineTo(14.5, 13);
  right.cubicTo(13, 12, 10, 12, 8, 13.5);
  right.closeSubpath();
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(170, 120, 90), 0.8));
  for (double y : {6.0, 8.0, 10.0}) {
    p.drawLine(QPointF(3, y), QPointF(6.5, y + 0.5));
    p.drawLine(QPointF(9.5, y + 0.5), QPointF(13, y));
  }
}

void plotCategory(QPainter& p) {
  // Rising and falling action: a line through three beats.
  p.setPen(QPen(QColor(150, 40, 40), 1.5));
  p.setBrush(Qt::NoBrush);
  const QPointF beats[] = {{1.5, 13}, {5, 9}, {8, 11}, {12, 3}, {14.5, 8}};
  p.drawPolyline(beats, 5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 50, 50));
  for (const QPointF& b : {beats[1], beats[3]}) p.drawEllipse(b, 1.8, 1.8);
}

void developmentCategory(QPainter& p) {
  // A seedling: the idea growing.
  p.setPen(QPen(QColor(60, 120, 40), 1.4));
  p.drawLine(QPointF(8, 15), QPointF(8, 6));
  p.setPen(QPen(QColor(50, 110, 35), 1));
  p.setBrush(QColor(110, 190, 70));
  QPainterPath leftLeaf;
  leftLeaf.moveTo(8, 9);
  leftLeaf.cubicTo(5, 9.5, 2, 7, 2, 4);
  leftLeaf.cubicTo(5, 4, 7.5, 6, 8, 9);
  QPainterPath rightLeaf;
  rightLeaf.moveTo(8, 7);
  rightLeaf.cubicTo(9, 3.5, 11.5, 1.5, 14.5, 1.5);
  rightLeaf.cubicTo(14, 5, 11, 7.5, 8, 7);
  p.drawPath(leftLeaf);
  p.drawPath(rightLeaf);
  p.setPen(QPen(QColor(130, 90, 50), 1));
  p.drawLine(QPointF(4, 14.5), QPointF(12, 14.5));
}

void researchCategory(QPainter& p) {
  // A magnifying glass.
  p.setPen(QPen(QColor(90, 70, 50), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(10, 10), QPointF(14, 14));
  p.setPen(QPen(QColor(60, 60, 70), 1.4));
  QRadialGradient lens(QPointF(5.5, 5.5), 6);
  lens.setColorAt(0, QColor(235, 245, 255));
  lens.setColorAt(1, QColor(160, 200, 235));
  p.setBrush(lens);
  p.drawEllipse(QPointF(6.5, 6.5), 4.8, 4.8);
}

// The arrow of the title strip's toggle, pointing back at the title, and its mask.
QPainterPath arrowShape() {
  QPainterPath arrow;
  arrow.moveTo(0.5, 6);
  arrow.lineTo(6, 0.5);
  arrow.lineTo(6, 3.8);
  arrow.lineTo(11.5, 3.8);
  arrow.lineTo(11.5, 8.2);
  arrow.lineTo(6, 8.2);
  arrow.lineTo(6, 11.5);
  arrow.closeSubpath();
  return arrow;
}

QImage backArrow() {
  QImage image = canvas(12, 12);
  QPainter p;
  begin(p, image);
  QLinearGradient fill(0, 0, 0, 12);
  fill.setColorAt(0, QColor(110, 140, 240));
  fill.setColorAt(1, QColor(40, 70, 200));
  p.setPen(QPen(kDarkBlue, 1));
  p.setBrush(fill);
  p.drawPath(arrowShape());
  p.end();
  return image;
}

QImage backArrowMask() {
  QImage image = canvas(12, 12);
  QPainter p;
  begin(p, image);
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::black);
  p.drawPath(arrowShape());
  p.end();
  return image.convertToFormat(QImage::Format_Grayscale8);
}

// One turn of the notebook's wire: a punched hole near the page and a silver loop over the edge.
QImage spiral() {
  constexpr int w = 51, h = 18;
  QImage image = canvas(w, h);
  QPainter p;
  begin(p, image);
  p.setPen(Qt::NoPen);
  QRadialGradient hole(QPointF(37, 9.5), 3.5);
  hole.setColorAt(0, QColor(70, 70, 80));
  hole.setColorAt(1, QColor(150, 150, 160));
  p.setBrush(hole);
  p.drawEllipse(QPointF(37, 9.5), 3.2, 3.2);
  QPainterPath wire;
  wire.moveTo(37, 9.5);
  wire.cubicTo(30, 1.5, 14, 1.5, 9, 7.5);
  wire.cubicTo(7, 10, 9, 13, 13, 12.5);
  QLinearGradient metal(0, 3, 0, 13);
  metal.setColorAt(0, QColor(235, 235, 240));
  metal.setColorAt(0.5, QColor(150, 152, 160));
  metal.setColorAt(1, QColor(90, 92, 100));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(80, 80, 90), 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(wire);
  p.setPen(QPen(QBrush(metal), 2.0, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(wire);
  p.end();
  return image;
}

// The edges of the pages under the top one: pale lines that darken outwards.
QImage edge() {
  constexpr int w = 11, h = 8;
  QImage image = canvas(w, h);
  const QColor columns[w] = {Qt::white,           QColor(236, 238, 242), Qt::white,
                             QColor(226, 229, 235), Qt::white,           QColor(214, 218, 226),
                             QColor(246, 247, 250), QColor(200, 205, 215), QColor(240, 241, 245),
                             QColor(186, 192, 204), Qt::white};
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y) image.setPixelColor(x, y, columns[x]);
  return image;
}

// A category folder, 16 by 16: a tab and a body, with pages showing when it holds notes, and
// opened towards the viewer.
QImage folder(bool open, bool contents) {
  QImage image = canvas(16, 16, Qt::transparent);
  QPainter p;
  begin(p, image);
  const QColor line(160, 118, 28);
  p.setPen(QPen(line, 1));
  p.setBrush(QColor(240, 196, 92));
  QPainterPath back;
  back.moveTo(1.5, 3.5);
  back.lineTo(6.0, 3.5);
  back.lineTo(7.5, 5.0);
  back.lineTo(14.5, 5.0);
  back.lineTo(14.5, 13.5);
  back.lineTo(1.5, 13.5);
  back.closeSubpath();
  p.drawPath(back);
  if (contents || open) {
    p.setBrush(kPaper);
    p.setPen(QPen(QColor(150, 150, 160), 1));
    p.drawRect(QRectF(3.5, 6.5, 9, 6));
    p.setPen(QPen(QColor(100, 120, 200), 1));
    for (double y : {8.5, 10.5}) p.drawLine(QPointF(5, y), QPointF(11, y));
  }
  p.setPen(QPen(line, 1));
  p.setBrush(QColor(255, 214, 120));
  if (open) {
    QPainterPath front;
    front.moveTo(3.0, 8.5);
    front.lineTo(15.5, 8.5);
    front.lineTo(13.5, 13.5);
    front.lineTo(1.0, 13.5);
    front.closeSubpath();
    p.drawPath(front);
  } else {
    p.drawRect(QRectF(1.5, 7.5, 13, 6));
  }
  p.end();
  return image;
}

// ---- Toolbar icons: 32 by 32, drawn on a see-through ground, shown at 16 ----

QImage icon(const Draw& draw) {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p;
  begin(p, image);
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(p);
  p.end();
  return image;
}

// One tile of the note pad's top: a punched hole on a pale strip, tiled across the header.
QImage sphole() {
  constexpr int w = 24, h = 37;
  QImage image = canvas(w, h, QColor(232, 236, 242));
  QPainter p;
  begin(p, image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 216, 226));
  p.drawRect(QRectF(0, 30, w, 7));
  QRadialGradient hole(QPointF(12, 18.5), 5);
  hole.setColorAt(0, QColor(90, 92, 100));
  hole.setColorAt(1, QColor(170, 174, 184));
  p.setBrush(hole);
  p.drawEllipse(QPointF(12, 18.5), 4.5, 4.5);
  p.setPen(QPen(QColor(150, 152, 160), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 17), QPointF(12, 2));
  p.end();
  return image;
}

void page(QPainter& p, const QRectF& r) {
  QPainterPath sheet;
  sheet.moveTo(r.left(), r.top());
  sheet.lineTo(r.right() - 7, r.top());
  sheet.lineTo(r.right(), r.top() + 7);
  sheet.lineTo(r.right(), r.bottom());
  sheet.lineTo(r.left(), r.bottom());
  sheet.closeSubpath();
  p.setBrush(kPaper);
  p.drawPath(sheet);
  p.drawLine(QPointF(r.right() - 7, r.top()), QPointF(r.right() - 7, r.top() + 7));
  p.drawLine(QPointF(r.right() - 7, r.top() + 7), QPointF(r.right(), r.top() + 7));
  p.setBrush(Qt::NoBrush);
}

void arrow(QPainter& p, const QPointF& from, const QPointF& to) {
  p.drawLine(from, to);
  const QLineF back(to, from);
  for (double turn : {-35.0, 35.0}) {
    QLineF head = back;
    head.setLength(7);
    head.setAngle(back.angle() + turn);
    p.drawLine(head);
  }
}

void lines(QPainter& p, const std::vector<std::pair<double, double>>& spans) {
  double y = 7;
  for (const auto& [x1, x2] : spans) {
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    y += 6;
  }
}

void turnArrow(QPainter& p, bool forward) {
  QPainterPath path;
  const double s = forward ? 1 : -1;
  path.moveTo(16 - 9 * s, 24);
  path.cubicTo(16 - 12 * s, 12, 16 + 4 * s, 6, 16 + 10 * s, 14);
  p.drawPath(path);
  arrow(p, QPointF(16 + 6 * s, 9), QPointF(16 + 11 * s, 15));
}

// The name wizard's delete buttons: a small red circle with a white bar.
QImage removeImage() {
  constexpr int w = 16, h = 16;
  QImage image = canvas(w, h, Qt::transparent);
  QPainter p;
  begin(p, image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(200, 50, 45));
  p.drawEllipse(QRectF(1, 1, 14, 14));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4, 7, 8, 2));
  p.end();
  return image;
}

const std::vector<std::pair<const char*, Draw>>& toolbarIcons() {
  static const std::vector<std::pair<const char*, Draw>> all = {
      {"newdoc", [](QPainter& p) { page(p, QRectF(7, 3, 18, 26)); }},
      {"opendoc",
       [](QPainter& p) {
         QPainterPath folder;
         folder.moveTo(3, 26);
         folder.lineTo(3, 8);
         folder.lineTo(11, 8);
         folder.lineTo(14, 11);
         folder.lineTo(25, 11);
         folder.lineTo(25, 15);
         p.setBrush(QColor(236, 206, 120));
         p.drawPath(folder);
         QPainterPath flap;
         flap.moveTo(3, 26);
         flap.lineTo(8, 15);
         flap.lineTo(29, 15);
         flap.lineTo(24, 26);
         flap.closeSubpath();
         p.drawPath(flap);
       }},
      {"savedoc",
       [](QPainter& p) {
         p.setBrush(QColor(90, 120, 180));
         p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
         p.setBrush(kPaper);
         p.drawRect(QRectF(10, 5, 12, 8));
         p.drawRect(QRectF(9, 18, 14, 9));
       }},
      {"printer",
       [](QPainter& p) {
         page(p, QRectF(9, 3, 14, 10));
         p.setBrush(QColor(200, 200, 205));
         p.drawRoundedRect(QRectF(4, 12, 24, 11), 2, 2);
         p.setBrush(kPaper);
         p.drawRect(QRectF(9, 19, 14, 9));
       }},
      {"cut",
       [](QPainter& p) {
         p.drawEllipse(QRectF(5, 20, 8, 8));
         p.drawEllipse(QRectF(19, 20, 8, 8));
         p.drawLine(QPointF(12, 21), QPointF(22, 4));
         p.drawLine(QPointF(20, 21), QPointF(10, 4));
       }},
      {"copy",
       [](QPainter& p) {
         page(p, QRectF(4, 3, 15, 20));
         page(p, QRectF(13, 9, 15, 20));
       }},
      {"paste",
       [](QPainter& p) {
         p.setBrush(QColor(200, 160, 100));
         p.drawRoundedRect(QRectF(5, 6, 20, 23), 2, 2);
         p.setBrush(kInk);
         p.drawRect(QRectF(11, 3, 8, 5));
         p.setBrush(Qt::NoBrush);
         page(p, QRectF(13, 13, 15, 17));
       }},
      {"spellcheck",
       [](QPainter& p) {
         lines(p, {{4, 20}, {4, 14}});
         p.setPen(QPen(QColor(40, 140, 60), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
         p.drawPolyline(QPolygonF{QPointF(10, 22), QPointF(16, 28), QPointF(28, 12)});
       }},
      {"thesaurus",
       [](QPainter& p) {
         p.setBrush(QColor(150, 60, 60));
         p.drawRoundedRect(QRectF(6, 3, 20, 26), 2, 2);
         p.setPen(QPen(kPaper, 2));
         p.drawLine(QPointF(11, 10), QPointF(21, 10));
         p.drawLine(QPointF(11, 15), QPointF(19, 15));
       }},
      {"find",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 2.6));
         p.drawEllipse(QRectF(5, 5, 15, 15));
         p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(18, 18), QPointF(27, 27));
       }},
      {"undo", [](QPainter& p) { turnArrow(p, false); }},
      {"redo", [](QPainter& p) { turnArrow(p, true); }},
      {"bold",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
         QPainterPath b;
         b.moveTo(9, 4);
         b.lineTo(9, 28);
         b.moveTo(9, 5);
         b.lineTo(17, 5);
         b.cubicTo(24, 5, 24, 15, 17, 15);
         b.lineTo(9, 15);
         b.moveTo(17, 15);
         b.cubicTo(26, 15, 26, 27, 17, 27);
         b.lineTo(9, 27);
         p.drawPath(b);
       }},
      {"italic",
       [](QPainter& p) {
         p.drawLine(QPointF(19, 5), QPointF(13, 27));
         p.drawLine(QPointF(14, 5), QPointF(24, 5));
         p.drawLine(QPointF(8, 27), QPointF(18, 27));
       }},
      {"underline",
       [](QPainter& p) {
         QPainterPath u;
         u.moveTo(9, 4);
         u.lineTo(9, 16);
         u.cubicTo(9, 25, 23, 25, 23, 16);
         u.lineTo(23, 4);
         p.drawPath(u);
         p.drawLine(QPointF(6, 28), QPointF(26, 28));
       }},
      {"togglecase",
       [](QPainter& p) {
         p.drawPolyline(QPolygonF{QPointF(3, 26), QPointF(10, 6), QPointF(17, 26)});
         p.drawLine(QPointF(6, 19), QPointF(14, 19));
         p.drawEllipse(QRectF(19, 16, 8, 10));
         p.drawLine(QPointF(27, 15), QPointF(27, 26));
       }},
      {"strikeout",
       [](QPainter& p) {
         QPainterPath s;
         s.moveTo(23, 8);
         s.cubicTo(19, 2, 8, 4, 9, 10);
         s.cubicTo(10, 16, 23, 15, 23, 22);
         s.cubicTo(23, 29, 11, 29, 8, 23);
         p.drawPath(s);
         p.setPen(QPen(QColor(200, 40, 40), 2.2));
         p.drawLine(QPointF(4, 16), QPointF(28, 16));
       }},
      {"leftalign", [](QPainter& p) { lines(p, {{4, 28}, {4, 20}, {4, 26}, {4, 16}}); }},
      {"centeralign", [](QPainter& p) { lines(p, {{4, 28}, {9, 23}, {6, 26}, {11, 21}}); }},
      {"rightalign", [](QPainter& p) { lines(p, {{4, 28}, {12, 28}, {6, 28}, {16, 28}}); }},
      {"justifyalign", [](QPainter& p) { lines(p, {{4, 28}, {4, 28}, {4, 28}, {4, 20}}); }},
      {"splitscreen",
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(3, 5, 26, 22));
         p.drawLine(QPointF(19, 5), QPointF(19, 27));
       }},
      {"first",
       [](QPainter& p) {
         p.drawLine(QPointF(7, 6), QPointF(7, 26));
         p.drawPolyline(QPolygonF{QPointF(24, 6), QPointF(12, 16), QPointF(24, 26)});
       }},
      {"back", [](QPainter& p) { p.drawPolyline(QPolygonF{QPointF(21, 6), QPointF(10, 16), QPointF(21, 26)}); }},
      {"add",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(16, 6), QPointF(16, 26));
         p.drawLine(QPointF(6, 16), QPointF(26, 16));
       }},
      {"delete",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(6, 16), QPointF(26, 16));
       }},
      {"forward", [](QPainter& p) { p.drawPolyline(QPolygonF{QPointF(11, 6), QPointF(22, 16), QPointF(11, 26)}); }},
      {"last",
       [](QPainter& p) {
         p.drawLine(QPointF(25, 6), QPointF(25, 26));
         p.drawPolyline(QPolygonF{QPointF(8, 6), QPointF(20, 16), QPointF(8, 26)});
       }},
      {"up", [](QPainter& p) { arrow(p, QPointF(16, 27), QPointF(16, 5)); }},
      {"down", [](QPainter& p) { arrow(p, QPointF(16, 5), QPointF(16, 27)); }},
      // The print preview's toolbar.
      {"printerpreview",
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(9, 4, 14, 9));
         p.drawRect(QRectF(4, 12, 24, 10));
         p.drawRect(QRectF(9, 19, 14, 9));
         p.drawLine(QPointF(12, 23), QPointF(20, 23));
       }},
      {"cog",
       [](QPainter& p) {
         for (int i = 0; i < 8; ++i) {
           const double a = i * 3.14159265 / 4;
           p.drawLine(QPointF(16 + 8 * std::cos(a), 16 + 8 * std::sin(a)), QPointF(16 + 12 * std::cos(a), 16 + 12 * std::sin(a)));
         }
         p.drawEllipse(QPointF(16, 16), 8, 8);
         p.drawEllipse(QPointF(16, 16), 3, 3);
       }},
      {"firstIcon",
       [](QPainter& p) {
         p.drawLine(QPointF(7, 6), QPointF(7, 26));
         p.drawPolyline(QPolygonF{QPointF(24, 6), QPointF(12, 16), QPointF(24, 26)});
       }},
      {"backIcon", [](QPainter& p) { p.drawPolyline(QPolygonF{QPointF(21, 6), QPointF(10, 16), QPointF(21, 26)}); }},
      {"forwardIcon", [](QPainter& p) { p.drawPolyline(QPolygonF{QPointF(11, 6), QPointF(22, 16), QPointF(11, 26)}); }},
      {"lastIcon",
       [](QPainter& p) {
         p.drawLine(QPointF(25, 6), QPointF(25, 26));
         p.drawPolyline(QPolygonF{QPointF(8, 6), QPointF(20, 16), QPointF(8, 26)});
       }},
      {"singlepage",
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(9, 4, 14, 24));
       }},
      {"doublepage",
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(3, 6, 12, 20));
         p.drawRect(QRectF(17, 6, 12, 20));
       }},
      {"fullpageicon",
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(9, 4, 14, 24));
         arrow(p, QPointF(16, 13), QPointF(16, 6));
         arrow(p, QPointF(16, 19), QPointF(16, 26));
       }},
      {"pagewidthicon",
       [](QPainter& p) {
         p.setBrush(kPaper);
         p.drawRect(QRectF(4, 8, 24, 16));
         arrow(p, QPointF(13, 16), QPointF(6, 16));
         arrow(p, QPointF(19, 16), QPointF(26, 16));
       }},
      {"zoomin",
       [](QPainter& p) {
         p.drawEllipse(QPointF(13, 13), 8, 8);
         p.drawLine(QPointF(19, 19), QPointF(27, 27));
         p.drawLine(QPointF(9, 13), QPointF(17, 13));
         p.drawLine(QPointF(13, 9), QPointF(13, 17));
       }},
      {"zoomout",
       [](QPainter& p) {
         p.drawEllipse(QPointF(13, 13), 8, 8);
         p.drawLine(QPointF(19, 19), QPointF(27, 27));
         p.drawLine(QPointF(9, 13), QPointF(17, 13));
       }},
      {"fullscreenicon",
       [](QPainter& p) {
         p.drawRect(QRectF(4, 6, 24, 20));
         arrow(p, QPointF(12, 14), QPointF(7, 9));
         arrow(p, QPointF(20, 18), QPointF(25, 23));
       }},
      {"closepreview",
       [](QPainter& p) {
         p.setPen(QPen(QColor(180, 40, 40), 3.2, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(8, 8), QPointF(24, 24));
         p.drawLine(QPointF(24, 8), QPointF(8, 24));
       }},
  };
  return all;
}

// The thesaurus window's back and forward buttons: a turning arrow, blue when it can be pressed,
// grey when not, 16 by 16 on a see-through ground; the mask is the arrow in black on white.
QImage historyArrow(bool forward, const QColor& ink, bool mask) {
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(mask ? QColor(Qt::white) : QColor(Qt::transparent));
  QPainter p;
  begin(p, image);
  p.scale(0.5, 0.5);
  p.setPen(QPen(mask ? QColor(Qt::black) : ink, mask ? 5.0 : 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  turnArrow(p, forward);
  p.end();
  return mask ? image.convertToFormat(QImage::Format_Grayscale8) : image;
}

// The option pane's pictures. The disclosure marks are 20 x 18: a triangle pointing right on a
// closed section, down on an open one; their masks are black where the mark shows. The state
// pictures sit on white (made see-through when loaded): a 24 x 24 radio circle, and a 24 x 32 check
// box whose square's inside is exactly 18 x 18 at (3, 9), where a colour swatch is filled.
QPolygonF drawerTriangle(bool open) {
  if (open) return QPolygonF{QPointF(5, 6), QPointF(15, 6), QPointF(10, 12)};
  return QPolygonF{QPointF(7, 4), QPointF(13, 9), QPointF(7, 14)};
}

QImage drawer(bool open, bool mask) {
  QImage image = canvas(20, 18);
  QPainter p;
  begin(p, image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);
  p.setBrush(mask ? QColor(Qt::black) : QColor(90, 90, 96));
  p.drawPolygon(drawerTriangle(open));
  p.end();
  return image;
}

QImage radioState(bool on) {
  QImage image = canvas(24, 24);
  QPainter p;
  begin(p, image);
  p.setPen(QPen(QColor(110, 110, 118), 1.2));
  p.setBrush(kPaper);
  p.drawEllipse(QRectF(2.5, 2.5, 19, 19));
  if (on) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 200));
    p.drawEllipse(QRectF(7, 7, 10, 10));
  }
  p.end();
  return image;
}

QImage checkboxState(bool on) {
  QImage image = canvas(24, 32);
  QPainter p;
  begin(p, image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(QColor(110, 110, 118), 1));
  p.setBrush(kPaper);
  p.drawRect(QRect(2, 8, 19, 19));
  if (on) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(30, 100, 200), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(6.5, 17.5), QPointF(10.5, 22), QPointF(17.5, 12.5)});
  }
  p.end();
  return image;
}

// ---- Toolbar strips: the 32 x 32 icon on the left, its mask (black where it shows) on the right ----

QImage strip(const QImage& icon) {
  QImage image = canvas(icon.width() * 2, icon.height(), Qt::transparent);
  QPainter p(&image);
  p.drawImage(0, 0, icon);
  p.fillRect(QRect(icon.width(), 0, icon.width(), icon.height()), Qt::white);
  p.end();
  for (int y = 0; y < icon.height(); ++y)
    for (int x = 0; x < icon.width(); ++x)
      if (qAlpha(icon.pixel(x, y)) >= 96) image.setPixel(icon.width() + x, y, qRgb(0, 0, 0));
  return image;
}

// ---- The panel tab strip and the main window's divider ----

QImage tabBackground() {
  QImage image = canvas(4, 20);
  QPainter p(&image);
  QLinearGradient ground(0, 0, 0, 20);
  ground.setColorAt(0, QColor(214, 218, 226));
  ground.setColorAt(1, QColor(188, 194, 206));
  p.fillRect(image.rect(), ground);
  p.setPen(QColor(150, 156, 170));
  p.drawLine(0, 19, 3, 19);
  p.end();
  return image;
}

// A tab with rounded top corners on a see-through ground; the selected one is blue.
QImage tab(int w, int h, bool selected) {
  QImage image = canvas(w, h, Qt::transparent);
  QPainter p;
  begin(p, image);
  QPainterPath shape;
  const double r = h / 4.0;
  shape.moveTo(0.5, h);
  shape.lineTo(0.5, r + 0.5);
  shape.quadTo(0.5, 0.5, r + 0.5, 0.5);
  shape.lineTo(w - r - 0.5, 0.5);
  shape.quadTo(w - 0.5, 0.5, w - 0.5, r + 0.5);
  shape.lineTo(w - 0.5, h);
  QLinearGradient ground(0, 0, 0, h);
  if (selected) {
    ground.setColorAt(0, QColor(150, 190, 245));
    ground.setColorAt(1, QColor(70, 125, 215));
  } else {
    ground.setColorAt(0, QColor(242, 243, 246));
    ground.setColorAt(1, QColor(205, 208, 216));
  }
  p.setPen(QPen(selected ? QColor(40, 85, 170) : QColor(140, 145, 158), 1));
  p.setBrush(ground);
  p.drawPath(shape);
  p.end();
  return image;
}

QImage splitter() {
  QImage image = canvas(9, 32);
  QPainter p(&image);
  QLinearGradient ground(0, 0, 9, 0);
  ground.setColorAt(0, QColor(238, 240, 244));
  ground.setColorAt(0.5, QColor(214, 218, 226));
  ground.setColorAt(1, QColor(186, 190, 200));
  p.fillRect(image.rect(), ground);
  p.setPen(QColor(150, 154, 166));
  p.drawLine(8, 0, 8, 31);
  p.end();
  return image;
}

// The divider's grip: three dots on the left square, their mask on the right.
QImage dimple() {
  QImage image = canvas(14, 7);
  for (int y : {1, 3, 5}) {
    image.setPixel(3, y, qRgb(90, 94, 106));
    image.setPixel(4, y, qRgb(236, 238, 243));
    image.setPixel(7 + 3, y, qRgb(0, 0, 0));
    image.setPixel(7 + 4, y, qRgb(0, 0, 0));
  }
  return image;
}

// ---- The status bar ----

QImage progressPattern() {
  QImage image = canvas(16, 14, QColor(120, 160, 230));
  QPainter p;
  begin(p, image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(70, 110, 200));
  // One diagonal band that meets its neighbours when the tile repeats.
  for (int dx : {-16, 0, 16})
    p.drawPolygon(QPolygonF{QPointF(dx + 0, 14), QPointF(dx + 8, 14), QPointF(dx + 16, 0), QPointF(dx + 8, 0)});
  p.end();
  return image;
}

// The left edge of a status-bar section: a chevron pointing into it.
QImage sectionArrow(const QColor& ink) {
  QImage image = canvas(10, 25);
  QPainter p;
  begin(p, image);
  p.setPen(Qt::NoPen);
  p.setBrush(ink);
  p.drawPolygon(QPolygonF{QPointF(0, 0), QPointF(3, 0), QPointF(10, 12.5), QPointF(3, 25), QPointF(0, 25),
                          QPointF(7, 12.5)});
  p.end();
  return image;
}

// Small black triangles on white, made see-through when loaded.
QImage triangle(int w, int h, const QPolygonF& shape) {
  QImage image = canvas(w, h);
  QPainter p(&image);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(40, 40, 48));
  p.drawPolygon(shape);
  p.end();
  return image;
}

// ---- Splash, tip and tour ----

QFont captionFont(int pixels, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(pixels);
  font.setBold(bold);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QImage ball(const QColor& light, const QColor& dark) {
  QImage image = canvas(26, 26);
  QPainter p;
  begin(p, image);
  QRadialGradient shade(QPointF(10, 9), 14);
  shade.setColorAt(0, light);
  shade.setColorAt(1, dark);
  p.setPen(Qt::NoPen);
  p.setBrush(shade);
  p.drawEllipse(QRectF(2, 2, 22, 22));
  p.end();
  return image;
}

// A page of script on a slanted stack, the program's mark.
void scriptPage(QPainter& p, const QRectF& r) {
  p.setPen(QPen(QColor(120, 120, 130), 1));
  p.setBrush(QColor(250, 250, 246));
  p.drawRect(r);
  p.setPen(QPen(QColor(90, 90, 100), std::max(1.0, r.height() / 60)));
  const double step = r.height() / 10;
  for (int i = 1; i < 9; ++i) {
    const bool dialogue = i % 3 != 1;
    const double x1 = r.left() + r.width() * (dialogue ? 0.3 : 0.12);
    const double x2 = r.right() - r.width() * (dialogue ? 0.3 : 0.12);
    p.drawLine(QPointF(x1, r.top() + step * i), QPointF(x2, r.top() + step * i));
  }
}

QImage splash() {
  QImage image = canvas(500, 325);
  QPainter p;
  begin(p, image);
  QLinearGradient sky(0, 0, 0, 325);
  sky.setColorAt(0, QColor(28, 52, 110));
  sky.setColorAt(1, QColor(70, 110, 180));
  p.fillRect(image.rect(), sky);
  p.save();
  p.translate(360, 60);
  p.rotate(8);
  scriptPage(p, QRectF(0, 0, 100, 130));
  p.restore();
  p.setPen(QColor(255, 255, 255));
  p.setFont(captionFont(52, true));
  p.drawText(QRectF(40, 60, 320, 70), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Tellwick"));
  p.setFont(captionFont(18));
  p.setPen(QColor(210, 222, 245));
  p.drawText(QRectF(42, 130, 320, 30), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Write the story. Shape the script."));
  p.end();
  return image;
}

QImage lightbulb() {
  QImage image = canvas(39, 55);
  QPainter p;
  begin(p, image);
  QRadialGradient glass(QPointF(17, 16), 18);
  glass.setColorAt(0, QColor(255, 250, 200));
  glass.setColorAt(1, QColor(250, 210, 60));
  p.setPen(QPen(QColor(170, 130, 20), 1.2));
  p.setBrush(glass);
  QPainterPath bulb;
  bulb.moveTo(13, 38);
  bulb.cubicTo(13, 30, 3, 26, 3, 17);
  bulb.cubicTo(3, 8, 10, 2, 19.5, 2);
  bulb.cubicTo(29, 2, 36, 8, 36, 17);
  bulb.cubicTo(36, 26, 26, 30, 26, 38);
  bulb.closeSubpath();
  p.drawPath(bulb);
  p.setBrush(QColor(150, 150, 160));
  p.setPen(QPen(QColor(90, 90, 100), 1));
  for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(13, 39 + i * 4, 13, 4), 1.5, 1.5);
  p.drawRoundedRect(QRectF(16, 51, 7, 3), 1, 1);
  p.end();
  return image;
}

QImage tourButton(bool current) {
  QImage image = canvas(80, 25, Qt::transparent);
  QPainter p;
  begin(p, image);
  QLinearGradient ground(0, 0, 0, 25);
  ground.setColorAt(0, current ? QColor(140, 185, 245) : QColor(245, 245, 248));
  ground.setColorAt(1, current ? QColor(50, 110, 210) : QColor(200, 203, 212));
  p.setPen(QPen(current ? QColor(35, 80, 165) : QColor(140, 144, 156), 1));
  p.setBrush(ground);
  p.drawRoundedRect(QRectF(0.5, 0.5, 79, 24), 11, 11);
  p.end();
  return image;
}

// A tour page: a window frame with a sketch of one area and our caption above it.
QImage tourPage(const QString& caption, const Draw& sketch) {
  QImage image = canvas(438, 305);
  QPainter p;
  begin(p, image);
  p.setPen(QColor(40, 60, 110));
  p.setFont(captionFont(20, true));
  p.drawText(QRectF(0, 6, 438, 30), Qt::AlignCenter, caption);
  const QRectF frame(19.5, 44.5, 399, 250);
  p.setPen(QPen(QColor(130, 134, 146), 1));
  p.setBrush(QColor(246, 247, 250));
  p.drawRoundedRect(frame, 6, 6);
  p.setBrush(QColor(214, 218, 226));
  p.drawRect(QRectF(frame.left(), frame.top(), frame.width(), 18));
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 3; ++i) {
    p.setBrush(QList<QColor>{QColor(230, 90, 80), QColor(240, 190, 60), QColor(100, 190, 90)}[i]);
    p.drawEllipse(QPointF(frame.left() + 12 + i * 14, frame.top() + 9), 4, 4);
  }
  p.save();
  p.translate(frame.left(), frame.top() + 18);
  p.setPen(QPen(kInk, 1.5));
  p.setFont(captionFont(13));
  sketch(p);
  p.restore();
  p.end();
  return image;
}

// Sketch helpers inside a 399 x 232 window body.
void cards(QPainter& p, int rows) {
  for (int i = 0; i < rows; ++i) {
    p.setBrush(i == 1 ? QColor(206, 224, 250) : QColor(255, 255, 255));
    p.drawRect(QRectF(14, 14 + i * 34, 120, 28));
    p.drawLine(QPointF(22, 24 + i * 34), QPointF(110, 24 + i * 34));
  }
}

void scriptLines(QPainter& p, const QRectF& r) {
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(r);
  double y = r.top() + 16;
  int i = 0;
  while (y < r.bottom() - 8) {
    const bool dialogue = i % 3 == 2;
    const double x1 = r.left() + (dialogue ? r.width() * 0.25 : 12);
    const double x2 = r.right() - (dialogue ? r.width() * 0.25 : 12);
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    y += 14;
    ++i;
  }
}

void label(QPainter& p, const QRectF& r, const char* text) {
  p.save();
  p.setPen(QColor(30, 90, 200));
  p.drawText(r, Qt::AlignCenter, QString::fromUtf8(text));
  p.restore();
}

std::vector<std::pair<const char*, QImage>> tourPages() {
  return {
      {"tellwick-overviewPic", tourPage(QStringLiteral("Plan, write and polish"),
                                        [](QPainter& p) {
                                          cards(p, 5);
                                          scriptLines(p, QRectF(150, 14, 235, 200));
                                          label(p, QRectF(14, 190, 120, 20), "Steps");
                                        })},
      {"tellwick-interfacePic", tourPage(QStringLiteral("Toolbars, tabs and views"),
                                         [](QPainter& p) {
                                           p.setBrush(QColor(228, 231, 238));
                                           p.drawRect(QRectF(0, 0, 399, 22));
                                           for (int i = 0; i < 9; ++i) p.drawRect(QRectF(8 + i * 24, 4, 16, 14));
                                           for (int i = 0; i < 6; ++i) {
                                             p.setBrush(i == 0 ? QColor(110, 160, 230) : QColor(236, 238, 242));
                                             p.drawRoundedRect(QRectF(8 + i * 64, 28, 60, 16), 4, 4);
                                           }
                                           scriptLines(p, QRectF(8, 52, 383, 170));
                                         })},
      {"tellwick-outlinePic", tourPage(QStringLiteral("Outline your story in steps"),
                                       [](QPainter& p) {
                                         cards(p, 6);
                                         p.setBrush(QColor(255, 255, 255));
                                         p.drawRect(QRectF(150, 14, 235, 200));
                                         label(p, QRectF(150, 20, 235, 20), "Step outline");
                                       })},
      {"tellwick-charactersPic", tourPage(QStringLiteral("Keep your characters at hand"),
                                          [](QPainter& p) {
                                            for (int i = 0; i < 3; ++i) {
                                              p.setBrush(QColor(250, 236, 200));
                                              p.drawEllipse(QRectF(30 + i * 120, 30, 60, 60));
                                              p.drawRect(QRectF(14 + i * 120, 110, 92, 90));
                                            }
                                          })},
      {"tellwick-screenplayPic", tourPage(QStringLiteral("Format as you type"),
                                          [](QPainter& p) { scriptLines(p, QRectF(60, 10, 280, 210)); })},
      {"tellwick-organizePic", tourPage(QStringLiteral("Move scenes in the list"),
                                        [](QPainter& p) {
                                          cards(p, 6);
                                          arrow(p, QPointF(170, 150), QPointF(170, 60));
                                          scriptLines(p, QRectF(200, 14, 185, 200));
                                        })},
      {"tellwick-glossaryPic", tourPage(QStringLiteral("Look up film terms"),
                                        [](QPainter& p) {
                                          p.setBrush(QColor(255, 255, 255));
                                          p.drawRect(QRectF(14, 14, 110, 200));
                                          for (int i = 0; i < 10; ++i)
                                            p.drawLine(QPointF(22, 30 + i * 18), QPointF(100, 30 + i * 18));
                                          scriptLines(p, QRectF(140, 14, 245, 200));
                                        })},
      {"tellwick-presentPic", tourPage(QStringLiteral("Print and share your script"),
                                       [](QPainter& p) {
                                         for (int i = 0; i < 3; ++i) scriptPage(p, QRectF(40 + i * 115, 20 + i * 8, 95, 125));
                                         label(p, QRectF(0, 170, 399, 30), "PDF \u00B7 RTF \u00B7 HTML \u00B7 Text");
                                       })},
  };
}

// The program's icon: a page of script over a blue disc; its mask is black where it shows.
QPainterPath appIconShape() {
  QPainterPath shape;
  shape.addEllipse(QRectF(2, 2, 60, 60));
  return shape;
}

QImage appIcon(bool mask) {
  QImage image = canvas(64, 64);
  QPainter p;
  begin(p, image);
  if (mask) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(appIconShape(), Qt::black);
    p.end();
    return image;
  }
  QRadialGradient disc(QPointF(26, 22), 40);
  disc.setColorAt(0, QColor(110, 160, 235));
  disc.setColorAt(1, QColor(25, 60, 150));
  p.fillPath(appIconShape(), disc);
  p.save();
  p.translate(21, 12);
  p.rotate(6);
  scriptPage(p, QRectF(0, 0, 26, 36));
  p.restore();
  p.end();
  return image;
}

// The editor's drag cursors, 16 x 16 with the arrow's tip at (1, 1): an arrow with a small page
// (text may be dropped here) and an arrow with a barred circle (it may not).
QImage dragCursor(bool allowed) {
  QImage image = canvas(16, 16, Qt::transparent);
  QPainter p;
  begin(p, image);
  QPainterPath arrowShape;
  arrowShape.moveTo(1, 1);
  arrowShape.lineTo(1, 12);
  arrowShape.lineTo(4, 9.5);
  arrowShape.lineTo(6.5, 14);
  arrowShape.lineTo(8, 13);
  arrowShape.lineTo(6, 8.5);
  arrowShape.lineTo(9.5, 8.5);
  arrowShape.closeSubpath();
  p.setPen(QPen(Qt::white, 1));
  p.setBrush(Qt::black);
  p.drawPath(arrowShape);
  if (allowed) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(9.5, 9.5, 5, 5));
  } else {
    p.setPen(QPen(QColor(200, 30, 30), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(12, 12), 3.2, 3.2);
    p.drawLine(QPointF(9.8, 14.2), QPointF(14.2, 9.8));
  }
  p.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // Captions use one known font file, so the pictures come out the same on every machine.
  QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"));
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  const QDir out(QString::fromLocal8Bit(argv[1]));
  if (!QDir().mkpath(out.path())) {
    std::fprintf(stderr, "cannot make %s\n", argv[1]);
    return 1;
  }
  const struct {
    const char* name;
    QImage image;
  } pictures[] = {
      {"oicon", contentIcon(true, false, false)},
      {"sicon", contentIcon(false, true, false)},
      {"nicon", contentIcon(false, false, true)},
      {"osicon", contentIcon(true, true, false)},
      {"onicon", contentIcon(true, false, true)},
      {"snicon", contentIcon(false, true, true)},
      {"osnicon", contentIcon(true, true, true)},
      {"stepmarker", stepMarker()},
      {"sp_notes", category(noteCategory)},
      {"sp_character", category(characterCategory)},
      {"sp_script", category(scriptCategory)},
      {"sp_story", category(storyCategory)},
      {"sp_plot", category(plotCategory)},
      {"sp_development", category(developmentCategory)},
      {"sp_research", category(researchCategory)},
      {"backArrow", backArrow()},
      {"backArrowMask", backArrowMask()},
      {"spiral", spiral()},
      {"edge", edge()},
      {"sp_folder", folder(false, false)},
      {"sp_folder_contents", folder(false, true)},
      {"sp_folder_open", folder(true, true)},
      {"sphole", sphole()},
      {"undoThes", historyArrow(false, QColor(30, 90, 200), false)},
      {"undoThesgrey", historyArrow(false, QColor(170, 170, 175), false)},
      {"undoThesmask", historyArrow(false, Qt::black, true)},
      {"redoThes", historyArrow(true, QColor(30, 90, 200), false)},
      {"redoThesgrey", historyArrow(true, QColor(170, 170, 175), false)},
      {"redoThesmask", historyArrow(true, Qt::black, true)},
      {"OpenDrawer", drawer(false, false)},
      {"OpenDrawerMask", drawer(false, true)},
      {"CloseDrawer", drawer(true, false)},
      {"CloseDrawerMask", drawer(true, true)},
      {"radioon", radioState(true)},
      {"radiooff", radioState(false)},
      {"checkboxon", checkboxState(true)},
      {"checkboxoff", checkboxState(false)},
      {"RemoveImage", removeImage()},
      {"tabbg", tabBackground()},
      {"greytabsmall", tab(78, 20, false)},
      {"bluetabsmall", tab(78, 20, true)},
      {"greytab", tab(104, 30, false)},
      {"bluetab", tab(104, 30, true)},
      {"splitter", splitter()},
      {"dimple", dimple()},
      {"progresspattern3", progressPattern()},
      {"purplearrow", sectionArrow(QColor(131, 81, 193))},
      {"greyarrow", sectionArrow(QColor(150, 152, 160))},
      {"arrow-down", triangle(9, 5, QPolygonF{QPointF(0, 0), QPointF(9, 0), QPointF(4.5, 5)})},
      {"arrow", triangle(8, 9, QPolygonF{QPointF(1, 0), QPointF(8, 4.5), QPointF(1, 9)})},
      {"tellwick-splash", splash()},
      {"greyball", ball(QColor(235, 236, 240), QColor(140, 144, 156))},
      {"blueball", ball(QColor(170, 205, 250), QColor(30, 80, 190))},
      {"lightbulb", lightbulb()},
      {"gsbuttonblue", tourButton(true)},
      {"gsbuttongrey", tourButton(false)},
      {"OSXIcon64x64", appIcon(false)},
      {"OSXIcon64x64Mask", appIcon(true)},
      {"DragArrow", dragCursor(true)},
      {"NoDrag", dragCursor(false)},
  };
  for (const auto& [name, draw] : toolbarIcons()) {
    const QString file = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!strip(icon(draw)).save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  for (const auto& [name, image] : tourPages()) {
    const QString file = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!image.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  for (const auto& picture : pictures) {
    const QString file = out.filePath(QString::fromLatin1(picture.name) + QStringLiteral(".png"));
    if (!picture.image.save(file, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
