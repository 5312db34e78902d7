// The spelling window over the real main window: its first state, the check begun at the
// selection, pausing and resuming, the walk through the steps, the scratch pad and the title
// page, the word commands, the user dictionary pane and the resume dialog.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <functional>

#include "../mainwindow/MainWindowFixture.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "spelling/DictionaryFile.h"
#include "spelling/ResumeWindow.h"
#include "spelling/SpellCheckWindow.h"
#include "spelling/SpellingModule.h"
#include "undo/UndoableListbox.h"

using namespace mainwindowtest;

namespace {

using Step = mainwindowtest::StepText;

// Presses a button of a modal dialog by its text, once the dialog shows.
void answer(const QString& button) {
  testsupport::whenModal([button](QWidget* w) {
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->text() == button) {
        b->click();
        return;
      }
    ADD_FAILURE() << "no button " << button.toStdString();
  });
}

// The resume dialog, answered with one of its choices (1 to 3) and OK; its texts are kept.
void answerResume(int choice, QStringList* texts = nullptr) {
  testsupport::whenModal([choice, texts](QWidget* w) {
    auto* d = qobject_cast<ResumeWindow*>(w);
    ASSERT_NE(d, nullptr);
    if (texts) *texts = {d->StaticText1->text(), d->RadioButton1->text(), d->RadioButton2->text()};
    (choice == 1 ? d->RadioButton1 : choice == 2 ? d->RadioButton2 : d->RadioButton3)->setChecked(true);
    d->OKButton->click();
  });
}

class SpellCheck : public MainWindowTest {
 protected:
  SpellCheck() : MainWindowTest({Road::StartUp, QSize(780, 525)}) {}
  void SetUp() override {
    MainWindowTest::SetUp();
    SpellingModule::reset();
    QDir(dir.path()).mkpath(QStringLiteral("Spelling"));
    keepResources = Methods::MacResourcesFolder;
    Methods::MacResourcesFolder = dir.path();
    const QStringList words = {"the", "a", "cat", "sat", "on", "mat", "dog", "ran", "home", "night", "good", "day",
                               "title", "outline", "script", "notes", "it", "is", "and"};
    QFile dic(dir.filePath(QStringLiteral("Spelling/EnglishUS.dic")));
    ASSERT_TRUE(dic.open(QIODevice::WriteOnly));
    dic.write(spelling::encipherDictionary(spelling::composeDictionary(words, {{"teh", "the"}, {"dgo", "dog"}}),
                                           QString::fromLatin1(SpellingModule::kDefaultSpellingKey)));
    dic.close();
    Methods::gotDictionary = SpellingModule::loadDictionary();
    ASSERT_TRUE(Methods::gotDictionary);
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { boxes << r.title + QLatin1Char('|') + r.explanation; };
  }
  void TearDown() override {
    if (SpellCheckWindow::exists()) SpellCheckWindow::instance()->close();
    QApplication::processEvents();
    Methods::msgBoxHook = nullptr;
    Methods::MacResourcesFolder = keepResources;
    SpellingModule::reset();
    MainWindowTest::TearDown();
  }

  void steps(std::initializer_list<Step> rows) {
    loadSteps(rows);
  }
  // The Spelling command with no selection: the window idle on the view shown.
  SpellCheckWindow* openIdle() {
    main->_ToolsSpelling_Action();
    settle();
    return SpellCheckWindow::exists() ? SpellCheckWindow::instance() : nullptr;
  }
  // The editor the walk stopped in and the word selected there.
  static QString stop() {
    const CanvasField* f = Methods::SearchField;
    if (!f || !f->TextSelected) return QStringLiteral("-");
    return f->objectName() + QLatin1Char(':') + f->SelText;
  }
  QStringList rows(const ListBox* l) const {
    QStringList out;
    for (int r = 0; r < l->ListCount(); ++r) out << l->Cell(r, 0);
    return out;
  }

  QTemporaryDir dir;
  QString keepResources;
  QStringList boxes;
};

