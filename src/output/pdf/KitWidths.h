#pragma once
// The widths a PDF places text by: one font in the four styles of the layout's tables, measured
// through the PDF kit with their fractions kept. Codes 1 to 255 of the document's code page are
// measured up front (Windows 1252's set under its Unicode characters, or Latin 1), any other
// character on first use; the kit's Unicode text makes every character reachable.

#include <QHash>
#include <QString>
#include <array>

namespace pdf {

class PdfWriter;

class KitWidths {
 public:
  // Measures `family` at `size` through `writer`, which must outlive every width asked.
  void build(PdfWriter& writer, const QString& family, double size);
  bool isBuilt() const { return writer_ != nullptr; }
  // Style as the layout's tables count it: 0 regular, 1 bold, 2 italic, 3 bold-italic-underlined.
  double width(int style, char32_t code) const;

 private:
  double measure(int style, char32_t code) const;

  PdfWriter* writer_ = nullptr;
  QString family_;
  double size_ = 12;
  mutable std::array<QHash<char32_t, double>, 4> tables_;
};

}  // namespace pdf
