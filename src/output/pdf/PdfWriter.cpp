#include "output/pdf/PdfWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fontconfig/fontconfig.h>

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
  // A PostScript name stands for one face, whatever style is asked.
  if (file.isEmpty()) {
    FcPattern* byName = FcPatternCreate();
    FcPatternAddString(byName, FC_POSTSCRIPT_NAME, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_FONTFORMAT, nullptr);
    if (FcFontSet* set = FcFontList(nullptr, byName, objects)) {
      for (int i = 0; i < set->nfont && file.isEmpty(); ++i) {
        FcChar8 *path = nullptr, *format = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetString(set->fonts[i], FC_FONTFORMAT, 0, &format) == FcResultMatch &&
            qstrcmp(reinterpret_cast<const char*>(format), "TrueType") == 0)
          file = QFile::decodeName(reinterpret_cast<const char*>(path));
      }
      FcFontSetDestroy(set);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(byName);
  }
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

bool isFixedPitchFile(const QString& file) {
  static QHash<QString, bool> known;
  if (auto it = known.constFind(file); it != known.constEnd()) return *it;
  // The Courier Prime copies set text in one advance though their tables do not say so.
  bool fixed = file.contains(QLatin1String("CourierPrime"));
  if (!fixed && !file.isEmpty()) {
    const QByteArray path = QFile::encodeName(file);
    int count = 0;
    if (FcPattern* p = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.constData()), 0, nullptr, &count)) {
      int spacing = FC_PROPORTIONAL;
      fixed = FcPatternGetInteger(p, FC_SPACING, 0, &spacing) == FcResultMatch && spacing >= FC_DUAL;
      FcPatternDestroy(p);
    }
  }
  known.insert(file, fixed);
  return fixed;
}

PdfWriter::PdfWriter(std::unique_ptr<PdfKit> kit) : kit_(std::move(kit)) {}

PdfWriter::~PdfWriter() = default;

bool PdfWriter::create(const QString& path, int pageWidth, int pageHeight, const QString& title,
                       const QString& author) {
  if (!kit_->CreateNewPDF(path)) return false;
  kit_->SetPDFVersion(3);
  const QString maker = QStringLiteral("Tellwick %1.%2").arg(TELLWICK_MAJOR_VERSION).arg(TELLWICK_MINOR_VERSION);
  kit_->SetDocInfo(PdfKit::Author, author);
  kit_->SetDocInfo(PdfKit::Creator, maker);
  kit_->SetDocInfo(PdfKit::Keywords, QStringLiteral("Tellwick, Screenplay, Script, Story"));
  kit_->SetDocInfo(PdfKit::Producer, maker);
  kit_->SetDocInfo(PdfKit::Subject, QString());
  kit_->SetDocInfo(PdfKit::Title, title);
  kit_->SetPageLayout(1);
  kit_->SetPageMode(1);
  kit_->SetPageWidth(std::max(1, pageWidth));
  kit_->SetPageHeight(std::max(1, pageHeight));
  kit_->SetPageCoords(1);
  created_ = kit_->Append();
  pages_ = created_ ? 1 : 0;
  return created_;
}

bool PdfWriter::ok() const { return created_ && !fontMissing_ && kit_->LastError().isEmpty(); }

QString PdfWriter::error() const {
  if (!kit_->LastError().isEmpty()) return kit_->LastError();
  if (fontMissing_) return QStringLiteral("No font could be loaded for \"%1\".").arg(family_);
  if (!created_) return QStringLiteral("The PDF document could not be made.");
  return {};
}

bool PdfWriter::apply() const {
  const int style = (style_.bold ? PdfKit::Bold : 0) | (style_.italic ? PdfKit::Italic : 0);
  const int bits = (style_.underline ? PdfKit::Underline : 0) | (style_.strikeout ? PdfKit::StrikeOut : 0);
  QString name = kitName(family_);
  if (name != appliedName_ || size_ != appliedSize_ || style != appliedStyle_) {
    int handle = kit_->SetFont(name, style, size_, true, codePage_);
    if (handle < 0 && !fallback_.isEmpty()) {
      name = kitName(fallback_);
      handle = kit_->SetFont(name, style, size_, true, codePage_);
    }
    if (handle < 0) {
      appliedName_.clear();
      appliedSize_ = -1;
      return false;
    }
    appliedName_ = kitName(family_);
    appliedSize_ = size_;
    appliedStyle_ = style;
    appliedBits_ = -1;
  }
  if (bits != appliedBits_) {
    kit_->ChangeFontStyle(bits);
    appliedBits_ = bits;
  }
  return true;
}

void PdfWriter::applyColor() {
  const quint32 c = color_ == QColor(0, 0, 0) ? 0 : PdfKit::RGB(color_.red(), color_.green(), color_.blue());
  if (c == appliedColor_) return;
  kit_->SetFillColor(c);
  appliedColor_ = c;
}

bool PdfWriter::loadFont(const QString& family, const output::DeviceStyle& style) {
  const QString keepFamily = family_;
  const output::DeviceStyle keepStyle = style_;
  if (!family.isEmpty()) family_ = family;
  style_ = style;
  const bool loaded = apply();
  family_ = keepFamily;
  style_ = keepStyle;
  return loaded;
}

bool PdfWriter::isFixedPitch() const { return apply() && kit_->GetIsFixedPitch(); }

void PdfWriter::setFont(const QString& family, double size) {
  family_ = family;
  size_ = size;
}

void PdfWriter::setStyle(const output::DeviceStyle& style) { style_ = style; }

void PdfWriter::setColor(const QColor& color) { color_ = color; }

double PdfWriter::ascent() const { return apply() ? kit_->GetAscent() : size_ * 0.8; }

double PdfWriter::height() const { return apply() ? kit_->GetLineSpacing() : size_ * 1.2; }

double PdfWriter::textWidth(const QString& text) const {
  if (text.isEmpty() || !apply()) return 0;
  return kit_->GetTextWidth(text);
}

void PdfWriter::drawText(double x, double baseline, const QString& text) {
  if (!created_ || text.isEmpty()) return;
  if (!apply()) {
    fontMissing_ = true;
    return;
  }
  applyColor();
  kit_->WriteText(x, baseline, text);
}

void PdfWriter::drawLine(double x1, double y1, double x2, double y2) {
  if (!created_) return;
  applyColor();
  kit_->DrawLine(x1, y1, x2, y2);
}

bool PdfWriter::newPage() {
  if (!created_) return false;
  kit_->EndPage();
  if (!kit_->Append()) return false;
  ++pages_;
  return true;
}

void PdfWriter::addBookmark(const QString& title, int page) { kit_->AddBookmark(title, -1, page, true); }

void PdfWriter::addBookmark(const QString& title, int page, double top) {
  const int handle = kit_->AddBookmark(title, -1, page, true);
  // The line above the title at the window's top, the left edge at 0, the zoom kept.
  if (handle >= 0) kit_->SetBookmarkDest(handle, 0, 0, top, 0, 0);
}

bool PdfWriter::close() {
  if (!ok()) return false;
  return kit_->CloseFile();
}

}  // namespace pdf
