// The script editor's two switches. Script Mode lays the script out as screenplay elements or as
// plain text. The full script shows every step's script at once, joined in step order, each step
// followed by its step end marker (a carriage return) and every character stamped with its step;
// the step rows stay the scripts' home, and edits go back to them before anything reads them.
// Adding and deleting scenes act on the full script through its scene list.
#include <QAction>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/PanelTabClass.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/StepCopies.h"
#include "editor/StyleRecord.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

using edittext::CR;

const QString kScriptModeChange = QStringLiteral("Script Mode Change");
const QString kSceneModeChange = QStringLiteral("Scene Mode Change");

// The paragraph format a step end marker carries: that of the first paragraph it opens.
struct Opening {
  int alignment = 0;
  int element = 1;
  int spacebefore = 0;
  int linespacing = 0;
};

// The format an empty step's marker carries: a Scene Heading with the editor's values for it.
Opening sceneHeadingOpening(const CanvasField& script) {
  return {script.getAlignment(1), 1, script.getSpaceBefore(1), script.getLineSpacing(1)};
}

// The first record of a style string, when it is a readable record at position 1.
std::optional<stylestring::StyleRecord> firstRecord(const QString& style) {
  const qsizetype end = style.indexOf(stylestring::Terminator);
  auto record = stylestring::parseRecord(QStringView(style).left(end < 0 ? style.size() : end));
  if (!record || record->position != 1) return std::nullopt;
  return record;
}

// The format the first paragraph of a step's script has: its first record's, or the Scene
// Heading's for an empty script (and for a script whose style string cannot be read).
Opening openingOf(const CanvasField& script, const QString& text, const QString& style) {
  if (text.isEmpty()) return sceneHeadingOpening(script);
  const auto record = firstRecord(style);
  if (!record) return sceneHeadingOpening(script);
  return {record->alignment, record->element, record->spacebefore, record->linespacing};
}

// A style string whose first record no longer opens a paragraph: in the full script the marker
// before the step opens it. Strings that do not begin with a readable record stay as they are.
QString withoutFirstBreak(const QString& style) {
  if (!firstRecord(style)) return style;
  const qsizetype bar = style.indexOf(QLatin1Char('|'));
  QString out = style;
  out[bar + 15] = QLatin1Char('0');  // the 15th flag: the record opens a paragraph
  return out;
}

// Every record whose position is above `after` moved by `delta`; empty records are dropped.
QString shiftedStyle(const QString& style, int delta, int after) {
  QString out;
  for (QStringView record : QStringView(style).split(stylestring::Terminator)) {
    if (record.isEmpty()) continue;
    const qsizetype bar = record.indexOf(QLatin1Char('|'));
    bool ok = false;
    const int position = bar > 0 ? record.left(bar).toInt(&ok) : 0;
    if (ok && position > after)
      out += QString::number(position + delta) + record.mid(bar).toString();
    else
      out += record.toString();
    out += stylestring::Terminator;
  }
  return out;
}

// The record of a step end marker: plain black text opening a paragraph in the given format,
// with the element's own margins.
QString markerRecord(int position, const Opening& opening) {
  QString out = QString::number(position) + QStringLiteral("|000000000000");
  out += stylestring::digitField(opening.alignment, 3);
  out += stylestring::digitField(opening.element, 7);
  out += QStringLiteral("100");
  out += stylestring::digitField(opening.spacebefore, 2);
  out += stylestring::digitField(opening.linespacing, 2);
  out += QStringLiteral("0.000.00");
  out += stylestring::Terminator;
  return out;
}

// Copies of every record of the editor, for a mode-change undo record.
charPropsArray recordCopies(const CanvasField& f) {
  charPropsArray copies;
  for (int p = 1; p <= f.propsUBound(); ++p) copies.append(ChangeAction::styleCopy(f.props.at(p)));
  return copies;
}

}  // namespace

// ---- Script Mode ----

void OutlineWindow::setMode() {
  TW_TRAIL("OutlineWindow.setMode");
  CanvasField* f = scriptField_;
  // A scene list being rebuilt reads the full script's elements; the switch waits for it.
  if (f->FullContentMode && Methods::updatingScenes) return;
  const bool on = !f->ScriptFormat;
  f->ScriptFormat = on;
  if (PrefContainer* prefs = App::prefs()) prefs->PutBoolean(QStringLiteral("ScriptMode"), on);
  f->setMode();
  Methods::ShowStatusBar(true);
  Methods::ProjectModified = true;
  // The full script's list shows scenes in Script Mode and step titles outside it.
  if (f->FullContentMode) sceneListOutOfDate();
}

