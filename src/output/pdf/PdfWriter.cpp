#include "output/pdf/PdfWriter.h"

#include <QFile>
#include <QFileInfo>

#include <podofo/podofo.h>

#include "platform/RuntimeException.h"
#include "platform/WholeFile.h"

namespace pdf {

namespace {

const char* const kLiberation = "/usr/share/fonts/truetype/liberation/";

QString liberation(const QString& face, bool bold, bool italic) {
  QString style = bold && italic ? QStringLiteral("BoldItalic")
                  : bold         ? QStringLiteral("Bold")
                  : italic       ? QStringLiteral("Italic")
                                 : QStringLiteral("Regular");
  return QLatin1String(kLiberation) + QStringLiteral("Liberation") + face + QLatin1Char('-') + style +
         QStringLiteral(".ttf");
}

PoDoFo::PdfString unicode(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return PoDoFo::PdfString(reinterpret_cast<const PoDoFo::pdf_utf8*>(utf8.constData()), utf8.size());
}

}  // namespace

QString trueTypeFile(const QString& family, bool bold, bool italic) {
  const QString f = family.trimmed().toLower();
  if (f.contains(QLatin1String("arial")) || f.contains(QLatin1String("helvetica")) ||
      f.contains(QLatin1String("sans")) || f == QLatin1String("system"))
    return liberation(QStringLiteral("Sans"), bold, italic);
  if (f.contains(QLatin1String("times")) || f.contains(QLatin1String("serif")))
    return liberation(QStringLiteral("Serif"), bold, italic);
  return liberation(QStringLiteral("Mono"), bold, italic);
}

QString measuringFamily(const QString& family) {
  const QString file = trueTypeFile(family, false, false);
  if (file.contains(QLatin1String("Sans"))) return QStringLiteral("Liberation Sans");
  if (file.contains(QLatin1String("Serif"))) return QStringLiteral("Liberation Serif");
  return QStringLiteral("Liberation Mono");
}

PdfWriter::PdfWriter(int pageWidth, int pageHeight, const QString& title, const QString& author)
    : width_(std::max(1, pageWidth)), height_(std::max(1, pageHeight)) {
  try {
    doc_ = std::make_unique<PoDoFo::PdfMemDocument>();
    doc_->SetPdfVersion(PoDoFo::ePdfVersion_1_3);
    const QString maker = QStringLiteral("Tellwick %1.%2").arg(TELLWICK_MAJOR_VERSION).arg(TELLWICK_MINOR_VERSION);
    PoDoFo::PdfInfo* info = doc_->GetInfo();
    info->SetAuthor(unicode(author));
    info->SetCreator(unicode(maker));
    info->SetKeywords(unicode(QStringLiteral("Tellwick, Screenplay, Script, Story")));
    info->SetProducer(unicode(maker));
    info->SetSubject(unicode(QString()));
    info->SetTitle(unicode(title));
    // One continuous column, opened with the bookmarks shown.
    doc_->SetPageLayout(PoDoFo::ePdfPageLayoutOneColumn);
    doc_->SetPageMode(PoDoFo::ePdfPageModeUseBookmarks);
    painter_ = std::make_unique<PoDoFo::PdfPainter>();
    PoDoFo::PdfPage* page = doc_->CreatePage(PoDoFo::PdfRect(0, 0, width_, height_));
    pages_ << page;
    painter_->SetPage(page);
  } catch (const PoDoFo::PdfError& e) {
    fail(QStringLiteral("The PDF document could not be made (%1).").arg(e.GetError()));
  }
}

PdfWriter::~PdfWriter() {
  try {
    if (painter_ && painter_->GetPage()) painter_->FinishPage();
  } catch (...) {
  }
}

void PdfWriter::fail(const QString& message) {
  if (error_.isEmpty()) error_ = message;
}

int PdfWriter::pageCount() const { return int(pages_.size()); }

PoDoFo::PdfFont* PdfWriter::font() const {
  if (!doc_) return nullptr;
  const QString file = trueTypeFile(family_, style_.bold, style_.italic);
  if (auto found = fonts_.find(file); found != fonts_.end()) return *found;
  PoDoFo::PdfFont* made = nullptr;
  if (QFileInfo::exists(file)) {
    const QByteArray path = QFile::encodeName(file);
    const QByteArray name = QFileInfo(file).completeBaseName().toLatin1();
    try {
      made = doc_->CreateFontSubset(name.constData(), style_.bold, style_.italic, false,
                                    new PoDoFo::PdfIdentityEncoding(0, 0xffff, true), path.constData());
    } catch (const PoDoFo::PdfError&) {
      made = nullptr;
    }
    if (!made) {
      try {
        made = doc_->CreateFont(name.constData(), style_.bold, style_.italic, false,
                                new PoDoFo::PdfIdentityEncoding(0, 0xffff, true),
                                PoDoFo::PdfFontCache::eFontCreationFlags_None, true, path.constData());
      } catch (const PoDoFo::PdfError&) {
        made = nullptr;
      }
    }
  }
  fonts_.insert(file, made);
  return made;
}

bool PdfWriter::loadFont(const QString& family, const output::DeviceStyle& style) {
  const QString keepFamily = family_;
  const output::DeviceStyle keepStyle = style_;
  if (!family.isEmpty()) family_ = family;
  style_ = style;
  const bool loaded = font() != nullptr;
  family_ = keepFamily;
  style_ = keepStyle;
  return loaded;
}

bool PdfWriter::isFixedPitch() const {
  const QString file = trueTypeFile(family_, false, false);
  return file.contains(QLatin1String("Mono"));
}

void PdfWriter::setFont(const QString& family, double size) {
  family_ = family;
  size_ = size;
}

void PdfWriter::setStyle(const output::DeviceStyle& style) { style_ = style; }

void PdfWriter::setColor(const QColor& color) { color_ = color; }

double PdfWriter::ascent() const {
  PoDoFo::PdfFont* f = font();
  if (!f) return size_ * 0.8;
  f->SetFontSize(float(size_));
  return f->GetFontMetrics()->GetAscent();
}

double PdfWriter::height() const {
  PoDoFo::PdfFont* f = font();
  if (!f) return size_ * 1.2;
  f->SetFontSize(float(size_));
  return f->GetFontMetrics()->GetLineSpacing();
}

double PdfWriter::textWidth(const QString& text) const {
  PoDoFo::PdfFont* f = font();
  if (!f || text.isEmpty()) return 0;
  f->SetFontSize(float(size_));
  double w = 0;
  // Per character: the metrics of a Unicode string count UTF-16 units.
  for (const QChar c : text) w += f->GetFontMetrics()->UnicodeCharWidth(c.unicode());
  return w;
}

void PdfWriter::drawText(double x, double baseline, const QString& text) {
  if (!painter_ || text.isEmpty()) return;
  PoDoFo::PdfFont* f = font();
  if (!f) {
    fail(QStringLiteral("No font could be loaded for \"%1\".").arg(family_));
    return;
  }
  try {
    f->SetFontSize(float(size_));
    f->SetUnderlined(style_.underline);
    f->SetStrikeOut(style_.strikeout);
    painter_->SetFont(f);
    painter_->SetColor(color_.redF(), color_.greenF(), color_.blueF());
    painter_->DrawText(x, height_ - baseline, unicode(text));
  } catch (const PoDoFo::PdfError& e) {
    fail(QStringLiteral("Text could not be written (%1).").arg(e.GetError()));
  }
}

void PdfWriter::drawLine(double x1, double y1, double x2, double y2) {
  if (!painter_) return;
  try {
    painter_->SetStrokingColor(color_.redF(), color_.greenF(), color_.blueF());
    painter_->SetStrokeWidth(1);
    painter_->DrawLine(x1, height_ - y1, x2, height_ - y2);
  } catch (const PoDoFo::PdfError& e) {
    fail(QStringLiteral("A line could not be written (%1).").arg(e.GetError()));
  }
}

bool PdfWriter::newPage() {
  if (!doc_ || !painter_) return false;
  try {
    painter_->FinishPage();
    PoDoFo::PdfPage* page = doc_->CreatePage(PoDoFo::PdfRect(0, 0, width_, height_));
    pages_ << page;
    painter_->SetPage(page);
    ++page_;
    return true;
  } catch (const PoDoFo::PdfError& e) {
    fail(QStringLiteral("A page could not be added (%1).").arg(e.GetError()));
    return false;
  }
}

void PdfWriter::addBookmark(const QString& title, int page) { addBookmark(title, page, -1); }

void PdfWriter::addBookmark(const QString& title, int page, double top) {
  if (!doc_ || page < 1 || page > pages_.size()) return;
  try {
    // With a top: that height at the window's top edge, the left edge at 0, the zoom kept.
    const PoDoFo::PdfDestination destination =
        top < 0 ? PoDoFo::PdfDestination(pages_.at(page - 1))
                : PoDoFo::PdfDestination(pages_.at(page - 1), 0, height_ - top, 0);
    if (!lastBookmark_) {
      PoDoFo::PdfOutlines* outlines = doc_->GetOutlines(true);
      lastBookmark_ = outlines->CreateRoot(unicode(title));
      lastBookmark_->SetDestination(destination);
    } else {
      lastBookmark_ = lastBookmark_->CreateNext(unicode(title), destination);
    }
  } catch (const PoDoFo::PdfError& e) {
    fail(QStringLiteral("A bookmark could not be added (%1).").arg(e.GetError()));
  }
}

bool PdfWriter::save(const QString& path) {
  if (!ok() || !doc_) return false;
  PoDoFo::PdfRefCountedBuffer buffer;
  qint64 length = 0;
  try {
    if (painter_->GetPage()) painter_->FinishPage();
    PoDoFo::PdfOutputDevice device(&buffer);
    doc_->Write(&device);
    length = qint64(device.GetLength());
  } catch (const PoDoFo::PdfError& e) {
    fail(QStringLiteral("The PDF document could not be finished (%1).").arg(e.GetError()));
    return false;
  }
  QString error;
  if (!platform::writeWholeFile(path, QByteArray::fromRawData(buffer.GetBuffer(), length), &error)) {
    fail(error);
    return false;
  }
  return true;
}

}  // namespace pdf
