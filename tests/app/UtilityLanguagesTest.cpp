// The user's languages and their encoding, system string handles and PostScript names.
#include <gtest/gtest.h>

#include "app/UtilityModule.h"

using namespace UtilityModule;

TEST(Languages, FirstPreferredLanguagePicksTheEncoding) {
  struct Case {
    QStringList languages;
    const char* code;
    const char* encoding;
  };
  const Case cases[] = {
      {{"en", "fr"}, "en", "UTF-8"},
      {{}, "en", "UTF-8"},
      {{"cs", "en"}, "cs", "x-mac-ce"},
      {{"uk"}, "uk", "x-mac-cyrillic"},
      {{"zh-Hans"}, "zh-Hans", "x-mac-chinesesimp"},
      {{"zh_CN.UTF-8"}, "zh-Hans", "x-mac-chinesesimp"},
      {{"zh-TW"}, "zh-Hant", "x-mac-chinesetrad"},
      {{"ga"}, "ga", "x-mac-ce"},
      {{"gd"}, "gd", "x-mac-gaelic"},
      {{"tr", "de"}, "tr", "x-mac-turkish"},
      {{"JA"}, "ja", "x-mac-japanese"},
      // A region part matches no row but the two Chinese scripts: the default.
      {{"pt_BR.UTF-8"}, "pt-BR", "UTF-8"},
      {{"sk-SK"}, "sk-SK", "UTF-8"},
      {{"sr@latin"}, "sr", "x-mac-cyrillic"},
  };
  for (const Case& c : cases) {
    const QString code = GetSystemLanguageCode(c.languages);
    EXPECT_EQ(code, QLatin1String(c.code)) << c.languages.join(',').toStdString();
    EXPECT_EQ(GetSystemLanguageEncoding(code), QLatin1String(c.encoding)) << c.code;
  }
  // What cannot be read comes back as it was.
  EXPECT_EQ(CreateCanonicalLanguageIdentifierFromString(QString()), QString());
  EXPECT_EQ(CreateCanonicalLanguageIdentifierFromString(QStringLiteral("-x")), QStringLiteral("-x"));
  // This machine's own list gives some code; the program's text encoding never follows it.
  EXPECT_FALSE(GetSystemLanguageCode().isEmpty());
}

TEST(SystemStrings, HandlesHoldTheirTextUntilReleased) {
  for (const QString& text : {QStringLiteral("Courier Prime"), QStringLiteral("R\u00E9sum\u00E9 \u00C5"),
                              QStringLiteral("beyond \U0001F3AC the plane"), QString()}) {
    const qint32 handle = CreateCFString(text);
    ASSERT_NE(handle, 0);
    EXPECT_EQ(GetStringFromCFString(handle), text);
    ReleaseCFString(handle);
    EXPECT_EQ(GetStringFromCFString(handle), QString());
  }
  // Two handles never share a text, and releasing one leaves the other.
  const qint32 a = CreateCFString(QStringLiteral("a")), b = CreateCFString(QStringLiteral("b"));
  EXPECT_NE(a, b);
  ReleaseCFString(a);
  EXPECT_EQ(GetStringFromCFString(b), QStringLiteral("b"));
  ReleaseCFString(b);
  // Nothing, twice released or never made: no text and no harm.
  ReleaseCFString(0);
  ReleaseCFString(b);
  EXPECT_EQ(GetStringFromCFString(0), QString());
  EXPECT_EQ(GetStringFromCFString(-7), QString());
}

TEST(FontNames, PostScriptNameByFullNameFamilyOrItself) {
  const std::pair<const char*, const char*> cases[] = {
      {"Liberation Sans", "LiberationSans"},
      {"Liberation Serif Bold", "LiberationSerif-Bold"},
      {"LiberationMono-Italic", "LiberationMono-Italic"},
      {"liberation serif", "LiberationSerif"},
  };
  for (const auto& [name, ps] : cases) EXPECT_EQ(GetFontPSName(QLatin1String(name)), QLatin1String(ps)) << name;
  for (const char* missing : {"No Such Font Anywhere", "", "Arial"})
    EXPECT_EQ(GetFontPSName(QLatin1String(missing)), QStringLiteral("Error: #1")) << missing;
}
