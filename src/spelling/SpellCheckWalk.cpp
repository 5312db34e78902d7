// The spelling check's state and its walk: the scope (which editor and which view), pausing and
// putting a paused check back, beginning at the selected word, and the word-by-word walk
// through the stored texts of the steps, the scratch pad's notes or the title page.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/Methods.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "spelling/ResumeWindow.h"
#include "spelling/SpellCheckWindow.h"
#include "spelling/SpellingModule.h"
#include "spelling/WordMover.h"
#include "undo/UndoableListbox.h"

namespace {

OutlineWindow* mainWindow() { return OutlineWindow::exists() ? OutlineWindow::instance() : nullptr; }

void deselect(CanvasField* field) {
  if (!field || !field->TextSelected) return;
  field->DeselectText();
  field->drawTextPic();
}

// In the full script the editor holds every step's script: a step's text begins after the
// characters of the steps before it.
int stepOffsetInScript(const CanvasField* script, int row) {
  for (int p = 1; p <= script->propsUBound(); ++p)
    if (script->props.at(p) && script->props.at(p)->stepNumber == row + 1) return p - 1;
  return 0;
}

// The first word of `text` from character `from` on that the word lists reject: its start and
// length (0 when none). A word in straight single quotes of four or more characters is judged,
// and marked, without them.
std::pair<int, int> firstRejected(const QString& text, int from) {
  if (from > text.size()) return {0, 0};
  WordMoverUTF8 mover(from > 1 ? text.mid(from - 1) : text);
  while (mover.MoveNext()) {
    const int length = mover.Length();
    if (length == 0) continue;
    const QString field = mover.Field();
    const bool quoted = length > 3 && field.front() == QLatin1Char('\'') && field.back() == QLatin1Char('\'');
    if (SpellingModule::gotWord(quoted ? field.mid(1, length - 2) : field)) continue;
    const int start = from - 1 + mover.Start();
    return quoted ? std::pair{start + 1, length - 2} : std::pair{start, length};
  }
  return {0, 0};
}

}  // namespace

// ---- Scope ----

void SpellCheckWindow::setSearchField() {
  TW_TRAIL("SpellCheckWindow.setSearchField");
  const OutlineWindow* main = mainWindow();
  if (!main) return;
  static const int kViews[] = {0, 1, 2, 4, 5};
  const int item = fieldMenu->currentIndex();
  Methods::SearchField = main->viewSearchField(item >= 1 && item <= 4 ? kViews[item] : 0);
}

void SpellCheckWindow::setScopeCaptions(bool scratchPad) {
  startRadioButton->setText(scratchPad ? QStringLiteral("First Category") : QStringLiteral("Step 1"));
  stepRadioButton->setText(scratchPad ? QStringLiteral("Current Note") : QStringLiteral("Current Step"));
}

void SpellCheckWindow::showScope(bool shown) {
  for (QRadioButton* r : {startRadioButton, stepRadioButton}) {
    r->setEnabled(shown);
    r->setVisible(shown);
  }
  radioBox->setVisible(shown);
}

void SpellCheckWindow::setFieldMenu(int index) {
  if (fieldMenu->currentIndex() != index) fieldMenu->setCurrentIndex(index);
  fieldMenu_Change();
}

void SpellCheckWindow::chooseStart() {
  startRadioButton->setChecked(true);
  startRadioButton_Action();
}

void SpellCheckWindow::chooseStep() {
  stepRadioButton->setChecked(true);
  stepRadioButton_Action();
}

void SpellCheckWindow::updateControls(int view) {
  TW_TRAIL("SpellCheckWindow.updateControls");
  Methods::NewSearch = true;
  Methods::SearchStartIndex = 0;
  switch (view) {
    case 4:
      setFieldMenu(3);
      showScope(false);
      break;
    case 5:
      setFieldMenu(4);
      setScopeCaptions(true);
      break;
    default:
      setFieldMenu(view == 1 ? 1 : view == 2 ? 2 : 0);
      setScopeCaptions(false);
      break;
  }
  if (view != 4 && !stepRadioButton->isEnabled()) showScope(true);
  if (!resuming) resume();
  setSearchField();
}

// ---- States ----

void SpellCheckWindow::enableWordCommands(bool on) {
  for (QPushButton* b : {IgnoreButton, IgnoreAllButton, ReplaceButton, ReplaceAllButton, LearnButton}) b->setEnabled(on);
}

