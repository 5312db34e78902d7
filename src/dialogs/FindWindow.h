#pragma once
// The Find window: a floating window over the main window with two tabs. "Find / Replace" holds
// the text to find and its replacement, the view searched, where a search begins and the
// "Whole Words" and "Match Case" switches; its buttons drive the main window's project-wide
// search and replace-alls, and Replace replaces the searched editor's selection itself. "Go To"
// jumps to a step or a page by its number. The find and replacement texts outlive the window
// for the rest of the run (Methods::findWord, Methods::replaceWord).

#include <QPointer>

#include "dialogs/FloatingWindow.h"

class CanvasField;
class OutlineWindow;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

class FindWindow : public FloatingWindow {
  Q_OBJECT
 public:
  explicit FindWindow(QWidget* parent = nullptr);
  ~FindWindow() override;

  // The open window, made (hidden) and opened when there is none; test Methods::FindOpen first
  // when only an open window is wanted.
  static FindWindow* instance();
  static bool exists();
  // The main window's opener: the window on pane 0 (Find / Replace) or 1 (Go To), centred,
  // shown and in front; on the Go To pane the number box takes the keyboard.
  static void showPane(int pane);
  // Registers the window with the main window's commands and answers its tool-window hooks
  // (view changes, minimising, a project replaced, the selected step changed).
  static void attach(OutlineWindow& main);

  // ---- Controls, in the order they are built ----
  QTabWidget* FindPanel;
  QLabel* StaticText2;
  CanvasField* FindField;
  QLabel* StaticText3;
  CanvasField* ReplaceField;
  QLabel* StaticText1;
  QComboBox* FieldMenu;
  QRadioButton* StartRadioButton;
  QRadioButton* StepRadioButton;
  QPushButton* FindButton;
  QPushButton* ReplaceButton;
  QPushButton* ReplaceAllButton;
  QPushButton* StartOverButton;
  QCheckBox* wholeWordCheckbox;
  QCheckBox* caseCheckBox;
  QGroupBox* GroupBox1;
  QRadioButton* GotoStepRadioButton;
  QRadioButton* GotoPageRadioButton;
  QPushButton* GotoButton;
  QComboBox* GotoMenu;

  // ---- State ----
  // The editor whose pages the Go To list was last filled from.
  QPointer<CanvasField> field;
  // True while a fill selects the list's first entry, which then jumps nowhere.
  bool settingIndex = false;
  // The search-in entry last handled.
  int lastIndex = 0;

  // ---- Find and replace ----
  void FindPanel_Change();
  void FindField_GotFocus();
  void ReplaceField_GotFocus();
  void FindField_TextChange();
  void FindField_KeyDown(const QString& key);
  void ReplaceField_KeyDown(const QString& key);
  void FindButton_Action();
  void ReplaceButton_Action();
  void ReplaceAllButton_Action();
  void StartOverButton_Action();
  void optionCheckbox_Action();

  // ---- Search scope ----
  void FieldMenu_Change();
  void StartRadioButton_Action();
  void StepRadioButton_Action();
  // Points Methods::SearchField at the search-in entry's editor; with `setReplace` the Replace
  // button then follows whether that editor has a selection.
  void setSearchField(bool setReplace);
  // The search-in entry, the scope buttons and the Go To page option follow a main-window view;
  // the search begins anew from the first row.
  void updateControls(int view);

  // ---- Go To ----
  void fillSteps();
  void fillPages();
  // A row of the step list while Step is chosen, else a page of `field`; out of range: nothing.
  void jumpTo(int target);
  void GotoButton_Action();
  void GotoMenu_Change();
  // The number box's own keys: Return and Enter press Go, Tab is ignored. True: consumed.
  bool GotoMenu_KeyDown(const QString& key);
  // The window's key filter, serving the Go To pane only. True: the key is dropped.
  bool Event_KeyDown(const QString& key);
  // The number typed or chosen in the box, -1 when it names no number that fits 32 bits.
  int gotoNumber() const;

 protected:
  void Event_Activate() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // The captions of the scope buttons: the scratch pad's categories and notes, or the steps.
  void setScopeCaptions(bool scratchPad);
  // The scope buttons shown and usable, or hidden and disabled (the title page has no steps).
  void showScope(bool shown);
  void Event_Open();
  void Event_Close();
  // The step list's or the scratch pad's selected row as a start row; none counts as the first.
  int currentRow() const;

  // The controls of each tab lie on a layer of their own over the tab panel, shown with its tab.
  QWidget* findLayer_ = nullptr;
  QWidget* gotoLayer_ = nullptr;
};
