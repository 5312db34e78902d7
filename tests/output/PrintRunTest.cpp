// Print and preview runs from the real main window: the run's settings, the stored options,
// printing to a PDF file that stands in for paper (read back with Poppler), the dialog cancelled,
// the scratch pad's refusals, the preview window and runs that fail half-way.
#include <gtest/gtest.h>
#include <poppler-qt6.h>

#include <QComboBox>
#include <QPrinter>
#include <QScrollBar>

#include "../mainwindow/MainWindowFixture.h"
#include "AssemblyTestSupport.h"
#include "ScriptGenerator.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PicCanvas.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "output/OutputPages.h"
#include "output/PrintModule.h"
#include "output/print/PreviewWindow.h"
#include "output/print/PrintRun.h"
#include "dialogs/PrintWindow.h"
#include "platform/Printer.h"

using namespace outputtest;

namespace {

class PrintRun : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.message + QLatin1Char('/') + r.explanation; };
    platform::printDialogHook = [this](QWidget*) -> std::unique_ptr<QPrinter> {
      ++dialogs;
      if (cancel) return nullptr;
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(pdf());
      if (from > 0) printer->setFromTo(from, to);
      return printer;
    };
    PrintModule::state().printPreview = false;
  }
  void TearDown() override {
    if (PreviewWindow::exists()) delete PreviewWindow::instance();
    Methods::msgBoxHook = nullptr;
    platform::printDialogHook = nullptr;
    output::OutputAssembly& m = PrintModule::output();
    m.ticks.clear();
    m.source = {};
    m.options.clear();
    PrintModule::layout().elements = nullptr;
    MainWindowTest::TearDown();
  }
  QString pdf() const { return folders->root() + QStringLiteral("/printed.pdf"); }
  PrefContainer& prefs() const { return *App::instance()->mPrefs; }

  void script(const QString& text, const QString& style) {
    list->setCell(0, StepRow::Script, text);
    list->setCell(0, StepRow::ScriptStyle, style);
  }
  void generated(int pages) {
    const testsupport::GeneratedScript s = testsupport::generateScript(pages, 7);
    script(s.text, s.style);
  }
  // A run of the script as the print window starts it.
  void printScript(bool preview, bool titlePage = false) {
    output::OutputAssembly& m = PrintModule::output();
    m.action = QStringLiteral("Script");
    m.options.clear();
    m.options.set(QStringLiteral("content"));
    if (titlePage) m.options.set(QStringLiteral("titlepage"));
    m.ticks.clear();
    PrintModule::state().printPreview = preview;
    PrintModule::printOutline();
  }
  // The words of each page of the printed file.
  QStringList pages() const {
    QStringList out;
    std::unique_ptr<Poppler::Document> doc = Poppler::Document::load(pdf());
    if (!doc) return out;
    for (int i = 0; i < doc->numPages(); ++i) {
      QStringList words;
      for (const auto& box : doc->page(i)->textList()) words << box->text();
      out << words.join(QLatin1Char(' '));
    }
    return out;
  }
  void expectRunEnded() const {
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_FALSE(main->StatusBar()->ProgressActive);
    EXPECT_FALSE(PrintModule::state().openingPreview);
    EXPECT_FALSE(PrintModule::state().noRenderPreview);
  }

  QStringList messages;
  int dialogs = 0;
  bool cancel = false;
  int from = 0, to = 0;
};

QString scene(const QString& heading, int actions, const QString& words = QStringLiteral("Rain falls on the roof.")) {
  QString text = heading;
  for (int i = 0; i < actions; ++i) text += CR + words;
  return text;
}
QString sceneStyle(int actions, int offset = 0, const QString& heading = QStringLiteral("INT. HOUSE"),
                   const QString& words = QStringLiteral("Rain falls on the roof.")) {
  QString style = run(offset + 1, elementFlags(1).toLatin1().constData());
  int pos = offset + int(heading.size()) + 1;
  for (int i = 0; i < actions; ++i) {
    style += run(pos, elementFlags(2).toLatin1().constData());
    pos += int(words.size()) + 1;
  }
  return style;
}

