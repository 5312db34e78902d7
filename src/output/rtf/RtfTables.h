#pragma once
// The font and colour tables of one RTF document: numbers handed out while the document is
// written, the table groups for its head, and the reading side that fills a table from the text
// of a table group (with the small scanner underneath it).

#include <QColor>
#include <QList>
#include <QString>
#include <QStringView>

class RtfColor {
 public:
  RtfColor();
  virtual ~RtfColor() = default;

  // ---- Reading ----
  // The colour of a number; black for 0, a negative number or one past the table.
  virtual QColor getcolor(int number) const;
  // Replaces the table by the entries of a colour table group, read from after its opening brace.
  virtual bool parse(QString text);

  // The number of the last colour; 0 with only the placeholder, -1 after reading an empty text.
  virtual int count() const { return int(c.size()) - 1; }
  virtual void Version() {}
  // The lowest number from 1 whose colour equals `colour`; 0 when none does.
  virtual int getid(const QColor& colour) const;
  // Appends `colour` as number count() + 1, even when the table holds it already.
  virtual void addcolor(const QColor& colour);
  // "{\colortbl;" then "\redR\greenG\blueB;" per colour, then "}".
  virtual QString getstring() const;

  // Entry 0 is the placeholder for the table's empty first entry.
  QList<QColor> c;
};

class RtfFont {
 public:
  RtfFont();
  virtual ~RtfFont() = default;

  // ---- Reading ----
  // Appends the fonts of a font table group, read from after its opening brace; false when the
  // text ends before the group closes.
  virtual bool parse(QString text);
  virtual int count() const { return int(name.size()) - 1; }
  // An installed font for the font numbered `number`: its own name, its family's stand-in, or
  // "System".
  virtual QString getfont(int number) const;
  virtual int getcharset(int number) const;
  virtual void Version() {}

  // The id of the first entry named `fontName`, letter case ignored; 0 when none is.
  virtual int getid(const QString& fontName) const;
  // Appends a font numbered count() + 1 with charset 0 and the family its name suggests.
  virtual void addfont(const QString& fontName);
  // "{\fonttbl" then "{\fN\family Name;}" per font, then "}".
  virtual QString getstring() const;

  // Parallel arrays; entry 0 is a placeholder no look-up returns.
  QList<QString> name;
  QList<int> id;
  QList<QString> family;
  QList<int> charset;

 private:
  void append(int fontId, const QString& fontName, const QString& fontFamily, int fontCharset);
};

namespace RTFModule {

bool RtfIsAlpha(QChar c);
bool RtfIsNumeric(QChar c);
// Reads the control word or symbol at the front of `text` (its backslash already taken off) and
// takes it off. A control symbol leaves `param` alone; a word without a number sets it to 1.
// Numbers are held within 32 bits.
void RtfParseCommand(QStringView& text, QString& word, int& param);
// Takes off everything up to and including the brace that closes the group whose opening brace
// was taken off already; "\bin" data is passed over whole.
void RtfIgnoreGroup(QStringView& text);
// A run of plain characters: ends at ";" (taken off) or before "\", "{" or "}".
QString RtfParseLabel(QStringView& text);

}  // namespace RTFModule
