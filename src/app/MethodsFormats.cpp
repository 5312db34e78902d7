// The built-in document formats, and the resets that a new project, an import and a sibling
// project run under the user's "Reset on New Project" preferences.
#include <cmath>

#include "app/App.h"
#include "app/EditorPort.h"
#include "app/ElementSettings.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/LayoutUnits.h"
#include "platform/RuntimeException.h"

namespace Methods {

namespace {

// Pixels per inch of the editors; 72 until the first editor sets it.
double screenDPI() { return layout::dpi(); }

PrefContainer& store() {
  PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store."));
  return *prefs;
}

bool gate(const char* key) { return store().GetBoolean(QString::fromLatin1(key)); }

EditorPort* editor(EditorRole role) {
  const MainWindowHost* main = MainWindowHost::current();
  return main ? main->editorPort(role) : nullptr;
}

const QString kOutlineHeaderStyle = QStringLiteral("1|10100000000001110000.000.00\u00AC");
const QString kScriptHeaderStyle = QStringLiteral("1|00000000000021100000.000.00\u00AC");

}  // namespace

void restoreElements() {
  TW_TRAIL("Methods.restoreElements");
  ElementSettings::putDefaults(store());
}

void resetElements() {
  TW_TRAIL("Methods.resetElements");
  if (!gate("ResetElements")) return;
  restoreElements();
  if (EditorPort* script = editor(EditorRole::Script)) script->setElementDictionary();
}

void resetHeaderFooter() {
  TW_TRAIL("Methods.resetHeaderFooter");
  PrefContainer& p = store();
  QString header, footer, headerStyle, footerStyle;
  EditorPort* script = editor(EditorRole::Script);
  if (gate("ResetHeaders")) {
    p.PutBoolean(QStringLiteral("OutlineShowHeader"), true);
    p.PutBoolean(QStringLiteral("OutlineShowFooter"), false);
    p.PutBoolean(QStringLiteral("ScriptShowHeader"), true);
    p.PutBoolean(QStringLiteral("ScriptShowFooter"), false);
    p.PutBoolean(QStringLiteral("NotesShowHeader"), true);
    p.PutBoolean(QStringLiteral("NotesShowFooter"), false);
    p.PutBoolean(QStringLiteral("ScriptHOnFirstPage"), false);
    p.PutBoolean(QStringLiteral("ScriptFOnFirstPage"), false);
    p.PutInteger(QStringLiteral("ScriptHFirstPage"), 1);
    p.PutInteger(QStringLiteral("ScriptHFontSize"), 12);
    p.PutInteger(QStringLiteral("ScriptFFontSize"), 12);
    if (script) {
      EditorPort::HeaderFooterFlags flags;
      flags.HAlignment = 2;
      flags.FAlignment = 0;
      flags.HFontSize = 12;
      flags.FFontSize = 12;
      flags.HOnFirstPage = false;
      flags.FOnFirstPage = false;
      flags.ShowHeader = true;
      flags.ShowFooter = false;
      script->setHeaderFooterFlags(flags);
    }
    header = QStringLiteral("<Page>.");
    headerStyle = kScriptHeaderStyle;
  } else {
    header = p.GetString(QStringLiteral("ScriptHeader"));
    footer = p.GetString(QStringLiteral("ScriptFooter"));
    headerStyle = p.GetString(QStringLiteral("ScriptHProps"));
    footerStyle = p.GetString(QStringLiteral("ScriptFProps"));
  }
  if (script) {
    script->setHTextAndStyle(header, headerStyle);
    script->setFTextAndStyle(footer, footerStyle);
  }
}

void resetMargins() {
  TW_TRAIL("Methods.resetMargins");
  if (!gate("ResetMargins")) return;
  PrefContainer& p = store();
  p.PutString(QStringLiteral("TM"), QStringLiteral("0.75"));
  p.PutString(QStringLiteral("BM"), QStringLiteral("0.88"));
  p.PutString(QStringLiteral("LM"), QStringLiteral("0.75"));
  p.PutString(QStringLiteral("RM"), QStringLiteral("0.75"));
  auto pixels = [&p](const char* key) {
    return layout::inchesToPixels(PrefContainer::readNumber(p.GetString(QString::fromLatin1(key))));
  };
  for (EditorRole role : {EditorRole::Script, EditorRole::TitlePage})
    if (EditorPort* e = editor(role)) e->setMargin(pixels("LM"), pixels("RM"), pixels("TM"), pixels("BM"), true);
}

void resetMoreContinued() {
  TW_TRAIL("Methods.resetMoreContinued");
  if (!gate("ResetPageBreaks")) return;
  PrefContainer& p = store();
  for (const char* key : {"SmartBreaks", "DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"})
    p.PutBoolean(QString::fromLatin1(key), true);
  EditorPort::PageBreaks breaks;
  breaks.SmartBreaks = breaks.showDBottom = breaks.showDTop = breaks.showSBottom = breaks.showSTop =
      breaks.numberContinueds = true;
  breaks.DBottomLabel = QStringLiteral("(MORE)");
  breaks.DTopLabel = QStringLiteral("(cont'd)");
  breaks.SBottomLabel = QStringLiteral("(CONTINUED)");
  breaks.STopLabel = QStringLiteral("CONTINUED:");
  p.PutString(QStringLiteral("DBottomLabel"), breaks.DBottomLabel);
  p.PutString(QStringLiteral("DTopLabel"), breaks.DTopLabel);
  p.PutString(QStringLiteral("SBottomLabel"), breaks.SBottomLabel);
  p.PutString(QStringLiteral("STopLabel"), breaks.STopLabel);
  if (EditorPort* script = editor(EditorRole::Script)) script->setPageBreaks(breaks);
}

void resetSceneNumbering(bool) {
  TW_TRAIL("Methods.resetSceneNumbering");
  EditorPort* script = editor(EditorRole::Script);
  if (!script) return;
  EditorPort::SceneNumbering numbering;
  numbering.sceneNumberLM = numbering.sceneNumberRM = 0.75 * screenDPI();
  script->setSceneNumbering(numbering);
}

void setHFPrefs(bool keepScript) {
  TW_TRAIL("Methods.setHFPrefs");
  PrefContainer& p = store();
  p.PutString(QStringLiteral("OutlineHeader"), QStringLiteral("<Title> by <Author> \u00A9 <Current Date> <Copyright>"));
  p.PutString(QStringLiteral("OutlineFooter"), QString());
  p.PutString(QStringLiteral("NotesHeader"),
              QStringLiteral("<Title> Notes by <Author> \u00A9 <Current Date> <Copyright>"));
  p.PutString(QStringLiteral("NotesFooter"), QString());
  p.PutString(QStringLiteral("OutlineHProps"), kOutlineHeaderStyle);
  p.PutString(QStringLiteral("OutlineFProps"), QString());
  p.PutString(QStringLiteral("NotesHProps"), kOutlineHeaderStyle);
  p.PutString(QStringLiteral("NotesFProps"), QString());
  if (!keepScript) {
    p.PutString(QStringLiteral("ScriptHeader"), QStringLiteral("<Page>."));
    p.PutString(QStringLiteral("ScriptFooter"), QString());
    p.PutString(QStringLiteral("ScriptHProps"), kScriptHeaderStyle);
    p.PutString(QStringLiteral("ScriptFProps"), QString());
  }
  // Before the editors exist their sizes and margins are the start-up defaults.
  auto size = [](EditorRole role) {
    const EditorPort* e = editor(role);
    return e ? e->TextSize() : 12;
  };
  const EditorPort* script = editor(EditorRole::Script);
  const int outlineSize = size(EditorRole::Title), scriptSize = size(EditorRole::Script),
            notesSize = size(EditorRole::Notes);
  p.PutInteger(QStringLiteral("OutlineHFontSize"), outlineSize);
  p.PutInteger(QStringLiteral("OutlineFFontSize"), outlineSize);
  p.PutInteger(QStringLiteral("ScriptHFontSize"), scriptSize);
  p.PutInteger(QStringLiteral("ScriptFFontSize"), scriptSize);
  p.PutInteger(QStringLiteral("NotesHFontSize"), notesSize);
  p.PutInteger(QStringLiteral("NotesFFontSize"), notesSize);
  const int side = layout::inchesToPixels(0.75);
  const int scriptLeft = script ? script->LeftMargin() : layout::inchesToPixels(1.25);
  const int scriptRight = script ? script->RightMargin() : side;
  for (const char* key : {"OutlineHLM", "OutlineFLM", "OutlineHRM", "OutlineFRM"}) p.PutInteger(QString::fromLatin1(key), side);
  p.PutInteger(QStringLiteral("ScriptHLM"), scriptLeft);
  p.PutInteger(QStringLiteral("ScriptFLM"), scriptLeft);
  p.PutInteger(QStringLiteral("ScriptHRM"), scriptRight);
  p.PutInteger(QStringLiteral("ScriptFRM"), scriptRight);
  for (const char* key : {"NotesHLM", "NotesFLM", "NotesHRM", "NotesFRM"}) p.PutInteger(QString::fromLatin1(key), side);
}

}  // namespace Methods
