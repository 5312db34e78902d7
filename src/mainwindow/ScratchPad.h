#pragma once
// The scratch pad's model: seven category folders in the scratch-pad list, a note row per note
// under an open folder, and a closed folder's notes packed into its cell 1 (title "^" NUL "^"
// text "^" NUL "^" style string "<" NUL ">" per note). The main window's operations of the same
// names run these on its own list and editors; the project reader runs them on whatever lists
// and editors it fills, so a file reads the same with or without a window.

#include <QString>
#include <QStringList>

class CanvasField;
class OutlineWindow;
class UndoableListbox;
struct ProjectViews;

namespace ScratchPad {

constexpr int kCategories = 7;
// The category keys (folder cell tags) and display names, in folder order.
QString categoryKey(int index);
QString categoryName(int index);

// What the operations work on. `window` is the main window when the list is its own: the notes
// toolbar, the status bar and the focus then follow; null for bare lists and editors.
struct Parts {
  UndoableListbox* list = nullptr;
  CanvasField* note = nullptr;    // the note editor
  CanvasField* title = nullptr;   // the note-title field
  CanvasField* script = nullptr;  // the script editor, whose page settings script notes copy
  int* currentIndex = nullptr;    // the row selected last
  QString font, scriptFont;
  int fontSize = 12, scriptFontSize = 12;
  QString fileZoom, fileScriptZoom;
  int scriptWidth = 0;  // the script editor's width, for a page-width zoom
  OutlineWindow* window = nullptr;

  static Parts of(ProjectViews& views);
};

// A cell as a note may hold it: a TAB or NUL would shift the cells and sections around it once the
// note is packed or written, so each becomes a space.
QString cleanCell(const QString& text);
// One note in its packed form, the end marker included.
QString packNote(const QString& title, const QString& text, const QString& style);
// The notes of a category notes text: each of title, text and style, missing fields empty. Empty
// pieces give no note.
QList<QStringList> unpackNotes(const QString& packed);

// True when the selected row is a note row.
bool noteSelected(const UndoableListbox* list);

// The seven empty, closed categories with the first selected, the editors in the no-note state.
void reset(Parts& p);
// The selected note's editor text into its row, then every open folder's cell 1 rebuilt from its
// note rows.
void save(Parts& p);
// The open folders' cell 1 copied back into their note rows, piece by piece.
void copyBack(Parts& p);
// Lays the note editor out for the selected row: script notes, plain notes, or no note.
void toggleField(Parts& p);
// The selected note's title, text and style into the editors.
void loadSelected(Parts& p);
// Rebuilds the list from a scratch-pad section: folders, open folders, selected row and caret.
void readSection(Parts& p, const QString& section);

// The same on a project's views, for the file readers.
void reset(ProjectViews& views);
void toggleField(ProjectViews& views);
void readSection(ProjectViews& views, const QString& section);

}  // namespace ScratchPad
