// The openers of the floating Find, spelling and thesaurus windows, and the background load of the
// dictionary and thesaurus that the last two wait for.
#include "mainwindow/ToolWindows.h"

#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectSearch.h"
#include "platform/RuntimeException.h"
#include "spelling/DictionaryLoader.h"
#include "undo/UndoableListbox.h"

namespace ToolWindows {

void reset() {
  findWindow = nullptr;
  findField = nullptr;
  setReplaceButtonEnabled = nullptr;
  setStartOverButtonEnabled = nullptr;
  editorSelectionChanged = nullptr;
  closeSpellWindow = nullptr;
  closeThesaurusWindow = nullptr;
  closeSymbolWindow = nullptr;
  closeNamesWindow = nullptr;
  setSpellFieldMenu = nullptr;
  checkSelected = nullptr;
  spellFromStart = nullptr;
  pauseSpellCheck = nullptr;
  thesaurusField = nullptr;
  lookUpSynonyms = nullptr;
}

void pauseSpelling() {
  if (Methods::SpellOpen && pauseSpellCheck) pauseSpellCheck();
}

void openSpelling(OutlineWindow& main, bool fromMenu) {
  const int view = main.TabsPanel()->Value();
  // The glossary's definitions are not the writer's text: the check then keeps its field.
  CanvasField* field = view != 3 ? CanvasFieldGlobals::WorkingCanvasField.data() : nullptr;
  const bool selected = field && field->TextSelected;
  if (!main.showCommandWindow(QStringLiteral("SpellCheckWindow"))) return;
  static const int kFieldMenu[] = {0, 1, 2, -1, 3, 4};
  if (view >= 0 && view <= 5 && kFieldMenu[view] >= 0 && setSpellFieldMenu) setSpellFieldMenu(kFieldMenu[view]);
  Methods::SearchStartIndex = main.OutlineList()->ListIndex();
  if (field) Methods::SearchField = field;
  if (fromMenu && !selected) {
    if (spellFromStart) spellFromStart();
  } else if (checkSelected) {
    checkSelected(selected && Methods::SearchField ? Methods::SearchField->SelText : QString());
  }
}

void selectionChanged(CanvasField* editor) {
  if (Methods::FindOpen && editorSelectionChanged) editorSelectionChanged(editor);
}

}  // namespace ToolWindows

namespace {

void note(const QString& message, const QString& explanation, QWidget* parent) {
  Methods::showMsgBox(message, message, explanation, 0, QStringLiteral("&OK"), parent, false);
}


}  // namespace

// ---- Openers ----

void OutlineWindow::showFind(int pane) {
  TW_TRAIL("OutlineWindow.showFind");
  showCommandWindow(pane == 1 ? QStringLiteral("FindWindow.GoTo") : QStringLiteral("FindWindow"));
}

void OutlineWindow::showSpell() {
  if (!Methods::Controls) return;
  SaveData();
  if (!Methods::gotDictionary) {
    if (loadingDictionary)
      note(QStringLiteral("Loading Dictionary..."), QStringLiteral("Please wait a few moments and try again."), this);
    else
      note(QStringLiteral("Dictionary Unavailable."), QStringLiteral("Please contact Pellmoor Support."), this);
    return;
  }
  ToolWindows::openSpelling(*this, false);
}

void OutlineWindow::showThesaurus() {
  Methods::thesWord.clear();
  if (!Methods::gotThesaurus) {
    if (loadingDictionary)
      note(QStringLiteral("Loading Thesaurus..."), QStringLiteral("Please wait a few moments and try again."), this);
    else
      note(QStringLiteral("Thesaurus Unavailable."), QStringLiteral("Please contact Pellmoor Support."), this);
    return;
  }
  if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField.data()) Methods::SearchField = working;
  if (CanvasField* f = Methods::SearchField) {
    int start = f->getWordStart(f->SelStart);
    int end = f->getWordEnd(start + 1);
    if (start > 0 && start <= f->Text.size()) {
      // A word in straight single quotes is looked up without them.
      if (f->Text.at(start - 1) == QLatin1Char('\'') && start + 1 < end - 2 && f->Text.at(end - 2) == QLatin1Char('\'')) {
        ++start;
        --end;
      }
      f->spellSelStart = start;
      f->spellLength = end - start;
      f->spellWord = f->Text.mid(start - 1, end - start);
      Methods::thesWord = f->spellWord;
    }
  }
  if (!Methods::thesOpen) {
    showCommandWindow(QStringLiteral("ThesaurusWindow"));
    return;
  }
  // The open window takes the new word where it stands.
  if (Methods::thesWord.isEmpty()) return;
  if (CanvasField* look = ToolWindows::thesaurusField ? ToolWindows::thesaurusField() : nullptr) {
    look->setText(Methods::thesWord, false);
    look->setSelection(1, int(look->Text.size()), true);
    if (ToolWindows::lookUpSynonyms) ToolWindows::lookUpSynonyms(look->Text);
  }
}

bool OutlineWindow::_EditFind_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  showFind(0);
  return false;
}

bool OutlineWindow::_EditGoTo_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  showFind(1);
  return false;
}

bool OutlineWindow::_ToolsThesaurus_Action() {
  if (!Methods::Controls) return false;
  SaveData();
  showThesaurus();
  return false;
}

// ---- The dictionary and thesaurus, loaded aside ----

void OutlineWindow::spellThread_Run(WindowThread*) {
  // Once a run: the flags, once written, stay.
  if (spellLoader_) return;
  spellLoader_ = new DictionaryLoader(this);
  // The outcomes are written by the loader as each arrives (dictionary, then thesaurus); only
  // after both is the load over. A load that fails reports its part as unavailable.
  connect(spellLoader_, &DictionaryLoader::thesaurusFinished, this, [this] { loadingDictionary = false; });
  loadingDictionary = true;
  if (!spellLoader_->start()) loadingDictionary = false;
}
