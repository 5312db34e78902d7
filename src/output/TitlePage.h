#pragma once
// The title page on printed, previewed and PDF pages: a copy of the title-page editor's text and
// records, broken into lines and pages at the title page's own margins, and drawn line by line on
// a page device ahead of the body.

#include <QString>

#include "editor/charProps.h"
#include "output/layout/LayoutRun.h"
#include "output/layout/WidthTables.h"

class CanvasField;

namespace output {

class PageDevice;

// The output's own copy of the title page: the text and a blank record at 0, then one new record
// per record of the editor with its style and paragraph format (never the editor's own records).
struct TitlePageCopy {
  QString text;
  charPropsArray props;
  int count = 0;
};
void setTPProps(TitlePageCopy& copy, const QString& text, const charPropsArray& editorProps);

// The page the title page is wrapped on: the page size and the title-page editor's margins.
struct TitleFrame {
  int pageWidth = 612, pageHeight = 792;
  int leftMargin = 108, rightMargin = 72, topMargin = 72, bottomMargin = 72;
};

// Lines and pages of the title page; writes line numbers, line starts and each character's
// paragraph element and alignment into the copy's records.
layout::LaidOutDocument wrapTitlePage(TitlePageCopy& copy, const layout::WidthTables& widths, int lineHeight,
                                      const TitleFrame& frame);

// The nearest position at or before `pos` whose record opens a paragraph; 1 when none.
int getLastTPBreak(const TitlePageCopy& copy, int pos);
// Extra pixels each line of the paragraph at `pos` gets: 0, half a line or a whole line.
int getlsValue(const TitlePageCopy& copy, int pos, int lineHeight);

// How a device draws the title page.
struct TitleDraw {
  bool pdf = false;
  bool preview = true;  // printer side: false on paper, where lines move 18 pixels left
  double zoom = 1, widthZoom = 1;
  int pageWidth = 612;
  int leftMargin = 54, rightMargin = 54;  // the margins of a paragraph whose own are "0.00"
  int topMargin = 54;
  int headerOffset = 0;  // PDF: the body header's room beyond the top margin
  int lineHeight = 15;   // unzoomed
  double ascent = 12;    // of the title-page font on the device
  double spaceWidth = 7;
  bool fixedPitch = false;  // PDF: the font is fixed-pitch
  bool bookmarks = false;   // PDF: a "Title Page" bookmark on page 1
  QString font = QStringLiteral("Courier");
  double size = 12;
};

// Draws one laid-out line. `breakPos` is the record of the line's paragraph.
void renderTPLine(PageDevice& device, const TitlePageCopy& copy, const layout::LaidOutDocument& laid,
                  const layout::WidthTables& widths, const TitleDraw& draw, const QString& lineText, int startPos,
                  double baseY, int breakPos, int lineNo);

// The page loop: every line (printing, PDF), or in the preview only the pages `startPage` to
// `startPage` + `pageCount` - 1 (the device giving a fresh picture for the second). Returns the
// number of device pages used. The device's last page is left open.
int renderTitlePage(PageDevice& device, const TitlePageCopy& copy, const layout::LaidOutDocument& laid,
                    const layout::WidthTables& widths, const TitleDraw& draw, int startPage = 0, int pageCount = 0);

// A margin as the title page stores it: "0.00" is the device's own, any other text its leading
// number of inches.
int titleMargin(const QString& inches, int deviceMargin, double zoom = 1);

}  // namespace output
