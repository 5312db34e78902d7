// The print preview opened from the print wizard on the real main window: what it hides and
// brings back, paging, the zoom rules, the zoom box and the page field, the status line, the
// wheel, Print through the wizard, and a failure while it opens.
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QComboBox>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "../mainwindow/MainWindowFixture.h"
#include "AssemblyTestSupport.h"
#include "ScriptGenerator.h"
#include "app/Methods.h"
#include "controls/KillerToolBar.h"
#include "controls/PicCanvas.h"
#include "controls/PreferencePane.h"
#include "controls/StatusBarClass.h"
#include "dialogs/PrintWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PrintModule.h"
#include "output/print/PreviewWindow.h"
#include "output/print/PrintRun.h"
#include "platform/Printer.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

namespace {

class Preview : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.message; };
    platform::printDialogHook = [this](QWidget*) -> std::unique_ptr<QPrinter> {
      ++printed;
      auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
      printer->setOutputFormat(QPrinter::PdfFormat);
      printer->setOutputFileName(folders->root() + QStringLiteral("/printed.pdf"));
      return printer;
    };
  }
  void TearDown() override {
    if (PreviewWindow::exists()) delete PreviewWindow::instance();
    if (PrintWindow::exists()) delete PrintWindow::instance();
    Methods::msgBoxHook = nullptr;
    platform::printDialogHook = nullptr;
    PrintModule::state().doPrint = false;
    output::OutputAssembly& m = PrintModule::output();
    m.ticks.clear();
    m.source = {};
    m.options.clear();
    PrintModule::layout().elements = nullptr;
    MainWindowTest::TearDown();
  }

  void generated(int pages) {
    const testsupport::GeneratedScript s = testsupport::generateScript(pages, 7);
    list->setCell(0, StepRow::Script, s.text);
    list->setCell(0, StepRow::ScriptStyle, s.style);
  }

  // File > Print, Script, Next to the Options page with the title page left out, and Preview.
  PreviewWindow* previewFromWizard() {
    PrintWindow* w = PrintWindow::instance();
    w->show();
    QApplication::processEvents();
    w->ScriptRadioButton->click();
    w->NextButton->click();
    for (const auto& s : w->optionsCanvas->Sections)
      for (const auto& i : s->Items)
        if (i->Name == QLatin1String("titlepage")) i->Value = false;
    w->PreviewButton->click();
    QApplication::processEvents();
    return PreviewWindow::exists() ? PreviewWindow::instance() : nullptr;
  }

  KillerToolBar* bar(PreviewWindow* p) { return p->PreviewToolbar(); }

  QStringList messages;
  int printed = 0;
};

}  // namespace

TEST_F(Preview, OpensOverTheHiddenWizardAndComesBackToItOnClose) {
  generated(6);
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_FALSE(PrintWindow::instance()->isVisible());
  EXPECT_FALSE(main->isVisible());
  EXPECT_EQ(p->currentPage, 1);
  EXPECT_TRUE(bar(p)->ButtonSelected(QStringLiteral("Single")));
  EXPECT_TRUE(bar(p)->ButtonSelected(QStringLiteral("FitPage")));
  EXPECT_FALSE(PrintModule::output().options.has("titlepage"));

  // Close: the deferred action shows the main window and runs the wizard again, on its last page.
  bool wizardBack = false;
  testsupport::whenModal([&](QWidget* modal) {
    auto* w = qobject_cast<PrintWindow*>(modal);
    ASSERT_NE(w, nullptr);
    wizardBack = true;
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(w->NextButton->text(), QStringLiteral("&Print"));
    w->ClosePushButton->click();
  });
  p->PreviewToolbar_Action(QStringLiteral("Close"));
  settle();
  EXPECT_TRUE(wizardBack);
  EXPECT_EQ(printed, 0);
}

TEST_F(Preview, PrintClosesThePreviewAndTheWizardPrintsAsItComesBack) {
  generated(3);
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  testsupport::whenModal([&](QWidget* modal) {
    auto* w = qobject_cast<PrintWindow*>(modal);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    w->ClosePushButton->click();
  });
  p->PreviewToolbar_Action(QStringLiteral("Print"));
  settle();
  EXPECT_EQ(printed, 1);
  EXPECT_FALSE(PrintModule::state().doPrint);
  EXPECT_TRUE(QFileInfo::exists(folders->root() + QStringLiteral("/printed.pdf")));
}

