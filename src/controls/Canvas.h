#pragma once
// A plain drawing surface whose host draws it and answers its mouse: the Paint, MouseDown,
// MouseEnter and MouseExit events go to the host's slots. It takes no keyboard focus.

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <functional>

class Canvas : public QWidget {
  Q_OBJECT
 public:
  explicit Canvas(QWidget* parent = nullptr) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

  std::function<void(Canvas*, QPainter& g)> Paint;
  std::function<bool(Canvas*, int x, int y)> MouseDown;
  std::function<void(Canvas*)> MouseEnter;
  std::function<void(Canvas*)> MouseExit;

  QString HelpTag() const { return toolTip(); }
  void setHelpTag(const QString& tag) { setToolTip(tag); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter g(this);
    if (Paint) Paint(this, g);
  }
  void mousePressEvent(QMouseEvent* event) override {
    const QPoint p = event->position().toPoint();
    if (!(MouseDown && MouseDown(this, p.x(), p.y()))) QWidget::mousePressEvent(event);
  }
  void enterEvent(QEnterEvent* event) override {
    QWidget::enterEvent(event);
    if (MouseEnter) MouseEnter(this);
  }
  void leaveEvent(QEvent* event) override {
    QWidget::leaveEvent(event);
    if (MouseExit) MouseExit(this);
  }
};