TEST_F(SpellCheck, ANewWindowIsIdleOnItsFirstPane) {
  steps({{"good", "day"}});
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Methods::SpellOpen);
  EXPECT_EQ(w->objectName(), QStringLiteral("SpellCheckWindow"));
  EXPECT_EQ(w->windowTitle(), QStringLiteral(" Spell Check"));
  EXPECT_EQ(w->size(), QSize(518, 292));
  EXPECT_TRUE(w->windowFlags() & Qt::Tool);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_EQ(w->spellPanel->currentIndex(), 0);
  EXPECT_EQ(w->fieldMenu->currentText(), QStringLiteral("Outline"));
  EXPECT_TRUE(w->startRadioButton->isChecked());
  EXPECT_FALSE(w->stepRadioButton->isChecked());
  EXPECT_EQ(w->startRadioButton->text(), QStringLiteral("Step 1"));
  EXPECT_EQ(w->StartButton->text(), QStringLiteral("&Start"));
  EXPECT_TRUE(w->StartButton->isEnabled());
  for (QPushButton* b : {w->IgnoreButton, w->IgnoreAllButton, w->ReplaceButton, w->ReplaceAllButton, w->LearnButton,
                         w->AddButton, w->DeleteButton})
    EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
  EXPECT_EQ(w->misspelledStatic->text(), QString());

  // The new-word field keeps 30 characters; the suggestion field takes no typing yet.
  w->spellPanel->setCurrentIndex(1);
  w->newWordField->setFocus();
  QTest::keyClicks(w->newWordField, QString(31, QLatin1Char('x')));
  EXPECT_EQ(w->newWordField->Text.size(), 30);
  EXPECT_TRUE(w->AddButton->isEnabled());
  w->spellPanel->setCurrentIndex(0);
  QTest::keyClicks(w->suggestionField, QStringLiteral("abc"));
  EXPECT_EQ(w->suggestionField->Text, QString());

  // The title page hides the scope; the scratch pad renames it.
  view(4);
  EXPECT_EQ(w->fieldMenu->currentIndex(), 3);
  EXPECT_FALSE(w->radioBox->isVisible());
  view(5);
  EXPECT_EQ(w->fieldMenu->currentIndex(), 4);
  EXPECT_TRUE(w->radioBox->isVisible() && w->stepRadioButton->isEnabled());
  EXPECT_EQ(w->stepRadioButton->text(), QStringLiteral("Current Note"));
  EXPECT_EQ(Methods::SearchField, main->ScratchPadField());
}

TEST_F(SpellCheck, TheSelectedWordIsCheckedWholeAndAViewSwitchPausesTheCheck) {
  steps({{"good day", "the cat sat"}, {"a dog", "Abq ran home"}});
  view(0);
  CanvasField* outline = main->SceneField();
  outline->setFocus();
  settle();
  // A selection inside "sat" checks the word; it is known, so the question comes: No closes.
  outline->setSelection(10, 1, true);
  answer(QStringLiteral("No"));
  main->showSpell();
  settle();
  EXPECT_TRUE(QTest::qWaitFor([] { return !SpellCheckWindow::exists(); }, 3000));
  EXPECT_EQ(outline->SelText, QStringLiteral("sat"));

  // An unknown word stops at once with its suggestions; the label doubles its ampersand.
  list->setListIndex(1);
  settle();
  outline->setFocus();
  outline->setSelection(2, 1, true);
  main->showSpell();
  settle();
  ASSERT_TRUE(SpellCheckWindow::exists());
  SpellCheckWindow* w = SpellCheckWindow::instance();
  EXPECT_EQ(outline->SelText, QStringLiteral("Abq"));
  EXPECT_EQ(w->statusStatic->text(), QStringLiteral("Misspelled Word:"));
  EXPECT_EQ(w->misspelledStatic->text(), QStringLiteral("Abq"));
  EXPECT_EQ(w->StartButton->text(), QStringLiteral("&Close"));
  EXPECT_TRUE(w->startOver);
  EXPECT_TRUE(w->IgnoreButton->isEnabled() && w->LearnButton->isEnabled());
  EXPECT_EQ(Methods::spellCheckField, outline);
  EXPECT_EQ(Methods::spellCheckIndex, 1);
  EXPECT_EQ(Methods::spellStartPos, 1);

  // The writer's view switch pauses; the window's own setResume does not.
  view(1);
  EXPECT_EQ(w->StartButton->text(), QStringLiteral("&Resume"));
  EXPECT_EQ(w->statusStatic->text(), QStringLiteral("Ready:"));
  EXPECT_EQ(w->suggestionList->ListCount(), 0);
  EXPECT_FALSE(w->IgnoreButton->isEnabled());
  w->StartButton->setText(QStringLiteral("&Close"));
  w->setResume();
  EXPECT_EQ(main->TabsPanel()->Value(), 0);
  EXPECT_EQ(w->StartButton->text(), QStringLiteral("&Close"));
  EXPECT_EQ(Methods::SearchField, outline);
  EXPECT_EQ(Methods::SearchStartIndex, 1);
  // Clicking into the text pauses too.
  QTest::mouseClick(outline, Qt::LeftButton, {}, QPoint(30, 10));
  EXPECT_EQ(w->StartButton->text(), QStringLiteral("&Resume"));
  // Resume with the text unchanged stops on the same word again.
  w->StartButton->click();
  settle();
  EXPECT_EQ(stop(), QStringLiteral("SceneField:Abq"));
  // A word with an ampersand (a selection the writer made) shows it as typed.
  w->showWord(QStringLiteral("A&B"));
  EXPECT_EQ(w->misspelledStatic->text(), QStringLiteral("A&&B"));
  EXPECT_EQ(w->StartButton->text(), QStringLiteral("&Close"));
}

