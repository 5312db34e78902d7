// Whole-step commands in the real main window: adding, deleting, copying and pasting steps keep
// the rows, their numbers and the editors in step and undo exactly; highlights are set, removed,
// recoloured and hidden from the toolbar menu and F8.
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "dialogs/TipWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/SoundPlayer.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

namespace {

// Rows as text, cells joined by "|", so a failure shows them readably.
using Rows = std::vector<std::string>;

class StepCommands : public mainwindowtest::MainWindowTest {
 public:
  void SetUp() override {
    Methods::stepCopyData.clear();
    ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Methods::stepCopyData.clear();
    Methods::MacResourcesFolder.clear();
  }

  // Steps titled as given, each with outline, script, notes and a highlight of its own, the
  // step at `selected` shown in the Outline view.
  void makeSteps(const QStringList& titles, int selected) {
    while (list->ListCount() > 0) list->RemoveRow(0);
    for (int i = 0; i < titles.size(); ++i) {
      list->AddRow(QString::number(i + 1) + QLatin1Char('.'));
      list->setCell(i, StepRow::Title, titles[i]);
      list->setCell(i, StepRow::Outline, titles[i] + QStringLiteral(" outline"));
      list->setCell(i, StepRow::Colour, QStringLiteral("0%1").arg(i + 10) + QStringLiteral("000000"));
      list->setCell(i, StepRow::Script, titles[i] + QStringLiteral(" script"));
      list->setCell(i, StepRow::Notes, titles[i] + QStringLiteral(" notes"));
    }
    Methods::Steps = int(titles.size());
    main->TabsPanel()->setValue(0);
    // The editors give each row their style strings, as a visit to every step does.
    for (int i = 0; i < titles.size(); ++i) {
      list->setListIndex(i);
      main->loadStepEditors();
      main->SaveData();
    }
    list->setListIndex(selected);
    main->setStepCanvas(selected + 1);
    main->loadStepEditors();
    main->uMgr.Reset();
    QApplication::processEvents();
  }
  Rows rows() const {
    Rows out;
    for (int r = 0; r < list->ListCount(); ++r) out.push_back(list->rowCells(r).join(QLatin1Char('|')).toStdString());
    return out;
  }
  QStringList column(int c) const {
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r) out.append(list->Cell(r, c));
    return out;
  }
  void clickInto(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(20, 12));
    QApplication::processEvents();
  }
  QString undoText() {
    main->uMgr.HasUndo();
    return UndoStack::EditUndo()->text();
  }
  QString redoText() {
    main->uMgr.HasRedo();
    return UndoStack::EditRedo()->text();
  }
  // Rows numbered from "1." without gaps, the badge and Steps on the selected row, the Outline
  // view's editors showing it.
  void expectInStep(const std::string& what) {
    const int n = list->ListCount();
    QStringList numbers;
    for (int i = 1; i <= n; ++i) numbers.append(QString::number(i) + QLatin1Char('.'));
    EXPECT_EQ(column(StepRow::Number), numbers) << what;
    EXPECT_EQ(Methods::Steps, n) << what;
    const int row = list->ListIndex();
    ASSERT_GE(row, 0) << what;
    EXPECT_EQ(Methods::CurrentStep, row + 1) << what;
    EXPECT_EQ(main->TitleField()->Text, list->Cell(row, StepRow::Title)) << what;
    EXPECT_EQ(main->SceneField()->Text, list->Cell(row, StepRow::Outline)) << what;
    EXPECT_FALSE(Methods::ProcessingData) << what;
  }
};

}  // namespace

