#pragma once
// Import of plain-text, RTF and PDF scripts into a new project. The state lives in module
// variables that the import's steps pass between them; the paste as script runs the same line
// cleaning and classifier over the same classifier state.

#include <QByteArray>
#include <functional>
#include <QList>
#include <QString>
#include <QStringList>

#include "app/UtilityText.h"

namespace ImportModule {

// ---- Choices of the import dialog ----
inline QString importFile;        // the file to import; empty when none was chosen
inline QString importFileType;    // "TXT", "RTF" or "PDF"
inline QString importEncoding;    // "Mac Roman", "Windows Latin1", "ASCII" or "UTF-8"
inline bool importOutline = false;     // a new outline (true) or a new script
inline bool splitImportData = false;   // one step per step title

// ---- The step being built ----
inline QStringList lineArray;
inline int lineCount = 0;      // index of the last line
inline int charCount = 0;      // length of stepText so far
inline QString stepTitle;
inline QString nextStepTitle;
inline QString stepText;
inline QString stepStyle;

// ---- Line-by-line classifier state ----
inline QString lastLineText;
inline int lastElement = 0;
inline bool newParagraph = false;
inline bool parentheticalClosed = false;
inline bool spacesOnLeft = false;

// The import run: reads the chosen file, refuses what yields nothing importable with a message,
// and otherwise replaces the open project by a new untitled one built from the text.
void Import();

// Empties the open project and restores its defaults before an import.
void resetForImport();

// Normalises the text, cuts it into lines and writes the steps into the step list.
void parseData(const QString& text);
// The text as the split reads it: CR LF and LF as CR, tabs and characters 4 and 5 as spaces,
// en dashes as hyphens, other control characters but CR removed.
QString normalisedImportText(const QString& text);

// Adds one line to the step being built; true when the line closes the step.
bool parseElement(int index);

// Teaches the autocomplete lists the intro, location and time of a Scene Heading (1), the name
// and extension of a Character (3) and a Transition (6).
void appendAC(const QString& line, int element);

// The screenplay element (1 to 7) of one cleaned, trimmed, non-empty line.
int getElement(const QString& line);

// Removes page furniture (revision marks, scene and page numbers, continuation labels, converter
// banners) from one trimmed line, in place; an emptied line is furniture.
void parseScriptLine(QString& line);

// ---- Readers ----
// The file's text, as the RTF reader makes it from importFile.
QString GetRTFText();
// The RTF reader on bytes: paragraphs as CR, quotes and dashes kept, capitals applied.
QString rtfToText(const QByteArray& bytes);
// The text lines of the PDF named by importFile; "<PASSWORD REQUIRED>" or
// "<EXTRACTION NOT ALLOWED>" in place of text when the document refuses.
QString GetPDFText();

// One text record of a PDF page as the page draws it: its matrices, the texts of its pieces,
// the width of its whole text and of a space in its font, in page units.
struct PdfTextRecord {
  UtilityModule::PdfMatrix ctm;
  UtilityModule::PdfMatrix tm;
  QStringList pieces;
  double TextWidth = 0;
  double SpaceWidth = 0;
};
using PdfPage = QList<PdfTextRecord>;
// What opening a PDF gave: its pages' records, or why there are none.
enum class PdfOpenResult { Read, NotOpened, PasswordRequired, ExtractionNotAllowed };
PdfOpenResult readPdfPages(const QString& file, QList<PdfPage>& pages);
// The lines of the pages, rebuilt from the records' positions: each line two spaces, its text and
// a CR, with an empty line (a lone CR) where the page leaves a gap or a line starts further left.
// onPage is called once per page.
QString pdfPagesToText(const QList<PdfPage>& pages, bool outline, const std::function<void()>& onPage = {});

// Plain-text bytes in one of the dialog's encodings ("ASCII" for any name not known); for
// "UTF-8" a leading byte-order mark is dropped.
QString decodePlainText(const QByteArray& bytes, const QString& encoding);

// The title style every imported step gets.
inline constexpr char16_t kTitleStyle[] = u"1|10000000000001110000.000.00\u00AC";

}  // namespace ImportModule
