// Commands on whole steps: adding after the current step, deleting it, copying it to the step
// clipboard and pasting it back as a new step, and the steps' highlight colours. Each change of
// the step list is one entry of the window's undo history; the list's undo reloads the views.

#include <QAction>
#include <QColorDialog>
#include <QMenu>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "dialogs/TipWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/ScopedFlag.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "project/ProjectFile.h"
#include "undo/UndoableListbox.h"

namespace {

const QColor kDefaultHighlight(253, 227, 192);

QString text(const char* s) { return QString::fromLatin1(s); }

// The tip of the day comes up once a run, after the first step added or pasted. It counts as
// shown before it opens, so nothing that runs while it waits can bring up a second one.
void offerTip() {
  if (Methods::TipsDone || !App::prefBoolean(QStringLiteral("Tips"), true)) return;
  Methods::TipsDone = true;
  Methods::showWindow(TipWindow::instance(), true);
}

}  // namespace

// ---- Wiring ----

void OutlineWindow::buildStepCommands() {
  // Edit > Copy Step and Paste Step are entries of the menu bar, enabled by the menu enabling.
  // The step keys of the window: Command-K adds, Command-L deletes, F8 toggles the highlight.
  const struct {
    const char* name;
    QKeySequence keys;
    std::function<void()> run;
  } keys[] = {
      {"StepAddKey", QKeySequence(Qt::CTRL | Qt::Key_K), [this] { stepConsoleKey(true); }},
      {"StepDeleteKey", QKeySequence(Qt::CTRL | Qt::Key_L), [this] { stepConsoleKey(false); }},
      {"StepHighlightKey", QKeySequence(Qt::Key_F8), [this] { toggleHighlight(); }},
  };
  for (const auto& k : keys) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(k.name));
    action->setShortcut(k.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, k.run);
  }

  bottomToolbar_->Action = [this](KillerToolBar* b, const QString& n, const QString& c) { bottomToolbar_Action(b, n, c); };
  setDeferredAction(QStringLiteral("Highlight"), [this] {
    topToolbar_->setButtonColor(QStringLiteral("highlight"), App::prefColor(QStringLiteral("HighlightColor"), kDefaultHighlight),
                                false);
    topToolbar_->Update();
  });
}

bool OutlineWindow::stepViewShowing() const {
  const int view = tabsPanel_->Value();
  return view >= 0 && view <= 2;
}

void OutlineWindow::stepConsoleKey(bool add) {
  if (!Methods::Controls || !stepViewShowing()) return;
  if (listPanel_->Value() == 2) {
    if (add)
      addScene();
    else
      deleteScene(true);
    return;
  }
  // Text typed since the editor got the focus belongs to the step it was typed into, not to the
  // step the key selects next.
  SaveData();
  if (add)
    addStep();
  else
    deleteStep();
}

// ---- Adding and deleting ----

void OutlineWindow::reloadSelectedStep() {
  setStepCanvas(outlineList_->ListIndex() + 1);
  setFieldsData(true, true);
  resetFieldsData();
}

void OutlineWindow::addStep() {
  TW_TRAIL("OutlineWindow.addStep");
  const int i = outlineList_->ListIndex();
  if (i < 0 || i >= outlineList_->ListCount()) return;
  Methods::Steps = outlineList_->ListCount();
  {
    ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
    ChangeSignal = false;
    StyleBold = titleField_->SelBold;
    StyleItalic = titleField_->SelItalic;
    StyleUnderline = titleField_->SelUnderline;
    StyleColor = titleField_->SelColor;
    Methods::Play(QStringLiteral("click"));
    ++Methods::Steps;
    outlineList_->uInsertRow(i + 1, QString::number(i + 2) + QLatin1Char('.'), QStringLiteral("Add Step"));
  }
  outlineList_->setListIndex(i + 1);
  reloadSelectedStep();
  outlineList_->reNumberRows();
  titleField_->reset();
  sceneField_->reset();
  titleField_->SelBold = StyleBold;
  titleField_->SelItalic = StyleItalic;
  titleField_->SelUnderline = StyleUnderline;
  titleField_->SelColor = StyleColor;
  titleField_->setFocus(Qt::OtherFocusReason);
  SaveData();
  UpdateListbox();
  Methods::ShowStatusBar(true);
  offerTip();
}

