#pragma once
// A canvas that keeps one picture and shows it, unscaled, at its top left corner; its host's Paint
// draws over it. A press always counts as taken, so MouseUp follows every MouseDown.

#include <QImage>

#include "controls/Canvas.h"

class picCanvas : public Canvas {
  Q_OBJECT
 public:
  explicit picCanvas(QWidget* parent = nullptr) : Canvas(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

  std::function<void(picCanvas*, int x, int y)> MouseUp;
  // Raised once, when the canvas first shows.
  std::function<void(picCanvas*)> Open;

  // Keeps the picture; the screen changes only at drawPic or the next paint.
  void setPic(const QImage& picture) { pic_ = picture; }
  const QImage& pic() const { return pic_; }
  // Shows the picture at once; nothing without one.
  void drawPic() {
    if (!pic_.isNull()) repaint();
  }
  // Draws the picture at (0, 0); nothing without one.
  void drawPic(QPainter& g) const {
    if (!pic_.isNull()) g.drawImage(0, 0, pic_);
  }

 protected:
  void showEvent(QShowEvent* event) override {
    Canvas::showEvent(event);
    if (opened_) return;
    opened_ = true;
    if (Open) Open(this);
  }
  void paintEvent(QPaintEvent* event) override {
    {
      QPainter g(this);
      drawPic(g);
    }
    Canvas::paintEvent(event);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    if (MouseDown) MouseDown(this, p.x(), p.y());
    event->accept();
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    if (MouseUp) MouseUp(this, p.x(), p.y());
  }

 private:
  QImage pic_;
  bool opened_ = false;
};
