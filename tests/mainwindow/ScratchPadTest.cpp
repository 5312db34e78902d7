// The Scratch Pad view on the real main window: notes added, re-filed and deleted from the notes
// toolbar with clicks, titles and texts typed, folders opened and closed, each step undoable; the
// notes through a saved and reopened file; a selection sent from another editor; replace all.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "app/PrefContainer.h"
#include "controls/Canvas.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "dialogs/ScratchPadWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "project/ProjectWindow.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QRadioButton>

using testsupport::whenModal;

namespace {

const QString kNul(QChar(0));
const char* const kAddTags[] = {"AddGeneralNote", "AddCharacterNote",   "AddScriptSnippet", "AddStoryIdea",
                                "AddPlotLine",    "AddDevelopmentNote", "AddResearchNote"};

class ScratchPadView : public mainwindowtest::MainWindowTest {
 public:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.message; };
    pad = main->ScratchPadList();
    note = main->ScratchPadField();
    title = main->SPTitleField();
    bar = main->ScratchPadToolbar();
    view(5);
    main->uMgr.Reset();
    Methods::ProjectModified = false;
  }

  // A click on a notes toolbar button; with a menu tag, the item of the menu it pops up.
  void toolbar(const char* button, const char* tag = nullptr) {
    const QRect cell = bar->buttonRect(QString::fromLatin1(button));
    ASSERT_TRUE(cell.isValid()) << button;
    if (!tag) {
      QTest::mouseClick(bar, Qt::LeftButton, {}, cell.center());
      settle();
      return;
    }
    QTest::mousePress(bar, Qt::LeftButton, {}, cell.center());
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu) << button << " opens no menu";
    QAction* chosen = nullptr;
    for (QAction* a : menu->actions())
      if (a->data().toString() == QLatin1String(tag)) chosen = a;
    ASSERT_TRUE(chosen) << tag;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
    // The offscreen platform leaves the closed menu as the active window, where a desktop gives
    // the activation back to the window the menu came from.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    settle();
  }
  QPoint rowPoint(int row) const {
    const QRect r = pad->visualRect(pad->listModel()->index(row, 0));
    return QPoint(r.left() + 60, r.center().y());
  }
  void clickRow(int row) {
    QTest::mouseClick(pad->viewport(), Qt::LeftButton, {}, rowPoint(row));
    settle();
  }
  void doubleClickRow(int row) {
    QTest::mouseDClick(pad->viewport(), Qt::LeftButton, {}, rowPoint(row));
    settle();
  }
  void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    settle();
  }
  QString undoText() {
    main->uMgr.HasUndo();
    return UndoStack::EditUndo()->text();
  }
  void undo() {
    item("EditUndo")->trigger();
    settle();
  }
  void redo() {
    item("EditRedo")->trigger();
    settle();
  }
  // Every row as "title|text" (notes) or "[Name]" / "[Name]+" (closed / open folders).
  QStringList rows() const {
    QStringList out;
    for (int r = 0; r < pad->ListCount(); ++r)
      out << (pad->IsFolder(r) ? QStringLiteral("[%1]%2").arg(pad->Cell(r, 0), pad->Expanded(r) ? "+" : "")
                               : pad->Cell(r, 0) + QLatin1Char('|') + pad->Cell(r, 1));
    return out;
  }
  int folderRow(int category) const {
    for (int r = 0, seen = 0; r < pad->ListCount(); ++r)
      if (pad->IsFolder(r) && seen++ == category) return r;
    return -1;
  }
  // Adds a note from the toolbar and types its title and text, the text reaching its row as the
  // focus leaves the note editor.
  void addTyped(int category, const QString& noteTitle, const QString& text) {
    toolbar("addNote", kAddTags[category]);
    type(noteTitle);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    settle();
    type(text);
    title->setFocus();
    settle();
  }

  QStringList messages;
  UndoableListbox* pad = nullptr;
  CanvasField* note = nullptr;
  CanvasField* title = nullptr;
  KillerToolBar* bar = nullptr;
};

}  // namespace

TEST_F(ScratchPadView, ANewProjectHasSevenEmptyClosedCategoriesAndNoNote) {
  const QStringList names = {"General Notes", "Character Notes",   "Script Snippets", "Story Ideas",
                             "Plot Lines",    "Development Notes", "Research Notes"};
  const QStringList keys = {"General", "Character", "Script", "Story", "Plot", "Development", "Research"};
  ASSERT_EQ(pad->ListCount(), 7);
  for (int r = 0; r < 7; ++r) {
    EXPECT_TRUE(pad->IsFolder(r));
    EXPECT_FALSE(pad->Expanded(r));
    EXPECT_EQ(pad->Cell(r, 0), names[r]);
    EXPECT_EQ(pad->CellTag(r, 0).toString(), keys[r]);
    EXPECT_TRUE(pad->Cell(r, 1).isEmpty() && pad->Cell(r, 2).isEmpty());
  }
  EXPECT_EQ(pad->ListIndex(), 0);
  EXPECT_EQ(main->currentScratchPadIndex, 0);
  EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("editNote")));
  EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("deleteNote")));
  for (const char* on : {"addNote", "printNote", "exportNote"}) EXPECT_TRUE(bar->ButtonEnabled(QString::fromLatin1(on)));
  EXPECT_TRUE(note->ReadOnly && title->ReadOnly);
  EXPECT_TRUE(note->Text.isEmpty() && title->Text.isEmpty());
  EXPECT_EQ(note->watermark, QStringLiteral("Use the Toolbar below the Category list to add a note to your Scratch Pad."));
  EXPECT_FALSE(note->ContextMenu);
  // The captions alone show; the help tags say what the buttons do.
  QStringList captions;
  for (int i = 0; i < bar->buttonCount(); ++i) captions << bar->button(i).Caption;
  EXPECT_EQ(captions, (QStringList{"Add", "Edit", "Delete", "Print", "Export"}));
  main->ScratchPadToolbar_HelpTagText(bar, QStringLiteral("Edit"));
  EXPECT_EQ(bar->toolTip(), QStringLiteral("Edit Category"));
  main->ScratchPadToolbar_HelpTagText(bar, QString());
  EXPECT_EQ(bar->toolTip(), QString());
}

