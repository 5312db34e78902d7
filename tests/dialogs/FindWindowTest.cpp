// The Find window on the real main window: opened by the Edit menu's opener, typed into with
// real keys, its buttons driving the project's real search and replace-alls over a project of
// steps, its scope following the views, and its Go To tab jumping to steps and pages.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "../mainwindow/MainWindowFixture.h"
#include "ScriptGenerator.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PagePanel.h"
#include "dialogs/FindWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "mainwindow/ToolWindows.h"
#include "platform/ScopedFlag.h"
#include "project/ProjectSections.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

using mainwindowtest::Road;
using mainwindowtest::Start;

namespace {

struct Step {
  const char* title;
  const char* script;
};

class FindWindowTest : public mainwindowtest::MainWindowTest {
 protected:
  FindWindowTest() : MainWindowTest({Road::StartUp, QSize(780, 525)}) {}
  void SetUp() override {
    Methods::findWord.clear();
    Methods::replaceWord.clear();
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { boxes << r; };
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Methods::findWord.clear();
    Methods::replaceWord.clear();
  }

  // The steps, loaded as a bulk operation loads them, step 1 selected, an empty history.
  void steps(std::initializer_list<Step> rows) {
    std::vector<mainwindowtest::StepText> texts;
    for (const Step& s : rows) texts.push_back({s.title, "", s.script});
    loadSteps(texts);
    settle();
  }
  void numberedSteps(int n) {
    Methods::ProcessingData = true;
    list->DeleteAllRows();
    for (int k = 1; k <= n; ++k) {
      const int row = list->AddRow(QString::number(k) + QLatin1Char('.'));
      list->setCell(row, StepRow::Title, QStringLiteral("step %1").arg(k));
    }
    list->setListIndex(0);
    Methods::ProcessingData = false;
    main->loadStepEditors();
    main->setStepCanvas(1);
    main->ResetUndo();
    settle();
  }
  // The window as Edit > Find (pane 0) or Edit > Go To (pane 1) opens it.
  FindWindow* open(int pane = 0) {
    main->showFind(pane);
    settle();
    EXPECT_TRUE(Methods::FindOpen);
    w = FindWindow::instance();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    settle();
    return w;
  }
  void close() {
    w->close();
    settle();
    w = nullptr;
  }
  void type(QWidget* target, const QString& text) {
    QTest::keyClicks(target, text);
    settle();
  }
  void click(QAbstractButton* b) {
    QTest::mouseClick(b, Qt::LeftButton);
    settle();
  }
  QString lastBox() const { return boxes.isEmpty() ? QString() : boxes.last().explanation; }
  QString undoText() {
    main->uMgr.HasUndo();
    return UndoStack::EditUndo()->text();
  }
  QStringList scripts() {
    main->SaveData();
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r) out << list->Cell(r, StepRow::Script);
    return out;
  }
  // "row:start+length" of the searched editor's selection.
  QString hit() const {
    const CanvasField* f = Methods::SearchField;
    if (!f) return QStringLiteral("none");
    return QStringLiteral("%1:%2+%3").arg(list->ListIndex()).arg(f->SelStart).arg(f->TextSelected ? f->SelLength : 0);
  }

  FindWindow* w = nullptr;
  QList<Methods::MsgBoxRequest> boxes;
};

}  // namespace

// ---- The window, its opening and its reopening ----