TEST_F(SpellCheck, TheWalkGoesTitleOutlineNextTitleAndEndsComplete) {
  steps({{"good teh", "the xqz cat"}, {"dgo day", "a mat"}});
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  w->StartButton->click();
  EXPECT_EQ(stop(), QStringLiteral("TitleField:teh"));
  EXPECT_EQ(w->suggestionField->Text, QStringLiteral("the"));
  EXPECT_TRUE(w->ReplaceButton->isEnabled());
  w->IgnoreButton->click();
  EXPECT_EQ(stop(), QStringLiteral("SceneField:xqz"));
  // No suggestions: the replacement field opens for typing.
  EXPECT_EQ(w->suggestionList->ListCount(), 0);
  EXPECT_FALSE(w->suggestionField->ReadOnly);
  // The step title edited while the check stands in its outline is read once more.
  main->TitleField()->setText(QStringLiteral("good blorp"), true);
  main->TitleField()->TextChange(main->TitleField());
  EXPECT_TRUE(Methods::spellCheckTitle);
  QTest::mouseClick(main->SceneField(), Qt::LeftButton, {}, QPoint(40, 10));
  ASSERT_EQ(w->StartButton->text(), QStringLiteral("&Resume"));
  w->StartButton->click();
  settle();
  EXPECT_EQ(stop(), QStringLiteral("SceneField:xqz"));
  w->IgnoreButton->click();
  EXPECT_EQ(stop(), QStringLiteral("TitleField:blorp"));
  EXPECT_EQ(list->ListIndex(), 0);
  w->IgnoreButton->click();
  EXPECT_EQ(stop(), QStringLiteral("TitleField:dgo"));
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(Methods::SearchStartIndex, 1);
  w->IgnoreButton->click();
  settle();
  EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Spell Check Complete.|"));
  EXPECT_TRUE(QTest::qWaitFor([] { return !SpellCheckWindow::exists(); }, 3000));
  EXPECT_FALSE(Methods::SpellOpen);
}

TEST_F(SpellCheck, AWordInAClosedCategoryOpensItAndSelectsItsNote) {
  view(5);
  UndoableListbox* pad = main->ScratchPadList();
  pad->setCell(1, 1, ScratchPad::packNote("first", "a cat", QString()) +
                         ScratchPad::packNote("second", "the dog wugg", QString()));
  pad->setCell(3, 1, ScratchPad::packNote("zorb title", "x", QString()));
  ASSERT_FALSE(pad->Expanded(1));
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  w->StartButton->click();
  // "first" and "second" are no dictionary words here either.
  EXPECT_EQ(stop(), QStringLiteral("SPTitleField:first"));
  EXPECT_TRUE(pad->Expanded(1));
  EXPECT_EQ(pad->ListIndex(), 2);
  SpellingModule::ignoredList.append(QStringLiteral("second"));
  w->IgnoreButton->click();
  EXPECT_EQ(stop(), QStringLiteral("ScratchPadField:wugg"));
  EXPECT_EQ(pad->ListIndex(), 3);
  EXPECT_EQ(Methods::SearchStartIndex, 3);
  w->IgnoreButton->click();
  EXPECT_EQ(stop(), QStringLiteral("SPTitleField:zorb"));
}

