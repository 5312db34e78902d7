#pragma once
// The widths the output layout measures with: one font in four styles (regular, bold, italic,
// bold-italic-underlined), 257 entries per style for codes 0 to 256 and every other code point
// measured on first use and kept, as the editor's tables are. Widths are whole pixels, the
// fraction dropped, at the size measured: the unzoomed page (72 per inch) for layout, a zoomed
// size for drawing.

#include <QFont>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

class charProps;

namespace output::layout {

// A font at a size that may hold a fraction (a zoomed preview): fonts come in whole pixel sizes
// only, so the next whole size is measured and its measures scaled by `scale`.
struct SizedFont {
  QFont font;
  double scale = 1;
};
SizedFont sizedFont(const QString& family, double pixelSize);

class WidthTables {
 public:
  // Measures `family` at `pixelSize` (a point is a pixel at 72 dpi; a fraction is kept).
  void build(const QString& family, double pixelSize);
  bool isBuilt() const { return !tables_[0].isEmpty(); }

  // 0 regular, 1 bold, 2 italic, 3 bold-italic-underlined, chosen as the layout chooses them: all
  // three set, else bold, else italic, else regular.
  static int styleOf(const charProps& r);
  int width(int style, char32_t code) const;

  // The real width of a text in the regular style.
  double textWidth(const QString& text) const;
  int lineHeight() const { return lineHeight_; }
  // The regular style's ascent, not made whole.
  double ascent() const;
  QString family() const { return family_; }
  double pixelSize() const { return pixelSize_; }

 private:
  QString family_;
  double pixelSize_ = 0;
  int lineHeight_ = 0;
  double scale_ = 1;
  std::array<QFont, 4> fonts_;
  std::array<QList<int>, 4> tables_;
  mutable std::array<QHash<char32_t, int>, 4> wide_;
};

// Measures a text the way an output device measures "H" and "(": the screen's font metrics, or
// a PDF document's own.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual double textWidth(const QString& text) const = 0;
};

class ScreenMeasurer : public TextMeasurer {
 public:
  explicit ScreenMeasurer(const WidthTables& tables) : tables_(tables) {}
  double textWidth(const QString& text) const override { return tables_.textWidth(text); }

 private:
  const WidthTables& tables_;
};

}  // namespace output::layout
