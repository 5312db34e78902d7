#pragma once
// A PDF kit that writes only a stand-in file on closing and remembers every call, with metrics of its own: each character
// `charWidth` wide unless `widths` names it, a fixed ascent and line spacing. Fonts load when
// their name is not in `missing` and their code page not in `missingCodePages`. Tests read the
// calls back.

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include "output/pdf/PdfKit.h"

namespace pdf {

class RecordingKit : public PdfKit {
 public:
  struct Call {
    QString op;
    QVariantList args;
    int page = 0;  // the page open at the call
    // The active font, style bits and fill colour a WriteText was made with.
    QString font;
    int style = 0, bits = 0;
    quint32 color = 0;
  };

  double charWidth = 10, ascent = 9, lineSpacing = 15;
  QHash<QChar, double> widths;
  QSet<QString> missing, fixedPitch{QStringLiteral("Courier")};
  QSet<int> missingCodePages;
  bool canCreate = true, canClose = true;
  QList<Call> calls;

  bool CreateNewPDF(const QString& file) override;
  void SetPDFVersion(int minor) override { record(QStringLiteral("SetPDFVersion"), {minor}); }
  void SetDocInfo(DocInfo index, const QString& text) override { record(QStringLiteral("SetDocInfo"), {int(index), text}); }
  void SetPageLayout(int layout) override { record(QStringLiteral("SetPageLayout"), {layout}); }
  void SetPageMode(int mode) override { record(QStringLiteral("SetPageMode"), {mode}); }
  void SetPageWidth(double width) override { record(QStringLiteral("SetPageWidth"), {width}); }
  void SetPageHeight(double height) override { record(QStringLiteral("SetPageHeight"), {height}); }
  void SetPageCoords(int coords) override { record(QStringLiteral("SetPageCoords"), {coords}); }
  bool Append() override;
  void EndPage() override { record(QStringLiteral("EndPage"), {}); }
  bool CloseFile() override;
  QString LastError() const override { return error_; }
  int SetFont(const QString& name, int style, double size, bool embed, int codePage) override;
  void ChangeFontStyle(int bits) override;
  int GetActiveFont() const override { return active_; }
  bool GetIsFixedPitch() const override { return fixedPitch.contains(activeName_); }
  double GetTextWidth(const QString& text) const override;
  double GetAscent() const override { return ascent; }
  double GetLineSpacing() const override { return lineSpacing; }
  void SetFillColor(quint32 color) override;
  void SetWordSpacing(double extra) override { record(QStringLiteral("SetWordSpacing"), {extra}); }
  void SetTextScaling(double percent) override { record(QStringLiteral("SetTextScaling"), {percent}); }
  void WriteText(double x, double y, const QString& text) override;
  void DrawLine(double x1, double y1, double x2, double y2) override { record(QStringLiteral("DrawLine"), {x1, y1, x2, y2}); }
  int AddBookmark(const QString& title, int parent, int page, bool open) override;
  void SetBookmarkDest(int handle, int kind, double left, double top, double zoom, double unused) override {
    record(QStringLiteral("SetBookmarkDest"), {handle, kind, left, top, zoom, unused});
  }

  // The calls of one operation, in order.
  QList<Call> of(const QString& op) const;
  // The operation names in order, without the measuring ones.
  QStringList ops() const;
  // The texts written on a page, in order.
  QStringList textsOn(int page) const;

 private:
  void record(const QString& op, const QVariantList& args);
  int page_ = 0, active_ = -1, bits_ = 0, style_ = 0, bookmarks_ = 0;
  QString activeName_, file_;
  quint32 color_ = 0;
  QString error_;
};

}  // namespace pdf
