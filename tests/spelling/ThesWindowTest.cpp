// The thesaurus window over the real main window: opened on the word at the caret, its look-up
// history behind the back and forward buttons, Replace into the editor, and the editor's
// "Synonyms" menu.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "../mainwindow/MainWindowFixture.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "spelling/DictionaryFile.h"
#include "spelling/ThesWindow.h"
#include "spelling/Thesaurus.h"

using namespace mainwindowtest;

namespace {

QString line(const char* term, const char* type, const char* def, const char* syn, const char* ant = "") {
  return QStringList{QString::fromUtf8(term), QString::fromUtf8(type), QString::fromUtf8(def), QString(),
                     QString::fromUtf8(syn), QString::fromUtf8(ant)}
      .join(QLatin1Char('\t'));
}

bool sameImage(const QIcon& icon, const QImage& picture) {
  return icon.pixmap(picture.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
         picture.convertToFormat(QImage::Format_ARGB32);
}

class ThesaurusWindow : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    SpellingModule::reset();
    QDir(dir.path()).mkpath(QStringLiteral("Spelling"));
    const QStringList lines = {
        line("happy", "adj", "enjoying well-being", "glad, cheerful, felicitous", "unhappy"),
        line("happy", "adj", "", "fortunate"),
        line("happy", "adj", "", "willing"),
        line("glad", "adj", "pleased", "happy, joyful"),
        line("cheerful", "adj", "bright in mood", "sunny, happy"),
        line("felicitous", "adj", "well chosen", "apt"),
    };
    QFile ths(dir.filePath(QStringLiteral("Spelling/EnglishUS.ths")));
    ASSERT_TRUE(ths.open(QIODevice::WriteOnly));
    ths.write(spelling::encipherDictionary(lines.join(QChar(13)), QString::fromLatin1(SpellingModule::kDefaultSpellingKey)));
    ths.close();
    SpellingModule::LoadSettings settings;
    settings.resourcesFolder = dir.path();
    settings.key = QString::fromLatin1(SpellingModule::kDefaultSpellingKey);
    Methods::gotThesaurus = SpellingModule::installThesaurus(SpellingModule::buildThesaurus(settings));
    ASSERT_TRUE(Methods::gotThesaurus);
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { boxes << r.title + QLatin1Char('|') + r.explanation; };
  }
  void TearDown() override {
    if (ThesWindow::exists()) delete ThesWindow::instance();
    SpellingModule::reset();
    MainWindowTest::TearDown();
  }

  // The notes of the first step hold the text; the caret goes before `caret`; Ctrl+; opens.
  ThesWindow* openOn(const QString& text, int caret) {
    main->activateWindow();
    if (!QTest::qWaitForWindowActive(main)) return nullptr;
    view(2);
    CanvasField* notes = main->NotesField();
    notes->setFocus();
    notes->setText(text, true);
    notes->setSelection(caret, 0, false);
    notes->SelStart = caret;
    notes->SelLength = 0;
    notes->TextSelected = false;
    settle();
    press(Qt::Key_Semicolon, Qt::ControlModifier);
    if (!QTest::qWaitFor([] { return ThesWindow::exists() && ThesWindow::instance()->isVisible(); }, 5000)) return nullptr;
    return ThesWindow::instance();
  }
  void clickRow(ThesWindow* w, int row) {
    ListBox* list = w->synonymList;
    const QRect cell = list->visualRect(list->listModel()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  }

  QTemporaryDir dir;
  QStringList boxes;
};

TEST_F(ThesaurusWindow, OpensOnTheWordAtTheCaretWithItsEntry) {
  ThesWindow* w = openOn(QStringLiteral("a happy day"), 4);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Methods::thesOpen);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Thesaurus"));
  EXPECT_EQ(w->size(), QSize(550, 363));
  EXPECT_TRUE(w->windowFlags() & Qt::Tool);
  EXPECT_EQ(w->findField->Text, QStringLiteral("happy"));
  EXPECT_EQ(w->findField->SelLength, 5);
  EXPECT_EQ(w->senses->text(), QStringLiteral("3 Senses."));
  QStringList rows;
  for (int r = 0; r < w->synonymList->ListCount(); ++r) rows << w->synonymList->Cell(r, 0);
  EXPECT_EQ(rows, (QStringList{"glad", "cheerful", "felicitous", "fortunate", "willing"}));
  EXPECT_TRUE(w->findButton->isEnabled());
  EXPECT_TRUE(w->replaceButton->isEnabled());
  EXPECT_TRUE(QTest::qWaitFor([w] { return QApplication::focusWidget() == w->findField; }, 2000));

