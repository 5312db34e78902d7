// The status bar sections that each view shows, passing messages and progress runs.
#include <QSignalBlocker>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"

using namespace servicetest;

namespace {

struct Expected {
  QString label;
  int width;
  bool clickable;
  QString helpTag;
};

class StatusBarService : public ::testing::Test {
 protected:
  void SetUp() override {
    main = OutlineWindow::instance();
    Methods::setViews.clear();  // no view fills its editors from the steps here
    main->resize(1200, 600);
    main->StatusBar()->setLabel(QStringLiteral("before"), 0);
    ListBox* steps = main->OutlineList();
    // Set up as a bulk change: the step list then loads no editor.
    Methods::ProcessingData = true;
    steps->DeleteAllRows();
    for (int i = 1; i <= 4; ++i) {
      const int row = steps->AddRow(QStringLiteral("%1.").arg(i));
      steps->setCell(row, 1, QStringLiteral("Title %1").arg(i));
    }
    steps->setListIndex(2);
    Methods::ProcessingData = false;
    main->ListPanel()->setValue(0);
    script.scriptFormat = true;
    script.zoom = 1.25;
    script.selElement = 5;
    scene.zoom = 0.75;
    title.zoom = 3.0;  // the step title editor never shows in the bar
    for (auto [role, port] : {std::pair{EditorRole::Script, &script}, {EditorRole::Scene, &scene},
                              {EditorRole::Title, &title}, {EditorRole::Notes, &notes},
                              {EditorRole::Glossary, &glossary}, {EditorRole::TitlePage, &titlePage},
                              {EditorRole::ScratchPad, &scratch}})
      main->setEditorPort(role, port);
  }

  void show(int view) {
    main->TabsPanel()->setValue(view);
    Methods::ShowStatusBar(true);
  }

