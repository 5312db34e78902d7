#pragma once
// The Elements dialog: the eight screenplay elements' alignment, line spacing, space before,
// Return element, shortcut key and margins. It edits a working copy held as text in the hidden
// columns 1 to 7 of its element list; OK applies the copy to the script (one undoable step) and to
// a script-format scratch-pad note, then stores it in the preferences. Cancel drops it.

#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <functional>

#include "dialogs/PaletteHidingDialog.h"

class CanvasField;
class ListBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class UpDownArrows;

class ElementWindow : public PaletteHidingDialog {
  Q_OBJECT
 public:
  explicit ElementWindow(QWidget* parent = nullptr);
  ~ElementWindow() override;

  // The open dialog, made (and its working table loaded) when there is none.
  static ElementWindow* instance();
  static bool exists();

  // ---- Controls, in the order they are built ----
  QPushButton* OKButton;
  QPushButton* CancelButton;
  ListBox* ElementList;
  QComboBox* AlignmentMenu;
  QComboBox* LineSpacingMenu;
  QComboBox* SpaceBeforeMenu;
  QComboBox* SKMenu;
  QComboBox* ElementMenu;
  UpDownArrows* LMArrows;
  UpDownArrows* RMArrows;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLabel* StaticText3;
  QLabel* StaticText4;
  QFrame* Separator1;
  QLabel* StaticText5;
  QLabel* StaticText6;
  QLabel* StaticText7;
  QPushButton* ResetButton;
  CanvasField* LMField;
  CanvasField* RMField;
  QTimer* selectionTimer;

  // ---- State ----
  int lastindex = 0;
  bool SettingValues = false;
  bool Changing = false;
  bool MouseDown = false;
  QStringList MarginArray;
  bool Checking = false;
  bool Incrementing = false;
  bool Resetting = false;
  CanvasField* marginField = nullptr;

  // ---- The working table ----
  // Fills the margin stops, the shortcut choices and columns 1 to 7 from the preferences.
  void loadData();
  // One row into the popups and margin fields, and the controls back into a row.
  void setValues(int row);
  void saveData(int row);
  // True (after the conflict message) when a row other than the selected one has the shortcut.
  bool shortCutMatch(int code);
  void setSKElement(int code);
  void IncreaseValue(CanvasField* field);
  void DecreaseValue(CanvasField* field);
  // Whether a margin field takes a typed key; may set the field's text itself and refuse.
  bool ValidKey(CanvasField* field, const QString& key);
  // The one-inch rule between the margins on the script's page.
  void checkField(CanvasField* field);
  // Both margin fields within the stops, with two decimals and the inch mark.
  void FormatFields(CanvasField* field);
  void resetAll();
  void resetCurrent();
  // The working table into the script editor's element table, and the scratch pad's when it lays
  // out a script note.
  void saveElements();
  // The working table into the preferences, then the preference file; false when the file could
  // not be written.
  bool savePrefs();

  // ---- Events ----
  void ElementList_Change();
  void PopupMenu_Change();
  void SKMenu_Change();
  void ResetButton_Action();
  void OKButton_Action();
  void CancelButton_Action();
  void selectionTimer_Action();
  bool ElementList_CellBackgroundPaint(QPainter& g, int row, int column);
  bool ElementList_CellTextPaint(QPainter& g, int row, int column, int x, int y);

  // Selects a row of the element list and shows it, also when it is the row already selected.
  void selectRow(int row);
  // Chooses a popup item and raises the popup's change handling, also when it is already chosen.
  void choose(QComboBox* menu, int item);
  // A margin as the fields and cells spell it: the number the text begins with, inch marks
  // removed; 0 when there is none.
  static double marginValue(const QString& text);

  // For tests: called with the step number (0 saveElements, 1 the script's re-format, 2 the
  // scratch pad's, 3 the preferences, 4 the preference file) before each step of OK runs.
  static inline std::function<void(int step)> okStepHook;

 protected:
  bool focusNextPrevChild(bool next) override;

 private:
  void buildControls();
  void Event_Open();
  void marginTextChange(CanvasField* field);
  // The working table's codes brought into range, each outside it taking its element's default,
  // and margins that are no number taking the element's margin.
  void repairCodes();
  // The text of cell (row, column) as a whole number (its leading number, fraction dropped).
  int cellCode(int row, int column) const;
};
