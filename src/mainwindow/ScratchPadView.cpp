// The Scratch Pad view: the list's selection and painting, the note-title field, the note editor's
// events and the header above it.
#include <QGuiApplication>
#include <QPainter>

#include "app/App.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/Canvas.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditorScrollBars.h"
#include <QMenu>
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "mainwindow/ToolWindows.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

const QColor kFrame(127, 157, 185);
const QString kTab(QChar(9));
const QString kReturn(QChar(13));

bool contextualPress() {
  const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
  return buttons.testFlag(Qt::RightButton) ||
         (buttons.testFlag(Qt::LeftButton) && QGuiApplication::keyboardModifiers().testFlag(Qt::MetaModifier));
}

QString zoomPercent(const CanvasField* f) { return QString::number(std::llround(double(f->Zoom) * 100.0)) + '%'; }

// Where the folder icons and note icons stand in a row, and where its text begins.
constexpr int kIconLeft = 20;
constexpr int kTextLeft = 40;
constexpr int kTriangle = 14;

}  // namespace

// ---- The window's operations ----

ScratchPad::Parts OutlineWindow::scratchPadParts() {
  ScratchPad::Parts p;
  p.list = scratchPadList_;
  p.note = scratchPadField_;
  p.title = spTitleField_;
  p.script = scriptField_;
  p.currentIndex = &currentScratchPadIndex;
  p.font = ScratchPadFont;
  p.scriptFont = ScratchPadScriptFont;
  p.fontSize = ScratchPadFontSize;
  p.scriptFontSize = ScratchPadScriptFontSize;
  p.fileZoom = fileScratchPadZoom;
  p.fileScriptZoom = fileScratchPadScriptZoom;
  p.scriptWidth = scriptEditorWidth();
  p.window = this;
  return p;
}

void OutlineWindow::resetScratchPad() {
  ScratchPad::Parts p = scratchPadParts();
  ScratchPad::reset(p);
}

void OutlineWindow::saveScratchPad() {
  ScratchPad::Parts p = scratchPadParts();
  ScratchPad::save(p);
}

void OutlineWindow::setScratchPad() {
  ScratchPad::Parts p = scratchPadParts();
  ScratchPad::copyBack(p);
}

void OutlineWindow::ToggleScratchPadField() {
  ScratchPad::Parts p = scratchPadParts();
  ScratchPad::toggleField(p);
}

void OutlineWindow::SetScratchPadFromFile(const QString& section) {
  ScratchPad::Parts p = scratchPadParts();
  ScratchPad::readSection(p, section);
}

void OutlineWindow::updateScratchPadButtons() {
  KillerToolBar* bar = scratchPadToolbar_;
  const bool note = ScratchPad::noteSelected(scratchPadList_);
  bar->EnableButton(QStringLiteral("editNote"), note, false);
  bar->EnableButton(QStringLiteral("deleteNote"), note, false);
  if (note && editMenu) {
    // The note's category: the folders from the top down to it, less one.
    int folders = 0;
    for (int row = 0; row <= scratchPadList_->ListIndex(); ++row)
      if (scratchPadList_->IsFolder(row)) ++folders;
    const QList<QAction*> items = editMenu->actions();
    for (int i = 0; i < items.size(); ++i) items.at(i)->setChecked(i == folders - 1);
  }
  bar->Update();
}

void OutlineWindow::updateScratchPad() {
  TW_TRAIL("OutlineWindow.updateScratchPad");
  updateScratchPadButtons();
  setFieldFocus();
  Methods::ShowStatusBar(true);
}

// ---- The list ----

void OutlineWindow::ScratchPadList_Open(UndoableListbox* list) {
  list->rowheight = std::max(list->rowheight, 18);
}

bool OutlineWindow::ScratchPadList_MouseDown(UndoableListbox*, int, int) {
  ChangeSignal = true;
  return false;
}