TEST_F(FindWindowTest, OpensAsAFloatingWindowInItsLaidOutStateAndKeepsItsTextsAcrossAReopen) {
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Find & Replace"));
  EXPECT_EQ(w->size(), QSize(452, 225));
  EXPECT_EQ(w->windowType(), Qt::Tool);
  EXPECT_EQ(w->parentWidget(), main);
  EXPECT_TRUE(w->FindField->Text.isEmpty());
  EXPECT_TRUE(w->ReplaceField->Text.isEmpty());
  EXPECT_TRUE(w->wholeWordCheckbox->isChecked());
  EXPECT_FALSE(w->caseCheckBox->isChecked());
  EXPECT_TRUE(w->StartRadioButton->isChecked());
  for (QPushButton* b : {w->FindButton, w->ReplaceButton, w->ReplaceAllButton, w->StartOverButton})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_EQ(QApplication::focusWidget(), w->FindField);

  type(w->FindField, QStringLiteral("abc"));
  EXPECT_TRUE(w->FindButton->isEnabled());
  EXPECT_TRUE(w->ReplaceAllButton->isEnabled());
  QTest::keyClick(w->FindField, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->ReplaceField);
  type(w->ReplaceField, QStringLiteral("xyz"));
  click(w->caseCheckBox);
  click(w->wholeWordCheckbox);
  close();
  EXPECT_FALSE(Methods::FindOpen);
  EXPECT_FALSE(FindWindow::exists());

  open();
  EXPECT_EQ(w->FindField->Text, QStringLiteral("abc"));
  EXPECT_TRUE(w->FindField->TextSelected);
  EXPECT_EQ(w->FindField->SelLength, 3);
  EXPECT_TRUE(w->FindButton->isEnabled());
  EXPECT_TRUE(w->ReplaceAllButton->isEnabled());
  EXPECT_EQ(w->ReplaceField->Text, QStringLiteral("xyz"));
  EXPECT_FALSE(w->ReplaceField->TextSelected);
  EXPECT_TRUE(w->wholeWordCheckbox->isChecked()) << "the switches start afresh";
  EXPECT_FALSE(w->caseCheckBox->isChecked());
  EXPECT_FALSE(w->uMgr.HasUndo()) << "a new window has nothing to undo";

  // A cleared find text is kept as empty: the buttons stay off next time.
  QTest::keyClick(w->FindField, Qt::Key_Backspace);
  close();
  open();
  EXPECT_TRUE(w->FindField->Text.isEmpty());
  EXPECT_FALSE(w->FindButton->isEnabled());
}