TEST_F(ScratchPadView, ANoteInEachOfTheSevenCategoriesAddedTitledAndWrittenEachUndoable) {
  for (int c = 0; c < 7; ++c) {
    addTyped(c, QStringLiteral("Title %1").arg(c), QStringLiteral("Body %1").arg(c));
    const int row = folderRow(c) + 1;
    ASSERT_EQ(pad->Cell(row, 0), QStringLiteral("Title %1").arg(c));
    EXPECT_EQ(pad->Cell(row, 1), QStringLiteral("Body %1").arg(c));
    EXPECT_EQ(pad->ParentRowIndex(row), folderRow(c));
    EXPECT_EQ(note->ScriptFormat, c == 2) << "only script snippets are laid out as screenplay";
  }
  EXPECT_EQ(pad->ListCount(), 14);
  EXPECT_TRUE(Methods::ProjectModified);
  // The notes show their category's icon.
  EXPECT_EQ(main->getRowPicture(folderRow(6) + 1, QStringLiteral("ScratchPadList")), Pictures::sp_research());
  EXPECT_EQ(main->getRowPicture(folderRow(2) + 1, QStringLiteral("ScratchPadList")), Pictures::sp_script());

  // Undo: a note added to a closed category goes, then the category closes again, each its own
  // step; redo brings both back.
  doubleClickRow(folderRow(6));
  ASSERT_FALSE(pad->Expanded(folderRow(6)));
  main->uMgr.Reset();
  toolbar("addNote", "AddResearchNote");
  EXPECT_EQ(pad->ListCount(), 15);
  EXPECT_EQ(undoText(), QStringLiteral("Undo Add Scratch Pad Item"));
  undo();
  EXPECT_EQ(pad->ListCount(), 14);
  EXPECT_EQ(undoText(), QStringLiteral("Undo Expand Scratch Pad Category"));
  undo();
  EXPECT_FALSE(pad->Expanded(folderRow(6)));
  EXPECT_EQ(pad->ListCount(), 13);
  redo();
  redo();
  EXPECT_EQ(pad->ListCount(), 15);
  EXPECT_EQ(pad->Cell(folderRow(6) + 1, 0), QStringLiteral("Title 6"));
  EXPECT_EQ(pad->Cell(folderRow(6) + 2, 0), QStringLiteral("New Note"));
}

TEST_F(ScratchPadView, AddingOpensAClosedCategoryAndPutsTheNoteAfterItsNotesWithTheTitleSelected) {
  pad->setCell(folderRow(3), 1, ScratchPad::packNote("One", "a", QString()) + ScratchPad::packNote("Two", "b", QString()));
  toolbar("addNote", "AddStoryIdea");
  EXPECT_EQ(rows().mid(3, 4), (QStringList{"[Story Ideas]+", "One|a", "Two|b", "New Note|"}));
  EXPECT_EQ(pad->ListIndex(), 6);
  EXPECT_EQ(QApplication::focusWidget(), title);
  EXPECT_EQ(title->SelText, QStringLiteral("New Note"));
  EXPECT_TRUE(bar->ButtonEnabled(QStringLiteral("editNote")) && bar->ButtonEnabled(QStringLiteral("deleteNote")));
  // The edit menu marks the note's category.
  const QList<QAction*> items = main->editMenu->actions();
  for (int i = 0; i < items.size(); ++i) EXPECT_EQ(items[i]->isChecked(), i == 3) << i;
  // The last category, whose notes run to the end of the list: the new note is the last row.
  toolbar("addNote", "AddResearchNote");
  toolbar("addNote", "AddResearchNote");
  EXPECT_EQ(pad->ListIndex(), pad->ListCount() - 1);
  EXPECT_EQ(pad->ParentRowIndex(pad->ListCount() - 1), folderRow(6));
}

