// The RTF writer byte for byte: the style-string reader, the styled text block, the body, the
// header, footer and title-page sections, the document head and the code-page bytes.
#include <gtest/gtest.h>

#include "../AssemblyTestSupport.h"
#include "editor/CanvasField.h"
#include "output/OutputDocument.h"
#include "output/rtf/RTFModule.h"

using namespace outputtest;

namespace {

class RtfWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    run.page = {612, 792, 54, 54, 54, 54};
    run.text = &doc.text;
    run.props = &doc.props;
    elements.insert(QStringLiteral("DialogueLM"), QStringLiteral("2.50"));
    elements.insert(QStringLiteral("DialogueRM"), QStringLiteral("2.25"));
    elements.insert(QStringLiteral("SlugLM"), QStringLiteral("1.50"));
    elements.insert(QStringLiteral("SlugRM"), QStringLiteral("0.75"));
    elements.insert(QStringLiteral("GeneralLM"), QStringLiteral("1.00"));
    elements.insert(QStringLiteral("GeneralRM"), QStringLiteral("1.00"));
    run.elements = &elements;
  }
  void setBody(const QString& text, const QString& style) {
    doc.reset();
    output::appendStyled(doc, text, style);
    doc.propsCount = doc.lastIndex();
  }
  // The body alone, as the document writer has it written.
  QString body() {
    const QString rtf = RTFModule::buildRTF(run, false, false, false);
    return RTFModule::state().body;
  }
  output::OutputDocument doc;
  RTFModule::RtfRun run;
  ElementDictionary elements;
};

TEST_F(RtfWriter, BodyAsTheExamplesGiveIt) {
  // Left "Hi", then a centred paragraph with a blank line before it whose break and text are bold.
  setBody(T("Hi¶A{"), styleRun(1, elementFlags(0)) + styleRun(3, withStyle(elementFlags(0, 1, 1), true)) +
                          styleRun(4, withStyle(elementFlags(0, 1, 1), true)));
  doc.props[3]->bold = true;  // the break itself bold, as an editor's records have it
  EXPECT_EQ(body(), QStringLiteral("\\ql\\sl240\\sb0 Hi\\par\\qc\\sl240\\sb240\\b A\\{"));

  // A Dialogue paragraph in script layout: its element's margins relative to the page's.
  run.action = QStringLiteral("Script");
  run.scriptFormat = true;
  run.page.leftMargin = 108;
  run.page.rightMargin = 72;
  setBody(T("¶words"), styleRun(1, elementFlags(5)) + styleRun(2, elementFlags(5)));
  const QString words = body();
  EXPECT_TRUE(words.startsWith(QStringLiteral("\\par\\caps0\\li1440\\ri1800\\ql\\sl240\\sb0 words"))) << words.toStdString();
}

TEST_F(RtfWriter, BodyParagraphWords) {
  run.action = QStringLiteral("Script");
  run.scriptFormat = true;
  run.page.leftMargin = 108;  // 2160 twips
  run.page.rightMargin = 72;  // 1440
  const struct {
    const char* name;
    QString style;
    const char* expected;
  } cases[] = {
      {"scene heading in capitals", styleRun(1, elementFlags(1)), "\\caps\\li0\\ri-360\\ql\\sl240\\sb0 x"},
      {"own margins win", styleRun(1, elementFlags(5, 0, 0, 0, "1.50", "1.25")), "\\caps0\\li0\\ri360\\ql\\sl240\\sb0 x"},
      {"smaller than the page", styleRun(1, elementFlags(0, 0, 0, 0, "1.25", "0.50")),
       "\\caps0\\li-360\\ri-720\\ql\\sl240\\sb0 x"},
      {"spacing codes", styleRun(1, elementFlags(0, 2, 2, 1)), "\\caps0\\li-720\\ri0\\qr\\sl360\\sb360 x"},
      {"double and justified", styleRun(1, elementFlags(0, 3, 1, 2)), "\\caps0\\li-720\\ri0\\qj\\sl480\\sb240 x"},
  };
  for (const auto& c : cases) {
    setBody(QStringLiteral("x"), c.style);
    EXPECT_EQ(body(), QLatin1String(c.expected)) << c.name;
  }
  // Outside script layout no case or indent words, whatever the margins.
  run.scriptFormat = false;
  setBody(QStringLiteral("x"), styleRun(1, elementFlags(1, 0, 0, 0, "1.50", "1.25")));
  EXPECT_EQ(body(), QStringLiteral("\\ql\\sl240\\sb0 x"));
}

