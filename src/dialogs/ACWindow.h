#pragma once
// The Auto-Complete settings dialog: the six completion lists (each a list with a one-line entry
// field that edits its selected row), the two scene-heading separators, nine switches and the
// suggestion colour. The controls hold the only working copy; OK stores it all and marks the
// project modified, Cancel and the close box store nothing. Typing in the entry fields records
// on the dialog's own undo history.

#include <QPointer>

#include "dialogs/PaletteHidingDialog.h"
#include "undo/UndoWindow.h"

class CanvasField;
class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class SelectColorBevel;

class ACWindow : public PaletteHidingDialog, public UndoWindow {
  Q_OBJECT
 public:
  explicit ACWindow(QWidget* parent = nullptr);
  ~ACWindow() override;

  // The open dialog, made and filled when there is none.
  static ACWindow* instance();
  static bool exists();

  // ---- Controls ----
  QTabWidget* ACPanel;
  CanvasField *CharacterField, *ExtensionField, *IntroField, *IntroSepField, *LocationField, *TimeField,
      *TimeSepField, *TransitionField;
  QListWidget *CharacterList, *ExtensionList, *IntroList, *LocationList, *TimeList, *TransitionList;
  QLabel *StaticText1, *StaticText2, *StaticText16;
  QCheckBox *CharacterCheckbox, *SlugCheckbox, *TransitionCheckbox, *GuessCharacterCheckbox, *ExtensionCheckbox,
      *SeparatorCheckbox, *ACWindowCheckbox, *TitleACCheckbox, *TitleACWindowCheckbox;
  SelectColorBevel* ColorButton;
  QPushButton* ResetColorButton;
  QFrame *Separator1, *Separator2;
  QPushButton *AddButton, *DeleteButton, *ClearButton, *ResetButton, *AlphaButton, *CancelButton, *OKButton;

  // The row last selected in each list (-1 none), and which field of the Scene Intros and Times
  // pages had the focus last: 1 the entry field, 2 the separator field, 0 neither yet.
  int lastIndex[6] = {-1, -1, -1, -1, -1, -1};
  int activeField = 0;

  // ---- Handlers ----
  void OKButton_Action();
  void CancelButton_Action();
  void AddButton_Action();
  void DeleteButton_Action();
  void ClearButton_Action();
  void ResetButton_Action();
  void AlphaButton_Action();
  void ResetColorButton_Action();
  // The help tag a list button takes when the mouse enters it, for the page in front.
  QString helpTag(QPushButton* button) const;

  // ---- Steps ----
  void Event_Open();
  void setValues();
  void fillLists();
  void setFonts();
  void savePrefs();
  void saveLists();
  void setButtons();
  // The keyboard focus to the entry field of the page in front.
  void setFocusToPage();
  // The selected row of a list into its page's entry field, and the entry field back into it.
  void setText(QListWidget* list);
  void updateText(CanvasField* field);
  void deselect(CanvasField* field);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void listChanged(int page);
  void showPage(int page);
  // The page's list and entry field; null outside the six list pages.
  QListWidget* listOf(int page) const;
  CanvasField* fieldOf(int page) const;
  QWidget* pageControls_[7][4] = {};
};
