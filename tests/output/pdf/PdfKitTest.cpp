// The PDF writer as the kit sees it: the calls a run makes on a recording kit, the font chain,
// where lines, spreads and labels are placed, and the failures that stop a run.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "../../mainwindow/MainWindowFixture.h"
#include "../../support/ScriptGenerator.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "output/OutputPages.h"
#include "output/PDFModule.h"
#include "output/PageLoop.h"
#include "output/pdf/KitWidths.h"
#include "output/pdf/PdfWriter.h"
#include "output/pdf/RecordingKit.h"
#include "platform/FileDialogs.h"
#include "undo/UndoableListbox.h"

namespace {

using pdf::RecordingKit;

// The kit is released at the end of its run: this one copies its calls out as it goes.
struct KeptKit : RecordingKit {
  QList<Call>* sink = nullptr;
  ~KeptKit() override {
    if (sink) *sink = calls;
  }
};

class PdfKitRun : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.message; };
    App::instance()->mPrefs->PutBoolean(QStringLiteral("launchExport"), false);
    Methods::ProjectTitle = QStringLiteral("Heist");
    Methods::Author = QStringLiteral("Ann L\u00e9e");
    PDFModule::setKitMaker([this] {
      auto made = std::make_unique<KeptKit>();
      made->missing = missing;
      made->missingCodePages = missingCodePages;
      made->canCreate = canCreate;
      made->canClose = canClose;
      made->sink = &kept;
      return made;
    });
  }
  void TearDown() override {
    PDFModule::setKitMaker({});
    Methods::msgBoxHook = nullptr;
    platform::saveDialogHook = nullptr;
    Methods::ProjectTitle.clear();
    Methods::Author.clear();
    MainWindowTest::TearDown();
  }
  // The wizard's part, then the queued action; the kit's calls are copied before it goes.
  void exportAs(const char* action, const QStringList& keys, const QString& file) {
    output::OutputAssembly& m = ExportModule::output();
    m.action = QLatin1String(action);
    m.options.clear();
    for (const QString& k : keys) m.options.set(k);
    m.ticks.clear();
    platform::saveDialogHook = [file](const platform::FileDialogRequest&) { return file; };
    ASSERT_TRUE(ExportModule::getExportFile(QStringLiteral("OutlinePDF")));
    main->runGlitchTimer(QStringLiteral("OutlinePDF"));
    settle();
  }
  QString file(const char* name) const { return folders->root() + QLatin1Char('/') + QLatin1String(name); }

  // The calls of the last run's kit, copied as it goes.
  QList<RecordingKit::Call> kept;
  QSet<QString> missing;
  QSet<int> missingCodePages;
  bool canCreate = true, canClose = true;
  QStringList messages;
};

class PdfKitCalls : public PdfKitRun {
 protected:
  QList<RecordingKit::Call> of(const QString& op) const {
    QList<RecordingKit::Call> out;
    for (const auto& c : kept)
      if (c.op == op) out << c;
    return out;
  }
  QStringList ops() const {
    QStringList out;
    for (const auto& c : kept) out << c.op;
    return out;
  }
};

