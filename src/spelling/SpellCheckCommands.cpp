// The spelling window's commands: Start, the five word commands, the suggestions, the scope
// choices, and the user dictionary pane.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "app/Methods.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "dialogs/ReplaceAllWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "spelling/ResumeWindow.h"
#include "spelling/SpellCheckWindow.h"
#include "spelling/SpellingModule.h"
#include "undo/UndoableListbox.h"

namespace {

OutlineWindow* mainWindow() { return OutlineWindow::exists() ? OutlineWindow::instance() : nullptr; }

bool hasSelection() { return Methods::SearchField && Methods::SearchField->TextSelected; }

}  // namespace

// ---- Start, Resume, Close ----

void SpellCheckWindow::StartButton_Action() {
  const QString caption = StartButton->text();
  if (caption == QLatin1String("&Close")) {
    close();
    return;
  }
  StartButton->setText(QStringLiteral("&Close"));
  if (caption != QLatin1String("&Resume")) {
    spellCheck();
    return;
  }
  if (!Methods::resumeCheck) {
    setResume();
    Methods::NewSearch = false;
    spellCheck();
    return;
  }
  Methods::resumeCheck = false;
  ResumeWindow* dialog = ResumeWindow::instance();
  Methods::showWindow(dialog, true);
  if (dialog->cancelCheck) {
    ResumeWindow::closeInstance();
    close();
    return;
  }
  const bool fromCaret = dialog->RadioButton2->isChecked();
  CanvasField* f = Methods::SearchField;
  if (fromCaret && f && f->TextSelected) {
    f->DeselectText();
    f->drawTextPic();
  }
  const int caret = f ? f->SelStart : 0;
  setResume();
  if (fromCaret) {
    Methods::NewSearch = false;
    if (f) f->SelStart = caret;
  }
  ResumeWindow::closeInstance();
  spellCheck();
}

// ---- The word commands ----

void SpellCheckWindow::IgnoreButton_Action() { spellCheck(); }

void SpellCheckWindow::IgnoreAllButton_Action() {
  if (hasSelection()) {
    const QString word = Methods::SearchField->SelText;
    if (!SpellingModule::ignoredList.contains(word)) SpellingModule::ignoredList.append(word);
  }
  spellCheck();
}

void SpellCheckWindow::ReplaceButton_Action() {
  TW_TRAIL("SpellCheckWindow.Replace");
  if (hasSelection()) {
    Methods::SearchField->Insert(suggestionField->Text, QStringLiteral("Spelling Change"), false);
    Methods::resumeCheck = false;
    checkReplace();
    spellCheck();
  }
  ReplaceButton->setEnabled(hasSelection());
}

void SpellCheckWindow::ReplaceAllButton_Action() {
  OutlineWindow* main = mainWindow();
  QString scope = QStringLiteral("All");
  if (main && hasSelection()) {
    CanvasField* f = Methods::SearchField;
    if (f == main->ScratchPadField() || f == main->SPTitleField()) {
      const QString word = f->SelText;
      const UndoableListbox* pad = main->ScratchPadList();
      if (!pad->IsFolder(pad->ListIndex())) scope = ReplaceAllWindow::ask();
      if (scope != QLatin1String("Cancel"))
        main->ReplaceAllScratchPad(word, suggestionField->Text, true, false, QStringLiteral("Spell"), scope);
    } else {
      main->ReplaceAll(f->SelText, suggestionField->Text, true, false, QStringLiteral("Spell"));
    }
    if (scope != QLatin1String("Cancel")) {
      Methods::resumeCheck = false;
      checkReplace();
      spellCheck();
    }
  }
  ReplaceAllButton->setEnabled(hasSelection());
}

void SpellCheckWindow::LearnButton_Action() {
  if (hasSelection()) {
    userList->AddRow(Methods::SearchField->SelText.trimmed());
    userList->Sort();
    updateList();
  }
  spellCheck();
}

// ---- The replacement and the suggestions ----

void SpellCheckWindow::suggestionField_TextChange() {
  const bool on = !suggestionField->Text.isEmpty() && hasSelection();
  ReplaceButton->setEnabled(on);
  ReplaceAllButton->setEnabled(on);
}

void SpellCheckWindow::fillSuggestions(const QStringList& rows) {
  suggestionList->DeleteAllRows();
  for (const QString& row : rows) suggestionList->AddRow(row);
  if (!rows.isEmpty()) {
    suggestionList->setListIndex(0);
    // A selection that did not change raises no event: the first row still goes in.
    if (suggestionField->Text != rows.first()) suggestionList_Change();
  }
  suggestionList->setFocus(Qt::OtherFocusReason);
}

