#pragma once
// The floating thesaurus window: a look-up field whose edit history the back and forward buttons
// step through (each step looks the restored word up again), the information text of the word,
// its synonyms, the number of senses, and Replace, which puts the look-up word in place of the
// word of the editor the thesaurus was opened for. One instance at a time; closing deletes it, so
// the next opening starts with an empty history.

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "undo/UndoWindow.h"

class CanvasField;
class ListBox;
class QLabel;
class QPushButton;
class QToolButton;
class VerticalScrollbar;

class ThesWindow : public QWidget, public UndoWindow {
  Q_OBJECT
 public:
  explicit ThesWindow(QWidget* parent = nullptr);
  ~ThesWindow() override;

  // The open window, built and opened when there is none; exists() asks without building one.
  static ThesWindow* instance();
  // The read-only information field with its scroll bar at its right, as both the thesaurus and the
  // spelling window's thesaurus pane show it.
  static void makeInfoField(QWidget* parent, const QRect& fieldRect, CanvasField*& field, VerticalScrollbar*& bar);
  static bool exists();

  // ---- Controls ----
  CanvasField* findField;
  CanvasField* infoField;
  VerticalScrollbar* infoScrollbar;
  ListBox* synonymList;
  QPushButton* findButton;
  QToolButton* UndoTB;
  QToolButton* RedoTB;
  QPushButton* replaceButton;
  QPushButton* closePushButton;
  QLabel* senses;

  // ---- Handlers ----
  void findField_KeyDown(const QString& key);
  void findField_TextChange();
  void findField_UndoAction();
  void findButton_Action();
  void infoField_SingleClick();
  void infoField_DoubleClickAction();
  void synonymList_Change();
  void synonymList_DoubleClick();
  void replaceButton_Action();
  void closePushButton_Action();

  // ---- Window events ----
  void Event_Open();
  void Event_Close();
  void Event_Changed();
  bool Event_MouseWheel(int deltaY);
  // Brings the main window's view that holds Methods::SearchField to the front.
  void setPanel();
  // The whole text of the look-up field replaced by the word, selected, and looked up.
  void lookUpWord(const QString& word);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  void buildControls();
  // A word into the look-up field as one undoable change, the field focused, all of it selected.
  void takeWord(const QString& word);
  void lookUp(const QString& word);
  bool closed_ = false;
};
