#include "project/ProjectSections.h"

#include <QColor>
#include <cmath>

#include "app/App.h"
#include "app/ElementSettings.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditText.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ScratchPad.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "project/ProjectFile.h"
#include "undo/UndoableListbox.h"

using ProjectFile::cleanField;
using ProjectFile::cleanItem;
using ProjectFile::field;
using ProjectFile::number;
using ProjectSections::isColourText;

namespace {

const QChar kTab = QLatin1Char('\t');
const QChar kNul = QChar(0);
const QString kBlockSeparator = QStringLiteral("{{\t}}");

PrefContainer& prefs() {
  PrefContainer* store = App::prefs();
  if (!store) throw platform::NilObjectException(QStringLiteral("No preference store"));
  return *store;
}

// Appends a value and its TAB.
void put(QString& out, const QString& value) {
  out += cleanField(value);
  out += kTab;
}
void put(QString& out, int value) {
  out += QString::number(value);
  out += kTab;
}
void putFlag(QString& out, bool value) { put(out, CanvasFieldGlobals::getBooleanValue(value)); }

bool flag(const QStringList& fields, int k) { return CanvasFieldGlobals::getBoolean(number(field(fields, k))); }

}  // namespace

bool ProjectSections::isColourText(const QString& text) {
  if (text.size() != 9) return false;
  for (const QChar c : text)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

namespace {

// A colour field of exactly nine digits; anything else gives the fallback.
QColor colourField(const QString& text, const QColor& fallback) {
  return ProjectSections::isColourText(text) ? CanvasFieldGlobals::getColor(text) : fallback;
}

const char* const kElementIntProperties[] = {"Alignment", "LS", "SB", "Return", "SK"};

QString elementKey(int element, const char* property) {
  return ElementSettings::prefix(element) + QLatin1String(property);
}

const char* const kHFTexts[] = {"OutlineHeader", "OutlineFooter", "ScriptHeader", "ScriptFooter", "NotesHeader",
                                "NotesFooter",   "OutlineHProps", "OutlineFProps", "ScriptHProps", "ScriptFProps",
                                "NotesHProps",   "NotesFProps"};
const char* const kHFSizes[] = {"OutlineHFontSize", "OutlineFFontSize", "ScriptHFontSize",
                                "ScriptFFontSize",  "NotesHFontSize",   "NotesFFontSize"};
const char* const kHFMargins[] = {"OutlineHLM", "OutlineFLM", "OutlineHRM", "OutlineFRM", "ScriptHLM", "ScriptFLM",
                                  "ScriptHRM",  "ScriptFRM",  "NotesHLM",   "NotesFLM",   "NotesHRM",  "NotesFRM"};
const char* const kHFFlags[] = {"OutlineShowHeader", "OutlineShowFooter",  "ScriptShowHeader",  "ScriptShowFooter",
                                "NotesShowHeader",   "NotesShowFooter",    "ScriptHOnFirstPage", "ScriptFOnFirstPage"};
constexpr int kDefaultFontSize = 12;

// What the numbers a project carries may hold; a value from a file outside its range takes the
// setting's default, so no absurd value reaches layout or the preferences.
constexpr double kPageMarginLow = 0.25, kPageMarginHigh = 2.5;        // the Page Setup dialog's stops
constexpr int kFontSizeLow = 1, kFontSizeHigh = 288;                  // points
constexpr double kHFMarginHighInches = 8.5;                           // a header margin within the page
constexpr double kTitlePageMarginHighInches = 3.0;                    // above a quarter of an A4 page
constexpr int kFirstPageHigh = 99999;

// A font size from a file or the settings; 0 when it is none a font can have.
int fontSize(const QString& text) { return ProjectFile::boundedNumber(text, kFontSizeLow, kFontSizeHigh, 0); }

const char* const kMCFlags[] = {"DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"};
const char* const kMCLabels[] = {"DBottomLabel", "DTopLabel", "SBottomLabel", "STopLabel"};

QString key(const char* name) { return QString::fromLatin1(name); }

// Progress on the main window's status bar, when there is a window.
void progress(int n) {
  if (OutlineWindow::exists()) Methods::updateProgressBar(n);
}

int dpi() { return layout::dpi(); }

// Inches at the screen resolution, fraction dropped.
int inchesAsPixels(double inches) { return layout::inchesToPixels(inches); }

}  // namespace

namespace ProjectSections {

int elementDefault(int element, int property) { return ElementSettings::defaultCode(element, property); }

QString elementMarginDefault(int element, bool right) { return ElementSettings::defaultMargin(element, right); }

QString checkedElementMargin(int element, bool right, const QString& text) {
  return ProjectFile::boundedInches(text, ElementSettings::kMarginLow, ElementSettings::kMarginHigh,
                                    elementMarginDefault(element, right));
}

int checkedElementCode(int element, int property, const QString& text) {
  if (property < 0 || property > 4) return 0;
  return ProjectFile::boundedNumber(text, 0, ElementSettings::highestCode(property), elementDefault(element, property));
}

}  // namespace ProjectSections

namespace Methods {

// ---- Section 1 ----

QString getProjectData() {
  TW_TRAIL("Methods.getProjectData");
  QString out;
  for (const QString* value : {&ProjectTitle, &Author, &CreationDate, &Copyright, &Genre, &Theme, &Logline})
    put(out, *value);
  return out;
}

void setProjectData(const QString& section) {
  TW_TRAIL("Methods.setProjectData");
  const QStringList f = section.split(kTab);
  QString* targets[] = {&ProjectTitle, &Author, &CreationDate, &Copyright, &Genre, &Theme, &Logline};
  for (int k = 0; k < 7; ++k) *targets[k] = field(f, k + 1);
}

// ---- Section 6 ----

QString getSelStartData(const ProjectViews& v) {
  TW_TRAIL("Methods.getSelStartData");
  QStringList out;
  for (const CanvasField* editor : {v.TitleField, v.SceneField, v.ScriptField, v.NotesField})
    out << QString::number(editor ? std::max(editor->SelStart, 1) : 1);
  return out.join(kTab);
}

void setSelStartData(const ProjectViews& v, const QString& section) {
  TW_TRAIL("Methods.setSelStartData");
  const QStringList f = section.split(kTab);
  int k = 1;
  for (CanvasField* editor : {v.TitleField, v.SceneField, v.ScriptField, v.NotesField}) {
    const int value = number(field(f, k++));
    if (!editor) continue;
    const int end = int(editor->Text.size()) + 1;
    editor->SelStart = value <= 0 ? 1 : std::min(value, end);
  }
}

// ---- Section 10 ----

QString getElementData() {
  TW_TRAIL("Methods.getElementData");
  const PrefContainer& p = prefs();
  QString out;
  for (int e = 0; e < 8; ++e) {
    for (const char* property : kElementIntProperties) put(out, p.GetInteger(elementKey(e, property)));
    put(out, p.GetString(elementKey(e, "LM")));
    put(out, p.GetString(elementKey(e, "RM")));
  }
  return out;
}

void setElements(const QString& section, CanvasField* script) {
  TW_TRAIL("Methods.setElements");
  PrefContainer& p = prefs();
  const QStringList f = section.split(kTab);
  for (int e = 0; e < 8; ++e) {
    const int b = 7 * e + 1;
    for (int i = 0; i < 5; ++i)
      p.PutInteger(elementKey(e, kElementIntProperties[i]), ProjectSections::checkedElementCode(e, i, field(f, b + i)));
    for (const bool right : {false, true})
      p.PutString(elementKey(e, right ? "RM" : "LM"),
                  ProjectSections::checkedElementMargin(e, right, field(f, b + 5 + int(right))));
  }
  if (script) OutlineWindow::setElementDictionary(script);
}

// ---- Section 11 ----

QString getHFData(const CanvasField* script) {
  TW_TRAIL("Methods.getHFData");
  const PrefContainer& p = prefs();
  QString out;
  for (const char* k : kHFTexts) put(out, p.GetString(key(k)));
  for (const char* k : kHFSizes) put(out, p.GetInteger(key(k)));
  for (const char* k : kHFMargins) put(out, p.GetInteger(key(k)));
  put(out, script ? script->HAlignment : 0);
  put(out, script ? script->FAlignment : 0);
  for (const char* k : kHFFlags) putFlag(out, p.GetBoolean(key(k)));
  put(out, p.GetInteger(QStringLiteral("ScriptHFirstPage")));
  return out;
}

void setHFData(const QString& section, CanvasField* script) {
  TW_TRAIL("Methods.setdata");
  PrefContainer& p = prefs();
  const QStringList f = section.split(kTab);
  int k = 1;
  for (const char* name : kHFTexts) p.PutString(key(name), field(f, k++));
  for (const char* name : kHFSizes) {
    const int size = fontSize(field(f, k++));
    p.PutInteger(key(name), size > 0 ? size : kDefaultFontSize);  // a font of no size draws nothing
  }
  for (const char* name : kHFMargins) {
    const bool scriptLeft = key(name) == QLatin1String("ScriptHLM") || key(name) == QLatin1String("ScriptFLM");
    p.PutInteger(key(name), ProjectFile::boundedNumber(field(f, k++), 0, inchesAsPixels(kHFMarginHighInches),
                                                       inchesAsPixels(scriptLeft ? 1.25 : 0.75)));
  }
  const int hAlignment = ProjectFile::boundedNumber(field(f, 31), 0, 3, 2);
  const int fAlignment = ProjectFile::boundedNumber(field(f, 32), 0, 3, 0);
  k = 33;
  for (const char* name : kHFFlags) p.PutBoolean(key(name), flag(f, k++));
  p.PutInteger(QStringLiteral("ScriptHFirstPage"), ProjectFile::boundedNumber(field(f, 41), 0, kFirstPageHigh, 1));
  if (!script) return;
  script->HAlignment = hAlignment;
  script->FAlignment = fAlignment;
  ProjectSections::applyHeaderFooter(script);
}

// ---- Section 12 ----

QString getMCData() {
  TW_TRAIL("Methods.getMCData");
  const PrefContainer& p = prefs();
  QString out;
  for (const char* k : kMCFlags) putFlag(out, p.GetBoolean(key(k)));
  for (const char* k : kMCLabels) put(out, p.GetString(key(k)));
  return out;
}

void setMCData(const QString& section, CanvasField* script) {
  TW_TRAIL("Methods.setMCData");
  PrefContainer& p = prefs();
  const QStringList f = section.split(kTab);
  bool flags[5];
  for (int i = 0; i < 5; ++i) flags[i] = flag(f, i + 1);
  QString labels[4];
  for (int i = 0; i < 4; ++i) labels[i] = field(f, i + 6);
  for (int i = 0; i < 5; ++i) p.PutBoolean(key(kMCFlags[i]), flags[i]);
  for (int i = 0; i < 4; ++i) p.PutString(key(kMCLabels[i]), labels[i]);
  ProjectSections::applyContinueds(script);
}

// ---- Section 13 ----

QString getLayoutData() {
  TW_TRAIL("Methods.getLayoutData");
  const PrefContainer& p = prefs();
  QString out;
  for (const char* k : {"TM", "BM", "LM", "RM"}) put(out, p.GetString(key(k)));
  putFlag(out, p.GetBoolean(QStringLiteral("USLetter")));
  return out;
}

void setLayout(const QString& section, CanvasField* script, CanvasField* titlePage) {
  TW_TRAIL("Methods.setLayout");
  PrefContainer& p = prefs();
  const QStringList f = section.split(kTab);
  int k = 1;
  for (const char* name : {"TM", "BM", "LM", "RM"}) {
    const bool end = name[0] == 'T' || name[0] == 'B';  // top and bottom
    p.PutString(key(name), ProjectFile::boundedInches(field(f, k++), kPageMarginLow, kPageMarginHigh,
                                                      end ? QStringLiteral("0.88") : QStringLiteral("0.75")));
  }
  p.PutBoolean(QStringLiteral("USLetter"), flag(f, 5));
  ProjectSections::applyPageLayout(script, titlePage);
}

// ---- Section 14 ----

QString getACData() {
  TW_TRAIL("Methods.getACData");
  using namespace CanvasFieldGlobals;
  QString out;
  for (const QStringList* list : {&ACCharacters, &ACExtensions, &ACIntros, &ACLocations, &ACTimes, &ACTransitions}) {
    for (const QString& item : *list) {
      out += cleanItem(item);
      out += kNul;
    }
    out += kTab;
  }
  put(out, ACIntroSeparator);
  put(out, ACTimeSeparator);
  put(out, getColorValue(ACColor));
  return out;
}

void setAC(const QString& section) {
  TW_TRAIL("Methods.setAC");
  using namespace CanvasFieldGlobals;
  const QStringList f = section.split(kTab);
  QStringList* lists[] = {&ACCharacters, &ACExtensions, &ACIntros, &ACLocations, &ACTimes, &ACTransitions};
  for (int n = 0; n < 6; ++n) {
    QStringList items = field(f, n + 1).split(kNul);
    items.removeLast();  // the text after the last NUL is no item
    *lists[n] = items;
  }
  ACIntroSeparator = UtilityModule::convertText(field(f, 7));
  ACTimeSeparator = UtilityModule::convertText(field(f, 8));
  ACColor = colourField(field(f, 9), QColor(128, 128, 128));
  prefs().PutColor(QStringLiteral("ACColor"), ACColor);
}

// ---- Section 15 ----

QString getSettingsData(const ProjectViews& v, bool frambrook) {
  TW_TRAIL("Methods.getSettingsData");
  const PrefContainer& p = prefs();
  const CanvasField* script = v.ScriptField;
  const bool pageView = script && script->PageView;
  const bool scriptFormat = script && script->ScriptFormat;
  const bool slug = v.TitleField && v.TitleField->SlugFormat;
  const QString highlight = CanvasFieldGlobals::getColorValue(p.GetColor(QStringLiteral("HighlightColor")));
  QString out;
  if (frambrook) {
    put(out, p.GetString(QStringLiteral("ScriptZoom")));
    putFlag(out, pageView);
    putFlag(out, p.GetBoolean(QStringLiteral("ShowPageBreak")));
    put(out, highlight);
    put(out, QStringLiteral("3"));
    put(out, QStringLiteral("0"));
    putFlag(out, scriptFormat);
    putFlag(out, slug);
    for (int i = 0; i < 4; ++i) put(out, QStringLiteral("0"));
    put(out, QStringLiteral("0.75"));
    put(out, QStringLiteral("0.75"));
    return out;
  }
  for (const char* k : {"OutlineZoom", "ScriptZoom", "NotesZoom", "GlossaryZoom", "TitlePageZoom", "ScratchPadZoom",
                        "ScratchPadScriptZoom"})
    put(out, p.GetString(key(k)));
  putFlag(out, pageView);
  putFlag(out, p.GetBoolean(QStringLiteral("ShowPageBreak")));
  put(out, highlight);
  putFlag(out, scriptFormat);
  putFlag(out, slug);
  putFlag(out, script && script->FullContentMode);
  putFlag(out, script && script->sceneNumberLeft);
  putFlag(out, script && script->sceneNumberRight);
  putFlag(out, script && script->sceneNumberBold);
  put(out, QString::number(script ? script->sceneNumberLM / dpi() : 0.75, 'f', 2));
  put(out, QString::number(script ? script->sceneNumberRM / dpi() : 0.75, 'f', 2));
  return out;
}

// ---- Section 16 ----

QString getFontData(const ProjectViews& v, bool frambrook) {
  TW_TRAIL("Methods.getFontData");
  auto font = [](const CanvasField* e) { return e ? e->TextFont : QString(); };
  auto size = [](const CanvasField* e) { return e ? e->TextSize : kDefaultFontSize; };
  QString out;
  if (frambrook) {
    for (const CanvasField* e : {v.TitleField, v.ScriptField, v.NotesField, v.TitleField}) put(out, font(e));
    for (const CanvasField* e : {v.TitleField, v.ScriptField, v.NotesField, v.TitleField}) put(out, size(e));
    out += QString::number(size(v.TitleField));
    return out;
  }
  for (const CanvasField* e : {v.TitleField, v.ScriptField, v.NotesField, v.GlossaryField}) put(out, font(e));
  put(out, v.ScratchPadFont);
  put(out, v.ScratchPadScriptFont);
  for (const CanvasField* e : {v.TitleField, v.ScriptField, v.NotesField, v.GlossaryField}) put(out, size(e));
  put(out, v.ScratchPadFontSize);
  put(out, v.ScratchPadScriptFontSize);
  return out;
}

// ---- Section 8 ----

QString getTPData(const ProjectViews& v) {
  TW_TRAIL("Methods.TPData");
  const CanvasField* tp = v.TPField;
  QString out;
  if (!tp) return out;
  put(out, tp->Text);
  put(out, tp->getStyle());
  put(out, tp->TextFont);
  for (int value : {tp->TextSize, tp->LeftMargin, tp->RightMargin, tp->TopMargin, tp->BottomMargin, tp->SelStart})
    put(out, value);
  return out;
}

// ---- Section 9 ----

QString getScratchPadData(ProjectViews& v) {
  TW_TRAIL("Methods.getScratchPadData");
  UndoableListbox* list = v.ScratchPadList;
  if (!list) return {};
  ScratchPad::Parts parts = ScratchPad::Parts::of(v);
  ScratchPad::save(parts);
  QString cells, open;
  for (int row = 0; row < list->ListCount(); ++row) {
    if (!list->IsFolder(row)) continue;
    for (int c = 0; c < list->ColumnCount(); ++c) put(cells, list->CellForm(row, c));
    open += list->Expanded(row) ? QStringLiteral("1:") : QStringLiteral("0:");
  }
  const QString caret = !v.ScratchPadField || v.ScratchPadField->ReadOnly ? QStringLiteral("1")
                                                                          : QString::number(v.ScratchPadField->SelStart);
  return cells + kBlockSeparator + open + kBlockSeparator + QString::number(list->ListIndex()) + kBlockSeparator +
         caret;
}

}  // namespace Methods

namespace ProjectSections {

// ---- The script page settings, from the preferences onto the editors ----

void applyHeaderFooter(CanvasField* script) {
  if (!script) return;
  const PrefContainer& p = prefs();
  script->HFontSize = p.GetInteger(QStringLiteral("ScriptHFontSize"));
  script->FFontSize = p.GetInteger(QStringLiteral("ScriptFFontSize"));
  script->HOnFirstPage = p.GetBoolean(QStringLiteral("ScriptHOnFirstPage"));
  script->FOnFirstPage = p.GetBoolean(QStringLiteral("ScriptFOnFirstPage"));
  script->ShowHeader = p.GetBoolean(QStringLiteral("ScriptShowHeader"));
  script->ShowFooter = p.GetBoolean(QStringLiteral("ScriptShowFooter"));
  script->HLM = p.GetInteger(QStringLiteral("ScriptHLM"));
  script->HRM = p.GetInteger(QStringLiteral("ScriptHRM"));
  script->FLM = p.GetInteger(QStringLiteral("ScriptFLM"));
  script->FRM = p.GetInteger(QStringLiteral("ScriptFRM"));
  script->setHTextAndStyle(p.GetString(QStringLiteral("ScriptHeader")), p.GetString(QStringLiteral("ScriptHProps")));
  script->setFTextAndStyle(p.GetString(QStringLiteral("ScriptFooter")), p.GetString(QStringLiteral("ScriptFProps")));
}

void applyContinueds(CanvasField* script) {
  if (!script) return;
  const PrefContainer& p = prefs();
  script->SmartBreaks = p.GetBoolean(QStringLiteral("SmartBreaks"));
  script->showDBottom = p.GetBoolean(QStringLiteral("DialogueBottom"));
  script->showDTop = p.GetBoolean(QStringLiteral("DialogueTop"));
  script->showSBottom = p.GetBoolean(QStringLiteral("SceneBottom"));
  script->showSTop = p.GetBoolean(QStringLiteral("SceneTop"));
  script->numberContinueds = p.GetBoolean(QStringLiteral("SceneContinueds"));
  script->DBottomLabel = p.GetString(QStringLiteral("DBottomLabel"));
  script->DTopLabel = p.GetString(QStringLiteral("DTopLabel"));
  script->SBottomLabel = p.GetString(QStringLiteral("SBottomLabel"));
  script->STopLabel = p.GetString(QStringLiteral("STopLabel"));
}

void applyPageLayout(CanvasField* script, CanvasField* titlePage) {
  const PrefContainer& p = prefs();
  const bool letter = p.GetBoolean(QStringLiteral("USLetter"));
  const int width = letter ? inchesAsPixels(8.5) : inchesAsPixels(8.27);
  const int height = letter ? inchesAsPixels(11) : inchesAsPixels(11.69);
  // A margin that is not a finite number counts as none.
  auto margin = [&](const char* name) {
    const double inches = p.GetDouble(key(name));
    return std::isfinite(inches) ? inchesAsPixels(inches) : 0;
  };
  for (CanvasField* editor : {script, titlePage}) {
    if (!editor) continue;
    editor->PageWidth = width;
    editor->PageHeight = height;
    editor->setMargin(margin("LM"), margin("RM"), margin("TM"), margin("BM"), false);
  }
}

// ---- Section 7 ----

QString getListboxData(const UndoableListbox* list) {
  TW_TRAIL("OutlineWindow.getListboxData");
  QString out;
  if (!list) return out;
  const int rows = list->ListCount();
  for (int row = 0; row < rows; ++row) {
    for (int c = 0; c < StepRow::ColumnCount; ++c) put(out, c < list->ColumnCount() ? list->CellForm(row, c) : QString());
    progress(1);
  }
  return out;
}

int setSteps(UndoableListbox* list, const QString& countSection, const QString& stepSection) {
  TW_TRAIL("Methods.setSteps");
  if (!list) return 0;
  const int n = number(countSection);
  const QStringList f = stepSection.split(kTab);
  int added = 0;
  int k = 1;
  for (int i = 1; i <= n; ++i) {
    progress(1);
    QString first = field(f, k);
    QString rest = first;
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0) rest.remove(dot, 1);
    if (number(rest) != i) break;
    const int row = list->AddRow(first);
    for (int j = StepRow::Title; j < StepRow::ColumnCount && j < list->ColumnCount(); ++j) list->setCell(row, j, field(f, k + j));
    if (!list->Cell(row, StepRow::Colour).isEmpty() && !isColourText(list->Cell(row, StepRow::Colour)))
      list->setCell(row, StepRow::Colour, QString());
    ++added;
    k += StepRow::ColumnCount;
  }
  return added;
}

// ---- Section 15 ----

void applySettingsStep1(ProjectViews& v, const QString& section) {
  TW_TRAIL("Methods.OpenOutline.settings");
  const QStringList f = section.split(kTab);
  if (CanvasField* script = v.ScriptField) script->ScriptFormat = flag(f, 11);
  for (CanvasField* e : {v.ScriptField, v.TPField})
    if (e) e->PageView = flag(f, 8);
  for (CanvasField* e : {v.ScriptField, v.TPField})
    if (e) e->ShowPageBreak = flag(f, 9);
  if (CanvasField* script = v.ScriptField) {
    auto margin = [&](int k) {
      const double inches = PrefContainer::readNumber(field(f, k));
      // Zero, negative or absurd margins put the number off the page: the default place instead.
      return float((inches > 0 && inches < 100 ? inches : 0.75) * dpi());
    };
    script->sceneNumberLM = margin(17);
    script->sceneNumberRM = margin(18);
  }
  if (v.TitleField) v.TitleField->SlugFormat = flag(f, 12);
}

void applySettingsStep2(ProjectViews& v, const QString& section) {
  const QStringList f = section.split(kTab);
  const QColor colour = colourField(field(f, 10), QColor(253, 227, 192));
  v.highlightButtonColor = colour;
  prefs().PutColor(QStringLiteral("HighlightColor"), colour);
}

// ---- Section 16 ----

void setFonts(ProjectViews& v, const QString& section, bool frambrook) {
  TW_TRAIL("OutlineWindow.setFonts");
  const PrefContainer& p = prefs();
  CanvasField* all[] = {v.TitleField, v.SceneField, v.ScriptField, v.NotesField, v.GlossaryField, v.TPField,
                        v.ScratchPadField};
  // The editors draw nothing until every font is in place, and draw again however this ends.
  std::vector<std::unique_ptr<ScopedFlag>> held;
  for (CanvasField* e : all)
    if (e) held.push_back(std::make_unique<ScopedFlag>(e->dataChange));

  // A font or size a file lacks, or one the settings lack too, is the editor's setting, else the
  // font every new project starts with.
  auto settingSize = [&](const char* name) {
    const int size = fontSize(p.GetString(key(name)));
    return size > 0 ? size : kDefaultFontSize;
  };
  auto settingFont = [&](const char* name) {
    const QString font = p.GetString(key(name)).trimmed();
    if (!font.isEmpty()) return font;
    return key(name).startsWith(QLatin1String("Script")) ? QStringLiteral("Courier") : QStringLiteral("Arial");
  };
  auto fontOr = [&](const QString& font, const char* setting) {
    return font.trimmed().isEmpty() ? settingFont(setting) : font;
  };
  auto apply = [&](CanvasField* e, const QString& font, int size, const char* fontSetting, const char* sizeSetting) {
    if (!e) return;
    e->TextFont = fontOr(font, fontSetting);
    e->setSize(size > 0 ? size : settingSize(sizeSetting));
  };
  const QStringList f = section.split(kTab);
  if (!section.isEmpty() && !frambrook) {
    apply(v.TitleField, field(f, 1), fontSize(field(f, 7)), "OutlineFont", "OutlineFontSize");
    apply(v.SceneField, field(f, 1), fontSize(field(f, 7)), "OutlineFont", "OutlineFontSize");
    apply(v.ScriptField, field(f, 2), fontSize(field(f, 8)), "ScriptFont", "ScriptFontSize");
    apply(v.NotesField, field(f, 3), fontSize(field(f, 9)), "NotesFont", "NotesFontSize");
    apply(v.GlossaryField, field(f, 4), fontSize(field(f, 10)), "GlossaryFont", "GlossaryFontSize");
    v.ScratchPadFont = fontOr(field(f, 5), "ScratchPadFont");
    v.ScratchPadScriptFont = fontOr(field(f, 6), "ScriptFont");
    const int plain = fontSize(field(f, 11)), script = fontSize(field(f, 12));
    v.ScratchPadFontSize = plain > 0 ? plain : settingSize("ScratchPadFontSize");
    v.ScratchPadScriptFontSize = script > 0 ? script : settingSize("ScriptFontSize");
    return;
  }
  if (!section.isEmpty()) {
    apply(v.TitleField, field(f, 1), fontSize(field(f, 5)), "OutlineFont", "OutlineFontSize");
    apply(v.SceneField, field(f, 1), fontSize(field(f, 5)), "OutlineFont", "OutlineFontSize");
    apply(v.ScriptField, field(f, 2), fontSize(field(f, 6)), "ScriptFont", "ScriptFontSize");
    apply(v.NotesField, field(f, 3), fontSize(field(f, 7)), "NotesFont", "NotesFontSize");
    apply(v.GlossaryField, QString(), 0, "GlossaryFont", "GlossaryFontSize");
    apply(v.ScratchPadField, QString(), 0, "ScratchPadFont", "ScratchPadFontSize");
  } else {
    apply(v.TitleField, QString(), 0, "OutlineFont", "OutlineFontSize");
    apply(v.SceneField, QString(), 0, "OutlineFont", "OutlineFontSize");
    apply(v.ScriptField, QString(), 0, "ScriptFont", "ScriptFontSize");
    apply(v.NotesField, QString(), 0, "NotesFont", "NotesFontSize");
    apply(v.GlossaryField, QString(), 0, "GlossaryFont", "GlossaryFontSize");
    apply(v.TPField, QString(), 0, "ScriptFont", "ScriptFontSize");
    apply(v.ScratchPadField, QString(), 0, "ScratchPadFont", "ScratchPadFontSize");
  }
  v.ScratchPadFont = settingFont("ScratchPadFont");
  v.ScratchPadFontSize = settingSize("ScratchPadFontSize");
  v.ScratchPadScriptFont = settingFont("ScriptFont");
  v.ScratchPadScriptFontSize = settingSize("ScriptFontSize");
}

// ---- Section 8 ----

QString defaultTitlePageText() {
  const QString cr(edittext::CR);
  return cr.repeated(6) + QStringLiteral("Project Title") + cr.repeated(2) + QStringLiteral("by") + cr.repeated(2) +
         QStringLiteral("Project Author") + cr.repeated(22) + QStringLiteral("DRAFT #") + cr +
         QStringLiteral("\u00A9 Draft Date") + cr.repeated(7) + QStringLiteral("Name") + cr +
         QStringLiteral("Address") + cr + QStringLiteral("Phone") + cr + QStringLiteral("Email");
}

QString defaultTitlePageStyle() {
  const QString text = defaultTitlePageText();
  QString style;
  for (int i = 0; i < text.size(); ++i) {
    if (text.at(i) != edittext::CR) continue;
    const int position = i + 1;
    style += QString::number(position) + QLatin1Char('|') +
             (position <= 87 ? QStringLiteral("00000000000011100000.000.00") : QStringLiteral("00000000000001100000.000.00")) +
             QChar(0x00AC);
  }
  return style;
}

void setTitlePage(ProjectViews& v, const QString& section) {
  TW_TRAIL("OutlineWindow.setTitlePage");
  CanvasField* tp = v.TPField;
  if (!tp) return;
  tp->updateBackground = true;
  const PrefContainer& p = prefs();
  if (!section.isEmpty()) {
    const QStringList f = section.split(kTab);
    const int most = inchesAsPixels(kTitlePageMarginHighInches);
    tp->LeftMargin = ProjectFile::boundedNumber(field(f, 5), 0, most, inchesAsPixels(0.75));
    tp->RightMargin = ProjectFile::boundedNumber(field(f, 6), 0, most, inchesAsPixels(0.75));
    tp->TopMargin = ProjectFile::boundedNumber(field(f, 7), 0, most, inchesAsPixels(0.88));
    tp->BottomMargin = ProjectFile::boundedNumber(field(f, 8), 0, most, inchesAsPixels(0.88));
    if (tp->myRuler) tp->myRuler->rulerWidth = tp->PageWidth;
    const QString text = UtilityModule::convertText(field(f, 1));
    // A page stored without a font is drawn in the one a new title page gets: the script's.
    const QString font = field(f, 3).trimmed().isEmpty() ? p.GetString(QStringLiteral("ScriptFont")).trimmed() : field(f, 3);
    tp->TextFont = font.isEmpty() ? QStringLiteral("Courier") : font;
    const int size = fontSize(field(f, 4)), setting = fontSize(p.GetString(QStringLiteral("ScriptFontSize")));
    tp->TextSize = size > 0 ? size : (setting > 0 ? setting : kDefaultFontSize);
    tp->createFontArrays();
    tp->setTextAndStyle(text, field(f, 2));
    const int caret = number(field(f, 9));
    const int end = int(tp->Text.size()) + 1;
    tp->SelStart = caret <= 0 ? 1 : std::min(caret, end);
    return;
  }
  tp->LeftMargin = tp->RightMargin = inchesAsPixels(0.75);
  tp->TopMargin = tp->BottomMargin = inchesAsPixels(0.88);
  if (tp->myRuler) tp->myRuler->rulerWidth = tp->PageWidth;
  tp->PageView = p.GetBoolean(QStringLiteral("PageView"));
  tp->ShowPageBreak = p.GetBoolean(QStringLiteral("ShowPageBreak"));
  tp->setTextAndStyle(UtilityModule::convertText(defaultTitlePageText()), defaultTitlePageStyle());
  tp->SelStart = 7;
  Methods::ProjectModified = false;
}

}  // namespace ProjectSections
