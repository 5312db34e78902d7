#pragma once
// The output document of a print or export run: a text and one style record per character, kept
// 1-based behind a placeholder record at index 0. Each paragraph's format sits on the break record
// of the carriage return that opens it; record 1 is a break record whenever the text is not empty.
// The assembly fills it piece by piece; the page layout and the writers only read it.

#include <QString>
#include <QStringView>
#include <vector>

#include "editor/StyleRecord.h"
#include "editor/charProps.h"

namespace output {

struct OutputDocument {
  QString text;
  charPropsArray props{newCharProps()};
  // The highest record index, noted once the document is complete.
  int propsCount = 0;

  // Back to the empty document: no text, only the placeholder record.
  void reset();
  int lastIndex() const { return int(props.size()) - 1; }
  bool endsWithBreak() const;
  // Drops the last character with its record.
  void dropLast();
};

// What the runs of a style string leave on each character of a text (index 0 unused): the
// character style (a run's own, or the one running on from the last run at an ordinary
// character), and on position 1 and on carriage returns that carry a run, the paragraph format.
// A run at a carriage return formats its paragraph and leaves the character style running; a
// run at any other character starts a new character style; a run at position 1 does both. Runs
// the program's writer never produces are passed over; a run past the end of the text is passed
// over when `skipPastEnd`, else it throws OutOfBoundsException.
struct RunSlot {
  stylestring::RunningStyle style;
  bool lineBreak = false;  // the character is a carriage return
  bool formatted = false;  // took a run's paragraph format
  int alignment = 0, element = 0, spacebefore = 0, linespacing = 0;
  QString LM, RM;
};
std::vector<RunSlot> readRuns(const QString& text, QStringView style, bool skipPastEnd);

// Appends a text and the records its style string gives it (positions count from the text's first
// character). A run at a carriage return formats its paragraph and leaves the character style
// running; a run at any other character starts a new character style; a run at position 1 does
// both. Runs the program's writer never produces are passed over as the editor passes them over.
// A run past the end of the text throws OutOfBoundsException before anything is appended.
// `generalOnly` gives every appended record element 0.
void appendStyled(OutputDocument& doc, const QString& text, QStringView style, bool generalOnly = false);

// Removes the trailing carriage returns together with their records.
void chopTrailingBreaks(OutputDocument& doc);

// Calls take(position, flags) for each run of a style string, in order. Empty pieces and runs no
// writer makes (without "|", or without a number before it) are left out; a third "|" field is
// not part of the flags.
template <typename Take>
void forEachRun(QStringView style, Take take) {
  for (QStringView piece : style.split(QChar(0x00AC))) {
    if (piece.isEmpty()) continue;
    const qsizetype bar = piece.indexOf(QLatin1Char('|'));
    if (bar <= 0) continue;
    bool ok = false;
    const int position = piece.left(bar).toInt(&ok);
    if (!ok) continue;
    QStringView flags = piece.mid(bar + 1);
    const qsizetype more = flags.indexOf(QLatin1Char('|'));
    if (more >= 0) flags = flags.left(more);
    take(position, flags);
  }
}

}  // namespace output
