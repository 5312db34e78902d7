#pragma once
// The toolbar customisation window: which entries a toolbar shows, in which order and in which
// view style. It edits its Owner's entries in place, so the toolbar itself is the preview; Cancel
// puts back the copy taken at opening.

#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QVector>

#include "controls/KillerToolBar.h"

class ListBox;
class QLabel;
class QPushButton;

class KTBWindow : public QDialog {
  Q_OBJECT
 public:
  explicit KTBWindow(QWidget* parent = nullptr);

  QPointer<KillerToolBar> Owner;
  QLabel* Txt1 = nullptr;
  QLabel* Txt2 = nullptr;
  QLabel* Txt3 = nullptr;
  ListBox* ListAvail = nullptr;
  ListBox* ListUsed = nullptr;
  QPushButton* BtnAdd = nullptr;
  QPushButton* BtnRemove = nullptr;
  QPushButton* BtnMoveUp = nullptr;
  QPushButton* BtnMoveDown = nullptr;
  QPushButton* BtnReset = nullptr;
  QPushButton* BtnCancel = nullptr;
  QPushButton* BtnOK = nullptr;
  QComboBox* ToolBarStyle = nullptr;

  // Sets the texts, takes the Cancel snapshot and fills the lists; once, after Owner is set.
  void Initialize();

  void BtnAdd_Action();
  void BtnRemove_Action();
  void BtnMoveUp_Action();
  void BtnMoveDown_Action();
  void BtnReset_Action() { ResetDefaults(); }
  void BtnCancel_Action() { CancelChanges(); }
  void BtnOK_Action() { close(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  KillerToolBar& owner() const;
  void ListAvail_Change();
  void ListUsed_Change();
  void ToolBarStyle_Change();
  void ReorderButtons();
  void ResetDefaults();
  void CancelChanges();
  // The entry whose Index is the tag of that row.
  KTBList* entryOf(ListBox* list, int row) const;

  QVector<KTBList> ButtonsCancel;
  int StyleCancel = 0;
};