void SpellCheckWindow::showWord(const QString& word) {
  statusStatic->setText(QStringLiteral("Misspelled Word:"));
  // Shown as typed: the label takes a single "&" as an access-key mark.
  QString shown = word;
  shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
  misspelledStatic->setText(shown);
}

void SpellCheckWindow::reset() {
  TW_TRAIL("SpellCheckWindow.reset");
  suggestionList->DeleteAllRows();
  StartButton->setText(QStringLiteral("&Start"));
  suggestionField->setText(QString(), false);
  statusStatic->setText(QStringLiteral("Ready:"));
  misspelledStatic->clear();
  enableWordCommands(false);
  Methods::NewSearch = true;
  Methods::resumeCheck = false;
  Methods::spellCheckTitle = false;
  Methods::changeIndex = false;
  startOver = false;
}

void SpellCheckWindow::resume() {
  TW_TRAIL("SpellCheckWindow.resume");
  if (StartButton->text() == QLatin1String("&Start") || resuming) return;
  suggestionList->DeleteAllRows();
  StartButton->setText(QStringLiteral("&Resume"));
  suggestionField->setText(QString(), false);
  statusStatic->setText(QStringLiteral("Ready:"));
  misspelledStatic->clear();
  enableWordCommands(false);
}

void SpellCheckWindow::checkReplace() {
  TW_TRAIL("SpellCheckWindow.checkReplace");
  const OutlineWindow* main = mainWindow();
  if (Methods::spellCheckField) Methods::SearchField = Methods::spellCheckField;
  // The stored row is checked against the list of the view it was taken in: the scratch pad's
  // rows are not the steps.
  const int panel = Methods::spellCheckPanel;
  if (main && panel != 4) {
    const UndoableListbox* list = panel == 5 ? main->ScratchPadList() : main->OutlineList();
    if (Methods::spellCheckIndex <= list->ListCount() - 1) Methods::SearchStartIndex = Methods::spellCheckIndex;
  } else if (main) {
    Methods::SearchStartIndex = Methods::spellCheckIndex;
  }
  CanvasField* f = Methods::SearchField;
  if (f && f->SelStart != Methods::spellStartPos && Methods::spellStartPos >= 1 &&
      Methods::spellStartPos <= f->Text.size())
    f->SelStart = Methods::spellStartPos;
}

void SpellCheckWindow::setResume() {
  TW_TRAIL("SpellCheckWindow.setResume");
  const ScopedFlag moving(resuming);
  OutlineWindow* main = mainWindow();
  if (main && main->TabsPanel()->Value() != Methods::spellCheckPanel) main->TabsPanel()->setValue(Methods::spellCheckPanel);
  checkReplace();
  CanvasField* f = Methods::SearchField;
  if (f && f->TextSelected) {
    // Dropping the selection keeps the caret where the stop put it.
    const int caret = f->SelStart;
    f->DeselectText();
    f->SelStart = caret;
  }
}

// ---- Beginning at the selection ----

