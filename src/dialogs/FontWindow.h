#pragma once
// Font & View Options: the font, size and zoom of the view the main window shows, tried out in a
// preview first. OK gives the view's editor the font and size (one undoable "Font Change") and the
// zoom, which is also stored as the view's zoom preference; Cancel changes nothing.

#include <QPointer>
#include <QString>

#include "dialogs/PaletteHidingDialog.h"

class CanvasField;
class QComboBox;
class QLabel;
class QPushButton;
class CustomSlider;

class FontWindow : public PaletteHidingDialog {
  Q_OBJECT
 public:
  explicit FontWindow(QWidget* parent = nullptr);

  static FontWindow* instance();
  static bool exists();

  CanvasField* PreviewCanvas;
  QLabel* ViewLabel;
  QComboBox* FontMenu;
  QLabel* StaticText1;
  QComboBox* SizeMenu;
  QLabel* StaticText2;
  CustomSlider* ZoomSlider;
  QPushButton* OKButton;
  QPushButton* CancelButton;
  QLabel* ZoomText;

  void FontMenu_Change();
  void SizeMenu_Change();
  void ZoomSlider_ValueChanged();
  void OKButton_Action();
  void CancelButton_Action();
  void Event_Open();

  // The main window's current view into the controls and the preview.
  void setFonts();
  // The heading and the preview from the current choices.
  void updateCanvas();
  // The choices onto the view's editor, the zoom into the view's preference.
  void saveFonts();

  // A stored zoom ("125%", "Page Width") as a number: its leading digits, 0 when there are none.
  static double zoomNumber(const QString& text);

 private:
  QPointer<CanvasField> currentField;
  QString view;
  bool loading_ = false;
};