TEST_F(SpellCheck, ACheckBegunMidwayOffersTheRestThroughTheResumeDialog) {
  steps({{"good", "wugg cat"}, {"day", "a mat zorb"}});
  view(0);
  CanvasField* outline = main->SceneField();
  list->setListIndex(1);
  settle();
  outline->setFocus();
  outline->setSelection(8, 1, true);  // in "zorb" of step 2
  main->showSpell();
  settle();
  ASSERT_TRUE(SpellCheckWindow::exists());
  SpellCheckWindow* w = SpellCheckWindow::instance();
  EXPECT_EQ(stop(), QStringLiteral("SceneField:zorb"));
  // At the end: the finished form; its second choice checks from the first step.
  QStringList texts;
  answerResume(2, &texts);
  w->IgnoreButton->click();
  settle();
  EXPECT_TRUE(texts.value(0).startsWith(QStringLiteral("Tellwick has finished checking")));
  EXPECT_EQ(texts.value(1), QStringLiteral("Spell Check from Start of Current Step?"));
  EXPECT_EQ(texts.value(2), QStringLiteral("Spell Check from Start of Outline?"));
  EXPECT_EQ(stop(), QStringLiteral("SceneField:wugg"));
  EXPECT_EQ(w->spellAction, QString());
  EXPECT_FALSE(w->resuming);
  // "Cancel Spell Check" after a paused, edited check closes the window.
  QTest::mouseClick(outline, Qt::LeftButton, {}, QPoint(40, 10));
  EXPECT_EQ(w->StartButton->text(), QStringLiteral("&Resume"));
  Methods::resumeCheck = true;
  answerResume(3);
  w->StartButton->click();
  settle();
  EXPECT_TRUE(QTest::qWaitFor([] { return !SpellCheckWindow::exists(); }, 3000));
}

TEST_F(SpellCheck, TheTitlePageAsksToStartAgainFromItsTop) {
  steps({{"good", "day"}});
  view(4);
  CanvasField* tp = main->TPField();
  tp->setFocus();
  settle();
  tp->setText(QStringLiteral("wugg night zorb"), true);
  tp->setSelection(12, 4, true);
  main->showSpell();
  settle();
  ASSERT_TRUE(SpellCheckWindow::exists());
  SpellCheckWindow* w = SpellCheckWindow::instance();
  EXPECT_EQ(stop(), QStringLiteral("TPField:zorb"));
  EXPECT_EQ(w->fieldMenu->currentIndex(), 3);
  answer(QStringLiteral("Yes"));
  w->IgnoreButton->click();
  settle();
  EXPECT_EQ(stop(), QStringLiteral("TPField:wugg"));
  EXPECT_EQ(Methods::SearchStartIndex, 1);
}