TEST_F(ScratchPadView, ReFilingMovesTheNoteToTheEndOfTheOtherCategoryAsOneUndoStep) {
  addTyped(0, QStringLiteral("Moving"), QStringLiteral("Along"));
  pad->setCell(folderRow(4), 1, ScratchPad::packNote("Plot A", "", QString()));
  clickRow(folderRow(0) + 1);
  main->uMgr.Reset();
  toolbar("editNote", "EditPlotLine");
  EXPECT_EQ(rows(), (QStringList{"[General Notes]+", "[Character Notes]", "[Script Snippets]", "[Story Ideas]",
                                 "[Plot Lines]+", "Plot A|", "Moving|Along", "[Development Notes]", "[Research Notes]"}));
  EXPECT_EQ(pad->ListIndex(), 6);
  EXPECT_EQ(title->Text, QStringLiteral("Moving"));
  EXPECT_EQ(main->editMenu->actions().at(4)->isChecked(), true);
  // Into its own category: nothing happens and nothing is recorded.
  const int steps = int(main->uMgr.actions.size());
  toolbar("editNote", "EditPlotLine");
  EXPECT_EQ(int(main->uMgr.actions.size()), steps);
  // Into the last category, open and empty: directly under its folder, the end of the list.
  toolbar("editNote", "EditResearchNote");
  EXPECT_EQ(rows().mid(7), (QStringList{"[Research Notes]+", "Moving|Along"}));
  undo();
  undo();
  EXPECT_EQ(undoText(), QStringLiteral("Undo Move Scratch Pad Item"));
  undo();
  EXPECT_EQ(rows().mid(0, 2), (QStringList{"[General Notes]+", "Moving|Along"}));
  // With a folder selected there is nothing to re-file.
  clickRow(folderRow(1));
  EXPECT_FALSE(bar->ButtonEnabled(QStringLiteral("editNote")));
}

TEST_F(ScratchPadView, DeletingSelectsTheNeighbourAndUndoBringsTheNoteBackWithItsStyle) {
  const QString bold = QStringLiteral("1|10000000000001100000.000.00") + QChar(0x00AC);
  struct Case {
    const char* what;
    QStringList general;  // notes of General Notes
    int deleted;          // row of the note deleted
    int selected;         // row selected afterwards
  } cases[] = {
      {"followed by a note: the next moves up", {"A", "B"}, 1, 1},
      {"the last of its category: the one before", {"A", "B"}, 2, 1},
      {"the only one: its folder", {"A"}, 1, 0},
  };
  for (const Case& c : cases) {
    QString packed;
    for (const QString& t : c.general) packed += ScratchPad::packNote(t, t + QStringLiteral(" text"), bold);
    main->resetScratchPad();
    pad->setCell(0, 1, packed);
    doubleClickRow(0);
    clickRow(c.deleted);
    main->uMgr.Reset();
    toolbar("deleteNote");
    EXPECT_EQ(pad->ListCount(), 7 + int(c.general.size()) - 1) << c.what;
    EXPECT_EQ(pad->ListIndex(), c.selected) << c.what;
    EXPECT_EQ(undoText(), QStringLiteral("Undo Delete Scratch Pad Item")) << c.what;
    undo();
    ASSERT_EQ(pad->ListCount(), 7 + int(c.general.size())) << c.what;
    const QString t = c.general.at(c.deleted - 1);
    EXPECT_EQ(pad->Cell(c.deleted, 0), t) << c.what;
    EXPECT_EQ(pad->Cell(c.deleted, 1), t + QStringLiteral(" text")) << c.what;
    EXPECT_EQ(pad->Cell(c.deleted, 2), bold) << c.what;
  }
  // The last row of the list: the row above.
  main->resetScratchPad();
  pad->setCell(6, 1, ScratchPad::packNote("Last", "", QString()));
  doubleClickRow(6);
  clickRow(7);
  toolbar("deleteNote");
  EXPECT_EQ(pad->ListCount(), 7);
  EXPECT_EQ(pad->ListIndex(), 6);
  EXPECT_TRUE(note->ReadOnly);
}

TEST_F(ScratchPadView, ClosingPacksTheNotesExactlyAndOpeningLaysThemOutEachUndoable) {
  // A note titled "T" with no text and no style packs to exactly ten characters.
  toolbar("addNote", "AddGeneralNote");
  type(QStringLiteral("T"));
  doubleClickRow(0);
  EXPECT_FALSE(pad->Expanded(0));
  EXPECT_EQ(pad->ListCount(), 7);
  EXPECT_EQ(pad->Cell(0, 1), QStringLiteral("T^") + kNul + QStringLiteral("^^") + kNul + QStringLiteral("^<") + kNul +
                                  QStringLiteral(">"));
  EXPECT_EQ(undoText(), QStringLiteral("Undo Collapse Scratch Pad Category"));

  // Separator characters inside cells survive a round of packing and unpacking.
  const QStringList titles = {"^", "<<>>", "a^^b", ">", "<"};
  QString packed;
  for (const QString& t : titles) packed += ScratchPad::packNote(t, t + QStringLiteral("^<>"), QString());
  pad->setCell(1, 1, packed);
  doubleClickRow(1);
  ASSERT_EQ(pad->ListCount(), 7 + int(titles.size()));
  for (int i = 0; i < titles.size(); ++i) {
    EXPECT_EQ(pad->Cell(2 + i, 0), titles[i]);
    EXPECT_EQ(pad->Cell(2 + i, 1), titles[i] + QStringLiteral("^<>"));
  }
  EXPECT_EQ(pad->Cell(1, 1), packed) << "opening leaves the packed text as it was";
  // A note deleted while open is gone from the folder once it closes.
  clickRow(2);
  toolbar("deleteNote");
  doubleClickRow(1);
  EXPECT_EQ(ScratchPad::unpackNotes(pad->Cell(1, 1)).size(), titles.size() - 1);
  EXPECT_EQ(undoText(), QStringLiteral("Undo Collapse Scratch Pad Category"));
  undo();
  EXPECT_TRUE(pad->Expanded(1));
  // The clicks on the folder were selection changes of their own.
  while (main->uMgr.HasUndo() && undoText() == QLatin1String("Undo Change Scratch Pad Item")) undo();
  EXPECT_EQ(undoText(), QStringLiteral("Undo Delete Scratch Pad Item"));
  undo();
  EXPECT_EQ(pad->Cell(2, 0), titles[0]);
  // An open folder without notes closes to the empty text.
  doubleClickRow(folderRow(5));
  doubleClickRow(folderRow(5));
  EXPECT_EQ(pad->Cell(folderRow(5), 1), QString());
}

