#pragma once
// The Page Setup dialog: the script's four page margins (in eighths of an inch from 0.25 to 2.50,
// or any value between typed by hand) and the paper size. OK checks the margins, stores them and
// lays the script, title-page and script-layout scratch-pad editors out on the new page; Cancel
// and the close box store nothing.

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include "dialogs/PaletteHidingDialog.h"

class CanvasField;
class QButtonGroup;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class UpDownArrows;

class LayoutWindow : public PaletteHidingDialog {
  Q_OBJECT
 public:
  explicit LayoutWindow(QWidget* parent = nullptr);
  ~LayoutWindow() override;

  // The open dialog, made and loaded from the preferences when there is none.
  static LayoutWindow* instance();
  static bool exists();

  // ---- Controls, in the order they are built ----
  UpDownArrows* TMArrows;
  UpDownArrows* BMArrows;
  UpDownArrows* LMArrows;
  UpDownArrows* RMArrows;
  QRadioButton* USRadioButton;
  QRadioButton* UKRadioButton;
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLabel* StaticText3;
  QLabel* StaticText4;
  QLabel* StaticText5;
  QFrame* Separator1;
  QPushButton* ResetButton;
  QLabel* StaticText6;
  QFrame* Separator2;
  CanvasField* TMField;
  CanvasField* BMField;
  CanvasField* LMField;
  CanvasField* RMField;
  QTimer* selectionTimer;
  QButtonGroup* PaperGroup;

  // ---- State ----
  // The allowed margins, "0.25" to "2.50" in eighths; the first and last are the bounds.
  QStringList MarginArray;
  // A press in a margin field not yet released: the pending select-all leaves the caret alone.
  bool MouseDown = false;
  // The margin field that has the keyboard focus.
  CanvasField* marginField = nullptr;

  // ---- Events ----
  void OKButton_Action();
  void CancelButton_Action();
  void ResetButton_Action();
  void selectionTimer_Action();
  void PaperButton_GotFocus();

  // ---- Margin values ----
  // One step along MarginArray up or down; the field then takes the focus and its text is
  // selected whole.
  void IncreaseValue(CanvasField* field);
  void DecreaseValue(CanvasField* field);
  // All four margins within the bounds; else the first offender, top to right, is focused and
  // selected whole and the answer is false.
  bool Valid();
  // All four fields within the bounds, two decimals and the inch mark; then `field`, when given,
  // takes the focus.
  void FormatFields(CanvasField* field);
  // Whether a margin field acts on a typed key; may set the field's text itself and refuse.
  bool ValidKey(CanvasField* field, const QString& key);
  // A margin field's text as inches: inch marks removed, the number it begins with; 0 without.
  static double marginValue(const QString& text);
  // The message OK shows for a margin out of range.
  QString rangeMessage() const;

 protected:
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void Event_Open();
  // The page setup from the preferences into the main window's editors.
  void applyToEditors();
};