TEST_F(PrintRun, SettingsOfAScriptAndAnOutlineRunWithDefaultPreferences) {
  // The defaults as made for a fresh store (a new project moves the script's to its margins).
  App::PutHeaderFooterDefaults(prefs());
  output::OutputAssembly& m = PrintModule::output();
  const struct {
    const char* action;
    int hLM;
  } cases[] = {{"Script", 90}, {"Outline", 54}, {"Notes", 54}};
  for (const auto& c : cases) {
    m.action = QLatin1String(c.action);
    m.options.clear();
    PrintModule::resetPrint();
    PrintModule::resetHF();
    const output::HFPage& p = PrintModule::hfPage();
    EXPECT_EQ(p.hSize, 12) << c.action;
    EXPECT_EQ(p.fSize, 12) << c.action;
    EXPECT_EQ(p.hLM, c.hLM) << c.action;
    EXPECT_EQ(p.fLM, c.hLM) << c.action;
    EXPECT_EQ(p.hRM, 54) << c.action;
    EXPECT_EQ(p.fRM, 54) << c.action;
    EXPECT_EQ(PrintModule::state().firstPage, 1);
    EXPECT_FALSE(m.useCustomFont);
    EXPECT_EQ(PrintModule::state().zoomRatio, 1);
    // Every kind takes the script's page.
    EXPECT_EQ(PrintModule::layout().page.pageWidth, main->ScriptField()->PageWidth);
  }
  // The font is the editor's that shows the kind.
  main->NotesField()->TextFont = QStringLiteral("Times New Roman");
  main->NotesField()->TextSize = 14;
  m.action = QStringLiteral("Notes");
  PrintModule::resetPrint();
  EXPECT_EQ(PrintModule::layout().font, QStringLiteral("Times New Roman"));
  EXPECT_EQ(PrintModule::layout().size, 14);
  EXPECT_FALSE(PrintModule::layout().scriptMode);
  // A scratch-pad note in screenplay layout follows the script editor's smart breaks.
  m.action = QStringLiteral("ScratchPad");
  m.options.set(QStringLiteral("layout"));
  PrintModule::resetPrint();
  EXPECT_TRUE(PrintModule::layout().scriptMode);
  EXPECT_EQ(PrintModule::layout().smartBreaks, main->ScriptField()->SmartBreaks);
}

TEST_F(PrintRun, TheOptionsOfARunAreStoredAsTwelveFlagsAndAColour) {
  output::OutputAssembly& m = PrintModule::output();
  const struct {
    QStringList on;
    bool red;
    const char* flags;
  } cases[] = {
      {{"titlecontent", "titlepage", "header", "numbering", "default"}, false, "100110100010"},
      {{"content", "custom"}, true, "001000000001"},
      {{}, false, "000000000000"},
  };
  for (const auto& c : cases) {
    prefs().PutString(QStringLiteral("PrintColor"), QStringLiteral("1,2,3"));
    m.options.clear();
    for (const QString& key : c.on) m.options.set(key);
    if (c.red) {
      m.options.color = QColor(255, 0, 0);
      m.options.colorSet = true;
    }
    PrintModule::savePrefs();
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QLatin1String(c.flags));
    EXPECT_EQ(prefs().GetString(QStringLiteral("PrintColor")), c.red ? QStringLiteral("255,0,0") : QStringLiteral("1,2,3"));
  }
}

TEST_F(PrintRun, StoredOptionsAreReadBackWhateverTheSettingHolds) {
  const struct {
    const char* stored;
    const char* kind;
    QStringList on;
  } cases[] = {
      {"100110100010", "Outline", {"titlecontent", "titlepage", "header", "numbering", "default"}},
      {"010000000000", "Outline", {"title"}},
      {"010000000000", "Script", {"titlecontent"}},
      {"0010", "Notes", {"content"}},  // short: the rest off
      {"x1a9000000000000001", "Outline", {"title", "titlepage"}},  // other characters and too long
      {"", "Script", {}},
  };
  for (const auto& c : cases) {
    prefs().PutString(QStringLiteral("PrintOutline"), QLatin1String(c.stored));
    const output::OutputOptions o = PrintModule::storedOptions(QLatin1String(c.kind));
    QStringList on = o.keys.values();
    on.removeAll(QStringLiteral("color"));
    on.sort();
    QStringList expected = c.on;
    expected.sort();
    EXPECT_EQ(on, expected) << c.stored;
  }
  for (const auto& [stored, expected] : {std::pair("300,-5,12", QColor(255, 0, 0 + 12)), std::pair("7", QColor(7, 0, 0)),
                                         std::pair("a,b,c", QColor(0, 0, 0))}) {
    prefs().PutString(QStringLiteral("PrintColor"), QLatin1String(stored));
    EXPECT_EQ(PrintModule::storedOptions(QStringLiteral("Script")).color, expected) << stored;
  }
}

