// Draws the program's own interface pictures and writes them as PNG files into the folder named on
// the command line. Run at build time on the offscreen platform; the pictures use no fonts, so the
// same source always gives the same pixels.
//
// Sizes the program relies on:
// - the seven content icons share one size; each shows up to three marks at fixed places (outline,
//   script, notes from left to right), so a column of them reads at a glance. The script mark sits
//   25 to 44 pixels from the left, the part the title strip's 20-pixel toggle shows.
// - "spiral" is as wide as the 51-pixel binding strip and "edge" as the 11-pixel edge strip; both
//   are tiled downwards, so their top and bottom rows meet.
// - "backArrowMask" is black where "backArrow" shows and white where it does not.
#include <QDir>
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
  QImage image = canvas(16, 16);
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
      {"firststep",
       [](QPainter& p) {
         p.drawLine(QPointF(7, 6), QPointF(7, 26));
         p.drawPolyline(QPolygonF{QPointF(24, 6), QPointF(12, 16), QPointF(24, 26)});
       }},
      {"stepback", [](QPainter& p) { p.drawPolyline(QPolygonF{QPointF(21, 6), QPointF(10, 16), QPointF(21, 26)}); }},
      {"addstep",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(16, 6), QPointF(16, 26));
         p.drawLine(QPointF(6, 16), QPointF(26, 16));
       }},
      {"deletestep",
       [](QPainter& p) {
         p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
         p.drawLine(QPointF(6, 16), QPointF(26, 16));
       }},
      {"stepforward", [](QPainter& p) { p.drawPolyline(QPolygonF{QPointF(11, 6), QPointF(22, 16), QPointF(11, 26)}); }},
      {"laststep",
       [](QPainter& p) {
         p.drawLine(QPointF(25, 6), QPointF(25, 26));
         p.drawPolyline(QPolygonF{QPointF(8, 6), QPointF(20, 16), QPointF(8, 26)});
       }},
      {"stepup", [](QPainter& p) { arrow(p, QPointF(16, 27), QPointF(16, 5)); }},
      {"stepdown", [](QPainter& p) { arrow(p, QPointF(16, 5), QPointF(16, 27)); }},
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

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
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
  };
  for (const auto& [name, draw] : toolbarIcons()) {
    const QString file = out.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    if (!icon(draw).save(file, "PNG")) {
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
