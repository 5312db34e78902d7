// Format > Elements on the real main window: OK re-formats every step's script as one undoable
// "Format Elements" step and a script-layout scratch-pad note without one, then stores the table;
// Undo and Redo take it all back and forth; Cancel and a failing step leave everything as it was.
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <functional>

#include "ScriptViewFixture.h"
#include "app/ElementSettings.h"
#include "controls/UpDownArrows.h"
#include "dialogs/ElementWindow.h"
#include "editor/FormatElementsAction.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

namespace {

using namespace scriptview;

// A paragraph record as ScriptViewFixture's, with margins of its own ("0.00" follows the element).
QString para(int position, int element, const char* lm, const char* rm = "0.00") {
  QString r = record(position, element, true);
  r.replace(QStringLiteral("0.000.00"), QLatin1String(lm) + QLatin1String(rm));
  return r;
}

// Two steps: Dialogue at the element's 2.50 (as the program writes a margin it was given), a
// Dialogue whose writer set 3.00 by hand, and one that follows its element.
Script stepOne() {
  const QString text = QStringLiteral("BOB") + CR + QStringLiteral("Hello.") + CR + QStringLiteral("Aside.") + CR +
                       QStringLiteral("Plain.");
  return {text, para(1, Character, "0.00") + para(4, Dialogue, "2.50") + para(11, Dialogue, "3.00") +
                    para(18, Dialogue, "0.00")};
}
Script stepTwo() {
  const QString text = QStringLiteral("ANN") + CR + QStringLiteral("Bye.");
  return {text, para(1, Character, "0.00") + para(4, Dialogue, "2.50")};
}

// An element table's entries in order, each with its value and the value's type.
QStringList entries(const ElementDictionary& table) {
  QStringList out;
  for (const QString& key : table.keys())
    out << key + QLatin1Char('=') + table.value(key).toString() + QLatin1Char(':') + table.value(key).typeName();
  return out;
}

// The left margins of a style string's paragraph records, in order.
QStringList margins(const QString& style) {
  QStringList out;
  for (const QString& r : style.split(QChar(0x00AC), Qt::SkipEmptyParts)) out << r.right(8).left(4);
  return out;
}

class ElementsCommand : public ScriptViewTest {
 protected:
  void SetUp() override {
    ScriptViewTest::SetUp();
    setSteps({stepOne(), stepTwo()});
    view(1);
    main->Document = folders->documents() + QStringLiteral("/Elements.twk");
  }
  void TearDown() override {
    ElementWindow::okStepHook = nullptr;
    ScriptViewTest::TearDown();
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }

