// Text helpers of the import: control characters, code pages and their decoding, character
// classes, number words and the PDF matrix arithmetic.

#include <QHash>
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <QStringDecoder>
#include <QStringEncoder>

#include "app/App.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "platform/RuntimeException.h"

namespace UtilityModule {

QString stripControlCharacters(const QString& text) {
  TW_TRAIL("Utilities.stripControlCharacters");
  // Text without control characters, the common case, is returned without a copy.
  const auto isControl = [](QChar c) { return c.unicode() < 32 && c.unicode() != 13; };
  if (std::none_of(text.cbegin(), text.cend(), isControl)) return text;
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (!isControl(c)) out += c;
  return out;
}

QString checkEncoding(const QString& text, const std::function<QString(const QString&)>& convert) {
  TW_TRAIL("Utilities.checkEncoding");
  if (convert(text).size() == text.size()) return text;
  // Character by character: one the conversion widens keeps only the first of its characters,
  // so the style runs counted on the text stay on their characters.
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    qsizetype len = 1;
    if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) len = 2;
    const QString one = text.mid(i, len);
    const QString converted = convert(one);
    // Counted in code points, so a character beyond the first plane is never split.
    const QList<uint> points = converted.toUcs4();
    if (points.size() >= 2)
      out += QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), 1);
    else
      out += one;
    i += len - 1;
  }
  return out;
}

QString checkEncoding(const QString& text) { return checkEncoding(text, convertText); }

namespace {

// One row of the code-page table: the encoding the program reads and writes for the code page,
// and the charset name HTML declares for it (empty: the charset rule decides).
struct CodePageRow {
  int codePage;
  const char* encoding;
  const char* charset;
};

// Where neither Qt nor ICU has the Mac form, the nearest converter that holds the script stands
// in: the East Asian pages of the same standards, the ISO pages whose letters sit where the Mac
// pages have them (Arabic, Hebrew, Thai), Windows Latin 2 for Croatian and UHC for Johab.
// Mac Romanian and Mac Icelandic are tables of our own.
constexpr CodePageRow kCodePages[] = {
    {874, "windows-874", ""},           {1250, "windows-1250", ""},
    {1251, "windows-1251", ""},         {1252, "windows-1252", ""},
    {1253, "windows-1253", ""},         {1254, "windows-1254", ""},
    {1255, "windows-1255", ""},         {1256, "windows-1256", ""},
    {1257, "windows-1257", ""},         {1258, "windows-1258", ""},
    {1361, "windows-949", ""},          {10000, "macintosh", "iso-8859-1"},
    {10001, "Shift_JIS", "x-mac-japanese"},   {10002, "Big5", "x-mac-chinesetrad"},
    {10003, "EUC-KR", "x-mac-korean"},        {10004, "ISO-8859-6", "x-mac-arabic"},
    {10005, "ISO-8859-8", "x-mac-hebrew"},    {10006, "x-mac-greek", "x-mac-greek"},
    {10007, "x-mac-cyrillic", "x-mac-cyrillic"}, {10008, "GB2312", "x-mac-chinesesimp"},
    {10010, "x-mac-romanian", "x-mac-romanian"}, {10021, "TIS-620", "x-mac-thai"},
    {10029, "x-mac-ce", "x-mac-ce"},          {10079, "x-mac-icelandic", "x-mac-icelandic"},
    {10081, "x-mac-turkish", "x-mac-turkish"}, {10082, "windows-1250", "x-mac-croatian"},
};

const CodePageRow* rowOf(int codePage) {
  for (const CodePageRow& row : kCodePages)
    if (row.codePage == codePage) return &row;
  return nullptr;
}

QString encodingOfCodePage(int codePage) {
  const CodePageRow* row = rowOf(codePage);
  return QString::fromLatin1(row ? row->encoding : "macintosh");
}

// Characters 128 to 255 of Windows-1252 and Mac Roman. Windows-1252's five unassigned bytes map
// to the C1 control of the same code, as Windows itself does.
constexpr char16_t kWindows1252[128] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D,
    0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A,
    0x0153, 0x009D, 0x017E, 0x0178, 0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9,
    0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF, 0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF, 0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5,
    0x00C6, 0x00C7, 0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF, 0x00D0, 0x00D1, 0x00D2, 0x00D3,
    0x00D4, 0x00D5, 0x00D6, 0x00D7, 0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF, 0x00E0, 0x00E1,
    0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7, 0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD,
    0x00FE, 0x00FF};
