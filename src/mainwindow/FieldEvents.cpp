// The view editors' events as the main window handles them: set-up, focus bookkeeping, the
// write-back of a step's texts into its row when an editor loses the focus, the modified flag,
// and the toolbar and status bar following the caret. Edits reach the step row only on the focus
// loss (or the window's save of its data), so typing never pays for a row update.
#include <QClipboard>
#include <QGuiApplication>
#include <cmath>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "editor/Ruler.h"
#include "dialogs/ScratchPadWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ToolWindows.h"
#include "platform/RuntimeException.h"
#include "project/ProjectSections.h"
#include "undo/UndoableListbox.h"

namespace {

const QColor kBorder(127, 157, 185);
const QString kSendToScratchPad = QStringLiteral("Send to Scratch Pad");
const QString kCheckGlossary = QStringLiteral("Check Glossary");

void addMenuItem(CanvasField* f, const QString& item) {
  if (!f->CustomMenu.contains(item)) f->CustomMenu.append(item);
}

// A contextual press: the secondary button, or Control with the primary one.
bool contextualPress() {
  const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  return buttons.testFlag(Qt::RightButton) ||
         (buttons.testFlag(Qt::LeftButton) && QGuiApplication::keyboardModifiers().testFlag(Qt::MetaModifier));
}

QString zoomPercent(const CanvasField* f) { return QString::number(std::llround(double(f->Zoom) * 100.0)) + '%'; }

}  // namespace

// ---- Shared steps ----

// The element sections exist only while the Script view shows screenplay elements.
void OutlineWindow::showScriptElement(CanvasField* f) {
  if (!f->ScriptFormat || tabsPanel_->Value() != 1 || statusBar_->sectionCount() < 4) return;
  const QString hint = f->getElementInfo();
  const QString element = UtilityModule::GetElementAsString(f->SelElement);
  if (statusBar_->section(3).label != hint) statusBar_->setLabel(hint, 3);
  if (statusBar_->section(4).label != element) statusBar_->setLabel(element, 4);
}

void OutlineWindow::updateStyleTB(CanvasField* f) {
  TW_TRAIL("OutlineWindow.updateStyleTB");
  if (Methods::noToolbarUpdate) return;
  const auto select = [this](const char* name, bool on) {
    const QString button = QString::fromLatin1(name);
    if (topToolbar_->ButtonSelected(button) != on) topToolbar_->SelectButton(button, on, true);
  };
  select("bold", f->SelBold);
  select("italic", f->SelItalic);
  select("underline", f->SelUnderline);
  select("strikeout", f->SelStrikeOut);
  if (ColorTBColor != f->SelColor) setColorTB(f->SelColor);
  // The case toggle acts on a selection only.
  const QString caseButton = QStringLiteral("case");
  if (topToolbar_->ButtonEnabled(caseButton) != f->TextSelected)
    topToolbar_->EnableButton(caseButton, f->TextSelected, true);
}

void OutlineWindow::updateAlignmentTB(CanvasField* f) {
  TW_TRAIL("OutlineWindow.updateAlignment");
  if (Methods::noToolbarUpdate || f->SelAlignment < 0 || f->SelAlignment > 3) return;
  static const char* const kButtons[] = {"left", "center", "right", "justified"};
  // Only a change of alignment touches the buttons: each one redraws the whole bar.
  if (topToolbar_->ButtonSelected(QString::fromLatin1(kButtons[f->SelAlignment]))) return;
  for (int i = 0; i < 4; ++i) topToolbar_->SelectButton(QString::fromLatin1(kButtons[i]), i == f->SelAlignment, true);
}

void OutlineWindow::menuCall(CanvasField* f, const QString& item) {
  TW_TRAIL("OutlineWindow.menuCall");
  if (item == kSendToScratchPad) {
    ScratchPadWindow dialog(f, this);
    dialog.send = [this](const ScratchPadWindow::Request& r) { SendToScratchPad(r); };
    Methods::showWindow(&dialog, true);
    return;
  }
  if (item != kCheckGlossary || !f || !f->TextSelected) return;
  QString wanted = f->SelText.trimmed();
  if (wanted.isEmpty()) return;
  // A selection over several paragraphs is looked up by its first line.
  if (const qsizetype cr = wanted.indexOf(QChar(13)); cr >= 0) wanted = wanted.left(cr);
  if (wanted.isEmpty()) return;
  for (int row = 0; row < glossaryList_->ListCount(); ++row) {
    if (!glossaryList_->Cell(row, 0).startsWith(wanted, Qt::CaseInsensitive)) continue;
    glossaryList_->setListIndex(row);
    if (listPanel_->Value() != 1) listPanel_->setValue(1);
    if (tabsPanel_->Value() != 3) tabsPanel_->setValue(3);
    glossaryList_->scrollTo(glossaryList_->listModel()->index(row, 0));
    return;
  }
  Methods::showMsgBox(QStringLiteral("Glossary Check Complete"), QStringLiteral("Glossary Check Complete"),
                      QStringLiteral("No definitions were found for that selection."), 0, QStringLiteral("&OK"), this,
                      false);
}

