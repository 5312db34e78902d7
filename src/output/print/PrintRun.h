#pragma once
// One print or preview run of the print module: its request, settings, output target (a printer
// or two page pictures), the drawing widths at the output's zoom and the preview's render memory.
// The entry points run a whole job; the preview re-renders through updatePreview.

#include <QImage>
#include <QPrinter>
#include <QString>
#include <memory>

#include "output/PageLoop.h"
#include "output/layout/WidthTables.h"

class QPainter;

namespace PrintModule {

struct RunState {
  // ---- Request ----
  bool printPreview = false;
  bool doPrint = false;

  // ---- Settings of the run ----
  QString titlePageFont = QStringLiteral("Courier");
  int titlePageSize = 12;
  int firstPage = 1;

  // ---- Output target ----
  std::unique_ptr<QPrinter> printer;   // printing: the dialog's printer
  std::unique_ptr<QPainter> painter;   // printing: its page painter, begun
  QImage previewPic, previewPic2;

  // ---- Zoom and the drawing widths ----
  double zoomRatio = 1, widthZoomRatio = 1;
  output::layout::WidthTables drawWidths;
  int ascent = 0, spaceWidth = 0, bracketWidth = 0;

  // ---- Preview ----
  int pagesDisplayed = 0;
  int lastCurrentPage = 0, lastPagesViewed = 0;
  double lastZoomRatio = 0;
  bool openingPreview = false, forcePreview = false, noRenderPreview = false;
  // How often the page loop ran (the preview renders only when something changed).
  int passes = 0;
};

RunState& state();
// A white page picture at 72 dots per inch; null when none could be made.
QImage pagePicture(int width, int height);

// The title of the option at positions 1 to 12 of "PrintOutline".
QString optionKey(int position);

// ---- Entry points ----
// The outline, script or notes, as the print window chose (printAction, the options and
// printPreview are set before).
void printOutline();
// The note or category selected in the scratch pad.
void printScratchPad();
// The title page alone, printed or previewed.
void printTitlePage();

// ---- Steps of a run ----
// The output target: the print dialog's printer with its painter begun, or the preview pictures.
// No target when the dialog was cancelled or the printer could not start.
void setUpPrinter();
bool hasTarget();
void finalizePrint();
void errorMessage(bool unused);
// Fonts, page and header and footer values for the run; a re-render of the open preview when asked.
void updateSettings(bool rerender);

// One layout pass: printing, every page of the dialog's range (0, 0); previewing, the pages shown.
void runPrint(int startPage, int shownPages);
// The drawing widths and metrics of the body (or title-page) font at the output's zoom.
void createFontArrays(bool titlePage);
double getStringWidth(int pos, bool headerFooter, bool titlePage, bool upperCase);
int getLM(int pos, bool scriptMode);
int getRM(int pos, bool scriptMode);
int getlsValue(int pos, bool forTitlePage);
// The numbers the body is drawn with on the current target.
output::BodyDraw bodyDraw();

// ---- Options ----
QString getPrintValue(const QString& key);
void savePrefs();

// ---- Preview ----
void showPreview();
void updatePreview();
void refreshPreview();
void setScrollbars();

}  // namespace PrintModule
