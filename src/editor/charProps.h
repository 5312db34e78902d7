#pragma once
// The style record of one character of an editor text. Records are shared objects: one record
// may sit in an editor's props and in an open undo record at the same time, and a change made
// through one holder must show in the other. Hold them through charPropsRef; a copy is made
// only by creating a blank record and assigning the wanted fields.

#include <QColor>
#include <QList>
#include <QString>
#include <memory>

class charProps {
 public:
  // Character style.
  bool bold = false;
  bool italic = false;
  bool underline = false;
  QColor textcolor{0, 0, 0};
  bool hasStyle = false;  // carries a style of its own (set by the style commands)
  // Set on record 1 and on the record of every carriage return.
  bool isLineBreak = false;
  // Paragraph format, read from line-break records only.
  int alignment = 0;  // 0 left, 1 centred, 2 right, 3 justified
  int element = 0;    // 0 General ... 7 Shot
  // Written by the line wrapper.
  int linenum = 0;
  float linespacing = 0;  // code: 0 single, 1 one and a half, 2 double
  bool strikeout = false;
  QString LM;  // own indents in inches, "1.25"; "0.00" means the element's margin
  QString RM;
  int spacebefore = 0;  // blank lines before the paragraph, 0 to 2
  // Written by the line wrapper and paginator.
  bool lineStart = false;
  bool forceBreak = false;
  QString ID;  // identifier of the page that begins here
  // Live spelling marks.
  bool misSpelled = false;
  int wordLength = 0;
  bool unMarked = false;
  int stepNumber = 0;  // outline step of the character, from 1
};

using charPropsRef = std::shared_ptr<charProps>;
// Arrays of records are 1-based where they mirror a text: slot 0 is kept empty.
using charPropsArray = QList<charPropsRef>;

inline charPropsRef newCharProps() { return std::make_shared<charProps>(); }

// Field groups that code copies from one record to another; a copy names the groups it takes.
inline void copyCharStyle(charProps& to, const charProps& from) {
  to.bold = from.bold;
  to.italic = from.italic;
  to.underline = from.underline;
  to.textcolor = from.textcolor;
  to.strikeout = from.strikeout;
  to.hasStyle = from.hasStyle;
}

// The paragraph's alignment, spacing and indents, without its element.
inline void copyParagraphLayout(charProps& to, const charProps& from) {
  to.alignment = from.alignment;
  to.spacebefore = from.spacebefore;
  to.linespacing = from.linespacing;
  to.LM = from.LM;
  to.RM = from.RM;
}

inline void copyParagraphFormat(charProps& to, const charProps& from) {
  to.element = from.element;
  copyParagraphLayout(to, from);
}

// Everything a record says about how its character looks and what paragraph it closes; the
// layout, page, spelling and step fields are left alone.
inline void copyStyleAndFormat(charProps& to, const charProps& from) {
  copyCharStyle(to, from);
  copyParagraphFormat(to, from);
  to.isLineBreak = from.isLineBreak;
}
