// Empties the open project and restores its defaults before an import: tool windows closed,
// lists and editors emptied, scratch pad, title page, autocomplete lists, page settings and zoom
// back to the user's defaults, the editors prepared for the kind of import chosen.

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/Canvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "project/ProjectSections.h"
#include "project/ProjectViews.h"
#include "project/ProjectWindow.h"
#include "spelling/SpellingModule.h"

namespace ImportModule {

void resetForImport() {
  TW_TRAIL("ImportModule.resetForImport");
  OutlineWindow* w = OutlineWindow::instance();
  ProjectViews v = MainWindowProject::views();
  // Words ignored in the old project's spelling checks are checked again in the new one.
  SpellingModule::ignoredList.clear();
  CanvasFieldGlobals::ACOff();
  // Find, spelling, thesaurus and the name wizard close.
  if (w->closeToolWindows) w->closeToolWindows();

  w->OutlineList()->DeleteAllRows();
  w->SceneList()->DeleteAllRows();
  w->OutlineList()->viewport()->update();
  w->SceneList()->viewport()->update();

  for (CanvasField* f : {w->TitleField(), w->SceneField(), w->ScriptField(), w->NotesField()}) f->reset();
  w->resetScratchPad();

  w->TitleField()->SlugFormat = false;
  if (!importOutline) {
    w->ScriptField()->ScriptFormat = true;
    if (splitImportData) w->TitleField()->SlugFormat = true;
  }
  if (w->ACIcon()) w->ACIcon()->update();

  CanvasFieldGlobals::resetAC();
  CanvasFieldGlobals::ACColor = App::prefColor(QStringLiteral("ACColor"), QColor(128, 128, 128));

  Methods::resetMargins();
  Methods::resetElements();
  Methods::resetHeaderFooter();
  Methods::resetMoreContinued();
  Methods::resetSceneNumbering(false);

  w->StyleBold = true;
  w->StyleItalic = false;
  w->StyleUnderline = false;
  w->StyleColor = QColor(0, 0, 0);

  w->ScriptField()->PageView = App::prefBoolean(QStringLiteral("PageView"), true);
  w->ScriptField()->ShowPageBreak = App::prefBoolean(QStringLiteral("ShowPageBreak"), true);

  w->fileScriptZoom.clear();
  w->fileTitlePageZoom.clear();
  w->fileScratchPadZoom.clear();
  w->fileScratchPadScriptZoom.clear();
  w->updateZoom(true, QString());
  ProjectSections::setTitlePage(v, QString());
}

}  // namespace ImportModule
