#pragma once
// A canvas that keeps one picture and draws it at its top left corner before its host's Paint.

#include <QImage>

#include "controls/Canvas.h"

class picCanvas : public Canvas {
  Q_OBJECT
 public:
  using Canvas::Canvas;

  // Keeps the picture; the canvas shows it at its next paint.
  void setPic(const QImage& picture) { pic_ = picture; }
  const QImage& pic() const { return pic_; }
  // Draws the picture at (0, 0); nothing without one.
  void drawPic(QPainter& g) const {
    if (!pic_.isNull()) g.drawImage(0, 0, pic_);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    {
      QPainter g(this);
      drawPic(g);
    }
    Canvas::paintEvent(event);
  }

 private:
  QImage pic_;
};
