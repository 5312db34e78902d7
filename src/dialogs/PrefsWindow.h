#pragma once
// The Preferences dialog: seven pages of settings chosen from a list on the left. Opening loads
// every setting from the preference store; OK writes them back, makes them take effect in the
// main window and its editors and writes the preference file; Cancel and the close box write
// nothing. A closed dialog is gone: the next one loads the stored settings afresh.

#include <QPointer>
#include <QStringList>
#include <functional>

#include "dialogs/PaletteHidingDialog.h"
#include "undo/UndoWindow.h"

class CanvasField;
class ListBox;
class PagePanel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class SelectColorBevel;

class PrefsWindow : public PaletteHidingDialog, public UndoWindow {
  Q_OBJECT
 public:
  explicit PrefsWindow(QWidget* parent = nullptr);
  ~PrefsWindow() override;

  // The open dialog, built and loaded from the stored settings when there is none.
  static PrefsWindow* instance();
  static bool exists();

  // ---- Controls that the dialog's code works with; every control is also found by its name ----
  ListBox* PrefsListbox = nullptr;
  PagePanel* PrefsPanel = nullptr;
  QPushButton* OKButton = nullptr;
  QPushButton* CancelButton = nullptr;
  QCheckBox* AutoSaveCheckbox = nullptr;
  QComboBox* AutoSaveMenu = nullptr;
  QComboBox* RecentsMenu = nullptr;
  QCheckBox* autoCapitalizeCheckbox = nullptr;
  QCheckBox* autoCapitalizeExceptionCheckbox = nullptr;
  QCheckBox* liveSpellCheckbox = nullptr;
  QCheckBox* UKVariationCheckbox = nullptr;
  CanvasField* SaveDirectoryField = nullptr;
  QToolButton* SaveDirectoryButton = nullptr;
  CanvasField* BackupField = nullptr;
  QToolButton* DefaultTemplateButton1 = nullptr;
  QComboBox* OutlineFontMenu = nullptr;
  QComboBox* ScriptFontMenu = nullptr;
  QComboBox* NotesFontMenu = nullptr;
  QComboBox* GlossaryFontMenu = nullptr;
  QComboBox* ScratchPadFontMenu = nullptr;
  QComboBox* DefaultFontMenu = nullptr;
  QComboBox* OutlineSizeMenu = nullptr;
  QComboBox* ScriptSizeMenu = nullptr;
  QComboBox* NotesSizeMenu = nullptr;
  QComboBox* GlossarySizeMenu = nullptr;
  QComboBox* ScratchPadSizeMenu = nullptr;
  QRadioButton* DefaultFontRadioButton = nullptr;
  QRadioButton* CustomFontRadioButton = nullptr;
  SelectColorBevel* ACColorButton = nullptr;
  QPushButton* ResetColorButton = nullptr;
  QComboBox* ExportEncodingMenu = nullptr;
  QComboBox* PlainTextEncodingMenu = nullptr;
  // A check box by its name ("TipsCheckbox" ...); null for another name.
  QCheckBox* checkbox(const QString& name) const;

  // ---- State ----
  // The page last shown, 0 to 6.
  int lastIndex = 0;
  // Whether the focus came with a mouse press; FormatField selects the whole text only without.
  bool MouseDown = false;

  // ---- Events ----
  void AutoSaveCheckbox_Action();
  void autoCapitalizeCheckbox_Action();
  void DefaultFontRadioButton_Action();
  void CustomFontRadioButton_Action();
  void ResetColorButton_Action();
  void SaveDirectoryField_KeyDown(const QString& key);
  void BackupField_KeyDown(const QString& key);
  void SaveDirectoryButton_Action();
  void DefaultTemplateButton1_Action();
  void OKButton_Action();
  void CancelButton_Action();
  void PrefsListbox_Change();

  // Raised for each thing OK makes take effect that shows on screen: "refresh <editor>" (a
  // re-render, "full" when every line is drawn anew), "rewrap <editor>", "list <list>",
  // "status bar", "spelling additions".
  std::function<void(const QString& what)> Applied;

  // ---- Loading, saving, applying ----
  void buildEncodingMenu();
  void setFonts();
  void setPrefs();
  // Reads every control into the store, makes the settings take effect and writes the file.
  // False when the file could not be written: a message said so.
  bool savePrefs();
  // Only the folder field that got the focus keeps showing a selection.
  void deselect(CanvasField* field);

  // A measure in inches with two decimals and the inch mark ("1.5" -> 1.50").
  void FormatField(QLineEdit* field);
  // Whether a key typed into an inch field is consumed (true) or let through (false).
  bool validKey(QLineEdit* field, const QString& key);

  // The export encodings: the rows' texts as stored ("&&" for "&") and their code pages.
  struct Encoding {
    const char* text;
    int codePage;
  };
  static const std::vector<Encoding>& encodings();

 protected:
  void done(int result) override;

 private:
  void buildControls();
  void Event_Open();
  // One folder field into its setting and folder; the folder stays when the field names none.
  void saveFolder(CanvasField* field, const QString& key, QString& folder);
  void chooseFolder(CanvasField* field, const QString& prompt);
  void applyListFont();
  void applyEditors();
  bool closed_ = false;
};