TEST_F(SpellCheck, IgnoreReplaceAndLearnActOnTheStoppedWord) {
  steps({{"wugg wugg", "teh cat"}, {"wugg", "zorb"}});
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  w->StartButton->click();
  EXPECT_EQ(stop(), QStringLiteral("TitleField:wugg"));
  // Ignore skips this one only; Ignore All the rest, in memory.
  w->IgnoreButton->click();
  EXPECT_EQ(stop(), QStringLiteral("TitleField:wugg"));
  EXPECT_EQ(main->TitleField()->SelStart, 6);
  w->IgnoreAllButton->click();
  EXPECT_EQ(stop(), QStringLiteral("SceneField:teh"));
  EXPECT_TRUE(SpellingModule::ignoredList.contains(QStringLiteral("WUGG")));
  EXPECT_EQ(SpellingModule::ignoredList.count(), 1);
  // Replace puts the suggestion in as one "Spelling Change" and checks the replacement itself:
  // a misspelt replacement stops the walk at once.
  w->suggestionField->setText(QStringLiteral("thw"), false);
  w->ReplaceButton->click();
  EXPECT_EQ(main->SceneField()->Text, QStringLiteral("thw cat"));
  EXPECT_EQ(main->uMgr.actions.last()->menuText, QStringLiteral("Spelling Change"));
  EXPECT_EQ(stop(), QStringLiteral("SceneField:thw"));
  w->suggestionField->setText(QStringLiteral("the"), false);
  w->ReplaceButton->click();
  EXPECT_EQ(stop(), QStringLiteral("SceneField:zorb"));
  EXPECT_EQ(list->Cell(0, StepRow::Outline), QStringLiteral("the cat"));
  // Learn: into the user list, sorted, and accepted at once.
  SpellingModule::userWords.append(QStringLiteral("yeti"));
  w->fillUserList();
  w->LearnButton->click();
  EXPECT_EQ(rows(w->userList), (QStringList{"yeti", "zorb"}));
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("zorb")));
  settle();
  EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Spell Check Complete.|"));
  // Closing wrote the user dictionary.
  EXPECT_TRUE(QTest::qWaitFor([] { return !SpellCheckWindow::exists(); }, 3000));
  QFile user(QDir(Methods::UserFolder).filePath(QStringLiteral("User.dic")));
  ASSERT_TRUE(user.open(QIODevice::ReadOnly));
  EXPECT_TRUE(user.readAll().contains("zorb"));
}

TEST_F(SpellCheck, ReplaceAllInANoteAsksItsScope) {
  view(5);
  UndoableListbox* pad = main->ScratchPadList();
  pad->setCell(1, 1, ScratchPad::packNote("cat", "a wugg", QString()) + ScratchPad::packNote("dog", "wugg wugg", QString()));
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  w->StartButton->click();
  ASSERT_EQ(stop(), QStringLiteral("ScratchPadField:wugg"));
  w->suggestionField->ReadOnly = false;
  w->suggestionField->setText(QStringLiteral("mat"), false);
  // Cancel replaces nothing and stays on the word.
  answer(QStringLiteral("&Cancel"));
  w->ReplaceAllButton->click();
  EXPECT_EQ(main->ScratchPadField()->Text, QStringLiteral("a wugg"));
  EXPECT_EQ(stop(), QStringLiteral("ScratchPadField:wugg"));
  answer(QStringLiteral("&OK"));  // the current note only
  w->ReplaceAllButton->click();
  settle();
  // The next stop is in the second note, which kept its words.
  EXPECT_EQ(stop(), QStringLiteral("ScratchPadField:wugg"));
  EXPECT_EQ(pad->ListIndex(), 3);
  EXPECT_EQ(pad->Cell(2, 1), QStringLiteral("a mat"));
  EXPECT_EQ(main->ScratchPadField()->Text, QStringLiteral("wugg wugg"));
}

TEST_F(SpellCheck, TheUserDictionaryPaneAddsAndDeletesWords) {
  for (const char* word : {"zebra", "apple", "mango"}) SpellingModule::userWords.append(QString::fromLatin1(word));
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  // The file's order, the first row loaded.
  EXPECT_EQ(rows(w->userList), (QStringList{"zebra", "apple", "mango"}));
  EXPECT_EQ(w->newWordField->Text, QStringLiteral("zebra"));
  EXPECT_TRUE(w->DeleteButton->isEnabled());
  w->spellPanel->setCurrentIndex(1);
  // A word already there, in other letter case: refused, nothing changes.
  w->newWordField->setText(QStringLiteral("APPLE"), false);
  w->AddButton->click();
  EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Can't Add Word.|It is already in your User Dictionary."));
  EXPECT_EQ(w->userList->ListCount(), 3);
  EXPECT_EQ(w->newWordField->Text, QStringLiteral("APPLE"));
  // Return adds the trimmed word; the list sorts and selects its first row.
  w->newWordField->setText(QStringLiteral("  kiwi  "), false);
  w->newWordField->setFocus();
  QTest::keyClick(w->newWordField, Qt::Key_Return);
  EXPECT_EQ(rows(w->userList), (QStringList{"apple", "kiwi", "mango", "zebra"}));
  EXPECT_EQ(SpellingModule::userWords.items(), (QStringList{"apple", "kiwi", "mango", "zebra"}));
  EXPECT_EQ(w->userList->ListIndex(), 0);
  EXPECT_EQ(w->newWordField->SelText, QStringLiteral("apple"));
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("kiwi")));
  // Blanks alone add nothing and say nothing.
  const qsizetype said = boxes.size();
  w->newWordField->setText(QStringLiteral("   "), false);
  EXPECT_FALSE(w->AddButton->isEnabled());
  QTest::keyClick(w->newWordField, Qt::Key_Return);
  EXPECT_EQ(boxes.size(), said);
  // Deleting the middle row selects the one after it; the last, the new last; the only, none.
  w->userList->setListIndex(1);
  w->DeleteButton->click();
  EXPECT_EQ(rows(w->userList), (QStringList{"apple", "mango", "zebra"}));
  EXPECT_EQ(w->userList->ListIndex(), 1);
  EXPECT_EQ(w->newWordField->Text, QStringLiteral("mango"));
  w->userList->setListIndex(2);
  w->DeleteButton->click();
  EXPECT_EQ(w->userList->ListIndex(), 1);
  w->DeleteButton->click();
  w->DeleteButton->click();
  EXPECT_EQ(w->userList->ListCount(), 0);
  EXPECT_EQ(w->newWordField->Text, QString());
  EXPECT_FALSE(w->DeleteButton->isEnabled());
  EXPECT_TRUE(SpellingModule::userWords.isEmpty());
}

