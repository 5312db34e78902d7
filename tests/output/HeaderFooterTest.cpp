// Headers and footers: templates filled in page by page, style strings turned into one record per
// character, and the lines drawn on a recording device where the page geometry puts them.
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "output/ExportModule.h"
#include "output/HeaderFooter.h"
#include "output/PageDevice.h"

using output::FilledLine;
using output::HFLine;
using output::HFPage;
using output::HFRun;
using output::PlaceholderValues;
using output::RecordingDevice;

namespace {

const QString Sep = QStringLiteral("\u00AC");
const QString kOutlineStyle = QStringLiteral("1|10100000000001110000.000.00\u00AC");
const QString kScriptStyle = QStringLiteral("1|00000000000021100000.000.00\u00AC");

QString run(int position, const char* flags) {
  return QString::number(position) + QLatin1Char('|') + QLatin1String(flags) + Sep;
}
const char* kPlain = "00000000000000000000.000.00";
const char* kBold = "10000000000000000000.000.00";

// The default settings of a fresh program, with the project's values blank.
struct Defaults : ::testing::Test {
  void SetUp() override {
    App::instance()->mPrefs = std::make_unique<PrefContainer>(QStringLiteral("HFTest"));
    App::PutHeaderFooterDefaults(*App::instance()->mPrefs);
    Methods::ProjectTitle.clear();
    Methods::Author.clear();
    Methods::Copyright.clear();
    Methods::CreationDate.clear();
    Methods::CurrentDate = QStringLiteral("1/2/26");
  }
  void put(const char* key, const QVariant& value) {
    PrefContainer& p = *App::instance()->mPrefs;
    if (value.typeId() == QMetaType::Bool)
      p.PutBoolean(QLatin1String(key), value.toBool());
    else if (value.typeId() == QMetaType::Int)
      p.PutInteger(QLatin1String(key), value.toInt());
    else
      p.PutString(QLatin1String(key), value.toString());
  }
};

QString boldFlags(const HFLine& line) {
  QString out;
  for (int i = 1; i <= line.count; ++i) out += line.props.at(i)->bold ? QLatin1Char('B') : QLatin1Char('.');
  return out;
}

}  // namespace

TEST(HeaderFooterStyle, OneRecordPerCharacterWithTheParagraphOnTheFirst) {
  HFLine line;
  output::setHFProps(line, QStringLiteral("Untitled Project"), kOutlineStyle);
  ASSERT_EQ(line.count, 16);
  ASSERT_EQ(line.props.size(), 17);
  for (int i = 1; i <= 16; ++i) {
    EXPECT_TRUE(line.props.at(i)->bold) << i;
    EXPECT_TRUE(line.props.at(i)->underline) << i;
    EXPECT_EQ(line.props.at(i)->isLineBreak, i == 1) << i;
  }
  EXPECT_EQ(line.props.at(1)->alignment, 0);
  EXPECT_EQ(line.props.at(1)->element, 1);
  // A bold record at position 1 does not make the line measured in bold.
  EXPECT_FALSE(line.bold);
  EXPECT_TRUE(line.props.at(0)->LM.isEmpty());

  output::setHFProps(line, QStringLiteral("12."), kScriptStyle);
  ASSERT_EQ(line.count, 3);
  EXPECT_EQ(line.props.size(), 4);
  for (int i = 1; i <= 3; ++i) EXPECT_FALSE(line.props.at(i)->bold) << i;
  EXPECT_EQ(line.props.at(1)->alignment, 2);
  EXPECT_EQ(line.props.at(1)->element, 1);
  EXPECT_EQ(line.props.at(1)->LM, QStringLiteral("0.00"));
  EXPECT_EQ(line.props.at(2)->alignment, 0);
  EXPECT_FALSE(line.bold);
}

