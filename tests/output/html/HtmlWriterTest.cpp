// The HTML writer byte for byte: escaping, the style runs of a line, the page frame and the
// cutting of a long export into linked pages.
#include <gtest/gtest.h>

#include "../AssemblyTestSupport.h"
#include "output/OutputDocument.h"
#include "output/html/HTMLModule.h"
#include "output/layout/LayoutRun.h"

using namespace outputtest;

namespace {

class HtmlWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    run.text = &doc.text;
    run.props = &doc.props;
    run.nLines = &nLines;
    run.lineHeight = 12;
    run.exportFile = QStringLiteral("/tmp/out/Draft.html");
    run.options.set(QStringLiteral("html"));
    run.lastBreak = [this](int pos) { return output::layout::getLastBreak(doc.props, doc.propsCount, pos); };
    run.lsValue = [](int) { return 0; };
    run.padLine = [](const QString& t, int, int, int) { return t; };
  }
  void TearDown() override { HTMLModule::state().run = nullptr; }
  // One line per paragraph.
  void setText(const QString& text, const QString& style) {
    doc.reset();
    output::appendStyled(doc, text, style);
    doc.propsCount = doc.lastIndex();
    output::layout::plainWrap(doc.text, nLines, run.lines);
    run.propsCount = doc.propsCount;
  }
  // Ready for parseLine and the frame outside a whole run.
  void begin() {
    HTMLModule::state().run = &run;
    HTMLModule::resetHTML(true);
    HTMLModule::state().pageCount = 1;
  }
  QString line(int i) const { return doc.text.mid(nLines.at(i) - 1, nLines.at(i + 1) - nLines.at(i)); }
  QString contentOf(const QString& page) const {
    const qsizetype from = page.indexOf(QLatin1String("class=\"content\">")) + 16;
    const qsizetype to = page.indexOf(QLatin1String("</td></tr></table>"));
    return page.mid(from, to - from);
  }
  output::OutputDocument doc;
  QList<int> nLines;
  HTMLModule::HtmlRun run;
};

