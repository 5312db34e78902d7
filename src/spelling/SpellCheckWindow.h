#pragma once
// The floating spelling check window. Its "Spell Check" pane walks one view of the main window
// word by word (spellCheck) and stops at each word the dictionary rejects, with suggestions and
// the commands Ignore, Ignore All, Replace, Replace All and Learn; the Start button starts,
// resumes or ends the check. "User Dictionary" edits the user's own words; "Thesaurus" shows the
// entry of the replacement word. The check's position between calls lives in Methods' spelling
// globals, so that the main window can pause it (resume) when the writer goes back to the text.

#include <QPointer>

#include "dialogs/FloatingWindow.h"

class CanvasField;
class ListBox;
class OutlineWindow;
class QComboBox;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class QTabWidget;
class VerticalScrollbar;

class SpellCheckWindow : public FloatingWindow {
  Q_OBJECT
 public:
  explicit SpellCheckWindow(QWidget* parent = nullptr);
  ~SpellCheckWindow() override;

  // The open window, made and opened when there is none.
  static SpellCheckWindow* instance();
  static bool exists();
  // Registers the window as "SpellCheckWindow" and answers the main window's tool-window hooks:
  // view changes, minimising, a project replaced, and the writer going back to the text.
  static void attach(OutlineWindow& main);

  // ---- Controls, in the order they are built ----
  QTabWidget* spellPanel;
  QLabel* statusStatic;
  QLabel* misspelledStatic;
  QLabel* changeStatic;
  CanvasField* suggestionField;
  QLabel* suggestionStatic;
  ListBox* suggestionList;
  QGroupBox* radioBox;
  QRadioButton* startRadioButton;
  QRadioButton* stepRadioButton;
  QComboBox* fieldMenu;
  QPushButton* IgnoreButton;
  QPushButton* IgnoreAllButton;
  QPushButton* ReplaceButton;
  QPushButton* ReplaceAllButton;
  QPushButton* LearnButton;
  QPushButton* StartButton;
  CanvasField* newWordField;
  ListBox* userList;
  QPushButton* AddButton;
  QPushButton* DeleteButton;
  QLabel* titleStatic;
  QLabel* infoStatic;
  CanvasField* infoField;
  VerticalScrollbar* infoScrollbar;

  // ---- State ----
  bool SpellCheckProcess = false;
  int lastIndex = 0;
  int lastSuggestionIndex = 0;
  int lastUserIndex = 0;
  // The window itself moves the main window or asks a question: nothing pauses the check.
  bool resuming = false;
  // The check began after the start of its range: its end offers to check the rest.
  bool startOver = false;
  // "reCheck" while the end of a range shows the resume dialog.
  QString spellAction;

  // ---- Spell Check and Thesaurus panes ----
  void spellPanel_Change();
  void suggestionField_TextChange();
  void suggestionList_Change();
  void startRadioButton_Action();
  void stepRadioButton_Action();
  void fieldMenu_Change();
  void IgnoreButton_Action();
  void IgnoreAllButton_Action();
  void ReplaceButton_Action();
  void ReplaceAllButton_Action();
  void LearnButton_Action();
  void StartButton_Action();
  void infoField_DoubleClickAction();

  // ---- User Dictionary pane ----
  void newWordField_TextChange();
  void newWordField_KeyDown(const QString& key);
  void userList_Change();
  void AddButton_Action();
  void DeleteButton_Action();

  // ---- The check ----
  void reset();
  void fillUserList();
  // Pauses a running check ("&Resume"); nothing while idle or while the window moves things.
  void resume();
  void setSearchField();
  void updateControls(int view);
  void checkSelected(const QString& word);
  void updateList();
  // The walk: on to the next rejected word, or the end of the range.
  void spellCheck();
  void setResume();
  void checkReplace();

  // Sets the view to check, running its handler even when the item stays the same.
  void setFieldMenu(int index);
  // The misspelled word shown in the label, each "&" doubled so it shows as typed.
  void showWord(const QString& word);
  // Selects a scope button as a click does, running its handler.
  void chooseStart();
  void chooseStep();

 protected:
  void Event_Activate() override;
  void wheelEvent(QWheelEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void Event_Open();
  void Event_Close();
  // The scope buttons' captions, and whether they and their group show.
  void setScopeCaptions(bool scratchPad);
  void showScope(bool shown);
  // Fills the suggestion list, selecting its first row (the spelling engine's hook).
  void fillSuggestions(const QStringList& rows);
  // The five word commands on or off.
  void enableWordCommands(bool on);
  // Paints a row of either list: even rows tinted, the selected one in the gradient.
  bool paintRow(ListBox* list, QPainter& g, int row);
  // Loads the user list's selected row into the new-word field, selected and focused.
  void loadUserRow(int row);

  QWidget* checkLayer_ = nullptr;
  QWidget* userLayer_ = nullptr;
  QWidget* thesLayer_ = nullptr;
  bool noChange = false;
};