TEST_F(StepCommands, AddingAndDeletingByKeyKeepRowsNumbersAndEditorsInStepAndUndoExactly) {
  struct Case {
    const char* what;
    int selected;
    bool add;
    QStringList titles;  // the titles afterwards; "" is the new empty step
    int selectedAfter;
    int selectedAfterRedo;  // redoing a deletion selects the row above the place it empties
  };
  const QStringList abc = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
  const Case cases[] = {
      {"add after the last", 2, true, {"A", "B", "C", ""}, 3, 3},
      {"add after a middle step", 0, true, {"A", "", "B", "C"}, 1, 1},
      {"delete the last", 2, false, {"A", "B"}, 1, 1},
      {"delete the first", 0, false, {"B", "C"}, 0, 0},
      {"delete a middle step", 1, false, {"A", "C"}, 1, 0},
  };
  for (const Case& c : cases) {
    makeSteps(abc, c.selected);
    clickInto(main->SceneField());
    main->SaveData();
    const Rows before = rows();
    const int played = platform::soundRequests();
    press(c.add ? Qt::Key_K : Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(column(StepRow::Title), c.titles) << c.what;
    EXPECT_EQ(list->ListIndex(), c.selectedAfter) << c.what;
    expectInStep(c.what);
    EXPECT_EQ(platform::soundRequests(), played + 1) << c.what;
    EXPECT_TRUE(platform::lastSoundFile().endsWith(QStringLiteral("/sounds/click"))) << c.what;
    if (c.add) {
      // The new step is empty in every cell but its number, and the title editor has the keyboard.
      EXPECT_EQ(list->rowCells(c.selectedAfter).join(QLatin1Char('|')).toStdString(),
                QString::number(c.selectedAfter + 1).toStdString() + ".|||||||||")
          << c.what;
      EXPECT_EQ(QApplication::focusWidget(), main->TitleField()) << c.what;
    }
    const Rows after = rows();
    const QString text = c.add ? QStringLiteral("Add Step") : QStringLiteral("Delete Step");
    EXPECT_EQ(undoText(), QStringLiteral("Undo ") + text) << c.what;

    item("EditUndo")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(rows(), before) << c.what;
    EXPECT_EQ(list->ListIndex(), c.selected) << c.what;
    expectInStep(std::string(c.what) + " undone");
    EXPECT_EQ(redoText(), QStringLiteral("Redo ") + text) << c.what;

    item("EditRedo")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(rows(), after) << c.what;
    EXPECT_EQ(list->ListIndex(), c.selectedAfterRedo) << c.what;
    expectInStep(std::string(c.what) + " redone");
  }
}

TEST_F(StepCommands, TheTipOfTheDayComesUpOnceARunAfterTheFirstStepAddedOrPasted) {
  using Keys = std::vector<Qt::Key>;  // each with Ctrl
  struct Case {
    const char* what;
    bool tips;         // the preference "Tips"
    Keys keys;
    std::vector<int> shownAfter;  // tip windows shown so far, after each key
  };
  const Case cases[] = {
      {"add twice", true, {Qt::Key_K, Qt::Key_K}, {1, 1}},
      {"copy, paste twice", true, {Qt::Key_D, Qt::Key_R, Qt::Key_R}, {0, 1, 1}},
      {"add, then paste", true, {Qt::Key_K, Qt::Key_D, Qt::Key_R}, {1, 1, 1}},
      {"delete never shows it nor uses it up", true, {Qt::Key_L, Qt::Key_L, Qt::Key_K}, {0, 0, 1}},
      {"tips off", false, {Qt::Key_K, Qt::Key_D, Qt::Key_R, Qt::Key_L}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    makeSteps({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, 0);
    App::instance()->mPrefs->PutBoolean(QStringLiteral("Tips"), c.tips);
    Methods::TipsDone = false;  // a new run
    clickInto(main->SceneField());
    QString title, tip;
    bool centred = false, modal = false;
    testsupport::ModalAnswers closer([&](QWidget* w) {
      auto* window = qobject_cast<TipWindow*>(w);
      if (!window) {
        ADD_FAILURE() << c.what << ": another dialog came up";
        if (auto* dialog = qobject_cast<QDialog*>(w)) dialog->reject();
        return;
      }
      title = window->windowTitle();
      tip = window->tipInfo->text();
      modal = window->isModal() && QApplication::activeModalWidget() == window;
      const QPoint over = main->centralWidget()->mapToGlobal(main->centralWidget()->rect().center());
      centred = (window->geometry().center() - over).manhattanLength() < 40;
      QTest::mouseClick(window->closePushButton, Qt::LeftButton);
    });
    for (size_t k = 0; k < c.keys.size(); ++k) {
      const int steps = list->ListCount();
      press(c.keys[k], Qt::ControlModifier);
      const std::string what = std::string(c.what) + ", key " + std::to_string(k + 1);
      EXPECT_EQ(closer.count(), c.shownAfter[k]) << what;
      EXPECT_FALSE(TipWindow::exists()) << what << ": closing the window ends it";
      // The command itself went through, the tip or not.
      if (c.keys[k] == Qt::Key_K || c.keys[k] == Qt::Key_R) {
        EXPECT_EQ(list->ListCount(), steps + 1) << what;
        expectInStep(what);
      }
      if (c.keys[k] == Qt::Key_K) {
        // After the tip the new step's title has the keyboard again.
        EXPECT_EQ(QApplication::activeWindow(), main) << what;
        EXPECT_EQ(QApplication::focusWidget(), main->TitleField()) << what;
      }
    }
    EXPECT_EQ(Methods::TipsDone, c.shownAfter.back() > 0) << c.what;
    if (closer.count() > 0) {
      EXPECT_EQ(title, QStringLiteral("Tip Of The Day")) << c.what;
      EXPECT_TRUE(Methods::tipArray.contains(tip)) << c.what << ": " << tip.toStdString();
      EXPECT_TRUE(modal) << c.what;
      EXPECT_TRUE(centred) << c.what;
    }
  }
}

TEST_F(StepCommands, DeletingTheOnlyStepEmptiesItAndUndoBringsItBack) {
  makeSteps({QStringLiteral("Only")}, 0);
  const Rows before = rows();
  main->deleteStep();
  ASSERT_EQ(list->ListCount(), 1);
  EXPECT_EQ(list->rowCells(0).join(QLatin1Char('|')).toStdString(), "1.|||||||||");
  expectInStep("emptied");
  EXPECT_EQ(undoText(), QStringLiteral("Undo Delete Step"));
  item("EditUndo")->trigger();
  EXPECT_EQ(rows(), before);
  expectInStep("undone");
  item("EditRedo")->trigger();
  EXPECT_EQ(list->rowCells(0).join(QLatin1Char('|')).toStdString(), "1.|||||||||");
}

TEST_F(StepCommands, TextTypedBeforeTheStepKeyStaysWithItsStep) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 0);
  clickInto(main->SceneField());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
  const QString typed = main->SceneField()->Text;
  ASSERT_TRUE(typed.contains(QStringLiteral("xyz")));
  press(Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(list->Cell(0, StepRow::Outline), typed);
  EXPECT_EQ(list->Cell(1, StepRow::Outline), QString());
  EXPECT_EQ(list->Cell(2, StepRow::Title), QStringLiteral("B"));
}

TEST_F(StepCommands, NoStepMeansNoChangeNoSoundAndNoUndo) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 0);
  Methods::stepCopyData = main->stepCopyText(0);
  struct Command {
    const char* what;
    bool savesFirst;  // a command's first save selects the step the editors show
    std::function<void()> run;
  };
  const Command commands[] = {
      {"add", false, [this] { main->addStep(); }},
      {"delete", false, [this] { main->deleteStep(); }},
      {"set", false, [this] { main->setHighlight(QStringLiteral("Set")); }},
      {"remove", false, [this] { main->setHighlight(QStringLiteral("Remove")); }},
      {"paste", true, [this] { item("EditPasteStep")->trigger(); }},
      {"copy", true, [this] { item("EditCopyStep")->trigger(); }},
      {"F8", true, [this] { press(Qt::Key_F8); }},
      {"Command-K", true, [this] { press(Qt::Key_K, Qt::ControlModifier); }},
      {"Command-L", true, [this] { press(Qt::Key_L, Qt::ControlModifier); }},
  };
  // No row selected: the methods themselves act on nothing. With an empty list the commands too
  // find no step.
  for (const bool empty : {false, true}) {
    if (empty) {
      while (list->ListCount() > 0) list->RemoveRow(0);
      Methods::Steps = 0;
      for (CanvasField* f : {main->TitleField(), main->SceneField(), main->ScriptField(), main->NotesField()})
        f->reset();
    }
    main->setFocus();
    for (const auto& [what, savesFirst, run] : commands) {
      if (!empty && savesFirst) continue;
      list->setListIndex(-1);
      const Rows before = rows();
      const int played = platform::soundRequests();
      run();
      EXPECT_EQ(rows(), before) << what;
      EXPECT_EQ(platform::soundRequests(), played) << what;
      EXPECT_FALSE(main->uMgr.HasUndo()) << what;
      EXPECT_FALSE(Methods::ProcessingData) << what;
    }
  }
}

