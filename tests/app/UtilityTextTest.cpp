// Code pages, their encodings and charsets, the RTF code-page scan, control characters and the
// narrowing of widened characters.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"

using namespace UtilityModule;

namespace {

class CodePages : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::move(App::instance()->mPrefs);
    App::instance()->mPrefs = App::instance()->MakePreferences();
  }
  void TearDown() override { App::instance()->mPrefs = std::move(saved_); }
  void setExportEncoding(const QString& value) { App::instance()->mPrefs->PutString(QStringLiteral("ExportEncoding"), value); }

 private:
  std::unique_ptr<PrefContainer> saved_;
};

}  // namespace

TEST_F(CodePages, RtfTextDecidesAloneOverArgumentAndSetting) {
  setExportEncoding(QStringLiteral("1250"));
  struct Case {
    const char* rtf;
    int codePage;
    const char* encoding;
  };
  const Case cases[] = {
      {"{\\rtf1\\ansi\\ansicpg1251\\deff0}", 10000, "windows-1251"},
      {"{\\rtf1\\ansi\\ansicpg874 x}", 0, "windows-874"},
      {"{\\rtf1\\ansi\\ansicpg10029\\deff0}", 1252, "x-mac-ce"},
      {"{\\rtf1\\ansi\\ANSICPG1253}", 0, "windows-1253"},
      // No "\ansicp" at all: Windows Latin 1, whatever the code page says.
      {"{\\rtf1\\ansi\\deff0 hello}", 10000, "windows-1252"},
      // The one character past "\ansicp" is skipped, whatever it is.
      {"{\\rtf1\\ansicpX1255}", 0, "windows-1255"},
      // No digits, a number beyond 32 bits, or one outside the table: Mac Roman.
      {"{\\rtf1\\ansi\\ansicpg\\deff0}", 1251, "macintosh"},
      {"{\\rtf1\\ansi\\ansicpg99999999999999999999 x}", 1251, "macintosh"},
      {"{\\rtf1\\ansi\\ansicpg2147483648 x}", 1251, "macintosh"},
      {"{\\rtf1\\ansi\\ansicpg437 x}", 1251, "macintosh"},
      {"{\\rtf1\\ansicpg", 1251, "macintosh"},
      // Only the first occurrence counts; leading zeros are digits like any other.
      {"{\\ansicpg1254\\ansicpg1251}", 0, "windows-1254"},
      {"{\\ansicpg0001252}", 0, "windows-1252"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetTextEncodingFromCodePage(QString::fromLatin1(c.rtf), c.codePage), QLatin1String(c.encoding)) << c.rtf;
    EXPECT_EQ(GetTextEncodingFromCodePage(QByteArray(c.rtf), c.codePage), QLatin1String(c.encoding)) << c.rtf;
  }
}

TEST_F(CodePages, EmptyTextFollowsArgumentThenSetting) {
  struct Case {
    const char* setting;
    int codePage;
    const char* encoding;
  };
  const Case cases[] = {
      {"10000", 0, "macintosh"},       {"1250", 0, "windows-1250"},  {"437", 0, "macintosh"},
      {"Page Width", 0, "macintosh"},  {"", 0, "macintosh"},         {"1250", 1251, "windows-1251"},
      {"1250", 10007, "x-mac-cyrillic"}, {"1250", -5, "macintosh"},
  };
  for (const Case& c : cases) {
    setExportEncoding(QString::fromLatin1(c.setting));
    EXPECT_EQ(GetTextEncodingFromCodePage(QString(), c.codePage), QLatin1String(c.encoding))
        << c.setting << " " << c.codePage;
  }
}

