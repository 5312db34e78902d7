// Turns the whole imported text into step rows: normalised, cut into lines, each line handed to
// the paragraph builder, and each completed step written into its outline or script cells.

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

namespace ImportModule {

namespace {

constexpr QChar CR(13);

// The text as a step cell holds it: a text of several characters that ends a paragraph loses its
// spaces and paragraph breaks at both ends.
QString cellText(const QString& text) {
  if (text.size() < 2 || !text.endsWith(CR)) return text;
  qsizetype b = 0, e = text.size();
  const auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == CR; };
  while (b < e && blank(text.at(b))) ++b;
  while (e > b && blank(text.at(e - 1))) --e;
  return text.mid(b, e - b);
}

// Restores the status bar however the split ends.
struct StatusBarRestore {
  ~StatusBarRestore() { Methods::ShowStatusBar(true); }
};

}  // namespace

QString normalisedImportText(const QString& input) {
  QString text = input;
  // Line ends of every platform end paragraphs: CR LF and a lone LF become CR.
  text.replace(QLatin1String("\r\n"), QString(CR));
  text.replace(QLatin1Char('\n'), CR);
  text.replace(QLatin1Char('\t'), QLatin1Char(' '));
  text.replace(QChar(0x2013), UtilityModule::convertText(QStringLiteral("-")));
  text.replace(QChar(4), QLatin1Char(' '));
  text.replace(QChar(5), QLatin1Char(' '));
  return UtilityModule::stripControlCharacters(text);
}

void parseData(const QString& input) {
  TW_TRAIL("ImportModule.parseData");
  OutlineWindow* w = OutlineWindow::instance();
  UndoableListbox* list = w->OutlineList();
  const QString text = normalisedImportText(input);

  lineArray.clear();
  lineCount = 0;
  charCount = 0;
  stepTitle.clear();
  nextStepTitle.clear();
  stepText.clear();
  stepStyle.clear();
  lastLineText.clear();
  lastElement = 0;

  lineArray = text.split(CR);
  qsizetype first = 0;
  while (first < lineArray.size() && lineArray.at(first).isEmpty()) ++first;
  lineArray.erase(lineArray.begin(), lineArray.begin() + first);
  lineCount = int(lineArray.size()) - 1;

  Methods::ShowStatusBar(false);
  StatusBarRestore restore;
  if (StatusBarClass* bar = w->StatusBar()) bar->setMaximum(lineCount);
  parentheticalClosed = true;
  int row = 0;

  const auto addRow = [list](int index, const QString& title) {
    list->AddRow(QString::number(index + 1) + QLatin1Char('.'));
    list->setCell(index, 1, title);
    list->setCell(index, 2, QString::fromUtf16(kTitleStyle));
  };
  const auto writeText = [list](int index, int column) {
    list->setCell(index, column, cellText(stepText));
    list->setCell(index, column + 1, stepStyle);
  };

  for (int j = 0; j <= lineCount; ++j) {
    Methods::updateProgressBar(1);
    if (!parseElement(j)) continue;
    const bool last = j == lineCount;
    if (importOutline && splitImportData) {
      if (list->ListCount() == 0) addRow(row, stepTitle);
      if (!stepText.isEmpty()) writeText(row, 3);
      if (!nextStepTitle.isEmpty()) addRow(++row, nextStepTitle);
      stepText.clear();
      stepStyle.clear();
      charCount = 0;
    } else if (importOutline) {
      if (last && !stepText.isEmpty()) {
        addRow(0, stepTitle);
        writeText(0, 3);
      }
    } else if (splitImportData) {
      if (list->ListCount() == 0) addRow(row, stepTitle);
      writeText(row, 6);
      if (!nextStepTitle.isEmpty()) {
        addRow(++row, nextStepTitle);
        stepText = nextStepTitle + CR;
        stepStyle.clear();
        // The heading paragraph every later step's script begins with.
        stepStyle = QLatin1String("1|000000000000");
        const CanvasField* script = w->ScriptField();
        stepStyle += QString::number(script ? script->getAlignment(1) : 0) + QLatin1String("1100") +
                     QString::number(script ? script->getSpaceBefore(1) : 0) +
                     QString::number(script ? script->getLineSpacing(1) : 0) + QLatin1String("0.000.00") +
                     QChar(0x00AC);
        if (last) {
          writeText(row, 6);
          nextStepTitle.clear();
        }
      }
      parentheticalClosed = true;
      lastLineText.clear();
      lastElement = 0;
      charCount = int(nextStepTitle.size()) + 1;
    } else if (last && !stepText.isEmpty()) {
      addRow(0, stepTitle);
      writeText(0, 6);
    }
  }
}

}  // namespace ImportModule
