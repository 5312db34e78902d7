#pragma once
// Completion as the writer types, for every editor: the completion state beside the lists of
// CanvasFieldGlobals, and the editor operations that offer, accept and learn completions.
//
// One completion exists at a time in the whole program, owned by CanvasFieldGlobals::ACField.

#include <QString>
#include <functional>

class CanvasField;

namespace CanvasFieldGlobals {
inline bool ACCharacterNames = false;  // the choices window lists every character name
inline bool settingAC = false;         // the program, not the writer, moves the choices' highlight
// autoCompleting and ACElements as they were before the last ACOff, for the deferred close.
inline bool wasAutoCompleting = false;
inline bool wasElements = false;
// The deferred close that ACOff asks for: hides the choices window and gives the editor back its
// drawing and focus.
void closeAC();
// Set by the main window: queue "closeAC" on its deferred-action queue (false when it cannot),
// and take a queued "closeAC" out of the queue again.
inline std::function<bool()> queueCloseAC;
inline std::function<void()> cancelCloseAC;
// Set by the main window: the editor the choices window serves before any completion named one
// (the step title in the Outline view, else the script).
inline std::function<CanvasField*()> defaultACField;
}  // namespace CanvasFieldGlobals

// The completion operations of an editor.
namespace AutoComplete {
// After a keystroke changed the text: offers the completion of the caret paragraph's heading
// part, transition, character name or extension (the key: "backspace", "delete" or empty), and
// switches the element of a paragraph whose text names one.
void autoComplete(CanvasField& field, const QString& key);
// Takes the pending suggestion into the text as one "Auto-Complete" step; Return's form first
// makes a heading, cue or transition suggestion end its paragraph.
void tabAC(CanvasField& field);
void enterAC(CanvasField& field);
// A new Character paragraph is offered the speaker before the last one.
void setCharacterAC(CanvasField& field);
// Tab in a Character paragraph opens an extension.
void setExtensionAC(CanvasField& field);
// Tab in a scene heading adds the separator its next part needs and offers that part.
void setTimeAC(CanvasField& field);
// Adds what the paragraph ending at the caret holds to the completion lists.
void addAC(CanvasField& field);
// An emptied Character paragraph offers every character name.
void showACCharacters(CanvasField& field);
// Opens (or refills) the choices window under the caret line from ACList.
void showACChoices(CanvasField& field);
// A keystroke that changed the text renews or ends the completion (Backspace and Delete also
// offer the character names of an emptied cue); nothing unless the field is handling a key.
void afterKeyEdit(CanvasField& field, const QString& key);
}  // namespace AutoComplete