TEST_F(CodePages, CharsetNames) {
  // Code page 0 is UTF-8 whatever the setting says.
  setExportEncoding(QStringLiteral("1251"));
  EXPECT_EQ(GetCharsetEncodingFromCodePage(0), QLatin1String("utf-8"));
  const std::pair<int, const char*> cases[] = {
      {1252, "iso-8859-1"},      {1251, "windows-1251"},      {874, "windows-874"},
      {1258, "windows-1258"},    {1200, "windows-1200"},      {10029, "x-mac-ce"},
      {10000, "iso-8859-1"},     {1361, "iso-8859-1"},        {437, "iso-8859-1"},
      {10001, "x-mac-japanese"}, {10082, "x-mac-croatian"},   {10081, "x-mac-turkish"},
      {-1, "iso-8859-1"},
  };
  for (const auto& [codePage, charset] : cases)
    EXPECT_EQ(GetCharsetEncodingFromCodePage(codePage), QLatin1String(charset)) << codePage;
}

// Every code page of the preferences' export menu writes its own script as real bytes (no "?"),
// and reading them back with the encoding the RTF header names gives the text again.
TEST_F(CodePages, EveryExportPageRoundTripsItsScript) {
  struct Case {
    int codePage;
    const char16_t* sample;
  };
  const Case cases[] = {
      {1252, u"caf\u00E9 \u201Cna\u00EFve\u201D \u20AC"}, {1250, u"\u0158\u00ED\u0161e \u0139"},
      {1256, u"\u0645\u0631\u062D\u0628\u0627"},         {1257, u"\u0100\u017E\u012B"},
      {1251, u"\u041F\u0440\u0438\u0432\u0435\u0442"},   {1253, u"\u0391\u03B8\u03AE\u03BD\u03B1"},
      {1255, u"\u05E9\u05DC\u05D5\u05DD"},               {1361, u"\uD55C\uAD6D"},
      {874, u"\u0E2A\u0E27\u0E31\u0E2A"},                {1254, u"\u0130stanbul \u011F\u015F"},
      {1258, u"Vi\u00EA\u0323t"},                        {10000, u"caf\u00E9 \u2020\u2260\u00DF"},
      {10029, u"\u0158\u00ED\u0161e"},                   {10004, u"\u0645\u0631\u062D\u0628\u0627"},
      {10002, u"\u4E2D\u6587"},                          {10008, u"\u4E2D\u6587"},
      {10082, u"\u0160\u0161\u017D\u017E\u010C\u0107\u0110\u0111"},
      {10007, u"\u041F\u0440\u0438\u0432\u0435\u0442"}, {10005, u"\u05E9\u05DC\u05D5\u05DD"},
      {10006, u"\u0391\u03B8\u03AE\u03BD\u03B1"},       {10079, u"\u00DE\u00F0\u00DD\u00FD\u00D0\u00FE"},
      {10001, u"\u65E5\u672C\u8A9E"},                   {10003, u"\uD55C\uAD6D"},
      {10010, u"\u0102\u0103\u0218\u0219\u021A\u021B"}, {10021, u"\u0E2A\u0E27\u0E31\u0E2A"},
      {10081, u"\u0130stanbul \u011F\u015F"},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf16(c.sample);
    const QString encoding = GetTextEncodingFromCodePage(QString(), c.codePage);
    const QByteArray bytes = encodeText(text, encoding);
    EXPECT_FALSE(bytes.contains('?')) << c.codePage << " " << encoding.toStdString();
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(c.codePage) + " " + bytes + "}";
    EXPECT_EQ(decodeBytes(bytes, GetTextEncodingFromCodePage(rtf, 0)), text) << c.codePage;
  }
}

TEST(OwnTables, MacVariantsDifferFromMacRomanOnlyInTheirLetters) {
  QByteArray high;
  for (int b = 128; b < 256; ++b) high += char(b);
  const QString roman = decodeBytes(high, QStringLiteral("macintosh"));
  const std::pair<const char*, std::vector<std::pair<int, char16_t>>> variants[] = {
      {"x-mac-icelandic", {{0xA0, 0xDD}, {0xDC, 0xD0}, {0xDD, 0xF0}, {0xDE, 0xDE}, {0xDF, 0xFE}, {0xE0, 0xFD}}},
      {"x-mac-romanian", {{0xAE, 0x102}, {0xAF, 0x218}, {0xBE, 0x103}, {0xBF, 0x219}, {0xDE, 0x21A}, {0xDF, 0x21B}}},
  };
  for (const auto& [name, changes] : variants) {
    QString expected = roman;
    for (const auto& [byte, unit] : changes) expected[byte - 128] = QChar(unit);
    const QString decoded = decodeBytes(high, QLatin1String(name));
    EXPECT_EQ(decoded, expected) << name;
    EXPECT_EQ(encodeText(decoded, QLatin1String(name)), high) << name;
  }
}