void OutlineWindow::deleteStep() {
  TW_TRAIL("OutlineWindow.deleteStep");
  ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
  ChangeSignal = false;
  const int i = outlineList_->ListIndex();
  if (i < 0 || i >= outlineList_->ListCount()) return;
  Methods::Steps = outlineList_->ListCount();
  Methods::Play(QStringLiteral("click"));
  if (Methods::Steps == 1) {
    // An outline keeps one step: the only step is emptied instead.
    outlineList_->uModifyRow(i, QStringLiteral("Delete Step"));
    for (CanvasField* f : {titleField_, sceneField_, scriptField_, notesField_}) f->reset();
    const std::pair<int, CanvasField*> cells[] = {{StepRow::Title, titleField_},
                                                  {StepRow::Outline, sceneField_},
                                                  {StepRow::Script, scriptField_},
                                                  {StepRow::Notes, notesField_}};
    for (const auto& [column, f] : cells) {
      outlineList_->setCell(i, column, f->Text);
      outlineList_->setCell(i, column + 1, f->getStyle());
    }
    outlineList_->setCell(i, StepRow::Colour, QString());
    titleField_->setFocus(Qt::OtherFocusReason);
  } else {
    outlineList_->uRemoveRow(i, QStringLiteral("Delete Step"), -1);
    // Counted once the row is gone: moving the selection off it reports the old count.
    Methods::Steps = outlineList_->ListCount();
    outlineList_->setListIndex(i == outlineList_->ListCount() ? i - 1 : i);
  }
  setFieldsData(true, true);
  resetFieldsData();
  setFieldFocus();
  UpdateListbox();
  setStepCanvas(outlineList_->ListIndex() + 1);
  outlineList_->reNumberRows();
  Methods::ShowStatusBar(true);
}

// ---- Copying and pasting ----

QString OutlineWindow::stepCopyText(int row) const {
  QString out;
  for (int c = 0; c < outlineList_->ColumnCount(); ++c)
    // A cell never holds the TAB that separates the cells, so the copy always pastes whole.
    out += ProjectFile::cleanField(outlineList_->Cell(row, c)) + QLatin1Char('\t');
  return out;
}

bool OutlineWindow::_EditCopyStep_Action() {
  if (!Methods::Controls) return false;
  try {
    SaveData();
    CanvasFieldGlobals::ACOff();
    const int row = outlineList_->ListIndex();
    if (row < 0 || row >= outlineList_->ListCount()) return false;
    Methods::stepCopyData = stepCopyText(row);
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("OutlineWindow.EditCopyStep"));
    throw;
  }
  return false;
}

bool OutlineWindow::_EditPasteStep_Action() {
  if (!Methods::Controls) return false;
  try {
    SaveData();
    CanvasFieldGlobals::ACOff();
    const int i = outlineList_->ListIndex();
    if (Methods::stepCopyData.isEmpty() || i < 0 || i >= outlineList_->ListCount()) return false;
    Methods::Steps = outlineList_->ListCount();
    {
      ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
      ChangeSignal = false;
      Methods::Play(QStringLiteral("click"));
      ++Methods::Steps;
      outlineList_->uInsertRow(i + 1, Methods::stepCopyData, QStringLiteral("Paste Step"));
    }
    outlineList_->setListIndex(i + 1);
    reloadSelectedStep();
    outlineList_->reNumberRows();
    SaveData();
    UpdateListbox();
    Methods::ShowStatusBar(true);
    offerTip();
    Methods::ProjectModified = true;
  } catch (platform::RuntimeException& e) {
    e.appendTag(QStringLiteral("OutlineWindow.EditPasteStep"));
    throw;
  }
  return false;
}

// ---- Highlights ----

