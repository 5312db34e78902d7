#pragma once
// The export and print wizards, twins that share everything here: the kind radios (outline,
// script, notes, title page), a trail of pages shown in a blue banner, the step list with its
// Check All box, the option panes and Back / Next / Close. The kind, the option dictionary and
// the ticks live in the output module the wizard drives (ExportModule or PrintModule); the wizard
// keeps no copy of them. ExportWindow adds the file-format page; PrintWindow the Preview button.

#include <QDialog>
#include <QStringList>

#include "output/OutputOptions.h"

class ListBox;
class PagePanel;
class PreferencePane;
class QCheckBox;
class QPainter;
class QPushButton;
class QRadioButton;
class picCanvas;

namespace output {
class OutputAssembly;
}

class OutputWizard : public QDialog {
  Q_OBJECT
 public:
  enum class Module { Export, Print };

  // ---- Controls (the print wizard has no formatCanvas; the export wizard no PreviewButton) ----
  picCanvas* headerCanvas = nullptr;
  QRadioButton* OutlineRadioButton = nullptr;
  QRadioButton* ScriptRadioButton = nullptr;
  QRadioButton* NotesRadioButton = nullptr;
  QRadioButton* TitlePageRadioButton = nullptr;
  PagePanel* panel = nullptr;
  PreferencePane* formatCanvas = nullptr;
  ListBox* StepListbox = nullptr;
  PreferencePane* optionsCanvas = nullptr;
  QPushButton* BackButton = nullptr;
  QPushButton* NextButton = nullptr;
  QPushButton* ClosePushButton = nullptr;
  QCheckBox* checkAllCheckbox = nullptr;
  QPushButton* PreviewButton = nullptr;

  // True only while the wizard itself changes the Check All box.
  bool NoChange = false;

  // ---- Events ----
  void StepListbox_CellAction(int row, int column);
  bool StepListbox_CellBackgroundPaint(QPainter& g, int row, int column);
  bool StepListbox_CellTextPaint(QPainter& g, int row, int column, int x, int y);
  void BackButton_Action();
  void NextButton_Action();
  void ClosePushButton_Action();
  void checkAllCheckbox_Action();

  // The page of the trail shown and the trail of the kind chosen.
  int index = 0;
  QStringList indexArray;

  // The page of the panel that shows the step list.
  int stepPage() const { return module_ == Module::Export ? 1 : 0; }
  // The kind chosen ("Outline", "Script", "Notes" or "TitlePage"), held by the output module.
  QString& kind() const;
  output::OutputOptions& dictionary() const;
  output::OutputAssembly& assembly() const;
  // What the banner shows, left to right: page labels, and ">" for each arrow
  // (the labels are split at ">", so none holds one).
  QStringList bannerPieces() const;
  // The arrow drawn between the banner's labels.
  static QImage arrowPicture();

 protected:
  OutputWizard(Module module, QWidget* parent);

  void Event_Open();
  void chooseKind(const QString& kind);
  void setIndexes(const QString& trail);
  void setPanel(int page);
  void setNextButton();
  void setHeader();
  void setOptions();
  void setCheckbox();
  void fillListboxes();
  void checkList();
  bool nextAllowed();
  void nextMessage();
  void setValues();
  void saveData();
  // Starts the export or the print of the kind chosen (Next on the last page).
  virtual void startOutput() = 0;

  // Close, Escape and the close box end here; hiding (the preview opening) does not.
  void done(int result) override;

 private:
  void buildControls();
  QString trailOf(const QString& kind) const;
  QString word() const;  // "Export" or "Print"
  void buildOptionsPane();
  void syncTicks();

  Module module_;
  bool settingTicks_ = false;
  bool closed_ = false;
};
