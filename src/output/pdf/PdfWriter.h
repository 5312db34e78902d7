#pragma once
// A PDF document written page by page through a PDF kit: pages of the program's page size in its
// pixels (a point each), top-down coordinates as everywhere else in output, the fonts a stored
// family name stands for, bookmarks as outlines. The kit writes its file whole on closing, so a
// failed run never leaves a half-written PDF or touches the file that stood there.

#include <QMap>
#include <QString>
#include <memory>

#include "output/PageDevice.h"
#include "output/pdf/PdfKit.h"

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

// Whether the TrueType file sets text in one advance: fontconfig's mono, dual or character-cell
// spacing, or the Courier Prime copies.
bool isFixedPitchFile(const QString& file);

// The output pages' device over a PDF kit: fonts, styles and colours become kit state set just
// before the kit writes or measures, pages are appended and ended, bookmarks placed.
class PdfWriter : public output::PageDevice {
 public:
  explicit PdfWriter(std::unique_ptr<PdfKit> kit);
  ~PdfWriter() override;

  // The new document on `path`: version 1.3, its information (the title, the author, the
  // program as creator and producer, the keywords), one column opened on the bookmarks, the page
  // size, top-down coordinates and the first page. False when the file cannot be created.
  bool create(const QString& path, int pageWidth, int pageHeight, const QString& title, const QString& author);
  PdfKit& kit() { return *kit_; }

  // False once anything failed; `error` says what.
  bool ok() const;
  QString error() const;
  int pageCount() const { return pages_; }
  // The kit name a stored family is loaded under (its PostScript name or a fallback, as the font
  // chain found it) and the code page asked for.
  void resolve(const QString& family, const QString& loadedAs) { resolved_.insert(family, loadedAs); }
  QString resolvedName(const QString& family) const { return kitName(family); }
  void setCodePage(int codePage) { codePage_ = codePage; }
  int codePage() const { return codePage_; }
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
  int pageNumber() const override { return pages_; }
  void addBookmark(const QString& title, int page) override;
  // A bookmark that opens its page with `top` (page units from the top edge) at the window's top.
  void addBookmark(const QString& title, int page, double top);

  // Finishes the document and writes its file in one piece; false (the old file kept) when it
  // cannot.
  bool close();

 private:
  // Makes the current family, size and style the kit's active font; false when none loads.
  bool apply() const;
  void applyColor();
  QString kitName(const QString& family) const { return resolved_.value(family, family); }

  std::unique_ptr<PdfKit> kit_;
  QMap<QString, QString> resolved_;
  int codePage_ = PdfKit::Unicode;
  QString family_ = QStringLiteral("Courier");
  QString fallback_;
  double size_ = 12;
  output::DeviceStyle style_;
  QColor color_{0, 0, 0};
  // What the kit has active now.
  mutable QString appliedName_;
  mutable double appliedSize_ = -1;
  mutable int appliedStyle_ = -1, appliedBits_ = -1;
  mutable bool fontMissing_ = false;
  quint32 appliedColor_ = 0xffffffff;
  int pages_ = 0;
  bool created_ = false;
};

}  // namespace pdf
