#include "editor/CanvasFieldGlobals.h"
#include "editor/ShotList.h"

#include <QRandomGenerator>

#include "app/App.h"
#include "app/UtilityModule.h"
#include "editor/AutoComplete.h"
#include "editor/CanvasField.h"
#include "platform/RuntimeException.h"

namespace CanvasFieldGlobals {

void ACOff() {
  TW_TRAIL("CanvasFieldGlobals.ACOff");
  wasAutoCompleting = autoCompleting;
  wasElements = ACElements;
  autoCompleting = false;
  ACActive = false;
  ACText.clear();
  ACBreak = -1;
  ACElements = false;
  ACCharacterNames = false;
  if (ACOpen) {
    ACOpen = false;
    if (!queueCloseAC || !queueCloseAC()) closeAC();
  } else if (wasAutoCompleting && ACField) {
    // The suggestion drawn after the caret goes at once.
    ACField->refreshField(false);
    if (ACField->isVisible() && ACField->focusPolicy() != Qt::NoFocus) ACField->setFocus(Qt::OtherFocusReason);
  }
}

void closeAC() {
  TW_TRAIL("CanvasFieldGlobals.closeAC");
  // A completion that took the window over since this close was asked for keeps it.
  if (!ACOpen && closeACWindow) closeACWindow();
  settingAC = false;
  CanvasField* field = ACField.data();
  if (!field) return;
  if (wasAutoCompleting) {
    field->refreshField(false);
  } else if (wasElements) {
    field->setCaret();
    field->SetPic();
  } else {
    return;
  }
  if (field->isVisible() && field->focusPolicy() != Qt::NoFocus) field->setFocus(Qt::OtherFocusReason);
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
  return letter.size() == 1 ? int(letters.indexOf(letter.at(0).toUpper())) : -1;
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
  shotList = {
      QStringLiteral("INSERT: "),
      QStringLiteral("INSERT - "),
      QStringLiteral("AT "),
      QStringLiteral("ADJACENT "),
      QStringLiteral("ADJOINING "),
      QStringLiteral("ANGLE ON "),
      QStringLiteral("ANOTHER ANGLE"),
      QStringLiteral("LOW ANGLE"),
      QStringLiteral("HIGH ANGLE"),
      QStringLiteral("A LOW ANGLE"),
      QStringLiteral("A HIGH ANGLE"),
      QStringLiteral("PULL FOCUS"),
      QStringLiteral("SNAP FOCUS"),
      QStringLiteral("FOCUS ON "),
      QStringLiteral("MONTAGE"),
      QStringLiteral("A MONTAGE"),
      QStringLiteral("WIDESHOT"),
      QStringLiteral("WIDE SHOT"),
      QStringLiteral("WIDER SHOT"),
      QStringLiteral("ESTABLISHING SHOT"),
      QStringLiteral("HIS POV"),
      QStringLiteral("HER POV"),
      QStringLiteral("THEIR POV"),
      QStringLiteral("MAN'S POV"),
      QStringLiteral("WOMAN'S POV"),
      QStringLiteral("BOY'S POV"),
      QStringLiteral("GIRL'S POV"),
      QStringLiteral("HIS P.O.V."),
      QStringLiteral("HER P.O.V."),
      QStringLiteral("THEIR P.O.V."),
      QStringLiteral("MAN'S P.O.V."),
      QStringLiteral("WOMAN'S P.O.V."),
      QStringLiteral("BOY'S P.O.V."),
      QStringLiteral("GIRL'S P.O.V."),
      QStringLiteral("POV "),
      QStringLiteral("P.O.V. "),
      QStringLiteral("LOW POV"),
      QStringLiteral("LOW P.O.V."),
      QStringLiteral("HIGH POV"),
      QStringLiteral("HIGH P.O.V."),
      QStringLiteral("MOVING POV"),
      QStringLiteral("MOVING P.O.V."),
      QStringLiteral("CREEPING POV"),
      QStringLiteral("CREEPING P.O.V."),
      QStringLiteral("CRAWLING POV"),
      QStringLiteral("CRAWLING P.O.V."),
      QStringLiteral("CLOSEUP"),
      QStringLiteral("CLOSE-UP"),
      QStringLiteral("CLOSE UP"),
      QStringLiteral("CLOSE ON "),
      QStringLiteral("CLOSER SHOT"),
      QStringLiteral("CLOSE SHOT"),
      QStringLiteral("A CLOSEUP "),
      QStringLiteral("A CLOSE-UP"),
      QStringLiteral("A CLOSE UP"),
      QStringLiteral("C.U. "),
      QStringLiteral("CU OF "),
      QStringLiteral("CU ON "),
      QStringLiteral("CU SHOT"),
      QStringLiteral("MEDIUM SHOT"),
      QStringLiteral("FULL SHOT"),
      QStringLiteral("LONG SHOT"),
      QStringLiteral("REVERSE SHOT"),
      QStringLiteral("REVERSE ON "),
      QStringLiteral("SUPERIMPOSE"),
      QStringLiteral("SERIES OF SHOTS"),
      QStringLiteral("VARIOUS SHOTS"),
      QStringLiteral("QUICK SHOTS"),
      QStringLiteral("FAST SHOTS"),
      QStringLiteral("QUICK CUTS"),
      QStringLiteral("FAST CUTS"),
      QStringLiteral("INSIDE "),
      QStringLiteral("OUTSIDE "),
      QStringLiteral("ON SCREEN"),
      QStringLiteral("ON-SCREEN"),
      QStringLiteral("OFF SCREEN"),
      QStringLiteral("OFF-SCREEN"),
      QStringLiteral("ARIEL SHOT"),
      QStringLiteral("CLOSER ANGLE"),
      QStringLiteral("CONTRAZOOM"),
      QStringLiteral("ZOOM IN"),
      QStringLiteral("ZOOM OUT"),
      QStringLiteral("ZOOMING IN"),
      QStringLiteral("ZOOMING OUT"),
      QStringLiteral("PUSHING IN"),
      QStringLiteral("CLOSING IN"),
      QStringLiteral("CLOSE IN ON"),
      QStringLiteral("CRAWL "),
      QStringLiteral("WE CRAWL "),
      QStringLiteral("WE ZOOM "),
      QStringLiteral("WE PAN "),
      QStringLiteral("WE DOLLY "),
      QStringLiteral("PAN TO "),
      QStringLiteral("PAN ACROSS"),
      QStringLiteral("PAN REVEAL"),
      QStringLiteral("CAMERA PAN"),
      QStringLiteral("THE CAMERA "),
      QStringLiteral("FLASHCUT"),
      QStringLiteral("FLASH CUT"),
      QStringLiteral("WITH "),
      QStringLiteral("FAVOR ON "),
      QStringLiteral("ADJACENT"),
      QStringLiteral("FLASHBACK"),
      QStringLiteral("FREEZE FRAME"),
      QStringLiteral("INTERCUTTING"),
      QStringLiteral("INTERCUT BETWEEN"),
      QStringLiteral("REVERSE ANGLE"),
      QStringLiteral("SPLIT SCREEN"),
      QStringLiteral("SPLIT-SCREEN"),
      QStringLiteral("STOCK SHOT"),
      QStringLiteral("SHOT OF "),
      QStringLiteral("TIGHT ON "),
      QStringLiteral("TIME CUT"),
      QStringLiteral("TRACKING SHOT"),
      QStringLiteral("TIGHT SHOT "),
      QStringLiteral("CRASH ZOOM"),
      QStringLiteral("ON "),
      QStringLiteral("IN THE "),
      QStringLiteral("AT THE "),
      QStringLiteral("FROM INSIDE"),
      QStringLiteral("FROM OUTSIDE"),
      QStringLiteral("OVERLOOKING THE "),
      QStringLiteral("BIRDSEYE VIEW"),
      QStringLiteral("BIRDS EYE VIEW"),
      QStringLiteral("BIRD'S EYE VIEW"),
      QStringLiteral("BIRDS-EYE VIEW"),
      QStringLiteral("BIRDS EYE-VIEW"),
      QStringLiteral("BIRD'S EYE-VIEW"),
      QStringLiteral("BIRDS-EYE-VIEW"),
      QStringLiteral("BIRD'S-EYE-VIEW"),
      QStringLiteral("LOOKING DOWN"),
      QStringLiteral("LOOKING OVER"),
      QStringLiteral("LOOKING UP"),
      QStringLiteral("SLO-MO"),
      QStringLiteral("SLOW MOTION"),
      QStringLiteral("SLOW-MOTION"),
      QStringLiteral("ABOVE THE "),
      QStringLiteral("BELOW THE "),
      QStringLiteral("OVER THE "),
      QStringLiteral("BENEATH THE "),
      QStringLiteral("UNDER THE "),
      QStringLiteral("FROM THE "),
      QStringLiteral("FROM INSIDE "),
      QStringLiteral("FROM OUTSIDE "),
      QStringLiteral("FROM UP"),
      QStringLiteral("FROM ABOVE"),
      QStringLiteral("FROM BELOW"),
      QStringLiteral("CREEPING TOWARD"),
      QStringLiteral("CREEPING OVER"),
      QStringLiteral("MOVING TOWARD"),
      QStringLiteral("MOVING OVER"),
      QStringLiteral("TRACKING ALONG"),
      QStringLiteral("TRACKING ACROSS"),
      QStringLiteral("TRACKING UP"),
      QStringLiteral("TRACKING DOWN"),
      QStringLiteral("TRACKING BACK"),
      QStringLiteral("TRACKING FORWARD"),
      QStringLiteral("TRACKING CLOSER"),
      QStringLiteral("TITLECARD"),
      QStringLiteral("PUSH IN "),
      QStringLiteral("PUSH INTO "),
      QStringLiteral("PUSHING IN "),
      QStringLiteral("PUSHING INTO "),
      QStringLiteral("PUSHING TOWARD"),
      QStringLiteral("NOW WE SEE"),
      QStringLiteral("NOW WE HEAR"),
      QStringLiteral("NOW WE WATCH"),
      QStringLiteral("WE SEE "),
      QStringLiteral("WE WATCH "),
      QStringLiteral("WE HEAR "),
      QStringLiteral("SOUNDS OF "),
      QStringLiteral("SOUND OF "),
      QStringLiteral("THE SOUND OF ")};
  ACColor = QColor(128, 128, 128);
  if (PrefContainer* prefs = App::prefs()) prefs->PutColor(QStringLiteral("ACColor"), ACColor);
  ACTimeSeparator = UtilityModule::convertText(QStringLiteral(" - "));
  ACIntroSeparator = UtilityModule::convertText(QStringLiteral(". "));
}

}  // namespace CanvasFieldGlobals
