// Word statistics: the counts of single texts, of the step rows and the selection, and the Word
// Count dialog that Tools > Word Count brings up over the real main window.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/Canvas.h"
#include "controls/ListBox.h"
#include "dialogs/WordCountWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WordStats.h"

using WordStats::Counts;

TEST(WordStatsCount, CountsWordsAndEveryCharacterButSpaces) {
  const struct {
    const char16_t* text;
    int words, characters;
  } cases[] = {
      {u"", 0, 0},
      {u"(cont'd)", 1, 8},
      {u"(MORE)", 1, 6},
      {u"\u00A9 Draft Date", 3, 10},
      {u"FADE IN:\rCUT TO:", 4, 14},  // the return separates and counts
      {u"Project Title", 2, 12},
      {u"CONTINUED:", 1, 10},
      {u"   ", 0, 0},
      {u"a\tb", 2, 3},                 // a tab is a character
      {u"\u00A0", 1, 1},               // a no-break space is no space
      {u"\U0001F3AC take", 2, 5},      // a pair of surrogates is one character
  };
  for (const auto& c : cases) {
    const QString text = QString::fromUtf16(c.text);
    EXPECT_EQ(WordStats::countText(text), (Counts{c.words, c.characters})) << text.toStdString();
  }
}

namespace {
// A step row: number, title, outline, script and notes in their cells.
void addStep(ListBox& steps, const QString& title, const QString& outline, const QString& script,
             const QString& notes) {
  const int row = steps.AddRow(QString::number(steps.ListCount() + 1) + QLatin1Char('.'));
  steps.setCell(row, 1, title);
  steps.setCell(row, 3, outline);
  steps.setCell(row, 6, script);
  steps.setCell(row, 8, notes);
  // Style strings, the highlight and other cells are never counted.
  steps.setCell(row, 2, QStringLiteral("1|10000000000000110000.000.00\u00AC"));
  steps.setCell(row, 5, QStringLiteral("253227192"));
}
}  // namespace

TEST(WordStatsCount, CountsTheStepsTheSelectedStepAndTheSelection) {
  ListBox steps(10);
  addStep(steps, QStringLiteral("Project Title"), QStringLiteral("CONTINUED:"), QStringLiteral("FADE IN:\rCUT TO:"),
          QStringLiteral("(cont'd)"));
  addStep(steps, QStringLiteral("Two"), QString(), QStringLiteral("(MORE)"), QStringLiteral("\u00A9 Draft Date"));

  steps.setListIndex(0);
  WordStats::Table t = WordStats::count(steps, QStringLiteral("don't stop"));
  EXPECT_EQ(t.step, 1);
  EXPECT_EQ(t.selected, (Counts{2, 9}));
  EXPECT_EQ(t.outlineStep, (Counts{3, 22}));  // title and outline text counted each and added
  EXPECT_EQ(t.scriptStep, (Counts{4, 14}));
  EXPECT_EQ(t.notesStep, (Counts{1, 8}));
  EXPECT_EQ(t.outline, (Counts{4, 25}));
  EXPECT_EQ(t.script, (Counts{5, 20}));
  EXPECT_EQ(t.notes, (Counts{4, 18}));

  // No step selected: the step rows are 0 and carry the number 0; the project is still counted.
  steps.setListIndex(-1);
  t = WordStats::count(steps, QString());
  EXPECT_EQ(t.step, 0);
  EXPECT_EQ(t.selected, Counts{});
  EXPECT_EQ(t.outlineStep, Counts{});
  EXPECT_EQ(t.scriptStep, Counts{});
  EXPECT_EQ(t.notesStep, Counts{});
  EXPECT_EQ(t.outline, (Counts{4, 25}));
  EXPECT_EQ(t.script, (Counts{5, 20}));

  // A new project: one empty step, selected.
  ListBox fresh(10);
  addStep(fresh, {}, {}, {}, {});
  fresh.setListIndex(0);
  t = WordStats::count(fresh, QString());
  EXPECT_EQ(t.step, 1);
  for (const Counts& c : {t.selected, t.outlineStep, t.scriptStep, t.notesStep, t.outline, t.script, t.notes})
    EXPECT_EQ(c, Counts{});
}