// ---- Title and outline editors ----

namespace {

// An empty title starts in the window's title typing style; a title with text keeps its own.
void restoreTitleStyle(OutlineWindow* w, CanvasField* f) {
  UndoableListbox* list = w->OutlineList();
  const int row = list->ListIndex();
  if (row < 0 || row >= list->ListCount()) return;
  if (!list->Cell(row, StepRow::Title).isEmpty() && !f->Text.isEmpty()) return;
  f->SelBold = w->StyleBold;
  f->SelItalic = w->StyleItalic;
  f->SelUnderline = w->StyleUnderline;
  f->SelColor = w->StyleColor;
}

// Only one editor of the outline band shows a selection, and its spelling marks are current.
void settleOtherBandEditor(CanvasField* other) {
  if (other->liveSpell) {
    other->updateSpell = true;
    other->refreshField(true);
  }
  if (other->TextSelected) {
    other->DeselectText();
    other->drawTextPic();
  }
}

}  // namespace

void OutlineWindow::TitleField_Open(CanvasField* f) {
  f->BorderColor = kBorder;
  // Still empty: only the typing style turns bold, so every fresh title starts bold.
  if (f->Text.isEmpty()) f->ToggleSelectionBold();
}

void OutlineWindow::TitleField_GotFocus(CanvasField* f) {
  ActiveField = 1;
  settleOtherBandEditor(sceneField_);
  restoreTitleStyle(this, f);
}

void OutlineWindow::TitleField_MouseDown(CanvasField* f, int, int) {
  ActiveField = 1;
  restoreTitleStyle(this, f);
  if (contextualPress() && SelectedText) Methods::SearchField = f;
}

void OutlineWindow::TitleField_SelChange(CanvasField* f) {
  ToolWindows::selectionChanged(f);
  checkClipBoard();
  setCutCopy(f->TextSelected);
  updateStyleTB(f);
  // The title is always shown left-aligned, whatever its paragraph says.
  if (!topToolbar_->ButtonSelected(QStringLiteral("left"))) {
    topToolbar_->SelectButton(QStringLiteral("left"), true, true);
    topToolbar_->SelectButton(QStringLiteral("center"), false, true);
    topToolbar_->SelectButton(QStringLiteral("right"), false, true);
    topToolbar_->SelectButton(QStringLiteral("justified"), false, true);
  }
}

void OutlineWindow::TitleField_TextChange(CanvasField*) {
  Methods::ProjectModified = true;
  // The joined script shows the titles: it reloads from the rows when next shown.
  if (scriptField_->FullContentMode && !scriptField_->ScriptFormat) Methods::setViews[1] = false;
  if (Methods::SpellOpen) {
    if (Methods::spellCheckField == titleField_)
      Methods::resumeCheck = true;
    else if (Methods::spellCheckField == sceneField_)
      Methods::spellCheckTitle = true;
  }
}

void OutlineWindow::TitleField_FieldModified(CanvasField*) { Methods::ProjectModified = true; }

void OutlineWindow::TitleField_LostFocus(CanvasField* f) {
  if (SelectedText) setCutCopy(false);
  if (const int row = stepRowForWriteBack(f); row >= 0) {
    outlineList_->setCell(row, StepRow::Title, f->SlugFormat ? f->Text.toUpper() : f->Text);
    outlineList_->setCell(row, StepRow::TitleStyle, f->getStyle());
  }
  Methods::ShowStatusBar(true);
}

void OutlineWindow::TitleField_ChangeField(CanvasField*) {
  sceneField_->setFocus(Qt::TabFocusReason);
  sceneField_->update();
}

void OutlineWindow::TitleField_MenuAction(CanvasField* f, const QString& item) { menuCall(f, item); }

void OutlineWindow::SceneField_SetControls(CanvasField* f) {
  f->myVerticalScrollbar = outlineScrollbar_;
  addMenuItem(f, kSendToScratchPad);
}

