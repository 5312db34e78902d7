// The defaults of every preference, in the order the preference file lists them.
#include <QCoreApplication>

#include "app/App.h"
#include "app/ElementSettings.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "editor/LayoutUnits.h"
#include "platform/Cipher.h"
#include "platform/System.h"
#include "spelling/SpellingModule.h"

namespace {

// Header and footer margins are pixels at the editors' resolution.
int pixels(double inches) { return layout::inchesToPixels(inches); }

const char* const kHeaderStyleA = "1|10100000000001110000.000.00\u00AC";
const char* const kHeaderStyleB = "1|00000000000021100000.000.00\u00AC";

}  // namespace

void App::BuildFontList(const QStringList& installed) {
  Methods::FontsArray.clear();
  for (const QString& name : installed) {
    if (name.isEmpty()) continue;
    const QString first = name.left(1);
    if (first != QLatin1String("@") && !UtilityModule::Digit(first)) Methods::FontsArray.append(name);
  }
  Methods::FontsArray.sort();
  Methods::ArialIndex = Methods::TimesIndex = Methods::SystemIndex = -1;
  Methods::CourierIndex = Methods::CourierNewIndex = -1;
  for (int i = 0; i < Methods::FontsArray.size(); ++i) {
    const QString& name = Methods::FontsArray[i];
    if (name == QLatin1String("Arial")) Methods::ArialIndex = i;
    if (name == QLatin1String("Times New Roman") || name == QLatin1String("Times Roman")) Methods::TimesIndex = i;
    if (name == QLatin1String("System")) Methods::SystemIndex = i;
    if (name == QLatin1String("Courier")) Methods::CourierIndex = i;
    if (name == QLatin1String("Courier New")) Methods::CourierNewIndex = i;
  }
}

void App::PutHeaderFooterDefaults(PrefContainer& p) {
  p.PutBoolean(QStringLiteral("ScriptShowHeader"), true);
  p.PutBoolean(QStringLiteral("ScriptShowFooter"), false);
  p.PutString(QStringLiteral("OutlineHeader"),
              QStringLiteral("<Title> by <Author> \u00A9 <Current Date> <Copyright>"));
  p.PutString(QStringLiteral("OutlineFooter"), QString());
  p.PutString(QStringLiteral("ScriptHeader"), QStringLiteral("<Page>."));
  p.PutString(QStringLiteral("ScriptFooter"), QString());
  p.PutString(QStringLiteral("NotesHeader"),
              QStringLiteral("<Title> Notes by <Author> \u00A9 <Current Date> <Copyright>"));
  p.PutString(QStringLiteral("NotesFooter"), QString());
  p.PutString(QStringLiteral("OutlineHProps"), QString::fromUtf8(kHeaderStyleA));
  p.PutString(QStringLiteral("OutlineFProps"), QString());
  p.PutString(QStringLiteral("ScriptHProps"), QString::fromUtf8(kHeaderStyleB));
  p.PutString(QStringLiteral("ScriptFProps"), QString());
  p.PutString(QStringLiteral("NotesHProps"), QString::fromUtf8(kHeaderStyleA));
  p.PutString(QStringLiteral("NotesFProps"), QString());
  const struct {
    const char* key;
    double inches;
  } margins[] = {
      {"OutlineHLM", 0.75}, {"OutlineFLM", 0.75}, {"OutlineHRM", 0.75}, {"OutlineFRM", 0.75},
      {"ScriptHLM", 1.25},  {"ScriptFLM", 1.25},  {"ScriptHRM", 0.75},  {"ScriptFRM", 0.75},
      {"NotesHLM", 0.75},   {"NotesFLM", 0.75},   {"NotesHRM", 0.75},   {"NotesFRM", 0.75},
  };
  for (const auto& m : margins) p.PutInteger(QString::fromLatin1(m.key), pixels(m.inches));
  for (const char* key : {"OutlineHFontSize", "OutlineFFontSize", "ScriptHFontSize", "ScriptFFontSize",
                          "NotesHFontSize", "NotesFFontSize"})
    p.PutInteger(QString::fromLatin1(key), 12);
  p.PutBoolean(QStringLiteral("ScriptHOnFirstPage"), false);
  p.PutBoolean(QStringLiteral("ScriptFOnFirstPage"), false);
  p.PutInteger(QStringLiteral("ScriptHFirstPage"), 1);
}

