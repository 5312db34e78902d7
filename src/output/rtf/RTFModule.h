#pragma once
// The RTF writer: the assembled export document, its header, footer and title page become one
// RTF document, returned as text. The export driver encodes the text in the code page the head
// declares (encodeDocument) and writes it.

#include <QByteArray>
#include <QColor>
#include <QString>
#include <memory>

#include "editor/charProps.h"
#include "output/OutputOptions.h"
#include "output/layout/LayoutRun.h"
#include "output/rtf/RtfTables.h"

class ElementDictionary;

namespace RTFModule {

// Everything one document is written from. fromExport() gathers it from the export run, the main
// window's script and title-page editors and the settings.
struct RtfRun {
  QString action = QStringLiteral("Outline");  // "Outline", "Script", "Notes", "TitlePage", "ScratchPad"
  output::OutputOptions options;
  const QString* text = nullptr;  // the export text; paragraphs end with CR
  const charPropsArray* props = nullptr;
  QString font = QStringLiteral("Courier");
  int size = 12;
  output::layout::PageFrame page;  // the script page's paper and, for its kinds, its margins (pixels)
  bool scriptFormat = false;       // the script editor lays its text out as a screenplay
  const ElementDictionary* elements = nullptr;
  QString hText, hStyle, fText, fStyle;
  QString tpText, tpStyle, tpFont = QStringLiteral("Courier");
  int tpSize = 12;
  // Settings.
  int codePage = 10000;
  int firstPage = 1;
  int hSize = 12, fSize = 12;
  int hLM = 54, hRM = 54, fLM = 54, fRM = 54;  // pixels from the paper's edges

  static RtfRun fromExport();
};

// The state of the document being written.
struct State {
  QString body;
  RtfFont fonts;
  RtfColor colors;
  bool scriptMode = false;
  int LeftMargin = 0, RightMargin = 0, TopMargin = 0, BottomMargin = 0;  // twips
  QColor oldTextColor{0, 0, 0};
  bool oldBold = false, oldItalic = false, oldUnderline = false, oldStrikeOut = false;
  const RtfRun* run = nullptr;  // while a document is written
};
State& state();

// Black, every character format off: the next character starts afresh.
void resetStyle();
// Inches as stored ("1.25") to twips: the leading number times 72 times 20, whole by the layout
// rule; text without a number counts as 0.
int inchesToTwips(const QString& inches);

// One record per character of `text` (appended to `records` after a blank one at index 0): the
// character style the style string gives it, and on position 1 and on carriage returns that
// carry a record of their own, the paragraph format. Characters that open no paragraph keep
// empty margins. Damaged records and records past the text are passed over.
void setProps(const QString& text, const QString& style, charPropsArray& records);
// A text with its style string as an RTF fragment; `inlineText` runs its paragraphs together.
QString addText(const QString& text, const QString& style, bool inlineText);
// A header, footer or title-page fragment: the styled text, then a return to the document's
// defaults; a title page opens with its own numbering and font, and `pageBreak` ends it with a page.
QString insertText(const QString& text, const QString& style, bool titlePage, bool pageBreak);
// Appends the export text as RTF paragraphs to the body.
void addBody();
// The whole document.
QString buildRTF(const RtfRun& run, bool header, bool footer, bool titlePage);
QString buildRTF(bool header, bool footer, bool titlePage);

// The document in the bytes of `codePage` (0: the "ExportEncoding" setting): characters the code
// page lacks are written as Unicode escapes with "?" for readers that know none.
QByteArray encodeDocument(const QString& rtf, int codePage);

}  // namespace RTFModule