TEST_F(PrintRun, APrintedScriptHasItsPagesAndItsContinuedLabels) {
  // One long scene: the heading opens page 1, so page 2 is the scene's second page.
  const QString text = scene(QStringLiteral("INT. HOUSE"), 200);
  script(text, sceneStyle(200));
  printScript(false);
  EXPECT_EQ(dialogs, 1);
  const QStringList printed = pages();
  ASSERT_GE(printed.size(), 4);
  EXPECT_EQ(printed.size(), PrintModule::layout().laid.Pages);
  EXPECT_TRUE(printed.at(0).startsWith(QStringLiteral("INT. HOUSE")));
  EXPECT_FALSE(printed.at(0).contains(QStringLiteral("CONTINUED:")));
  EXPECT_TRUE(printed.at(0).contains(QStringLiteral("(CONTINUED)")));
  EXPECT_TRUE(printed.at(1).startsWith(QStringLiteral("CONTINUED:"))) << printed.at(1).left(40).toStdString();
  EXPECT_FALSE(printed.at(1).contains(QStringLiteral("CONTINUED: (")));
  EXPECT_TRUE(printed.at(2).contains(QStringLiteral("CONTINUED: (2)")));
  EXPECT_TRUE(printed.at(3).contains(QStringLiteral("CONTINUED: (3)")));
  EXPECT_FALSE(printed.last().contains(QStringLiteral("(CONTINUED)")));
  expectRunEnded();
  // The options of the run are stored.
  EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("001000000000"));
}

TEST_F(PrintRun, ASpeechSplitByAPageBreakCarriesMoreAndTheSpeakersName) {
  const QString lead = scene(QStringLiteral("INT. HOUSE"), 30);
  QString text = lead + CR + QStringLiteral("Bob (V.O.)");
  QString style = sceneStyle(30);
  style += run(int(lead.size()) + 1, elementFlags(3).toLatin1().constData());
  const int speech = int(text.size()) + 1;
  text += CR + QString(QStringLiteral("I keep talking and talking and nobody stops me at all. ")).repeated(40);
  style += run(speech, elementFlags(5).toLatin1().constData());
  script(text, style);
  for (bool smart : {true, false}) {
    main->ScriptField()->SmartBreaks = smart;
    printScript(false);
    const QString all = pages().join(QLatin1Char('\n'));
    EXPECT_EQ(all.contains(QStringLiteral("(MORE)")), smart);
    EXPECT_EQ(all.contains(QStringLiteral("BOB (V.O.) (cont'd)")), smart);
  }
}

TEST_F(PrintRun, NoLabelsOutsideAScreenplay) {
  main->ScriptField()->ScriptFormat = false;
  script(scene(QStringLiteral("INT. HOUSE"), 200), sceneStyle(200));
  printScript(false);
  const QString all = pages().join(QLatin1Char('\n'));
  ASSERT_FALSE(all.isEmpty());
  EXPECT_FALSE(all.contains(QStringLiteral("CONTINUED")));
  main->ScriptField()->ScriptFormat = true;
}

TEST_F(PrintRun, ARangeOfBodyPagesPrintsAfterTheWholeTitlePage) {
  main->TPField()->setTextAndStyle(QStringLiteral("HURRICANE"), {});
  QString text, style;
  for (int n = 1; n <= 5; ++n) {
    // Five scenes of a page each: the page's first line names its scene.
    const QString heading = QStringLiteral("INT. ROOM %1").arg(n);
    const QString piece = scene(heading, 50);
    style += sceneStyle(50, int(text.size()) + (text.isEmpty() ? 0 : 1), heading);
    text += (text.isEmpty() ? QString() : QString(CR)) + piece;
  }
  script(text, style);
  printScript(false, true);
  const QStringList all = pages();
  const int body = PrintModule::layout().laid.Pages;
  ASSERT_GE(body, 5);
  EXPECT_EQ(all.size(), body + 1);
  EXPECT_TRUE(all.at(0).contains(QStringLiteral("HURRICANE")));

  from = 2;
  to = 3;
  printScript(false, true);
  const QStringList ranged = pages();
  ASSERT_EQ(ranged.size(), 3);
  EXPECT_TRUE(ranged.at(0).contains(QStringLiteral("HURRICANE")));
  EXPECT_EQ(ranged.at(1).left(30), all.at(2).left(30));
  EXPECT_EQ(ranged.at(2).left(30), all.at(3).left(30));
}

