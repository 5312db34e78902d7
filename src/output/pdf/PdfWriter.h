#pragma once
// A PDF document written page by page through PoDoFo: pages of the program's page size in its
// pixels (a point each), top-down coordinates as everywhere else in output, text in embedded
// TrueType subsets with Unicode text, bookmarks as outlines. The file is written whole through
// QSaveFile, so a failed run never leaves a half-written PDF or touches the file that stood there.

#include <QMap>
#include <QString>
#include <memory>

#include "output/PageDevice.h"

namespace PoDoFo {
class PdfMemDocument;
class PdfPainter;
class PdfPage;
class PdfFont;
class PdfOutlineItem;
}  // namespace PoDoFo

namespace pdf {

// The TrueType file a stored font name is written in: Courier in the TrueType copies of the
// screen's Courier Prime, Courier New in Liberation Mono, Arial and Helvetica in Liberation Sans,
// Times New Roman and Times-Roman in Liberation Serif; any other name in the TrueType file
// fontconfig has for exactly that family. Empty when there is none: that font cannot be loaded.
QString trueTypeFile(const QString& family, bool bold, bool italic);
// The font a PDF falls back to when its own cannot be loaded: Courier for a script in screenplay
// layout, Times-Roman for another script, Helvetica for everything else.
QString fallbackFamily(bool script, bool scriptMode);
// The installed family of that file, which the PDF's width tables are measured in.
QString measuringFamily(const QString& family);

class PdfWriter : public output::PageDevice {
 public:
  // A PDF 1.3 document with its information: the title, the author, the program as creator and
  // producer, the keywords.
  PdfWriter(int pageWidth, int pageHeight, const QString& title = {}, const QString& author = {});
  ~PdfWriter() override;

  // False once anything failed; `error` says what.
  bool ok() const { return error_.isEmpty(); }
  QString error() const { return error_; }
  int pageCount() const;
  // Whether a font could be loaded for this family (the current one when empty).
  bool loadFont(const QString& family, const output::DeviceStyle& style = {});
  bool isFixedPitch() const;
  // The family drawn with when the chosen one cannot be loaded.
  void setFallback(const QString& family) { fallback_ = family; }

  void setFont(const QString& family, double size) override;
  void setStyle(const output::DeviceStyle& style) override;
  void setColor(const QColor& color) override;
  QString family() const override { return family_; }
  double size() const override { return size_; }
  output::DeviceStyle style() const override { return style_; }
  double ascent() const override;
  double height() const override;
  double textWidth(const QString& text) const override;
  void drawText(double x, double baseline, const QString& text) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  bool newPage() override;
  int pageNumber() const override { return page_; }
  void addBookmark(const QString& title, int page) override;
  // A bookmark that opens its page with `top` (page units from the top edge) at the window's top.
  void addBookmark(const QString& title, int page, double top);

  // Finishes the document and writes it to `path` in one piece; false (and the old file kept)
  // when it cannot.
  bool save(const QString& path);

 private:
  PoDoFo::PdfFont* font() const;
  PoDoFo::PdfFont* fontOf(const QString& family) const;
  void fail(const QString& message);

  int width_, height_;
  std::unique_ptr<PoDoFo::PdfMemDocument> doc_;
  std::unique_ptr<PoDoFo::PdfPainter> painter_;
  QList<PoDoFo::PdfPage*> pages_;
  PoDoFo::PdfOutlineItem* lastBookmark_ = nullptr;
  mutable QMap<QString, PoDoFo::PdfFont*> fonts_;
  QString family_ = QStringLiteral("Courier");
  QString fallback_;
  double size_ = 12;
  output::DeviceStyle style_;
  QColor color_{0, 0, 0};
  int page_ = 1;
  QString error_;
};

}  // namespace pdf
