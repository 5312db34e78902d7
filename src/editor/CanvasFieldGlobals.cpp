#include "editor/CanvasFieldGlobals.h"

#include <QRandomGenerator>

namespace CanvasFieldGlobals {

void ACOff() {
  autoCompleting = false;
  ACActive = false;
  ACElements = false;
  ACText.clear();
  ACBreak = -1;
  ACOpen = false;
  if (closeACWindow) closeACWindow();
}

void resetClipboard() {
  clipText.clear();
  clipProps.clear();
  clipAddedText.clear();
  clipAddedCharacter = false;
  clipAddedLeftBracket = false;
  clipAddedRightBracket = false;
}

int getElementIndex(const QString& letter) {
  static const QString letters = QStringLiteral("GSACPDTH");
  return letter.size() == 1 ? int(letters.indexOf(letter.at(0))) : -1;
}

const QStringList& fontArray() {
  static const QStringList list = [] {
    QStringList l;
    l.reserve(257);
    l.append(QString());
    for (int code = 0; code < 256; ++code) l.append(QString(QChar(code)));
    return l;
  }();
  return list;
}

QString generateID() {
  QString id;
  id.reserve(10);
  for (int i = 0; i < 10; ++i) id.append(QChar('A' + int(QRandomGenerator::global()->bounded(26))));
  return id;
}

int getBooleanValue(bool value) { return value ? 1 : 0; }

bool getBoolean(int value) { return value != 0; }

QString getColorValue(const QColor& color) {
  return QStringLiteral("%1%2%3")
      .arg(color.red(), 3, 10, QLatin1Char('0'))
      .arg(color.green(), 3, 10, QLatin1Char('0'))
      .arg(color.blue(), 3, 10, QLatin1Char('0'));
}

QColor getColor(const QString& text) {
  auto component = [&](int from) {
    bool ok = false;
    const int value = text.mid(from, 3).toInt(&ok);
    return ok ? std::clamp(value, 0, 255) : 0;
  };
  return QColor(component(0), component(3), component(6));
}

}  // namespace CanvasFieldGlobals
