// The PDF kit over PoDoFo: a document in memory, written to its file in one piece on CloseFile,
// fonts embedded as TrueType subsets with Identity-H and a ToUnicode map, so every character
// shows and the text is searchable whatever code page the writer asks for.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QMap>

#include <podofo/podofo.h>

#include "output/pdf/PdfKit.h"
#include "output/pdf/PdfWriter.h"
#include "platform/WholeFile.h"

namespace pdf {

namespace {

PoDoFo::PdfString unicode(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8*>(utf8.constData()), utf8.size());
}

class PodofoKit : public PdfKit {
 public:
  ~PodofoKit() override {
    try {
      if (painter_ && painter_->GetPage()) painter_->FinishPage();
    } catch (...) {
    }
  }

  bool CreateNewPDF(const QString& file) override {
    const QFileInfo info(file);
    if (file.isEmpty() || !info.absoluteDir().exists() || info.isDir()) {
      fail(QStringLiteral("The folder of \"%1\" cannot be written to.").arg(file));
      return false;
    }
    return guard(QStringLiteral("The PDF document could not be made"), [&] {
      path_ = file;
      doc_ = std::make_unique<PoDoFo::PdfMemDocument>();
      painter_ = std::make_unique<PoDoFo::PdfPainter>();
    });
  }

  void SetPDFVersion(int minor) override {
    if (doc_) doc_->SetPdfVersion(minor <= 3 ? PoDoFo::ePdfVersion_1_3 : PoDoFo::ePdfVersion_1_4);
  }

  void SetDocInfo(DocInfo index, const QString& text) override {
    if (!doc_) return;
    PoDoFo::PdfInfo* info = doc_->GetInfo();
    const PoDoFo::PdfString value = unicode(text);
    switch (index) {
      case Author: info->SetAuthor(value); break;
      case Creator: info->SetCreator(value); break;
      case Keywords: info->SetKeywords(value); break;
      case Producer: info->SetProducer(value); break;
      case Subject: info->SetSubject(value); break;
      case Title: info->SetTitle(value); break;
    }
  }

  void SetPageLayout(int layout) override {
    if (doc_ && layout == 1) doc_->SetPageLayout(PoDoFo::ePdfPageLayoutOneColumn);
  }
  void SetPageMode(int mode) override {
    if (doc_ && mode == 1) doc_->SetPageMode(PoDoFo::ePdfPageModeUseBookmarks);
  }
  void SetPageWidth(double width) override { width_ = std::max(1.0, width); }
  void SetPageHeight(double height) override { height_ = std::max(1.0, height); }
  void SetPageCoords(int coords) override { topDown_ = coords == 1; }

  bool Append() override {
    if (!doc_) return false;
    return guard(QStringLiteral("A page could not be added"), [&] {
      if (painter_->GetPage()) painter_->FinishPage();
      PoDoFo::PdfPage* page = doc_->CreatePage(PoDoFo::PdfRect(0, 0, width_, height_));
      pages_ << page;
      heights_ << height_;
      painter_->SetPage(page);
    });
  }

  void EndPage() override {
    if (!painter_ || !painter_->GetPage()) return;
    guard(QStringLiteral("A page could not be ended"), [&] { painter_->FinishPage(); });
  }

  bool CloseFile() override {
    if (!doc_ || !error_.isEmpty()) return false;
    PoDoFo::PdfRefCountedBuffer buffer;
    qint64 length = 0;
    const bool written = guard(QStringLiteral("The PDF document could not be finished"), [&] {
      if (painter_->GetPage()) painter_->FinishPage();
      PoDoFo::PdfOutputDevice device(&buffer);
      doc_->Write(&device);
      length = qint64(device.GetLength());
    });
    if (!written) return false;
    QString error;
    if (!platform::writeWholeFile(path_, QByteArray::fromRawData(buffer.GetBuffer(), length), &error)) {
      fail(error);
      return false;
    }
    return true;
  }

  QString LastError() const override { return error_; }

  int SetFont(const QString& name, int style, double size, bool, int) override {
    const bool bold = style & 2, italic = style & 1;
    PoDoFo::PdfFont* font = load(trueTypeFile(name, bold, italic), bold, italic);
    if (!font) return -1;
    active_ = int(handles_.indexOf(font));
    if (active_ < 0) {
      active_ = int(handles_.size());
      handles_ << font;
    }
    activeFile_ = trueTypeFile(name, bold, italic);
    size_ = size;
    styleBits_ = style & Underline;
    return active_;
  }

  void ChangeFontStyle(int bits) override { styleBits_ = bits & (Underline | StrikeOut); }
  int GetActiveFont() const override { return active_; }
  bool GetIsFixedPitch() const override { return active_ >= 0 && isFixedPitchFile(activeFile_); }

  double GetTextWidth(const QString& text) const override {
    PoDoFo::PdfFont* f = activeFont();
    if (!f || text.isEmpty()) return 0;
    f->SetFontSize(float(size_));
    double w = 0;
    // Per UTF-16 unit: the metrics of a Unicode string count them so.
    for (const QChar c : text) w += f->GetFontMetrics()->UnicodeCharWidth(c.unicode());
    return w;
  }

  double GetAscent() const override {
    PoDoFo::PdfFont* f = activeFont();
    if (!f) return size_ * 0.8;
    f->SetFontSize(float(size_));
    return f->GetFontMetrics()->GetAscent();
  }

  double GetLineSpacing() const override {
    PoDoFo::PdfFont* f = activeFont();
    if (!f) return size_ * 1.2;
    f->SetFontSize(float(size_));
    return f->GetFontMetrics()->GetLineSpacing();
  }