std::unique_ptr<PrefContainer> App::MakePreferences() {
  TW_TRAIL("App.MakePreferences");
  BuildFontList(platform::installedFonts());

  auto prefs = std::make_unique<PrefContainer>(QStringLiteral("Prefs"));
  PrefContainer& p = *prefs;
  auto b = [&](const char* key, bool v) { p.PutBoolean(QString::fromLatin1(key), v); };
  auto i = [&](const char* key, int v) { p.PutInteger(QString::fromLatin1(key), v); };
  auto s = [&](const char* key, const QString& v) { p.PutString(QString::fromLatin1(key), v); };
  auto c = [&](const char* key, int r, int g, int bl) { p.PutColor(QString::fromLatin1(key), QColor(r, g, bl)); };

  // Main window and general options.
  i("SplitterPos", 257);
  b("SplitterDocked", false);
  b("OutlineHFDefaultMargins", true);
  b("NotesHFDefaultMargins", true);
  s("winSettings", QStringLiteral("-1:-1:780:525"));
  b("maximized", false);
  b("ResetElementStyle", true);
  b("ImportSlug", false);
  c("HighlightColor", 253, 227, 192);
  b("AutoFind", true);
  b("AutoSave", true);
  b("autoBackup", true);
  b("askAutoSave", true);
  i("AutoSaveIndex", 1);
  b("Tips", true);
  b("SmartReplace", true);
  b("Overtype", true);
  i("Tip#", 0);
  b("liveSpell", true);
  b("PlaySound", true);
  b("contentIcons", true);
  b("titleSlug", false);
  b("scriptPaste", true);
  b("retainFormat", true);
  b("checkUpdate", true);
  s("updateChecked", QString());
  b("FullScriptMode", false);
  b("SlugAnimation", true);
  b("EmptyStepHighlight", true);
  b("ShowStepMarker", false);
  i("slugAnimationSpeed", 9);
  b("autoCapitalize", true);
  b("autoCapitalizeException", true);
  b("IgnoreUKVariations", true);
  b("OpenLastProject", true);
  b("UseDefaultSystemFont", true);
  s("Version", platform::versionText());

  // Fonts.
  s("OutlineFont", QStringLiteral("Arial"));
  s("ScriptFont", QStringLiteral("Courier"));
  s("NotesFont", QStringLiteral("Arial"));
  s("GlossaryFont", QStringLiteral("Arial"));
  s("ScratchPadFont", QStringLiteral("Arial"));
  s("DSFont", QStringLiteral("Arial"));
  i("OutlineFontSize", 12);
  i("ScriptFontSize", 12);
  i("NotesFontSize", 12);
  i("GlossaryFontSize", 12);
  i("ScratchPadFontSize", 12);

  PutHeaderFooterDefaults(p);

  // Resets, page breaks and continuation labels.
  b("ResetHeaders", true);
  b("ResetPageBreaks", true);
  b("SmartBreaks", true);
  b("DialogueBottom", true);
  b("DialogueTop", true);
  b("SceneBottom", true);
  b("SceneTop", true);
  b("SceneContinueds", true);
  s("DBottomLabel", QStringLiteral("(MORE)"));
  s("DTopLabel", QStringLiteral("(cont'd)"));
  s("SBottomLabel", QStringLiteral("(CONTINUED)"));
  s("STopLabel", QStringLiteral("CONTINUED:"));

  // Page layout and views.
  b("USLetter", true);
  s("TM", QStringLiteral("0.88"));
  s("BM", QStringLiteral("0.88"));
  s("LM", QStringLiteral("0.75"));
  s("RM", QStringLiteral("0.75"));
  b("ResetMargins", true);
  b("ResetElements", true);
  b("ShowPageBreak", true);
  b("PageView", true);
  b("ScriptMode", true);
  for (const char* key : {"OutlineZoom", "ScriptZoom", "NotesZoom", "GlossaryZoom", "TitlePageZoom",
                          "ScratchPadZoom", "ScratchPadScriptZoom"})
    s(key, QStringLiteral("100%"));
  b("ShowRuler", true);

  // Element formats, property by property in element order.
  ElementSettings::putDefaults(p);

  // Autocomplete.
  b("ACSlug", true);
  b("ACExtension", true);
  b("ACTransition", true);
  b("ACCharacter", true);
  b("ACSeparator", true);
  b("ACWindow", true);
  c("ACColor", 128, 128, 128);
  b("ACGuessCharacter", true);
  b("TitleAC", true);
  b("TitleACWindow", true);

  // Recent files and folders.
  i("MaxRecents", 4);
  for (int n = 1; n <= 10; ++n) p.PutString(QStringLiteral("RecentlyOpened(%1)").arg(n), QString());
  s("SaveToDirectory", QString());
  s("BackupDirectory", QString());

  // Export and print.
  s("ExportOutline", QStringLiteral("100010001101000101"));
  b("launchExport", true);
  b("splitHTML", true);
  c("ExportColor", 0, 0, 0);
  i("ExportEncoding", UtilityModule::winTargetOS() ? 1252 : 10000);
  i("PlainTextEncoding", 0);
  s("PrintOutline", QStringLiteral("100110100010"));
  c("PrintColor", 0, 0, 0);

  // Address of the plain-text version file the update check reads; empty turns the check off.
  s("UpdateURL", QString());

  // The cipher password of project bodies; files written under another one do not open.
  s("FilePassword", QString::fromLatin1(platform::kDefaultFilePassword));
  // The cipher key of the spelling dictionary; a dictionary written under another one is not used.
  s("SpellingKey", QString::fromLatin1(SpellingModule::kDefaultSpellingKey));

  return prefs;
}