TEST_F(ScratchPadView, ClickingAnotherNoteIsOneUndoableChangeAndShowsIt) {
  addTyped(0, QStringLiteral("First"), QStringLiteral("One"));
  addTyped(0, QStringLiteral("Second"), QStringLiteral("Two"));
  clickRow(1);
  main->uMgr.Reset();
  clickRow(2);
  EXPECT_EQ(title->Text, QStringLiteral("Second"));
  EXPECT_EQ(note->Text, QStringLiteral("Two"));
  EXPECT_EQ(undoText(), QStringLiteral("Undo Change Scratch Pad Item"));
  EXPECT_EQ(main->uMgr.actions.size(), 1);
  // The row already selected: nothing recorded.
  clickRow(2);
  EXPECT_EQ(main->uMgr.actions.size(), 1);
  undo();
  EXPECT_EQ(pad->ListIndex(), 1);
  EXPECT_EQ(title->Text, QStringLiteral("First"));
  EXPECT_EQ(note->Text, QStringLiteral("One"));
  EXPECT_EQ(main->uMgr.actions.size(), 1) << "the undone selection records nothing of its own";
  // A click below the rows gives the selection back to the row selected last, unrecorded.
  QTest::mouseClick(pad->viewport(), Qt::LeftButton, {}, QPoint(60, pad->viewport()->height() - 3));
  settle();
  EXPECT_EQ(pad->ListIndex(), 1);
  EXPECT_EQ(title->Text, QStringLiteral("First"));
}

TEST_F(ScratchPadView, ATitleOnlyEditReachesItsRowAtOnceAndMarksTheProjectModified) {
  pad->setCell(0, 1, ScratchPad::packNote("Old", "body", QString()));
  doubleClickRow(0);
  clickRow(1);
  Methods::ProjectModified = false;
  title->setFocus();
  settle();
  QTest::keyClick(title, Qt::Key_End);
  type(QStringLiteral("er"));
  EXPECT_EQ(pad->Cell(1, 0), QStringLiteral("Older"));
  EXPECT_TRUE(Methods::ProjectModified);
  // Tab and Return go to the note editor and leave the title as it is.
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
    title->setFocus();
    settle();
    QTest::keyClick(title, key);
    settle();
    EXPECT_EQ(QApplication::focusWidget(), note);
    EXPECT_EQ(pad->Cell(1, 0), QStringLiteral("Older"));
  }
  // Tab in a plain note goes back to the title and types nothing.
  QTest::keyClick(note, Qt::Key_Tab);
  settle();
  EXPECT_EQ(QApplication::focusWidget(), title);
  EXPECT_EQ(note->Text, QStringLiteral("body"));
}

TEST_F(ScratchPadView, ScriptNotesAreLaidOutAsScreenplayPlainNotesAsTextAndFoldersAsNoNote) {
  pad->setCell(0, 1, ScratchPad::packNote("Plain", "text", QString()));
  pad->setCell(2, 1, ScratchPad::packNote("Snip", "INT. HOUSE - DAY", QString()));
  doubleClickRow(2);
  doubleClickRow(0);
  clickRow(3 + 1);  // "Snip", below the opened General Notes and its note
  ASSERT_EQ(title->Text, QStringLiteral("Snip"));
  CanvasField* script = main->ScriptField();
  EXPECT_TRUE(note->ScriptFormat);
  EXPECT_TRUE(note->PrintWrap);
  EXPECT_EQ(note->LeftMargin, script->LeftMargin);
  EXPECT_EQ(note->RightMargin, script->RightMargin);
  EXPECT_EQ(note->MinWrapWidth, 0);
  EXPECT_GT(note->elementDict.count(), 0);
  EXPECT_FALSE(note->ReadOnly);
  EXPECT_TRUE(note->ContextMenu);
  EXPECT_TRUE(note->watermark.isEmpty());
  clickRow(1);
  EXPECT_FALSE(note->ScriptFormat);
  EXPECT_FALSE(note->PrintWrap);
  EXPECT_EQ(note->LeftMargin, 0);
  EXPECT_EQ(note->MinWrapWidth, 200);
  EXPECT_EQ(note->Text, QStringLiteral("text"));
  clickRow(0);
  EXPECT_TRUE(note->ReadOnly && title->ReadOnly);
  EXPECT_TRUE(note->Text.isEmpty());
  EXPECT_FALSE(note->watermark.isEmpty());
}

