// The view editors in the real main window: what a writer types reaches the step it was typed
// into when the editor loses the focus, the project is marked modified at once, and the status
// bar follows the caret after every key and click.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "project/ProjectSections.h"
#include "undo/UndoableListbox.h"

namespace {

class FieldEvents : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
    ASSERT_GE(list->ListIndex(), 0);
  }

  void clickInto(CanvasField* f, QPoint at = QPoint(30, 20)) {
    QTest::mouseClick(f, Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QApplication::processEvents();
  }
  QString cell(int column) const { return list->Cell(list->ListIndex(), column); }
  QString section(int n) const {
    StatusBarClass* bar = main->StatusBar();
    return n <= bar->sectionCount() ? bar->section(n).label : QStringLiteral("<no section %1>").arg(n);
  }
};

// Screenplay text long enough for several pages: a heading, then action paragraphs, with a
// character and dialogue in the middle of the first page.
void loadLongScript(CanvasField* script) {
  // One paragraph record: position, plain style, the element, its flags.
  auto record = [](int position, int element) {
    return QString::number(position) + QStringLiteral("|0000000000000") + QString::number(element) +
           QStringLiteral("100000.000.00") + QChar(0x00AC);
  };
  QString text = QStringLiteral("INT. HOUSE - DAY");
  QString style = record(1, 1);
  auto add = [&](const QString& paragraph, int element) {
    // A paragraph's record sits on the return that opens it.
    style += record(int(text.size()) + 1, element);
    text += QChar(13) + paragraph;
  };
  add(QStringLiteral("MARY"), 3);
  add(QStringLiteral("Hello."), 5);
  for (int i = 0; i < 160; ++i) add(QStringLiteral("The rain goes on and on, line %1.").arg(i), 2);
  script->setTextAndStyle(text, style);
}

}  // namespace

TEST_F(FieldEvents, TheStatusBarFollowsTheScriptCaretAfterEveryKeyAndClick) {
  view(1);
  CanvasField* script = main->ScriptField();
  ASSERT_TRUE(script->ScriptFormat);
  loadLongScript(script);
  clickInto(script);
  Methods::ShowStatusBar(true);
  ASSERT_GE(main->StatusBar()->sectionCount(), 4);

  // After each move the sections say what the editor says of its caret now.
  auto expectFollows = [&](const char* step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(section(2), script->getPageInfo());
    EXPECT_EQ(section(3), script->getElementInfo());
    EXPECT_EQ(section(4), UtilityModule::GetElementAsString(script->SelElement));
  };

  press(Qt::Key_Home, Qt::ControlModifier);
  expectFollows("start");
  EXPECT_EQ(section(4), QStringLiteral("Scene Heading"));
  const QString firstPage = section(2);
  EXPECT_TRUE(firstPage.startsWith(QStringLiteral("Page 1 of "))) << firstPage.toStdString();

  press(Qt::Key_Down);
  expectFollows("down to the character");
  EXPECT_EQ(section(4), QStringLiteral("Character"));
  press(Qt::Key_Down);
  expectFollows("down to the dialogue");
  EXPECT_EQ(section(4), QStringLiteral("Dialogue"));

  press(Qt::Key_End, Qt::ControlModifier);
  expectFollows("end");
  EXPECT_EQ(section(4), QStringLiteral("Action"));
  EXPECT_NE(section(2), firstPage);
  const QStringList words = section(2).split(QLatin1Char(' '));
  ASSERT_EQ(words.size(), 4);
  EXPECT_EQ(words[1], words[3]) << "the caret is on the last page";
  EXPECT_GT(words[3].toInt(), 1);

  type(QStringLiteral("x"));
  expectFollows("typing");

  press(Qt::Key_Home, Qt::ControlModifier);
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  press(Qt::Key_Down);
  expectFollows("into the action");
  clickInto(script, QPoint(200, 40));
  expectFollows("click near the top");
  EXPECT_EQ(section(2), firstPage);
}

