#pragma once
// A deterministic screenplay of a given length for benchmarks and property tests: scene
// headings, action, character cues, parentheticals, dialogue, transitions, shots and the odd
// general paragraph, in realistic lengths, with a few accented letters, dashes and curly quotes.

#include <QList>
#include <QString>

class CanvasField;

namespace testsupport {

struct ScriptParagraph {
  int element = 0;  // 0 General ... 7 Shot
  QString text;
};

struct GeneratedScript {
  QList<ScriptParagraph> paragraphs;
  QString text;   // paragraphs joined by carriage returns
  QString style;  // the style string of the paragraph formats
};

// About `pages` pages at 12-pixel Courier Prime on US Letter with 1-inch top and bottom margins;
// the same seed gives the same script.
GeneratedScript generateScript(int pages = 150, unsigned seed = 1);

// Loads the script into an opened script-format editor (text and style string).
void loadScript(CanvasField& field, const GeneratedScript& script);

}  // namespace testsupport
