#include "app/Methods.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>

#include "app/UtilityModule.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

namespace Methods {

bool displayFontTest(QImage& picture) {
  if (picture.isNull()) return false;
  picture.fill(QColor(255, 255, 255));
  {
    QPainter p(&picture);
    p.setPen(Qt::black);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(12);
    font.setBold(true);
    p.setFont(font);
    const int y = int(picture.height() / 2.0 + QFontMetricsF(font).ascent() / 2.0) - 2;
    p.drawText(0, y, QStringLiteral("HyTBQ"));
  }
  if (picture.height() <= 5) return false;
  for (int x = 1; x < picture.width(); ++x)
    if (picture.pixelColor(x, 5) != QColor(255, 255, 255)) return true;
  return false;
}

void setDisplayFont() {
  TW_TRAIL("Methods.setDisplayFont");
  QImage::Format format = QImage::Format_RGB32;
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->depth() < 24)
    format = QImage::Format_RGB16;
  QImage picture(30, 10, format);
  if (displayFontTest(picture)) {
    DisplayTextFont = QStringLiteral("Arial");
    DisplayTextSize = 12;
  } else {
    DisplayTextFont = QStringLiteral("System");
    DisplayTextSize = 11;
  }
}

QString createStyle(const QString& plainText) {
  TW_TRAIL("Methods.createStyle");
  // Positions count characters, as every reader of the style string does.
  const QString text = UtilityModule::convertText(plainText);
  static const QString flags = QStringLiteral("|00000000000000100000.000.00\u00AC");
  QString style;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (i == 0 || text[i] == edittext::CR) style += QString::number(i + 1) + flags;
  }
  return style;
}

}  // namespace Methods