TEST_F(FieldEvents, TheTitlePagesPageInformationGoesToItsOwnSection) {
  view(4);
  CanvasField* tp = main->TPField();
  clickInto(tp);
  type(QStringLiteral("A TITLE"));
  EXPECT_EQ(section(1), tp->getPageInfo());
  EXPECT_TRUE(section(1).startsWith(QStringLiteral("Page 1 of ")));
  // Editing the title page marks the project modified and leaves the steps alone.
  EXPECT_TRUE(Methods::ProjectModified);
  const QStringList before = {cell(1), cell(3), cell(6), cell(8)};
  view(0);
  EXPECT_EQ((QStringList{cell(1), cell(3), cell(6), cell(8)}), before);
}

TEST_F(FieldEvents, ReturnAndTabMoveThroughTheOutlineBandWritingEachEditorBack) {
  view(0);
  CanvasField* title = main->TitleField();
  CanvasField* outline = main->SceneField();
  clickInto(title);
  type(QStringLiteral("Arrival"));
  // Modified at the first key; the row keeps its text until the editor lets go.
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_EQ(cell(StepRow::Title), QString());
  press(Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), outline);
  EXPECT_EQ(main->ActiveField, 2);
  EXPECT_EQ(cell(StepRow::Title), QStringLiteral("Arrival"));
  EXPECT_EQ(cell(StepRow::TitleStyle), title->getStyle());
  EXPECT_FALSE(cell(StepRow::TitleStyle).isEmpty());

  type(QStringLiteral("She comes home."));
  EXPECT_EQ(cell(StepRow::Outline), QString());
  press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), title);
  EXPECT_EQ(main->ActiveField, 1);
  EXPECT_EQ(cell(StepRow::Outline), QStringLiteral("She comes home."));
  EXPECT_EQ(cell(StepRow::OutlineStyle), outline->getStyle());
  EXPECT_EQ(outline->Text, QStringLiteral("She comes home.")) << "Tab inserts nothing";
}

TEST_F(FieldEvents, TheTitleIsStoredInCapitalsOnlyUnderTheSceneHeadingFormat) {
  view(0);
  CanvasField* title = main->TitleField();
  const struct {
    bool slug;
    const char* stored;
  } cases[] = {{true, "INT. KITCHEN - NIGHT"}, {false, "int. kitchen - night"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.slug);
    clickInto(title);
    press(Qt::Key_A, Qt::ControlModifier);
    title->SlugFormat = c.slug;
    type(QStringLiteral("int. kitchen - night"));
    const QString typed = title->Text;
    press(Qt::Key_Return);
    EXPECT_EQ(cell(StepRow::Title), c.slug ? typed.toUpper() : typed);
    EXPECT_EQ(cell(StepRow::Title).compare(QString::fromLatin1(c.stored), Qt::CaseInsensitive), 0);
  }
  title->SlugFormat = false;
}