TEST_F(FindWindowTest, TheTabsRetitleTheWindowAndMoveTheKeyboard) {
  open(1);
  EXPECT_EQ(w->FindPanel->currentIndex(), 1);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Goto"));
  EXPECT_TRUE(w->GotoMenu->hasFocus());
  EXPECT_FALSE(w->FindField->isVisible());
  w->FindPanel->setCurrentIndex(0);
  settle();
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Find & Replace"));
  EXPECT_EQ(QApplication::focusWidget(), w->FindField);
  EXPECT_EQ(w->FindPanel->tabText(0), QStringLiteral("Find / Replace"));
  EXPECT_EQ(w->FindPanel->tabText(1), QStringLiteral("Go To"));
  // The opener on an open window switches its pane.
  main->showFind(1);
  settle();
  EXPECT_EQ(FindWindow::instance(), w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Goto"));
}

TEST_F(FindWindowTest, UndoInTheWindowTakesBackItsOwnTypingAndLeavesTheProject) {
  steps({{"one", "a script line"}});
  open();
  const QStringList before = scripts();
  type(w->FindField, QStringLiteral("abc"));
  ASSERT_EQ(QApplication::activeWindow(), w);
  QTest::keyClick(w->FindField, Qt::Key_Z, Qt::ControlModifier);
  settle();
  EXPECT_TRUE(w->FindField->Text.isEmpty());
  EXPECT_EQ(scripts(), before);
  QTest::keyClick(w->FindField, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  settle();
  EXPECT_EQ(w->FindField->Text, QStringLiteral("abc"));
}

TEST_F(FindWindowTest, TheFieldsHoldFiftyCharactersOnOneLineWhateverArrives) {
  open();
  type(w->FindField, QString(51, QLatin1Char('x')));
  EXPECT_EQ(w->FindField->Text.size(), 50);
  EXPECT_TRUE(boxes.isEmpty()) << "the limit is silent";

  // A paste with line ends and more than fits.
  QTest::keyClick(w->ReplaceField, Qt::Key_Tab);
  w->ReplaceField->setFocus();
  QApplication::clipboard()->setText(QStringLiteral("first line\nsecond line\r\n") + QString(60, QLatin1Char('y')));
  QTest::keyClick(w->ReplaceField, Qt::Key_V, Qt::ControlModifier);
  settle();
  EXPECT_LE(w->ReplaceField->Text.size(), 50);
  EXPECT_FALSE(w->ReplaceField->Text.contains(QChar(13)));
  EXPECT_FALSE(w->ReplaceField->Text.contains(QChar(10)));
  EXPECT_TRUE(w->ReplaceField->Text.startsWith(QStringLiteral("first line")));
}

TEST_F(FindWindowTest, OpeningClosesOnlyTheOtherToolWindowsThatAreOpen) {
  QStringList closed;
  ToolWindows::closeSpellWindow = [&] { closed << QStringLiteral("spell"); };
  ToolWindows::closeThesaurusWindow = [&] { closed << QStringLiteral("thesaurus"); };
  ToolWindows::closeSymbolWindow = [&] { closed << QStringLiteral("symbol"); };
  ToolWindows::closeNamesWindow = [&] { closed << QStringLiteral("names"); };
  Methods::SpellOpen = true;
  Methods::namesOpen = true;
  open();
  Methods::SpellOpen = false;
  Methods::namesOpen = false;
  EXPECT_EQ(closed, (QStringList{"spell", "names"}));
}

TEST_F(FindWindowTest, TabMovesBetweenTheFieldsSelectingOnlyTheReplacement) {
  open();
  type(w->FindField, QStringLiteral("one"));
  QTest::keyClick(w->FindField, Qt::Key_Tab);
  type(w->ReplaceField, QStringLiteral("two"));
  QTest::keyClick(w->ReplaceField, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->FindField);
  EXPECT_FALSE(w->FindField->TextSelected);
  QTest::keyClick(w->FindField, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->ReplaceField);
  EXPECT_EQ(w->ReplaceField->SelLength, 3) << "the replacement is selected whole";
  EXPECT_EQ(w->FindField->Text, QStringLiteral("one")) << "Tab types nothing";
  // Only one of the two shows a selection.
  w->FindField->setSelection(1, 3, true);
  w->FindField->setFocus();
  settle();
  EXPECT_FALSE(w->ReplaceField->TextSelected);
}

// ---- Find and replace ----

TEST_F(FindWindowTest, FindNextWalksTheStepsAndEndsWithTheSearchesMessage) {
  steps({{"one", "a cat sat"}, {"two", "no dog"}, {"three", "cat and cat"}});
  view(1);
  open();
  // Blanks alone: Return searches nothing.
  type(w->FindField, QStringLiteral("  "));
  QTest::keyClick(w->FindField, Qt::Key_Return);
  settle();
  EXPECT_TRUE(boxes.isEmpty());
  EXPECT_FALSE(Methods::FoundWord);
  QTest::keyClick(w->FindField, Qt::Key_Backspace);
  QTest::keyClick(w->FindField, Qt::Key_Backspace);

  type(w->FindField, QStringLiteral("cat"));
  QTest::keyClick(w->FindField, Qt::Key_Return);
  settle();
  EXPECT_EQ(hit(), QStringLiteral("0:3+3"));
  EXPECT_TRUE(w->ReplaceButton->isEnabled());
  EXPECT_TRUE(w->StartOverButton->isEnabled());
  click(w->FindButton);
  EXPECT_EQ(hit(), QStringLiteral("2:1+3"));
  click(w->FindButton);
  EXPECT_EQ(hit(), QStringLiteral("2:9+3"));
  click(w->FindButton);
  EXPECT_EQ(lastBox(), QStringLiteral("No more occurrences of \"cat\" in the text."));
  EXPECT_EQ(boxes.last().parent, w);
  EXPECT_TRUE(w->FindField->TextSelected) << "the find text is selected for the next one";
}

TEST_F(FindWindowTest, ANewFindTextBeginsAtTheStepOfTheLastHitAndStartOverAtTheFirst) {
  steps({{"1", "bird"}, {"2", "x"}, {"3", "x"}, {"4", "x"}, {"5", "wolf bird"}, {"6", "wolf"}});
  view(1);
  open();
  type(w->FindField, QStringLiteral("wolf"));
  click(w->FindButton);
  EXPECT_EQ(hit(), QStringLiteral("4:1+4"));
  // The new text starts a new pass in the fifth step.
  for (int i = 0; i < 4; ++i) QTest::keyClick(w->FindField, Qt::Key_Backspace);
  type(w->FindField, QStringLiteral("bird"));
  EXPECT_TRUE(Methods::NewSearch);
  EXPECT_EQ(Methods::SearchStartIndex, 4);
  click(w->FindButton);
  EXPECT_EQ(hit(), QStringLiteral("4:6+4"));
  // Start Over with the first scope button: from step 1.
  click(w->StartOverButton);
  EXPECT_EQ(hit(), QStringLiteral("0:1+4"));
}

TEST_F(FindWindowTest, TheCurrentStepWithNoRowSelectedCountsAsTheFirst) {
  steps({{"1", "owl"}, {"2", "owl"}});
  view(1);
  open();
  type(w->FindField, QStringLiteral("owl"));
  click(w->StepRadioButton);
  Methods::ProcessingData = true;  // keeps the list from choosing a row again
  list->setListIndex(-1);
  Methods::ProcessingData = false;
  ASSERT_EQ(list->ListIndex(), -1);
  w->StepRadioButton_Action();
  EXPECT_EQ(Methods::SearchStartIndex, 0);
  Methods::SearchStartIndex = 1;
  w->StartOverButton_Action();
  settle();
  EXPECT_EQ(hit(), QStringLiteral("0:1+3"));
}

TEST_F(FindWindowTest, ReplaceCarriesTheLetterCaseAsOneReplaceTextEach) {
  struct Case {
    const char* selected;
    const char* replacement;
    const char* expected;
  } cases[] = {
      {"JOHN", "Mary", "MARY"}, {"John", "mary", "Mary"}, {"john", "Mary", "Mary"},
      {"42", "abc", "ABC"},     {"J", "mary", "MARY"},
  };
  App::prefs()->PutBoolean(QStringLiteral("AutoFind"), false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    const QString selected = QString::fromLatin1(c.selected);
    const QByteArray text = QByteArray("x ") + c.selected + " y";
    steps({{"1", text.constData()}});
    view(1);
    open();
    w->FindField->setText(selected, false);
    w->ReplaceField->setText(QString::fromLatin1(c.replacement), false);
    CanvasField* script = main->ScriptField();
    Methods::SearchField = script;
    script->setSelection(3, int(selected.size()), true);
    w->setSearchField(true);
    ASSERT_TRUE(w->ReplaceButton->isEnabled()) << script->Text.toStdString() << " " << script->TextSelected << script->SelLength;
    click(w->ReplaceButton);
    EXPECT_EQ(script->Text, QStringLiteral("x ") + QString::fromLatin1(c.expected) + QStringLiteral(" y"));
    EXPECT_EQ(undoText(), QStringLiteral("Undo Replace Text"));
    EXPECT_FALSE(w->ReplaceButton->isEnabled()) << "AutoFind off: no search, no selection left";
    EXPECT_TRUE(boxes.isEmpty());
    close();
  }
}

TEST_F(FindWindowTest, AnEmptyReplacementRemovesTheOccurrenceAndAutoFindGoesOn) {
  steps({{"1", "red fox and red hen"}});
  view(1);
  open();
  type(w->FindField, QStringLiteral("red"));
  click(w->FindButton);
  ASSERT_EQ(hit(), QStringLiteral("0:1+3"));
  click(w->ReplaceButton);
  EXPECT_EQ(main->ScriptField()->Text, QStringLiteral("fox and red hen"));
  EXPECT_EQ(undoText(), QStringLiteral("Undo Replace Text"));
  EXPECT_EQ(hit(), QStringLiteral("0:9+3")) << "AutoFind is on: the next one is selected";
  EXPECT_TRUE(w->ReplaceButton->isEnabled());
}

TEST_F(FindWindowTest, ASelectionOtherThanTheFindTextTakesReplaceAway) {
  steps({{"1", "lion and tiger"}});
  view(1);
  open();
  type(w->FindField, QStringLiteral("lion"));
  click(w->FindButton);
  ASSERT_TRUE(w->ReplaceButton->isEnabled());
  main->ScriptField()->setSelection(1, 4, true);  // "LION" by case aside: still the text
  EXPECT_TRUE(w->ReplaceButton->isEnabled());
  main->ScriptField()->setSelection(10, 5, true);
  EXPECT_FALSE(w->ReplaceButton->isEnabled());
  main->ScriptField()->setSelection(1, 4, true);
  EXPECT_FALSE(w->ReplaceButton->isEnabled()) << "never given back by a selection";
}

TEST_F(FindWindowTest, OptionsOfferStartOverOnlyAfterAHit) {
  steps({{"1", "bee"}});
  view(1);
  open();
  type(w->FindField, QStringLiteral("bee"));
  click(w->caseCheckBox);
  EXPECT_FALSE(w->StartOverButton->isEnabled());
  click(w->FindButton);
  w->StartOverButton->setEnabled(false);
  click(w->caseCheckBox);
  EXPECT_TRUE(w->StartOverButton->isEnabled());
  EXPECT_FALSE(Methods::NewSearch) << "an option starts no new pass";
}

TEST_F(FindWindowTest, ReplaceAllCoversEveryStepWhateverTheScope) {
  steps({{"1", "ant"}, {"2", "ant ant"}, {"3", "ant"}});
  list->setListIndex(2);
  settle();
  view(1);
  open();
  type(w->FindField, QStringLiteral("ant"));
  type(w->ReplaceField, QStringLiteral("bug"));
  click(w->StepRadioButton);
  click(w->ReplaceAllButton);
  EXPECT_EQ(scripts(), (QStringList{"bug", "bug bug", "bug"}));
  EXPECT_EQ(lastBox(), QStringLiteral("\"ant\" was replaced by \"bug\" 4 times."));
  EXPECT_EQ(boxes.last().parent, w);
  EXPECT_FALSE(Methods::FoundWord);
}

TEST_F(FindWindowTest, ReplaceAllOfTheTitlePageGoesToItsEditor) {
  view(4);
  main->TPField()->setText(QStringLiteral("BY ANN\rANN"), true);
  open();
  EXPECT_EQ(w->FieldMenu->currentIndex(), 3);
  type(w->FindField, QStringLiteral("ann"));
  type(w->ReplaceField, QStringLiteral("bo"));
  click(w->ReplaceAllButton);
  EXPECT_EQ(main->TPField()->Text, QStringLiteral("BY BO\rBO"));
  EXPECT_EQ(boxes.last().title, QStringLiteral("Replace All."));
  EXPECT_EQ(boxes.last().parent, w);
}

TEST_F(FindWindowTest, ReplaceAllInTheScratchPadFromTheCurrentNoteTakesOnlyThatNote) {
  UndoableListbox* pad = main->ScratchPadList();
  view(5);
  pad->setCell(0, 1, ScratchPad::packNote("one", "a cat", QString()) + ScratchPad::packNote("two", "cat cat", QString()));
  main->uMgr.Reset();
  const QRect r = pad->visualRect(pad->model()->index(0, 0));
  QTest::mouseDClick(pad->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 60, r.center().y()));
  settle();
  pad->setListIndex(1);
  settle();
  open();
  EXPECT_EQ(w->FieldMenu->currentIndex(), 4);
  EXPECT_EQ(w->StepRadioButton->text(), QStringLiteral("Search From Current Note"));
  type(w->FindField, QStringLiteral("cat"));
  type(w->ReplaceField, QStringLiteral("dog"));
  click(w->StepRadioButton);
  click(w->ReplaceAllButton);
  ASSERT_FALSE(boxes.isEmpty());
  EXPECT_EQ(boxes.last().message, QStringLiteral("\"cat\" was replaced by \"dog\" 1 time."));
  EXPECT_EQ(ScratchPad::unpackNotes(pad->Cell(0, 1)).value(1).value(1), QStringLiteral("cat cat")) << "the other note";
}

// ---- Scope ----

TEST_F(FindWindowTest, TheSearchInEntryAndScopeFollowEachView) {
  struct Case {
    int view;
    int entry;
    bool scopeShown;
    const char* first;
    const char* current;
    bool pageOption;
  } cases[] = {
      {0, 0, true, "Search From Step 1", "Search From Current Step", false},
      {1, 1, true, "Search From Step 1", "Search From Current Step", true},
      {2, 2, true, "Search From Step 1", "Search From Current Step", false},
      {3, 0, true, "Search From Step 1", "Search From Current Step", false},
      {4, 3, false, nullptr, nullptr, true},
      {5, 4, true, "Search From First Category", "Search From Current Note", false},
  };
  steps({{"1", "x"}, {"2", "y"}});
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    Methods::NewSearch = false;
    Methods::FoundWord = true;
    Methods::SearchStartIndex = 1;
    w->updateControls(c.view);
    EXPECT_EQ(w->FieldMenu->currentIndex(), c.entry);
    EXPECT_EQ(w->StartRadioButton->isHidden(), !c.scopeShown);
    EXPECT_EQ(w->StepRadioButton->isEnabled(), c.scopeShown);
    if (c.first) {
      EXPECT_EQ(w->StartRadioButton->text(), QString::fromLatin1(c.first));
      EXPECT_EQ(w->StepRadioButton->text(), QString::fromLatin1(c.current));
    }
    EXPECT_EQ(w->GotoPageRadioButton->isEnabled(), c.pageOption);
    EXPECT_TRUE(Methods::NewSearch);
    EXPECT_FALSE(Methods::FoundWord);
    EXPECT_EQ(Methods::SearchStartIndex, 0);
    EXPECT_EQ(Methods::SearchField, main->viewSearchField(c.entry == 3 ? 4 : c.entry == 4 ? 5 : c.entry));
  }
}

