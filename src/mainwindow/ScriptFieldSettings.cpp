// The script editor's page settings at start-up, from the settings store: the "Reset on New
// Project" switches first write their groups' defaults, so the editor and every later reader of
// those settings start from them; then margins, view, header and footer, continued labels,
// completion switches, element formats, paper, ruler, zoom and script mode reach the editor.
#include "app/App.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "project/ProjectSections.h"

namespace {

// Inches as written in a setting, in whole pixels; a text that is no number gives none.
int settingPixels(const PrefContainer& p, const char* key) {
  const double inches = p.GetDouble(QString::fromLatin1(key));
  return std::isfinite(inches) ? layout::inchesToPixels(inches) : 0;
}

}  // namespace

void OutlineWindow::setScriptField() {
  TW_TRAIL("OutlineWindow.setScriptField");
  PrefContainer* store = App::prefs();
  if (!store) return;
  PrefContainer& p = *store;
  auto on = [&p](const char* key) { return p.GetBoolean(QString::fromLatin1(key)); };
  auto text = [&p](const char* key) { return p.GetString(QString::fromLatin1(key)); };
  CanvasField* script = scriptField_;
  CanvasField* titlePage = tpField_;
  // Editors on pages never shown are set up first, as the project reader does.
  for (CanvasField* e : {script, titlePage})
    if (!e->isOpened()) e->Event_Open();

  if (on("ResetMargins")) {
    p.PutString(QStringLiteral("TM"), QStringLiteral("0.88"));
    p.PutString(QStringLiteral("BM"), QStringLiteral("0.88"));
    p.PutString(QStringLiteral("LM"), QStringLiteral("0.75"));
    p.PutString(QStringLiteral("RM"), QStringLiteral("0.75"));
  }

  // Both editors are built as pages; without the page view they wrap as printed all the same.
  if (!on("PageView")) {
    for (CanvasField* e : {script, titlePage}) {
      e->PrintWrap = true;
      e->PageView = false;
    }
  }

  // The header and footer texts stay as they are under the reset: its defaults are the editor's.
  if (on("ResetHeaders")) {
    p.PutBoolean(QStringLiteral("ScriptShowHeader"), true);
    p.PutBoolean(QStringLiteral("ScriptShowFooter"), false);
    p.PutBoolean(QStringLiteral("ScriptHOnFirstPage"), false);
    p.PutBoolean(QStringLiteral("ScriptFOnFirstPage"), false);
    p.PutInteger(QStringLiteral("ScriptHFirstPage"), 1);
    p.PutInteger(QStringLiteral("ScriptHFontSize"), 12);
    p.PutInteger(QStringLiteral("ScriptFFontSize"), 12);
  } else {
    script->setHTextAndStyle(text("ScriptHeader"), text("ScriptHProps"));
    script->setFTextAndStyle(text("ScriptFooter"), text("ScriptFProps"));
  }

  // The editor's own rule keeps a margin on the page and off its very edge.
  script->setMargin(settingPixels(p, "LM"), settingPixels(p, "RM"), settingPixels(p, "TM"), settingPixels(p, "BM"),
                    false);

  script->ShowPageBreak = on("ShowPageBreak");
  script->ShowHeader = on("ScriptShowHeader");
  script->ShowFooter = on("ScriptShowFooter");
  script->HOnFirstPage = on("ScriptHOnFirstPage");
  script->HFirstPage = p.GetInteger(QStringLiteral("ScriptHFirstPage"));
  script->FOnFirstPage = on("ScriptFOnFirstPage");

  if (on("ResetPageBreaks"))
    Methods::resetMoreContinued();
  else
    ProjectSections::applyContinueds(script);

  // The completion lists and colour start from the built-in ones, which also stores the colour.
  CanvasFieldGlobals::resetAC();
  CanvasFieldGlobals::ACSlug = on("ACSlug");
  CanvasFieldGlobals::ACExtension = on("ACExtension");
  CanvasFieldGlobals::ACTransition = on("ACTransition");
  CanvasFieldGlobals::ACCharacter = on("ACCharacter");
  CanvasFieldGlobals::ACColor = p.GetColor(QStringLiteral("ACColor"));
  CanvasFieldGlobals::ACGuessCharacter = on("ACGuessCharacter");
  CanvasFieldGlobals::useACTimeSeparator = on("ACSeparator");
  script->showACWindow = on("ACWindow");

  if (on("ResetElements")) Methods::restoreElements();
  script->elementDict.clear();
  setElementDictionary(script);

  const bool letter = on("USLetter");
  for (CanvasField* e : {script, titlePage}) {
    e->PageWidth = layout::inchesToPixels(letter ? 8.5 : 8.27);
    e->PageHeight = layout::inchesToPixels(letter ? 11 : 11.69);
  }
  if (script->myRuler) script->myRuler->rulerWidth = script->PageWidth;

  script->HLM = script->LeftMargin;
  script->HRM = script->RightMargin;
  script->FLM = script->LeftMargin;
  script->FRM = script->RightMargin;
  script->HFontSize = p.GetInteger(QStringLiteral("ScriptHFontSize"));
  script->FFontSize = p.GetInteger(QStringLiteral("ScriptFFontSize"));

  script->sceneNumberLeft = false;
  script->sceneNumberRight = false;
  script->sceneNumberBold = false;
  script->sceneNumberLM = script->sceneNumberRM = float(layout::dpi() * 0.75);

  // The rulers are built shown.
  if (!on("ShowRuler") && anchors_[scriptRuler_].height > 0) ToggleRuler();

  // A page-width zoom needs the paper set above.
  updateZoom(true, QString());

  script->reset();
  // The empty script opens on a Scene Heading in script mode, on General without it.
  script->ScriptFormat = on("ScriptMode");
  script->setMode();
}
