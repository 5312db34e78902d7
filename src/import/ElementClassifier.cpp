// Which screenplay element one line of plain script text is, judged by its letter case, fixed
// keywords, the autocomplete lists and the lines before it.

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/ShotList.h"
#include "editor/UnicodeStuff.h"
#include "import/ImportModule.h"
#include "platform/RuntimeException.h"

namespace ImportModule {

namespace {

constexpr auto CI = Qt::CaseInsensitive;

bool equalsAny(const QString& line, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (line.compare(QLatin1String(w), CI) == 0) return true;
  return false;
}
bool beginsAny(const QString& line, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (line.startsWith(QLatin1String(w), CI)) return true;
  return false;
}
bool endsAny(const QString& line, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (line.endsWith(QLatin1String(w), CI)) return true;
  return false;
}
bool containsAny(const QString& line, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (line.contains(QLatin1String(w), CI)) return true;
  return false;
}

bool containsDash(const QString& line) {
  return line.contains(QLatin1String(" - ")) || line.contains(QLatin1String(" -- "));
}

int wordCount(const QString& line) { return int(line.count(QLatin1Char(' '))) + 1; }

bool isTimeJump(const QString& line) {
  if (equalsAny(line, {"1 WEEK LATER", "ONE WEEK LATER", "1 MONTH LATER", "ONE MONTH LATER", "1 YEAR LATER",
                       "ONE YEAR LATER"}))
    return true;
  static const char* const units[] = {" WEEKS LATER", " MONTHS LATER", " YEARS LATER", " DAYS LATER"};
  for (int n = 2; n <= 10; ++n) {
    for (const QString& number : {QString::number(n), UtilityModule::GetNumToWord(n)})
      for (const char* unit : units)
        if (line.compare(number + QLatin1String(unit), CI) == 0) return true;
  }
  return false;
}

// Pass 1: lines in capitals. 0 when the line goes on to pass 2.
int capitalsPass(const QString& line) {
  using namespace CanvasFieldGlobals;
  for (const QString& intro : ACIntros)
    if (line.startsWith(intro + ACIntroSeparator, CI)) return 1;
  if (beginsAny(line, {"INT.", "EXT.", "I/E.", "INT/EXT."})) return 1;
  if (equalsAny(line, {"FADE IN", "FADE IN.", "FADE IN:"}) || line.startsWith(QLatin1String("THE END"), CI)) return 2;
  for (const QString& time : ACTimes)
    if (line.endsWith(ACTimeSeparator + time, CI)) return 1;
  if (containsDash(line) && containsAny(line, {"NIGHT", "DAY", "SAME", "CONTINUOUS", "INTERCUT", "INTERCUTTING", "LATER",
                                               "MOVING", "ANOTHER", "MORNING", "DUSK", "AFTERNOON", "EVENING",
                                               "FOLLOWING", "SUNSET"}))
    return 1;
  if (beginsAny(line, {"BACK TO ", "BACK WITH ", "BACK ON ", "BACK INSIDE", "BACK OUTSIDE"}) &&
      !line.endsWith(QLatin1Char(':')) && App::prefBoolean(QStringLiteral("ImportSlug"), false))
    return 1;
  if (equalsAny(line, {"ACT ONE", "ACT 1", "ACT I", "ACT TWO", "ACT 2", "ACT II", "ACT THREE", "ACT 3", "ACT III",
                       "END OF ACT ONE", "END OF ACT 1", "END OF ACT I", "END OF ACT TWO", "END OF ACT 2",
                       "END OF ACT II", "END OF ACT THREE", "END OF ACT 3", "END OF ACT III"}))
    return 2;
  if (line.endsWith(QLatin1Char(':')) || line.endsWith(QLatin1Char('.'))) {
    if (beginsAny(line, {"TEASER", "TITLES", "OPENING TITLES", "CREDITS", "CREDITS ROLL", "OPENING CREDITS",
                         "END CREDITS", "END OF CREDITS", "CLOSING CREDITS", "BEGIN TITLES", "TITLES ROLL",
                         "MUSIC STARTS", "START OF MUSIC", "MUSIC BEGINS", "MUSIC ENDS", "END OF MUSIC"}))
      return 2;
  } else if (equalsAny(line, {"TEASER", "TITLES", "OPENING TITLES", "CREDITS", "ROLL CREDITS", "CREDITS ROLL",
                              "OPENING CREDITS", "END CREDITS", "END OF CREDITS", "CLOSING CREDITS", "BEGIN TITLES",
                              "TITLES ROLL", "MUSIC STARTS", "START OF MUSIC", "MUSIC BEGINS", "MUSIC ENDS",
                              "END OF MUSIC"})) {
    return 2;
  }
  for (const QString& transition : ACTransitions)
    if (line.compare(transition, CI) == 0) return 6;
  if (line.endsWith(QLatin1Char(':'))) return line.startsWith(QLatin1String("INSERT:"), CI) ? 7 : 6;
  if (equalsAny(line, {"BLACKOUT", "BLACKOUT.", "FADE OUT", "FADE OUT."})) return 6;
  for (const QString& extension : ACExtensions)
    if (line.endsWith(extension, CI)) return 3;
  if (endsAny(line, {"(V.O.)", "(O.S.)", "(O.C.)", "(VO)", "(OS)", "(OC)", "(CONT'D)", "(SUBTITLE)"})) return 3;
  for (const QString& shot : shotList)
    if (line.startsWith(shot, CI)) return 7;
  for (const QString& name : ACCharacters) {
    if (line.startsWith(QLatin1String("ON ") + name, CI)) return 7;
    if (name.endsWith(QLatin1Char('S'), CI) && line.startsWith(name + QLatin1String("' POV"), CI)) return 7;
    if (line.startsWith(name + QLatin1String("'S POV"), CI)) return 7;
  }
  const int words = wordCount(line);
  if (words == 2 && endsAny(line, {"S' POV", "'S POV", "S' P.O.V.", "'S P.O.V."})) return 7;
  if (words >= 4) return 7;
  if (containsDash(line) &&
      containsAny(line, {"POV", "P.O.V.", "CLOSE", "CLOSER", "ANGLE", "SCENE", "OVERHEAD", "ABOVE", "BELOW", "BENEATH",
                         "UNDER"}))
    return 7;
  if (isTimeJump(line)) return 2;
  return 0;
}

}  // namespace

int getElement(const QString& line) {
  TW_TRAIL("ImportModule.getElement");
  const bool capitals = line == UnicodeStuff::Upper(line);
  if (capitals) {
    if (const int element = capitalsPass(line)) return element;
  }
  if (beginsAny(line, {"INT.", "EXT.", "I/E.", "INT/EXT."}) &&
      endsAny(line, {"- DAY", "- NIGHT", "- SAME", "- CONTINUOUS", "- INTERCUT", "- MOVING", "- LATER"}))
    return 1;
  const bool opens = line.startsWith(QLatin1Char('('));
  const bool closes = line.endsWith(QLatin1Char(')'));
  if (opens && closes && (lastElement == 3 || lastElement == 5)) {
    parentheticalClosed = true;
    return 4;
  }
  if (opens && (lastElement == 3 || lastElement == 5)) {
    parentheticalClosed = false;
    return 4;
  }
  if (!opens && !closes && lastElement == 4 && !parentheticalClosed) return 4;
  if (closes && lastElement == 4 && !parentheticalClosed) {
    parentheticalClosed = true;
    return 4;
  }
  if (lastElement == 3 || lastElement == 4) return 5;
  if (lastElement == 5 && !newParagraph && !capitals && spacesOnLeft) return 5;
  if (!capitals) return 2;
  if (!UtilityModule::Punctuation(line.right(1)) || endsAny(line, {"JR.", "SR.", "ESQ."})) return 3;
  return 7;
}

}  // namespace ImportModule