TEST_F(FindWindowTest, AViewChangeOfTheMainWindowRetargetsTheOpenWindow) {
  steps({{"1", "x"}, {"2", "y"}});
  open();
  view(4);
  EXPECT_EQ(w->FieldMenu->currentIndex(), 3);
  EXPECT_TRUE(w->StepRadioButton->isHidden());
  view(1);
  EXPECT_EQ(w->FieldMenu->currentIndex(), 1);
  EXPECT_FALSE(w->StepRadioButton->isHidden());
  EXPECT_EQ(Methods::SearchField, main->ScriptField());
}

TEST_F(FindWindowTest, ChoosingNotesWhileTheScriptShowsSearchesTheNotesAndKeepsTheStartRow) {
  steps({{"1", "x"}, {"2", "y"}});
  view(1);
  open();
  list->setListIndex(1);
  settle();
  click(w->StepRadioButton);
  EXPECT_EQ(Methods::SearchStartIndex, 1);
  Methods::NewSearch = false;
  w->FieldMenu->setCurrentIndex(2);
  settle();
  EXPECT_EQ(Methods::SearchField, main->NotesField());
  EXPECT_TRUE(Methods::NewSearch);
  EXPECT_EQ(Methods::SearchStartIndex, 1);
  EXPECT_EQ(w->focusWidget(), w->FindField);
  EXPECT_EQ(main->TabsPanel()->Value(), 1) << "the main window stays on the script";
  EXPECT_TRUE(w->StepRadioButton->isChecked());
}