TEST_F(PdfKitCalls, TheDocumentIsMadeInTheKitsOrderAndClosedLast) {
  list->setCell(0, StepRow::Title, QStringLiteral("Harbour"));
  list->setCell(0, StepRow::Outline, QStringLiteral("They walk."));
  const QString path = file("order.pdf");
  exportAs("Outline", {QStringLiteral("pdf"), QStringLiteral("titlecontent")}, path);
  ASSERT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
  const QStringList expected{QStringLiteral("CreateNewPDF"), QStringLiteral("SetPDFVersion"),
                             QStringLiteral("SetDocInfo"),   QStringLiteral("SetDocInfo"),
                             QStringLiteral("SetDocInfo"),   QStringLiteral("SetDocInfo"),
                             QStringLiteral("SetDocInfo"),   QStringLiteral("SetDocInfo"),
                             QStringLiteral("SetPageLayout"), QStringLiteral("SetPageMode"),
                             QStringLiteral("SetPageWidth"), QStringLiteral("SetPageHeight"),
                             QStringLiteral("SetPageCoords"), QStringLiteral("Append"),
                             QStringLiteral("SetFont")};
  ASSERT_GE(kept.size(), expected.size());
  EXPECT_EQ(ops().mid(0, expected.size()), expected);
  EXPECT_EQ(kept.first().args.at(0).toString(), path);
  EXPECT_EQ(kept.at(1).args.at(0).toInt(), 3);
  const QString maker = QStringLiteral("Tellwick %1.%2").arg(TELLWICK_MAJOR_VERSION).arg(TELLWICK_MINOR_VERSION);
  const QStringList info{QStringLiteral("Ann L\u00e9e"), maker, QStringLiteral("Tellwick, Screenplay, Script, Story"),
                         maker, QString(), QStringLiteral("Heist")};
  const auto docInfo = of(QStringLiteral("SetDocInfo"));
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(docInfo.at(k).args.at(0).toInt(), k);
    EXPECT_EQ(docInfo.at(k).args.at(1).toString(), info.at(k));
  }
  EXPECT_EQ(of(QStringLiteral("SetPageWidth")).first().args.at(0).toDouble(), 612);
  EXPECT_EQ(of(QStringLiteral("SetPageHeight")).first().args.at(0).toDouble(), 792);
  EXPECT_EQ(of(QStringLiteral("SetPageCoords")).first().args.at(0).toInt(), 1);
  EXPECT_EQ(ops().last(), QStringLiteral("CloseFile"));
  EXPECT_EQ(ops().count(QStringLiteral("CloseFile")), 1);
  // The text of the one page went to it, written after the first page was opened.
  const auto texts = of(QStringLiteral("WriteText"));
  ASSERT_FALSE(texts.isEmpty());
  for (const auto& t : texts) EXPECT_EQ(t.page, 1);
}

TEST_F(PdfKitCalls, AProjectWithoutATitleIsTitledByTheFileName) {
  Methods::ProjectTitle.clear();
  list->setCell(0, StepRow::Title, QStringLiteral("Harbour"));
  exportAs("Outline", {QStringLiteral("pdf"), QStringLiteral("titlecontent")}, file("Dock Notes.pdf"));
  const auto docInfo = of(QStringLiteral("SetDocInfo"));
  ASSERT_EQ(docInfo.size(), 6);
  EXPECT_EQ(docInfo.at(5).args.at(1).toString(), QStringLiteral("Dock Notes.pdf"));
}

TEST_F(PdfKitCalls, FailuresThatStopARunLeaveTheOldFileAndShowOnlyTheFailure) {
  list->setCell(0, StepRow::Title, QStringLiteral("Harbour"));
  const QString path = file("kept.pdf");
  const QByteArray old("old bytes");
  {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(old);
  }
  const struct {
    const char* what;
    bool create, close, fonts;
    const char* last;  // the last kit call of the run
  } cases[] = {
      {"the file cannot be created", false, true, true, "CreateNewPDF"},
      {"no font loads", true, true, false, "SetFont"},
      {"the file cannot be written", true, false, true, "CloseFile"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    canCreate = c.create;
    canClose = c.close;
    missingCodePages = c.fonts ? QSet<int>{} : QSet<int>{2, 39};
    messages.clear();
    exportAs("Outline", {QStringLiteral("pdf"), QStringLiteral("titlecontent")}, path);
    EXPECT_EQ(ops().last(), QLatin1String(c.last));
    EXPECT_FALSE(messages.contains(QStringLiteral("Export Successful.")));
    EXPECT_EQ(messages.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), old);
  }
}

