// The RTF reader on small documents: paragraphs, quotes, dashes and capitals come through, font
// tables, unknown words and the groups they open do not; damaged input never fails.

#include <gtest/gtest.h>

#include "ImportTestSupport.h"

#include "import/ImportModule.h"

namespace {

// The header of most cases: a font table that ends the opening of the outer group.
const QByteArray F = QByteArrayLiteral("{\\rtf1{\\fonttbl{\\f0 Times;}}\\f0 ");

QString rtf(const QByteArray& bytes) { return ImportModule::rtfToText(bytes); }
QString text(const char* utf8) { return QString::fromUtf8(utf8).replace(QLatin1Char('|'), QChar(13)); }

struct Case {
  QByteArray in;
  const char* out;  // "|" stands for a paragraph end
};

TEST(RtfReader, WorkedExamples) {
  const Case cases[] = {
      {"{\\rtf1 Hello}", ""},
      {F + "Hello\\par World\\par}", "Hello|World"},
      {"{\\rtf1\\ansi\\ansicpg1252\n{\\fonttbl\\f0\\fswiss Helvetica;}\n\\f0\\fs24 \\cf0 INT. HOUSE - DAY\\\n\\\nJohn walks in.}",
       "INT. HOUSE - DAY||John walks in."},
      {F + "Hello\\par\r\nWorld\\par\r\n}", "Hello| World"},
      {F + "one\\pard two\\par three}", "onetwo|three"},
      {F + "Hello {\\b bold} after\\par}", "Hello boldafter"},
      {F + "Hello {\\b bold}after\\par}", "Hello bold"},
      {F + "Hello {\\f1 font} after\\par}", "Hello after"},
      {F + "He said \\ldblquote Hi\\rdblquote  and \\'93yes\\'94 okay\\par}", "He said \u201CHi\u201D and \u201Cyes\u201Dokay"},
      {F + "\\'93Quote\\'94\\par}", "\u201CQuote\u201D"},
      {F + "Don\\rquote t\\par}", "Don\u2019t"},
      {F + "A\\tab B\\emdash C\\par}", "A B-C"},
      {"{\\rtf1{\\fonttbl{\\f0 Times;}}\\caps\\f0 shout\\caps0 quiet\\par}", "SHOUTquiet"},
      {F + "caf\\'e9 au lait\\par}", "cafau lait"},
      {F + "x\\u8217?y z\\par}", "xz"},
      {F + "a \\{b\\} c\\par}", "a c"},
      {F + "Go to {\\*\\xmlopen\\xmlns2{\\factoidname place}}Chicago{\\*\\xmlclose} now\\par}", "Go to Chicago now"},
      {"{\\rtf1{\\fonttbl{\\f0 Times;}}{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\insrsid1 INT. ROOM}{\\rtlch\\fcs1 \\af0 "
       "\\ltrch\\fcs0 \\insrsid1 \\par }{\\rtlch\\fcs1 \\af0 \\ltrch\\fcs0 \\insrsid1 JOHN}}",
       "INT. ROOM|JOHN"},
      {F + "line one\rline two\\par}", "line oneline two"},
      // Style sheets are skipped whole, inner groups included.
      {"{\\rtf1{\\fonttbl{\\f0 Times;}}{\\stylesheet{\\s0 Normal;}{\\s1 Heading;}}\\f0 Text\\par}", "Text"},
      // A paragraph word with more letters ends a paragraph; "\\pard" and its kin do not.
      {F + "one\\pararsid5 two\\pardeftab three\\par}", "one|twothree"},
  };
  for (const Case& c : cases) EXPECT_EQ(rtf(c.in), text(c.out)) << c.in.constData();
}

TEST(RtfReader, TheDeclaredCodePageDecodesEscapedAndRawBytes) {
  // Mac Roman 0x8E is e-acute; a five-digit code page is read whole.
  EXPECT_EQ(rtf("{\\rtf1\\ansi\\ansicpg10000{\\fonttbl{\\f0 Times;}}\\f0 caf\x8E\\par}"), QStringLiteral("caf\u00E9"));
  EXPECT_EQ(rtf("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Times;}}\\f0 caf\xE9\\par}"), QStringLiteral("caf\u00E9"));
  EXPECT_EQ(rtf("{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0 Times;}}\\f0 \xC4\xE0\\par}"), QStringLiteral("\u0414\u0430"));
  // Pages without a Mac converter read back as they are written: our Icelandic table, the
  // nearest East Asian and Hebrew pages.
  EXPECT_EQ(rtf("{\\rtf1\\ansi\\ansicpg10079{\\fonttbl{\\f0 Times;}}\\f0 \xDE\xDD\\par}"), QStringLiteral("\u00DE\u00F0"));
  EXPECT_EQ(rtf("{\\rtf1\\ansi\\ansicpg10001{\\fonttbl{\\f0 Times;}}\\f0 \x93\xfa\x8c\xea\\par}"),
            QStringLiteral("\u65E5\u8A9E"));
  EXPECT_EQ(rtf("{\\rtf1\\ansi\\ansicpg10005{\\fonttbl{\\f0 Times;}}\\f0 \xF9\xEC\\par}"), QStringLiteral("\u05E9\u05DC"));
}

TEST(RtfReader, DamagedOrForeignInputNeverFailsAndGivesWhatItCan) {
  EXPECT_EQ(rtf(QByteArray()), QString());
  // Text that is no RTF: what precedes the first space reads as a control word's tail.
  EXPECT_EQ(rtf("no rtf at all"), QStringLiteral("rtf at all"));
  EXPECT_EQ(rtf(F + "cut off in the mid"), QStringLiteral("cut off in the mid"));
  EXPECT_EQ(rtf(F + "}}}}} text after\\par"), QStringLiteral("text after"));
  EXPECT_EQ(rtf("{{{{{{{{{{{{{{{{{{{{"), QString());
  QByteArray binary(4096, '\0');
  for (int i = 0; i < binary.size(); ++i) binary[i] = char((i * 37) & 0xFF);
  EXPECT_NO_THROW(rtf(binary));
  // One huge unbroken word and one huge line of text: read in one pass.
  EXPECT_EQ(rtf("{\\rtf1 \\" + QByteArray(2000000, 'x') + "}"), QString());
  EXPECT_EQ(rtf(F + QByteArray(2000000, 'y') + "\\par}").size(), 2000000);
}

}  // namespace
