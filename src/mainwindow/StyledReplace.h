#pragma once
// Replacing every occurrence of a text in a stored text and its style string, without an editor:
// characters outside the occurrences keep their formats, a replacement takes the character format
// of the first character it replaces, paragraph records are never overwritten, and the
// replacement takes the letter case of what it replaces (all capitals, or a capital first).

#include <QString>

#include "editor/charProps.h"

// One replace-all run over many texts: the search, the count over all texts and the progress.
struct ReplaceRun {
  QString findText;
  QString replaceText;
  bool wholeWord = false;
  bool matchCase = false;
  int findLength = 0;
  int replaceLength = 0;
  int count = 0;
  double progressStep = 0;  // characters the run scans, divided by 100
  double progressTick = 0;

  ReplaceRun(const QString& find, const QString& replace, bool wholeWord, bool matchCase);
};

namespace StyledReplace {

// The records of a text from its style string: slot 0 blank, one record per character.
charPropsArray setProps(const QString& text, const QString& style);
// The style string of records 1 to the last.
QString getStyle(const charPropsArray& props);

struct Result {
  QString text;
  QString style;
};

// The walk over one text: every occurrence replaced from left to right, never overlapping, and
// text a replacement put in never searched again. `props`, when given (1-based, one record per
// character), is edited in place: each replacement takes the character style of the first
// character it replaces, further characters get records of their own, dropped characters lose
// theirs.
struct Walk {
  QString text;
  int lastStart = 0;          // the position of the last replacement in the new text; 0 for none
  bool firstRemoved = false;  // the record of position 1 went
};
Walk replaceInText(const QString& text, charPropsArray* props, ReplaceRun& run);

// The replacement in the letter case of the text it replaces: all capitals when that holds no
// small letter, a capital first when it begins with a capital or a character without case.
QString followCase(const QString& found, const QString& replacement);

// Rewrites one text. With `style` null the text has no formats (a note's title): only the new
// text comes back. `repairWhenStyled` repairs the first paragraph when the given style string is
// not empty (the scratch pad's notes) instead of when the new text is not empty. `working`, when
// given, receives the records of the new text (the main window's working array).
Result replaceStyledText(const QString& text, const QString* style, ReplaceRun& run, bool repairWhenStyled = false,
                         charPropsArray* working = nullptr);

}  // namespace StyledReplace