void OutlineWindow::SceneField_Open(CanvasField* f) { f->BorderColor = kBorder; }

void OutlineWindow::SceneField_GotFocus(CanvasField* f) {
  ToolWindows::selectionChanged(f);
  ActiveField = 2;
  settleOtherBandEditor(titleField_);
}

void OutlineWindow::SceneField_MouseDown(CanvasField* f, int, int) {
  ActiveField = 2;
  if (contextualPress() && SelectedText) Methods::SearchField = f;
}

void OutlineWindow::SceneField_SelChange(CanvasField* f) {
  ToolWindows::selectionChanged(f);
  checkClipBoard();
  setCutCopy(f->TextSelected);
  updateStyleTB(f);
  updateAlignmentTB(f);
}

void OutlineWindow::SceneField_TextChange(CanvasField* f) {
  Methods::ProjectModified = true;
  if (Methods::SpellOpen && Methods::spellCheckField == f) Methods::resumeCheck = true;
}

void OutlineWindow::SceneField_FieldModified(CanvasField*) { Methods::ProjectModified = true; }

void OutlineWindow::SceneField_LostFocus(CanvasField* f) {
  if (SelectedText) setCutCopy(false);
  if (const int row = stepRowForWriteBack(f); row >= 0) {
    outlineList_->setCell(row, StepRow::Outline, f->Text);
    outlineList_->setCell(row, StepRow::OutlineStyle, f->getStyle());
  }
}

void OutlineWindow::SceneField_KeyDown(CanvasField*, const QString& key) {
  if (key == QString(QChar(9))) titleField_->setFocus(Qt::BacktabFocusReason);
}

void OutlineWindow::SceneField_MenuAction(CanvasField* f, const QString& item) { menuCall(f, item); }

// ---- Script, notes, title-page and glossary editors ----

void OutlineWindow::ScriptField_Open(CanvasField* f) { f->BorderColor = kBorder; }

void OutlineWindow::ScriptField_SetControls(CanvasField* f) {
  f->myVerticalScrollbar = scriptvScrollbar_;
  f->myHorizontalScrollbar = scripthScrollbar_;
  f->myRuler = scriptRuler_;
  addMenuItem(f, kCheckGlossary);
  addMenuItem(f, kSendToScratchPad);
}

void OutlineWindow::ScriptField_GotFocus(CanvasField*) { ActiveField = 3; }

void OutlineWindow::ScriptField_SelChange(CanvasField* f) {
  ToolWindows::selectionChanged(f);
  try {
    checkClipBoard();
    setCutCopy(f->TextSelected);
    updateStyleTB(f);
    updateAlignmentTB(f);
    showScriptElement(f);
    if (f->FullContentMode) setSceneIndex();
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("ScriptField.SelChange"));
    throw;
  }
}

void OutlineWindow::ScriptField_TextChange(CanvasField* f) {
  Methods::ProjectModified = true;
  if (f->FullContentMode) sceneListOutOfDate();
  if (Methods::SpellOpen && Methods::spellCheckField == f) Methods::resumeCheck = true;
}

void OutlineWindow::ScriptField_FieldModified(CanvasField* f) {
  Methods::ProjectModified = true;
  // Element changes make and unmake scenes.
  if (f->FullContentMode) sceneListOutOfDate();
}

void OutlineWindow::ScriptField_UpdateField(CanvasField* f, const QString& what) {
  if (what != QLatin1String("Zoom")) return;
  if (PrefContainer* prefs = App::prefs()) prefs->PutString(QStringLiteral("ScriptZoom"), zoomPercent(f));
  fileScriptZoom.clear();
  Methods::ShowStatusBar(true);
}

// The editor recomposes its picture once a key or click has settled the caret, its line and its
// paragraph; the element sections are brought up to date here too, as a selection change can
// come before the caret's line is known.
void OutlineWindow::ScriptField_UpdateStatusBar(CanvasField* f, const QString& pageInfo) {
  if (tabsPanel_->Value() != 1) return;
  if (statusBar_->sectionCount() >= 2) statusBar_->setLabel(pageInfo, 2);
  showScriptElement(f);
}

void OutlineWindow::ScriptField_LostFocus(CanvasField* f) {
  if (SelectedText) setCutCopy(false);
  // The joined script goes back to the rows through the save path, not from here.
  if (f->FullContentMode) return;
  if (const int row = stepRowForWriteBack(f); row >= 0) {
    outlineList_->setCell(row, StepRow::Script, f->Text);
    outlineList_->setCell(row, StepRow::ScriptStyle, f->getStyle());
    UpdateListbox();
  }
}