TEST_F(StepCommands, CopyAndPasteByKeyMakeAFullCopyAfterTheSelectedStep) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")},
            2);
  clickInto(main->TitleField());
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("!"));
  const auto records = main->uMgr.actions.size();
  press(Qt::Key_D, Qt::ControlModifier);
  const QStringList copied = list->rowCells(2);
  EXPECT_TRUE(copied[StepRow::Title].contains(QLatin1Char('!')));  // typed just before the copy
  EXPECT_EQ(main->uMgr.actions.size(), records);

  list->setListIndex(4);
  main->loadStepEditors();
  main->SaveData();
  const Rows before = rows();
  for (int paste = 1; paste <= 2; ++paste) {
    press(Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(list->ListCount(), 5 + paste);
    EXPECT_EQ(list->ListIndex(), 4 + paste);
    EXPECT_EQ(list->rowCells(4 + paste).mid(1), copied.mid(1)) << paste;
    expectInStep("pasted");
  }
  EXPECT_EQ(list->Cell(6, StepRow::Number), QStringLiteral("7."));
  EXPECT_EQ(undoText(), QStringLiteral("Undo Paste Step"));
  item("EditUndo")->trigger();
  item("EditUndo")->trigger();
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(list->ListIndex(), 4);
  expectInStep("undone");
  EXPECT_EQ(redoText(), QStringLiteral("Redo Paste Step"));
}

