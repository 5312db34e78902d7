// The Find / Replace tab: its fields' keys and focus, the four buttons and the two options, and
// the search scope (the view searched, where a pass begins). The search and the replace-alls
// are the main window's; the window sets their state and hands them its texts.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "app/App.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "dialogs/FindWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

namespace {

OutlineWindow* mainWindow() { return OutlineWindow::exists() ? OutlineWindow::instance() : nullptr; }

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

void deselect(CanvasField* field) {
  if (!field->TextSelected) return;
  field->DeselectText();
  field->drawTextPic();
}

// The replacement in the letter case of the text it replaces: all capitals (or no letters at
// all) make it all capitals, a capital first letter its first letter; else it goes in as typed.
QString carryCase(const QString& replaced, const QString& replacement) {
  if (replaced == replaced.toUpper()) return replacement.toUpper();
  const QString first = replaced.left(1);
  if (first == first.toUpper()) return replacement.left(1).toUpper() + replacement.mid(1);
  return replacement;
}

}  // namespace

// ---- The two fields ----

void FindWindow::FindField_GotFocus() { deselect(ReplaceField); }

void FindWindow::ReplaceField_GotFocus() { deselect(FindField); }

void FindWindow::FindField_TextChange() {
  const bool any = !FindField->Text.isEmpty();
  FindButton->setEnabled(any);
  ReplaceAllButton->setEnabled(any);
  Methods::NewSearch = true;
  Methods::FoundWord = false;
  setSearchField(true);
}

void FindWindow::FindField_KeyDown(const QString& key) {
  if (is(key, Keyboard::Char::Return)) {
    // Blanks alone are never searched from the keyboard.
    if (!FindField->Text.trimmed().isEmpty()) FindButton_Action();
  } else if (is(key, Keyboard::Char::Tab)) {
    ReplaceField->setFocus(Qt::TabFocusReason);
    if (!ReplaceField->Text.isEmpty()) ReplaceField->setSelection(1, int(ReplaceField->Text.size()), true);
  }
}

void FindWindow::ReplaceField_KeyDown(const QString& key) {
  if (is(key, Keyboard::Char::Tab)) FindField->setFocus(Qt::TabFocusReason);
}

// ---- The buttons ----

void FindWindow::FindButton_Action() {
  if (OutlineWindow* main = mainWindow())
    main->Find(FindField->Text, wholeWordCheckbox->isChecked(), caseCheckBox->isChecked());
}

void FindWindow::ReplaceButton_Action() {
  if (CanvasField* searched = Methods::SearchField; searched && searched->TextSelected) {
    const QString text = carryCase(searched->SelText, ReplaceField->Text);
    // An empty replacement removes the occurrence: inserting nothing would leave it in place.
    if (text.isEmpty())
      searched->ClearSelection(QStringLiteral("Replace Text"));
    else
      searched->Insert(text, QStringLiteral("Replace Text"), true);
    FindField->setSelection(1, int(FindField->Text.size()), true);
    if (App::prefBoolean(QStringLiteral("AutoFind"), true)) FindButton_Action();
  }
  ReplaceButton->setEnabled(Methods::SearchField && Methods::SearchField->TextSelected);
}

void FindWindow::ReplaceAllButton_Action() {
  OutlineWindow* main = mainWindow();
  if (!main) return;
  const bool whole = wholeWordCheckbox->isChecked();
  const bool matchCase = caseCheckBox->isChecked();
  CanvasField* searched = Methods::SearchField;
  if (searched && (searched == main->ScratchPadField() || searched == main->SPTitleField())) {
    const QString scope = StepRadioButton->isChecked() ? QStringLiteral("Current") : QStringLiteral("All");
    main->ReplaceAllScratchPad(FindField->Text, ReplaceField->Text, whole, matchCase, QStringLiteral("Find"), scope);
  } else {
    // Every step of the searched view, whichever scope is chosen; the title page goes to its
    // editor's own replace-all.
    main->ReplaceAll(FindField->Text, ReplaceField->Text, whole, matchCase, QStringLiteral("Find"));
  }
}