TEST_F(FieldEvents, ScriptAndNotesGoBackIntoTheStepWhenTheFocusLeaves) {
  const struct {
    int view;
    CanvasField* (OutlineWindow::*editor)() const;
    int text, style, active;
  } cases[] = {{1, &OutlineWindow::ScriptField, StepRow::Script, StepRow::ScriptStyle, 3},
               {2, &OutlineWindow::NotesField, StepRow::Notes, StepRow::NotesStyle, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    Methods::ProjectModified = false;
    view(c.view);
    CanvasField* f = (main->*c.editor)();
    clickInto(f);
    EXPECT_EQ(main->ActiveField, c.active);
    type(QStringLiteral("Words"));
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_EQ(cell(c.text), QString());
    // The focus leaves for the step list.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
    QApplication::processEvents();
    EXPECT_NE(QApplication::focusWidget(), f);
    EXPECT_TRUE(cell(c.text).contains(QStringLiteral("Words"))) << cell(c.text).toStdString();
    EXPECT_EQ(cell(c.text), f->Text);
    EXPECT_EQ(cell(c.style), f->getStyle());
  }
}

TEST_F(FieldEvents, NoStepTakesTheTextWhileABulkOperationRunsOrInTheJoinedScript) {
  view(1);
  CanvasField* script = main->ScriptField();
  for (const bool full : {false, true}) {
    SCOPED_TRACE(full);
    clickInto(script);
    type(QStringLiteral("Lost"));
    Methods::ProcessingData = !full;
    script->FullContentMode = full;
    main->TitleField()->setFocus();
    QApplication::processEvents();
    Methods::ProcessingData = false;
    script->FullContentMode = false;
    EXPECT_EQ(cell(StepRow::Script), QString());
    script->setTextAndStyle(QString(), QString());
  }
}

TEST_F(FieldEvents, TheToolbarFollowsTheSelection) {
  view(0);
  KillerToolBar* bar = main->topToolbar();
  CanvasField* title = main->TitleField();
  clickInto(title);
  type(QStringLiteral("Plain"));
  EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("cut")));
  press(Qt::Key_A, Qt::ControlModifier);
  EXPECT_TRUE(bar->ButtonEnabled(QStringLiteral("cut")));
  EXPECT_TRUE(bar->ButtonEnabled(QStringLiteral("copy")));
  EXPECT_EQ(bar->ButtonSelected(QStringLiteral("bold")), title->SelBold);
  press(Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(bar->ButtonSelected(QStringLiteral("bold")), title->SelBold);
  // The title always reads as left-aligned.
  EXPECT_TRUE(bar->ButtonSelected(QStringLiteral("left")));
  EXPECT_FALSE(bar->ButtonSelected(QStringLiteral("center")));
  // Leaving with a selection turns cut and copy off; the outline editor shows its own alignment.
  CanvasField* outline = main->SceneField();
  clickInto(outline);
  EXPECT_FALSE(title->TextSelected) << "one band editor shows a selection at a time";
  type(QStringLiteral("Centred"));
  outline->setAlignment(1);
  press(Qt::Key_Left);
  // A key owes its selection change to the redraw after typing.
  EXPECT_TRUE(QTest::qWaitFor([bar] { return bar->ButtonSelected(QStringLiteral("center")); }, 3000));
  EXPECT_FALSE(bar->ButtonSelected(QStringLiteral("left")));
}

TEST_F(FieldEvents, AnEmptyTitleTakesTheWindowsTitleStyleOnEveryClick) {
  view(0);
  CanvasField* title = main->TitleField();
  main->StyleBold = true;
  main->StyleColor = QColor(200, 0, 0);
  title->SelBold = false;
  title->SelColor = Qt::black;
  clickInto(title);
  EXPECT_TRUE(title->SelBold);
  EXPECT_EQ(title->SelColor, QColor(200, 0, 0));
}

TEST_F(FieldEvents, CheckGlossaryFindsTheFirstTermBeginningWithTheSelection) {
  main->LoadGlossary();
  ListBox* glossary = main->GlossaryList();
  ASSERT_GT(glossary->ListCount(), 2);
  const QString term = glossary->Cell(2, 0);
  QString shown;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) {
    shown = r.title + '|' + r.message + '|' + r.explanation + '|' + r.caption;
  };
  view(1);
  CanvasField* script = main->ScriptField();
  ASSERT_TRUE(script->CustomMenu.contains(QStringLiteral("Check Glossary")));
  ASSERT_TRUE(script->CustomMenu.contains(QStringLiteral("Send to Scratch Pad")));
  clickInto(script);

  // No selection: nothing happens.
  script->MenuAction(script, QStringLiteral("Check Glossary"));
  EXPECT_EQ(main->TabsPanel()->Value(), 1);
  EXPECT_TRUE(shown.isEmpty());

  // A selection matching no term says so.
  type(QStringLiteral("Zzqx"));
  press(Qt::Key_A, Qt::ControlModifier);
  script->MenuAction(script, QStringLiteral("Check Glossary"));
  EXPECT_EQ(shown, QStringLiteral("Glossary Check Complete|Glossary Check Complete|"
                                  "No definitions were found for that selection.|&OK"));
  EXPECT_EQ(main->TabsPanel()->Value(), 1);

  // The term in other letters, with spaces round it and a second line: the term is found.
  press(Qt::Key_Delete);
  type(QStringLiteral("  ") + term.toLower());
  press(Qt::Key_Return);
  type(QStringLiteral("more"));
  press(Qt::Key_A, Qt::ControlModifier);
  shown.clear();
  script->MenuAction(script, QStringLiteral("Check Glossary"));
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(main->TabsPanel()->Value(), 3);
  const int found = glossary->ListIndex();
  ASSERT_GE(found, 0);
  EXPECT_TRUE(glossary->Cell(found, 0).startsWith(term, Qt::CaseInsensitive));
  for (int row = 0; row < found; ++row)
    EXPECT_FALSE(glossary->Cell(row, 0).startsWith(term, Qt::CaseInsensitive)) << "first match";
}

