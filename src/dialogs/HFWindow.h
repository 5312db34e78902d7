#pragma once
// The Headers & Footers dialog: one styled header line and one styled footer line for each of
// the script, the outline and the notes, each in a one-line page editor under a margin ruler;
// the script's show and first-page switches and first page number; the default-margins switches
// of outline and notes. It loads from the preferences when it opens; a marker moved on a ruler is
// stored at once, everything else on OK, which also hands the script's lines to the script editor.
// The editors' edits have their own undo history while the dialog is open.

#include <QList>
#include <QPointer>
#include <QString>

#include "dialogs/PaletteHidingDialog.h"
#include "undo/UndoWindow.h"

class CanvasField;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Ruler;

class HFWindow : public PaletteHidingDialog, public UndoWindow {
  Q_OBJECT
 public:
  explicit HFWindow(QWidget* parent = nullptr);
  ~HFWindow() override;

  // The open dialog, made and loaded from the preferences when there is none.
  static HFWindow* instance();
  static bool exists();

  // The header or footer editor that last had the keyboard focus; none until one has.
  QPointer<CanvasField> CurrentField;

  // ---- Controls, in the order they are built ----
  QTabWidget* HFTabPanel = nullptr;
  Ruler* ScriptHRuler = nullptr;
  CanvasField* ScriptHField = nullptr;
  QCheckBox* ScriptShowHCheckbox = nullptr;
  QCheckBox* ScriptHFirstPageCheckbox = nullptr;
  Ruler* ScriptFRuler = nullptr;
  CanvasField* ScriptFField = nullptr;
  QCheckBox* ScriptShowFCheckbox = nullptr;
  QCheckBox* ScriptFFirstPageCheckbox = nullptr;
  QLabel* StaticText2 = nullptr;
  QLineEdit* ScriptFirstPageField = nullptr;
  Ruler* OutlineHRuler = nullptr;
  CanvasField* OutlineHField = nullptr;
  Ruler* OutlineFRuler = nullptr;
  CanvasField* OutlineFField = nullptr;
  QCheckBox* outlineMarginsCheckbox = nullptr;
  Ruler* NotesHRuler = nullptr;
  CanvasField* NotesHField = nullptr;
  Ruler* NotesFRuler = nullptr;
  CanvasField* NotesFField = nullptr;
  QCheckBox* notesMarginsCheckbox = nullptr;
  QLabel* HelpText = nullptr;
  QPushButton* CancelButton = nullptr;
  QPushButton* OKButton = nullptr;

  // ---- Events ----
  void HFTabPanel_GotFocus();
  void HFTabPanel_Change();
  // The six ruler and editor pairs share their handlers; the control tells which pair it is.
  void Ruler_MovedLeftTab(Ruler* ruler, float newPosition, float oldPosition);
  void Ruler_MovedRightTab(Ruler* ruler, float newPosition, float oldPosition);
  void Ruler_MouseUp(Ruler* ruler);
  void Ruler_MouseDrag(Ruler* ruler);
  void Ruler_Open(Ruler* ruler);
  void Field_MouseExit(CanvasField* field);
  void Field_MouseEnter(CanvasField* field);
  void Field_MenuAction(CanvasField* field, const QString& item);
  void Field_KeyDown(CanvasField* field, const QString& key);
  void Field_GotFocus(CanvasField* field);
  void Field_SetControls(CanvasField* field);
  void ScriptShowHCheckbox_Action();
  void ScriptShowFCheckbox_Action();
  void outlineMarginsCheckbox_Action();
  void notesMarginsCheckbox_Action();
  // True swallows the key: only digits and the editing keys reach the first-page field.
  bool ScriptFirstPageField_KeyDown(const QKeyEvent& key);
  void CancelButton_Action();
  void OKButton_Action();

  // The dialog from the preferences, repairing stored values it cannot use.
  void setFields();
  // The dialog into the preferences and the script editor; marks the project modified.
  void saveFields();

  // The most points a line is shown at: a stored size beyond it would only make the font
  // engine work for a line nobody can read, and shrinking from it stays short.
  static constexpr int kLargestSize = 1000;

 protected:
  // True when the field's line, with `inserted` added (replacing the selection when
  // `skipSelection`), is narrower than the room between its margins.
  bool checkWidth(CanvasField* field, const QString& inserted, bool skipSelection);
  // Lowers the field's size until its line fits, to no less than 1 point.
  void reduceFont(CanvasField* field);
  // "Ruler", "Insert", "Size" or "Style": the box that explains a refusal or a lowered size.
  void showMessage(const QString& kind);
  // The field's context-menu choices and style keys: placeholders in, fit checks after styles.
  void MenuCall(CanvasField* field, const QString& item);
  // Whether the field's line still fits with a marker at its new place; else puts it back.
  bool checkTabs(CanvasField* field, bool left, bool right, int newPosition, int oldPosition);

  // OK, Cancel, Escape and the close box all end here: the history's close handling runs once.
  void done(int result) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // One header or footer line: its ruler, its editor, the other editor of its tab and its keys.
  struct Line {
    QString kind;  // "Script", "Outline" or "Notes"
    QChar hf;      // 'H' or 'F'
    Ruler* ruler = nullptr;
    CanvasField* field = nullptr;
    CanvasField* other = nullptr;
    QString key(const char* suffix) const { return kind + hf + QLatin1String(suffix); }
    QString textKey() const { return kind + (hf == QLatin1Char('H') ? QStringLiteral("Header") : QStringLiteral("Footer")); }
  };

  void buildControls();
  // The tab pages' controls at the window places the layout gives them.
  void placeTabControls();
  const Line* lineOf(const CanvasField* field) const;
  const Line* lineOf(const Ruler* ruler) const;
  // The lines in the order loading and storing take them: Outline, Script, Notes.
  QList<const Line*> editorOrder() const;
  // The sum of the widths of the field's characters, the selection's left out when asked.
  static int lineWidth(const CanvasField* field, bool skipSelection);
  // The margins repaired where they are not usable: negative, or leaving less than an inch.
  void repairMargins(const Line& line, int pageWidth, int leftReplacement, int rightReplacement);
  // The whole number the first-page field begins with; 0 when none.
  int firstPageNumber() const;

  QList<Line> lines_;  // Script H, Script F, Outline H, Outline F, Notes H, Notes F
  bool closed_ = false;
  // The editor current when the shown page went, while the tab change is under way.
  QPointer<CanvasField> fieldBeforeSwitch_;
  bool switchingTabs_ = false;
};