// The dialog's choices in both forms; a new showing starts fresh.
TEST_F(SpellCheck, TheResumeDialogRecordsTheChoice) {
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  struct Case {
    bool finished;
    int choice;
    bool newSearch;
    bool cancel;
  } cases[] = {{false, 1, true, false}, {false, 2, false, false}, {true, 1, true, false},
               {true, 2, true, false},  {false, 3, false, true},  {true, 3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.finished << c.choice);
    w->spellAction = c.finished ? QStringLiteral("reCheck") : QString();
    Methods::NewSearch = false;
    ResumeWindow* d = ResumeWindow::instance();
    EXPECT_TRUE(d->RadioButton1->isChecked());
    EXPECT_FALSE(d->cancelCheck);
    EXPECT_EQ(d->RadioButton1->text(), c.finished ? QStringLiteral("Spell Check from Start of Current Step?")
                                                  : QStringLiteral("Resume from Beginning of Text"));
    answerResume(c.choice);
    Methods::showWindow(d, true);
    EXPECT_EQ(Methods::NewSearch, c.newSearch);
    EXPECT_EQ(d->cancelCheck, c.cancel);
    ResumeWindow::closeInstance();
  }
  w->spellAction.clear();
  // Escape leaves the dialog standing: OK is the only way out.
  ResumeWindow* d = ResumeWindow::instance();
  testsupport::whenModal([d](QWidget*) {
    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    d->OKButton->click();
  });
  Methods::showWindow(d, true);
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Spell Check Options"));
  ResumeWindow::closeInstance();
}

// A stop in the scratch pad is put back by the scratch pad's own rows, not the steps'.
TEST_F(SpellCheck, SetResumeBoundsTheStoredRowByTheListOfItsView) {
  steps({{"good", "day"}});
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  view(5);
  Methods::spellCheckPanel = 5;
  Methods::spellCheckField = main->ScratchPadField();
  Methods::spellCheckIndex = 4;  // beyond the one step, within the seven categories
  Methods::spellStartPos = 0;
  Methods::SearchStartIndex = 0;
  w->setResume();
  EXPECT_EQ(Methods::SearchStartIndex, 4);
  // A row past the list's end stays unapplied; so does a caret past the text.
  Methods::spellCheckIndex = 40;
  Methods::SearchStartIndex = 2;
  main->ScratchPadField()->setText(QStringLiteral("abc"), true);
  main->ScratchPadField()->SelStart = 2;
  Methods::spellStartPos = 9;
  w->setResume();
  EXPECT_EQ(Methods::SearchStartIndex, 2);
  EXPECT_EQ(main->ScratchPadField()->SelStart, 2);
}

}  // namespace