TEST_F(ScratchPadView, NotesComeBackFromTheFileWithOpenAndClosedCategoriesSelectionAndCaret) {
  // A TAB that reached a note's title and text (sent from another editor, say).
  ASSERT_TRUE(main->addNote(QStringLiteral("Character"), QStringLiteral("Hero\t1"), QStringLiteral("Brave\tand tired"), QString()));
  addTyped(5, QStringLiteral("Draft 2"), QStringLiteral("Rewrite the end"));
  doubleClickRow(folderRow(1));  // Character Notes closed again, its note packed
  pad->setCell(folderRow(6), 1, ScratchPad::packNote("Closed", "kept packed", QString()));
  clickRow(folderRow(5) + 1);
  note->setFocus();
  settle();
  note->SelStart = 4;
  const QStringList before = rows();
  main->Document = folders->documents() + QStringLiteral("/Notes.twk");
  ASSERT_TRUE(main->SaveFile(false));
  const QString file = main->Document;

  main->NewFile();
  ASSERT_EQ(pad->ListCount(), 7);
  Methods::OpenOutline(file, QStringLiteral("Test"));
  settle();
  EXPECT_EQ(rows(), before);
  EXPECT_EQ(main->TabsPanel()->Value(), 5);
  EXPECT_EQ(main->ListPanel()->Value(), 3) << "the notes list stands beside the notes, not the step list";
  EXPECT_EQ(pad->ListIndex(), folderRow(5) + 1);
  EXPECT_EQ(title->Text, QStringLiteral("Draft 2"));
  EXPECT_EQ(note->Text, QStringLiteral("Rewrite the end"));
  EXPECT_EQ(note->SelStart, 4);
  EXPECT_FALSE(Methods::ProjectModified);
  EXPECT_FALSE(main->uMgr.HasUndo()) << "opening the stored folders is no step of the new history";
  // The TAB never shifted a cell: every note has its three cells and the closed ones unpack.
  const auto character = ScratchPad::unpackNotes(pad->Cell(folderRow(1), 1));
  ASSERT_EQ(character.size(), 1);
  EXPECT_EQ(character[0][0], QStringLiteral("Hero 1"));
  EXPECT_EQ(character[0][1], QStringLiteral("Brave and tired"));
  EXPECT_EQ(ScratchPad::unpackNotes(pad->Cell(folderRow(6), 1)).at(0).at(1), QStringLiteral("kept packed"));
}

TEST_F(ScratchPadView, ASelectionSentToTheScratchPadKeepsItsFormatsAndIsCopiedOrCut) {
  view(2);
  CanvasField* notes = main->NotesField();
  notes->setFocus();
  settle();
  type(QStringLiteral("Keep this idea"));
  notes->setSelection(6, 4, true);  // "this"
  QTest::keyClick(notes, Qt::Key_B, Qt::ControlModifier);
  settle();
  notes->setSelection(1, 9, true);  // "Keep this"
  const QString selectedStyle = notes->getStyleSelected();
  ASSERT_TRUE(selectedStyle.contains(QStringLiteral("|1")));

  struct Case {
    bool cut;
    const char* category;
    const char* textAfter;  // a cut takes the space after the words with them
  } cases[] = {{false, "Story Ideas", "Keep this idea"}, {true, "Plot Lines", "idea"}};
  for (const Case& c : cases) {
    notes->setFocus();
    notes->setSelection(1, 9, true);
    whenModal([&c](QWidget* w) {
      auto* dialog = qobject_cast<ScratchPadWindow*>(w);
      ASSERT_TRUE(dialog);
      EXPECT_EQ(dialog->NoteTitleField->SelText, QStringLiteral("New Note"));
      dialog->NoteTitleField->setText(QStringLiteral("  Sent  "), false);
      dialog->CategoryMenu->setCurrentText(QString::fromLatin1(c.category));
      (c.cut ? dialog->CutRadioButton : dialog->CopyRadioButton)->setChecked(true);
      QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    });
    main->menuCall(notes, QStringLiteral("Send to Scratch Pad"));
    settle();
    int row = -1;
    for (int r = 0; r < pad->ListCount(); ++r)
      if (pad->Cell(r, 0) == QLatin1String("Sent") && pad->Cell(pad->ParentRowIndex(r), 0) == QLatin1String(c.category))
        row = r;
    ASSERT_GE(row, 0) << c.category;
    EXPECT_EQ(pad->Cell(row, 1), QStringLiteral("Keep this"));
    EXPECT_EQ(pad->Cell(row, 2), selectedStyle);
    EXPECT_EQ(notes->Text, QString::fromLatin1(c.textAfter));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Keep this"));
    EXPECT_EQ(messages.last(), QStringLiteral("Send To Scratch Pad"));
  }
  // The cut is the editor's own step: undo brings the text back.
  notes->setFocus();
  QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
  settle();
  EXPECT_EQ(notes->Text, QStringLiteral("Keep this idea"));
  // A blank title is refused and the dialog stays.
  whenModal([this](QWidget* w) {
    auto* dialog = qobject_cast<ScratchPadWindow*>(w);
    ASSERT_TRUE(dialog);
    dialog->NoteTitleField->setText(QStringLiteral("   "), false);
    QTest::mouseClick(dialog->OKButton, Qt::LeftButton);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(messages.last(), QStringLiteral("No Title Selected"));
    QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
  });
  const int count = pad->ListCount();
  main->menuCall(notes, QStringLiteral("Send to Scratch Pad"));
  settle();
  EXPECT_EQ(pad->ListCount(), count);
  QGuiApplication::clipboard()->clear();  // the system's clipboard outlives the test
}

