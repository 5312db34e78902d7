#pragma once
// The "Insert Symbol" palette: the characters of codes 32 to 255 in a grid; the chosen one goes
// into the main-window editor the palette serves. It follows the main window's view and focus.

#include <QPointer>

#include <QWidget>

class CanvasField;
class ListBox;
class QPushButton;

// A plain tool window, not an undo-aware one: it edits nothing of its own, so Edit > Undo keeps
// serving the main window while the palette is in front.
class SymbolWindow : public QWidget {
  Q_OBJECT
 public:
  static SymbolWindow* instance();
  static bool exists();
  // Centred over the main window, shown and brought to the front.
  void showOverMainWindow();

  // The characters of the grid, in order: codes 32 to 255 of Windows Latin 1 without DEL, its
  // five unassigned codes, the no-break space and the cedilla.
  static QStringList symbols();

  ListBox* SymbolListbox;
  QPushButton* InsertButton;
  // The editor Insert types into.
  QPointer<CanvasField> CurrentField;
  // The chosen cell; -1 for none.
  int SelectedRow = -1;
  int SelectedColumn = -1;

  // Points the palette at a main-window view (0 Outline ... 5 Scratch Pad).
  void updateControls(int view);
  // A click on a cell: a cell with a character becomes the choice; the keyboard goes to Insert.
  void SymbolListbox_CellClick(int row, int column);
  void InsertButton_Action();

  explicit SymbolWindow(QWidget* parent);
  ~SymbolWindow() override;

 private:
  void SymbolListbox_Open();
  void Event_Open();
};
