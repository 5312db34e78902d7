// Text helpers of the import: control characters, code pages and their decoding, character
// classes, number words and the PDF matrix arithmetic.

#include <QHash>
#include <optional>
#include <QStringDecoder>
#include <QStringEncoder>

#include "app/App.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"

namespace UtilityModule {

QString stripControlCharacters(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (QChar c : text)
    if (c.unicode() >= 32 || c.unicode() == 13) out += c;
  return out;
}

namespace {

QString encodingOfCodePage(int codePage) {
  switch (codePage) {
    case 874: return QStringLiteral("windows-874");
    case 1250: return QStringLiteral("windows-1250");
    case 1251: return QStringLiteral("windows-1251");
    case 1252: return QStringLiteral("windows-1252");
    case 1253: return QStringLiteral("windows-1253");
    case 1254: return QStringLiteral("windows-1254");
    case 1255: return QStringLiteral("windows-1255");
    case 1256: return QStringLiteral("windows-1256");
    case 1257: return QStringLiteral("windows-1257");
    case 1258: return QStringLiteral("windows-1258");
    case 1361: return QStringLiteral("johab");
    case 10000: return QStringLiteral("macintosh");
    case 10001: return QStringLiteral("x-mac-japanese");
    case 10002: return QStringLiteral("x-mac-chinesetrad");
    case 10003: return QStringLiteral("x-mac-korean");
    case 10004: return QStringLiteral("x-mac-arabic");
    case 10005: return QStringLiteral("x-mac-hebrew");
    case 10006: return QStringLiteral("x-mac-greek");
    case 10007: return QStringLiteral("x-mac-cyrillic");
    case 10008: return QStringLiteral("x-mac-chinesesimp");
    case 10010: return QStringLiteral("x-mac-romanian");
    case 10021: return QStringLiteral("x-mac-thai");
    case 10029: return QStringLiteral("x-mac-ce");
    case 10079: return QStringLiteral("x-mac-icelandic");
    case 10081: return QStringLiteral("x-mac-turkish");
    case 10082: return QStringLiteral("x-mac-croatian");
    default: return QStringLiteral("macintosh");
  }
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
  if (text.isEmpty()) {
    if (codePage == 0) codePage = App::prefInteger(QStringLiteral("ExportEncoding"), 10000);
    return codePage;
  }
  const int at = int(text.indexOf(QLatin1String("\\ansicpg"), 0, Qt::CaseInsensitive));
  if (at < 0) return 1252;
  // All the digits behind the word: a five-digit Mac code page is read whole.
  int p = at + 8, value = 0, digits = 0;
  while (p < text.size() && text.at(p).isDigit() && digits < 6) {
    value = value * 10 + text.at(p).digitValue();
    ++p;
    ++digits;
  }
  return value;
}

}  // namespace

QString GetTextEncodingFromCodePage(const QString& text, int codePage) {
  return encodingOfCodePage(codePageFrom(text, codePage));
}

QString GetTextEncodingFromCodePage(const QByteArray& text, int codePage) {
  return GetTextEncodingFromCodePage(QString::fromLatin1(text), codePage);
}

QString decodeBytes(const QByteArray& bytes, const QString& encoding) {
  if (encoding.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0) return decodeTable(bytes, kWindows1252);
  if (encoding.compare(QLatin1String("macintosh"), Qt::CaseInsensitive) == 0) return decodeTable(bytes, kMacRoman);
  QStringDecoder decoder(encoding.toLatin1().constData());
  if (decoder.isValid()) {
    QString out = decoder.decode(bytes);
    return out;
  }
  return decodeTable(bytes, kWindows1252);
}

namespace {

// The byte of each character in 128 to 255 of a table.
const QHash<char32_t, char>& reverseTable(const char16_t* high) {
  static QHash<char32_t, char> windows, mac;
  QHash<char32_t, char>& table = high == kWindows1252 ? windows : mac;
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
  const bool windows = encoding.compare(QLatin1String("windows-1252"), Qt::CaseInsensitive) == 0;
  std::optional<QStringEncoder> encoder;
  std::optional<QStringDecoder> decoder;
  if (!windows && encoding.compare(QLatin1String("macintosh"), Qt::CaseInsensitive) != 0) {
    encoder.emplace(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    decoder.emplace(encoding.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!encoder->isValid() || !decoder->isValid()) {
      encoder.reset();
      decoder.reset();
    }
  }
  const QHash<char32_t, char>& table = reverseTable(windows ? kWindows1252 : kMacRoman);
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