bool OutlineWindow::_FormatScriptMode_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  CanvasFieldGlobals::ACOff();
  setMode();
  return false;
}

void OutlineWindow::bindScriptMode() {
  // Format > Script Mode is an entry of the menu bar; its state is set by the menu enabling.
  FormatScriptMode()->setCheckable(true);

  // The scene-number column is 25 pixels wide when shown.
  sceneList_->header()->setMinimumSectionSize(0);

  panelToolbar_->DoubleClick = [this](PanelTabClass*, int tab) {
    if (tab == 1 && tabsPanel_->Value() == 1 && Methods::Controls) toggleFullScript();
  };
  // Undoing or redoing a switch turns the editor's state over; the window follows it.
  scriptField_->UndoAction = [this](CanvasField* f, const QString& menuText) {
    if (menuText.compare(kScriptModeChange, Qt::CaseInsensitive) != 0 &&
        menuText.compare(kSceneModeChange, Qt::CaseInsensitive) != 0)
      return;
    if (!f->FullContentMode) loadedRows_[1] = outlineList_->listModel()->index(outlineList_->ListIndex(), 0);
    showScriptModeState();
    if (f->FullContentMode) updateSceneList(0, false);
  };
}

void OutlineWindow::showScriptModeState() {
  const bool full = scriptField_->FullContentMode;
  panelToolbar_->changeTitle(1, full ? QStringLiteral("Full Script") : QStringLiteral("Script"));
  if (tabsPanel_->Value() != 1) return;
  const int page = full ? 2 : 0;
  if (listPanel_->Value() != page && (full || listPanel_->Value() == 2)) {
    PanelChange = true;
    listPanel_->setValue(page);
  }
}

// ---- Writing the full script back ----

void OutlineWindow::saveStepData() {
  TW_TRAIL("OutlineWindow.saveStepData");
  CanvasField* f = scriptField_;
  // Only the full script carries the steps' numbers to cut it by.
  if (!f->FullContentMode) return;
  const int rows = outlineList_->ListCount();
  const QString missing(QChar(0));
  // False when the step has no character in the full script: its row keeps its cells.
  auto writeAt = [&](int step, stepcopy::Bounds bounds) {
    const QString text = stepcopy::text(*f, bounds);
    const QString style = stepcopy::style(*f, bounds);
    if (text == missing || style == missing) return false;
    outlineList_->setCell(step - 1, StepRow::Script, text);
    outlineList_->setCell(step - 1, StepRow::ScriptStyle, style);
    return true;
  };
  auto write = [&](int step) { return writeAt(step, stepcopy::boundsOf(f->props, step)); };
  if (f->saveAllSteps) {
    f->stepsEdited.clear();
    // Every step's start found in one pass, not one scan from the text's start for each step.
    const QList<int> firsts = stepcopy::firstPositions(f->props, rows);
    for (int step = 1; step <= rows; ++step)
      if (!writeAt(step, stepcopy::boundsFrom(firsts, step))) f->stepsEdited.insert(step, true);
  } else {
    // The caret's step and the step entered at are written whether edited or not.
    const int caretStep = f->getStepNumber(0);
    if (caretStep >= 1) f->stepsEdited.insert(caretStep, true);
    if (lastStepNum >= 1 && lastStepNum <= rows) f->stepsEdited.insert(lastStepNum, true);
    QMap<int, bool> retry;
    for (const int step : f->stepsEdited.keys()) {
      if (step < 1 || step > rows) continue;  // a row that is gone: dropped
      if (!write(step)) retry.insert(step, true);
    }
    f->stepsEdited = retry;
  }
  f->saveAllSteps = false;
}

// ---- The full script ----