void SpellCheckWindow::checkSelected(const QString& selected) {
  TW_TRAIL("SpellCheckWindow.checkSelected");
  {
    const ScopedFlag keep(noChange, Methods::SearchField != nullptr, false);
    chooseStep();
  }
  // The scope button has reset the window; the check now runs from here.
  StartButton->setText(QStringLiteral("&Close"));
  CanvasField* f = Methods::SearchField;
  if (!f) return;
  int start = f->getWordStart(0);
  int end = f->getWordEnd(start + 1);
  if (start >= 1 && start <= f->Text.size() && f->Text.at(start - 1) == QLatin1Char('\'') && start + 1 < end - 2 &&
      f->Text.at(end - 2) == QLatin1Char('\'')) {
    ++start;
    --end;
  }
  if (start > 1 || (start == 1 && Methods::SearchStartIndex > 0)) startOver = true;
  if (selected.isEmpty() && start >= 1) {
    if (!f->Text.isEmpty()) {
      Methods::NewSearch = false;
      spellCheck();
    }
    return;
  }
  QString word = selected;
  if (start >= 1) {
    if (!(f->SelStart == start && f->SelStart + f->SelLength == end)) f->setSelection(start, end - start, true);
    word = f->SelText;
  }
  if (start < 1) {
    Methods::showMsgBox(QStringLiteral("Spell Check Complete."), QStringLiteral("Spell Check Complete."), QString(), 0,
                        QStringLiteral("&OK"), this, false);
    close();
    return;
  }
  const ScopedFlag asking(resuming);
  if (SpellingModule::gotWord(word)) {
    if (Methods::Confirm(QStringLiteral("SpellCheck"))) {
      Methods::NewSearch = false;
      spellCheck();
    } else {
      close();
    }
    return;
  }
  startOver = true;
  showWord(word);
  SpellingModule::suggest(word, false);
  if (suggestionList->ListCount() == 0) suggestionField->ReadOnly = false;
  const bool replacement = !suggestionField->Text.isEmpty();
  ReplaceButton->setEnabled(replacement);
  ReplaceAllButton->setEnabled(replacement);
  for (QPushButton* b : {IgnoreButton, IgnoreAllButton, LearnButton}) b->setEnabled(true);
  const OutlineWindow* main = mainWindow();
  Methods::spellCheckPanel = main ? main->TabsPanel()->Value() : 0;
  Methods::spellCheckField = Methods::SearchField;
  Methods::spellCheckIndex = Methods::SearchStartIndex;
  Methods::spellStartPos = f->SelStart;
  Methods::NewSearch = false;
}

// ---- The walk ----