TEST(HeaderFooterStyle, RunsExtendForwardAndDamagedRecordsArePassedOver) {
  struct Case {
    const char* name;
    QString text, style;
    QString bolds;
    bool lineBold;
  } cases[] = {
      {"PlainThenBold", "Page 1 of 9", run(1, kPlain) + run(6, kBold), ".....BBBBBB", true},
      {"NoStyle", "abc", QString(), "...", false},
      {"FirstRecordLater", "abcdef", run(5, kBold), "....BB", true},
      {"LastRecordOnLastCharacter", "abcd", run(1, kPlain) + run(4, kBold), "...B", true},
      // A bold record after the first makes the line measured in bold, even when a later one
      // at its place takes the bold away again.
      {"SamePositionTwiceLaterWins", "abcd", run(2, kBold) + run(2, kPlain), "....", true},
      {"RecordBeyondTheLine", "abc", run(1, kBold) + run(9, kPlain), "BBB", false},
      {"NoBar", "abc", QStringLiteral("1x100") + Sep + run(2, kBold), ".BB", true},
      {"NotANumber", "abc", QStringLiteral("x|") + QLatin1String(kBold) + Sep, "...", false},
      {"ShortFlags", "abc", QStringLiteral("2|1") + Sep, "...", false},
      {"ZeroPosition", "abc", run(0, kBold), "...", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HFLine line;
    output::setHFProps(line, c.text, c.style);
    EXPECT_EQ(line.count, c.text.size());
    EXPECT_EQ(boldFlags(line), c.bolds);
    EXPECT_EQ(line.bold, c.lineBold);
  }
}

TEST(HeaderFooterStyle, ASecondLineLeavesNothingOfTheFirst) {
  HFLine line;
  output::setHFProps(line, QStringLiteral("Page 1 of 9"), run(1, kPlain) + run(6, kBold));
  ASSERT_TRUE(line.bold);
  output::setHFProps(line, QStringLiteral("ab"), QString());
  EXPECT_EQ(line.count, 2);
  EXPECT_EQ(line.props.size(), 3);
  EXPECT_FALSE(line.bold);
  EXPECT_EQ(boldFlags(line), QStringLiteral(".."));
}

TEST(HeaderFooterPlaceholders, FilledInWithTheStyleMovedToFit) {
  PlaceholderValues v;
  v.title = QStringLiteral("Hurricane");
  v.author = QStringLiteral("Ann Lee");
  v.currentDate = QStringLiteral("1/2/26");
  struct Case {
    const char* name;
    QString tmpl, style;
    int page, pages;
    PlaceholderValues values;
    QString text, styleOut;
  } cases[] = {
      // The record at the token's start stays; those behind move by the difference.
      {"PageNumber", "<Page>.", run(1, kPlain) + run(7, kBold), 2, 9, v, "2.", run(1, kPlain) + run(2, kBold)},
      {"PageOfPages", "<Page X of Y>", run(1, kPlain), 12, 10, v, "12 of 10", run(1, kPlain)},
      {"CaseIgnored", "<PAGE>", QString(), 7, 9, v, "7", QString()},
      {"TitleFallback", "<Title>!", run(8, kBold), 1, 1, PlaceholderValues{}, "Untitled Project!", run(17, kBold)},
      {"AuthorFallback", "<Author>", QString(), 1, 1, PlaceholderValues{}, "Project Author", QString()},
      {"EmptyCopyright", "<Copyright> x", run(12, kBold), 1, 1, v, " x", run(1, kBold)},
      {"ProjectValues", "<Title> by <Author> <Current Date>", QString(), 1, 1, v, "Hurricane by Ann Lee 1/2/26", QString()},
      // What is no placeholder prints as typed, as the editor's page view shows it.
      {"UnknownWord", "Draft <Rev> of <Title>", run(13, kBold), 1, 1, v, "Draft <Rev> of Hurricane", run(13, kBold)},
      {"UnclosedBracket", "a < b", run(5, kBold), 1, 1, v, "a < b", run(5, kBold)},
      {"StrayBracket", "x > y", QString(), 1, 1, v, "x > y", QString()},
      {"BracketInsideToken", "<a<Page>", QString(), 3, 9, v, "<a3", QString()},
      {"OnlyAnOpenToken", "<Foo", QString(), 1, 1, v, "<Foo", QString()},
      // Records past the filled-in line are cut.
      {"CutToTheLine", "<Copyright>", run(1, kPlain) + run(11, kBold), 1, 1, v, "", QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FilledLine line = output::fillTemplate(c.tmpl, c.style, c.values, c.page, c.pages);
    EXPECT_EQ(line.text, c.text);
    EXPECT_EQ(line.style, c.styleOut);
  }
}

TEST_F(Defaults, RtfExportStoresThePageField) {
  output::OutputAssembly& m = ExportModule::output();
  m.options.clear();
  m.options.set(QStringLiteral("rtf"));
  ExportModule::setHF(QStringLiteral("Page <Page X of Y>"), run(1, kPlain) + run(6, kBold), QStringLiteral("header"));
  EXPECT_EQ(ExportModule::headerFooter().hText, QStringLiteral("Page \\chpgn"));
  // "<Page X of Y>" is seven characters longer than the field: the record behind it stays put.
  EXPECT_EQ(ExportModule::headerFooter().hStyle, run(1, kPlain) + run(6, kBold));

  // Without "rtf" no page number exists: the placeholder stays as typed.
  m.options.clear();
  ExportModule::setHF(QStringLiteral("Scratch Pad: <Page> notes"), QString(), QStringLiteral("footer"));
  EXPECT_EQ(ExportModule::headerFooter().fText, QStringLiteral("Scratch Pad: <Page> notes"));
}

TEST_F(Defaults, ExportLoadsTemplatesForPdfAndFillsThemInOtherwise) {
  output::OutputAssembly& m = ExportModule::output();
  m.action = QStringLiteral("Script");
  m.options.clear();
  m.options.set(QStringLiteral("header"));
  m.options.set(QStringLiteral("pdf"));
  EXPECT_EQ(ExportModule::buildHFData(), 6);
  EXPECT_EQ(ExportModule::headerFooter().hText, QStringLiteral("<Page>."));
  m.options.set(QStringLiteral("pdf"), false);
  m.options.set(QStringLiteral("rtf"));
  ExportModule::buildHFData();
  EXPECT_EQ(ExportModule::headerFooter().hText, QStringLiteral("\\chpgn."));
  m.action = QStringLiteral("TitlePage");
  m.options.set(QStringLiteral("rtf"), false);
  EXPECT_EQ(ExportModule::buildHFData(), 0);
  EXPECT_EQ(ExportModule::headerFooter().hText, QString());
}

TEST_F(Defaults, ScriptPagesFollowTheFirstPageRules) {
  struct Case {
    const char* name;
    int firstPage;
    bool onFirst;
    QString tmpl;
    QList<QString> pages;  // the line of body pages 1, 2, ... ("-" for none)
  } cases[] = {
      {"DefaultHeader", 1, false, "<Page>.", {"-", "2.", "3."}},
      {"NumberedFromThree", 3, true, "<Page>", {"3", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    put("ScriptHFirstPage", c.firstPage);
    put("ScriptHOnFirstPage", c.onFirst);
    HFRun hf;
    hf.action = QStringLiteral("Script");
    hf.hText = c.tmpl;
    hf.hStyle = kScriptStyle;
    output::OutputOptions options;
    options.set(QStringLiteral("header"));
    hf.begin(options);
    hf.pages = 10;
    ASSERT_TRUE(hf.showHeader);
    for (int p = 1; p <= c.pages.size(); ++p) {
      hf.line = {};
      const bool shown = hf.prepare(p, true);
      EXPECT_EQ(shown ? hf.line.text : QStringLiteral("-"), c.pages.at(p - 1)) << p;
    }
  }
  // The total is not moved by the first page number.
  HFRun hf;
  hf.action = QStringLiteral("Script");
  hf.fText = QStringLiteral("<Page X of Y>");
  put("ScriptFOnFirstPage", true);
  output::OutputOptions options;
  options.set(QStringLiteral("footer"));
  hf.begin(options);
  hf.pages = 10;
  ASSERT_TRUE(hf.prepare(10, false));
  EXPECT_EQ(hf.line.text, QStringLiteral("12 of 10"));
}

TEST_F(Defaults, OutlineHeaderOnEveryPageAllBoldAndUnderlined) {
  put("ScriptHFirstPage", 5);
  HFRun hf;
  hf.action = QStringLiteral("Outline");
  const output::HFTemplates t = output::loadHFTemplates(hf.action);
  EXPECT_EQ(t.column, 3);
  hf.hText = t.hText;
  hf.hStyle = t.hStyle;
  output::OutputOptions options;
  options.set(QStringLiteral("header"));
  hf.begin(options);
  ASSERT_TRUE(hf.prepare(1, true));
  EXPECT_EQ(hf.line.text, QStringLiteral("Untitled Project by Project Author \u00A9 1/2/26 "));
  for (int i = 1; i <= hf.line.count; ++i) {
    EXPECT_TRUE(hf.line.props.at(i)->bold);
    EXPECT_TRUE(hf.line.props.at(i)->underline);
  }
  // "<Page>" in an outline is the body page, whatever the script's first number is.
  hf.hText = QStringLiteral("<Page>");
  ASSERT_TRUE(hf.prepare(1, true));
  EXPECT_EQ(hf.line.text, QStringLiteral("1"));
}

TEST_F(Defaults, ShowFlagsAndTheRoomEachLineTakes) {
  HFRun hf;
  hf.action = QStringLiteral("Script");
  output::OutputOptions options;
  options.set(QStringLiteral("header"));
  hf.begin(options);
  EXPECT_FALSE(hf.showHeader);  // an empty header setting shows nothing
  HFPage page;
  EXPECT_EQ(output::headerRoom(hf, page), 0);

  hf.hText = QStringLiteral("x");
  hf.fText = QStringLiteral("y");
  options.set(QStringLiteral("footer"));
  hf.begin(options);
  const QFont font = output::deviceFont(page.font, 12, {});
  const int height = int(QFontMetricsF(font).height());
  EXPECT_EQ(output::headerRoom(hf, page), 20 + height);
  EXPECT_EQ(output::footerRoom(hf, page), 25 + height);
  page.zoom = 0.75;
  const int zoomed = int(QFontMetricsF(output::deviceFont(page.font, 9, {})).height());
  EXPECT_EQ(output::headerRoom(hf, page), 15 + zoomed);
  EXPECT_EQ(output::footerRoom(hf, page), int(18.75 + QFontMetricsF(output::deviceFont(page.font, 9, {})).height()));
}

// ---- Drawing ----

namespace {

HFLine lineOf(const QString& text, int alignment, const QString& extra = {}) {
  HFLine line;
  QString flags = QStringLiteral("000000000000") + QString::number(alignment) + QStringLiteral("0100000.000.00");
  output::setHFProps(line, text, QStringLiteral("1|") + flags + Sep + extra);
  return line;
}

double firstX(const RecordingDevice& d) { return d.texts().value(0).x; }
double firstY(const RecordingDevice& d) { return d.texts().value(0).y; }

}  // namespace

TEST(HeaderFooterDrawing, WherePdfAndPrintedLinesStart) {
  // Ten characters of 10 pixels: a line 100 wide on a Letter page with insets of 54.
  const QString ten = QStringLiteral("abcdefghij");
  struct Case {
    const char* name;
    bool pdf, header, preview;
    int alignment;
    double zoom;
    double x, y;
  } cases[] = {
      {"PdfCentredHeader", true, true, true, 1, 1, 256, 27},
      {"PdfRightFooter", true, false, true, 2, 1, 458, 752},
      {"PreviewCentredHeader", false, true, true, 1, 1, 256, 37},
      {"PrintedCentredHeader", false, true, false, 1, 1, 238, 17},
      {"PreviewFooter", false, false, true, 0, 1, 54, 765},
      {"PrintedFooter", false, false, false, 0, 1, 36, 725},
      {"JustifiedIsLeft", false, true, true, 3, 1, 54, 37},
      {"PreviewZoom2Right", false, true, true, 2, 2, 1224 - 108 - 100, 74},
      {"PreviewZoom2Footer", false, false, true, 0, 2, 108, 1530},
      {"PreviewZoom1_5Inset", false, true, true, 0, 1.5, 82, 55},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingDevice d;
    HFPage page;
    page.hLM = page.hRM = page.fLM = page.fRM = 54;
    if (c.zoom == 1.5) page.hLM = 55;
    page.zoom = page.widthZoom = c.zoom;
    page.preview = c.preview;
    const HFLine line = lineOf(ten, c.alignment);
    if (c.pdf)
      output::renderHFPdf(d, line, page, c.header);
    else
      output::renderHFPrint(d, line, page, c.header);
    ASSERT_EQ(d.texts().size(), 10);
    EXPECT_EQ(firstX(d), c.x);
    EXPECT_EQ(firstY(d), c.y);
  }
}

TEST(HeaderFooterDrawing, TrailingSpacesAndStylesOnThePrinter) {
  HFPage page;
  // A right-aligned line ending in two spaces is placed by its visible text.
  {
    RecordingDevice d;
    output::renderHFPrint(d, lineOf(QStringLiteral("abc  "), 2), page, true);
    EXPECT_EQ(firstX(d), 612 - 54 - 30);
    EXPECT_EQ(d.texts().size(), 5);
    EXPECT_EQ(d.texts().at(3).x, 612 - 54);
  }
  // Bold characters advance by the bold width; with a bold record after the first the whole line
  // is measured in bold.
  {
    RecordingDevice d;
    d.boldWidth = 12;
    const HFLine line = lineOf(QStringLiteral("abcd"), 1, QStringLiteral("3|") + QLatin1String(kBold) + Sep);
    ASSERT_TRUE(line.bold);
    output::renderHFPrint(d, line, page, true);
    const auto t = d.texts();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t.at(0).x, int((612 - 108 - 48) / 2.0 + 54));
    EXPECT_EQ(t.at(1).x - t.at(0).x, 10);
    EXPECT_EQ(t.at(3).x - t.at(2).x, 12);
    EXPECT_TRUE(t.at(2).style.bold);
  }
  // A struck-out character gets a one-pixel line a third of the ascent above the baseline.
  {
    RecordingDevice d;
    const HFLine line = lineOf(QStringLiteral("ab"), 0, QStringLiteral("2|00000000000000001000.000.00") + Sep);
    output::renderHFPrint(d, line, page, true);
    int lines = 0;
    for (const auto& c : d.calls)
      if (c.kind == RecordingDevice::Call::Line) {
        ++lines;
        EXPECT_EQ(c.y, 34);
        EXPECT_EQ(c.x, 64);
        EXPECT_EQ(c.x2, 74);
      }
    EXPECT_EQ(lines, 1);
  }
  // The text size goes back to the body's.
  {
    RecordingDevice d;
    page.hSize = 10;
    page.printSize = 12;
    output::renderHFPrint(d, lineOf(QStringLiteral("a"), 0), page, true);
    EXPECT_EQ(d.texts().at(0).size, 10);
    EXPECT_EQ(d.size(), 12);
  }
}

TEST(HeaderFooterDrawing, DefaultMarginsRuleOnlyForOutlineAndNotes) {
  App::instance()->mPrefs = std::make_unique<PrefContainer>(QStringLiteral("HFMargins"));
  App::PutHeaderFooterDefaults(*App::instance()->mPrefs);
  PrefContainer& p = *App::instance()->mPrefs;
  p.PutInteger(QStringLiteral("OutlineHLM"), 20);
  p.PutInteger(QStringLiteral("ScriptHLM"), 20);
  struct Case {
    const char* action;
    bool setting;
    double x;
  } cases[] = {{"Outline", true, 90}, {"Outline", false, 20}, {"Script", true, 20}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.action) + (c.setting ? " on" : " off"));
    p.PutBoolean(QStringLiteral("OutlineHFDefaultMargins"), c.setting);
    HFPage page;
    page.leftMargin = 90;
    output::loadHFPage(page, QLatin1String(c.action));
    RecordingDevice d;
    output::renderHFPrint(d, lineOf(QStringLiteral("a"), 0), page, true);
    EXPECT_EQ(firstX(d), c.x);
  }
}

TEST(HeaderFooterDrawing, PdfLineTakesItsRecordsColourAndOwnSizeWidths) {
  // "©" and the letters measured at the header's own size in their own style.
  RecordingDevice d;
  d.boldWidth = 14;
  HFPage page;
  const HFLine line = lineOf(QStringLiteral("\u00A9 ab"), 2,
                             QStringLiteral("3|10025500000000000000.000.00") + Sep);
  output::renderHFPdf(d, line, page, true);
  const auto t = d.texts();
  ASSERT_EQ(t.size(), 4);
  EXPECT_EQ(t.at(0).x, 612 - 54 - (10 + 10 + 14 + 14));
  EXPECT_EQ(t.at(2).color, QColor(255, 0, 0));
  EXPECT_EQ(t.at(0).color, QColor(0, 0, 0));
}