int OutlineWindow::joinFullScript(int caret, bool caretInStep, bool progress) {
  TW_TRAIL("OutlineWindow.joinFullScript");
  CanvasField* f = scriptField_;
  const int n = outlineList_->ListCount();
  const int selected = outlineList_->ListIndex();
  if (progress) {
    Methods::ShowStatusBar(false);
    statusBar_->setMaximum(n - 1);
  }
  if (n == 0) {
    f->setStepTextAndStyle(QString(CR), markerRecord(1, sceneHeadingOpening(*f)), 1, 1, 1);
    return 1;
  }
  Opening opening = sceneHeadingOpening(*f);
  int target = 0;
  int offset = 0;
  for (int j = 0; j < n; ++j) {
    if (progress) {
      if (!statusBar_->ProgressActive) statusBar_->ProgressActive = true;
      Methods::updateProgressBar(1);
    }
    QString text = outlineList_->Cell(j, StepRow::Script);
    QString style = outlineList_->Cell(j, StepRow::ScriptStyle);
    if (j > 0 && !text.isEmpty() && text.at(0) != CR) style = withoutFirstBreak(style);
    style = shiftedStyle(style, offset, 0);
    // The marker opens the next step's first paragraph; the last one repeats the one before.
    if (j < n - 1)
      opening = openingOf(*f, outlineList_->Cell(j + 1, StepRow::Script), outlineList_->Cell(j + 1, StepRow::ScriptStyle));
    if (j == selected) target = caretInStep ? caret + offset : caret;
    offset += int(text.size()) + 1;
    text += CR;
    style += markerRecord(offset, opening);
    f->setStepTextAndStyle(text, style, j + 1, n, target);
  }
  return target;
}

void OutlineWindow::setScriptMode(bool recordChange, bool showScriptView, bool joinSteps, bool caretToStart,
                                  bool caretInStep, bool forceStepView, int changeKind) {
  TW_TRAIL("OutlineWindow.setScriptMode");
  CanvasField* f = scriptField_;
  CanvasFieldGlobals::ACOff();
  // SaveData keeps away from the half-built script while this runs, and never stays shut out.
  ScopedFlag switching(settingScriptMode);
  ScopedFlag doubleClick(doubleClickModeChange, doubleClickModeChange, false);
  bool moved = false;

  if (f->FullContentMode && !forceStepView) {
    panelToolbar_->changeTitle(1, QStringLiteral("Full Script"));
    const int row = outlineList_->ListIndex();
    if (changeKind == 8 && recordChange && !Methods::setViews.value(1)) {
      f->setTextAndStyle(outlineList_->Cell(row, StepRow::Script), outlineList_->Cell(row, StepRow::ScriptStyle));
      Methods::setViews[1] = true;
    }
    f->FullContentMode = true;
    if (caretToStart) f->SelStart = 1;
    const int caret = f->SelStart;
    int target = 0;

    ChangeActionRef record;
    if (recordChange && f->Undoable) {
      f->EndCurrentAction();
      record = std::make_shared<ChangeAction>(f, 1, f->Text, QString());
      record->menuText = changeKind == 1 ? kScriptModeChange : kSceneModeChange;
      record->newStartPos = f->SelStart;
      record->oldStyle = recordCopies(*f);
    }
    if (joinSteps)
      target = joinFullScript(caret, caretInStep, true);
    else if (!recordChange && caret >= 1 && caret <= f->Text.size())
      target = caret;
    if (record) {
      record->newStyle = recordCopies(*f);
      record->newContents = f->Text;
      record->oldStartPos = f->SelStart;
      uMgr.Record(record, QString());
    }
    updateSceneList(target, false);
    const int scene = sceneList_->ListIndex();
    if (scene >= 0 && scene < sceneList_->ListCount()) lastStepNum = sceneList_->Cell(scene, 3).toInt();
    if (showScriptView && !IconsVisible) ToggleListbox();
  } else {
    panelToolbar_->changeTitle(1, QStringLiteral("Script"));
    if (forceStepView) saveStepData();
    f->FullContentMode = false;
    if (recordChange) {
      const int step = f->getStepNumber(0);
      const int caret = f->SelStart;
      int first = 0;
      for (int p = 1; p <= f->propsUBound() && first == 0; ++p)
        if (f->props.at(p) && f->props.at(p)->stepNumber == step) first = p;
      const int row = outlineList_->ListIndex();
      const int pos = step == row + 1 ? caret - first + 1 : 1;
      f->restoreStepMode(outlineList_->Cell(row, StepRow::Script), outlineList_->Cell(row, StepRow::ScriptStyle), pos,
                         changeKind);
      loadedRows_[1] = outlineList_->listModel()->index(row, 0);
      if (step != row + 1 && step >= 1 && step <= outlineList_->ListCount()) {
        // The step that held the caret comes up, as the writer's own undoable step change.
        Methods::setViews[1] = false;
        ChangeSignal = true;
        outlineList_->setListIndex(step - 1);
        moved = true;
      }
      f->updateCharPos(pos, false);
    }
  }

  Methods::setViews[1] = !moved;
  UpdateListbox();
  Methods::ShowStatusBar(true);
  Methods::ProjectModified = true;
  if (showScriptView) {
    ActiveField = 3;
    if (changeKind == 1 && tabsPanel_->Value() != 1) {
      tabsPanel_->setValue(1);
    } else {
      listPanel_->setValue(f->FullContentMode ? 2 : 0);
      f->setFocus(Qt::OtherFocusReason);
    }
  }
}