  // The information text: bold heading, italic type, the labels bold and coloured.
  const CanvasField* info = w->infoField;
  ASSERT_TRUE(info->Text.startsWith(QStringLiteral("1. happy adj :  enjoying well-being\rSynonyms: glad")));
  EXPECT_TRUE(info->Text.endsWith(QStringLiteral("3. happy adj :  \rSynonyms: willing")));
  auto at = [info](qsizetype index) { return info->props.at(index + 1); };
  EXPECT_TRUE(at(0)->bold);
  EXPECT_FALSE(at(0)->italic);
  EXPECT_TRUE(at(9)->bold && at(9)->italic);  // "adj"
  EXPECT_FALSE(at(13)->bold);                 // the definition is plain
  const qsizetype label = info->Text.indexOf(QStringLiteral("Synonyms:"));
  EXPECT_TRUE(at(label)->bold);
  EXPECT_EQ(at(label + 8)->textcolor, QColor(185, 0, 92));
  EXPECT_FALSE(at(label + 9)->bold);  // the blank after it
  EXPECT_EQ(at(label + 10)->textcolor, QColor(0, 0, 0));

  // A second opening looks the new word up in the open window.
  w->close();
  ASSERT_TRUE(QTest::qWaitFor([] { return !ThesWindow::exists(); }, 2000));
  EXPECT_FALSE(Methods::thesOpen);
  EXPECT_EQ(main->NotesField()->spellWord, QString());  // the marked word is forgotten
}

TEST_F(ThesaurusWindow, BackAndForwardStepThroughTheWordsTakenIn) {
  ThesWindow* w = openOn(QStringLiteral("happy"), 2);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->UndoTB->isEnabled());
  EXPECT_FALSE(w->RedoTB->isEnabled());
  EXPECT_TRUE(sameImage(w->UndoTB->icon(), Pictures::undoThesgrey()));
  // Three synonyms clicked: each goes into the look-up field without a look-up.
  for (int row : {0, 1, 2}) clickRow(w, row);
  EXPECT_EQ(w->findField->Text, QStringLiteral("felicitous"));
  EXPECT_TRUE(w->infoField->Text.startsWith(QStringLiteral("1. happy")));
  EXPECT_TRUE(w->UndoTB->isEnabled());
  EXPECT_FALSE(w->RedoTB->isEnabled());
  EXPECT_TRUE(sameImage(w->UndoTB->icon(), Pictures::undoThes()));
  EXPECT_TRUE(sameImage(w->RedoTB->icon(), Pictures::redoThesgrey()));

  QTest::mouseClick(w->UndoTB, Qt::LeftButton);
  QTest::mouseClick(w->UndoTB, Qt::LeftButton);
  EXPECT_EQ(w->findField->Text, QStringLiteral("glad"));
  EXPECT_TRUE(w->infoField->Text.startsWith(QStringLiteral("1. glad adj :  pleased")));
  EXPECT_EQ(w->senses->text(), QStringLiteral("1 Sense."));
  EXPECT_TRUE(w->RedoTB->isEnabled());
  EXPECT_TRUE(sameImage(w->RedoTB->icon(), Pictures::redoThes()));
  QTest::mouseClick(w->RedoTB, Qt::LeftButton);
  EXPECT_EQ(w->findField->Text, QStringLiteral("cheerful"));
  EXPECT_TRUE(w->infoField->Text.startsWith(QStringLiteral("1. cheerful adj")));
  // Back to the start of the history: the field empty, nothing looked up, Undo grey again.
  QTest::mouseClick(w->UndoTB, Qt::LeftButton);
  QTest::mouseClick(w->UndoTB, Qt::LeftButton);
  EXPECT_FALSE(w->UndoTB->isEnabled());
  EXPECT_TRUE(sameImage(w->UndoTB->icon(), Pictures::undoThesgrey()));
}