TEST_F(RtfWriter, BodyCharacters) {
  const struct {
    const char* name;
    QString text;
    const char* expected;
  } cases[] = {
      {"braces and backslash", QStringLiteral("{a}\\b"), "\\ql\\sl240\\sb0 \\{a\\}\\\\b"},
      {"tab keeps the letter", QStringLiteral("\tx"), "\\ql\\sl240\\sb0 \\tx3600\\tab x"},
      {"NUL is a blank", QString(QChar(0)) + QLatin1Char('y'), "\\ql\\sl240\\sb0  y"},
      {"control word typed", QStringLiteral("\\par{\\b x}"), "\\ql\\sl240\\sb0 \\\\par\\{\\\\b x\\}"},
      {"line feed is no paragraph", QStringLiteral("a\nb"), "\\ql\\sl240\\sb0 a\nb"},
      {"two breaks", T("a¶¶b"), "\\ql\\sl240\\sb0 a\\par\\ql\\sl240\\sb0 \\par\\ql\\sl240\\sb0 b"},
      {"first character a break", T("¶b"), "\\par\\ql\\sl240\\sb0 b"},
      {"bullet to the next break", T("\u2022 a¶b"), "\\ql\\sl240\\sb0 \\b\\bullet  a\\par\\b0\\ql\\sl240\\sb0 b"},
      {"bullet in the last paragraph", QStringLiteral("a\u2022"), "\\ql\\sl240\\sb0 a\\b\\bullet "},
      {"non-ASCII as itself", QStringLiteral("\u00e9\u2014\U0001F600"), "\\ql\\sl240\\sb0 \u00e9\u2014\U0001F600"},
  };
  for (const auto& c : cases) {
    setBody(c.text, QString());
    EXPECT_EQ(body(), QString::fromUtf8(c.expected)) << c.name;
  }
  setBody(QString(), QString());
  EXPECT_EQ(body(), QString());
}

TEST_F(RtfWriter, BodyCharacterFormatsOnlyWhereTheyChange) {
  const QString plain = elementFlags(0);
  QString bui = withStyle(plain, true);
  bui[1] = QLatin1Char('1');
  bui[2] = QLatin1Char('1');
  QString struck = plain;
  struck[16] = QLatin1Char('1');
  setBody(QStringLiteral("abcdefgh"), styleRun(1, plain) + styleRun(2, withStyle(plain, true, "255000000")) +
                                          styleRun(4, withStyle(plain, false, "255000000")) + styleRun(5, plain) + styleRun(6, bui) +
                                          styleRun(7, struck) + styleRun(8, plain));
  EXPECT_EQ(body(), QStringLiteral("\\ql\\sl240\\sb0 a\\cf2\\b bc\\b0 d\\cf1 e\\b\\i\\ul f\\b0\\i0\\ulnone\\strike "
                                   "g\\strike0 h"));
  EXPECT_EQ(RTFModule::state().colors.getstring(),
            QStringLiteral("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}"));

  // A break's formats count like a character's: a plain break between bold paragraphs writes
  // "\b0" with its paragraph words and "\b" again before the text.
  const QString bold = withStyle(plain, true);
  setBody(T("A¶B"), styleRun(1, bold) + styleRun(2, plain) + styleRun(3, bold));
  EXPECT_EQ(body(), QStringLiteral("\\ql\\sl240\\sb0\\b A\\par\\ql\\sl240\\sb0\\b0 \\b B"));
}

