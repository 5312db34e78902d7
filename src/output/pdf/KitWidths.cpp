#include "output/pdf/KitWidths.h"

#include "app/UtilityText.h"
#include "output/pdf/PdfWriter.h"

namespace pdf {

namespace {

output::DeviceStyle deviceStyle(int style) {
  switch (style & 3) {
    case 1: return {true, false, false, false};
    case 2: return {false, true, false, false};
    case 3: return {true, true, true, false};
    default: return {};
  }
}

}  // namespace

void KitWidths::build(PdfWriter& writer, const QString& family, double size) {
  writer_ = &writer;
  family_ = family;
  size_ = size;
  for (auto& t : tables_) t.clear();
  QByteArray codes;
  for (int c = 1; c < 256; ++c) codes.append(char(c));
  const QString characters = writer.codePage() == PdfKit::Windows1252
                                 ? UtilityModule::decodeBytes(codes, QStringLiteral("windows-1252"))
                                 : QString::fromLatin1(codes);
  for (int style = 0; style < 4; ++style)
    for (const QChar c : characters) width(style, c.unicode());
}

double KitWidths::width(int style, char32_t code) const {
  if (!writer_ || code == 0) return 0;
  QHash<char32_t, double>& table = tables_[size_t(style & 3)];
  if (const auto found = table.constFind(code); found != table.constEnd()) return *found;
  const double w = measure(style, code);
  table.insert(code, w);
  return w;
}

double KitWidths::measure(int style, char32_t code) const {
  // Measuring must not move the writer off the font it is drawing with.
  const QString family = writer_->family();
  const double size = writer_->size();
  const output::DeviceStyle drawing = writer_->style();
  writer_->setFont(family_, size_);
  writer_->setStyle(deviceStyle(style));
  const double w = writer_->textWidth(QString::fromUcs4(&code, 1));
  writer_->setFont(family, size);
  writer_->setStyle(drawing);
  return w;
}

}  // namespace pdf