TEST_F(PdfKitCalls, BookmarksCountTheTitlePagesAndKeepTheStepNumber) {
  QString tp;
  for (int k = 1; k <= 70; ++k) tp += QStringLiteral("Line %1").arg(k) + (k < 70 ? QString(QChar(13)) : QString());
  main->TPField()->setTextAndStyle(tp, QString());
  const QString longTitle = QString(QStringLiteral("The long way round the harbour ")).repeated(4).trimmed();
  list->setCell(0, StepRow::Title, QStringLiteral("Scene"));
  list->setCell(0, StepRow::Outline, QStringLiteral("They walk."));
  const int second = list->AddRow(QStringLiteral("2"));
  list->setCell(second, StepRow::Title, longTitle);
  // With the custom font the number's point is a NUL: a space in the bookmark, a Helvetica point
  // in the bold (so styled) title on the page.
  const struct {
    bool customFont;
    const char* first;
  } cases[] = {{false, "1. Scene"}, {true, "1  Scene"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.customFont);
    App::instance()->mPrefs->PutBoolean(QStringLiteral("UseDefaultSystemFont"), !c.customFont);
    messages.clear();
    exportAs("Outline", {QStringLiteral("pdf"), QStringLiteral("titlecontent"), QStringLiteral("titlepage"),
                         QStringLiteral("bookmarks"), QStringLiteral("numbering"), QStringLiteral("bold")},
             file("marks.pdf"));
    ASSERT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
    ASSERT_EQ(PDFModule::pageOffset(), 2);
    QList<RecordingKit::Call> marks;
    for (const auto& m : of(QStringLiteral("AddBookmark")))
      if (m.args.at(0).toString() != QLatin1String("Title Page")) marks << m;
    ASSERT_EQ(marks.size(), 2);
    // The long title is marked once, with its first line.
    EXPECT_EQ(marks.at(0).args.at(0).toString(), QLatin1String(c.first));
    EXPECT_TRUE(longTitle.contains(marks.at(1).args.at(0).toString().section(QLatin1Char(' '), 2)));
    EXPECT_LT(marks.at(1).args.at(0).toString().size(), longTitle.size());
    for (const auto& m : marks) {
      EXPECT_EQ(m.args.at(1).toInt(), -1);  // top level
      EXPECT_EQ(m.args.at(2).toInt(), 3);   // after two title pages
      EXPECT_TRUE(m.args.at(3).toBool());
    }
    // Each destination: kind 0, left 0, the line above the title at the top, the zoom kept.
    const auto dests = of(QStringLiteral("SetBookmarkDest"));
    ASSERT_GE(dests.size(), 2);
    for (const auto& d : dests.mid(dests.size() - 2)) {
      EXPECT_EQ(d.args.at(1).toInt(), 0);
      EXPECT_EQ(d.args.at(2).toDouble(), 0);
      EXPECT_EQ(d.args.at(4).toDouble(), 0);
    }
    const auto texts = of(QStringLiteral("WriteText"));
    const double firstBaseline = [&] {
      for (const auto& t : texts)
        if (t.page == 3) return t.args.at(1).toDouble();
      return -1.0;
    }();
    EXPECT_EQ(dests.at(dests.size() - 2).args.at(3).toDouble(), firstBaseline - PDFModule::layout().lineHeight);
    int helveticaPoints = 0;
    for (const auto& t : texts)
      if (t.page == 3 && t.font == QLatin1String("Helvetica") && t.args.at(2).toString() == QLatin1String(".")) ++helveticaPoints;
    EXPECT_EQ(helveticaPoints, c.customFont ? 2 : 0);
  }
}