TEST_F(StepCommands, ACopiedStepOutlivesItsDeletionAndItsProject) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 1);
  const QStringList copied = list->rowCells(1);
  item("EditCopyStep")->trigger();
  main->deleteStep();
  main->NewFile();
  ASSERT_EQ(list->ListCount(), 1);
  item("EditPasteStep")->trigger();
  ASSERT_EQ(list->ListCount(), 2);
  EXPECT_EQ(list->rowCells(1).mid(1), copied.mid(1));
  EXPECT_EQ(list->Cell(1, StepRow::Number), QStringLiteral("2."));
}

TEST_F(StepCommands, ATabInAStepsTextNeverSplitsItsRowOnCopyAndPaste) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 0);
  // Whatever road a TAB takes into a cell, the copy keeps every cell in its own column.
  list->setCell(0, StepRow::Title, QStringLiteral("one\ttwo"));
  list->setCell(0, StepRow::Outline, QStringLiteral("\tindented"));
  main->loadStepEditors();
  main->TitleField()->setTextAndStyle(QStringLiteral("one\ttwo"), QString());
  main->_EditCopyStep_Action();
  EXPECT_EQ(Methods::stepCopyData.count(QLatin1Char('\t')), StepRow::ColumnCount);
  main->_EditPasteStep_Action();
  ASSERT_EQ(list->ListCount(), 3);
  const QStringList pasted = list->rowCells(1);
  EXPECT_EQ(pasted[StepRow::Title], QStringLiteral("one two"));
  EXPECT_EQ(pasted[StepRow::Outline], QStringLiteral(" indented"));
  EXPECT_EQ(pasted[StepRow::Colour], list->Cell(0, StepRow::Colour));
  EXPECT_EQ(pasted[StepRow::Script], QStringLiteral("A script"));
  EXPECT_EQ(pasted[StepRow::Notes], QStringLiteral("A notes"));
}

TEST_F(StepCommands, CopyAndPasteStepEnableInTheEditMenuOnlyWithSomethingToActOn) {
  makeSteps({QStringLiteral("A")}, 0);
  QMenu* edit = main->EditMenu();
  struct Case {
    const char* what;
    int selected;
    bool copied;
    bool copyOn, pasteOn;
  } const cases[] = {
      {"step, nothing copied", 0, false, true, false},
      {"step and a copy", 0, true, true, true},
      {"no step", -1, true, false, false},
  };
  for (const Case& c : cases) {
    Methods::stepCopyData = c.copied ? main->stepCopyText(0) : QString();
    list->setListIndex(c.selected);
    Q_EMIT edit->aboutToShow();
    EXPECT_EQ(item("EditCopyStep")->isEnabled(), c.copyOn) << c.what;
    EXPECT_EQ(item("EditPasteStep")->isEnabled(), c.pasteOn) << c.what;
    Q_EMIT edit->aboutToHide();
  }
}