TEST_F(FindWindowTest, ClosingKeepsTheReplaceButtonAndPointsTheSearchAtTheChosenEditor) {
  steps({{"1", "x"}});
  view(1);
  open();
  w->FieldMenu->setCurrentIndex(2);
  Methods::SearchField = main->ScriptField();
  Methods::FoundWord = true;
  Methods::SearchStartIndex = 3;
  close();
  EXPECT_EQ(Methods::SearchField, main->NotesField());
  EXPECT_FALSE(Methods::FoundWord);
  EXPECT_EQ(Methods::SearchStartIndex, 0);
}

TEST_F(FindWindowTest, MinimisingHidesTheWindowAndANewProjectClosesIt) {
  open();
  main->showToolWindows(false);
  EXPECT_FALSE(w->isVisible());
  EXPECT_TRUE(Methods::noWindowUpdate);
  Methods::noWindowUpdate = false;
  main->showToolWindows(true);
  EXPECT_TRUE(w->isVisible());
  main->closeToolWindows();
  settle();
  EXPECT_FALSE(Methods::FindOpen);
}

TEST_F(FindWindowTest, TheScopeChoiceSurvivesHidingAndViewChanges) {
  steps({{"1", "x"}, {"2", "y"}});
  view(1);
  open();
  list->setListIndex(1);
  settle();
  click(w->StepRadioButton);
  w->FieldMenu->setCurrentIndex(3);
  settle();
  EXPECT_TRUE(w->StepRadioButton->isHidden());
  EXPECT_FALSE(w->StepRadioButton->isEnabled());
  w->FieldMenu->setCurrentIndex(1);
  settle();
  EXPECT_FALSE(w->StepRadioButton->isHidden());
  EXPECT_TRUE(w->StepRadioButton->isChecked()) << "shown again with the choice it had";
  EXPECT_EQ(Methods::SearchStartIndex, 1);
  view(2);
  EXPECT_TRUE(w->StepRadioButton->isChecked());
  EXPECT_EQ(Methods::SearchStartIndex, 0) << "a view change begins at the first step again";
}

