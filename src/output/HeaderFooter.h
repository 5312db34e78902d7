#pragma once
// Page headers and footers of printed, previewed and PDF pages: the templates of a run loaded from
// the settings, their placeholders filled in page by page, their style strings turned into one
// record per character, and the line drawn on a page device. RTF and scratch-pad exports store
// the filled-in line once, with the RTF page-number field for the page number.

#include <QString>

#include "editor/charProps.h"
#include "output/OutputOptions.h"

namespace output {

class PageDevice;

// What a document kind ("Outline", "Script", "Notes") keeps in the settings.
struct HFTemplates {
  QString hText, hStyle, fText, fStyle;
  int column = 0;  // the step-list column of the kind's text; 0 for any other kind
};
HFTemplates loadHFTemplates(const QString& action);

// The project's values the placeholders stand for.
struct PlaceholderValues {
  QString title, author, currentDate, creationDate, copyright;
  static PlaceholderValues fromProject();
};

// A template with its placeholders filled in and its style string moved to fit. `page` replaces
// "<Page>" with its number and "<Page X of Y>" with "page of pages"; `pageField` (when not empty)
// replaces both with itself; with neither (a page below 0) they stay as typed. A bracketed word that is no placeholder, an unclosed "<" and a stray
// ">" stay as typed, as the editor's page view shows them.
struct FilledLine {
  QString text, style;
};
FilledLine fillTemplate(const QString& tmpl, const QString& style, const PlaceholderValues& values, int page,
                        int pages, const QString& pageField = {});

// One header or footer line ready to draw: its text, a blank record at 0 and one record per
// character after it, the record count, and (printing only) whether a record after the first is
// bold, which makes the whole line measured in bold.
struct HFLine {
  QString text;
  charPropsArray props;
  int count = 0;
  bool bold = false;
};
// Turns a filled-in line and its style string into records. Records outside the line and damaged
// records are passed over.
void setHFProps(HFLine& line, const QString& text, const QString& style);

// The header and footer side of one print, preview or PDF run.
struct HFRun {
  QString action;
  QString hText, hStyle, fText, fStyle;
  bool showHeader = false, showFooter = false;
  int firstPage = 1;       // the number printed on a script's first body page
  int pages = 0;           // body pages of the run
  bool hOnFirstPage = false, fOnFirstPage = false;
  PlaceholderValues values;
  HFLine line;

  // Show flags from the options and the templates; the script's first-page settings and number.
  void begin(const OutputOptions& options);
  // Fills the line in for a body page; false when the page shows none (then `line` is unchanged).
  bool prepare(int page, bool header);
};

// Where and how a run draws its lines.
struct HFPage {
  int pageWidth = 612, pageHeight = 792;
  int hLM = 54, hRM = 54, fLM = 54, fRM = 54;
  int hSize = 12, fSize = 12;
  int leftMargin = 54, rightMargin = 54;  // of the page body
  QString font = QStringLiteral("Courier");
  int printSize = 12;
  double zoom = 1, widthZoom = 1;
  bool preview = true;          // false when printing on paper
  bool defaultMargins = false;  // the body margins stand in for the line's own insets
};

// The room a header or footer takes at a zoom: 20 (header) or 25 (footer) times the zoom plus the
// print font's height at the line's size; 0 when the line is not shown.
int headerRoom(const HFRun& run, const HFPage& page);
int footerRoom(const HFRun& run, const HFPage& page);

// The print module's settings for a kind: insets, sizes and the default-margins rule.
void loadHFPage(HFPage& page, const QString& action);

// Printer and preview: measured whole by the device, drawn character by character in each
// record's colour and style; struck-out characters get a line of their own.
void renderHFPrint(PageDevice& device, const HFLine& line, const HFPage& page, bool header);
// PDF: measured character by character at the line's size in each character's style, written in
// each record's colour.
void renderHFPdf(PageDevice& device, const HFLine& line, const HFPage& page, bool header);

}  // namespace output

namespace ExportModule {
// The header and footer of the export run: the templates for PDF, the filled-in lines otherwise.
struct HFTexts {
  QString hText, hStyle, fText, fStyle;
};
HFTexts& headerFooter();
// Fills a template once for an RTF or scratch-pad export and keeps it for the writer; "header"
// keeps it as the header, anything else as the footer.
void setHF(const QString& tmpl, const QString& style, const QString& which);
// Loads the kind's templates into the export: kept as they are for PDF, filled in for the others.
int buildHFData();
}  // namespace ExportModule
