// The step list and the step views' editors: each step is one row of OutlineList holding all its
// texts; the editors of the visible view show the selected row and give their text back to the
// row they were loaded from. Here: loading the editors, the loaded-views record, the step badge's
// number, the focus, and the list's own events (selection, painting, sorting, the icon column).
#include <QHeaderView>
#include <QPainter>
#include <algorithm>

#include "app/App.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/Canvas.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ToolWindows.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

namespace {

// Sets a flag for a scope and puts the old value back however the scope ends.
struct FlagGuard {
  explicit FlagGuard(bool& flag, bool value = true) : flag(flag), old(flag) { flag = value; }
  ~FlagGuard() { flag = old; }
  bool& flag;
  bool old;
};

// The leading decimal number of a cell ("12." is 12); 0 when the text does not start with one.
long long leadingNumber(const QString& text) {
  long long n = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    n = std::min(n * 10 + (c.unicode() - '0'), 1000000000000LL);
  }
  return n;
}

const QColor kStripe(232, 235, 255);
const QColor kSelectedTop(80, 171, 233);
const QColor kSelectedBottom(0, 117, 215);
const QColor kSelectedEdge(15, 145, 224);

// How far the step number moves right to make room for the content icon.
constexpr int kIconTextOffset = 50;

}  // namespace

// ---- Loading the step views ----

int OutlineWindow::stepRowForWriteBack(const CanvasField* editor) {
  if (Methods::ProcessingData) return -1;
  const int view = editor == scriptField_ ? 1 : editor == notesField_ ? 2 : 0;
  return loadedStepRow(view, !editor->Text.isEmpty());
}

int OutlineWindow::loadedStepRow(int view, bool holdsText) {
  // The row the view was loaded from, wherever inserts, removals and sorts have moved it since;
  // only when that is unknown (never loaded, or the row was taken out) the step on show, and only
  // for text typed: an editor never loaded has nothing to give and must not empty a step.
  const int shown = shownStepRow(holdsText);
  if (view >= 0 && view <= 2 && loadedRows_[view].isValid()) return loadedRows_[view].row();
  return holdsText ? shown : -1;
}

void OutlineWindow::storeLoadedStep() {
  auto write = [this](int view, int column, CanvasField* editor, bool upper) {
    const QPersistentModelIndex& loaded = loadedRows_[view];
    if (!loaded.isValid()) return;
    outlineList_->setCell(loaded.row(), column, upper ? editor->Text.toUpper() : editor->Text);
    outlineList_->setCell(loaded.row(), column + 1, editor->getStyle());
  };
  switch (tabsPanel_->Value()) {
    case 0:
      write(0, StepRow::Title, titleField_, titleField_->SlugFormat);
      write(0, StepRow::Outline, sceneField_, false);
      break;
    case 1:
      if (!scriptField_->FullContentMode && !settingScriptMode) write(1, StepRow::Script, scriptField_, false);
      break;
    case 2:
      write(2, StepRow::Notes, notesField_, false);
      break;
    default:
      break;
  }
}

int OutlineWindow::shownStepRow(bool holdsText) {
  if (outlineList_->ListCount() == 0) {
    if (!holdsText) return -1;
    ensureFirstStep();
  }
  const int count = outlineList_->ListCount();
  const int row = outlineList_->ListIndex();
  if (row >= 0 && row < count) return row;
  // The editors already show this step: selecting it must not reload them over unsaved text.
  const int shown = std::clamp(Methods::CurrentStep, 1, count) - 1;
  {
    FlagGuard bulk(Methods::ProcessingData);
    outlineList_->setListIndex(shown);
  }
  setStepCanvas(shown + 1);
  return shown;
}

void OutlineWindow::ensureFirstStep() {
  if (outlineList_->ListCount() > 0) return;
  {
    // The editors' text belongs to the new step; they are not reloaded from it.
    FlagGuard bulk(Methods::ProcessingData);
    outlineList_->AddRow(QStringLiteral("1."));
    outlineList_->setListIndex(0);
  }
  for (QPersistentModelIndex& loaded : loadedRows_) loaded = outlineList_->listModel()->index(0, 0);
  Methods::Steps = 1;
  setStepCanvas(1);
}