void OutlineWindow::ScratchPadList_Change(UndoableListbox* list) {
  TW_TRAIL("OutlineWindow.ScratchPadList.Change");
  if (!Methods::ProcessingData) {
    const int selected = list->ListIndex();
    if (selected < 0) {
      // A click below the rows: the row selected last comes back, and with it this handler.
      if (currentScratchPadIndex >= 0 && currentScratchPadIndex < list->ListCount()) {
        ChangeSignal = false;
        list->setListIndex(currentScratchPadIndex);
        return;
      }
    } else if (list->ListCount() > 0) {
      if (selected != list->lastSetIndex && ChangeSignal && !list->Dragged)
        list->uChangeRow(QStringLiteral("Change Scratch Pad Item"));
      currentScratchPadIndex = selected;
    }
    ToggleScratchPadField();
    if ((selected != list->lastSetIndex || list->Dragged) && ScratchPad::noteSelected(list)) {
      ScratchPad::Parts p = scratchPadParts();
      ScratchPad::loadSelected(p);
    }
    updateScratchPad();
  }
  ChangeSignal = false;
}

bool OutlineWindow::ScratchPadList_CellBackgroundPaint(UndoableListbox* list, QPainter& g, int row, int) {
  try {
    if (row < 0 || row >= list->ListCount()) return true;
    const QSize cell = ListBox::cellSize(g);
    if (row == list->ListIndex()) g.fillRect(QRect(QPoint(0, 0), cell), QColor(255, 255, 255));
    QImage picture;
    if (list->IsFolder(row))
      picture = list->Expanded(row)               ? Pictures::sp_folder_open()
                : !list->Cell(row, 1).isEmpty() ? Pictures::sp_folder_contents()
                                                  : Pictures::sp_folder();
    else
      picture = getRowPicture(row, QStringLiteral("ScratchPadList"));
    if (!picture.isNull()) g.drawImage(QPoint(kIconLeft, std::max(0, (cell.height() - picture.height()) / 2)), picture);
    return true;
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("OutlineWindow.ScratchPadList.CellBackgroundPaint"));
    throw;
  }
}

bool OutlineWindow::ScratchPadList_CellTextPaint(UndoableListbox* list, QPainter& g, int row, int, int, int y) {
  try {
    const bool exists = row >= 0 && row < list->ListCount();
    QFont font = QGuiApplication::font();
    if (exists && !list->IsFolder(row) && !App::prefBoolean(QStringLiteral("UseDefaultSystemFont"), true)) {
      const QString family = App::prefString(QStringLiteral("DSFont"), QStringLiteral("Arial"));
      if (!family.isEmpty() && family != QLatin1String("System")) font.setFamily(family);
    }
    font.setPointSizeF(g.font().pointSizeF() > 0 ? g.font().pointSizeF() : font.pointSizeF());
    font.setBold(exists && row == list->ListIndex());
    g.setFont(font);
    g.setPen(QColor(0, 0, 0));
    // The text follows the icon; a folder row's cell begins after its disclosure triangle.
    const int left = kTextLeft - (exists && list->IsFolder(row) ? kTriangle : 0);
    const QString text = exists ? list->Cell(row, 0) : QString();
    const int room = std::max(0, ListBox::cellSize(g).width() - left - 4);
    g.drawText(left, y, QFontMetrics(font).elidedText(text, Qt::ElideRight, room));
    return true;
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("OutlineWindow.ScratchPadList.CellTextPaint"));
    throw;
  }
}

// ---- The note-title field ----

void OutlineWindow::SPTitleField_KeyDown(CanvasField*, const QString& key) {
  if (key == kTab || key == kReturn) scratchPadField_->setFocus(Qt::TabFocusReason);
}

void OutlineWindow::SPTitleField_GotFocus(CanvasField*) {
  if (scratchPadField_->TextSelected) {
    scratchPadField_->DeselectText();
    scratchPadField_->drawTextPic();
  }
}

