#pragma once
// What project-wide find, replace-all and the tool window openers ask of the floating Find,
// spelling and thesaurus windows. Each window fills its share once it is built; an unset entry
// does nothing (null where a result is asked), so the main window works before they exist.
// The windows themselves open through the main window's command window table ("FindWindow",
// "FindWindow.GoTo", "SpellCheckWindow", "ThesaurusWindow").

#include <QString>
#include <functional>

class CanvasField;
class OutlineWindow;
class QWidget;

namespace ToolWindows {

// ---- Find window ----
// The window, as the parent of find's and replace-all's boxes.
inline std::function<QWidget*()> findWindow;
// Its find text editor: find selects its whole text after a search ends, and deselects it on a hit.
inline std::function<CanvasField*()> findField;
inline std::function<void(bool enabled)> setReplaceButtonEnabled;
inline std::function<void(bool enabled)> setStartOverButtonEnabled;
// A main-window editor's selection changed: a selection other than the find text (letter case
// aside) takes the Replace button away; nothing here gives it back.
inline std::function<void(CanvasField* editor)> editorSelectionChanged;
void selectionChanged(CanvasField* editor);
// The other tool windows, closed by the Find window as it opens (each called only while open).
inline std::function<void()> closeSpellWindow;
inline std::function<void()> closeThesaurusWindow;
inline std::function<void()> closeSymbolWindow;
inline std::function<void()> closeNamesWindow;

// ---- Spelling window ----
// Its check-in menu: 0 Outline, 1 Script, 2 Notes, 3 Title Page, 4 Scratch Pad.
inline std::function<void(int index)> setSpellFieldMenu;
// Starts the check in Methods::SearchField with the given selected text (empty: at the caret).
inline std::function<void(const QString& text)> checkSelected;
// Chooses its "Step 1" scope, which leaves it idle at the start of the view.
inline std::function<void()> spellFromStart;
// Pauses its running check: the writer went back to the text (set while the main window lives).
inline std::function<void()> pauseSpellCheck;
void pauseSpelling();
// What the Spelling command and the toolbar's button share once the dictionary is in: the
// window shown on the view's text, the check begun on the selection. Without a selection the
// menu command leaves the window at the start of the view, the button checks at the caret.
void openSpelling(OutlineWindow& main, bool fromMenu);

// ---- Thesaurus window ----
// Its look-up field, and the look-up of a word into the window.
inline std::function<CanvasField*()> thesaurusField;
inline std::function<void(const QString& word)> lookUpSynonyms;

// All of the above unset again (tests).
void reset();

}  // namespace ToolWindows