// ---- Go To ----

TEST_F(FindWindowTest, AStepNumberTypedAndReturnedSelectsItsStep) {
  numberedSteps(12);
  open(1);
  ASSERT_EQ(w->GotoMenu->count(), 12);
  struct Case {
    const char* typed;
    int row;  // the selected row afterwards
  } cases[] = {{"3", 2}, {"12", 11}, {"13", 11}, {"0", 11}, {"", 11}, {"1", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    w->GotoMenu->lineEdit()->clear();
    w->GotoMenu->setFocus();
    type(w->GotoMenu->lineEdit(), QString::fromLatin1(c.typed));
    QTest::keyClick(w->GotoMenu->lineEdit(), Qt::Key_Return);
    settle();
    EXPECT_EQ(list->ListIndex(), c.row);
    EXPECT_TRUE(boxes.isEmpty());
  }
}

TEST_F(FindWindowTest, TheNumberBoxTakesDigitsAndEditingKeysOnly) {
  numberedSteps(3);
  open(1);
  QLineEdit* edit = w->GotoMenu->lineEdit();
  type(edit, QStringLiteral("12"));
  struct Case {
    Qt::Key key;
    const char* expected;
  } cases[] = {
      {Qt::Key_A, "12"},     {Qt::Key_Space, "12"}, {Qt::Key_Up, "12"},   {Qt::Key_Down, "12"},
      {Qt::Key_Tab, "12"},   {Qt::Key_3, "123"},    {Qt::Key_4, "123"},   {Qt::Key_Left, "123"},
      {Qt::Key_Backspace, "13"}, {Qt::Key_Home, "13"}, {Qt::Key_Delete, "3"}, {Qt::Key_End, "3"},
      {Qt::Key_5, "35"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QKeySequence(c.key).toString().toStdString());
    QTest::keyClick(edit, c.key);
    EXPECT_EQ(edit->text(), QString::fromLatin1(c.expected));
    EXPECT_TRUE(QApplication::focusWidget() == edit || QApplication::focusWidget() == w->GotoMenu);
  }
  // A fourth digit is refused even over a whole selection.
  edit->setText(QStringLiteral("123"));
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_4);
  EXPECT_EQ(edit->text(), QStringLiteral("123"));
  EXPECT_EQ(list->ListIndex(), 0) << "typing alone jumps nowhere";
}