namespace {

// Each of the writer's own moves in the main window pauses a check stopped on a word.
TEST_F(SpellCheck, TheWritersOwnMovesPauseTheCheck) {
  steps({{"good", "wugg day"}, {"a dog", "the cat"}});
  struct Case {
    const char* what;
    std::function<void(SpellCheck&)> act;
  } cases[] = {
      {"an undo of typing in the outline", [](SpellCheck& t) {
         t.main->SceneField()->setSelection(9, 0, true);
         t.main->SceneField()->Insert(QStringLiteral("s"), QStringLiteral("Typing"), false);
         t.main->uMgr.Undo();
       }},
      {"another step chosen", [](SpellCheck& t) { t.list->setListIndex(1); }},
      {"a step change undone", [](SpellCheck& t) {
         t.main->ChangeSignal = true;
         t.list->setListIndex(1);
         t.main->uMgr.Undo();
       }},
      {"the main window minimised", [](SpellCheck& t) { t.main->showToolWindows(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->setListIndex(0);
    main->SceneField()->DeselectText();  // the last stop's word: no selection to begin at
    settle();
    SpellCheckWindow* w = openIdle();
    ASSERT_NE(w, nullptr);
    w->StartButton->click();
    ASSERT_EQ(stop(), QStringLiteral("SceneField:wugg"));
    c.act(*this);
    settle();
    EXPECT_EQ(w->StartButton->text(), QStringLiteral("&Resume"));
    EXPECT_FALSE(w->IgnoreButton->isEnabled());
    EXPECT_EQ(w->suggestionList->ListCount(), 0);
    w->close();
    settle();
  }
}

// Opening closes the other tool windows that are open, and makes none of them.
TEST_F(SpellCheck, OpeningClosesTheFindWindowAndTheThesaurusPaneLooksUp) {
  main->showFind(0);
  settle();
  ASSERT_TRUE(Methods::FindOpen);
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  settle();
  EXPECT_FALSE(Methods::FindOpen);
  EXPECT_FALSE(Methods::thesOpen);
  // Without a thesaurus the pane says so and the check goes on.
  Methods::gotThesaurus = false;
  w->spellPanel->setCurrentIndex(2);
  EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Thesaurus Unavailable.|Please Contact Pellmoor Support."));
  EXPECT_TRUE(w->infoField->isVisible());
  EXPECT_FALSE(w->suggestionField->isVisible());
  // A wheel turn on any pane counts as handled.
  QWheelEvent wheel(QPointF(50, 50), w->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &wheel);
  EXPECT_TRUE(wheel.isAccepted());
}

}  // namespace

namespace {

// Outside the scratch pad Replace All asks no scope: every step's whole-word occurrences, in any
// letter case, change as one undoable step, and the walk goes on.
TEST_F(SpellCheck, ReplaceAllInTheStepsAsksNothing) {
  steps({{"good", "wugg and Wugg"}, {"day", "wuggs wugg"}});
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  w->StartButton->click();
  ASSERT_EQ(stop(), QStringLiteral("SceneField:wugg"));
  w->suggestionField->setText(QStringLiteral("cat"), false);
  testsupport::ModalAnswers none([](QWidget* dialog) { dialog->close(); });
  w->ReplaceAllButton->click();
  settle();
  EXPECT_EQ(none.count(), 0);
  // The project's replace-all carries each occurrence's capital.
  EXPECT_EQ(list->Cell(0, StepRow::Outline), QStringLiteral("cat and Cat"));
  EXPECT_EQ(list->Cell(1, StepRow::Outline), QStringLiteral("wuggs cat"));
  EXPECT_EQ(stop(), QStringLiteral("SceneField:wuggs"));
}

// Edit Undo with the window in front takes back typing in its own field, not the document.
TEST_F(SpellCheck, EditUndoInTheWindowUndoesItsOwnTyping) {
  steps({{"good", "day"}});
  SpellCheckWindow* w = openIdle();
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->spellPanel->setCurrentIndex(1);
  w->newWordField->setFocus();
  QTest::keyClicks(w->newWordField, QStringLiteral("kiwi"));
  ASSERT_EQ(w->newWordField->Text, QStringLiteral("kiwi"));
  const QString outline = main->SceneField()->Text;
  QTest::keyClick(w->newWordField, Qt::Key_Z, Qt::ControlModifier);
  settle();
  EXPECT_EQ(w->newWordField->Text, QString());
  EXPECT_EQ(main->SceneField()->Text, outline);
}

}  // namespace
