#pragma once
// The one surface output pages are drawn on: a printer page, a preview picture, a PDF page, or a
// recording for tests. Coordinates are page pixels from the top-left corner of the page; text is
// placed by its baseline. Everything headers, footers and the title page need of a device.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class QPainter;

namespace output {

struct DeviceStyle {
  bool bold = false, italic = false, underline = false, strikeout = false;
  bool operator==(const DeviceStyle&) const = default;
};

class PageDevice {
 public:
  virtual ~PageDevice() = default;

  // The font family as stored ("Courier") and its size in points (a point is a pixel at 72 dpi).
  virtual void setFont(const QString& family, double size) = 0;
  virtual void setStyle(const DeviceStyle& style) = 0;
  virtual void setColor(const QColor& color) = 0;
  virtual QString family() const = 0;
  virtual double size() const = 0;
  virtual DeviceStyle style() const = 0;

  // Metrics of the current font, size and style.
  virtual double ascent() const = 0;
  virtual double height() const = 0;
  virtual double textWidth(const QString& text) const = 0;

  virtual void drawText(double x, double baseline, const QString& text) = 0;
  // A line one pixel high in the current colour.
  virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
  // Moves on to a fresh page; false when the device has no further page to give.
  virtual bool newPage() = 0;
  // The 1-based number of the page being drawn.
  virtual int pageNumber() const = 0;
  // A top-level bookmark to a page; devices without bookmarks ignore it.
  virtual void addBookmark(const QString& title, int page) = 0;
};

// The font a stored name and a style stand for on the screen and on paper.
QFont deviceFont(const QString& family, double size, const DeviceStyle& style);

// Draws on QPainters: a printer's pages or preview pictures. `nextPage` gives the painter of the
// next page, or none when no page is left.
class PainterDevice : public PageDevice {
 public:
  explicit PainterDevice(QPainter* painter, std::function<QPainter*()> nextPage = {});

  void setFont(const QString& family, double size) override;
  void setStyle(const DeviceStyle& style) override;
  void setColor(const QColor& color) override;
  QString family() const override { return family_; }
  double size() const override { return size_; }
  DeviceStyle style() const override { return style_; }
  double ascent() const override;
  double height() const override;
  double textWidth(const QString& text) const override;
  void drawText(double x, double baseline, const QString& text) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  bool newPage() override;
  int pageNumber() const override { return page_; }
  void addBookmark(const QString&, int) override {}
  QPainter* painter() const { return painter_; }

 private:
  void apply();
  QPainter* painter_;
  std::function<QPainter*()> nextPage_;
  QString family_ = QStringLiteral("Courier");
  double size_ = 12;
  DeviceStyle style_;
  QColor color_{0, 0, 0};
  QFont font_;
  int page_ = 1;
};

// Remembers every call, with metrics of its own: each character `charWidth` wide (bold ones
// `boldWidth`), a fixed ascent and height. Tests read the calls back.
class RecordingDevice : public PageDevice {
 public:
  struct Call {
    enum Kind { Font, Style, Color, Text, Line, NewPage, Bookmark };
    Kind kind = Text;
    double x = 0, y = 0, x2 = 0, y2 = 0;
    QString text;
    double size = 0;
    DeviceStyle style;
    QColor color;
    int page = 0;
  };
  double charWidth = 10, boldWidth = 10, fontAscent = 9, fontHeight = 15;
  int pageLimit = 1000;
  QList<Call> calls;

  void setFont(const QString& family, double size) override;
  void setStyle(const DeviceStyle& style) override;
  void setColor(const QColor& color) override;
  QString family() const override { return family_; }
  double size() const override { return size_; }
  DeviceStyle style() const override { return style_; }
  double ascent() const override { return fontAscent; }
  double height() const override { return fontHeight; }
  double textWidth(const QString& text) const override;
  void drawText(double x, double baseline, const QString& text) override;
  void drawLine(double x1, double y1, double x2, double y2) override;
  bool newPage() override;
  int pageNumber() const override { return page_; }
  void addBookmark(const QString& title, int page) override;

  // The texts drawn, in order, with the page each went on.
  QList<Call> texts() const;
  // The characters drawn on one page joined, in order.
  QString textOnPage(int page) const;

 private:
  QString family_ = QStringLiteral("Courier");
  double size_ = 12;
  DeviceStyle style_;
  QColor color_{0, 0, 0};
  int page_ = 1;
};

}  // namespace output
