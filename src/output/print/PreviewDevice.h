#pragma once
// The preview's page device. A zoomed preview draws at sizes with a fraction (12 points at 57 %
// is 6.84 pixels), while its drawing widths are whole pixels: every glyph of a styled line stands
// at the whole width of the one before, and the page loop measures plain lines and headers in
// those same units. Drawn at its nominal size, a glyph would be wider than the whole width it is
// given and small text would run together. So this device draws each font at the size whose
// glyph runs match the whole widths (fonts come in whole pixel sizes only: a scaled painter
// gives the fraction), and measures with that size.

#include <QHash>

#include "output/PageDevice.h"
#include "output/layout/WidthTables.h"

namespace PrintModule {

// Prose the preview measures its fonts by (never drawn).
inline constexpr const char* kSampleText =
    "This is a lovely day in and the everyone is happy so be happy too and stop moaning about what is wrong with your "
    "life!";

class PreviewDevice : public output::PainterDevice {
 public:
  explicit PreviewDevice(QPainter* painter, std::function<QPainter*()> nextPage = {});

  void setFont(const QString& family, double size) override;
  void setStyle(const output::DeviceStyle& style) override;
  double ascent() const override;
  double height() const override;
  double textWidth(const QString& text) const override;
  void drawText(double x, double baseline, const QString& text) override;
  bool newPage() override;

  // The drawn size over the nominal one for a family, size and style: the whole widths of the
  // sample text over its glyph run at the nominal size (1 when they already agree).
  static double fitOf(const QString& family, double size, const output::DeviceStyle& style);
  // The font glyphs are drawn with, and the scale of the painter for the drawn size.
  const QFont& drawnFont() const { return font_; }
  double drawnScale() const { return drawnScale_; }

 private:
  void choose();
  QFont font_;
  double nominalScale_ = 1;  // the size asked for: the vertical measures
  double drawnScale_ = 1;
};

}  // namespace PrintModule
