#pragma once
// The program's colour button: a small bevel showing the colour it holds as a square. Pressing it
// opens the colour picker on that colour; a colour chosen there becomes the button's colour.

#include <QColor>
#include <QPushButton>
#include <functional>

class SelectColorBevel : public QPushButton {
 public:
  explicit SelectColorBevel(QWidget* parent = nullptr);

  QColor ButtonColor{0, 0, 0};
  // Sets the colour and redraws the square; raises nothing and stores nothing.
  void SetColor(const QColor& color);
  QColor GetColor() const { return ButtonColor; }

  // The picker; a test may put its own in (an invalid answer keeps the colour).
  static inline std::function<QColor(const QColor& current, QWidget* parent)> pickColor;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