TEST_F(FieldEvents, AZoomChangeBecomesTheViewsPreferenceAndShows) {
  const struct {
    int view;
    CanvasField* (OutlineWindow::*editor)() const;
    const char* pref;
    QString OutlineWindow::*fileZoom;
    int zoomSection;
  } cases[] = {{4, &OutlineWindow::TPField, "TitlePageZoom", &OutlineWindow::fileTitlePageZoom, 2},
               {1, &OutlineWindow::ScriptField, "ScriptZoom", &OutlineWindow::fileScriptZoom, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pref);
    view(c.view);
    CanvasField* f = (main->*c.editor)();
    main->*c.fileZoom = QStringLiteral("75%");
    f->Zoom = 1.25f;
    f->UpdateField(f, QStringLiteral("Zoom"));
    EXPECT_EQ(App::instance()->mPrefs->GetString(QString::fromLatin1(c.pref)), QStringLiteral("125%"));
    EXPECT_TRUE((main->*c.fileZoom).isEmpty());
    EXPECT_EQ(section(c.zoomSection), QStringLiteral("125%"));
    // Other keywords change nothing.
    f->Zoom = 2.0f;
    f->UpdateField(f, QStringLiteral("Other"));
    EXPECT_EQ(App::instance()->mPrefs->GetString(QString::fromLatin1(c.pref)), QStringLiteral("125%"));
  }
}

TEST_F(FieldEvents, TypingUnderARunningSpellingCheckTellsTheCheckWhatChanged) {
  view(0);
  CanvasField* title = main->TitleField();
  CanvasField* outline = main->SceneField();
  Methods::SpellOpen = true;
  Methods::spellCheckField = outline;
  const struct {
    CanvasField* typedInto;
    bool resume, titleChanged;
  } cases[] = {{title, false, true}, {outline, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typedInto == title ? "title" : "outline");
    Methods::resumeCheck = Methods::spellCheckTitle = false;
    clickInto(c.typedInto);
    type(QStringLiteral("x"));
    EXPECT_EQ(Methods::resumeCheck, c.resume);
    EXPECT_EQ(Methods::spellCheckTitle, c.titleChanged);
  }
  Methods::SpellOpen = false;
  Methods::spellCheckField = nullptr;
  Methods::resumeCheck = Methods::spellCheckTitle = false;
}

TEST_F(FieldEvents, LeavingAnEditorWithASelectionTurnsCutAndCopyOff) {
  KillerToolBar* bar = main->topToolbar();
  const struct {
    int view;
    CanvasField* (OutlineWindow::*editor)() const;
  } cases[] = {{0, &OutlineWindow::SceneField}, {1, &OutlineWindow::ScriptField},
               {2, &OutlineWindow::NotesField}, {4, &OutlineWindow::TPField}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.view);
    view(c.view);
    CanvasField* f = (main->*c.editor)();
    clickInto(f);
    type(QStringLiteral("Some words"));
    press(Qt::Key_A, Qt::ControlModifier);
    ASSERT_TRUE(bar->ButtonEnabled(QStringLiteral("copy")));
    // The focus goes nowhere in particular: the title page has no step list beside it to click.
    f->clearFocus();
    QApplication::processEvents();
    ASSERT_FALSE(f->hasFocus());
    EXPECT_FALSE(main->SelectedText);
    EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("cut")));
    EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("copy")));
  }
}