TEST(ControlCharacters, AllButTheCarriageReturnGo) {
  const std::pair<QString, QString> cases[] = {
      {QStringLiteral("a\tb\nc\rd"), QStringLiteral("abc\rd")},
      {QString(QChar(0)) + QStringLiteral("x") + QChar(0), QStringLiteral("x")},
      {QStringLiteral("del\x7F stays"), QStringLiteral("del\x7F stays")},
      {QStringLiteral("\x01\x02\x1F\x0B\x0C"), QString()},
      {QStringLiteral("caf\u00E9 \u2028 \U0001F600"), QStringLiteral("caf\u00E9 \u2028 \U0001F600")},
      {QString(), QString()},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(stripControlCharacters(in), out) << in.toStdString();
  // A text without control characters is handed back, not copied.
  const QString clean = QString::fromUtf8("no controls here\r");
  EXPECT_EQ(stripControlCharacters(clean).constData(), clean.constData());
}

TEST(CheckEncoding, NarrowsOnlyWhatTheConversionWidens) {
  // A stand-in system encoding that writes "€" as "EUR" and "™" as "TM", drops "¤" and keeps the rest.
  const auto convert = [](const QString& t) {
    QString out = t;
    out.replace(QStringLiteral("\u20AC"), QStringLiteral("EUR"));
    out.replace(QStringLiteral("\u2122"), QStringLiteral("TM"));
    out.remove(QChar(0xA4));
    return out;
  };
  const std::pair<QString, QString> cases[] = {
      {QString(), QString()},
      {QStringLiteral("plain caf\u00E9"), QStringLiteral("plain caf\u00E9")},
      {QStringLiteral("5 \u20AC each"), QStringLiteral("5 E each")},
      // A dropped character stays as it was given.
      {QStringLiteral("\u20AC\u00A4x"), QStringLiteral("E\u00A4x")},
      // One widens by one, another is dropped: the counts agree, so nothing is touched.
      {QStringLiteral("\u2122\u00A4"), QStringLiteral("\u2122\u00A4")},
      // A character beyond the first plane is one character, never split.
      {QStringLiteral("\U0001F600\u20AC"), QStringLiteral("\U0001F600E")},
  };
  for (const auto& [in, out] : cases) {
    const QString got = checkEncoding(in, convert);
    EXPECT_EQ(got, out) << in.toStdString();
    EXPECT_EQ(got.size(), in.size());
  }
  // The program's own encoding is Unicode: the very same text comes back.
  const QString text = QString::fromUtf8("\u20AC \U0001F600 caf\u00E9");
  EXPECT_EQ(checkEncoding(text).constData(), text.constData());
  EXPECT_EQ(convertText(QString()), QString());
}

// The inputs the code-page fuzz target was seeded with and those that once failed it.
TEST(CodePageFuzzInputs, EachScansStripsAndNarrowsSafely) {
  const QDir fuzz(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz"));
  QFileInfoList files;
  for (const char* kind : {"seeds", "regressions"})
    files += QDir(fuzz.filePath(QStringLiteral("%1/fuzz_codepage").arg(QLatin1String(kind)))).entryInfoList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QFileInfo& info : files) {
    QFile f(info.absoluteFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const QString encoding = GetTextEncodingFromCodePage(bytes, 0);
    EXPECT_FALSE(encoding.isEmpty());
    const QString text = decodeBytes(bytes, encoding);
    const QString stripped = stripControlCharacters(text);
    for (QChar c : stripped) EXPECT_TRUE(c.unicode() >= 32 || c.unicode() == 13) << info.fileName().toStdString();
    EXPECT_EQ(checkEncoding(stripped).size(), stripped.size());
  }
}
