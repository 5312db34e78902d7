#pragma once
// Edit > Merge Steps: the writer ticks two or more steps and OK joins them into the first ticked
// one, titles as headings inside the joined outline, as one undoable "Merge Steps" of the step
// list. The dialog is built afresh from the steps at every opening.

#include <QPointer>
#include <QStringList>

#include "dialogs/PaletteHidingDialog.h"
#include "undo/UndoWindow.h"

class ListBox;
class QCheckBox;
class QPainter;
class QPushButton;

class MergeWindow : public PaletteHidingDialog, public UndoWindow {
  Q_OBJECT
 public:
  explicit MergeWindow(QWidget* parent = nullptr);
  ~MergeWindow() override;

  // The open dialog, made and filled from the main window's step list when there is none.
  static MergeWindow* instance();
  static bool exists();

  // The step rows (ten cells each, as the step list holds them) joined into one merged row.
  static QStringList joinSteps(const QList<QStringList>& rows);

  // ---- Controls ----
  ListBox* MergeListbox;
  QCheckBox* CheckAllCheckbox;
  QPushButton* OKButton;
  QPushButton* CancelButton;

  // ---- Events ----
  void MergeListbox_CellAction(int row, int column);
  bool MergeListbox_CellBackgroundPaint(QPainter& g, int row, int column);
  bool MergeListbox_CellTextPaint(QPainter& g, int row, int column, int x, int y);
  void CheckAllCheckbox_Action();
  void OKButton_Action();
  void CancelButton_Action();

  // Joins the ticked steps into the first ticked one; false (nothing changed) below two ticks.
  bool mergeRows();

 protected:
  // True only while the dialog itself clears Check All after a row lost its tick.
  bool NoChange = false;
  // OK, Cancel, Escape and the close box all end here: the history's close handling runs once.
  void done(int result) override;

 private:
  void buildControls();
  void fillList();
  bool closed_ = false;
  bool settingTicks_ = false;
};