TEST_F(RtfWriter, StyleStringReader) {
  charPropsArray records;
  RTFModule::setProps(QString(), QString(), records);
  EXPECT_EQ(records.size(), 1);

  records.clear();
  RTFModule::setProps(QStringLiteral("ab"), QString(), records);
  ASSERT_EQ(records.size(), 3);
  for (const auto& r : records) {
    EXPECT_FALSE(r->bold);
    EXPECT_EQ(r->LM, QString());
    EXPECT_EQ(r->alignment, 0);
  }

  // Records at 1 and at the break: the break has its own style and format, the text after it the
  // style of the record at 1; characters that open no paragraph keep empty margins.
  const QString first = withStyle(elementFlags(3, 1, 1, 2, "1.25", "0.50"), true, "255000000");
  const QString brk = elementFlags(5, 2);
  records.clear();
  RTFModule::setProps(T("ab¶cd"), styleRun(1, first) + styleRun(3, brk) + Sep + Sep, records);
  ASSERT_EQ(records.size(), 6);
  EXPECT_TRUE(records[1]->bold);
  EXPECT_EQ(records[1]->textcolor, QColor(255, 0, 0));
  EXPECT_EQ(records[1]->element, 3);
  EXPECT_EQ(records[1]->linespacing, 2.0f);
  EXPECT_EQ(records[1]->LM, QStringLiteral("1.25"));
  EXPECT_TRUE(records[2]->bold);
  EXPECT_EQ(records[2]->LM, QString());
  EXPECT_TRUE(records[3]->isLineBreak);
  EXPECT_FALSE(records[3]->bold);
  EXPECT_EQ(records[3]->alignment, 2);
  EXPECT_EQ(records[3]->LM, QStringLiteral("0.00"));
  EXPECT_TRUE(records[4]->bold);
  EXPECT_TRUE(records[5]->bold);
  EXPECT_EQ(records[5]->element, 0);

  // Damaged records and records past the text are passed over instead of failing the export.
  records.clear();
  EXPECT_NO_THROW(RTFModule::setProps(QStringLiteral("xyz"),
                                      styleRun(1, elementFlags(0)) + QStringLiteral("2|1¬junk¬") +
                                          styleRun(9, withStyle(elementFlags(0), true)) + styleRun(3, withStyle(elementFlags(0), true)),
                                      records));
  ASSERT_EQ(records.size(), 4);
  EXPECT_FALSE(records[2]->bold);
  EXPECT_TRUE(records[3]->bold);
  // A line feed is no break; a record's break flag does not make one.
  records.clear();
  RTFModule::setProps(QStringLiteral("a\nb"), styleRun(2, elementFlags(0)), records);
  EXPECT_FALSE(records[2]->isLineBreak);
}

TEST_F(RtfWriter, StyledTextBlock) {
  RTFModule::State& s = RTFModule::state();
  s.run = &run;
  s.LeftMargin = 1440;
  s.RightMargin = 1440;
  const QString centredBold = withStyle(elementFlags(0, 1), true);
  const QString left = elementFlags(0);
  // Draft (centred, bold), then "Page " and the page field (left, plain).
  EXPECT_EQ(RTFModule::addText(T("Draft¶Page \\chpgn"), styleRun(1, centredBold) + styleRun(6, left) + styleRun(7, left), false),
            QStringLiteral("\\li0\\ri0\\qc\\sl240\\sb0\\b Draft\\par\\li0\\ri0\\ql\\sl240\\sb0\\b0 Page \\chpgn"));
  const struct {
    const char* name;
    QString text, style;
    bool inlineText;
    const char* expected;
  } cases[] = {
      {"empty", QString(), QString(), false, ""},
      {"leading break", T("¶a"), styleRun(1, left) + styleRun(1, left), false, "\\par\\li0\\ri0\\ql\\sl240\\sb0 a"},
      {"own margin", QStringLiteral("a"), styleRun(1, elementFlags(0, 0, 0, 0, "1.50", "0.50")), false,
       "\\li720\\ri-720\\ql\\sl240\\sb0 a"},
      {"no margin of its own", QStringLiteral("a"), styleRun(1, elementFlags(0, 0, 0, 0, "00.0", "0.00")), false,
       "\\li-1440\\ri0\\ql\\sl240\\sb0 a"},
      {"inline", T("a¶b"), styleRun(1, left) + styleRun(2, elementFlags(0, 1)), true, "\\ql\\sl240\\sb0 a\\qc\\sl240\\sb0 b"},
      {"escapes and a broken field", QStringLiteral("{\\chpg x}\\"), styleRun(1, left), false,
       "\\li0\\ri0\\ql\\sl240\\sb0 \\{\\\\chpg x\\}\\\\"},
      {"field before a word", QStringLiteral("\\chpgn of"), styleRun(1, left), false,
       "\\li0\\ri0\\ql\\sl240\\sb0 \\chpgn  of"},
      {"tabs and bullets as themselves", QStringLiteral("\t\u2022"), styleRun(1, left), false,
       "\\li0\\ri0\\ql\\sl240\\sb0 \t\u2022"},
  };
  for (const auto& c : cases) EXPECT_EQ(RTFModule::addText(c.text, c.style, c.inlineText), QString::fromUtf8(c.expected)) << c.name;
  s.run = nullptr;
}