void FindWindow::StartOverButton_Action() {
  Methods::NewSearch = true;
  Methods::FoundWord = false;
  Methods::SearchStartIndex = StepRadioButton->isChecked() ? currentRow() : 0;
  setSearchField(true);
  FindButton_Action();
}

void FindWindow::optionCheckbox_Action() {
  if (Methods::FoundWord && !StartOverButton->isEnabled()) StartOverButton->setEnabled(true);
}

// ---- Scope ----

int FindWindow::currentRow() const {
  const OutlineWindow* main = mainWindow();
  if (!main) return 0;
  const UndoableListbox* list = main->TabsPanel()->Value() == 5 ? main->ScratchPadList() : main->OutlineList();
  // With no row selected the pass begins at the first.
  return std::max(list->ListIndex(), 0);
}

void FindWindow::setSearchField(bool setReplace) {
  TW_TRAIL("FindWindow.setSearchField");
  const OutlineWindow* main = mainWindow();
  if (!main) return;
  static const int kViews[] = {0, 1, 2, 4, 5};
  const int entry = FieldMenu->currentIndex();
  Methods::SearchField = main->viewSearchField(entry >= 1 && entry <= 4 ? kViews[entry] : 0);
  if (setReplace) ReplaceButton->setEnabled(Methods::SearchField && Methods::SearchField->TextSelected);
}

void FindWindow::setScopeCaptions(bool scratchPad) {
  StartRadioButton->setText(scratchPad ? QStringLiteral("Search From First Category") : QStringLiteral("Search From Step 1"));
  StepRadioButton->setText(scratchPad ? QStringLiteral("Search From Current Note") : QStringLiteral("Search From Current Step"));
}

void FindWindow::showScope(bool shown) {
  for (QRadioButton* r : {StartRadioButton, StepRadioButton}) r->setEnabled(shown);
  for (QRadioButton* r : {StartRadioButton, StepRadioButton}) r->setVisible(shown);
}

void FindWindow::updateControls(int view) {
  TW_TRAIL("FindWindow.updateControls");
  Methods::NewSearch = true;
  Methods::FoundWord = false;
  Methods::SearchStartIndex = 0;
  switch (view) {
    case 4:
      FieldMenu->setCurrentIndex(3);
      showScope(false);
      break;
    case 5:
      FieldMenu->setCurrentIndex(4);
      setScopeCaptions(true);
      break;
    default:
      FieldMenu->setCurrentIndex(view == 1 ? 1 : view == 2 ? 2 : 0);
      setScopeCaptions(false);
      break;
  }
  if (view != 4 && !StepRadioButton->isEnabled()) showScope(true);
  setSearchField(true);

  const OutlineWindow* main = mainWindow();
  const bool pages = view == 1 || view == 4 || (view == 5 && main && main->ScratchPadField()->ScriptFormat);
  if (pages) {
    GotoPageRadioButton->setEnabled(true);
    if (GotoPageRadioButton->isChecked()) fillPages();
  } else {
    GotoPageRadioButton->setEnabled(false);
    if (!GotoStepRadioButton->isChecked()) {
      // Chosen from here as a click would choose it: the list holds step numbers again.
      GotoStepRadioButton->setChecked(true);
      fillSteps();
    }
  }
}

void FindWindow::FieldMenu_Change() {
  setSearchField(true);
  const int entry = FieldMenu->currentIndex();
  if (entry == 3)
    showScope(false);
  else
    setScopeCaptions(entry == 4);
  if (entry != 3 && !StepRadioButton->isEnabled()) showScope(true);
  if (entry != lastIndex) {
    Methods::NewSearch = true;
    Methods::FoundWord = false;
  }
  FindField->setFocus(Qt::OtherFocusReason);
  lastIndex = entry;
}

void FindWindow::StartRadioButton_Action() {
  Methods::NewSearch = true;
  Methods::FoundWord = false;
  Methods::SearchStartIndex = 0;
  setSearchField(true);
}

void FindWindow::StepRadioButton_Action() {
  Methods::NewSearch = true;
  Methods::FoundWord = false;
  setSearchField(true);
  Methods::SearchStartIndex = currentRow();
}