TEST(WordStatsCount, TheTablePictureHasItsBandColumnsAndLines) {
  const QImage pic = WordStats::tablePicture(QSize(302, 226));
  ASSERT_EQ(pic.size(), QSize(302, 226));
  const QColor line(127, 157, 185);
  EXPECT_EQ(pic.pixelColor(0, 100), line);       // the frame
  EXPECT_EQ(pic.pixelColor(301, 100), line);
  EXPECT_EQ(pic.pixelColor(60, 57), line);       // the row lines
  EXPECT_EQ(pic.pixelColor(250, 141), line);
  EXPECT_EQ(pic.pixelColor(121, 100), line);     // the column lines
  EXPECT_EQ(pic.pixelColor(211, 200), line);
  EXPECT_EQ(pic.pixelColor(60, 100), QColor(233, 233, 233));  // the caption column
  EXPECT_EQ(pic.pixelColor(160, 100), Qt::white);             // the numbers
  EXPECT_EQ(pic.pixelColor(5, 25), QColor(3, 119, 215));      // the band's foot, near its end colour
  EXPECT_EQ(pic.pixelColor(5, 2), QColor(73, 166, 231));      // its head, near its start colour
  // The column titles are white over the band.
  int white = 0;
  for (int y = 1; y < 26; ++y)
    for (int x = 122; x < 301; ++x) white += pic.pixelColor(x, y).lightness() > 240 ? 1 : 0;
  EXPECT_GT(white, 20);
}

namespace {

class WordCountDialog : public mainwindowtest::MainWindowTest {
 protected:
  WordCountDialog() : MainWindowTest({mainwindowtest::Road::StartUp}) {}
  void SetUp() override {
    Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
    MainWindowTest::SetUp();
  }
  // Chooses Tools > Word Count and reads the dialog the deferred action shows, then presses OK.
  QStringList wordCount() {
    QStringList seen;
    bool closed = false;
    testsupport::whenModal([&](QWidget* modal) {
      auto* w = qobject_cast<WordCountWindow*>(modal);
      ASSERT_NE(w, nullptr);
      seen << w->OStepLabel->text() << w->SStepLabel->text() << w->NStepLabel->text();
      for (QLabel* l : {w->SelectedWords, w->SelectedCharacters, w->OStepWords, w->OStepCharacters, w->SStepWords,
                        w->SStepCharacters, w->NStepWords, w->NStepCharacters, w->OutlineWords,
                        w->OutlineCharacters, w->ScriptWords, w->ScriptCharacters, w->NotesWords,
                        w->NotesCharacters})
        seen << l->text();
      picture = w->pic();
      QTest::mouseClick(w->OKButton, Qt::LeftButton);
      closed = true;
    });
    QAction* item = main->findChild<QAction*>(QStringLiteral("ToolsWordCount"));
    EXPECT_NE(item, nullptr);
    if (!item) return {};
    item->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return closed; }, 5000));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    return seen;
  }
  QImage picture;
};

}  // namespace

TEST_F(WordCountDialog, ANewProjectCountsNothingInStepOne) {
  EXPECT_EQ(wordCount(), (QStringList{"Outline Step 1:", "Script Step 1:", "Notes Step 1:", "0", "0", "0", "0", "0",
                                      "0", "0", "0", "0", "0", "0", "0", "0", "0"}));
  EXPECT_EQ(picture.size(), QSize(302, 226));
}

TEST_F(WordCountDialog, CountsTextTypedJustBeforeTheCommandAndTheSelection) {
  CanvasField* title = main->TitleField();
  title->setFocus();
  QApplication::processEvents();
  QTest::keyClicks(title, QStringLiteral("Project Title"));
  // The typed title is not in its step yet: the command writes it there first.
  EXPECT_EQ(main->OutlineList()->Cell(0, 1), QString());
  for (int i = 0; i < 5; ++i) QTest::keyClick(title, Qt::Key_Left, Qt::ShiftModifier);  // selects "Title"
  ASSERT_TRUE(title->TextSelected);
  ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField.data(), title);

  const QStringList seen = wordCount();
  ASSERT_EQ(seen.size(), 17);
  EXPECT_EQ(seen.mid(3, 2), (QStringList{"1", "5"}));    // the selection
  EXPECT_EQ(seen.mid(5, 2), (QStringList{"2", "12"}));   // step 1's outline
  EXPECT_EQ(seen.mid(11, 2), (QStringList{"2", "12"}));  // the whole outline
  EXPECT_EQ(main->OutlineList()->Cell(0, 1).toUpper(), QStringLiteral("PROJECT TITLE"));
}