TEST_F(RtfWriter, DocumentHeads) {
  RTFModule::RtfRun r = run;
  setBody(QStringLiteral("x"), QString());
  // A script without title page numbers its pages from the setting.
  r.action = QStringLiteral("Script");
  r.firstPage = 1;
  r.page = {612, 792, 108, 72, 72, 72};
  QString rtf = RTFModule::buildRTF(r, false, false, false);
  EXPECT_TRUE(rtf.startsWith(QStringLiteral("{\\rtf1\\ansi\\ansicpg10000{\\fonttbl{\\f1\\fmodern Courier;}{\\f2\\fmodern "
                                            "Courier;}}{\\colortbl;\\red0\\green0\\blue0;}\\f1\\fs24\\pgnstarts1\\pgnrestart"
                                            "\\paperw12240\\paperh15840\\margl2160\\margr1440\\margt1440\\margb1440 ")))
      << rtf.toStdString();
  EXPECT_TRUE(rtf.endsWith(QStringLiteral("x\\par}")));

  // An outline: three quarters of an inch all round on the script's paper; no numbering words.
  r.action = QStringLiteral("Outline");
  r.page = {595, 842, 108, 72, 72, 72};
  rtf = RTFModule::buildRTF(r, false, false, false);
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\fs24\\paperw11900\\paperh16840\\margl1080\\margr1080\\margt1080\\margb1080 ")));
  EXPECT_FALSE(rtf.contains(QStringLiteral("\\pgn")));

  // The title page alone: its own numbering from 0, no page break, an empty body.
  r.action = QStringLiteral("TitlePage");
  r.page = {612, 792, 108, 72, 72, 72};
  r.tpText = QStringLiteral("HURRICANE");
  r.tpStyle = styleRun(1, elementFlags(0, 1));
  r.tpFont = QStringLiteral("Times");
  r.tpSize = 14;
  setBody(QString(), QString());
  rtf = RTFModule::buildRTF(r, false, false, true);
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\margb1440 \\titlepg\\pgnstarts0\\pgnrestart\\f2\\fs28 \\li0\\ri0\\qc\\sl240\\sb0 "
                                          "HURRICANE\\par\\f1\\fs24\\cf1\\b0\\i0\\ulnone\\strike0\\ql\\li0\\ri0\\sb0\\sl240 \\par}")))
      << rtf.toStdString();
  EXPECT_FALSE(rtf.contains(QStringLiteral("\\page")));
  EXPECT_FALSE(rtf.contains(QStringLiteral("\\pgnstarts1")));

  // A script's title page counts from the first page less one and ends with a page.
  r.action = QStringLiteral("Script");
  r.firstPage = 5;
  setBody(QStringLiteral("x"), QString());
  rtf = RTFModule::buildRTF(r, false, false, true);
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\titlepg\\pgnstarts4\\pgnrestart")));
  EXPECT_TRUE(rtf.contains(QStringLiteral("\\sl240\\page \\ql\\sl240\\sb0 x\\par}")));
}