  void expectSections(const std::vector<Expected>& expected) {
    StatusBarClass* bar = main->StatusBar();
    ASSERT_EQ(bar->sectionCount(), int(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
      const StatusBarClass::Section& s = bar->section(int(i) + 1);
      EXPECT_EQ(s.label, expected[i].label) << "section " << i + 1;
      EXPECT_EQ(s.width, expected[i].width) << "section " << i + 1;
      EXPECT_EQ(s.clickable, expected[i].clickable) << "section " << i + 1;
      EXPECT_EQ(s.helpTag, expected[i].helpTag) << "section " << i + 1;
      EXPECT_EQ(s.hasMenu, expected[i].clickable) << "section " << i + 1;
    }
  }

  OutlineWindow* main = nullptr;
  PortScope scope;
  FakeEditor script, scene, title, notes, glossary, titlePage, scratch;
  const Expected step{QStringLiteral("Step 3 of 4"), 115, false, {}};
  const QString element = QStringLiteral("Change Element"), zoom = QStringLiteral("Change Zoom");
};

TEST_F(StatusBarService, ScriptViewWithScreenplayFormatShowsFiveSectionsFromTheRightEdge) {
  show(1);
  EXPECT_EQ(main->StatusBar()->label(), QStringLiteral("3.  Title 3"));
  expectSections({step,
                  {QStringLiteral("Page 1 of 1"), 115, false, {}},
                  {script.elementInfo, 200, false, {}},
                  {QStringLiteral("Dialogue"), 115, true, element},
                  {QStringLiteral("125%"), 60, true, zoom}});
  // Position 1 stands at the right edge, each later one to its left.
  EXPECT_EQ(main->StatusBar()->sectionLeft(1), main->StatusBar()->width() - 115);
}

TEST_F(StatusBarService, ScriptViewWithoutScreenplayFormatShowsStepPageAndZoom) {
  script.scriptFormat = false;
  show(1);
  expectSections({step, {QStringLiteral("Page 1 of 1"), 115, false, {}}, {QStringLiteral("125%"), 60, true, zoom}});
}

TEST_F(StatusBarService, OutlineAndNotesViewsShowTheirTextEditorsZoom) {
  notes.zoom = 2.0;
  show(0);
  expectSections({step, {QStringLiteral("75%"), 60, true, zoom}});
  show(2);
  expectSections({step, {QStringLiteral("200%"), 60, true, zoom}});
}

TEST_F(StatusBarService, NoSelectedStepKeepsTheLabelAndShowsNoStepSection) {
  // Only a bulk change leaves the list without a selection: any other change brings it back.
  Methods::ProcessingData = true;
  main->OutlineList()->setListIndex(-1);
  Methods::ProcessingData = false;
  show(0);
  EXPECT_EQ(main->StatusBar()->label(), QStringLiteral("before"));
  expectSections({{QStringLiteral("75%"), 60, true, zoom}});
}

TEST_F(StatusBarService, StepSectionOnlyWhileTheListPanelShowsTheStepList) {
  show(2);
  {
    // The list panel turned away from the steps without the view following it.
    const QSignalBlocker quiet(main->ListPanel());
    main->ListPanel()->setValue(1);
  }
  Methods::ShowStatusBar(true);
  EXPECT_EQ(main->StatusBar()->label(), QStringLiteral("3.  Title 3"));
  expectSections({{QStringLiteral("100%"), 60, true, zoom}});
}

TEST_F(StatusBarService, GlossaryAndTitlePageViews) {
  main->GlossaryList()->DeleteAllRows();
  show(3);
  EXPECT_EQ(main->StatusBar()->label(), QStringLiteral("Glossary"));
  expectSections({{QStringLiteral("100%"), 70, true, zoom}});

  main->GlossaryList()->AddRow(QStringLiteral("Beat"));
  main->GlossaryList()->setListIndex(0);
  show(3);
  EXPECT_EQ(main->StatusBar()->label(), QStringLiteral("Beat"));

  titlePage.pageInfo = QStringLiteral("Page 1 of 2");
  show(4);
  EXPECT_EQ(main->StatusBar()->label(), QStringLiteral("Title Page"));
  expectSections({{QStringLiteral("Page 1 of 2"), 115, false, {}}, {QStringLiteral("100%"), 60, true, zoom}});
}

TEST_F(StatusBarService, ScratchPadPathAndLayouts) {
  ListBox* pad = main->ScratchPadList();
  pad->DeleteAllRows();
  pad->AddRow(QStringLiteral("Loose"));  // a note above every category
  pad->AddRow(QStringLiteral("Characters"));
  pad->setCellTag(1, 0, QStringLiteral("folder"));
  pad->AddRow(QStringLiteral("Maggie"));

  struct {
    int row;
    QString path;
  } cases[] = {{-1, QStringLiteral("Scratch Pad")},
               {0, QStringLiteral("Scratch Pad")},
               {1, QStringLiteral("Characters")},
               {2, QStringLiteral("Characters > Maggie")}};
  for (const auto& c : cases) {
    pad->setListIndex(c.row);
    show(5);
    EXPECT_EQ(main->StatusBar()->label(), c.path) << c.row;
  }
  expectSections({{QStringLiteral("100%"), 70, true, zoom}});

  scratch.readOnly = true;
  show(5);
  expectSections({});

  scratch.scriptFormat = true;
  scratch.selElement = 9;  // out of range reads as Action
  show(5);
  expectSections({{QStringLiteral("Page 1 of 1"), 115, false, {}},
                  {scratch.elementInfo, 200, false, {}},
                  {QStringLiteral("Action"), 115, true, element},
                  {QStringLiteral("100%"), 60, true, zoom}});
}

TEST_F(StatusBarService, ProgressRunAndPassingMessages) {
  show(1);
  StatusBarClass* bar = main->StatusBar();
  Methods::ShowStatusBar(false);
  EXPECT_TRUE(bar->ProgressActive);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->sectionCount(), 5);  // kept, not drawn
  bar->setMaximum(10);
  Methods::updateProgressBar(4);
  Methods::updateProgressBar(4);
  EXPECT_EQ(bar->value(), 8);
  Methods::updateProgressBar(5);
  EXPECT_EQ(bar->value(), 10);  // held at the maximum

  Methods::setStatusBar(QStringLiteral("Saving..."));
  EXPECT_FALSE(bar->ProgressActive);
  EXPECT_EQ(bar->label(), QStringLiteral("Saving..."));

  Methods::ShowStatusBar(false);
  Methods::ShowStatusBar(true);
  EXPECT_FALSE(bar->ProgressActive);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_EQ(bar->label(), QStringLiteral("3.  Title 3"));
}

TEST_F(StatusBarService, ZoomPercentagesRoundToWholeNumbers) {
  for (auto [factor, text] : {std::pair{0.75, "75%"}, {2.0, "200%"}, {1.25, "125%"}, {1.004, "100%"}, {0.333, "33%"}}) {
    scene.zoom = factor;
    show(0);
    EXPECT_EQ(main->StatusBar()->section(2).label, QString::fromLatin1(text));
  }
}

}  // namespace
