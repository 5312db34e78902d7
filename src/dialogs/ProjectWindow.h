#pragma once
// Options > Project Info: the seven descriptive texts of the project in plain one-line editors
// and a logline editor, stored trimmed on OK. Typing has its own undo history while it is open.

#include <QList>
#include <QPointer>

#include "dialogs/PaletteHidingDialog.h"
#include "undo/UndoWindow.h"

class CanvasField;
class QLabel;
class QPushButton;
class VerticalScrollbar;

class ProjectWindow : public PaletteHidingDialog, public UndoWindow {
  Q_OBJECT
 public:
  explicit ProjectWindow(QWidget* parent = nullptr);
  ~ProjectWindow() override;

  static ProjectWindow* instance();
  static bool exists();

  CanvasField* TitleField = nullptr;
  CanvasField* AuthorField = nullptr;
  CanvasField* DateField = nullptr;
  CanvasField* CopyrightField = nullptr;
  CanvasField* GenreField = nullptr;
  CanvasField* ThemeField = nullptr;
  CanvasField* LoglineField = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  VerticalScrollbar* vScrollBar = nullptr;

  // The fields in the order loading, focus and deselection walk them.
  QList<CanvasField*> fields() const;

  bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
  void Field_KeyDown(CanvasField* field, const QString& key);
  void deselect(CanvasField* field);
  void setFonts();
  void setText();
  void OKButton_Action();
  void CancelButton_Action();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void done(int result) override;

 private:
  bool closed_ = false;
};