void SpellCheckWindow::suggestionList_Change() {
  const int row = suggestionList->ListIndex();
  if (row >= 0 && row < suggestionList->ListCount()) {
    suggestionField->setText(suggestionList->Cell(row, 0), false);
    lastSuggestionIndex = row;
  } else if (lastSuggestionIndex >= 0 && lastSuggestionIndex < suggestionList->ListCount()) {
    // A click below the last row keeps the last choice.
    suggestionList->setListIndex(lastSuggestionIndex);
  }
  suggestionField->ReadOnly = suggestionList->ListCount() == 0;
  suggestionField->setFocus(Qt::OtherFocusReason);
  // Edit Undo never reaches back past a chosen suggestion.
  uMgr.Reset();
  suggestionList->viewport()->update();
}

// ---- Where to check ----

void SpellCheckWindow::startRadioButton_Action() {
  reset();
  setSearchField();
  Methods::SearchStartIndex = 0;
}

void SpellCheckWindow::stepRadioButton_Action() {
  reset();
  if (!noChange) setSearchField();
  const OutlineWindow* main = mainWindow();
  if (!main) return;
  const UndoableListbox* list = main->TabsPanel()->Value() == 5 ? main->ScratchPadList() : main->OutlineList();
  Methods::SearchStartIndex = list->ListIndex();
}

void SpellCheckWindow::fieldMenu_Change() {
  setSearchField();
  const int item = fieldMenu->currentIndex();
  if (item == 3)
    showScope(false);
  else
    setScopeCaptions(item == 4);
  if (item != 3 && !stepRadioButton->isEnabled()) showScope(true);
  if (item != lastIndex) {
    Methods::NewSearch = true;
    startOver = true;
  }
  suggestionField->setFocus(Qt::OtherFocusReason);
  lastIndex = item;
}

// ---- The user dictionary ----

void SpellCheckWindow::fillUserList() {
  TW_TRAIL("SpellCheckWindow.fillUserList");
  userList->DeleteAllRows();
  for (const QString& word : SpellingModule::userWords.items()) userList->AddRow(word);
  if (userList->ListCount() > 0) {
    userList->setListIndex(0);
    loadUserRow(0);
  }
}

void SpellCheckWindow::updateList() {
  TW_TRAIL("SpellCheckWindow.updateList");
  SpellingModule::userWords.clear();
  for (int row = 0; row < userList->ListCount(); ++row) SpellingModule::userWords.append(userList->Cell(row, 0));
  if (CanvasField* f = Methods::SearchField; f && f->liveSpell) {
    f->spellUpdate();
    f->refreshField(false);
  }
}

void SpellCheckWindow::loadUserRow(int row) {
  DeleteButton->setEnabled(true);
  newWordField->setText(userList->Cell(row, 0), false);
  newWordField->setSelection(1, int(newWordField->Text.size()), true);
  newWordField->setFocus(Qt::OtherFocusReason);
  lastUserIndex = row;
}

void SpellCheckWindow::userList_Change() {
  const int row = userList->ListIndex();
  if (row >= 0 && row < userList->ListCount()) {
    loadUserRow(row);
  } else if (lastUserIndex >= 0 && lastUserIndex < userList->ListCount()) {
    userList->setListIndex(lastUserIndex);
  }
  if (userList->ListIndex() < 0) DeleteButton->setEnabled(false);
  uMgr.Reset();
  userList->viewport()->update();
}

void SpellCheckWindow::newWordField_TextChange() { AddButton->setEnabled(!newWordField->Text.trimmed().isEmpty()); }

void SpellCheckWindow::newWordField_KeyDown(const QString& key) {
  if (key.size() == 1 && key.at(0).unicode() == Keyboard::Char::Return && !newWordField->Text.trimmed().isEmpty())
    AddButton_Action();
}

void SpellCheckWindow::AddButton_Action() {
  const QString word = newWordField->Text.trimmed();
  if (word.isEmpty()) return;
  const int before = userList->ListIndex();
  if (SpellingModule::userWords.contains(word)) {
    Methods::showMsgBox(QStringLiteral("Can't Add Word."), QStringLiteral("Can't Add Word."),
                        QStringLiteral("It is already in your User Dictionary."), 0, QStringLiteral("&OK"), this, false);
    return;
  }
  userList->AddRow(word);
  userList->Sort();
  userList->setListIndex(0);
  updateList();
  if (before == 0) loadUserRow(0);
}

void SpellCheckWindow::DeleteButton_Action() {
  const int row = userList->ListIndex();
  if (row < 0) return;
  userList->RemoveRow(row);
  newWordField->setText(QString(), false);
  newWordField->setFocus(Qt::OtherFocusReason);
  updateList();
  // The row that took the deleted one's place, else the new last row, else none.
  const int count = userList->ListCount();
  if (count == 0) {
    userList->setListIndex(-1);
    DeleteButton->setEnabled(false);
    return;
  }
  const int next = std::min(row, count - 1);
  if (userList->ListIndex() != next) userList->setListIndex(next);
  if (newWordField->Text.isEmpty()) loadUserRow(next);
}
