// The notes toolbar and its menus, and the note commands: adding, re-filing and deleting notes,
// and sending an editor's selection to the scratch pad.
#include <QMenu>

#include "app/Methods.h"
#include "app/Pictures.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

struct ToolButton {
  const char* name;
  const char* caption;
  const char* helpTag;
  const char* picture;
  bool enabled;
};
const ToolButton kButtons[] = {{"addNote", "Add", "Add Note", "add", true},
                               {"editNote", "Edit", "Edit Category", "forward", false},
                               {"deleteNote", "Delete", "Delete Note", "delete", false},
                               {"printNote", "Print", "Print Note", "delete", true},
                               {"exportNote", "Export", "Export Note", "delete", true}};

// The category items of the Add and Edit menus: caption and command name less its prefix.
const char* const kNoteKinds[][2] = {{"General Note", "GeneralNote"},         {"Character Note", "CharacterNote"},
                                     {"Script Snippet", "ScriptSnippet"},     {"Story Idea", "StoryIdea"},
                                     {"Plot Line", "PlotLine"},               {"Development Note", "DevelopmentNote"},
                                     {"Research Note", "ResearchNote"}};
const char* const kExports[][2] = {{"Plain Text", "ExportPlainText"},
                                   {"Rich Text", "ExportRichText"},
                                   {"Adobe\u00AE PDF", "ExportPDF"},
                                   {"HTML Web Page", "ExportHTML"}};

// The category a text names: its first characters are the folder's key.
bool matches(const QString& category, const QString& key) {
  return !key.isEmpty() && category.left(key.size()).compare(key, Qt::CaseInsensitive) == 0;
}

bool startsWith(const QString& name, const char* prefix) {
  return name.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

}  // namespace

// ---- The notes toolbar ----

void OutlineWindow::ScratchPadToolbar_Open(KillerToolBar* bar) {
  TW_TRAIL("OutlineWindow.openScratchPadToolbar");
  // Captions only: the pictures are there for a style that shows them.
  bar->Setup(QStringLiteral("Notes Toolbar"), KillerToolBar::Captions, true, 16);
  createNotesMenus();
  for (const ToolButton& b : kButtons) {
    const QString name = QString::fromLatin1(b.name);
    QMenu* menu = name == QLatin1String("addNote")    ? addMenu
                  : name == QLatin1String("editNote") ? editMenu
                  : name == QLatin1String("exportNote") ? exportMenu
                                                         : nullptr;
    bar->CreateButton(name, QString::fromLatin1(b.caption), QString::fromLatin1(b.helpTag),
                      Pictures::stripIcon(Pictures::Catalogue::shared().picture(QString::fromLatin1(b.picture))), true,
                      b.enabled, menu, false);
  }
  bar->Update();
}

void OutlineWindow::ScratchPadToolbar_HelpTagText(KillerToolBar* bar, const QString& text) {
  // The toolbar reports a button by its caption; the help tag says what the button does.
  QString tag = text;
  for (const ToolButton& b : kButtons)
    if (text == QLatin1String(b.caption)) tag = QString::fromLatin1(b.helpTag);
  bar->setToolTip(tag);
}

void OutlineWindow::createNotesMenus() {
  TW_TRAIL("OutlineWindow.createNotesMenus");
  for (QMenu* old : {addMenu, editMenu, exportMenu}) delete old;
  addMenu = new QMenu(this);
  editMenu = new QMenu(this);
  exportMenu = new QMenu(this);
  addMenu->setObjectName(QStringLiteral("ScratchPadAddMenu"));
  editMenu->setObjectName(QStringLiteral("ScratchPadEditMenu"));
  exportMenu->setObjectName(QStringLiteral("ScratchPadExportMenu"));
  auto add = [this](QMenu* menu, const QString& caption, const QString& tag, bool checkable) {
    QAction* item = menu->addAction(caption);
    item->setData(tag);
    item->setCheckable(checkable);
    // A chosen item reaches the window as the toolbar's action with the item's tag, once the menu
    // has closed: the menu gives the keyboard back as it goes, which would undo the focus the
    // action gives.
    connect(
        item, &QAction::triggered, this,
        [this, tag, caption] { ScratchPadToolbar_Action(scratchPadToolbar_, tag, caption); }, Qt::QueuedConnection);
  };
  for (const auto& kind : kNoteKinds) {
    add(addMenu, QString::fromUtf8(kind[0]), QStringLiteral("Add") + QString::fromLatin1(kind[1]), false);
    add(editMenu, QString::fromUtf8(kind[0]), QStringLiteral("Edit") + QString::fromLatin1(kind[1]), true);
  }
  for (const auto& e : kExports) add(exportMenu, QString::fromUtf8(e[0]), QString::fromLatin1(e[1]), false);
}

void OutlineWindow::ScratchPadToolbar_Action(KillerToolBar*, const QString& name, const QString&) {
  TW_TRAIL("OutlineWindow.ScratchPadToolbar.Action");
  if (startsWith(name, "Add"))
    addNote(name.mid(3), QString(), QString(), QString());
  else if (startsWith(name, "Edit"))
    editNote(name.mid(4));
  else if (startsWith(name, "Delete"))
    deleteNote(name.mid(6));
  else if (startsWith(name, "Print"))
    runGlitchTimer(QStringLiteral("PrintScratchPad"));
  else if (startsWith(name, "Export"))
    runGlitchTimer(name);
}