TEST_F(StepCommands, HighlightMenuSetsRemovesAndUndoes) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 1);
  QMenu* menu = main->highlightMenu;
  ASSERT_NE(menu, nullptr);
  main->ShowHighlights = true;
  Q_EMIT menu->aboutToShow();
  QStringList entries;
  for (QAction* a : menu->actions()) entries.append(a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(entries.join(QLatin1Char('/')).toStdString(), QStringList({"Set Highlight", "Remove Highlight", "-", "Choose New Color",
                                  "Choose Current Step Color", "Restore Default Color", "-", "Hide Highlights"})
                                                         .join(QLatin1Char('/'))
                                                         .toStdString());
  auto choose = [menu](const QString& text) {
    Q_EMIT menu->aboutToShow();
    for (QAction* a : menu->actions())
      if (a->text() == text) return a->trigger();
    FAIL() << text.toStdString();
  };
  const QString old = list->Cell(1, StepRow::Colour);
  const int played = platform::soundRequests();
  choose(QStringLiteral("Set Highlight"));
  EXPECT_EQ(list->Cell(1, StepRow::Colour), QStringLiteral("253227192"));
  EXPECT_TRUE(platform::lastSoundFile().endsWith(QStringLiteral("/sounds/click2")));
  EXPECT_EQ(platform::soundRequests(), played + 1);
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_EQ(undoText(), QStringLiteral("Undo Step Highlight"));
  item("EditUndo")->trigger();
  EXPECT_EQ(list->Cell(1, StepRow::Colour), old);
  item("EditRedo")->trigger();
  EXPECT_EQ(list->Cell(1, StepRow::Colour), QStringLiteral("253227192"));

  choose(QStringLiteral("Remove Highlight"));
  EXPECT_EQ(list->Cell(1, StepRow::Colour), QString());
  choose(QStringLiteral("Remove Highlight"));  // still a record of its own
  EXPECT_EQ(undoText(), QStringLiteral("Undo Step Highlight"));
  item("EditUndo")->trigger();
  item("EditUndo")->trigger();
  EXPECT_EQ(list->Cell(1, StepRow::Colour), QStringLiteral("253227192"));

  choose(QStringLiteral("Hide Highlights"));
  EXPECT_FALSE(main->ShowHighlights);
  EXPECT_EQ(list->Cell(1, StepRow::Colour), QStringLiteral("253227192"));
  choose(QStringLiteral("Show Highlights"));
  EXPECT_TRUE(main->ShowHighlights);
}

TEST_F(StepCommands, TheDefaultColourChangesOnlyLaterHighlights) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 0);
  PrefContainer* prefs = App::prefs();
  auto pref = [prefs] { return CanvasFieldGlobals::getColorValue(prefs->GetColor(QStringLiteral("HighlightColor"))); };
  main->setHighlight(QStringLiteral("Set"));
  const QString highlighted = list->Cell(0, StepRow::Colour);
  struct Case {
    const char* what;
    std::function<void()> choose;
    const char* expected;
  } const cases[] = {
      {"picked",
       [this] {
         testsupport::whenModal([](QWidget* w) {
           auto* picker = qobject_cast<QColorDialog*>(w);
           ASSERT_NE(picker, nullptr);
           EXPECT_EQ(picker->windowTitle(), QStringLiteral("Select Highlight Color"));
           picker->setCurrentColor(QColor(0, 5, 255));
           picker->accept();
         });
         main->setHighlight(QStringLiteral("New Color"));
       },
       "000005255"},
      {"picker cancelled",
       [this] {
         testsupport::whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
         main->setHighlight(QStringLiteral("New Color"));
       },
       "000005255"},
      {"the step's own, step 2 unhighlighted",
       [this] {
         list->setListIndex(1);
         list->setCell(1, StepRow::Colour, QString());
         main->setHighlight(QStringLiteral("Current Color"));
       },
       "000005255"},
      {"the step's own", [this] {
         list->setCell(1, StepRow::Colour, QStringLiteral("001002003"));
         main->setHighlight(QStringLiteral("Current Color"));
       },
       "001002003"},
      {"default", [this] { main->setHighlight(QStringLiteral("Default Color")); }, "253227192"},
  };
  auto swatch = [this] {
    KillerToolBar* bar = main->topToolbar();
    for (int i = 0; i < bar->buttonCount(); ++i)
      if (bar->button(i).Name == QLatin1String("highlight")) return CanvasFieldGlobals::getColorValue(bar->button(i).buttonColor);
    return QString();
  };
  for (const Case& c : cases) {
    c.choose();
    EXPECT_EQ(pref(), QString::fromLatin1(c.expected)) << c.what;
    // The toolbar's swatch follows once the queued action has run.
    for (int i = 0; i < 20 && !main->pendingActions().isEmpty(); ++i) QTest::qWait(5);
    EXPECT_EQ(swatch(), QString::fromLatin1(c.expected)) << c.what;
    EXPECT_EQ(list->Cell(0, StepRow::Colour), highlighted) << c.what;
  }
  prefs->PutColor(QStringLiteral("HighlightColor"), QColor(1, 2, 3));
  list->setListIndex(0);
  main->setHighlight(QStringLiteral("Set"));
  EXPECT_EQ(list->Cell(0, StepRow::Colour), QStringLiteral("001002003"));
}