bool OutlineWindow::fillStepView(int view) {
  const int row = outlineList_->ListIndex();
  if (row < 0 || row >= outlineList_->ListCount() || view < 0 || view > 2) return false;
  auto load = [this, row](CanvasField* f, int column) {
    f->setTextAndStyle(outlineList_->Cell(row, column), outlineList_->Cell(row, column + 1));
  };
  switch (view) {
    case 0:
      load(titleField_, StepRow::Title);
      load(sceneField_, StepRow::Outline);
      break;
    case 1:
      // The full script shows every step: it joins the rows afresh.
      if (scriptField_->FullContentMode) {
        reloadFullScript();
        return true;
      }
      load(scriptField_, StepRow::Script);
      break;
    default:
      load(notesField_, StepRow::Notes);
      break;
  }
  loadedRows_[view] = QPersistentModelIndex(outlineList_->listModel()->index(row, 0));
  Methods::setViews[view] = true;
  return true;
}

void OutlineWindow::setFieldsData(bool, bool) {
  const int keep = ActiveField;
  const int view = tabsPanel_->Value();
  if (view >= 0 && view <= 2) {
    fillStepView(view);
  } else if (view == 5) {
    const int note = scratchPadList_->ListIndex();
    if (note >= 0 && note < scratchPadList_->ListCount() && !scratchPadList_->IsFolder(note)) {
      spTitleField_->setText(scratchPadList_->Cell(note, 0), false);
      scratchPadField_->setTextAndStyle(scratchPadList_->Cell(note, 1), scratchPadList_->Cell(note, 2));
    }
  }
  ActiveField = keep;
  if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField.data()) working->SetPic();
}

void OutlineWindow::loadStepEditors() {
  const int keep = ActiveField;
  for (int view = 0; view <= 2; ++view) fillStepView(view);
  ActiveField = keep;
  if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField.data()) working->SetPic();
}

void OutlineWindow::resetFieldsData() {
  const int view = tabsPanel_->Value();
  for (int v = 0; v <= 2; ++v) Methods::setViews[v] = v == view;
}

void OutlineWindow::setStepCanvas(int step) {
  const int count = outlineList_->ListCount();
  Methods::CurrentStep = step >= 1 && step <= count ? step : (count < step ? count : 1);
  stepCanvas_->update();
}

void OutlineWindow::UpdateListbox() {
  outlineList_->viewport()->update();
  scratchPadList_->viewport()->update();
  sceneList_->viewport()->update();
}

CanvasField* OutlineWindow::activeFieldEditor() const {
  switch (ActiveField) {
    case 1: return titleField_;
    case 2: return sceneField_;
    case 3: return scriptField_;
    case 4: return notesField_;
    case 5: return glossaryField_;
    case 6: return tpField_;
    case 7: return scratchPadField_;
    default: return nullptr;
  }
}

void OutlineWindow::setFieldFocus() {
  if (CanvasField* field = activeFieldEditor()) field->setFocus(Qt::OtherFocusReason);
  // A caret left just below the laid-out lines (a text loaded while the view was hidden) would
  // otherwise leave the editor scrolled past its end.
  if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField.data()) working->resetScroll();
}

void OutlineWindow::setListBoxes() {
  for (ListBox* list : {static_cast<ListBox*>(outlineList_), sceneList_, glossaryList_,
                        static_cast<ListBox*>(scratchPadList_)}) {
    const int row = list->ListIndex();
    if (row >= 0) list->scrollTo(list->listModel()->index(row, 0));
  }
  outlineList_->setColumnWidth(StepRow::Title, outlineList_->width());
}

// ---- The step list's events ----

void OutlineWindow::OutlineList_Open(UndoableListbox* list) {
  // The list opens once from the window's layout and again when first shown: only an empty list
  // gets the first step.
  if (list->ListCount() == 0) {
    FlagGuard bulk(Methods::ProcessingData);
    list->AddRow(QStringLiteral("1."));
    list->setListIndex(0);
  }
  list->setSortedColumn(StepRow::Number);
  Methods::Steps = list->ListCount();
  const bool system = App::prefBoolean(QStringLiteral("UseDefaultSystemFont"), true);
  if (!system) {
    QFont f = list->font();
    f.setFamily(App::prefs() ? App::prefs()->GetString(QStringLiteral("DSFont")) : QStringLiteral("Arial"));
    list->setFont(f);
  }
}

bool OutlineWindow::OutlineList_MouseDown(UndoableListbox*, int, int) {
  ChangeSignal = true;
  return false;
}