  void SetFillColor(quint32 color) override { fill_ = color; }
  void SetWordSpacing(double extra) override { wordSpacing_ = extra; }
  void SetTextScaling(double percent) override { scaling_ = percent; }

  void WriteText(double x, double y, const QString& text) override {
    PoDoFo::PdfFont* f = activeFont();
    if (!painter_ || !painter_->GetPage() || !f || text.isEmpty()) return;
    guard(QStringLiteral("Text could not be written"), [&] {
      f->SetFontSize(float(size_));
      f->SetUnderlined(styleBits_ & Underline);
      f->SetStrikeOut(styleBits_ & StrikeOut);
      f->SetWordSpace(float(wordSpacing_));
      f->SetFontScale(float(scaling_));
      painter_->SetFont(f);
      setColor();
      painter_->DrawText(x, pageY(y), unicode(text));
      // Measuring always sees the plain font.
      f->SetWordSpace(0);
      f->SetFontScale(100);
    });
  }

  void DrawLine(double x1, double y1, double x2, double y2) override {
    if (!painter_ || !painter_->GetPage()) return;
    guard(QStringLiteral("A line could not be written"), [&] {
      painter_->SetStrokingColor(channel(0), channel(8), channel(16));
      painter_->SetStrokeWidth(1);
      painter_->DrawLine(x1, pageY(y1), x2, pageY(y2));
    });
  }

  int AddBookmark(const QString& title, int, int page, bool) override {
    if (!doc_ || page < 1 || page > pages_.size()) return -1;
    int handle = -1;
    guard(QStringLiteral("A bookmark could not be added"), [&] {
      const PoDoFo::PdfDestination destination(pages_.at(page - 1));
      PoDoFo::PdfOutlineItem* item = nullptr;
      if (bookmarks_.isEmpty()) {
        item = doc_->GetOutlines(true)->CreateRoot(unicode(title));
        item->SetDestination(destination);
      } else {
        item = bookmarks_.last()->CreateNext(unicode(title), destination);
      }
      bookmarks_ << item;
      bookmarkPages_ << page;
      handle = int(bookmarks_.size()) - 1;
    });
    return handle;
  }

  void SetBookmarkDest(int handle, int kind, double left, double top, double zoom, double) override {
    if (kind != 0 || handle < 0 || handle >= bookmarks_.size()) return;
    guard(QStringLiteral("A bookmark could not be placed"), [&] {
      const int page = bookmarkPages_.at(handle);
      const double y = topDown_ ? heights_.at(page - 1) - top : top;
      bookmarks_.at(handle)->SetDestination(PoDoFo::PdfDestination(pages_.at(page - 1), left, y, zoom));
    });
  }

 private:
  template <typename F>
  bool guard(const QString& what, F&& f) {
    try {
      f();
      return true;
    } catch (const PoDoFo::PdfError& e) {
      fail(QStringLiteral("%1 (%2).").arg(what).arg(e.GetError()));
      return false;
    }
  }

  void fail(const QString& message) {
    if (error_.isEmpty()) error_ = message;
  }

  double pageY(double y) const { return topDown_ && !heights_.isEmpty() ? heights_.last() - y : y; }
  double channel(int shift) const { return ((fill_ >> shift) & 0xff) / 255.0; }
  void setColor() { painter_->SetColor(channel(0), channel(8), channel(16)); }

  PoDoFo::PdfFont* activeFont() const { return active_ >= 0 && active_ < handles_.size() ? handles_.at(active_) : nullptr; }

  PoDoFo::PdfFont* load(const QString& file, bool bold, bool italic) {
    if (!doc_ || file.isEmpty()) return nullptr;
    if (auto found = fonts_.constFind(file); found != fonts_.constEnd()) return *found;
    PoDoFo::PdfFont* made = nullptr;
    if (QFileInfo::exists(file)) {
      const QByteArray path = QFile::encodeName(file);
      const QByteArray name = QFileInfo(file).completeBaseName().toLatin1();
      try {
        made = doc_->CreateFontSubset(name.constData(), bold, italic, false,
                                      new PoDoFo::PdfIdentityEncoding(0, 0xffff, true), path.constData());
      } catch (const PoDoFo::PdfError&) {
        made = nullptr;
      }
      if (!made) {
        try {
          made = doc_->CreateFont(name.constData(), bold, italic, false, new PoDoFo::PdfIdentityEncoding(0, 0xffff, true),
                                  PoDoFo::PdfFontCache::eFontCreationFlags_None, true, path.constData());
        } catch (const PoDoFo::PdfError&) {
          made = nullptr;
        }
      }
    }
    fonts_.insert(file, made);
    return made;
  }

  QString path_;
  std::unique_ptr<PoDoFo::PdfMemDocument> doc_;
  std::unique_ptr<PoDoFo::PdfPainter> painter_;
  QList<PoDoFo::PdfPage*> pages_;
  QList<double> heights_;
  QList<PoDoFo::PdfOutlineItem*> bookmarks_;
  QList<int> bookmarkPages_;
  QMap<QString, PoDoFo::PdfFont*> fonts_;
  QList<PoDoFo::PdfFont*> handles_;
  int active_ = -1;
  QString activeFile_;
  double size_ = 12;
  int styleBits_ = 0;
  quint32 fill_ = 0;
  double wordSpacing_ = 0, scaling_ = 100;
  double width_ = 612, height_ = 792;
  bool topDown_ = false;
  QString error_;
};

}  // namespace

std::unique_ptr<PdfKit> makePodofoKit() { return std::make_unique<PodofoKit>(); }

}  // namespace pdf