TEST_F(Preview, PagingZoomAndStatus) {
  generated(14);
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  const int n = p->pageCount;
  ASSERT_GE(n, 5);

  // The fit-page zoom of the window's room: 525 - 36 - 27 over a page of 792 + 40.
  p->zoomRatio = 1.5;
  p->PreviewToolbar_Action(QStringLiteral("FitPage"));
  const double room = p->height() - bar(p)->height() - p->statusBar()->height();
  EXPECT_DOUBLE_EQ(p->zoomRatio, room / (PrintModule::layout().page.pageHeight + 40));
  if (p->height() == 525 && bar(p)->height() == 36 && PrintModule::layout().page.pageHeight == 792) {
    EXPECT_DOUBLE_EQ(p->zoomRatio, 462.0 / 832.0);
  }

  // Status line and zoom section at page 3, zoom 1.
  p->zoomRatio = 1.0;
  p->currentPage = 3;
  p->Update();
  settle();
  EXPECT_EQ(p->statusBar()->label(), QStringLiteral("  Page 3 of %1").arg(n));
  ASSERT_EQ(p->statusBar()->sectionCount(), 1);
  EXPECT_EQ(p->statusBar()->section(1).label, QStringLiteral("100%"));
  EXPECT_EQ(p->ZoomMenu()->currentText(), QStringLiteral("100%"));
  EXPECT_EQ(p->GotoField()->Text, QStringLiteral("3"));

  // Two pages: steps of two while they stay in the document, then one, then none.
  struct Step {
    int from;
    const char* action;
    int to;
  } steps[] = {{n - 1, "Next", n}, {n, "Next", n}, {3, "Previous", 1}, {2, "Previous", 1},
               {1, "Previous", 1}, {1, "Next", 3},  {1, "Last", n}};
  p->PreviewToolbar_Action(QStringLiteral("Double"));
  EXPECT_FALSE(bar(p)->ButtonEnabled(QStringLiteral("FitPage")));
  for (const Step& s : steps) {
    p->currentPage = s.from;
    p->PreviewToolbar_Action(QLatin1String(s.action));
    EXPECT_EQ(p->currentPage, s.to) << s.action << " from " << s.from;
  }
  EXPECT_EQ(p->pagesViewed, 2);

  // A zoom below the least goes to 0.25; again, nothing is drawn anew.
  p->PreviewToolbar_Action(QStringLiteral("Single"));
  p->setZoom(0.5);
  p->setZoom(0.1);
  EXPECT_DOUBLE_EQ(p->zoomRatio, 0.25);
  const QString shown = p->statusBar()->label();
  p->currentPage = p->currentPage == 2 ? 3 : 2;  // an update would show it in the status line
  p->setZoom(0.1);
  EXPECT_EQ(p->statusBar()->label(), shown);
  p->setZoom(9.0);
  EXPECT_DOUBLE_EQ(p->zoomRatio, 3.0);
  EXPECT_FALSE(bar(p)->ButtonEnabled(QStringLiteral("ZoomIn")));
  p->PreviewToolbar_Action(QStringLiteral("ZoomOut"));
  EXPECT_DOUBLE_EQ(p->zoomRatio, 2.75);
}

TEST_F(Preview, TheZoomBoxAndThePageFieldTakeTypedValues) {
  generated(8);
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  const int n = p->pageCount;
  ASSERT_GE(n, 3);
  QLineEdit* zoomText = p->ZoomMenu()->lineEdit();
  struct Typed {
    const char* text;
    double zoom;
    const char* shown;
  } cases[] = {{"200", 2.0, "200%"}, {"abc", 0.25, "25%"}, {"0", 0.25, "25%"}, {"9999", 3.0, "300%"},
               {"75%", 0.75, "75%"}};
  for (const Typed& c : cases) {
    p->zoomRatio = 1.0;
    zoomText->setFocus();
    zoomText->selectAll();
    QTest::keyClicks(zoomText, QLatin1String(c.text));
    QTest::keyClick(zoomText, Qt::Key_Return);
    settle();
    EXPECT_DOUBLE_EQ(p->zoomRatio, c.zoom) << c.text;
    EXPECT_EQ(p->ZoomMenu()->currentText(), QLatin1String(c.shown)) << c.text;
    EXPECT_EQ(p->ZoomMenu()->count(), 7) << "a typed zoom is no new row";
  }
  // A typed zoom keeps the fit-page mode; a chosen row ends it; Page Width fits the width.
  EXPECT_TRUE(p->fitPage);
  p->ZoomMenu()->setCurrentIndex(3);
  p->ZoomMenu_Change();
  EXPECT_FALSE(p->fitPage);
  EXPECT_DOUBLE_EQ(p->zoomRatio, 1.0);
  p->PreviewToolbar_Action(QStringLiteral("Double"));
  p->PreviewToolbar_Action(QStringLiteral("FitWidth"));
  EXPECT_EQ(p->pagesViewed, 1);
  EXPECT_TRUE(p->fitWidth);
  EXPECT_DOUBLE_EQ(p->zoomRatio, double(p->width()) / (PrintModule::layout().page.pageWidth + 50));

  // The page field: a page of the document is shown, any other number keeps the page.
  CanvasField* field = p->GotoField();
  for (const auto& [typed, page] : std::vector<std::pair<QString, int>>{
           {QStringLiteral("3"), 3}, {QStringLiteral("0"), 3}, {QString::number(n + 1), 3}, {QString(), 3}}) {
    field->setFocus();
    field->_EditSelectAll_Action();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, typed);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(p->currentPage, page) << typed.toStdString();
    EXPECT_EQ(field->Text, QString::number(page));
  }
  QTest::keyClicks(field, QStringLiteral("12345"));
  EXPECT_LE(field->Text.size(), 3);
}