void OutlineWindow::OutlineList_Change(UndoableListbox* list) {
  TW_TRAIL("OutlineWindow.OutlineList.Change");
  // Whatever happens, the next change is nobody's own until something says so again.
  struct ClearOnExit {
    bool& flag;
    ~ClearOnExit() { flag = false; }
  } clear{ChangeSignal};

  Methods::Steps = list->ListCount();
  if (Methods::ProcessingData) return;
  CanvasFieldGlobals::ACOff();

  const int row = list->ListIndex();
  if (row < 0) {
    // Never load from a missing row: bring back the current step, which runs this again in full.
    if (list->ListCount() > 0) list->setListIndex(std::clamp(Methods::CurrentStep - 1, 0, list->ListCount() - 1));
    return;
  }
  const bool moved = row != list->lastSetIndex;
  if (list->ListCount() > 1 && moved && ChangeSignal && !list->Dragged) list->uChangeRow(QStringLiteral("Change Step"));

  setStepCanvas(row + 1);
  if (moved || list->Dragged) {
    // The editors still hold the step they were loaded from; it keeps what was typed into them.
    storeLoadedStep();
    setFieldsData(true, true);
    resetFieldsData();
    UpdateListbox();
  }
  setFieldFocus();
  Methods::ShowStatusBar(true);
  if (!Methods::searching) {
    ToolWindows::pauseSpelling();
    Methods::NewSearch = true;
    Methods::FoundWord = false;
  }
  const int view = tabsPanel_->Value();
  if (view != 0 && (listPanel_->Value() == 1 || view == 4)) tabsPanel_->setValue(0);
  updateGotoMenu();
}

void OutlineWindow::updateGotoMenu() {
  TW_TRAIL("OutlineWindow.updateGotoMenu");
  if (Methods::FindOpen && refreshGotoList) refreshGotoList();
}

void OutlineWindow::OutlineList_DoubleClick(UndoableListbox*) {}

bool OutlineWindow::OutlineList_DragReorderRows(UndoableListbox*, int) { return false; }

bool OutlineWindow::OutlineList_CompareRows(int row1, int row2, int column, int& result) {
  const long long a = leadingNumber(outlineList_->Cell(row1, column));
  const long long b = leadingNumber(outlineList_->Cell(row2, column));
  result = b < a ? 1 : -1;
  return true;
}

bool OutlineWindow::OutlineList_HeaderPressed(int) { return true; }

bool OutlineWindow::OutlineList_CellBackgroundPaint(UndoableListbox* list, QPainter& g, int row, int column) {
  if (row < 0 || row >= list->ListCount()) return true;
  const QSize cell = ListBox::cellSize(g);
  const QRect area(QPoint(0, 0), cell);
  const bool selected = row == list->ListIndex();
  if (row % 2 == 0) g.fillRect(area, kStripe);
  if (selected) {
    UtilityModule::DrawGradient(g, 0, list->rowheight, kSelectedTop, kSelectedBottom, kSelectedEdge, -1,
                                cell.width() + 1);
  } else if (ShowHighlights) {
    const QString colour = list->Cell(row, StepRow::Colour);
    if (!colour.isEmpty()) g.fillRect(area, CanvasFieldGlobals::getColor(colour));
  }
  if (IconsVisible && column == StepRow::Number) g.drawImage(-20, 0, getRowPicture(row, QStringLiteral("Outline")));
  return true;
}

bool OutlineWindow::OutlineList_CellTextPaint(UndoableListbox* list, QPainter& g, int row, int column, int, int) {
  if (row < 0 || row >= list->ListCount()) return false;
  if (row == list->ListIndex()) g.setPen(Qt::white);
  QFont font = list->font();
  if (column != StepRow::Number && !App::prefBoolean(QStringLiteral("UseDefaultSystemFont"), true) && App::prefs())
    font.setFamily(App::prefs()->GetString(QStringLiteral("DSFont")));
  g.setFont(font);
  // The list draws the text where the painter's origin says: the number moves aside for the icon.
  if (IconsVisible && column == StepRow::Number) g.translate(kIconTextOffset, 0);
  return false;
}

void OutlineWindow::ToggleListbox() {
  IconsVisible = !IconsVisible;
  // A column of width 0 is hidden: the view keeps a minimum width for a shown column.
  auto setWidth = [](ListBox* list, int column, int width) {
    list->setColumnHidden(column, width == 0);
    if (width > 0) list->setColumnWidth(column, width);
  };
  setWidth(outlineList_, StepRow::Number, IconsVisible ? 85 : 35);
  setWidth(sceneList_, 0, IconsVisible ? 75 : 0);
  setWidth(sceneList_, 1, scriptField_->sceneNumberLeft || scriptField_->sceneNumberRight ? 25 : 0);
  sceneList_->header()->setSectionResizeMode(2, QHeaderView::Stretch);
  if (PrefContainer* prefs = App::prefs()) prefs->PutBoolean(QStringLiteral("contentIcons"), IconsVisible);
  UpdateListbox();
  if (width() - 25 < windowSplitter_->Position()) windowSplitter_->setPosition(width() - 258);
}