void OutlineWindow::ScriptField_MenuAction(CanvasField* f, const QString& item) { menuCall(f, item); }

void OutlineWindow::NotesField_Open(CanvasField* f) { f->BorderColor = kBorder; }

void OutlineWindow::NotesField_SetControls(CanvasField* f) {
  f->myVerticalScrollbar = notesScrollbar_;
  addMenuItem(f, kSendToScratchPad);
}

void OutlineWindow::NotesField_GotFocus(CanvasField*) { ActiveField = 4; }

void OutlineWindow::NotesField_SelChange(CanvasField* f) {
  ToolWindows::selectionChanged(f);
  checkClipBoard();
  setCutCopy(f->TextSelected);
  updateStyleTB(f);
  updateAlignmentTB(f);
}

void OutlineWindow::NotesField_TextChange(CanvasField* f) {
  Methods::ProjectModified = true;
  if (Methods::SpellOpen && Methods::spellCheckField == f) Methods::resumeCheck = true;
}

void OutlineWindow::NotesField_FieldModified(CanvasField*) { Methods::ProjectModified = true; }

void OutlineWindow::NotesField_LostFocus(CanvasField* f) {
  if (SelectedText) setCutCopy(false);
  if (const int row = stepRowForWriteBack(f); row >= 0) {
    outlineList_->setCell(row, StepRow::Notes, f->Text);
    outlineList_->setCell(row, StepRow::NotesStyle, f->getStyle());
    UpdateListbox();
  }
}

void OutlineWindow::NotesField_MenuAction(CanvasField* f, const QString& item) { menuCall(f, item); }

void OutlineWindow::TPField_Open(CanvasField* f) { f->BorderColor = kBorder; }

void OutlineWindow::TPField_SetControls(CanvasField* f) {
  f->myVerticalScrollbar = tpvScrollbar_;
  f->myHorizontalScrollbar = tphScrollbar_;
  f->myRuler = tpRuler_;
  addMenuItem(f, kSendToScratchPad);
}

void OutlineWindow::TPField_GotFocus(CanvasField*) { ActiveField = 6; }

void OutlineWindow::TPField_SelChange(CanvasField* f) {
  ToolWindows::selectionChanged(f);
  checkClipBoard();
  setCutCopy(f->TextSelected);
  updateStyleTB(f);
  updateAlignmentTB(f);
}

void OutlineWindow::TPField_TextChange(CanvasField* f) {
  Methods::ProjectModified = true;
  if (Methods::SpellOpen && Methods::spellCheckField == f) Methods::resumeCheck = true;
}

void OutlineWindow::TPField_FieldModified(CanvasField*) { Methods::ProjectModified = true; }

void OutlineWindow::TPField_UpdateField(CanvasField* f, const QString& what) {
  if (what != QLatin1String("Zoom")) return;
  if (PrefContainer* prefs = App::prefs()) prefs->PutString(QStringLiteral("TitlePageZoom"), zoomPercent(f));
  fileTitlePageZoom.clear();
  Methods::ShowStatusBar(true);
}

void OutlineWindow::TPField_UpdateStatusBar(CanvasField*, const QString& pageInfo) {
  if (tabsPanel_->Value() == 4 && statusBar_->sectionCount() >= 1) statusBar_->setLabel(pageInfo, 1);
}

// The title page lives in its editor: nothing goes to a step row.
void OutlineWindow::TPField_LostFocus(CanvasField*) {
  if (SelectedText) setCutCopy(false);
}

void OutlineWindow::TPField_MenuAction(CanvasField* f, const QString& item) { menuCall(f, item); }

void OutlineWindow::GlossaryField_Open(CanvasField* f) { f->BorderColor = kBorder; }

void OutlineWindow::GlossaryField_SetControls(CanvasField* f) {
  f->myVerticalScrollbar = glossaryScrollbar_;
  addMenuItem(f, kCheckGlossary);
}

void OutlineWindow::GlossaryField_GotFocus(CanvasField*) { ActiveField = 5; }

void OutlineWindow::GlossaryField_MenuAction(CanvasField* f, const QString& item) { menuCall(f, item); }