// The font chain: which SetFont attempts a run makes and under which name it goes on.
TEST_F(PdfKitCalls, FontsFallBackByCodePagePostScriptNameAndKind) {
  const struct {
    const char* what;
    const char* action;
    const char* font;
    int encoding;
    QSet<QString> missing;
    QSet<int> missingCodePages;
    QList<std::pair<QString, int>> attempts;
    const char* loadedAs;
  } cases[] = {
      {"Western set first", "Outline", "Courier", 10000, {}, {}, {{"Courier", 2}}, "Courier"},
      {"Windows set first", "Outline", "Courier", 1252, {}, {}, {{"Courier", 2}}, "Courier"},
      {"Unicode first", "Outline", "Courier", 65001, {}, {}, {{"Courier", 39}}, "Courier"},
      {"the other code page", "Outline", "Courier", 65001, {}, {39}, {{"Courier", 39}, {"Courier", 2}}, "Courier"},
      {"PostScript name",
       "Outline",
       "Liberation Serif",
       10000,
       {"Liberation Serif"},
       {},
       {{"Liberation Serif", 2}, {"Liberation Serif", 39}, {"LiberationSerif", 2}},
       "LiberationSerif"},
      {"outline falls back to Helvetica",
       "Outline",
       "Nowhere Grotesk",
       10000,
       {"Nowhere Grotesk"},
       {},
       {{"Nowhere Grotesk", 2}, {"Nowhere Grotesk", 39}, {"Helvetica", 2}},
       "Helvetica"},
      {"notes fall back to Helvetica, Unicode after the Western set",
       "Notes",
       "Nowhere Grotesk",
       65001,
       {"Nowhere Grotesk", "Helvetica"},
       {},
       {{"Nowhere Grotesk", 39}, {"Nowhere Grotesk", 2}, {"Helvetica", 2}, {"Helvetica", 39}},
       nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    list->setCell(0, StepRow::Title, QStringLiteral("Harbour"));
    list->setCell(0, StepRow::Outline, QStringLiteral("They walk."));
    list->setCell(0, StepRow::Notes, QStringLiteral("Cold."));
    App::instance()->mPrefs->PutInteger(QStringLiteral("ExportEncoding"), c.encoding);
    main->ScriptField()->TextFont = QLatin1String(c.font);
    missing = c.missing;
    missingCodePages = c.missingCodePages;
    messages.clear();
    exportAs(c.action, {QStringLiteral("pdf"), QStringLiteral("titlecontent"), QStringLiteral("content")},
             file("fonts.pdf"));
    QList<std::pair<QString, int>> attempts;
    for (const auto& call : of(QStringLiteral("SetFont"))) {
      attempts.append({call.args.at(0).toString(), call.args.at(4).toInt()});
      if (attempts.size() == c.attempts.size()) break;
    }
    EXPECT_EQ(attempts, c.attempts);
    if (c.loadedAs) {
      EXPECT_EQ(messages, QStringList{QStringLiteral("Export Successful.")});
      EXPECT_EQ(PDFModule::fontName(), QLatin1String(c.loadedAs));
      // Every text is written in the font that loaded.
      for (const auto& t : of(QStringLiteral("WriteText"))) EXPECT_EQ(t.font, QLatin1String(c.loadedAs));
    } else {
      EXPECT_FALSE(messages.contains(QStringLiteral("Export Successful.")));
      EXPECT_FALSE(ops().contains(QStringLiteral("CloseFile")));
    }
  }
}

TEST_F(PdfKitCalls, AScriptFallsBackToCourierInScreenplayLayoutElseTimes) {
  list->setCell(0, StepRow::Title, QStringLiteral("Harbour"));
  list->setCell(0, StepRow::Script, QStringLiteral("INT. DOCK - NIGHT"));
  missing = {QStringLiteral("Nowhere Grotesk")};
  for (const bool screenplay : {true, false}) {
    SCOPED_TRACE(screenplay);
    main->ScriptField()->TextFont = QStringLiteral("Nowhere Grotesk");
    main->ScriptField()->ScriptFormat = screenplay;
    exportAs("Script", {QStringLiteral("pdf"), QStringLiteral("content")}, file("script.pdf"));
    EXPECT_EQ(PDFModule::fontName(), screenplay ? QStringLiteral("Courier") : QStringLiteral("Times-Roman"));
  }
}

// The continuation labels of a script through the kit: Letter paper, no header or footer, Scene
// Heading margins 1.50 and 1.00 inch, Character 3.50.
TEST_F(PdfKitCalls, ContinuationLabelsStandWhereTheScreenplayPutsThem) {
  CanvasField* field = main->ScriptField();
  field->elementDict.insert(QStringLiteral("SlugLM"), QStringLiteral("1.50"));
  field->elementDict.insert(QStringLiteral("SlugRM"), QStringLiteral("1.00"));
  field->elementDict.insert(QStringLiteral("CharacterLM"), QStringLiteral("3.50"));
  int tops = 0, bottoms = 0, mores = 0, speakers = 0;
  for (unsigned seed = 1; seed <= 8 && mores == 0; ++seed) {
    SCOPED_TRACE(seed);
    const testsupport::GeneratedScript script = testsupport::generateScript(6, seed);
    list->setCell(0, StepRow::Script, script.text);
    list->setCell(0, StepRow::ScriptStyle, script.style);
    list->setCell(0, StepRow::Title, QStringLiteral("Scene"));
    exportAs("Script", {QStringLiteral("pdf"), QStringLiteral("titlecontent")}, file("labels.pdf"));
    const auto texts = of(QStringLiteral("WriteText"));
    for (int k = 0; k < texts.size(); ++k) {
      const auto& t = texts.at(k);
      const QString s = t.args.at(2).toString();
      const double x = t.args.at(0).toDouble(), y = t.args.at(1).toDouble();
      if (s == QLatin1String("CONTINUED:")) {
        ++tops;
        EXPECT_EQ(x, 108);
        EXPECT_EQ(y, 30);
        EXPECT_GT(t.page, 1);
      } else if (s == QLatin1String("(CONTINUED)")) {
        ++bottoms;
        // The recording kit's characters are 10 wide: the label ends at 612 - 72.
        EXPECT_EQ(x + 110, 540);
        EXPECT_EQ(y, 752);
      } else if (s == QLatin1String("(MORE)")) {
        ++mores;
        EXPECT_EQ(x, 252);
        // The next page opens with the speaker one line above its first line.
        for (int j = k + 1; j < texts.size(); ++j) {
          if (texts.at(j).page == t.page) continue;
          if (!texts.at(j).args.at(2).toString().endsWith(QStringLiteral("(cont'd)"))) continue;
          ++speakers;
          EXPECT_EQ(texts.at(j).args.at(0).toDouble(), 252);
          break;
        }
      }
      // Labels are black and regular.
      if (s == QLatin1String("CONTINUED:") || s == QLatin1String("(CONTINUED)") || s == QLatin1String("(MORE)")) {
        EXPECT_EQ(t.color, 0u);
        EXPECT_EQ(t.style, 0);
        EXPECT_EQ(t.bits, 0);
      }
    }
  }
  EXPECT_GT(tops, 0);
  EXPECT_EQ(bottoms, tops);
  EXPECT_GT(mores, 0);
  EXPECT_EQ(speakers, mores);
}

// One body line placed on a page 612 wide whose paragraph has margins 108 and 72, through a
// writer over the recording kit; the kit's widths place it.
struct KitPage {
  output::OutputDocument doc;
  output::layout::LaidOutDocument laid;
  ElementDictionary elements;
  pdf::PdfWriter writer{std::make_unique<RecordingKit>()};
  RecordingKit& kit = static_cast<RecordingKit&>(writer.kit());
  pdf::KitWidths widths;
  output::BodyDraw d;

  KitPage() {
    writer.create(QStringLiteral("unused.pdf"), 612, 792, {}, {});
    d.doc = &doc;
    d.laid = &laid;
    d.elements = &elements;
    d.pageWidth = 612;
    d.pageHeight = 792;
    d.lineHeight = 15;
    d.spaceWidth = 10;
    d.bracketWidth = 10;
    d.placeWidth = [this](int style, char32_t code) { return widths.width(style, code); };
    d.wholeUnits = false;
    writer.setFont(QStringLiteral("Courier"), 12);
  }
  // Paragraphs separated by CRs; each laid out as one line unless `starts` says otherwise.
  void set(const QString& text, int alignment, QList<int> starts = {}, int linespacing = 0) {
    widths.build(writer, QStringLiteral("Courier"), 12);
    doc.reset();
    doc.text = text;
    for (int i = 0; i < text.size(); ++i) {
      charPropsRef r = newCharProps();
      r->isLineBreak = i == 0 || text.at(i) == QChar(13);
      r->LM = QStringLiteral("1.50");
      r->RM = QStringLiteral("1.00");
      r->alignment = alignment;
      r->linespacing = linespacing;
      doc.props << r;
    }
    doc.propsCount = doc.lastIndex();
    d.propsCount = doc.propsCount;
    if (starts.isEmpty()) {
      starts << 1;
      for (int i = 0; i < text.size(); ++i)
        if (text.at(i) == QChar(13)) starts << i + 2;
    }
    laid.nLines = QList<int>{0} + starts;
    laid.nLines << int(text.size()) + 1;
    laid.lines = int(starts.size());
    laid.PageAtLine = QList<int>(laid.lines + 1, 1);
    laid.PageAtLine[0] = 0;
  }
  QList<RecordingKit::Call> writes() const { return kit.of(QStringLiteral("WriteText")); }
};

TEST(PdfKitLines, AlignmentsAndTheSpreadOfAJustifiedLine) {
  // 144 wide centred: (612 - 108 - 72 - 144) / 2 + 108; right-aligned: 612 - 72 - 144.
  const struct {
    int alignment;
    double x;
  } cases[] = {{1, 252}, {2, 396}, {0, 108}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alignment);
    KitPage p;
    p.kit.charWidth = 12;
    p.set(QStringLiteral("ABCDEFGHIJKL"), c.alignment);
    output::drawBody(p.writer, p.d, output::BodyWalk{});
    ASSERT_EQ(p.writes().size(), 1);
    EXPECT_EQ(p.writes().first().args.at(0).toDouble(), c.x);
    EXPECT_EQ(p.writes().first().args.at(2).toString(), QStringLiteral("ABCDEFGHIJKL"));
  }

  // Justified, 3 spaces and 120 units of other characters: every space is (432 - 120) / 3 = 104
  // wide and the line ends at the right margin; the paragraph's last line is set left.
  KitPage p;
  p.set(QStringLiteral("ABC DEF GHI JKL MNO"), 3, {1, 17});
  output::drawBody(p.writer, p.d, output::BodyWalk{});
  QHash<QString, double> at;
  for (const auto& w : p.writes()) at.insert(w.args.at(2).toString() + QString::number(w.args.at(1).toDouble()), w.args.at(0).toDouble());
  const double y1 = p.writes().first().args.at(1).toDouble();
  EXPECT_EQ(at.value(QStringLiteral("A") + QString::number(y1)), 108);
  EXPECT_EQ(at.value(QStringLiteral("D") + QString::number(y1)), 108 + 30 + 104);
  EXPECT_EQ(at.value(QStringLiteral("G") + QString::number(y1)), 108 + 60 + 208);
  EXPECT_EQ(at.value(QStringLiteral("L") + QString::number(y1)) + 10, 540);
  EXPECT_EQ(at.value(QStringLiteral("M") + QString::number(y1 + 15)), 108);
  EXPECT_EQ(at.value(QStringLiteral("N") + QString::number(y1 + 15)), 118);
}

