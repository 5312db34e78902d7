#include "editor/CanvasFieldGlobals.h"

#include <QRandomGenerator>

#include "app/App.h"
#include "app/UtilityModule.h"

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

void resetAC() {
  for (QStringList* list : {&ACCharacters, &ACExtensions, &ACIntros, &ACTimes, &ACLocations, &ACTransitions})
    list->clear();
  ACIntros = {QStringLiteral("INT"), QStringLiteral("EXT"), QStringLiteral("I/E")};
  ACExtensions = {QStringLiteral("(V.O.)"), QStringLiteral("(O.S.)"), QStringLiteral("(O.C.)"), QStringLiteral("(CONT'D)"),
                  QStringLiteral("(SUBTITLE)")};
  ACTimes = {QStringLiteral("DAY"),      QStringLiteral("NIGHT"),         QStringLiteral("MORNING"),
             QStringLiteral("AFTERNOON"), QStringLiteral("EVENING"),      QStringLiteral("SUNRISE"),
             QStringLiteral("SUNSET"),   QStringLiteral("DUSK"),          QStringLiteral("NEXT MORNING"),
             QStringLiteral("NEXT DAY"), QStringLiteral("LATER"),         QStringLiteral("MOMENTS LATER"),
             QStringLiteral("SAME"),     QStringLiteral("CONTINUOUS"),    QStringLiteral("INTERCUT")};
  ACTransitions = {QStringLiteral("CUT TO:"),      QStringLiteral("DISSOLVE TO:"),  QStringLiteral("FADE TO:"),
                   QStringLiteral("FADE IN:"),     QStringLiteral("FADE OUT."),     QStringLiteral("FADE TO BLACK."),
                   QStringLiteral("CUT TO BLACK:"), QStringLiteral("JUMP CUT TO:"), QStringLiteral("SLAM CUT TO:"),
                   QStringLiteral("MATCH CUT TO:"), QStringLiteral("MATCH CUT:"),   QStringLiteral("INTERCUT:"),
                   QStringLiteral("BACK TO:")};
  ACColor = QColor(128, 128, 128);
  if (PrefContainer* prefs = App::prefs()) prefs->PutColor(QStringLiteral("ACColor"), ACColor);
  ACTimeSeparator = UtilityModule::convertText(QStringLiteral(" - "));
  ACIntroSeparator = UtilityModule::convertText(QStringLiteral(". "));
}

}  // namespace CanvasFieldGlobals
