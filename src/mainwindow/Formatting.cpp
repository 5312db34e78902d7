// What the settings and the open project give the window's editors: the element formats of the
// script editor, every view's font and size, and the editing switches of the preferences.
#include "app/App.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "project/ProjectSections.h"
#include "project/ProjectViews.h"
#include "project/ProjectWindow.h"

void OutlineWindow::setElementDictionary(CanvasField* field) {
  TW_TRAIL("OutlineWindow.setElementDictionary");
  PrefContainer* store = App::prefs();
  if (!field || !store) return;
  // The layout reads every key without a fallback, so each gets a value it can lay out with: one
  // a hand-edited or damaged preference file gets wrong (a margin off the page, an element that
  // does not exist) takes the element's default, in the settings too, so that a project saves
  // what its script shows.
  static const char* const codes[] = {"Alignment", "LS", "SB", "Return", "SK"};
  auto margin = [&](const char* suffix, bool right) {
    for (int e = 0; e < 8; ++e) {
      const QString key = CanvasField::elementPrefix(e) + QLatin1String(suffix);
      const QString stored = store->GetString(key);
      const QString value = ProjectSections::checkedElementMargin(e, right, stored);
      if (value != stored) store->PutString(key, value);
      field->elementDict.insert(key, value);
    }
  };
  auto code = [&](int property) {
    for (int e = 0; e < 8; ++e) {
      const QString key = CanvasField::elementPrefix(e) + QLatin1String(codes[property]);
      const QString stored = store->GetString(key);
      const int value = ProjectSections::checkedElementCode(e, property, stored);
      if (QString::number(value) != stored) store->PutInteger(key, value);
      field->elementDict.insert(key, value);
    }
  };
  margin("LM", false);
  margin("RM", true);
  for (int property : {3, 2, 1, 0, 4}) code(property);  // Return, SB, LS, Alignment, SK
}

void OutlineWindow::setFonts(const QString& fontData, bool frambrookLayout) {
  ProjectViews v = MainWindowProject::views();
  ProjectSections::setFonts(v, fontData, frambrookLayout);
  // The scratch pad's two fonts live in the window until the pad switches its editor's layout.
  ScratchPadFont = v.ScratchPadFont;
  ScratchPadFontSize = v.ScratchPadFontSize;
  ScratchPadScriptFont = v.ScratchPadScriptFont;
  ScratchPadScriptFontSize = v.ScratchPadScriptFontSize;
}

void OutlineWindow::setFieldPrefs() {
  TW_TRAIL("OutlineWindow.setFieldPrefs");
  const PrefContainer* prefs = App::prefs();
  if (!prefs) return;
  // The glossary is read-only reference text: none of these apply to it.
  CanvasField* const editors[] = {titleField_, sceneField_, scriptField_, notesField_, tpField_, scratchPadField_};
  for (CanvasField* e : editors) e->SmartReplace = prefs->GetBoolean(QStringLiteral("SmartReplace"));
  // Only whether the Insert key may switch to overtype: an editor typing over keeps doing so.
  for (CanvasField* e : editors) e->AllowOverType = prefs->GetBoolean(QStringLiteral("Overtype"));
  const bool pageBreaks = prefs->GetBoolean(QStringLiteral("ShowPageBreak"));
  scriptField_->ShowPageBreak = pageBreaks;
  tpField_->ShowPageBreak = pageBreaks;
  // A plain note has no printed pages.
  if (scratchPadField_->ScriptFormat) scratchPadField_->ShowPageBreak = pageBreaks;
  for (CanvasField* e : editors) e->liveSpell = prefs->GetBoolean(QStringLiteral("liveSpell"));
}