TEST(PdfKitLines, LineSpacingAddsNothingHalfOrAWholeLine) {
  // Line height 15: spacing 0 adds 0, 1 adds 7 (the half, fraction dropped), 2 adds 15.
  const struct {
    int spacing;
    double step;
  } cases[] = {{0, 15}, {1, 22}, {2, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.spacing);
    KitPage p;
    p.set(QStringLiteral("AAA BBB CCC"), 0, {1, 5, 9}, c.spacing);
    output::drawBody(p.writer, p.d, output::BodyWalk{});
    ASSERT_EQ(p.writes().size(), 3);
    EXPECT_EQ(p.writes().at(1).args.at(1).toDouble() - p.writes().at(0).args.at(1).toDouble(), c.step);
    EXPECT_EQ(p.writes().at(2).args.at(1).toDouble() - p.writes().at(1).args.at(1).toDouble(), c.step);
  }
}

TEST(PdfKitLines, AStyledLineKeepsTheKitsFractionsAndEachCharactersStyle) {
  // Courier's 7.2: a styled line spaced like the same line written whole, not by whole units.
  KitPage p;
  p.kit.charWidth = 7.2;
  p.set(QStringLiteral("AB\u2014CD"), 0);
  p.doc.props.at(3)->bold = true;
  p.doc.props.at(4)->textcolor = QColor(200, 0, 0);
  p.laid.styledLines = {1};
  output::drawBody(p.writer, p.d, output::BodyWalk{});
  const auto w = p.writes();
  ASSERT_EQ(w.size(), 5);
  for (int k = 0; k < 5; ++k) EXPECT_DOUBLE_EQ(w.at(k).args.at(0).toDouble(), 108 + 7.2 * k);
  // The dash is bold although its width was first measured while drawing; what follows is not.
  EXPECT_EQ(w.at(2).args.at(2).toString(), QStringLiteral("\u2014"));
  EXPECT_EQ(w.at(2).style, pdf::PdfKit::Bold);
  EXPECT_EQ(w.at(3).style, pdf::PdfKit::Regular);
  EXPECT_EQ(w.at(3).color, pdf::PdfKit::RGB(200, 0, 0));
  EXPECT_EQ(w.at(4).color, 0u);
}

}  // namespace