TEST_F(Preview, TheWheelPagesAndASidewaysSwipeDoesNothing) {
  generated(6);
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  auto wheel = [&](QPoint angle) {
    QWheelEvent e(QPointF(100, 100), p->mapToGlobal(QPointF(100, 100)), QPoint(), angle, Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p, &e);
  };
  p->currentPage = 2;
  p->Update();
  wheel(QPoint(120, 0));
  EXPECT_EQ(p->currentPage, 2) << "sideways";
  wheel(QPoint(0, -120));
  EXPECT_EQ(p->currentPage, 3) << "towards the user";
  wheel(QPoint(0, 120));
  EXPECT_EQ(p->currentPage, 2);
}

TEST_F(Preview, AFailureWhileOpeningLeavesTheWizardUpAndNothingRaised) {
  generated(3);
  // The page loop fails on the preview's first page: an element's margin is missing.
  ElementDictionary saved = main->ScriptField()->elementDict;
  ElementDictionary broken;
  for (const QString& key : saved.keys())
    if (key != QLatin1String("ActionLM")) broken.insert(key, saved.value(key));
  main->ScriptField()->elementDict = broken;
  EXPECT_THROW(previewFromWizard(), platform::RuntimeException);
  EXPECT_FALSE(PreviewWindow::exists());
  EXPECT_TRUE(PrintWindow::instance()->isVisible());
  EXPECT_TRUE(main->isVisible());
  EXPECT_FALSE(PrintModule::state().openingPreview);
  EXPECT_FALSE(PrintModule::state().noRenderPreview);

  // The next preview opens, and a failure inside a later update leaves it usable.
  main->ScriptField()->elementDict = saved;
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  main->ScriptField()->elementDict = broken;
  p->currentPage = 2;
  EXPECT_THROW(p->Update(), platform::RuntimeException);
  EXPECT_FALSE(p->updating);
  main->ScriptField()->elementDict = saved;
  p->PreviewToolbar_Action(QStringLiteral("Next"));
  EXPECT_EQ(p->currentPage, 3);
}

TEST_F(Preview, AButtonsHelpTagShowsAtThePointerAndGoesWithAnEmptyText) {
  generated(2);
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(bar(p)->HelpTagText);
  bar(p)->HelpTagText(bar(p), QStringLiteral("Two Page View"));
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Two Page View"));
  bar(p)->HelpTagText(bar(p), QString());
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 3000));
}

TEST_F(Preview, WhileTheWindowIsResizedTheToolbarRepaintsCheaplyAndTheFitFollowsAtTheEnd) {
  generated(4);
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  settle();
  const double before = p->zoomRatio;
  const int passes = PrintModule::state().passes;
  // Each step of a drag: the toolbar draws its last picture and the view lays out again; the
  // fit-page zoom waits for the end.
  for (const QSize& step : {QSize(820, 600), QSize(860, 680), QSize(900, 760)}) {
    p->resize(step);
    EXPECT_TRUE(bar(p)->resizing) << step.width();
    EXPECT_DOUBLE_EQ(p->zoomRatio, before);
  }
  EXPECT_EQ(PrintModule::state().passes, passes) << "nothing is rendered again at the same zoom";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bar(p)->resizing; }, 3000));
  const double fitted = double(760 - bar(p)->height() - p->statusBar()->height()) / (PrintModule::layout().page.pageHeight + 40);
  EXPECT_DOUBLE_EQ(p->zoomRatio, fitted);
  EXPECT_GT(PrintModule::state().passes, passes);

  // Two pages follow the window at every step.
  p->PreviewToolbar_Action(QStringLiteral("Double"));
  const double twoPages = p->zoomRatio;
  p->resize(1100, 760);
  EXPECT_TRUE(bar(p)->resizing);
  EXPECT_NE(p->zoomRatio, twoPages);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bar(p)->resizing; }, 3000));
  EXPECT_EQ(p->pagesViewed, 2);
}