void OutlineWindow::bindFieldEvents() {
  using F = CanvasField;
  using S = const QString&;
  titleField_->Open = [this](F* f) { TitleField_Open(f); };
  titleField_->GotFocus = [this](F* f) { TitleField_GotFocus(f); };
  titleField_->MouseDown = [this](F* f, int x, int y) { TitleField_MouseDown(f, x, y); };
  titleField_->SelChange = [this](F* f) { TitleField_SelChange(f); };
  titleField_->TextChange = [this](F* f) { TitleField_TextChange(f); };
  titleField_->FieldModified = [this](F* f) { TitleField_FieldModified(f); };
  titleField_->LostFocus = [this](F* f) { TitleField_LostFocus(f); };
  titleField_->ChangeField = [this](F* f) { TitleField_ChangeField(f); };
  titleField_->MenuAction = [this](F* f, S item) { TitleField_MenuAction(f, item); };

  sceneField_->SetControls = [this](F* f) { SceneField_SetControls(f); };
  sceneField_->Open = [this](F* f) { SceneField_Open(f); };
  sceneField_->GotFocus = [this](F* f) { SceneField_GotFocus(f); };
  sceneField_->MouseDown = [this](F* f, int x, int y) { SceneField_MouseDown(f, x, y); };
  sceneField_->SelChange = [this](F* f) { SceneField_SelChange(f); };
  sceneField_->TextChange = [this](F* f) { SceneField_TextChange(f); };
  sceneField_->FieldModified = [this](F* f) { SceneField_FieldModified(f); };
  sceneField_->LostFocus = [this](F* f) { SceneField_LostFocus(f); };
  sceneField_->KeyDown = [this](F* f, S key) { SceneField_KeyDown(f, key); };
  sceneField_->MenuAction = [this](F* f, S item) { SceneField_MenuAction(f, item); };

  scriptField_->SetControls = [this](F* f) { ScriptField_SetControls(f); };
  scriptField_->Open = [this](F* f) { ScriptField_Open(f); };
  scriptField_->GotFocus = [this](F* f) { ScriptField_GotFocus(f); };
  scriptField_->SelChange = [this](F* f) { ScriptField_SelChange(f); };
  scriptField_->TextChange = [this](F* f) { ScriptField_TextChange(f); };
  scriptField_->FieldModified = [this](F* f) { ScriptField_FieldModified(f); };
  scriptField_->UpdateField = [this](F* f, S what) { ScriptField_UpdateField(f, what); };
  scriptField_->UpdateStatusBar = [this](F* f, S info) { ScriptField_UpdateStatusBar(f, info); };
  scriptField_->LostFocus = [this](F* f) { ScriptField_LostFocus(f); };
  scriptField_->MenuAction = [this](F* f, S item) { ScriptField_MenuAction(f, item); };

  notesField_->SetControls = [this](F* f) { NotesField_SetControls(f); };
  notesField_->Open = [this](F* f) { NotesField_Open(f); };
  notesField_->Paint = [this](F* f, QPainter& g) { NotesField_Paint(f, g); };
  notesField_->GotFocus = [this](F* f) { NotesField_GotFocus(f); };
  notesField_->SelChange = [this](F* f) { NotesField_SelChange(f); };
  notesField_->TextChange = [this](F* f) { NotesField_TextChange(f); };
  notesField_->FieldModified = [this](F* f) { NotesField_FieldModified(f); };
  notesField_->LostFocus = [this](F* f) { NotesField_LostFocus(f); };
  notesField_->MenuAction = [this](F* f, S item) { NotesField_MenuAction(f, item); };

  tpField_->SetControls = [this](F* f) { TPField_SetControls(f); };
  tpField_->Open = [this](F* f) { TPField_Open(f); };
  tpField_->GotFocus = [this](F* f) { TPField_GotFocus(f); };
  tpField_->SelChange = [this](F* f) { TPField_SelChange(f); };
  tpField_->TextChange = [this](F* f) { TPField_TextChange(f); };
  tpField_->FieldModified = [this](F* f) { TPField_FieldModified(f); };
  tpField_->UpdateField = [this](F* f, S what) { TPField_UpdateField(f, what); };
  tpField_->UpdateStatusBar = [this](F* f, S info) { TPField_UpdateStatusBar(f, info); };
  tpField_->LostFocus = [this](F* f) { TPField_LostFocus(f); };
  tpField_->MenuAction = [this](F* f, S item) { TPField_MenuAction(f, item); };

  glossaryField_->SetControls = [this](F* f) { GlossaryField_SetControls(f); };
  glossaryField_->Open = [this](F* f) { GlossaryField_Open(f); };
  glossaryField_->GotFocus = [this](F* f) { GlossaryField_GotFocus(f); };
  glossaryField_->MenuAction = [this](F* f, S item) { GlossaryField_MenuAction(f, item); };
}