void OutlineWindow::SPTitleField_TextChange(CanvasField* f) {
  if (ScratchPad::noteSelected(scratchPadList_)) {
    const int row = scratchPadList_->ListIndex();
    const QString title = ScratchPad::cleanCell(f->Text);
    if (scratchPadList_->Cell(row, 0) != title) {
      scratchPadList_->setCell(row, 0, title);
      // A retitled note is an unsaved change like any other, and the status bar names it.
      if (!Methods::ProcessingData) {
        Methods::ProjectModified = true;
        if (tabsPanel_->Value() == 5) Methods::ShowStatusBar(true);
      }
    }
  }
  if (Methods::SpellOpen && !Methods::searching) {
    if (Methods::spellCheckField == f)
      Methods::resumeCheck = true;
    else if (Methods::spellCheckField == scratchPadField_)
      Methods::spellCheckTitle = true;
  }
}

// ---- The note editor ----

void OutlineWindow::ScratchPadField_Open(CanvasField* f) { f->BorderColor = kFrame; }

void OutlineWindow::ScratchPadField_SetControls(CanvasField* f) {
  f->myVerticalScrollbar = scratchPadvScrollbar_;
  f->myHorizontalScrollbar = scratchPadhScrollbar_;
  if (!f->CustomMenu.contains(QStringLiteral("Check Glossary"))) f->CustomMenu.append(QStringLiteral("Check Glossary"));
}

void OutlineWindow::ScratchPadField_GotFocus(CanvasField*) {
  ActiveField = 7;
  if (spTitleField_->TextSelected) {
    spTitleField_->DeselectText();
    spTitleField_->drawTextPic();
  }
}

void OutlineWindow::ScratchPadField_LostFocus(CanvasField* f) {
  if (SelectedText) setCutCopy(false);
  if (Methods::ProcessingData || !ScratchPad::noteSelected(scratchPadList_)) return;
  const int row = scratchPadList_->ListIndex();
  scratchPadList_->setCell(row, 1, ScratchPad::cleanCell(f->Text));
  scratchPadList_->setCell(row, 2, f->getStyle());
}

void OutlineWindow::ScratchPadField_MouseDown(CanvasField*, int, int) {
  ActiveField = 7;
  if (contextualPress() && SelectedText) Methods::SearchField = scratchPadField_;
}

void OutlineWindow::ScratchPadField_SelChange(CanvasField* f) {
  ToolWindows::selectionChanged(f);
  try {
    checkClipBoard();
    setCutCopy(f->TextSelected);
    updateStyleTB(f);
    updateAlignmentTB(f);
    if (f->ScriptFormat && tabsPanel_->Value() == 5 && statusBar_->sectionCount() >= 3) {
      const QString hint = f->getElementInfo();
      const QString element = UtilityModule::GetElementAsString(f->SelElement);
      if (statusBar_->section(2).label != hint) statusBar_->setLabel(hint, 2);
      if (statusBar_->section(3).label != element) statusBar_->setLabel(element, 3);
    }
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("ScratchPadField.SelChange"));
    throw;
  }
}

void OutlineWindow::ScratchPadField_UpdateStatusBar(CanvasField* f, const QString& pageInfo) {
  if (f->ScriptFormat && tabsPanel_->Value() == 5 && statusBar_->sectionCount() >= 1) statusBar_->setLabel(pageInfo, 1);
}

void OutlineWindow::ScratchPadField_FieldModified(CanvasField*) { Methods::ProjectModified = true; }

void OutlineWindow::ScratchPadField_TextChange(CanvasField* f) {
  Methods::ProjectModified = true;
  if (Methods::SpellOpen && Methods::spellCheckField == f) Methods::resumeCheck = true;
}

void OutlineWindow::ScratchPadField_MenuAction(CanvasField* f, const QString& item) { menuCall(f, item); }

void OutlineWindow::ScratchPadField_UpdateField(CanvasField* f, const QString& name) {
  if (name.compare(QLatin1String("Zoom"), Qt::CaseInsensitive) != 0) return;
  PrefContainer* prefs = App::prefs();
  if (f->ScriptFormat) {
    if (prefs) prefs->PutString(QStringLiteral("ScratchPadScriptZoom"), zoomPercent(f));
    fileScratchPadScriptZoom.clear();
  } else {
    if (prefs) prefs->PutString(QStringLiteral("ScratchPadZoom"), zoomPercent(f));
    fileScratchPadZoom.clear();
  }
  Methods::ShowStatusBar(true);
}

