#pragma once
// What the print, preview and PDF runs put on their pages besides the body: the header and
// footer of every body page and the title page ahead of the body; and the title page exported
// alone. The page loops of printing and of the PDF writer call these.

#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "output/HeaderFooter.h"
#include "output/TitlePage.h"
#include "output/ExportRun.h"
#include "output/layout/LayoutRun.h"

class CanvasField;
class QPrinter;

namespace output {
class PageDevice;
}
namespace pdf {
class PdfKit;
class PdfWriter;
}

namespace PrintModule {

// The header and footer of the print run, and how they are drawn.
output::HFRun& hf();
output::HFPage& hfPage();
// Loads the kind's templates for the options present ("header", "footer"); returns the content
// column of the kind.
int buildHFData();
// Before each drawing of the pages: show flags, the page frame and zoom, the room each line takes.
void resetHF(double zoom = 1, bool preview = true);
int hOffset();
int fOffset();
// A body page's header (before its first line) and footer (after its last).
void createHeader(output::PageDevice& device, int page);
void createFooter(output::PageDevice& device, int page);

// The title page of the run.
output::TitlePageCopy& titlePage();
const output::layout::LaidOutDocument& titleLayout();
// Pages the title page took in the current run; 0 until it is drawn.
int titlePageCount();
void resetTitlePage();
// Lays out and draws the title page (printing: every page, the device turning pages; preview:
// the pages startPage to startPage + pageCount - 1). Returns the device pages used.
int createTitlePage(output::PageDevice& device, int startPage, int pageCount, double zoom = 1, bool preview = true);

// Prints the title page alone on a printer that is set up: every page, 18 pixels further left
// than the preview. Returns the pages printed.
int printTitlePage(QPrinter& printer);

// Preview pictures at 72 dpi times the zoom: the title page's pages from startPage, and a body
// page's header and footer.
QList<QImage> previewTitlePage(int startPage, int pageCount, double zoom);
QImage previewHeaderFooter(int page, int pages, double zoom);

}  // namespace PrintModule

namespace PDFModule {

// Makes the kit each run writes its document with; tests give a recording one. Unset: PoDoFo.
using KitMaker = std::function<std::unique_ptr<pdf::PdfKit>()>;
void setKitMaker(KitMaker maker);

output::HFRun& hf();
int pageOffset();
int hOffset();
// Writes the export document as a PDF: the title page first when the options hold "titlepage",
// then the body pages with their header and footer. False, with nothing written, on failure.
bool buildPDF(const QString& path);
// A PDF of the title page alone.
bool buildTitlePage(const QString& path);
// The title page into an open document; `restoreBody` opens a page for a body after it.
void createTitlePage(pdf::PdfWriter& writer, bool restoreBody);
// What went wrong in the last failed run.
QString lastError();
// Loads the body font (the title page's with `titlePage`) into the writer's kit: the name in the
// code page "ExportEncoding" asks for, then the other, then its PostScript name, then the standard
// font of the export's kind. False when nothing loads.
bool setFonts(pdf::PdfWriter& writer, bool titlePage);
// The name the last font was loaded under and its code page.
QString fontName();
int fontCode();

}  // namespace PDFModule

namespace ExportModule {

// The deferred title-page exports, to ExportFile(); "Export Failed" when no file was chosen.
void runTitlePageExport(const QString& action);

// The title page alone to a file; each reports success or failure to the user as the export does.
bool exportTitlePageTXT(const QString& path);
bool exportTitlePagePDF(const QString& path);
bool exportTitlePageRTF(const QString& path);
// Page 1 to `path`, every further page beside it (HTMLModule::pageFileName).
bool exportTitlePageHTML(const QString& path);
// The text of the title page as it is exported: padded lines, blank lines for space before.
QByteArray titlePageText(bool byteOrderMark);

}  // namespace ExportModule