constexpr char16_t kMacRoman[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5, 0x00E7,
    0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4, 0x00F6, 0x00F5,
    0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9,
    0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211,
    0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248,
    0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02, 0x2021, 0x00B7,
    0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4,
    0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD,
    0x02DB, 0x02C7};

// Mac Icelandic and Mac Romanian are Mac Roman with a few letters in place of symbols.
struct MacVariant {
  std::array<char16_t, 128> high;
  MacVariant(std::initializer_list<std::pair<int, char16_t>> changes) {
    std::copy(std::begin(kMacRoman), std::end(kMacRoman), high.begin());
    for (const auto& [byte, unit] : changes) high[size_t(byte - 128)] = unit;
  }
};
const MacVariant kMacIcelandic{{0xA0, 0x00DD}, {0xDC, 0x00D0}, {0xDD, 0x00F0},
                               {0xDE, 0x00DE}, {0xDF, 0x00FE}, {0xE0, 0x00FD}};
const MacVariant kMacRomanian{{0xAE, 0x0102}, {0xAF, 0x0218}, {0xBE, 0x0103},
                              {0xBF, 0x0219}, {0xDE, 0x021A}, {0xDF, 0x021B}};

// The upper half of an encoding we decode with a table of our own, or null.
const char16_t* ownTable(const QString& encoding) {
  const auto is = [&](const char* name) { return encoding.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
  if (is("windows-1252")) return kWindows1252;
  if (is("macintosh")) return kMacRoman;
  if (is("x-mac-icelandic")) return kMacIcelandic.high.data();
  if (is("x-mac-romanian")) return kMacRomanian.high.data();
  return nullptr;
}

QString decodeTable(const QByteArray& bytes, const char16_t* high) {
  QString out(bytes.size(), Qt::Uninitialized);
  QChar* d = out.data();
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    *d++ = QChar(b < 128 ? char16_t(b) : high[b - 128]);
  }
  return out;
}

int codePageFrom(const QString& text, int codePage) {
  if (codePage == 0) codePage = App::prefInteger(QStringLiteral("ExportEncoding"), 10000);
  if (text.isEmpty()) return codePage;
  // The text decides alone: the number one character past "\ansicp" (past the "g" of
  // "\ansicpg"). No digits, or a number too long for 32 bits, gives 0, which no row has.
  const qsizetype at = text.indexOf(QLatin1String("\\ansicp"), 0, Qt::CaseInsensitive);
  if (at < 0) return 1252;
  qint64 value = 0;
  for (qsizetype p = at + 8; p < text.size() && text.at(p) >= u'0' && text.at(p) <= u'9'; ++p) {
    value = value * 10 + (text.at(p).unicode() - u'0');
    if (value > std::numeric_limits<qint32>::max()) return 0;
  }
  return int(value);
}

}  // namespace

QString GetTextEncodingFromCodePage(const QString& text, int codePage) {
  TW_TRAIL("Utilities.GetTextEncodingFromCodePage");
  return encodingOfCodePage(codePageFrom(text, codePage));
}

QString GetTextEncodingFromCodePage(const QByteArray& text, int codePage) {
  return GetTextEncodingFromCodePage(QString::fromLatin1(text), codePage);
}

QString decodeBytes(const QByteArray& bytes, const QString& encoding) {
  if (const char16_t* high = ownTable(encoding)) return decodeTable(bytes, high);
  QStringDecoder decoder(encoding.toLatin1().constData());
  if (decoder.isValid()) return decoder.decode(bytes);
  return decodeTable(bytes, kWindows1252);
}