TEST_F(StepCommands, F8TogglesTheHighlightOfTheSelectedStep) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 0);
  clickInto(main->SceneField());
  press(Qt::Key_F8);
  EXPECT_EQ(list->Cell(0, StepRow::Colour), QString());
  press(Qt::Key_F8);
  EXPECT_EQ(list->Cell(0, StepRow::Colour), QStringLiteral("253227192"));
  EXPECT_EQ(undoText(), QStringLiteral("Undo Step Highlight"));
  item("EditUndo")->trigger();
  item("EditUndo")->trigger();
  EXPECT_EQ(list->Cell(0, StepRow::Colour), QStringLiteral("010000000"));
}

TEST_F(StepCommands, TheBusyFlagIsPutBackAsItWasOnEveryExit) {
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"add", [this] { main->addStep(); }},
      {"paste", [this] { main->_EditPasteStep_Action(); }},
      {"delete", [this] { main->deleteStep(); }},
      {"delete the only step", [this] { main->deleteStep(); }},
  };
  for (const bool failing : {false, true}) {
    for (const bool busyBefore : {false, true}) {
      for (const auto& [what, run] : commands) {
        makeSteps(what == std::string("delete the only step") ? QStringList{QStringLiteral("A")}
                                                               : QStringList{QStringLiteral("A"), QStringLiteral("B")},
                  0);
        Methods::stepCopyData = main->stepCopyText(0);
        // Off the window, the list has no history to record into: its row operations throw.
        QWidget* parent = list->parentWidget();
        if (failing) list->setParent(nullptr);
        Methods::ProcessingData = busyBefore;
        bool threw = false;
        try {
          run();
        } catch (const platform::RuntimeException&) {
          threw = true;
        }
        const bool after = Methods::ProcessingData;
        Methods::ProcessingData = false;
        if (failing) {
          list->setParent(parent);
          list->show();
        }
        EXPECT_EQ(threw, failing) << what;
        EXPECT_EQ(after, busyBefore) << what << (failing ? " failing" : "");
      }
    }
  }
}

TEST_F(StepCommands, ATabTypedIntoAStepIsCopiedAndPastedWithoutSplittingTheRow) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 0);
  clickInto(main->SceneField());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x\ty"));
  press(Qt::Key_D, Qt::ControlModifier);
  press(Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(list->ListCount(), 3);
  const QStringList original = list->rowCells(0), pasted = list->rowCells(1);
  EXPECT_FALSE(pasted[StepRow::Outline].contains(QLatin1Char('\t')));
  EXPECT_TRUE(pasted[StepRow::Outline].startsWith(QStringLiteral("A outline")));
  for (const int c : {int(StepRow::Title), int(StepRow::Colour), int(StepRow::Script), int(StepRow::Notes)})
    EXPECT_EQ(pasted[c], original[c]) << c;
  EXPECT_EQ(list->Cell(2, StepRow::Title), QStringLiteral("B"));
}

TEST_F(StepCommands, TheStepConsoleButtonsAddAndDeleteInTheStepViewsOnly) {
  makeSteps({QStringLiteral("A"), QStringLiteral("B")}, 0);
  auto click = [this](const char* button) {
    KillerToolBar* console = main->bottomToolbar();
    const QRect cell = console->buttonRect(QString::fromLatin1(button));
    ASSERT_FALSE(cell.isEmpty()) << button;
    QTest::mouseClick(console, Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
  };
  main->ListPanel()->setValue(0);
  main->TabsPanel()->setValue(1);  // the Script view is a step view too
  QApplication::processEvents();
  click("add");
  EXPECT_EQ(column(StepRow::Title), QStringList({"A", "", "B"}));
  EXPECT_EQ(list->ListIndex(), 1);
  click("delete");
  EXPECT_EQ(column(StepRow::Title), QStringList({"A", "B"}));
  main->TabsPanel()->setValue(0);
  QApplication::processEvents();
  expectInStep("console");
}