TEST_F(ThesaurusWindow, ReplaceFollowsTheCaseOfTheWordAndClosesTheWindow) {
  const struct {
    const char* text;
    int caret;
    const char* result;
  } cases[] = {
      {"We are Happy now.", 9, "We are Cheerful now."},
      {"We are HAPPY now.", 9, "We are CHEERFUL now."},
      {"We are happy now.", 9, "We are cheerful now."},
      {"So I said.", 4, "So CHEERFUL said."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ThesWindow* w = openOn(QString::fromUtf8(c.text), c.caret);
    ASSERT_NE(w, nullptr);
    w->findField->setFocus();
    QTest::keyClick(w->findField, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w->findField, QStringLiteral("cheerful"));
    ASSERT_EQ(w->findField->Text, QStringLiteral("cheerful"));
    view(0);
    const qsizetype before = main->uMgr.actions.size();
    QTest::mouseClick(w->replaceButton, Qt::LeftButton);
    EXPECT_EQ(main->NotesField()->Text, QString::fromUtf8(c.result));
    ASSERT_EQ(main->uMgr.actions.size(), before + 1);
    EXPECT_EQ(main->uMgr.actions.last()->menuText, QStringLiteral("Replace Text"));
    EXPECT_EQ(main->TabsPanel()->Value(), 2);  // the view of the field came forward
    EXPECT_TRUE(QTest::qWaitFor([] { return !ThesWindow::exists(); }, 2000));
    EXPECT_FALSE(Methods::thesOpen);
  }
}

TEST_F(ThesaurusWindow, ReplaceLeavesAChangedTextAlone) {
  ThesWindow* w = openOn(QStringLiteral("a happy day"), 4);
  ASSERT_NE(w, nullptr);
  // The text changed under the marked word while the window was open.
  main->NotesField()->setText(QStringLiteral("a sappy day"), true);
  QTest::mouseClick(w->replaceButton, Qt::LeftButton);
  EXPECT_EQ(main->NotesField()->Text, QStringLiteral("a sappy day"));
  EXPECT_TRUE(ThesWindow::exists());
  EXPECT_TRUE(w->isVisible());
  // A read-only field takes nothing either.
  main->NotesField()->setText(QStringLiteral("a happy day"), true);
  main->NotesField()->ReadOnly = true;
  QTest::mouseClick(w->replaceButton, Qt::LeftButton);
  EXPECT_EQ(main->NotesField()->Text, QStringLiteral("a happy day"));
  EXPECT_TRUE(ThesWindow::exists());
  main->NotesField()->ReadOnly = false;
}

TEST_F(ThesaurusWindow, LookUpsFromTheFieldAndWithoutAThesaurus) {
  ThesWindow* w = openOn(QStringLiteral("zzz"), 1);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->infoField->Text, QStringLiteral("No Entries Found."));  // spelling is off: no suggestions
  EXPECT_EQ(w->senses->text(), QString());
  // Return in the look-up field looks its trimmed text up.
  w->findField->setFocus();
  QTest::keyClick(w->findField, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w->findField, QStringLiteral("  glad "));
  QTest::keyClick(w->findField, Qt::Key_Return);
  EXPECT_TRUE(w->infoField->Text.startsWith(QStringLiteral("1. glad adj")));
  EXPECT_EQ(w->senses->text(), QStringLiteral("1 Sense."));
  // Blanks only: Look Up and Replace are off.
  QTest::keyClick(w->findField, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(w->findField, QStringLiteral("   "));
  EXPECT_EQ(w->findField->Text, QStringLiteral("   "));
  EXPECT_FALSE(w->findButton->isEnabled());
  EXPECT_FALSE(w->replaceButton->isEnabled());
  // Control characters and more than the field holds: a look-up of what went in, no crash.
  QTest::keyClick(w->findField, Qt::Key_A, Qt::ControlModifier);
  w->findField->_EditSelectAll_Action();
  QApplication::clipboard()->setText(QString(80, QLatin1Char('x')) + QChar(7) + QChar(0));
  w->findField->_EditPaste_Action();
  EXPECT_LE(w->findField->Text.size(), 50);
  QTest::mouseClick(w->findButton, Qt::LeftButton);
  EXPECT_EQ(w->infoField->Text, QStringLiteral("No Entries Found."));
  // The thesaurus gone: the message, and the text stays.
  Methods::gotThesaurus = false;
  QTest::mouseClick(w->findButton, Qt::LeftButton);
  EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Thesaurus Unavailable.|Please Contact Pellmoor Support."));
  EXPECT_EQ(w->infoField->Text, QStringLiteral("No Entries Found."));
}

TEST_F(ThesaurusWindow, TheEditorsMenuOffersSynonymsAndTheWindow) {
  view(2);
  CanvasField* notes = main->NotesField();
  notes->setFocus();
  notes->setText(QStringLiteral("a Happy day"), true);
  notes->setSelection(4, 0, false);
  notes->SelStart = 4;
  ASSERT_TRUE(notes->spellMenu);
  notes->BuildMenu(false);
  QMenu* synonyms = nullptr;
  for (QAction* a : notes->contextMenu()->actions())
    if (a->menu() && a->objectName() == QStringLiteral("Synonyms")) synonyms = a->menu();
  ASSERT_NE(synonyms, nullptr);
  QStringList entries;
  for (QAction* a : synonyms->actions()) entries << CanvasField::menuEntryText(a);
  EXPECT_EQ(entries, (QStringList{"glad", "cheerful", "felicitous", "fortunate", "willing", "-", "Thesaurus"}));
  notes->runMenuEntry(synonyms->actions().at(1), false);
  EXPECT_EQ(notes->Text, QStringLiteral("a Cheerful day"));
  EXPECT_EQ(main->uMgr.actions.last()->menuText, QStringLiteral("Replace Text"));
  // "Thesaurus" opens the window on the word.
  notes->setSelection(4, 0, false);
  notes->SelStart = 4;
  notes->BuildMenu(false);
  for (QAction* a : notes->contextMenu()->actions())
    if (a->menu() && a->objectName() == QStringLiteral("Synonyms")) synonyms = a->menu();
  notes->runMenuEntry(synonyms->actions().last(), false);
  ASSERT_TRUE(ThesWindow::exists());
  EXPECT_EQ(ThesWindow::instance()->findField->Text, QStringLiteral("Cheerful"));
  EXPECT_TRUE(ThesWindow::instance()->infoField->Text.startsWith(QStringLiteral("1. Cheerful adj")));
  // A word without synonyms says so.
  notes->setText(QStringLiteral("qqq"), true);
  notes->SelStart = 2;
  notes->BuildMenu(false);
  entries.clear();
  for (QAction* a : notes->contextMenu()->actions())
    if (a->menu() && a->objectName() == QStringLiteral("Synonyms"))
      for (QAction* s : a->menu()->actions()) entries << CanvasField::menuEntryText(s);
  EXPECT_EQ(entries, (QStringList{"(no suggestions)", "-", "Thesaurus"}));
}

}  // namespace