TEST_F(PrintRun, CancellingTheDialogChangesNothing) {
  script(scene(QStringLiteral("INT. HOUSE"), 5), sceneStyle(5));
  prefs().PutString(QStringLiteral("PrintOutline"), QStringLiteral("111111111111"));
  const QString label = main->StatusBar()->label();
  cancel = true;
  printScript(false);
  EXPECT_EQ(dialogs, 1);
  EXPECT_FALSE(Methods::ProcessingData);
  EXPECT_EQ(main->StatusBar()->label(), label);
  EXPECT_FALSE(main->StatusBar()->ProgressActive);
  EXPECT_EQ(prefs().GetString(QStringLiteral("PrintOutline")), QStringLiteral("111111111111"));
  EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrintRun, APrinterThatCannotStartEndsTheRunWithItsMessage) {
  platform::printDialogHook = [this](QWidget*) -> std::unique_ptr<QPrinter> {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(folders->root() + QStringLiteral("/no/such/folder/out.pdf"));
    return printer;
  };
  script(scene(QStringLiteral("INT. HOUSE"), 5), sceneStyle(5));
  printScript(false);
  EXPECT_EQ(messages, QStringList{QStringLiteral("Print Failed./Output could not be created.")});
  expectRunEnded();
}

TEST_F(PrintRun, TheScratchPadRefusesEmptyRowsBeforeTheDialog) {
  UndoableListbox* pad = main->ScratchPadList();
  int category = -1;
  for (int row = 0; row < pad->ListCount() && category < 0; ++row)
    if (pad->IsFolder(row) && pad->Cell(row, 1).isEmpty()) category = row;
  ASSERT_GE(category, 0);
  pad->setListIndex(category);
  PrintModule::printScratchPad();
  EXPECT_EQ(messages, QStringList{QStringLiteral("Print Cancelled./There are no notes in this category.")});
  // Nothing selected: nothing happens.
  messages.clear();
  pad->setListIndex(-1);
  PrintModule::printScratchPad();
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(dialogs, 0);
  // The deferred action reaches the same road.
  pad->setListIndex(category);
  main->runGlitchTimer(QStringLiteral("PrintScratchPad"));
  settle();
  EXPECT_EQ(messages.size(), 1);
  EXPECT_EQ(dialogs, 0);
}

TEST_F(PrintRun, ThePreviewOpensOnItsFirstPageAtTheFitPageZoom) {
  generated(6);
  printScript(true);
  ASSERT_TRUE(PreviewWindow::exists());
  PreviewWindow* w = PreviewWindow::instance();
  EXPECT_EQ(w->currentPage, 1);
  EXPECT_EQ(w->pagesViewed, 1);
  EXPECT_GE(w->pageCount, 3);
  EXPECT_TRUE(w->fitPage);
  EXPECT_EQ(w->PreviewToolbar()->buttonCount(), 23);
  EXPECT_TRUE(w->PreviewToolbar()->ButtonSelected(QStringLiteral("Single")));
  EXPECT_TRUE(w->PreviewToolbar()->ButtonSelected(QStringLiteral("FitPage")));
  EXPECT_FALSE(w->PreviewToolbar()->ButtonEnabled(QStringLiteral("Previous")));
  EXPECT_TRUE(w->PreviewToolbar()->ButtonEnabled(QStringLiteral("Next")));
  expectRunEnded();

  // Nothing changed: no new pass of the page loop.
  const int passes = PrintModule::state().passes;
  PrintModule::updatePreview();
  PrintModule::updatePreview();
  EXPECT_EQ(PrintModule::state().passes, passes);
  // Another page renders once.
  w->PreviewToolbar_Action(QStringLiteral("Next"));
  EXPECT_EQ(w->currentPage, 2);
  EXPECT_EQ(PrintModule::state().passes, passes + 1);
  EXPECT_FALSE(w->previewCanvas()->pic().isNull());
}

TEST_F(PrintRun, APageSetupChangeRendersAgainAndKeepsTheShownPageInTheDocument) {
  generated(6);
  printScript(true);
  PreviewWindow* w = PreviewWindow::instance();
  const int before = w->pageCount;
  ASSERT_GE(before, 3);
  w->PreviewToolbar_Action(QStringLiteral("Last"));
  EXPECT_EQ(w->currentPage, before);
  const int passes = PrintModule::state().passes;
  // A taller page holds more lines: fewer pages, and the last one is shown.
  main->ScriptField()->PageHeight *= 2;
  PrintModule::updateSettings(true);
  EXPECT_LT(w->pageCount, before);
  EXPECT_EQ(w->currentPage, w->pageCount);
  EXPECT_GT(PrintModule::state().passes, passes);
  EXPECT_FALSE(PrintModule::state().forcePreview);
  main->ScriptField()->PageHeight /= 2;
}

