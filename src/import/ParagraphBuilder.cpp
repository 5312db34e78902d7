// Adds one imported line to the step being built: cleaned, classified, harvested for the
// autocomplete lists and appended as a paragraph of its own or as the continuation of the one
// before, with one style record per paragraph.

#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/UnicodeStuff.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

namespace ImportModule {

namespace {

constexpr QChar CR(13);

void addPiece(QStringList& list, const QString& piece) {
  if (!piece.isEmpty() && !list.contains(piece, Qt::CaseInsensitive)) list.append(piece);
}

// The paragraph record of an element at a position: alignment, space before and line spacing
// as the script editor holds them for the element.
QString paragraphRecord(int position, int element) {
  int alignment = 0, spaceBefore = 0, lineSpacing = 0;
  if (OutlineWindow::exists()) {
    if (const CanvasField* script = OutlineWindow::instance()->ScriptField()) {
      alignment = script->getAlignment(element);
      spaceBefore = script->getSpaceBefore(element);
      lineSpacing = script->getLineSpacing(element);
    }
  }
  return QString::number(position) + QLatin1String("|000000000000") + QString::number(alignment) +
         QString::number(element) + QLatin1String("100") + QString::number(spaceBefore) +
         QString::number(lineSpacing) + QLatin1String("0.000.00") + QChar(0x00AC);
}

// A split outline's step title without its leading number ("12 Arrival", "3.Arrival", "4) Arrival").
// A title that is nothing but its number stays as it is.
QString withoutLeadingNumber(const QString& line) {
  for (qsizetype i = 0; i < line.size(); ++i) {
    const QChar c = line.at(i);
    if (c.unicode() >= '0' && c.unicode() <= '9') continue;
    QString rest;
    if (c == QLatin1Char(' ')) {
      rest = line.mid(i).trimmed();
    } else if (c == QLatin1Char('.') || c == QLatin1Char(')')) {
      const QChar next = i + 1 < line.size() ? line.at(i + 1) : QChar();
      if (next == QLatin1Char(' ') || (next.unicode() >= '0' && next.unicode() <= '9')) continue;
      rest = line.mid(i + 1).trimmed();
    } else {
      continue;
    }
    return rest.isEmpty() ? line : rest;
  }
  return line;
}

}  // namespace

void appendAC(const QString& line, int element) {
  TW_TRAIL("ImportModule.appendAC");
  using namespace CanvasFieldGlobals;
  constexpr auto CI = Qt::CaseInsensitive;
  if (element == 1) {
    QString rest = line;
    if (!ACIntroSeparator.isEmpty()) {
      if (const qsizetype l = rest.indexOf(ACIntroSeparator, 0, CI); l >= 0) {
        addPiece(ACIntros, rest.left(l).trimmed());
        rest = rest.mid(l + ACIntroSeparator.size());
      }
    }
    const qsizetype m = ACTimeSeparator.isEmpty() ? -1 : rest.indexOf(ACTimeSeparator, 0, CI);
    addPiece(ACLocations, (m >= 0 ? rest.left(m) : rest).trimmed());
    if (m >= 0) addPiece(ACTimes, rest.mid(m + ACTimeSeparator.size()).trimmed());
  } else if (element == 3) {
    const qsizetype l = line.indexOf(QLatin1Char('('));
    addPiece(ACCharacters, (l >= 0 ? line.left(l) : line).trimmed());
    if (l >= 0) addPiece(ACExtensions, line.mid(l).trimmed());
  } else if (element == 6) {
    addPiece(ACTransitions, line.trimmed());
  }
}

bool parseElement(int index) {
  TW_TRAIL("ImportModule.parseElement");
  const int previousElement = lastElement;
  const QString raw = lineArray.at(index);
  spacesOnLeft = !importOutline && raw.startsWith(QLatin1String("  "));
  newParagraph = (!importOutline && index >= 1 && lineArray.at(index - 1).isEmpty()) || !spacesOnLeft;
  QString line = raw.trimmed();
  parseScriptLine(line);
  if (line.isEmpty()) {
    if (index < lineCount) return false;
    nextStepTitle.clear();
    return true;
  }
  lastLineText = line;

  int element = 0;
  if (importOutline) {
    const bool numbered = UtilityModule::Digit(line.left(1));
    if (numbered || line == UnicodeStuff::Upper(line)) element = 1;
    if (element == 1 && numbered && splitImportData) line = withoutLeadingNumber(line);
  } else {
    element = getElement(line);
    if (element == 1 || element == 3 || element == 6) appendAC(line.trimmed(), element);
  }
  lastElement = element;
  const auto record = [element] { return paragraphRecord(charCount == 0 ? 1 : charCount, element); };
  const QString titleForm = element == 1 ? UnicodeStuff::Upper(line) : line;

  if (index == lineCount || (element == 1 && index > 0)) {
    if ((index == lineCount && element != 1) || (!splitImportData && element == 1)) {
      if (stepTitle.isEmpty()) stepTitle = titleForm;
      stepText += line;
      if (!splitImportData) stepText += CR;
      stepStyle += record();
      nextStepTitle.clear();
      if (!splitImportData) charCount += int(line.size()) + 1;
    } else {
      nextStepTitle = UnicodeStuff::Upper(line);
    }
    return true;
  }

  const bool hadNoTitle = stepTitle.isEmpty();
  if (hadNoTitle) stepTitle = titleForm;
  if (!importOutline && !newParagraph && element == previousElement && stepText.endsWith(CR)) {
    stepText.chop(1);
    stepText += QLatin1Char(' ') + line + CR;
    charCount += int(line.size()) + 1;
  } else if (!(importOutline && splitImportData && element == 1 && hadNoTitle)) {
    stepStyle += record();
    stepText += line + CR;
    charCount += int(line.size()) + 1;
  }
  return false;
}

}  // namespace ImportModule