// The new-note dialog as the writer meets it: its title typed over the selected "New Note",
// Return in the title as OK, its own undo history, the 300-character title, Escape, and the
// category it proposes from a formatted script.
TEST_F(ScratchPadView, TheNewNoteDialogTakesItsTitleByKeysAndProposesScriptSnippets) {
  struct Case {
    int view;
    bool screenplay;
    const char* category;
  } cases[] = {{1, true, "Script Snippets"}, {1, false, "General Notes"}, {2, false, "General Notes"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view * 10 + c.screenplay);
    view(c.view);
    main->ScriptField()->ScriptFormat = c.screenplay;
    CanvasField* f = c.view == 1 ? main->ScriptField() : main->NotesField();
    QString category, title;
    QSize size;
    testsupport::whenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<ScratchPadWindow*>(w);
      ASSERT_TRUE(dialog);
      category = dialog->CategoryMenu->currentText();
      title = dialog->windowTitle();
      size = dialog->size();
      EXPECT_TRUE(dialog->CopyRadioButton->isChecked());
      QTest::keyClick(dialog, Qt::Key_Escape);
    });
    main->menuCall(f, QStringLiteral("Send to Scratch Pad"));
    settle();
    EXPECT_EQ(category, QString::fromLatin1(c.category));
    EXPECT_EQ(title, QStringLiteral("Scratch Pad Options"));
    EXPECT_EQ(size, QSize(367, 148));
  }
  main->ScriptField()->ScriptFormat = true;

  view(2);
  CanvasField* notes = main->NotesField();
  notes->setFocus();
  settle();
  type(QStringLiteral("An idea"));
  notes->setSelection(1, 7, true);
  const int steps = main->uMgr.actions.size();
  const int rows = pad->ListCount();
  testsupport::whenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<ScratchPadWindow*>(w);
    ASSERT_TRUE(dialog);
    CanvasField* field = dialog->NoteTitleField;
    ASSERT_EQ(QApplication::focusWidget(), field);
    // The first key replaces the whole title.
    QTest::keyClicks(field, QStringLiteral("Plan"));
    EXPECT_EQ(field->Text, QStringLiteral("Plan"));
    // Undo in the dialog takes back its own typing, not the main window's.
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(field->Text, QStringLiteral("Plan"));
    EXPECT_EQ(main->uMgr.actions.size(), steps);
    // At most 300 characters.
    field->setText(QString(299, QLatin1Char('x')), false);
    field->setSelection(300, 0, false);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, QStringLiteral("yz"));
    EXPECT_EQ(field->Text.size(), 300);
    field->setText(QStringLiteral("Plan B"), false);
    QTest::keyClick(field, Qt::Key_Return);
  });
  main->menuCall(notes, QStringLiteral("Send to Scratch Pad"));
  settle();
  EXPECT_EQ(pad->ListCount(), rows + 1);
  EXPECT_EQ(main->SPTitleField()->Text, QStringLiteral("Plan B"));
  EXPECT_EQ(messages.last(), QStringLiteral("Send To Scratch Pad"));
  QGuiApplication::clipboard()->clear();
}

TEST_F(ScratchPadView, RowsShowTheirFolderOrCategoryIconAndTheSelectedRowIsBoldOnWhite) {
  pad->setCell(1, 1, ScratchPad::packNote("Kept", "", QString()));
  pad->setCell(6, 1, ScratchPad::packNote("Found", "", QString()));
  doubleClickRow(6);
  clickRow(7);
  // The picture drawn at the icon's place of each row, and the row's ground beside it.
  auto paint = [this](int row) {
    QImage cell(200, 18, QImage::Format_RGB32);
    cell.fill(QColor(10, 20, 30));
    QPainter g(&cell);
    g.setClipRect(cell.rect());
    EXPECT_TRUE(main->ScratchPadList_CellBackgroundPaint(pad, g, row, 0));
    g.end();
    return cell;
  };
  auto iconIn = [](const QImage& cell, const QImage& icon) {
    const QImage pic = icon.convertToFormat(QImage::Format_ARGB32);
    const int top = (cell.height() - pic.height()) / 2;
    int compared = 0;
    for (int y = 0; y < pic.height(); ++y)
      for (int x = 0; x < pic.width(); ++x) {
        const QRgb p = pic.pixel(x, y);
        // Only what the picture covers fully: see-through and edge pixels mix with the ground.
        if (qAlpha(p) != 255 || (p | 0xff000000) == 0xffffffff) continue;
        ++compared;
        if ((cell.pixel(20 + x, top + y) | 0xff000000) != (p | 0xff000000)) return false;
      }
    return compared > 10;
  };
  EXPECT_TRUE(iconIn(paint(0), Pictures::sp_folder())) << "closed and empty";
  EXPECT_TRUE(iconIn(paint(1), Pictures::sp_folder_contents())) << "closed with notes";
  EXPECT_TRUE(iconIn(paint(6), Pictures::sp_folder_open())) << "open";
  EXPECT_TRUE(iconIn(paint(7), Pictures::sp_research())) << "a research note";
  EXPECT_EQ(paint(7).pixel(150, 9), qRgb(255, 255, 255)) << "the selected row is white";
  EXPECT_EQ(paint(6).pixel(150, 9), qRgb(10, 20, 30)) << "the others keep the list's ground";
  EXPECT_TRUE(paint(99).pixel(25, 9) == qRgb(10, 20, 30)) << "past the last row nothing is drawn";

  // The text: bold for the selected row only; note titles in the interface font of the settings.
  App::instance()->mPrefs->PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
  App::instance()->mPrefs->PutString(QStringLiteral("DSFont"), QStringLiteral("Liberation Serif"));
  auto font = [this](int row) {
    QImage cell(200, 18, QImage::Format_RGB32);
    QPainter g(&cell);
    EXPECT_TRUE(main->ScratchPadList_CellTextPaint(pad, g, row, 0, 4, 13));
    return g.font();
  };
  EXPECT_TRUE(font(7).bold());
  EXPECT_EQ(font(7).family(), QStringLiteral("Liberation Serif"));
  EXPECT_FALSE(font(6).bold());
  EXPECT_NE(font(6).family(), QStringLiteral("Liberation Serif")) << "category names keep the system font";
  clickRow(6);
  EXPECT_TRUE(font(6).bold());
  EXPECT_FALSE(font(7).bold());
}