void OutlineWindow::createHighlightMenu() {
  if (!highlightMenu) {
    highlightMenu = new QMenu(this);
    // The last entry names what it will do, so the menu is built afresh for every pop-up.
    connect(highlightMenu, &QMenu::aboutToShow, this, [this] { createHighlightMenu(); });
  }
  highlightMenu->clear();
  const char* const entries[][2] = {{"Set Highlight", "Set"},
                                    {"Remove Highlight", "Remove"},
                                    {"-", ""},
                                    {"Choose New Color", "New Color"},
                                    {"Choose Current Step Color", "Current Color"},
                                    {"Restore Default Color", "Default Color"},
                                    {"-", ""}};
  auto add = [this](const QString& caption, const QString& tag) {
    QAction* action = highlightMenu->addAction(caption);
    action->setData(tag);
    connect(action, &QAction::triggered, this, [this, tag] {
      if (!Methods::Controls) return;
      SaveData();
      setHighlight(tag);
    });
  };
  for (const auto& e : entries) {
    if (e[0] == std::string_view("-"))
      highlightMenu->addSeparator();
    else
      add(text(e[0]), text(e[1]));
  }
  add(ShowHighlights ? QStringLiteral("Hide Highlights") : QStringLiteral("Show Highlights"), QStringLiteral("Show"));
}

void OutlineWindow::setHighlight(const QString& choice) {
  TW_TRAIL("OutlineWindow.setHighlight");
  const int row = outlineList_->ListIndex();
  const bool selected = row >= 0 && row < outlineList_->ListCount();
  const QString prefName = QStringLiteral("HighlightColor");
  if (choice == QLatin1String("Set") || choice == QLatin1String("Remove")) {
    if (!selected) return;
    Methods::Play(QStringLiteral("click2"));
    outlineList_->uModifyCell(row, StepRow::Colour, QStringLiteral("Step Highlight"));
    outlineList_->setCell(row, StepRow::Colour,
                          choice == QLatin1String("Set")
                              ? CanvasFieldGlobals::getColorValue(App::prefColor(prefName, kDefaultHighlight))
                              : QString());
    Methods::ProjectModified = true;
    UpdateListbox();
  } else if (choice == QLatin1String("New Color") || choice == QLatin1String("Current Color") ||
             choice == QLatin1String("Default Color")) {
    QColor colour = App::prefColor(prefName, kDefaultHighlight);
    if (choice == QLatin1String("New Color")) {
      QColorDialog picker(colour, this);
      picker.setWindowTitle(QStringLiteral("Select Highlight Color"));
      if (picker.exec() == QDialog::Accepted && picker.selectedColor().isValid()) colour = picker.selectedColor();
    } else if (choice == QLatin1String("Current Color")) {
      if (selected && !outlineList_->Cell(row, StepRow::Colour).isEmpty())
        colour = CanvasFieldGlobals::getColor(outlineList_->Cell(row, StepRow::Colour));
    } else {
      colour = kDefaultHighlight;
    }
    if (PrefContainer* prefs = App::prefs()) prefs->PutColor(prefName, colour);
    runGlitchTimer(QStringLiteral("Highlight"));
  } else if (choice == QLatin1String("Show")) {
    ShowHighlights = !ShowHighlights;
    UpdateListbox();
  }
}

void OutlineWindow::toggleHighlight() {
  if (!Methods::Controls || listPanel_->Value() != 0) return;
  const int row = outlineList_->ListIndex();
  if (row < 0 || row >= outlineList_->ListCount()) return;
  Methods::Play(QStringLiteral("click2"));
  SaveData();
  outlineList_->uModifyCell(row, StepRow::Colour, QStringLiteral("Step Highlight"));
  const bool has = !outlineList_->Cell(row, StepRow::Colour).isEmpty();
  outlineList_->setCell(row, StepRow::Colour,
                        has ? QString()
                            : CanvasFieldGlobals::getColorValue(
                                  App::prefColor(QStringLiteral("HighlightColor"), kDefaultHighlight)));
  Methods::ProjectModified = true;
  UpdateListbox();
}