TEST_F(Preview, TheZoomBoxAndThePageFieldHaveTheirOwnPointersAndKeys) {
  generated(5);
  PreviewWindow* p = previewFromWizard();
  ASSERT_NE(p, nullptr);
  // An I-beam over the zoom box's text, the arrow over its button; the magnifier over the page.
  EXPECT_EQ(p->ZoomMenu()->lineEdit()->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(p->ZoomMenu()->cursor().shape(), Qt::ArrowCursor);
  QEvent enter(QEvent::Enter);
  QApplication::sendEvent(p->previewCanvas(), &enter);
  EXPECT_EQ(p->previewCanvas()->cursor().shape(), Qt::BitmapCursor);

  // The page field is the program's own one-line editor: digits only, Tab on to the zoom box. (The
  // window is made wide enough for the toolbar to show the field.)
  CanvasField* field = p->GotoField();
  p->resize(1200, 700);
  ASSERT_TRUE(QTest::qWaitFor([&] { return field->isVisible() && !bar(p)->resizing; }, 3000));
  p->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p));
  field->setFocus();
  field->_EditSelectAll_Action();
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, QStringLiteral("a2-b"));
  EXPECT_EQ(field->Text, QStringLiteral("2"));
  QTest::keyClick(field, Qt::Key_Tab);
  EXPECT_TRUE(p->ZoomMenu()->lineEdit()->hasFocus() || p->ZoomMenu()->hasFocus());
  EXPECT_EQ(p->currentPage, 1) << "Tab shows no page";

  // Edit keys work in the field while the main window and its menus are hidden.
  field->setFocus();
  field->setText(QStringLiteral("4"), false);
  ASSERT_EQ(QApplication::focusWidget(), field);
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(field->TextSelected);
  QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("4"));
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_TRUE(field->Text.isEmpty());
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(field->Text, QStringLiteral("4"));
  QTest::keyClick(field, Qt::Key_Return);
  EXPECT_EQ(p->currentPage, 4);
}

TEST_F(Preview, TwoPagesWithTheTitlePageShowTheSamePagesAsOneAtATime) {
  generated(3);
  PrintWindow* wizard = PrintWindow::instance();
  wizard->show();
  QApplication::processEvents();
  wizard->ScriptRadioButton->click();
  wizard->NextButton->click();
  for (const auto& s : wizard->optionsCanvas->Sections)
    for (const auto& i : s->Items)
      if (i->Name == QLatin1String("titlepage")) i->Value = true;
  wizard->PreviewButton->click();
  QApplication::processEvents();
  ASSERT_TRUE(PreviewWindow::exists());
  PreviewWindow* p = PreviewWindow::instance();
  PrintModule::RunState& s = PrintModule::state();
  ASSERT_TRUE(PrintModule::output().options.has("titlepage"));
  const int n = p->pageCount;
  ASSERT_GE(n, 3) << "a title page and the body";

  // Two pages from each start, then one page at a time at the zoom two pages took.
  p->PreviewToolbar_Action(QStringLiteral("Double"));
  // The scroll bar the first two-page pass shows narrows the canvas the zoom is fitted to.
  p->Update();
  const double zoom = p->zoomRatio;
  QList<std::pair<QImage, QImage>> twos{{}};
  for (int start = 1; start <= n; ++start) {
    p->currentPage = start;
    p->Update();
    ASSERT_DOUBLE_EQ(p->zoomRatio, zoom) << start;
    twos << std::pair(s.previewPic.copy(), s.previewPic2.copy());
  }
  QList<QImage> single{QImage()};
  p->setZoom(zoom);
  for (int page = 1; page <= n; ++page) {
    p->currentPage = page;
    p->Update();
    single << s.previewPic.copy();
  }
  EXPECT_NE(single.at(1), single.at(2)) << "the title page is not the first body page";

  // The title page beside the first body page, then body pages in pairs; past the last page the
  // second picture stays blank.
  QImage blank = single.at(1).copy();
  blank.fill(Qt::white);
  for (int start = 1; start <= n; ++start) {
    EXPECT_EQ(twos.at(start).first, single.at(start)) << start;
    EXPECT_EQ(twos.at(start).second, start < n ? single.at(start + 1) : blank) << start;
  }
}