TEST_F(ScratchPadView, TheHeaderTilesItsPictureWithAFrameOnThreeSides) {
  Canvas* header = main->ScratchPadHeader();
  QImage image(header->size(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter g(&image);
  main->ScratchPadHeader_Paint(header, g);
  g.end();
  const QImage tile = Pictures::sphole().convertToFormat(QImage::Format_RGB32);
  ASSERT_GT(tile.width(), 0);
  const QRgb frame = qRgb(127, 157, 185);
  EXPECT_EQ(image.pixel(image.width() / 2, 0), frame);
  EXPECT_EQ(image.pixel(0, image.height() / 2), frame);
  EXPECT_EQ(image.pixel(image.width() - 1, image.height() / 2), frame);
  // The second tile repeats the first, and the last one is cut at the right edge.
  EXPECT_EQ(image.pixel(tile.width() + tile.width() / 2, tile.height() / 2), tile.pixel(tile.width() / 2, tile.height() / 2));
  const int last = (image.width() - 2) / tile.width() * tile.width();
  EXPECT_EQ(image.pixel(image.width() - 2, tile.height() / 2), tile.pixel(image.width() - 2 - last, tile.height() / 2));
}

TEST_F(ScratchPadView, ZoomAndFontChangesAreRememberedForTheirKindOfNoteOnly) {
  main->fileScratchPadZoom = QStringLiteral("90%");
  main->fileScratchPadScriptZoom = QStringLiteral("110%");
  PrefContainer& prefs = *App::instance()->mPrefs;
  prefs.PutString(QStringLiteral("ScratchPadScriptZoom"), QStringLiteral("100%"));
  pad->setCell(0, 1, ScratchPad::packNote("Plain", "text", QString()));
  doubleClickRow(0);
  clickRow(1);
  ASSERT_FALSE(note->ScriptFormat);
  note->setZoom(1.5f);
  main->ScratchPadField_UpdateField(note, QStringLiteral("Zoom"));
  EXPECT_EQ(prefs.GetString(QStringLiteral("ScratchPadZoom")), QStringLiteral("150%"));
  EXPECT_TRUE(main->fileScratchPadZoom.isEmpty());
  EXPECT_EQ(main->fileScratchPadScriptZoom, QStringLiteral("110%"));
  EXPECT_EQ(prefs.GetString(QStringLiteral("ScratchPadScriptZoom")), QStringLiteral("100%"));
  main->ScratchPadField_UpdateField(note, QStringLiteral("Other"));
  EXPECT_TRUE(main->fileScratchPadZoom.isEmpty());

  // Undoing a font change of a plain note gives plain notes the editor's font; other undos do not.
  const QString scriptFont = main->ScratchPadScriptFont;
  note->TextFont = QStringLiteral("Times New Roman");
  note->TextSize = 15;
  main->ScratchPadField_UndoAction(note, QStringLiteral("Bold"));
  EXPECT_NE(main->ScratchPadFont, QStringLiteral("Times New Roman"));
  main->ScratchPadField_UndoAction(note, QStringLiteral("Font Change"));
  EXPECT_EQ(main->ScratchPadFont, QStringLiteral("Times New Roman"));
  EXPECT_EQ(main->ScratchPadFontSize, 15);
  EXPECT_EQ(main->ScratchPadScriptFont, scriptFont);
}

// ---- Replace all ----

namespace {

class ScratchPadReplace : public ScratchPadView {
 public:
  // General Notes open with two notes, Story Ideas and Research Notes closed with one each.
  void SetUp() override {
    ScratchPadView::SetUp();
    pad->setCell(0, 1, ScratchPad::packNote("cat one", "a cat", QString()) + ScratchPad::packNote("two", "cat cat", QString()));
    pad->setCell(3, 1, ScratchPad::packNote("story", "the cat", QString()));
    pad->setCell(6, 1, ScratchPad::packNote("research", "no cats here", QString()));
    doubleClickRow(0);
    main->uMgr.Reset();
    Methods::ProjectModified = false;
  }
  QStringList allNotes() {
    main->saveScratchPad();
    QStringList out;
    for (int r = 0; r < pad->ListCount(); ++r)
      if (pad->IsFolder(r))
        for (const QStringList& n : ScratchPad::unpackNotes(pad->Cell(r, 1))) out << n[0] + QLatin1Char('|') + n[1];
    return out;
  }
};

}  // namespace

TEST_F(ScratchPadReplace, TheScopeDecidesWhichNotesChangeAndTheCountIsReported) {
  struct Case {
    const char* what;
    int selectRow;
    const char* scope;
    QStringList expected;
    const char* message;
  } cases[] = {
      {"the selected note", 1, "Current",
       {"dog one|a dog", "two|cat cat", "story|the cat", "research|no cats here"},
       "\"cat\" was replaced by \"dog\" 2 times."},
      {"from Story Ideas on", 5, "Current",
       {"cat one|a cat", "two|cat cat", "story|the dog", "research|no dogs here"},
       "\"cat\" was replaced by \"dog\" 2 times."},
      {"all", 2, "All",
       {"dog one|a dog", "two|dog dog", "story|the dog", "research|no dogs here"},
       "\"cat\" was replaced by \"dog\" 6 times."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QStringList before = allNotes();
    clickRow(c.selectRow);
    main->uMgr.Reset();
    main->ReplaceAllScratchPad(QStringLiteral("cat"), QStringLiteral("dog"), false, false, QStringLiteral("Find"),
                               QString::fromLatin1(c.scope));
    EXPECT_EQ(messages.last(), QString::fromLatin1(c.message));
    EXPECT_EQ(allNotes(), c.expected);
    EXPECT_EQ(pad->ListIndex(), c.selectRow);
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_FALSE(Methods::ProcessingData);
    EXPECT_FALSE(Methods::FoundWord);
    EXPECT_FALSE(main->StatusBar()->ProgressActive) << "the status bar has its sections back";
    EXPECT_EQ(undoText(), QStringLiteral("Undo Replace All"));
    undo();
    EXPECT_EQ(allNotes(), before);
    redo();
    EXPECT_EQ(allNotes(), c.expected);
    undo();
  }
}

TEST_F(ScratchPadReplace, NothingFoundOrNothingToChangeLeavesTheHistoryAndTheProjectAlone) {
  clickRow(1);
  main->uMgr.Reset();
  addTyped(4, QStringLiteral("last"), QStringLiteral("step"));
  const QString lastStep = undoText();
  const int steps = int(main->uMgr.actions.size());
  Methods::ProjectModified = false;
  main->ReplaceAllScratchPad(QStringLiteral("zebra"), QStringLiteral("horse"), false, false, QStringLiteral("Spell"),
                             QStringLiteral("All"));
  EXPECT_EQ(messages.last(), QStringLiteral("The text \"zebra\" could not be found."));
  EXPECT_EQ(int(main->uMgr.actions.size()), steps);
  EXPECT_EQ(undoText(), lastStep);
  EXPECT_FALSE(Methods::ProjectModified);
  EXPECT_FALSE(Methods::ProcessingData);
  main->ReplaceAllScratchPad(QStringLiteral("cat"), QStringLiteral("cat"), false, false, QStringLiteral("Find"),
                             QStringLiteral("All"));
  EXPECT_EQ(messages.last(), QStringLiteral("Both words match so no replacements were made."));
  EXPECT_EQ(int(main->uMgr.actions.size()), steps);
}

TEST_F(ScratchPadReplace, TheNoteBeingTypedIsReplacedTooAndNoSelectionStartsFromTheTop) {
  clickRow(1);
  note->setFocus();
  settle();
  QTest::keyClick(note, Qt::Key_End, Qt::ControlModifier);
  type(QStringLiteral(" and a cat"));  // not yet in its row
  main->ReplaceAllScratchPad(QStringLiteral("cat"), QStringLiteral("dog"), false, false, QStringLiteral("Find"),
                             QStringLiteral("Current"));
  EXPECT_EQ(note->Text, QStringLiteral("a dog and a dog"));
  EXPECT_EQ(pad->Cell(1, 1), QStringLiteral("a dog and a dog"));
  // "Current" with no row selected covers every note from the first.
  {
    Methods::ProcessingData = true;  // as a bulk change leaves it: the list keeps no selection
    pad->setListIndex(-1);
    Methods::ProcessingData = false;
  }
  ASSERT_EQ(pad->ListIndex(), -1);
  main->ReplaceAllScratchPad(QStringLiteral("cat"), QStringLiteral("cow"), false, false, QStringLiteral("Find"),
                             QStringLiteral("Current"));
  EXPECT_TRUE(allNotes().contains(QStringLiteral("research|no cows here")));
  EXPECT_TRUE(allNotes().contains(QStringLiteral("two|cow cow")));
  EXPECT_FALSE(Methods::ProcessingData);
}

TEST_F(ScratchPadView, NotesToolbarButtonsCarryTheirPicturesAndHelpTags) {
  const struct {
    const char* name;
    const char* picture;
    const char* helpTag;
  } buttons[] = {{"addNote", "add", "Add Note"},
                 {"editNote", "forward", "Edit Category"},
                 {"deleteNote", "delete", "Delete Note"},
                 {"printNote", "delete", "Print Note"},
                 {"exportNote", "delete", "Export Note"}};
  ASSERT_EQ(bar->buttonCount(), 5);
  for (int i = 0; i < 5; ++i) {
    const KTBList& b = bar->button(i);
    EXPECT_EQ(b.Name, QLatin1String(buttons[i].name));
    EXPECT_EQ(b.HelpTag, QLatin1String(buttons[i].helpTag));
    const QImage expected = Pictures::stripIcon(Pictures::Catalogue::shared().picture(QLatin1String(buttons[i].picture)));
    ASSERT_FALSE(expected.isNull()) << buttons[i].picture;
    EXPECT_EQ(b.Icon, expected.convertToFormat(QImage::Format_ARGB32)) << buttons[i].name;
  }
}