TEST_F(FindWindowTest, PastedNumbersJumpOnlyWhenTheyNameAStep) {
  numberedSteps(12);
  open(1);
  for (const char* pasted : {"99999999999999", "4294967298", "abc", "-3", ""}) {
    SCOPED_TRACE(pasted);
    w->GotoMenu->setEditText(QString::fromLatin1(pasted));
    QTest::keyClick(w->GotoMenu->lineEdit(), Qt::Key_Return);
    settle();
    EXPECT_EQ(list->ListIndex(), 0);
  }
  w->GotoMenu->setEditText(QStringLiteral("7"));
  click(w->GotoButton);
  EXPECT_EQ(list->ListIndex(), 6);
}

TEST_F(FindWindowTest, JumpsRecordChangeStepButNotForTheSelectedStep) {
  numberedSteps(4);
  open(1);
  w->jumpTo(0);
  settle();
  EXPECT_FALSE(main->uMgr.HasUndo()) << "the selected step: no move";
  w->GotoMenu->setEditText(QStringLiteral("3"));
  QTest::keyClick(w->GotoMenu->lineEdit(), Qt::Key_Return);
  settle();
  EXPECT_EQ(list->ListIndex(), 2);
  EXPECT_EQ(undoText(), QStringLiteral("Undo Change Step"));
  EXPECT_TRUE(w->GotoMenu->currentText().isEmpty()) << "the list is filled again after the move";
  // Choosing an entry from the list jumps at once.
  w->GotoMenu->setCurrentIndex(1);
  Q_EMIT w->GotoMenu->activated(1);
  settle();
  EXPECT_EQ(list->ListIndex(), 1);
}

