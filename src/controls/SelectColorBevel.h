#pragma once
// The program's colour button: a small bevel showing the colour it holds as a square with a darker
// two-ring border. Pressing it opens the colour picker on that colour; a different colour chosen
// there becomes the button's colour and raises ColorChanged.

#include <QColor>
#include <QImage>
#include <QPushButton>
#include <functional>

class SelectColorBevel : public QPushButton {
 public:
  explicit SelectColorBevel(QWidget* parent = nullptr);

  QColor ButtonColor{0, 0, 0};
  // Sets the colour and redraws the square; raises nothing and stores nothing.
  void SetColor(const QColor& color);
  QColor GetColor() const { return ButtonColor; }
  // The text form "&hRRGGBB"; reading takes characters 3-8 as three hex pairs, a pair it cannot
  // read giving 0, and never fails.
  QString GetColorAsString() const;
  void SetColorFromString(const QString& text);

  // Raised on every click before the picker opens, and after a different colour was confirmed.
  std::function<void(SelectColorBevel*)> Action;
  std::function<void(SelectColorBevel*)> ColorChanged;

  // The picker; a test may put its own in (an invalid answer keeps the colour).
  static inline std::function<QColor(const QColor& current, QWidget* parent)> pickColor;

  // Each component scaled by `factor`, the fraction dropped.
  static QColor DarkenColorByPercent(double factor, const QColor& color);
  // The square as the button shows it: (width - 8) x (height - 8), two darker rings round the colour.
  QImage colorRect() const;
  // A copy of a picture made through a temporary file; the picture itself when none can be written.
  static QImage SaveTempPicture(const QImage& picture);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Event_Action();
};