void OutlineWindow::toggleFullScript() {
  TW_TRAIL("OutlineWindow.toggleFullScript");
  if (settingScriptMode) return;
  // The edits go to the rows first: the step view's into its row, the full script's into theirs.
  SaveData();
  doubleClickModeChange = true;
  if (scriptField_->FullContentMode) {
    setScriptMode(true, true, false, false, false, true, 1);
  } else {
    scriptField_->FullContentMode = true;
    setScriptMode(true, true, true, false, true, false, 1);
  }
}

void OutlineWindow::reloadFullScript() {
  TW_TRAIL("OutlineWindow.reloadFullScript");
  // Loading is no change of the project, and the half-joined text never reaches a row.
  ScopedFlag modified(Methods::ProjectModified, Methods::ProjectModified, Methods::ProjectModified);
  ScopedFlag switching(settingScriptMode, true, settingScriptMode);
  joinFullScript(1, true, false);
  const int row = outlineList_->ListIndex();
  loadedRows_[1] = outlineList_->listModel()->index(row, 0);
  Methods::setViews[1] = true;
  updateSceneList(0, false);
  const int scene = sceneList_->ListIndex();
  if (scene >= 0 && scene < sceneList_->ListCount()) lastStepNum = sceneList_->Cell(scene, 3).toInt();
}

// ---- Adding and deleting scenes ----

void OutlineWindow::addScene() {
  TW_TRAIL("OutlineWindow.addScene");
  CanvasField* f = scriptField_;
  if (!f->ScriptFormat) {
    const QString title = QStringLiteral("Add Scene Disabled");
    Methods::showMsgBox(title, title, QStringLiteral("You cannot add a scene unless the script field is in Script Mode."),
                        0, QStringLiteral("&OK"), this, false);
    return;
  }
  CanvasFieldGlobals::ACOff();
  const int row = sceneList_->ListIndex();
  const int rows = sceneList_->ListCount();
  // In front of the break that opens the next row's heading: the end of the selected scene.
  if (row + 1 <= rows - 1)
    f->updateCharPos(sceneList_->Cell(row + 1, 4).toInt() - 1, false);
  else
    f->updateCharPos(int(f->Text.size()), false);
  f->setShortCut(f->elementDict.value(QStringLiteral("SlugSK")).toInt());
}

void OutlineWindow::deleteScene(bool) {
  TW_TRAIL("OutlineWindow.deleteScene");
  if (tabsPanel_->Value() != 1) return;
  CanvasField* f = scriptField_;
  auto say = [this](const QString& title, const QString& explanation) {
    Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"), this, false);
  };
  if (!f->ScriptFormat) {
    say(QStringLiteral("Delete Scene Disabled"),
        QStringLiteral("You cannot delete a scene unless the script field is in Script Mode."));
    return;
  }
  CanvasFieldGlobals::ACOff();
  f->selectScene(0, false);
  if (!f->TextSelected) {
    say(QStringLiteral("Cannot Delete Scene"), QStringLiteral("This step has no scenes."));
    return;
  }
  if (Methods::Confirm(QStringLiteral("DeleteScene")))
    f->ClearSelection(QStringLiteral("Delete Scene"));
  else
    f->DeselectText();
}
