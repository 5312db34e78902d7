#pragma once
// The Mores & Continueds dialog: which continuation labels the script's pages show where a speech
// or a scene breaks across a page, and what they read. OK stores the nine settings, marks the
// project modified when one changed and hands them to the editors that lay out script pages.
// The label fields' edits have their own undo history while the dialog is open.

#include <QPointer>

#include "dialogs/PaletteHidingDialog.h"
#include "undo/UndoWindow.h"

class CanvasField;
class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

class MoreWindow : public PaletteHidingDialog, public UndoWindow {
  Q_OBJECT
 public:
  explicit MoreWindow(QWidget* parent = nullptr);
  ~MoreWindow() override;

  // The open dialog, made and filled from the preferences when there is none.
  static MoreWindow* instance();
  static bool exists();

  // ---- Controls, in the order they are built ----
  QLabel* StaticText1;
  QFrame* Separator1;
  QCheckBox* DPageBottomCheckbox;
  QCheckBox* DPageTopCheckbox;
  QCheckBox* SPageBottomCheckbox;
  QCheckBox* SPageTopCheckbox;
  QCheckBox* SContinuedCheckbox;
  CanvasField* DBottomField;
  CanvasField* DTopField;
  CanvasField* SBottomField;
  CanvasField* STopField;
  QLabel* StaticText2;
  QFrame* Separator2;
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QLabel* StaticText3;
  QLabel* StaticText4;
  QLabel* StaticText5;
  QLabel* StaticText6;

  // ---- Events ----
  void OKButton_Action();
  void CancelButton_Action();
  // Return and Tab move between the label fields (Tab only in the last, which takes it).
  void LabelField_KeyDown(CanvasField* field, const QString& key);

  // The nine settings from the preferences into the controls, and the label fields' font.
  void setValues();
  void setFonts();
  // The nine settings into the preferences; a setting that differs marks the project modified.
  void savePrefs();
  // The nine settings into the script editor and a script-layout scratch pad, which lay out anew.
  void updateField();
  // Only the label field that gained the focus keeps showing a selection.
  void deselect(CanvasField* field);

 protected:
  // OK, Cancel, Escape and the close box all end here: the history's close handling runs once.
  void done(int result) override;

 private:
  void buildControls();
  bool closed_ = false;
};