void SpellCheckWindow::spellCheck() {
  TW_TRAIL("SpellCheckWindow.spellCheck");
  OutlineWindow* main = mainWindow();
  if (!main) return;
  const ScopedFlag walking(Methods::searching);
  StartButton->setText(QStringLiteral("&Close"));
  main->SaveData();
  const int startRow = std::max(Methods::SearchStartIndex, 0);
  const bool entryFlag = Methods::NewSearch;

  // The searched editor, and its view on screen; a view switch re-targets the window.
  PagePanel* tabs = main->TabsPanel();
  if (main->searchFieldView(Methods::SearchField) < 0) {
    if (tabs->Value() == 3) tabs->setValue(0);
    Methods::SearchField = main->viewSearchField(tabs->Value());
  } else if (const int own = main->searchFieldView(Methods::SearchField); own != tabs->Value()) {
    if (own == 1) {
      const ScopedFlag quiet(Methods::noSceneChange);
      tabs->setValue(1);
    } else {
      tabs->setValue(own);
    }
  }
  if (main->searchFieldView(Methods::SearchField) < 0) Methods::SearchField = main->viewSearchField(tabs->Value());
  CanvasField* field = Methods::SearchField;
  CanvasField* const title = main->TitleField();
  CanvasField* const scene = main->SceneField();
  CanvasField* const script = main->ScriptField();
  CanvasField* const notes = main->NotesField();
  CanvasField* const titlePageField = main->TPField();
  CanvasField* const noteText = main->ScratchPadField();
  CanvasField* const noteTitle = main->SPTitleField();

  if (field == title)
    deselect(scene);
  else if (field == noteTitle || Methods::NewSearch)
    deselect(noteText);

  int position = 1;
  if (Methods::NewSearch) {
    Methods::NewSearch = false;
  } else if (field->TextSelected) {
    position = field->getWordEnd(field->SelStart);
  } else {
    position = field->getWordStart(0);
    if (position == 0) position = 1;
  }
  if (field == script && script->FullContentMode && position > 1)
    position = std::max(1, position - stepOffsetInScript(script, startRow));

  const bool pad = field == noteText || field == noteTitle;
  const bool titlePage = field == titlePageField;
  UndoableListbox* list = pad ? main->ScratchPadList() : main->OutlineList();
  int column = StepRow::Title;
  if (pad)
    column = entryFlag || field == noteTitle ? 0 : 1;
  else if (field == scene)
    column = StepRow::Outline;
  else if (field == script)
    column = StepRow::Script;
  else if (field == notes)
    column = StepRow::Notes;
  int folderPart = column;  // 0 a note's title, 1 its text, inside a closed category
  int note = 1;
  int first = startRow;
  int last = list->ListCount() - 1;
  if (pad && first > last) first = last;
  if (titlePage) first = last = 1;

  for (int row = first; row <= last;) {
    QString text;
    bool folder = false;
    if (titlePage) {
      text = titlePageField->Text;
    } else if (pad && list->IsFolder(row)) {
      if (list->Expanded(row)) {
        ++row;
        position = 1;
        continue;
      }
      folder = true;
      const QList<QStringList> packed = ScratchPad::unpackNotes(list->Cell(row, 1));
      if (note > packed.size()) {
        // Past the category's last note: on with the next row, from a title.
        note = 1;
        folderPart = 0;
        ++row;
        position = 1;
        continue;
      }
      text = packed.at(note - 1).value(folderPart);
    } else {
      text = list->Cell(row, column);
      folderPart = 0;
      note = 1;
    }

    const auto [found, length] = firstRejected(text, position);
    if (found > 0) {
      // The stop: the word's row on screen, the word selected in its editor, its suggestions.
      int start = found;
      Methods::SearchStartIndex = row;
      CanvasField* shows = titlePageField;
      if (!titlePage) {
        if (folder) {
          list->setExpanded(row, true);
          main->ChangeSignal = true;
          list->setListIndex(row + note);
          Methods::SearchStartIndex = list->ListIndex();
        } else if (list->ListIndex() != row) {
          main->ChangeSignal = true;
          list->setListIndex(row);
        }
        if (pad)
          shows = (folder ? folderPart : column) == 0 ? noteTitle : noteText;
        else
          shows = column == StepRow::Title     ? title
                  : column == StepRow::Outline ? scene
                  : column == StepRow::Script  ? script
                                               : notes;
      }
      Methods::SearchField = shows;
      if (shows == title && scene->TextSelected)
        deselect(scene);
      else if (shows == scene && title->TextSelected)
        deselect(title);
      else if (shows == noteText && noteTitle->TextSelected)
        deselect(noteTitle);
      else if (shows == noteTitle && noteText->TextSelected)
        deselect(noteText);
      if (shows == script && script->FullContentMode) start += stepOffsetInScript(script, row);
      shows->setSelection(start, length, true);
      showWord(shows->SelText);
      enableWordCommands(true);
      SpellingModule::suggest(shows->SelText, false);
      if (suggestionList->ListCount() == 0) suggestionField->ReadOnly = false;
      Methods::spellCheckPanel = tabs->Value();
      Methods::spellCheckField = Methods::SearchField;
      Methods::spellCheckIndex = Methods::SearchStartIndex;
      Methods::spellStartPos = start;
      StartButton->setText(QStringLiteral("&Close"));
      return;
    }

    // Nothing rejected: on to the next text.
    position = 1;
    if (titlePage) break;
    if (folder) {
      if (folderPart == 0) {
        folderPart = 1;
      } else {
        folderPart = 0;
        ++note;
      }
    } else if (pad || column == StepRow::Title || column == StepRow::Outline) {
      const int titlePart = pad ? 0 : int(StepRow::Title);
      const int textPart = pad ? 1 : int(StepRow::Outline);
      if (column == titlePart) {
        if (Methods::changeIndex) {
          Methods::changeIndex = false;
          ++row;
        } else {
          column = textPart;
        }
      } else if (Methods::spellCheckTitle) {
        // The title was edited while the check stood in the text below it: read it once more.
        Methods::spellCheckTitle = false;
        Methods::changeIndex = true;
        column = titlePart;
      } else {
        ++row;
        column = titlePart;
      }
    } else {
      ++row;
    }
  }

  // The end of the range.
  if (startOver) {
    startOver = false;
    const ScopedFlag asking(resuming);
    if (tabs->Value() == 4) {
      if (Methods::Confirm(QStringLiteral("SpellCheckStart"))) {
        chooseStart();
        spellCheck();
      } else {
        close();
      }
      return;
    }
    spellAction = QStringLiteral("reCheck");
    ResumeWindow* dialog = ResumeWindow::instance();
    Methods::showWindow(dialog, true);
    spellAction.clear();
    if (dialog->cancelCheck) {
      ResumeWindow::closeInstance();
      close();
      return;
    }
    if (dialog->RadioButton1->isChecked())
      chooseStep();
    else if (dialog->RadioButton2->isChecked())
      chooseStart();
    ResumeWindow::closeInstance();
    spellCheck();
    return;
  }
  Methods::showMsgBox(QStringLiteral("Spell Check Complete."), QStringLiteral("Spell Check Complete."), QString(), 0,
                      QStringLiteral("&OK"), this, false);
  close();
}