TEST_F(HtmlWriter, EscapeTable) {
  begin();
  HTMLModule::state().useEscapeDictionary = true;
  const struct {
    const char* in;
    const char* out;
  } on[] = {{"", ""},
            {"a&b<c>d", "a&amp;b&lt;c&gt;d"},
            {"\u00e9", "&eacute;"},
            {"\u0100", "&#256;"},
            {"\u017f", "&#383;"},
            {"\u2122", "&#8482;"},
            {"\u2013\u2014", "&#8211;&#8212;"},
            {"\u0192\u2020\u2021\u2022\u2030", "&#402;&#8224;&#8225;&#8226;&#8240;"},
            {"\u2026", "..."},
            {"\u2018x\u2019", "'x'"},
            {"\u00b9\u00b2\u00b3", "&sup1;&sup2;&sup3;"},
            {"\u00a4\u00a6\u00c1\u00c8\u00ca", "&#164;&#166;&#193;&#200;&#202;"},
            {"\u00a0\u00ff\u00df", "&nbsp;&yuml;&szlig;"},
            {"\u20ac\u221a", "&euro;&#8730;"},
            {"\u2260\u2264\u2265", "&lt;&gt;&lt;=&gt;="},
            {"\ufb01\ufb02", "fifl"},
            {"\u00ad\u4e2d\"", "\u00ad\u4e2d\""},
            {"a\rb\nc\r\nd", "a<br>b<br>c<br>d"}};
  for (const auto& c : on) EXPECT_EQ(HTMLModule::HTMLescape(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;

  // With another export encoding only markup and line ends change.
  HTMLModule::state().useEscapeDictionary = false;
  const struct {
    const char* in;
    const char* out;
  } off[] = {{"", ""}, {"a&b<c>d", "a&amp;b&lt;c&gt;d"}, {"\u00e9\u2122", "\u00e9\u2122"}, {"\r\n\r", "<br><br>"}};
  for (const auto& c : off) EXPECT_EQ(HTMLModule::HTMLescape(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST_F(HtmlWriter, CurlyQuotesFollowTheFirstTableBuilt) {
  HTMLModule::State& s = HTMLModule::state();
  const QString quoted = QStringLiteral("\u201cx\u201d");
  run.font = QStringLiteral("Courier");
  begin();
  s.escapeDictBuilt = false;
  EXPECT_EQ(HTMLModule::HTMLescape(quoted), QStringLiteral("&#34;x&#34;"));
  // A later export in another font keeps the table.
  run.font = QStringLiteral("Times");
  begin();
  EXPECT_EQ(HTMLModule::HTMLescape(quoted), QStringLiteral("&#34;x&#34;"));
  s.escapeDictBuilt = false;
  EXPECT_EQ(HTMLModule::HTMLescape(quoted), QStringLiteral("&#8220;x&#8221;"));
  EXPECT_EQ(s.HTMLEscapeDict.size(), 246);
}

TEST_F(HtmlWriter, ColourHelpers) {
  EXPECT_EQ(HTMLModule::colorToString(QColor(0, 10, 255)), QStringLiteral("000AFF"));
  EXPECT_EQ(HTMLModule::colorToString(QColor(255, 0, 128)), QStringLiteral("FF0080"));
  EXPECT_EQ(HTMLModule::colorToString(QColor(0, 0, 0)), QStringLiteral("000000"));
  EXPECT_EQ(HTMLModule::hexPad(QStringLiteral("5")), QStringLiteral("05"));
  EXPECT_EQ(HTMLModule::hexPad(QStringLiteral("AB")), QStringLiteral("AB"));
  EXPECT_TRUE(HTMLModule::colorsEqual(QColor(1, 2, 3), QColor(1, 2, 3, 7)));
  EXPECT_FALSE(HTMLModule::colorsEqual(QColor(1, 2, 3), QColor(1, 3, 2)));
}

TEST_F(HtmlWriter, StyleRunsOfALine) {
  const QString plain = elementFlags(0);
  QString bui = withStyle(plain, true);
  bui[1] = QLatin1Char('1');
  bui[2] = QLatin1Char('1');
  const struct {
    const char* name;
    const char* action;
    const char* option;
    QString text, style;
    const char* expected;
  } cases[] = {
      {"bold red H then plain i", "Outline", "content", QStringLiteral("Hi"),
       styleRun(1, withStyle(plain, true, "255000000")) + styleRun(2, plain),
       "<font color=\"#FF0000\"><b><p align=\"left\">H</font></b>i"},
      {"centred first paragraph", "Outline", "content", QStringLiteral("x"), styleRun(1, elementFlags(0, 1)),
       "<p align=\"center\">x"},
      {"titles only", "Outline", "title", QStringLiteral("x"), styleRun(1, plain), "<BR>x"},
      {"no option", "Outline", "", QStringLiteral("x"), styleRun(1, plain), "x"},
      {"tags open and close in order", "Notes", "", QStringLiteral("abc"), styleRun(1, plain) + styleRun(2, bui) + styleRun(3, plain),
       "a<b><i><u>b</u></i></b>c"},
      {"colour to colour to black", "Notes", "", QStringLiteral("abc"),
       styleRun(1, withStyle(plain, false, "255000000")) + styleRun(2, withStyle(plain, false, "000000255")) + styleRun(3, plain),
       "<font color=\"#FF0000\">a</font><font color=\"#0000FF\">b</font>c"},
      {"codes 4 and 5 leave out", "Notes", "", QStringLiteral("a\u0004\u0005b"), styleRun(1, plain), "ab"},
      {"markup typed by the user", "Notes", "", QStringLiteral("<script>a & b</script>"), styleRun(1, plain),
       "&lt;script&gt;a &amp; b&lt;/script&gt;"},
      {"bullet makes the rest bold", "Notes", "", QStringLiteral("a\u2022 x"), styleRun(1, plain), "a<b>&#8226; x"},
      {"bullet in a bold run adds no second tag", "Notes", "", QStringLiteral("a\u2022b"), styleRun(1, withStyle(plain, true)),
       "<b>a&#8226;b"},
  };
  for (const auto& c : cases) {
    run.action = QLatin1String(c.action);
    run.options.clear();
    if (*c.option) run.options.set(QLatin1String(c.option));
    setText(c.text, c.style);
    begin();
    HTMLModule::parseLine(line(1), 1);
    EXPECT_EQ(HTMLModule::state().body, QString::fromUtf8(c.expected)) << c.name;
  }
}

TEST_F(HtmlWriter, BreaksPaddingAndBullets) {
  // A carriage return opens the next paragraph in an outline; in a script it writes only its tags.
  run.action = QStringLiteral("Outline");
  run.options.set(QStringLiteral("content"));
  setText(T("a¶b"), styleRun(1, elementFlags(0)) + styleRun(2, elementFlags(0, 2)));
  begin();
  HTMLModule::parseLine(line(1), 1);
  HTMLModule::parseLine(line(2), 3);
  EXPECT_EQ(HTMLModule::state().body, QStringLiteral("<p align=\"left\">a</p><p align=\"right\">b"));

  run.action = QStringLiteral("Script");
  begin();
  HTMLModule::parseLine(line(1), 1);
  HTMLModule::parseLine(line(2), 3);
  EXPECT_EQ(HTMLModule::state().body, QStringLiteral("<p align=\"left\">ab"));

  // A padded bold line after a bold line closes the bold before its padding and opens it again.
  run.action = QStringLiteral("Notes");
  run.options.clear();
  setText(T("ab¶cd"), styleRun(1, withStyle(elementFlags(0), true)));
  doc.props[3]->bold = true;
  begin();
  HTMLModule::parseLine(line(1), 1);
  const QString pad = QString(2, QChar(0));
  HTMLModule::parseLine(pad + line(2), 4);
  EXPECT_EQ(HTMLModule::state().body, QStringLiteral("<b>ab</b>  <b>cd"));
  // A line of padding only writes nothing but the closing tags.
  HTMLModule::parseLine(pad, 6);
  EXPECT_EQ(HTMLModule::state().body, QStringLiteral("<b>ab</b>  <b>cd</b>"));
  HTMLModule::parseLine(QString(), 6);
  EXPECT_EQ(HTMLModule::state().body, QStringLiteral("<b>ab</b>  <b>cd</b>"));

  // A bullet's bold runs to its line's end; the next line closes it.
  setText(T("x\u2022a¶b"), styleRun(1, elementFlags(0)));
  begin();
  HTMLModule::parseLine(line(1), 1);
  HTMLModule::parseLine(line(2), 5);
  EXPECT_EQ(HTMLModule::state().body, QStringLiteral("x<b>&#8226;a</b>b"));
  EXPECT_TRUE(doc.props[2]->bold);
  HTMLModule::closeStyle();
  EXPECT_EQ(HTMLModule::state().body, QStringLiteral("x<b>&#8226;a</b>b"));
}

TEST_F(HtmlWriter, PageFrame) {
  run.action = QStringLiteral("Outline");
  run.size = 12;
  run.titleFont = QStringLiteral("Helvetica");
  setText(QStringLiteral("x"), QString());
  HTMLModule::buildHTML(run, QString());
  ASSERT_EQ(HTMLModule::state().htmlPages.size(), 1);
  QString page = HTMLModule::state().htmlPages.first();
  EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">\n<html>\n"
                                             "<head>\n<TITLE>Tellwick Project</TITLE>\n\n")));
  EXPECT_TRUE(page.contains(QStringLiteral(".title    {font-size:  10pt; font-family: Helvetica, Arial, sans-serif;")));
  EXPECT_TRUE(page.contains(QStringLiteral(".content    {font-size: 12pt; font-family: Courier, Arial, sans-serif;}")));
  EXPECT_TRUE(page.contains(QStringLiteral("<body LEFTMARGIN=\"25\" TOPMARGIN=\"10\" BGCOLOR=\"#FFFFFF\">")));
  EXPECT_TRUE(page.contains(QStringLiteral("<br><center>[ <A HREF=\"#bottom\">Bottom</A> ]</center>\n")));
  EXPECT_TRUE(page.contains(QStringLiteral("class=\"content\">x\n</td></tr></table><BR><A NAME=\"bottom\"> </A>\n"
                                           "<center><font face=\"Arial\" size=2> [ <A HREF=\"#top\">Top</A> ]</center><br>\n")));
  EXPECT_TRUE(page.endsWith(QStringLiteral("</body>\n</html>")));
  EXPECT_FALSE(page.contains(QStringLiteral("<PRE>")));

  // A layout export: a smaller content size, a preformatted block, no <BR> after a script.
  run.action = QStringLiteral("Script");
  run.font = QStringLiteral("Courier \"New\"");
  HTMLModule::buildHTML(run, QStringLiteral("A & B"));
  page = HTMLModule::state().htmlPages.first();
  EXPECT_TRUE(page.contains(QStringLiteral("<TITLE>A &amp; B</TITLE>")));
  EXPECT_TRUE(page.contains(QStringLiteral(".content    {font-size: 10pt; font-family: \"Courier \\22 New\\22 \", Arial")));
  EXPECT_TRUE(page.contains(QStringLiteral("<PRE><font face=\"Courier &quot;New&quot;, monospace\">")));
  EXPECT_TRUE(page.contains(QStringLiteral("</font></PRE></td></tr></table><A NAME=\"bottom\">")));
  EXPECT_TRUE(page.contains(QStringLiteral("<body LEFTMARGIN=\"10\"")));

  const struct {
    const char* action;
    const char* option;
    const char* kind;
  } kinds[] = {{"Script", "content", "Script"},       {"Script", "titlecontent", "Script Outline"},
               {"Script", "", "Document"},             {"Outline", "", "Outline"},
               {"Notes", "title", "Outline"},          {"TitlePage", "content", "Document"},
               {"ScratchPad", "content", "Document"}};
  for (const auto& k : kinds) {
    run.action = QLatin1String(k.action);
    run.options.clear();
    if (*k.option) run.options.set(QLatin1String(k.option));
    HTMLModule::buildHTML(run, QStringLiteral("t"));
    page = HTMLModule::state().htmlPages.first();
    EXPECT_TRUE(page.contains(QLatin1String(k.kind) + QStringLiteral(" created with <a href=")))
        << k.action << " " << k.option;
  }
}

TEST_F(HtmlWriter, PageFileNames) {
  const struct {
    const char* file;
    int page;
    const char* name;
  } cases[] = {{"/a/Draft.html", 1, "/a/Draft.html"}, {"/a/Draft.html", 2, "/a/Draft2.html"},
               {"/a/Draft.HTM", 3, "/a/Draft3.html"}, {"/a/Draft", 2, "/a/Draft2.html"},
               {"/a/x.html.txt", 2, "/a/x.html.txt2.html"}};
  for (const auto& c : cases) EXPECT_EQ(HTMLModule::pageFileName(QLatin1String(c.file), c.page), QLatin1String(c.name));
}

class HtmlSplitting : public HtmlWriter {
 protected:
  // The size of the page head alone.
  qsizetype headSize() {
    begin();
    HTMLModule::buildHeader(QStringLiteral("t"));
    return HTMLModule::state().body.toUtf8().size();
  }
};

TEST_F(HtmlSplitting, CutAtThirtyThousandBytes) {
  run.action = QStringLiteral("Outline");
  const qsizetype head = headSize();
  for (const int total : {29999, 30000}) {
    // Line 1 brings the page to `total` bytes: its letters and one line end.
    const int letters = int(total - head - 1);
    setText(QString(letters, QLatin1Char('a')) + QChar(13) + QStringLiteral("tail"), QString());
    HTMLModule::buildHTML(run, QStringLiteral("t"));
    const QStringList& pages = HTMLModule::state().htmlPages;
    EXPECT_EQ(pages.size(), total >= 30000 ? 2 : 1) << total;
    // The last line never leaves an empty page behind it.
    EXPECT_TRUE(contentOf(pages.last()).contains(QStringLiteral("tail")));
  }
  // Not split when the user did not ask, and never for a scratch pad.
  run.split = false;
  HTMLModule::buildHTML(run, QStringLiteral("t"));
  EXPECT_EQ(HTMLModule::state().htmlPages.size(), 1);
  run.split = true;
  run.action = QStringLiteral("ScratchPad");
  HTMLModule::buildHTML(run, QStringLiteral("t"));
  EXPECT_EQ(HTMLModule::state().htmlPages.size(), 1);
}

TEST_F(HtmlSplitting, UTF8BytesCount) {
  run.action = QStringLiteral("Outline");
  run.codePage = 65001;  // no escape table: the letters stay two bytes each
  const qsizetype head = headSize();
  const int letters = int((30000 - head - 1) / 2) + 1;
  setText(QString(letters, QChar(0xE9)) + QChar(13) + QStringLiteral("tail"), QString());
  HTMLModule::buildHTML(run, QStringLiteral("t"));
  EXPECT_EQ(HTMLModule::state().htmlPages.size(), 2);
}

TEST_F(HtmlSplitting, ScreenplayCutsBeforeSceneCharacterOrShot) {
  run.action = QStringLiteral("Script");
  run.scriptFormat = true;
  // Paragraphs of 999 letters: 31 Action, a Transition, a Character, then Action again.
  QString text, style;
  int position = 1;
  auto paragraph = [&](QChar letter, int element) {
    // A paragraph's format sits on the break that opens it.
    style += styleRun(position == 1 ? 1 : position - 1, elementFlags(element));
    text += QString(999, letter) + QChar(13);
    position += 1000;
  };
  for (int k = 0; k < 31; ++k) paragraph(QLatin1Char('a'), 2);
  paragraph(QLatin1Char('T'), 6);
  paragraph(QLatin1Char('c'), 3);
  for (int k = 0; k < 10; ++k) paragraph(QLatin1Char('a'), 2);
  text.chop(1);
  setText(text, style);
  HTMLModule::buildHTML(run, QStringLiteral("t"));
  const QStringList& pages = HTMLModule::state().htmlPages;
  ASSERT_EQ(pages.size(), 2);
  // The Transition stays on page 1; the Character, upper-cased, opens page 2.
  EXPECT_TRUE(contentOf(pages.at(0)).contains(QString(999, QLatin1Char('T'))));
  EXPECT_TRUE(contentOf(pages.at(1)).startsWith(QStringLiteral("<PRE><font face=\"Courier, monospace\">") + QString(999, QLatin1Char('C'))));
  // Lines of other elements keep their case.
  EXPECT_TRUE(contentOf(pages.at(1)).contains(QString(999, QLatin1Char('a'))));

  // Without a cut point a page is cut once it passes 35,000 bytes.
  text.clear();
  style.clear();
  position = 1;
  for (int k = 0; k < 60; ++k) paragraph(QLatin1Char('a'), 2);
  text.chop(1);
  setText(text, style);
  HTMLModule::buildHTML(run, QStringLiteral("t"));
  ASSERT_EQ(pages.size(), 2);
  const qsizetype first = pages.at(0).toUtf8().size();
  EXPECT_GT(first, 35000);
  EXPECT_LT(first, 35000 + 1000 + 1000);
}

TEST_F(HtmlSplitting, PagesLinkInOrder) {
  run.action = QStringLiteral("Outline");
  QString text;
  for (int k = 0; k < 100; ++k) text += QString(999, QLatin1Char('a')) + QChar(13);
  text.chop(1);
  setText(text, QString());
  run.exportFile = QStringLiteral("/tmp/out/My Draft.html");
  HTMLModule::buildHTML(run, QStringLiteral("t"));
  const QStringList& pages = HTMLModule::state().htmlPages;
  ASSERT_EQ(pages.size(), 4);
  EXPECT_EQ(HTMLModule::state().pageCount, 4);
  const QString& second = pages.at(1);
  EXPECT_TRUE(second.contains(QStringLiteral("<br><center>[ <A HREF=\"My%20Draft.html\">Previous</A> | <A HREF=\"#bottom\">")));
  EXPECT_TRUE(second.contains(QStringLiteral("<A HREF=\"#top\">Top</A> | <A HREF=\"My%20Draft.html\">Previous</A> | "
                                             "<A HREF=\"My%20Draft3.html\">Next</A> ]")));
  EXPECT_TRUE(pages.at(2).contains(QStringLiteral("<A HREF=\"My%20Draft2.html\">Previous</A>")));
  EXPECT_FALSE(pages.at(3).contains(QStringLiteral(">Next</A>")));
  EXPECT_FALSE(pages.at(0).contains(QStringLiteral(">Previous</A>")));
  // A second run starts from page 1 with no pages left over.
  setText(QStringLiteral("short"), QString());
  HTMLModule::buildHTML(run, QStringLiteral("t"));
  EXPECT_EQ(pages.size(), 1);
  EXPECT_EQ(HTMLModule::state().pageCount, 1);
}

TEST_F(HtmlSplitting, SpacingLineEnds) {
  run.action = QStringLiteral("Notes");
  // Two blank lines before the second paragraph; a double-spaced paragraph gets one more after
  // each of its lines, a paragraph of one and a half lines none.
  setText(T("a¶b¶c"), styleRun(1, elementFlags(0)) + styleRun(2, elementFlags(0, 0, 2, 2)) + styleRun(4, elementFlags(0, 0, 0, 1)));
  run.lsValue = [this](int pos) {
    const int p = output::layout::getLastBreak(doc.props, doc.propsCount, pos);
    const float ls = doc.props.at(p)->linespacing;
    return ls == 0 ? 0 : (ls == 1 ? run.lineHeight / 2 : run.lineHeight);
  };
  HTMLModule::buildHTML(run, QStringLiteral("t"));
  EXPECT_EQ(contentOf(HTMLModule::state().htmlPages.first()), QStringLiteral("a\n\n\n\nb\nc\n"));
}

}  // namespace