TEST_F(PrintRun, TheScrollBarsAtTheSmallestWindow) {
  generated(2);
  printScript(true);
  PreviewWindow* w = PreviewWindow::instance();
  w->resize(780, 525);
  PrintModule::RunState& s = PrintModule::state();
  const struct {
    int pages, viewed, pw, ph;
    bool v, h;
    int canvasW, canvasH, vMax, vLine, vPage, hMax, hPage;
  } cases[] = {
      {1, 1, 600, 400, false, false, 780, 462, 0, 0, 0, 0, 0},
      {5, 1, 600, 400, true, false, 761, 462, 5, 1, 10, 0, 0},
      {5, 2, 350, 400, true, false, 761, 462, 5, 2, 20, 0, 0},
      {1, 1, 770, 430, true, true, 761, 443, 7, -1, -1, 29, 154},
  };
  for (const auto& c : cases) {
    w->pageCount = c.pages;
    w->pagesViewed = c.viewed;
    w->currentPage = 1;
    s.previewPic = QImage(c.pw, c.ph, QImage::Format_RGB32);
    PrintModule::setScrollbars();
    EXPECT_EQ(w->vScrollbar()->isHidden(), !c.v) << c.pages << " " << c.pw;
    EXPECT_EQ(w->hScrollbar()->isHidden(), !c.h) << c.pages << " " << c.pw;
    EXPECT_EQ(w->previewCanvas()->size(), QSize(c.canvasW, c.canvasH)) << c.pages << " " << c.pw;
    if (c.v) {
      EXPECT_EQ(w->vScrollbar()->geometry(), QRect(761, 36, 19, 462));
      EXPECT_EQ(w->vScrollbar()->minimum(), 1);
      EXPECT_EQ(w->vScrollbar()->maximum(), c.vMax);
      if (c.vLine > 0) {
        EXPECT_EQ(w->vScrollbar()->singleStep(), c.vLine);
        EXPECT_EQ(w->vScrollbar()->pageStep(), c.vPage);
        EXPECT_EQ(w->vScrollbar()->value(), 1);
      }
    } else {
      EXPECT_EQ(w->vScrollbar()->x(), 780);
      EXPECT_FALSE(w->vScrollbar()->isEnabled());
    }
    if (c.h) {
      EXPECT_EQ(w->hScrollbar()->geometry(), QRect(0, 479, 761, 19));
      EXPECT_EQ(w->hScrollbar()->maximum(), c.hMax);
      EXPECT_EQ(w->hScrollbar()->pageStep(), c.hPage);
    } else {
      EXPECT_EQ(w->hScrollbar()->y(), 525);
    }
    EXPECT_FALSE(s.noRenderPreview);
  }
}

TEST_F(PrintRun, AFailedRunLeavesNothingRaisedAndTheNextOneWorks) {
  script(scene(QStringLiteral("INT. HOUSE"), 80), sceneStyle(80));
  // The page loop fails: an element's margin is missing from the settings.
  ElementDictionary saved = main->ScriptField()->elementDict;
  ElementDictionary broken;
  for (const QString& key : saved.keys())
    if (key != QLatin1String("ActionLM")) broken.insert(key, saved.value(key));
  main->ScriptField()->elementDict = broken;
  for (bool preview : {false, true}) {
    EXPECT_THROW(printScript(preview), platform::RuntimeException) << preview;
    expectRunEnded();
  }
  // The assembly fails: a style run past the end of the text.
  main->ScriptField()->elementDict = saved;
  list->setCell(0, StepRow::ScriptStyle, run(9999, elementFlags(2).toLatin1().constData()));
  EXPECT_THROW(printScript(false), platform::RuntimeException);
  expectRunEnded();
  // And the next run prints.
  script(scene(QStringLiteral("INT. HOUSE"), 80), sceneStyle(80));
  printScript(false);
  EXPECT_GE(pages().size(), 2);
  expectRunEnded();
  printScript(true);
  EXPECT_TRUE(PreviewWindow::exists());
  EXPECT_FALSE(PrintModule::state().previewPic.isNull());
}

}  // namespace
