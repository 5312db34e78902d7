// The PDF side of the import: Poppler opens the document and hands out each page's words with
// their boxes, which become the text records the line assembly reads.

#include <poppler-qt6.h>

#include "import/ImportModule.h"

namespace ImportModule {

PdfOpenResult readPdfPages(const QString& file, QList<PdfPage>& pages) {
  pages.clear();
  std::unique_ptr<Poppler::Document> document = Poppler::Document::load(file);
  if (!document) return PdfOpenResult::NotOpened;
  if (document->isLocked()) return PdfOpenResult::PasswordRequired;
  // Copying text out is what the document's permissions call extracting its content.
  if (!document->okToCopy()) return PdfOpenResult::ExtractionNotAllowed;
  const int count = document->numPages();
  for (int p = 0; p < count; ++p) {
    PdfPage records;
    std::unique_ptr<Poppler::Page> page = document->page(p);
    if (!page) {
      pages.append(records);
      continue;
    }
    const double height = page->pageSizeF().height();
    for (const std::unique_ptr<Poppler::TextBox>& box : page->textList()) {
      if (!box || box->text().isEmpty()) continue;
      const QRectF r = box->boundingBox();
      PdfTextRecord record;
      // Poppler measures from the top; PDF page space grows upward from the bottom. The box's
      // bottom stands for its baseline.
      record.tm.x = r.left();
      record.tm.y = height - r.bottom();
      record.pieces = {box->text()};
      record.TextWidth = r.width();
      // Half a character: the gap Poppler saw between two words survives the rounding of both ends.
      const QRectF first = box->charBoundingBox(0);
      record.SpaceWidth = (first.width() > 0 ? first.width() : r.width() / box->text().size()) / 2;
      records.append(record);
    }
    pages.append(records);
  }
  return PdfOpenResult::Read;
}

}  // namespace ImportModule