TEST_F(RtfWriter, HeaderAndFooterGroups) {
  RTFModule::RtfRun r = run;
  setBody(QStringLiteral("x"), QString());
  r.action = QStringLiteral("Outline");
  r.hText = QStringLiteral("Draft \\chpgn");
  r.hStyle = styleRun(1, withStyle(elementFlags(0, 2), false, "255000000"));
  r.fText = QStringLiteral("foot");
  r.fStyle = styleRun(1, elementFlags(0));
  r.hSize = 10;
  r.hLM = 36;  // half an inch: inside the 0.75-inch page margin
  r.hRM = 54;
  QString rtf = RTFModule::buildRTF(r, true, true, false);
  EXPECT_TRUE(rtf.contains(QStringLiteral("{\\header\\pard\\li-360\\ri0\\plain\\f1\\fs20 \\li0\\ri0\\qr\\sl240\\sb0\\cf2 Draft "
                                          "\\chpgn\\par\\f1\\fs24\\cf1\\b0\\i0\\ulnone\\strike0\\ql\\li0\\ri0\\sb0\\sl240 \\par}"
                                          "{\\footer\\pard\\li0\\ri0\\plain\\f1\\fs24 \\li0\\ri0\\ql\\sl240\\sb0 foot\\par")))
      << rtf.toStdString();
  // The header's red leaves black as colour 1.
  EXPECT_TRUE(rtf.contains(QStringLiteral("{\\colortbl;\\red0\\green0\\blue0;\\red255\\green0\\blue0;}")));

  // An empty text writes no group; a scratch pad has no footer and its header at the page margins.
  r.hText.clear();
  rtf = RTFModule::buildRTF(r, true, false, false);
  EXPECT_FALSE(rtf.contains(QStringLiteral("{\\header")));
  r.action = QStringLiteral("ScratchPad");
  r.hText = QStringLiteral("Scratch Pad: Ideas");
  r.hStyle = QStringLiteral("1|10000000000000110000.000.00¬");
  rtf = RTFModule::buildRTF(r, true, true, false);
  EXPECT_TRUE(rtf.contains(QStringLiteral("{\\header\\pard\\li0\\ri0\\plain\\f1\\fs24 \\li0\\ri0\\ql\\sl240\\sb0\\b Scratch Pad")));
  EXPECT_FALSE(rtf.contains(QStringLiteral("{\\footer")));
}

TEST_F(RtfWriter, SecondRunStartsAfresh) {
  setBody(QStringLiteral("ab"), styleRun(1, elementFlags(0)) + styleRun(2, withStyle(elementFlags(0), true, "000000255")));
  RTFModule::buildRTF(run, false, false, false);
  setBody(QStringLiteral("c"), QString());
  const QString rtf = RTFModule::buildRTF(run, false, false, false);
  EXPECT_TRUE(rtf.contains(QStringLiteral("{\\colortbl;\\red0\\green0\\blue0;}")));
  EXPECT_TRUE(rtf.endsWith(QStringLiteral("\\ql\\sl240\\sb0 c\\par}")));
}

TEST(RtfUnits, InchesToTwips) {
  const struct {
    const char* inches;
    int twips;
  } cases[] = {{"1.25", 1800}, {"2.50", 3600}, {"0.15", 216}, {"1.13", 1627}, {"0", 0},
               {"", 0},        {"abc", 0},     {"1.5in", 2160}, {"-0.50", -720}};
  for (const auto& c : cases) EXPECT_EQ(RTFModule::inchesToTwips(QLatin1String(c.inches)), c.twips) << c.inches;
}

TEST(RtfEncoding, CodePageBytesAndUnicodeEscapes) {
  const QString text = QStringLiteral("{\\rtf1 \u00e9\u2014\u201c\u201d\u0100\u4e2d\U0001F600}");
  // Mac Roman: é 0x8E, em dash 0xD1, quotes 0xD2 0xD3; the rest by Unicode escape.
  EXPECT_EQ(RTFModule::encodeDocument(text, 10000),
            QByteArray("{\\rtf1 \x8e\xd1\xd2\xd3\\u256?\\u20013?\\u-10179?\\u-8704?}"));
  EXPECT_EQ(RTFModule::encodeDocument(text, 1252),
            QByteArray("{\\rtf1 \xe9\x97\x93\x94\\u256?\\u20013?\\u-10179?\\u-8704?}"));
  // A code page Qt converts by name: Central European holds Ā? No, but it holds č.
  EXPECT_EQ(RTFModule::encodeDocument(QStringLiteral("\u010d\u0100"), 1250), QByteArray("\xe8\\u256?"));
}

}  // namespace