// ---- Note commands ----

bool OutlineWindow::addNote(const QString& category, const QString& title, const QString& text, const QString& style) {
  TW_TRAIL("OutlineWindow.addNote");
  SaveData();
  UndoableListbox* list = scratchPadList_;
  bool found = false;
  int anchor = -1;
  for (int row = 0; row < list->ListCount(); ++row) {
    const QString key = list->CellTag(row, 0).toString();
    if (!key.isEmpty() && matches(category, key)) {
      // Opening the folder puts its notes back as rows, an undo step of its own.
      if (!list->Expanded(row)) list->setExpanded(row, true);
      found = true;
      anchor = row;
    } else if (found) {
      if (!key.isEmpty()) break;
      anchor = row;
    }
  }
  if (anchor < 0) return false;
  {
    const ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
    ChangeSignal = false;
    Methods::Play(QStringLiteral("click"));
    const QString name = title.isEmpty() ? QStringLiteral("New Note") : ScratchPad::cleanCell(title);
    // The cells go in as a list: a TAB in a title or text never shifts the cells after it.
    QStringList cells{name, QString(), QString()};
    if (!text.isEmpty()) {
      cells[1] = ScratchPad::cleanCell(text);
      cells[2] = style;
    }
    list->uChangeRowAndInsert(anchor + 1, cells, QStringLiteral("Add Scratch Pad Item"));
  }
  list->setListIndex(anchor + 1);
  if (!text.isEmpty()) {
    if (ScratchPad::noteSelected(list)) {
      ScratchPad::Parts p = scratchPadParts();
      ScratchPad::loadSelected(p);
    }
  } else {
    spTitleField_->setSelection(1, int(spTitleField_->Text.size()), true);
    spTitleField_->setFocus(Qt::OtherFocusReason);
  }
  Methods::ProjectModified = true;
  return true;
}

void OutlineWindow::editNote(const QString& category) {
  TW_TRAIL("OutlineWindow.editNote");
  SaveData();
  UndoableListbox* list = scratchPadList_;
  const int S = list->ListIndex();
  const int L = list->ListCount() - 1;
  QString current;
  for (int row = 0; row <= S && row <= L; ++row)
    if (list->IsFolder(row)) current = list->CellTag(row, 0).toString();
  if (S < 0 || S > L || list->IsFolder(S) || matches(category, current)) return;
  int B = -1;
  bool inside = false;
  for (int row = 0; row <= L; ++row) {
    const QString key = list->CellTag(row, 0).toString();
    if (list->IsFolder(row) && matches(category, key)) {
      if (!list->Expanded(row)) {
        B = row;
        break;
      }
      inside = true;
    } else if (list->IsFolder(row) && inside) {
      B = row - 1;
      break;
    }
    if (row == L) B = L;
  }
  // No folder of that name: the note stays where it is.
  if (B < 0 || (!inside && B == L && !matches(category, list->CellTag(B, 0).toString()))) return;
  const int moved = list->uDragReorderHierarchical(B < S ? B + 1 : B);
  if (moved >= 0) {
    list->setListIndex(moved);
    currentScratchPadIndex = moved;
  }
}

void OutlineWindow::deleteNote(const QString&) {
  TW_TRAIL("OutlineWindow.deleteNote");
  SaveData();
  UndoableListbox* list = scratchPadList_;
  const int S = list->ListIndex();
  if (S < 0 || S >= list->ListCount() || list->IsFolder(S)) return;
  const ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
  ChangeSignal = false;
  Methods::Play(QStringLiteral("click"));
  int E = S;
  if (S + 1 < list->ListCount() && list->IsFolder(S + 1)) E = S - 1;
  list->uRemoveRow(S, QStringLiteral("Delete Scratch Pad Item"), -1);
  list->setListIndex(E == list->ListCount() ? E - 1 : E);
  list->lastSetIndex = list->ListIndex();
  currentScratchPadIndex = list->ListIndex();
  ToggleScratchPadField();
  ScratchPad::Parts p = scratchPadParts();
  ScratchPad::loadSelected(p);
  updateScratchPad();
  Methods::ProjectModified = true;
  UpdateListbox();
}

void OutlineWindow::SendToScratchPad(const ScratchPadWindow::Request& request) {
  TW_TRAIL("OutlineWindow.SendToScratchPad");
  CanvasField* source = request.source.data();
  if (!source) return;
  if (!addNote(request.category, request.title.trimmed(), request.text, request.style)) return;
  // Adding the note loaded the note editors; the selection goes on in the editor it came from.
  source->setFocus(Qt::OtherFocusReason);
  CanvasFieldGlobals::WorkingCanvasField = source;
  if (request.length > 0 && request.start + request.length - 1 <= source->Text.size()) {
    source->setSelection(request.start, request.length, true);
    if (request.cut)
      source->Cut();
    else
      source->Copy();
  }
  checkClipBoard();
  Methods::showMsgBox(QStringLiteral("Send To Scratch Pad"), QStringLiteral("Send To Scratch Pad"),
                      QStringLiteral("A new note has been added to your Scratch Pad."), 0, QStringLiteral("&OK"), this,
                      false);
}
