#include "output/pdf/PdfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fontconfig/fontconfig.h>
#include <podofo/podofo.h>

#include "platform/Folders.h"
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

namespace {

QString findTrueTypeFile(const QString& family, bool bold, bool italic) {
  const QString f = family.trimmed().toLower();
  if (f == QLatin1String("courier")) {
    // The screen's Courier Prime, in the TrueType copies the build writes.
    const QString face = bold && italic ? QStringLiteral("BoldItalic")
                         : bold         ? QStringLiteral("Bold")
                         : italic       ? QStringLiteral("Italic")
                                        : QStringLiteral("Regular");
    const QString copy = platform::specialFolder(platform::SpecialFolder::Resources) +
                         QStringLiteral("/fonts/pdf/CourierPrime-") + face + QStringLiteral(".ttf");
    return QFileInfo::exists(copy) ? copy : liberation(QStringLiteral("Mono"), bold, italic);
  }
  if (f == QLatin1String("courier new")) return liberation(QStringLiteral("Mono"), bold, italic);
  if (f == QLatin1String("arial") || f == QLatin1String("helvetica"))
    return liberation(QStringLiteral("Sans"), bold, italic);
  if (f == QLatin1String("times new roman") || f == QLatin1String("times-roman") || f == QLatin1String("times"))
    return liberation(QStringLiteral("Serif"), bold, italic);
  if (f.isEmpty()) return {};
  // Any other name: the file fontconfig gives for exactly that family, and only a TrueType one.
  FcPattern* pattern = FcPatternCreate();
  const QByteArray name = family.trimmed().toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  QString file;
  if (match) {
    FcChar8 *matchedFamily = nullptr, *path = nullptr, *format = nullptr;
    if (FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
        FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(match, FC_FONTFORMAT, 0, &format) == FcResultMatch &&
        QString::fromUtf8(reinterpret_cast<const char*>(matchedFamily)).compare(family.trimmed(), Qt::CaseInsensitive) == 0 &&
        qstrcmp(reinterpret_cast<const char*>(format), "TrueType") == 0)
      file = QFile::decodeName(reinterpret_cast<const char*>(path));
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace

QString trueTypeFile(const QString& family, bool bold, bool italic) {
  // Asked for every run of text: fontconfig is asked once per face.
  static QHash<QString, QString> known;
  const QString key = family.trimmed().toLower() + QLatin1Char(bold ? 'b' : '-') + QLatin1Char(italic ? 'i' : '-');
  if (auto it = known.constFind(key); it != known.constEnd()) return *it;
  const QString file = findTrueTypeFile(family, bold, italic);
  known.insert(key, file);
  return file;
}

QString fallbackFamily(bool script, bool scriptMode) {
  if (script) return scriptMode ? QStringLiteral("Courier") : QStringLiteral("Times-Roman");
  return QStringLiteral("Helvetica");
}

QString measuringFamily(const QString& family) {
  const QString file = trueTypeFile(family, false, false);
  if (file.contains(QLatin1String("CourierPrime"))) return QStringLiteral("Courier Prime");
  if (file.contains(QLatin1String("LiberationSans"))) return QStringLiteral("Liberation Sans");
  if (file.contains(QLatin1String("LiberationSerif"))) return QStringLiteral("Liberation Serif");
  if (file.contains(QLatin1String("LiberationMono"))) return QStringLiteral("Liberation Mono");
  return family;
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
  PoDoFo::PdfFont* made = fontOf(family_);
  if (!made && !fallback_.isEmpty()) made = fontOf(fallback_);
  return made;
}

PoDoFo::PdfFont* PdfWriter::fontOf(const QString& family) const {
  if (!doc_) return nullptr;
  const QString file = trueTypeFile(family, style_.bold, style_.italic);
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
  return file.contains(QLatin1String("Mono")) || file.contains(QLatin1String("CourierPrime"));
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