QString GetCharsetEncodingFromCodePage(int codePage) {
  TW_TRAIL("Utilities.GetCharsetEncodingFromCodePage");
  if (codePage == 0) return QStringLiteral("utf-8");
  const QString number = QString::number(codePage);
  if (number == QLatin1String("1252")) return QStringLiteral("iso-8859-1");
  if (number.startsWith(QLatin1String("12")) || number == QLatin1String("874")) return QStringLiteral("windows-") + number;
  const CodePageRow* row = rowOf(codePage);
  return QString::fromLatin1(row && *row->charset ? row->charset : "iso-8859-1");
}

namespace {

// The byte of each character in 128 to 255 of a table.
const QHash<char32_t, char>& reverseTable(const char16_t* high) {
  static QHash<const char16_t*, QHash<char32_t, char>> tables;
  QHash<char32_t, char>& table = tables[high];
  if (table.isEmpty())
    for (int b = 0; b < 128; ++b)
      if (!table.contains(high[b])) table.insert(high[b], char(128 + b));
  return table;
}

}  // namespace

QByteArray encodeText(const QString& text, const QString& encoding,
                      const std::function<QByteArray(char32_t)>& missing) {
  auto substitute = [&](char32_t codePoint) { return missing ? missing(codePoint) : QByteArray("?"); };
  QByteArray out;
  out.reserve(text.size());
  const char16_t* high = ownTable(encoding);
  std::optional<QStringEncoder> encoder;
  std::optional<QStringDecoder> decoder;
  if (!high) {
    encoder.emplace(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    decoder.emplace(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!encoder->isValid() || !decoder->isValid()) {
      encoder.reset();
      decoder.reset();
    }
  }
  const QHash<char32_t, char>& table = reverseTable(high ? high : kMacRoman);
  const qsizetype n = text.size();
  for (qsizetype i = 0; i < n; ++i) {
    const char16_t u = text.at(i).unicode();
    if (u < 128) {
      out += char(u);
      continue;
    }
    char32_t codePoint = u;
    qsizetype len = 1;
    if (QChar::isHighSurrogate(u) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
      codePoint = QChar::surrogateToUcs4(u, text.at(i + 1).unicode());
      len = 2;
    }
    if (encoder) {
      // Only a character that comes back unchanged is one the encoding holds.
      const QStringView one = QStringView(text).mid(i, len);
      const QByteArray bytes = (*encoder)(one);
      if (!encoder->hasError() && !bytes.isEmpty() && QString((*decoder)(bytes)) == one)
        out += bytes;
      else
        out += substitute(codePoint);
      encoder->resetState();
      decoder->resetState();
    } else {
      const auto found = table.constFind(codePoint);
      if (found != table.constEnd())
        out += *found;
      else
        out += substitute(codePoint);
    }
    i += len - 1;
  }
  return out;
}

bool isAlphaUpper(const QString& text) {
  return !text.isEmpty() && QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ").contains(text, Qt::CaseInsensitive);
}

bool hasAlpha(const QString& text) {
  for (QChar c : text) {
    const char16_t u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z')) return true;
  }
  return false;
}

bool Punctuation(const QString& text) { return !text.isEmpty() && QStringLiteral(".,!?':;-\"").contains(text); }

QString GetNumToWord(int number) {
  static const char* const words[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  return number >= 1 && number <= 10 ? QString::fromLatin1(words[number - 1]) : QString();
}

PdfMatrix MulMatrix(const PdfMatrix& m1, const PdfMatrix& m2) {
  PdfMatrix r;
  r.a = m2.a * m1.a + m2.b * m1.c;
  r.b = m2.a * m1.b + m2.b * m1.d;
  r.c = m2.c * m1.a + m2.d * m1.c;
  r.d = m2.c * m1.b + m2.d * m1.d;
  r.x = m2.x * m1.a + m2.y * m1.c + m1.x;
  r.y = m2.x * m1.b + m2.y * m1.d + m1.y;
  return r;
}

void Transform(const PdfMatrix& m, double& x, double& y) {
  const double nx = x * m.a + y * m.c + m.x;
  const double ny = x * m.b + y * m.d + m.y;
  x = nx;
  y = ny;
}

}  // namespace UtilityModule
