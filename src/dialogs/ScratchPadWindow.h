#pragma once
// Scratch Pad Options: a selection of an editor becomes a note of the scratch pad. The writer
// names the note, picks its category and whether the selection is copied or cut; OK hands this to
// the main window, which files the note (a blank title is refused first). The title field's edits
// have their own undo history while the dialog is open.

#include <QPointer>
#include <functional>

#include "dialogs/PaletteHidingDialog.h"
#include "undo/UndoWindow.h"

class CanvasField;
class QComboBox;
class QPushButton;
class QRadioButton;

class ScratchPadWindow : public PaletteHidingDialog, public UndoWindow {
  Q_OBJECT
 public:
  // `source` is the editor whose selection is sent; its contextual menu opened the dialog.
  explicit ScratchPadWindow(CanvasField* source, QWidget* parent = nullptr);

  CanvasField* NoteTitleField;
  QComboBox* CategoryMenu;
  QRadioButton* CopyRadioButton;
  QRadioButton* CutRadioButton;
  QPushButton* CancelButton;
  QPushButton* OKButton;

  // What OK hands over: the source editor's selection as it was when the dialog opened (a modal
  // dialog takes the keyboard, and with it what an editor shows selected), the trimmed title, the
  // category's display name and whether to cut. Unset, OK only closes the dialog.
  struct Request {
    QPointer<CanvasField> source;
    int start = 0, length = 0;
    QString text, style;
    QString title, category;
    bool cut = false;
  };
  std::function<void(const Request&)> send;

  void NoteTitleField_KeyDown(const QString& key);
  void OKButton_Action();
  void CancelButton_Action();

 private:
  void Event_Open();
  Request request_;
};
