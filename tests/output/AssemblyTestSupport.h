#pragma once
// A project in memory for the output assembly: a step list, a scratch pad and a script editor,
// and the records of an output document in the style string's own flag form.

#include <QString>
#include <memory>

#include "../editor/EditorTestSupport.h"
#include "editor/CanvasField.h"
#include "editor/StyleRecord.h"
#include "output/OutputAssembly.h"
#include "undo/UndoableListbox.h"

namespace outputtest {

inline const QChar CR(13);
inline const QString Sep = QStringLiteral("\u00AC");

// The 27 flags a record would be written with: character style, then its paragraph format and
// whether it is a break.
inline QString flagsOf(const charProps& r) {
  QString out;
  stylestring::appendRecord(out, 1, r, r, r.isLineBreak);
  return out.mid(2, 27);
}

// A text with ¶ for carriage returns.
inline QString T(const char* s) { return QString::fromUtf8(s).replace(QStringLiteral("¶"), QString(CR)); }

// A run: position and flags.
inline QString run(int position, const char* flags) {
  return QString::number(position) + QLatin1Char('|') + QLatin1String(flags) + Sep;
}

// The flags of a paragraph of an element: plain, a break, margins "0.00".
inline QString elementFlags(int element, int alignment = 0, int spaceBefore = 0, int lineSpacing = 0,
                            const char* lm = "0.00", const char* rm = "0.00") {
  return QStringLiteral("000000000000") + QString::number(alignment) + QString::number(element) +
         QStringLiteral("100") + QString::number(spaceBefore) + QString::number(lineSpacing) + QLatin1String(lm) +
         QLatin1String(rm);
}

// Flags with the character style changed: bold, and a colour as nine digits.
inline QString withStyle(QString flags, bool bold, const char* colour = "000000000") {
  flags[0] = QLatin1Char(bold ? '1' : '0');
  flags.replace(3, 9, QLatin1String(colour));
  return flags;
}

// A run of flags made in code.
inline QString styleRun(int position, const QString& flags) {
  return QString::number(position) + QLatin1Char('|') + flags + Sep;
}

struct Project {
  QWidget window;
  UndoableListbox* steps = new UndoableListbox(QStringLiteral("OutlineList"), StepRow::ColumnCount, &window);
  UndoableListbox* pad = new UndoableListbox(QStringLiteral("ScratchPadList"), 3, &window);
  CanvasField* script = new CanvasField(&window);

  Project() {
    // A Scene Heading format unlike every default, so a test sees where a value came from.
    script->ScriptFormat = true;
    script->elementDict.insert(QStringLiteral("SlugAlignment"), 2);
    script->elementDict.insert(QStringLiteral("SlugLS"), 1);
    script->elementDict.insert(QStringLiteral("SlugSB"), 2);
    script->elementDict.insert(QStringLiteral("SlugLM"), QStringLiteral("1.50"));
    script->elementDict.insert(QStringLiteral("SlugRM"), QStringLiteral("0.75"));
  }

  int addStep(const QString& title, const QString& content = {}, const QString& contentStyle = {},
              int column = StepRow::Script, const QString& titleStyle = {}) {
    const int row = steps->AddRow(QString::number(steps->ListCount() + 1));
    steps->setCell(row, StepRow::Title, title);
    steps->setCell(row, StepRow::TitleStyle, titleStyle);
    steps->setCell(row, column, content);
    steps->setCell(row, column + 1, contentStyle);
    return row;
  }

  output::OutputSource source() const {
    output::OutputSource s;
    s.steps = steps;
    s.scratchPad = pad;
    s.script = script;
    return s;
  }
};

}  // namespace outputtest