  // Format > Elements; `inside` works the modal dialog and must close it.
  void elements(const std::function<void(ElementWindow*)>& inside) {
    bool shown = false;
    testsupport::whenModal([&](QWidget* modal) {
      auto* w = qobject_cast<ElementWindow*>(modal);
      ASSERT_NE(w, nullptr);
      shown = true;
      inside(w);
    });
    QAction* command = item("FormatElements");
    if (command)
      command->trigger();
    else
      main->menuHandler(QStringLiteral("FormatElements"))();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(ElementWindow::exists());
  }
  // Types a left margin for a row, as a person does: the row clicked, Tab into the field.
  // Types a left margin for a row, as a person does: the row clicked, Tab into the field, whose
  // text the dialog then selects whole.
  static void typeLeftMargin(ElementWindow* w, int row, const QString& typed) {
    const QRect cell = w->ElementList->visualRect(w->ElementList->listModel()->index(row, 0));
    QTest::mouseClick(w->ElementList->viewport(), Qt::LeftButton, {}, cell.center());
    // A loaded machine may hand the activation back to the main window for a moment.
    for (int attempt = 0; attempt < 20 && QApplication::focusWidget() != w->ElementList; ++attempt) {
      QApplication::setActiveWindow(w);
      w->ElementList->setFocus(Qt::MouseFocusReason);
      QTest::qWait(10);
    }
    for (int i = 0; i < 12 && QApplication::focusWidget() && QApplication::focusWidget() != w->LMField; ++i)
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), w->LMField);
    // The dialog's timer selects the text; a loaded machine may fire it late.
    for (int waited = 0; waited < 2000 && w->LMField->SelLength != int(w->LMField->Text.size()); waited += 10)
      QTest::qWait(10);
    ASSERT_EQ(w->LMField->SelLength, int(w->LMField->Text.size()));
    QTest::keyClicks(w->LMField, typed);
    QApplication::processEvents();
  }
  QByteArray savedProject() {
    EXPECT_TRUE(main->SaveFile(false));
    QFile f(main->Document);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  QByteArray prefsFile() {
    QFile f(Methods::PreferenceFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  QStringList stepStyles() const {
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r) out << list->Cell(r, StepRow::ScriptStyle);
    return out;
  }
  // A note of the scratch pad in script layout, shown in its editor.
  void scriptNote() {
    CanvasField* pad = main->ScratchPadField();
    UndoableListbox* notes = main->ScratchPadList();
    const Script note = stepOne();
    const int row = notes->AddRow(QStringLiteral("Note"));
    notes->setCell(row, 1, note.text);
    notes->setCell(row, 2, note.style);
    notes->setListIndex(row);
    pad->ScriptFormat = true;
    pad->setTextAndStyle(note.text, note.style);
  }
  QStringList padMargins() const {
    QStringList out;
    const CanvasField* pad = main->ScratchPadField();
    for (int p = 1; p <= pad->propsUBound(); ++p)
      if (pad->props.at(p)->isLineBreak) out << pad->props.at(p)->LM;
    return out;
  }
  static QStringList prefNames(const QByteArray& file) {
    QStringList out;
    for (const QByteArray& line : file.split('\n'))
      if (!line.isEmpty()) out << QString::fromUtf8(line).section(QStringLiteral(" = "), 0, 0);
    return out;
  }
};

TEST_F(ElementsCommand, OkReformatsEveryStepAsOneStepThatUndoAndRedoTakeBackAndForth) {
  const QByteArray before = savedProject();
  prefs().Write();
  const QByteArray prefsBefore = prefsFile();
  const QStringList stylesBefore = stepStyles();
  main->ResetUndo();

  elements([&](ElementWindow* w) {
    typeLeftMargin(w, 5, QStringLiteral("2"));
    EXPECT_EQ(w->ElementList->Cell(5, 6), QStringLiteral("2.00"));
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });

  const QStringList after = stepStyles();
  EXPECT_EQ(margins(after.at(0)), (QStringList{"0.00", "2.00", "3.00", "0.00"})) << "the hand-set 3.00 stays";
  EXPECT_EQ(margins(after.at(1)), (QStringList{"0.00", "2.00"}));
  EXPECT_EQ(main->ScriptField()->elementDict.value(QStringLiteral("DialogueLM")).toString(), QStringLiteral("2.00"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLM")), QStringLiteral("2.00"));
  ASSERT_EQ(main->uMgr.actions.size(), 1);
  EXPECT_EQ(main->uMgr.actions.first()->menuText, QStringLiteral("Format Elements"));
  EXPECT_TRUE(Methods::ProjectModified);

  item("EditUndo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(stepStyles(), stylesBefore);
  EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLM")), QStringLiteral("2.50"));
  EXPECT_EQ(prefsFile(), prefsBefore);
  EXPECT_EQ(savedProject(), before);
  ASSERT_EQ(main->uMgr.actions.size(), 1);

  item("EditRedo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(stepStyles(), after);
  EXPECT_EQ(main->ScriptField()->elementDict.value(QStringLiteral("DialogueLM")).toString(), QStringLiteral("2.00"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLM")), QStringLiteral("2.00"));
  EXPECT_EQ(main->uMgr.actions.size(), 1);
}

TEST_F(ElementsCommand, AScriptNoteTakesTheNewTableEverywhereWithoutAStepOfItsOwn) {
  scriptNote();
  main->ResetUndo();
  elements([&](ElementWindow* w) {
    typeLeftMargin(w, 5, QStringLiteral("2"));
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });
  const CanvasField* pad = main->ScratchPadField();
  EXPECT_EQ(pad->elementDict.value(QStringLiteral("DialogueLM")).toString(), QStringLiteral("2.00"));
  for (int p = 1; p <= pad->propsUBound(); ++p)
    if (pad->props.at(p)->isLineBreak && pad->props.at(p)->element == Dialogue) {
      EXPECT_EQ(pad->props.at(p)->LM, QStringLiteral("2.00")) << "paragraph at " << p;
    }
  ASSERT_EQ(main->uMgr.actions.size(), 1);
  EXPECT_EQ(main->uMgr.actions.first()->menuText, QStringLiteral("Format Elements"));

  // A note in plain layout keeps its table and its formats.
  main->ScratchPadField()->ScriptFormat = false;
  const QStringList plain = entries(pad->elementDict);
  const QStringList plainMargins = padMargins();
  elements([&](ElementWindow* w) {
    typeLeftMargin(w, 5, QStringLiteral("3"));
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(entries(pad->elementDict), plain);
  EXPECT_EQ(padMargins(), plainMargins);
}

TEST_F(ElementsCommand, CancelAfterEditsAndAResetChangesNothing) {
  const QByteArray before = savedProject();
  prefs().Write();
  const QByteArray prefsBefore = prefsFile();
  const QStringList table = entries(main->ScriptField()->elementDict);
  const int historySize = int(main->uMgr.actions.size());
  const bool modified = Methods::ProjectModified;

  elements([&](ElementWindow* w) {
    typeLeftMargin(w, 5, QStringLiteral("3"));
    w->AlignmentMenu->setCurrentIndex(2);
    testsupport::whenModal([](QWidget* modal) {
      for (QAbstractButton* b : qobject_cast<QMessageBox*>(modal)->buttons())
        if (b->text() == QStringLiteral("All Elements")) QTest::mouseClick(b, Qt::LeftButton);
    });
    QTest::mouseClick(w->ResetButton, Qt::LeftButton);
    typeLeftMargin(w, 2, QStringLiteral("1"));
    QTest::mouseClick(w->CancelButton, Qt::LeftButton);
  });

  EXPECT_EQ(entries(main->ScriptField()->elementDict), table);
  EXPECT_EQ(int(main->uMgr.actions.size()), historySize);
  EXPECT_EQ(Methods::ProjectModified, modified);
  EXPECT_EQ(prefsFile(), prefsBefore);
  EXPECT_EQ(savedProject(), before);
}

// OK applies all or nothing: whichever step fails, the editors' tables, the steps' scripts, the
// history, the modified flag and the preferences are as before, and the dialog stays open.
TEST_F(ElementsCommand, AFailingStepOfOkLeavesEverythingAsItWas) {
  scriptNote();
  prefs().Write();
  const QByteArray prefsBefore = prefsFile();
  const QString dialogueBefore = prefs().GetString(QStringLiteral("DialogueLM"));
  const QStringList scriptTable = entries(main->ScriptField()->elementDict);
  const QStringList padTable = entries(main->ScratchPadField()->elementDict);
  const QStringList padBefore = padMargins();
  const QStringList styles = stepStyles();
  const QString shown = main->ScriptField()->getStyle();
  for (int failing = 0; failing <= 4; ++failing) {
    SCOPED_TRACE(failing);
    messages.clear();
    ElementWindow::okStepHook = [failing](int step) {
      if (step == failing) throw platform::RuntimeException(QStringLiteral("disk gone"));
    };
    elements([&](ElementWindow* w) {
      typeLeftMargin(w, 5, QStringLiteral("2"));
      QTest::mouseClick(w->OKButton, Qt::LeftButton);
      EXPECT_TRUE(w->isVisible()) << "the dialog stays open";
      ASSERT_EQ(messages.size(), 1);
      EXPECT_TRUE(messages.first().contains(QStringLiteral("disk gone"))) << messages.first().toStdString();
      QTest::mouseClick(w->CancelButton, Qt::LeftButton);
    });
    EXPECT_EQ(entries(main->ScriptField()->elementDict), scriptTable);
    EXPECT_EQ(entries(main->ScratchPadField()->elementDict), padTable);
    EXPECT_EQ(padMargins(), padBefore);
    EXPECT_EQ(stepStyles(), styles);
    EXPECT_EQ(main->ScriptField()->getStyle(), shown);
    EXPECT_TRUE(main->uMgr.actions.isEmpty());
    EXPECT_FALSE(Methods::ProjectModified);
    EXPECT_EQ(prefs().GetString(QStringLiteral("DialogueLM")), dialogueBefore);
    EXPECT_EQ(prefsFile(), prefsBefore);
  }
}

// Codes a hand-edited preference file brought in take their element's default before they reach
// an editor, the preferences or the undo record; a margin written "1.5" comes back as written.
TEST_F(ElementsCommand, HandEditedValuesReachNoEditorOutOfRange) {
  PrefContainer& p = prefs();
  p.PutString(QStringLiteral("DialogueAlignment"), QStringLiteral("9"));
  p.PutString(QStringLiteral("ShotSK"), QStringLiteral("40"));
  p.PutString(QStringLiteral("ActionReturn"), QStringLiteral("-1"));
  p.PutString(QStringLiteral("SlugLS"), QStringLiteral("7"));
  p.PutString(QStringLiteral("CharacterLM"), QStringLiteral("1.5"));
  p.PutString(QStringLiteral("TransitionRM"), QStringLiteral("wide"));
  main->ResetUndo();

  elements([&](ElementWindow* w) {
    typeLeftMargin(w, 3, QStringLiteral("2"));  // Character: 1.5 becomes 2.00
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });

  const ElementDictionary& table = main->ScriptField()->elementDict;
  const struct {
    const char* key;
    const char* value;
  } expected[] = {{"DialogueAlignment", "0"}, {"ShotSK", "7"},        {"ActionReturn", "2"},
                  {"SlugLS", "0"},            {"CharacterLM", "2.00"}, {"TransitionRM", "1.13"}};
  for (const auto& e : expected) {
    EXPECT_EQ(table.value(QLatin1String(e.key)).toString(), QLatin1String(e.value)) << e.key;
    EXPECT_EQ(p.GetString(QLatin1String(e.key)), QLatin1String(e.value)) << e.key;
  }
  for (int e = 0; e < ElementSettings::kElements; ++e)
    for (int k = 0; k < ElementSettings::kCodes; ++k) {
      const int code = table.value(ElementSettings::key(e, k)).toString().toInt();
      EXPECT_TRUE(ElementSettings::codeInRange(k, code)) << ElementSettings::key(e, k).toStdString();
    }
  ASSERT_EQ(main->uMgr.actions.size(), 1);
  const auto record = std::dynamic_pointer_cast<FormatElementsAction>(main->uMgr.actions.first());
  ASSERT_TRUE(record);
  EXPECT_EQ(record->format(5, true).alignment, 0) << "the old value read from the preferences";
  EXPECT_EQ(record->format(7, true).shortcut, 7);
  EXPECT_EQ(record->format(3, true).lm, QStringLiteral("1.5"));

  item("EditUndo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(p.GetString(QStringLiteral("CharacterLM")), QStringLiteral("1.5"));
  EXPECT_EQ(table.value(QStringLiteral("CharacterLM")).toString(), QStringLiteral("1.5"));
  EXPECT_EQ(table.value(QStringLiteral("DialogueAlignment")).toInt(), 0);
  item("EditRedo")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(p.GetString(QStringLiteral("CharacterLM")), QStringLiteral("2.00"));
}

TEST_F(ElementsCommand, OkRewritesTheElementKeysWhereThePreferenceFileHoldsThem) {
  PrefContainer& p = prefs();
  p.Delete(QStringLiteral("DialogueLM"));
  p.Put(QStringLiteral("dialoguelm"), QStringLiteral("2.50"));
  ASSERT_TRUE(p.Write());
  const QStringList names = prefNames(prefsFile());

  elements([&](ElementWindow* w) {
    typeLeftMargin(w, 5, QStringLiteral("2"));
    // Return in a margin field is no text of it: it presses OK.
    QTest::keyClick(w->LMField, Qt::Key_Return);
  });

  const QByteArray file = prefsFile();
  EXPECT_EQ(prefNames(file), names);
  EXPECT_TRUE(file.contains("dialoguelm = 2.00")) << file.toStdString();
  EXPECT_FALSE(file.contains("DialogueLM"));
}

// A preference file that cannot be written is reported; the open project has the new table.
TEST_F(ElementsCommand, APreferenceFileThatCannotBeWrittenIsReported) {
  ASSERT_TRUE(prefs().Write());
  const QString file = Methods::PreferenceFile;
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkpath(file));  // a folder where the file goes

  elements([&](ElementWindow* w) {
    typeLeftMargin(w, 5, QStringLiteral("2"));
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });

  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages.first().startsWith(QStringLiteral("The preferences could not be saved.|")));
  EXPECT_EQ(main->ScriptField()->elementDict.value(QStringLiteral("DialogueLM")).toString(), QStringLiteral("2.00"));
  EXPECT_EQ(margins(list->Cell(1, StepRow::ScriptStyle)), (QStringList{"0.00", "2.00"}));
  EXPECT_EQ(main->uMgr.actions.size(), 1);
  QDir(file).removeRecursively();
}

}  // namespace

namespace {

using namespace scriptview;

class ElementsInFullScript : public ElementsCommand {};

TEST_F(ElementsInFullScript, OkInTheFullScriptReformatsItAndKeepsItsText) {
  enterFullScript();
  const QString text = scriptField->Text;
  elements([&](ElementWindow* w) {
    typeLeftMargin(w, 5, QStringLiteral("2"));
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  });
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('/')).toStdString();
  EXPECT_EQ(scriptField->Text, text);
  EXPECT_EQ(margins(list->Cell(1, StepRow::ScriptStyle)), (QStringList{"0.00", "2.00"}));
}

}  // namespace