void OutlineWindow::ScratchPadField_KeyDown(CanvasField* f, const QString& key) {
  if (f->ScriptFormat || key != kTab) return;
  spTitleField_->setFocus(Qt::TabFocusReason);
  f->drawTextPic();
}

void OutlineWindow::ScratchPadField_UndoAction(CanvasField* f, const QString& menuText) {
  if (menuText.compare(QLatin1String("Font Change"), Qt::CaseInsensitive) != 0) return;
  if (f->ScriptFormat) {
    ScratchPadScriptFont = f->TextFont;
    ScratchPadScriptFontSize = f->TextSize;
  } else {
    ScratchPadFont = f->TextFont;
    ScratchPadFontSize = f->TextSize;
  }
}

void OutlineWindow::ScratchPadHeader_Paint(Canvas* canvas, QPainter& g) {
  const QImage& tile = Pictures::sphole();
  const int width = canvas->width();
  // A tile that failed to load has no width: the frame alone is drawn.
  if (tile.width() > 0)
    for (int x = 0; x < width; x += tile.width()) g.drawImage(x, 0, tile);
  g.setPen(kFrame);
  g.drawLine(0, 0, width - 1, 0);
  g.drawLine(0, 0, 0, canvas->height() - 1);
  g.drawLine(width - 1, 0, width - 1, canvas->height() - 1);
}

void OutlineWindow::bindScratchPad() {
  CanvasField* f = scratchPadField_;
  f->Open = [this](CanvasField* e) { ScratchPadField_Open(e); };
  f->SetControls = [this](CanvasField* e) { ScratchPadField_SetControls(e); };
  f->GotFocus = [this](CanvasField* e) { ScratchPadField_GotFocus(e); };
  f->LostFocus = [this](CanvasField* e) { ScratchPadField_LostFocus(e); };
  f->MouseDown = [this](CanvasField* e, int x, int y) { ScratchPadField_MouseDown(e, x, y); };
  f->SelChange = [this](CanvasField* e) { ScratchPadField_SelChange(e); };
  f->UpdateStatusBar = [this](CanvasField* e, const QString& info) { ScratchPadField_UpdateStatusBar(e, info); };
  f->FieldModified = [this](CanvasField* e) { ScratchPadField_FieldModified(e); };
  f->MenuAction = [this](CanvasField* e, const QString& item) { ScratchPadField_MenuAction(e, item); };
  f->TextChange = [this](CanvasField* e) { ScratchPadField_TextChange(e); };
  f->UpdateField = [this](CanvasField* e, const QString& name) { ScratchPadField_UpdateField(e, name); };
  f->KeyDown = [this](CanvasField* e, const QString& key) { ScratchPadField_KeyDown(e, key); };
  f->UndoAction = [this](CanvasField* e, const QString& text) { ScratchPadField_UndoAction(e, text); };

  spTitleField_->KeyDown = [this](CanvasField* e, const QString& key) { SPTitleField_KeyDown(e, key); };
  spTitleField_->GotFocus = [this](CanvasField* e) { SPTitleField_GotFocus(e); };
  spTitleField_->TextChange = [this](CanvasField* e) { SPTitleField_TextChange(e); };

  UndoableListbox* list = scratchPadList_;
  list->Open = [this, list] { ScratchPadList_Open(list); };
  list->Change = [this, list] { ScratchPadList_Change(list); };
  list->CellBackgroundPaint = [this, list](QPainter& g, int row, int column) {
    return ScratchPadList_CellBackgroundPaint(list, g, row, column);
  };
  list->CellTextPaint = [this, list](QPainter& g, int row, int column, int x, int y) {
    return ScratchPadList_CellTextPaint(list, g, row, column, x, y);
  };
  scratchPadHeader_->Paint = [this](Canvas* c, QPainter& g) { ScratchPadHeader_Paint(c, g); };
  scratchPadToolbar_->Action = [this](KillerToolBar* b, const QString& name, const QString& caption) {
    ScratchPadToolbar_Action(b, name, caption);
  };
}