TEST_F(FindWindowTest, PageNumbersScrollTheScriptAndTheOutlineViewTurnsPageOff) {
  const testsupport::GeneratedScript generated = testsupport::generateScript(40, 1);
  steps({{"1", ""}});
  {
    ScopedFlag bulk(Methods::ProcessingData);
    list->setCell(0, StepRow::Script, generated.text);
    list->setCell(0, StepRow::ScriptStyle, generated.style);
  }
  main->setFieldsData(true, true);
  main->resetFieldsData();
  view(1);
  settle();
  CanvasField* f = main->ScriptField();
  const int pages = f->Pages;
  ASSERT_GE(pages, 3);
  open(1);
  click(w->GotoPageRadioButton);
  EXPECT_EQ(w->GotoMenu->count(), pages);
  w->GotoMenu->setEditText(QString::number(pages));
  QTest::keyClick(w->GotoMenu->lineEdit(), Qt::Key_Return);
  settle();
  const int scrolled = f->firstline;
  EXPECT_GT(scrolled, 0);
  EXPECT_EQ(w->GotoMenu->currentText(), QString::number(pages)) << "a page jump keeps its number";
  w->GotoMenu->setEditText(QString::number(pages + 1));
  QTest::keyClick(w->GotoMenu->lineEdit(), Qt::Key_Return);
  settle();
  EXPECT_EQ(f->firstline, scrolled);

  view(0);
  EXPECT_FALSE(w->GotoPageRadioButton->isEnabled());
  EXPECT_TRUE(w->GotoStepRadioButton->isChecked());
  EXPECT_EQ(w->GotoMenu->count(), 1) << "the list holds step numbers again";
}

TEST_F(FindWindowTest, APageListWithoutPagesKeepsTheBoxAndActivationKeepsTheGoToFocus) {
  numberedSteps(2);
  view(2);  // the notes have no pages
  open(1);
  w->GotoMenu->setEditText(QStringLiteral("5"));
  w->fillPages();
  EXPECT_EQ(w->GotoMenu->count(), 0);
  EXPECT_EQ(w->GotoMenu->currentText(), QStringLiteral("5"));
  // Page with no editor remembered: nothing happens.
  w->GotoPageRadioButton->setEnabled(true);
  w->GotoPageRadioButton->setChecked(true);
  w->jumpTo(1);
  // Coming to the front on the Go To tab leaves the keyboard in the box.
  w->GotoMenu->setFocus();
  main->activateWindow();
  QApplication::setActiveWindow(main);
  settle();
  w->activateWindow();
  QApplication::setActiveWindow(w);
  settle();
  EXPECT_NE(QApplication::focusWidget(), w->FindField);
}
