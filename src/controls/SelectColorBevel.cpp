#include "controls/SelectColorBevel.h"

#include <QColorDialog>
#include <QPainter>
#include <QTemporaryFile>

SelectColorBevel::SelectColorBevel(QWidget* parent) : QPushButton(parent) {
  setFocusPolicy(Qt::NoFocus);
  connect(this, &QPushButton::clicked, this, [this] { Event_Action(); });
}

void SelectColorBevel::Event_Action() {
  if (Action) Action(this);
  // Shown pressed while the picker is open, whatever its answer.
  setDown(true);
  const QColor chosen = pickColor ? pickColor(ButtonColor, this) : QColorDialog::getColor(ButtonColor, this);
  if (chosen.isValid() && chosen.rgb() != ButtonColor.rgb()) {
    SetColor(chosen);
    if (ColorChanged) ColorChanged(this);
  }
  setDown(false);
}

void SelectColorBevel::SetColor(const QColor& color) {
  ButtonColor = QColor(color.red(), color.green(), color.blue());
  update();
}

QString SelectColorBevel::GetColorAsString() const {
  return QStringLiteral("&h%1%2%3")
      .arg(ButtonColor.red(), 2, 16, QLatin1Char('0'))
      .arg(ButtonColor.green(), 2, 16, QLatin1Char('0'))
      .arg(ButtonColor.blue(), 2, 16, QLatin1Char('0'))
      .toUpper()
      .replace(QLatin1String("&H"), QLatin1String("&h"));
}

void SelectColorBevel::SetColorFromString(const QString& text) {
  auto pair = [&text](int at) {
    int value = 0;
    for (int i = at; i < at + 2 && i < text.size(); ++i) {
      const int digit = QString(text.at(i)).toInt(nullptr, 16);
      const bool hex = text.at(i).isDigit() || QStringLiteral("abcdefABCDEF").contains(text.at(i));
      if (!hex || text.at(i).unicode() > 127) break;
      value = value * 16 + digit;
    }
    return value;
  };
  SetColor(QColor(pair(2), pair(4), pair(6)));
}

QColor SelectColorBevel::DarkenColorByPercent(double factor, const QColor& color) {
  return QColor(int(color.red() * factor), int(color.green() * factor), int(color.blue() * factor));
}

QImage SelectColorBevel::colorRect() const {
  const int w = std::max(width() - 8, 0), h = std::max(height() - 8, 0);
  QImage scrap(w, h, QImage::Format_ARGB32);
  scrap.fill(Qt::transparent);
  QPainter g(&scrap);
  g.fillRect(QRect(0, 0, w, h), DarkenColorByPercent(0.8, ButtonColor));
  g.fillRect(QRect(1, 1, w - 2, h - 2), DarkenColorByPercent(0.9, ButtonColor));
  g.fillRect(QRect(2, 2, w - 4, h - 4), ButtonColor);
  return scrap;
}

QImage SelectColorBevel::SaveTempPicture(const QImage& picture) {
  QTemporaryFile file;
  if (!file.open() || !picture.save(&file, "PNG")) return picture;
  file.seek(0);
  QImage copy;
  return copy.load(&file, "PNG") ? copy : picture;
}

void SelectColorBevel::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  const QImage square = colorRect();
  if (square.isNull()) return;
  QPainter g(this);
  g.drawImage((width() - square.width()) / 2, (height() - square.height()) / 2, square);
}
