#include "dialogs/PrefsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <utility>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/SelectColorBevel.h"
#include "dialogs/DialogKit.h"
#include "dialogs/FieldEditShortcuts.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FileDialogs.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "spelling/SpellingModule.h"
#include "undo/UndoableListbox.h"

namespace {

namespace Char = Keyboard::Char;

QPointer<PrefsWindow>& openDialog() {
  static QPointer<PrefsWindow> dialog;
  return dialog;
}

QString latin(const char* text) { return QString::fromUtf8(text); }

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

// Texts that Qt shows as they are (labels without a buddy, menu rows) show "&&" as "&".
QString shown(const char* text) { return latin(text).replace(QStringLiteral("&&"), QStringLiteral("&")); }

// The panel's place in the window: the pages' controls are given in window coordinates.
constexpr int kPanelLeft = 170, kPanelTop = 10;

struct Check {
  const char* name;
  const char* caption;
  int page;
  int left, top, width, height;
  const char* key;
};

// The check boxes, each with its setting; all are on when built but "ImportSlugCheckBox".
const Check kChecks[] = {
    {"TipsCheckbox", "Tips on First Add Step of each Session", 0, 187, 63, 255, 20, "Tips"},
    {"AutoSaveCheckbox", "Auto-Save every", 0, 187, 87, 120, 20, "AutoSave"},
    {"askSaveCheckbox", "Ask before Auto-Save", 0, 187, 111, 216, 20, "askAutoSave"},
    {"LoadLastProjectCheckbox", "Load Last Project on Startup", 0, 187, 135, 303, 20, "OpenLastProject"},
    {"backupCheckbox", "Auto-Backup", 0, 187, 183, 216, 20, "autoBackup"},
    {"SoundCheckbox", "Play Sounds for Step Editing and Navigation", 0, 187, 207, 312, 20, "PlaySound"},
    {"updateCheckbox", "Check for Update every week", 0, 187, 231, 359, 21, "checkUpdate"},
    {"SmartReplaceCheckbox", "Smart Cut && Paste", 1, 187, 63, 258, 20, "SmartReplace"},
    {"OvertypeCheckbox", "Overtype Mode", 1, 187, 87, 258, 20, "Overtype"},
    {"autoFindCheckbox", "Continue Search after Find && Replace", 1, 187, 111, 250, 20, "AutoFind"},
    {"liveSpellCheckbox", "Check Spelling as you type", 1, 187, 135, 250, 20, "liveSpell"},
    {"UKVariationCheckbox", "Ignore UK English Spelling Variations", 1, 187, 159, 322, 20, "IgnoreUKVariations"},
    {"scriptPasteCheckbox", "Paste As Script when in Script Mode", 1, 187, 183, 331, 20, "scriptPaste"},
    {"retainFormatCheckbox", "Retain script format for element drag, cut && paste", 1, 187, 209, 360, 20,
     "retainFormat"},
    {"autoCapitalizeCheckbox", "Auto-capitalize first word of sentence", 1, 187, 235, 360, 20, "autoCapitalize"},
    {"autoCapitalizeExceptionCheckbox", "Except when directly preceded by Shot", 1, 206, 261, 323, 20,
     "autoCapitalizeException"},
    {"PageBreakCheckbox", "Show Page Break on Normal View", 4, 187, 60, 290, 20, "ShowPageBreak"},
    {"SmartBreaksCheckbox", "Break Dialogue && Action at Sentences", 4, 187, 84, 290, 20, "SmartBreaks"},
    {"ElementStyleCheckbox", "Reset Style for New Element", 4, 187, 108, 265, 20, "ResetElementStyle"},
    {"ResetHeadersCheckbox", "Headers && Footers", 4, 187, 179, 180, 20, "ResetHeaders"},
    {"MarginsCheckbox", "Margins", 4, 187, 203, 180, 20, "ResetMargins"},
    {"ElementsCheckbox", "Element Values", 4, 187, 227, 256, 20, "ResetElements"},
    {"ResetBreaksCheckbox", "Dialogue && Scene Breaks", 4, 187, 251, 250, 20, "ResetPageBreaks"},
    {"ACSlugCheckBox", "Scene Heading", 5, 187, 63, 254, 20, "ACSlug"},
    {"ACCharacterCheckbox", "Character", 5, 187, 87, 225, 20, "ACCharacter"},
    {"ACTransitionCheckbox", "Transition", 5, 187, 111, 225, 20, "ACTransition"},
    {"GuessCharacterCheckbox", "Guess Next Character", 5, 187, 135, 194, 20, "ACGuessCharacter"},
    {"ACExtensionCheckbox", "Tab from Character to Extension", 5, 187, 213, 254, 20, "ACExtension"},
    {"ACSeparatorCheckbox", "Add Time Separator to Location Auto-Complete", 5, 186, 237, 368, 20, "ACSeparator"},
    {"TitleACCheckbox", "Step Title Auto-Complete", 5, 187, 298, 250, 20, "TitleAC"},
    {"TitleACWindowCheckbox", "Step Title Auto-Complete Window", 5, 187, 322, 250, 20, "TitleACWindow"},
    {"ACWindowCheckbox", "Script Auto-Complete Window", 5, 187, 346, 250, 20, "ACWindow"},
    {"ImportSlugCheckBox", "Consider \"BACK TO...\"  Scene Heading", 6, 187, 63, 300, 20, "ImportSlug"},
    {"exportFileCheckbox", "Open file after Export", 6, 187, 139, 197, 20, "launchExport"},
};

struct Label {
  const char* name;
  const char* text;
  int page;
  int left, top, width, height;
  int size;  // 0: the default size
  bool multiline;
};

const Label kLabels[] = {
    {"showStatic", "General Options", 0, 187, 24, 100, 20, 0, false},
    {"minutesStatic", "minutes", 0, 376, 87, 70, 20, 0, false},
    {"recentStatic", "Recent File Menu:", 0, 187, 159, 113, 20, 12, false},
    {"editStatic", "Editing Options", 1, 187, 24, 150, 20, 0, false},
    {"directoryStatic", "Default Locations", 2, 187, 24, 164, 20, 0, false},
    {"projectStatic", "Project Directory:", 2, 187, 63, 250, 20, 12, false},
    {"backupStatic", "Auto-Backup Directory", 2, 187, 129, 200, 20, 12, false},
    {"fontStatic", "Default Fonts && Sizes", 3, 187, 24, 203, 21, 0, false},
    {"outlineFontStatic", "Outline", 3, 187, 64, 70, 20, 12, false},
    {"scriptFontStatic", "Script", 3, 187, 97, 70, 20, 12, false},
    {"notesFontStatic", "Notes", 3, 187, 130, 70, 20, 12, false},
    {"glossaryFontStatic", "Glossary", 3, 187, 163, 70, 20, 12, false},
    {"ScratchPadFontStatic", "Scratch Pad", 3, 187, 196, 70, 20, 12, false},
    {"PVSizeStatic1", "System Display", 3, 187, 243, 111, 20, 12, false},
    {"PVSizeStatic11",
     "Choose the default font you wish to display for your outline list and other frequently used text fields.", 3,
     187, 275, 347, 36, 12, true},
    {"scriptStatic", "Script Options", 4, 187, 24, 203, 20, 0, false},
    {"resetStatic", "Reset on New Project", 4, 187, 140, 180, 20, 0, false},
    {"autoCompleteStatic", "Auto-Complete", 5, 187, 24, 203, 20, 0, false},
    {"optionsStatic", "Options", 5, 187, 174, 100, 20, 0, false},
    {"colorStatic", "Text Color", 5, 187, 270, 66, 20, 0, false},
    {"importStatic", "Import", 6, 187, 24, 203, 20, 0, false},
    {"exportStatic", "Export", 6, 187, 100, 197, 20, 0, false},
    {"StaticText6", "HTML, PDF && Rich Text Encoding", 6, 187, 171, 312, 20, 0, false},
    {"StaticText7", "Plain Text Encoding", 6, 187, 228, 282, 20, 0, false},
    {"StaticText8",
     "* Select unicode to share a plain text document with Windows computers or systems in other languages to "
     "ensure accented and special characters display correctly.",
     6, 187, 290, 360, 51, 0, true},
};

struct Separator {
  const char* name;
  int page;
  int top, width;
};

const Separator kSeparators[] = {
    {"Separator1", 0, 45, 360}, {"Separator2", 1, 45, 360},  {"Separator12", 2, 45, 361}, {"Separator3", 3, 45, 360},
    {"Separator13", 3, 264, 360}, {"Separator5", 4, 45, 360}, {"Separator4", 4, 161, 360}, {"Separator7", 5, 45, 360},
    {"Separator8", 5, 195, 360}, {"Separator10", 6, 45, 360}, {"Separator11", 6, 121, 360},
};

const char* const kPageRows[] = {"General",        "Editing",       "File Locations", "Fonts & Sizes",
                                 "Script Options", "Auto-Complete", "Import & Export"};
const char* const kSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"};

// The menus chosen by row index, with the row a stored index outside the rows falls back to.
struct IndexMenu {
  const char* key;
  int defaultRow;
};

PrefContainer& store() {
  PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store"));
  return *prefs;
}

// A list's font as the settings name it: "System" for the desktop's interface font.
QString listFontName(const QWidget* list) {
  const QVariant named = list->property("TextFont");
  if (named.isValid()) return named.toString();
  return list->font().family() == QApplication::font().family() ? QStringLiteral("System") : list->font().family();
}

void setListFont(QWidget* list, const QString& name) {
  QFont font = list->font();
  font.setFamily(name == QLatin1String("System") ? QApplication::font().family() : name);
  list->setFont(font);
  list->setProperty("TextFont", name);
}

}  // namespace

const std::vector<PrefsWindow::Encoding>& PrefsWindow::encodings() {
  static const std::vector<Encoding> rows = {
      {"Windows Latin (West European)", 1252},
      {"Windows Latin (Central && East European)", 1250},
      {"Windows Arabic", 1256},
      {"Windows Baltic", 1257},
      {"Windows Cyrillic", 1251},
      {"Windows Greek", 1253},
      {"Windows Hebrew", 1255},
      {"Windows Korean (Johab)", 1361},
      {"Windows Thai", 874},
      {"Windows Turkish", 1254},
      {"Windows Vietnamese", 1258},
      {"Mac Roman (West European)", 10000},
      {"Mac Roman (Central && East European)", 10029},
      {"Mac Arabic", 10004},
      {"Mac Chinese Traditional", 10002},
      {"Mac Chinese Simplified", 10008},
      {"Mac Croatian", 10082},
      {"Mac Cyrillic", 10007},
      {"Mac Hebrew", 10005},
      {"Mac Greek", 10006},
      {"Mac Icelandic", 10079},
      {"Mac Japanese", 10001},
      {"Mac Korean", 10003},
      {"Mac Romanian", 10010},
      {"Mac Thai", 10021},
      {"Mac Turkish", 10081},
  };
  return rows;
}

// ---- Making and finding the dialog ----

PrefsWindow* PrefsWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](PrefsWindow* d) { d->UndoWindow::Event_Open(); });
}

bool PrefsWindow::exists() { return !openDialog().isNull(); }

PrefsWindow::PrefsWindow(QWidget* parent) : PaletteHidingDialog(parent), UndoWindow(0) {
  DialogKit::frameDialog(this, "PrefsWindow", QStringLiteral("Preferences"), 574, 426);
  buildControls();
  Open = [this] { Event_Open(); };
}

PrefsWindow::~PrefsWindow() = default;

QCheckBox* PrefsWindow::checkbox(const QString& name) const { return findChild<QCheckBox*>(name); }

void PrefsWindow::buildControls() {
  auto name = [](QWidget* w, const char* n) { w->setObjectName(latin(n)); };

  PrefsPanel = new PagePanel(this);
  name(PrefsPanel, "PrefsPanel");
  PrefsPanel->setGeometry(kPanelLeft, kPanelTop, 394, 378);
  QWidget* pages[7];
  for (int i = 0; i < 7; ++i) {
    pages[i] = new QWidget(PrefsPanel);
    pages[i]->setObjectName(QStringLiteral("PrefsPage%1").arg(i + 1));
    PrefsPanel->addWidget(pages[i]);
  }
  // A page's control by its window rectangle.
  auto at = [](int left, int top, int width, int height) {
    return QRect(left - kPanelLeft, top - kPanelTop, width, height);
  };

  for (const Label& l : kLabels) {
    QLabel* label = DialogKit::label(pages[l.page], l.name, shown(l.text), at(l.left, l.top, l.width, l.height), l.size);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(l.multiline);
    label->setAlignment(Qt::AlignLeft | (l.multiline ? Qt::AlignTop : Qt::AlignVCenter));
  }
  for (const Separator& s : kSeparators) DialogKit::separator(pages[s.page], s.name, at(187, s.top, s.width, 4));
  for (const Check& c : kChecks) {
    QCheckBox* box = DialogKit::check(pages[c.page], c.name, latin(c.caption), at(c.left, c.top, c.width, c.height));
    box->setChecked(QLatin1String(c.name) != QLatin1String("ImportSlugCheckBox"));
  }
  checkbox(QStringLiteral("SmartReplaceCheckbox"))->setToolTip(QStringLiteral("Adds and removes spaces automatically"));
  checkbox(QStringLiteral("OvertypeCheckbox"))->setToolTip(QStringLiteral("Enables Insert key to Overtype text"));
  AutoSaveCheckbox = checkbox(QStringLiteral("AutoSaveCheckbox"));
  autoCapitalizeCheckbox = checkbox(QStringLiteral("autoCapitalizeCheckbox"));
  autoCapitalizeExceptionCheckbox = checkbox(QStringLiteral("autoCapitalizeExceptionCheckbox"));
  liveSpellCheckbox = checkbox(QStringLiteral("liveSpellCheckbox"));
  UKVariationCheckbox = checkbox(QStringLiteral("UKVariationCheckbox"));

  auto menu = [&](const char* n, int page, int left, int top, int width, const QStringList& rows, int row, int size) {
    auto* m = new QComboBox(pages[page]);
    name(m, n);
    m->addItems(rows);
    m->setCurrentIndex(row);
    m->setGeometry(at(left, top, width, 20));
    if (size > 0) DialogKit::setPixelFont(m, size);
    return m;
  };
  QStringList sizes;
  for (const char* s : kSizes) sizes << latin(s);
  AutoSaveMenu = menu("AutoSaveMenu", 0, 312, 87, 55, {"5", "10", "15", "20", "30", "40", "60"}, 0, 0);
  AutoSaveMenu->setEnabled(false);
  QStringList recents;
  for (int i = 0; i <= 10; ++i) recents << QString::number(i);
  RecentsMenu = menu("RecentsMenu", 0, 312, 159, 55, recents, 0, 12);
  const int fontTops[] = {63, 96, 129, 162, 195};
  QComboBox** fontMenus[] = {&OutlineFontMenu, &ScriptFontMenu, &NotesFontMenu, &GlossaryFontMenu, &ScratchPadFontMenu};
  QComboBox** sizeMenus[] = {&OutlineSizeMenu, &ScriptSizeMenu, &NotesSizeMenu, &GlossarySizeMenu, &ScratchPadSizeMenu};
  const char* fontNames[] = {"OutlineFontMenu", "ScriptFontMenu", "NotesFontMenu", "GlossaryFontMenu",
                             "ScratchPadFontMenu"};
  const char* sizeNames[] = {"OutlineSizeMenu", "ScriptSizeMenu", "NotesSizeMenu", "GlossarySizeMenu",
                             "ScratchPadSizeMenu"};
  for (int i = 0; i < 5; ++i) {
    *fontMenus[i] = menu(fontNames[i], 3, 270, fontTops[i], 150, {}, -1, 12);
    *sizeMenus[i] = menu(sizeNames[i], 3, 440, fontTops[i], 50, sizes, 4, 12);
  }
  DefaultFontRadioButton =
      DialogKit::radio(pages[3], "DefaultFontRadioButton", QStringLiteral("Default"), at(187, 317, 80, 20), 0);
  DefaultFontRadioButton->setChecked(true);
  CustomFontRadioButton =
      DialogKit::radio(pages[3], "CustomFontRadioButton", QStringLiteral("Custom:"), at(279, 317, 73, 20), 0);
  DefaultFontMenu = menu("DefaultFontMenu", 3, 358, 317, 150, {}, -1, 12);
  DefaultFontMenu->setEnabled(false);
  ExportEncodingMenu = menu("ExportEncodingMenu", 6, 187, 195, 360, {}, -1, 0);
  PlainTextEncodingMenu =
      menu("PlainTextEncodingMenu", 6, 187, 252, 360, {QStringLiteral("Mac Roman (Default)"), QStringLiteral("Unicode")},
           0, 0);

  auto folderField = [&](const char* n, int top) {
    CanvasField* f = DialogKit::lineField(pages[2], n, at(187, top, 300, 22), 100);
    f->Styled = false;
    f->ReadOnly = false;
    f->AllowOverType = true;
    f->SmartReplace = true;
    f->Undoable = true;
    f->ContextMenu = true;
    f->EditMenu = true;
    f->UndoRedoMenu = true;
    f->Padding = 10;
    // Tab reaches the field, whose key handler moves on to the other folder field.
    f->AcceptTabs = true;
    return f;
  };
  auto browse = [&](const char* n, int top, const char* tip) {
    auto* b = new QToolButton(pages[2]);
    name(b, n);
    b->setText(QStringLiteral("..."));
    QFont f = b->font();
    f.setBold(true);
    f.setPixelSize(12);
    b->setFont(f);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(latin(tip));
    b->setGeometry(at(500, top, 22, 22));
    return b;
  };
  SaveDirectoryField = folderField("SaveDirectoryField", 87);
  SaveDirectoryButton = browse("SaveDirectoryButton", 87, "Browse System Folders");
  BackupField = folderField("BackupField", 153);
  DefaultTemplateButton1 = browse("DefaultTemplateButton1", 153, "Browse Templates");

  ACColorButton = new SelectColorBevel(pages[5]);
  name(ACColorButton, "ACColorButton");
  ACColorButton->setGeometry(at(265, 270, 50, 22));
  ResetColorButton = DialogKit::button(pages[5], "ResetColorButton", QStringLiteral("Reset"), at(330, 270, 60, 22), 12);
  ResetColorButton->setToolTip(QStringLiteral("Reset Auto-Complete Color"));

  CancelButton = DialogKit::button(this, "CancelButton", QStringLiteral("&Cancel"), {416, 392, 68, 20});
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {496, 392, 68, 20});
  OKButton->setDefault(true);

  PrefsListbox = new ListBox(1, this);
  name(PrefsListbox, "PrefsListbox");
  PrefsListbox->setGeometry(10, 10, 150, 370);
  DialogKit::setPixelFont(PrefsListbox, 12);
  PrefsListbox->setHeaderHidden(true);
  PrefsListbox->setRootIsDecorated(false);
  PrefsListbox->setSelectionMode(QAbstractItemView::SingleSelection);
  PrefsListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PrefsListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  PrefsListbox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  PrefsListbox->setAttribute(Qt::WA_MacShowFocusRect, false);
  for (const char* row : kPageRows) PrefsListbox->AddRow(latin(row));
  PrefsListbox->setUniformRowHeights(true);
  for (int row = 0; row < PrefsListbox->ListCount(); ++row)
    PrefsListbox->listModel()->item(row)->setSizeHint(QSize(150, 20));

  // The focus order: the pages' controls top to bottom, then OK, Cancel and the page list.
  QList<QWidget*> order;
  for (QWidget* page : pages) {
    QList<QWidget*> onPage;
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->focusPolicy() & Qt::TabFocus) onPage.append(w);
    std::stable_sort(onPage.begin(), onPage.end(),
                     [](QWidget* a, QWidget* b) { return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x()); });
    order += onPage;
  }
  order << OKButton << CancelButton << PrefsListbox;
  for (qsizetype i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);

  // Handlers join only now: building the controls raised none.
  connect(AutoSaveCheckbox, &QCheckBox::toggled, this, [this] { AutoSaveCheckbox_Action(); });
  connect(autoCapitalizeCheckbox, &QCheckBox::toggled, this, [this] { autoCapitalizeCheckbox_Action(); });
  connect(DefaultFontRadioButton, &QRadioButton::clicked, this, [this] { DefaultFontRadioButton_Action(); });
  connect(CustomFontRadioButton, &QRadioButton::clicked, this, [this] { CustomFontRadioButton_Action(); });
  connect(ResetColorButton, &QPushButton::clicked, this, [this] { ResetColorButton_Action(); });
  connect(SaveDirectoryButton, &QToolButton::clicked, this, [this] { SaveDirectoryButton_Action(); });
  connect(DefaultTemplateButton1, &QToolButton::clicked, this, [this] { DefaultTemplateButton1_Action(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  SaveDirectoryField->KeyDown = [this](CanvasField*, const QString& key) { SaveDirectoryField_KeyDown(key); };
  BackupField->KeyDown = [this](CanvasField*, const QString& key) { BackupField_KeyDown(key); };
  // Escape is the dialog's Cancel, also from inside a folder field.
  for (CanvasField* field : {SaveDirectoryField, BackupField})
    field->KeyNotValid = [](CanvasField*, const QString& key) { return is(key, Char::Escape); };
  SaveDirectoryField->GotFocus = [this](CanvasField* f) { deselect(f); };
  BackupField->GotFocus = [this](CanvasField* f) { deselect(f); };
  // The selected row shows a blue gradient and white text, with or without the focus.
  PrefsListbox->CellBackgroundPaint = [this](QPainter& g, int row, int) {
    if (row < PrefsListbox->ListCount() && row == PrefsListbox->ListIndex())
      UtilityModule::DrawGradient(g, 0, 20, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), -1, 0);
    return true;
  };
  PrefsListbox->CellTextPaint = [this](QPainter& g, int row, int, int, int) {
    if (row == PrefsListbox->ListIndex()) g.setPen(Qt::white);
    return false;
  };
  connect(PrefsListbox->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { PrefsListbox_Change(); });
  FieldEditShortcuts::install(this, this);
  // The list opens on the first page.
  PrefsListbox->setListIndex(0);
}

// ---- Opening ----

void PrefsWindow::Event_Open() {
  for (CanvasField* field : {SaveDirectoryField, BackupField})
    if (!field->isOpened()) field->Event_Open();
  {
    QFont f = PrefsListbox->font();
    f.setFamily(QApplication::font().family());
    PrefsListbox->setFont(f);
  }
  buildEncodingMenu();
  setFonts();
  setPrefs();
}

void PrefsWindow::buildEncodingMenu() {
  TW_TRAIL("PrefsWindow.buildEncodingMenu");
  ExportEncodingMenu->clear();
  for (const Encoding& e : encodings()) {
    ExportEncodingMenu->addItem(shown(e.text));
    ExportEncodingMenu->setItemData(ExportEncodingMenu->count() - 1, QString::number(e.codePage));
  }
  // The load chooses the row.
  ExportEncodingMenu->setCurrentIndex(-1);
}

void PrefsWindow::setFonts() {
  TW_TRAIL("PrefsWindow.setFonts");
  const PrefContainer& p = store();
  QComboBox* menus[] = {OutlineFontMenu, ScriptFontMenu, NotesFontMenu, GlossaryFontMenu, ScratchPadFontMenu,
                        DefaultFontMenu};
  const char* keys[] = {"OutlineFont", "ScriptFont", "NotesFont", "GlossaryFont", "ScratchPadFont", "DSFont"};
  QString stored[6];
  for (int m = 0; m < 6; ++m) stored[m] = p.GetString(latin(keys[m]));
  for (QComboBox* menu : menus) {
    menu->addItems(Methods::FontsArray);
    menu->setCurrentIndex(-1);
  }
  bool found[6] = {};
  int left = 6;
  for (int i = 0; i < Methods::FontsArray.size() && left > 0; ++i)
    for (int m = 0; m < 6; ++m)
      if (!found[m] && Methods::FontsArray[i].compare(stored[m], Qt::CaseInsensitive) == 0) {
        menus[m]->setCurrentIndex(i);
        found[m] = true;
        --left;
      }
  for (int m = 0; m < 6; ++m) {
    if (found[m]) continue;
    for (int fallback : {Methods::ArialIndex, Methods::TimesIndex, Methods::SystemIndex})
      if (fallback >= 0 && fallback < menus[m]->count()) {
        menus[m]->setCurrentIndex(fallback);
        break;
      }
  }
  const bool useDefault = p.GetBoolean(QStringLiteral("UseDefaultSystemFont")) || !found[5];
  DefaultFontRadioButton->setChecked(useDefault);
  CustomFontRadioButton->setChecked(!useDefault);
  DefaultFontMenu->setEnabled(!useDefault);
  for (QComboBox* menu : {OutlineSizeMenu, ScriptSizeMenu, NotesSizeMenu, GlossarySizeMenu, ScratchPadSizeMenu})
    for (int row = 0; row < menu->count() && row < int(std::size(kSizes)); ++row)
      menu->setItemData(row, latin(kSizes[row]));
}

void PrefsWindow::setPrefs() {
  TW_TRAIL("PrefsWindow.setPrefs");
  const PrefContainer& p = store();
  // A stored index outside the menu's rows shows the setting's default row.
  auto byIndex = [&](QComboBox* menu, const char* key, int defaultRow) {
    const int value = p.GetInteger(latin(key));
    menu->setCurrentIndex(value >= 0 && value < menu->count() ? value : defaultRow);
  };
  byIndex(RecentsMenu, "MaxRecents", 4);
  const int codePage = p.GetInteger(QStringLiteral("ExportEncoding"));
  for (int row = 0; row < ExportEncodingMenu->count(); ++row)
    if (ExportEncodingMenu->itemData(row).toString().toInt() == codePage) {
      ExportEncodingMenu->setCurrentIndex(row);
      break;
    }
  byIndex(PlainTextEncodingMenu, "PlainTextEncoding", 0);
  for (const Check& c : kChecks) checkbox(latin(c.name))->setChecked(p.GetBoolean(latin(c.key)));
  autoCapitalizeExceptionCheckbox->setEnabled(autoCapitalizeCheckbox->isChecked());
  byIndex(AutoSaveMenu, "AutoSaveIndex", 1);
  AutoSaveMenu->setEnabled(AutoSaveCheckbox->isChecked());
  auto folder = [&](CanvasField* field, const char* key, const QString& current) {
    const QString path = Methods::resolveSaveInfo(p.GetString(latin(key)));
    // A stored path is shown whole: typing alone is held to the field's limit.
    const int limit = std::exchange(field->Limit, 0);
    field->setText(QDir::toNativeSeparators(path.isEmpty() ? current : path), false);
    field->Limit = limit;
  };
  folder(SaveDirectoryField, "SaveToDirectory", Methods::ProjectFolder);
  folder(BackupField, "BackupDirectory", Methods::BackupFolder);
  const char* sizeKeys[] = {"OutlineFontSize", "ScriptFontSize", "NotesFontSize", "GlossaryFontSize",
                            "ScratchPadFontSize"};
  QComboBox* sizeMenus[] = {OutlineSizeMenu, ScriptSizeMenu, NotesSizeMenu, GlossarySizeMenu, ScratchPadSizeMenu};
  for (int m = 0; m < 5; ++m) {
    const int size = p.GetInteger(latin(sizeKeys[m]));
    for (int row = 0; row < sizeMenus[m]->count(); ++row)
      if (sizeMenus[m]->itemData(row).toString().toInt() == size) sizeMenus[m]->setCurrentIndex(row);
  }
  ACColorButton->SetColor(p.GetColor(QStringLiteral("ACColor")));
}

// ---- The page list ----

void PrefsWindow::PrefsListbox_Change() {
  if (PrefsListbox->ListCount() == 0) return;
  const int row = PrefsListbox->ListIndex();
  if (row < 0) {
    PrefsListbox->setListIndex(lastIndex);
    return;
  }
  PrefsPanel->setValue(row);
  lastIndex = row;
  PrefsListbox->viewport()->update();
  if (row == 2) SaveDirectoryField->setFocus(Qt::OtherFocusReason);
}

// ---- Controls that follow a switch ----

void PrefsWindow::AutoSaveCheckbox_Action() { AutoSaveMenu->setEnabled(AutoSaveCheckbox->isChecked()); }

void PrefsWindow::autoCapitalizeCheckbox_Action() {
  autoCapitalizeExceptionCheckbox->setEnabled(autoCapitalizeCheckbox->isChecked());
}

void PrefsWindow::DefaultFontRadioButton_Action() {
  if (DefaultFontRadioButton->isChecked()) DefaultFontMenu->setEnabled(false);
}

void PrefsWindow::CustomFontRadioButton_Action() {
  if (CustomFontRadioButton->isChecked()) DefaultFontMenu->setEnabled(true);
}

void PrefsWindow::ResetColorButton_Action() { ACColorButton->SetColor(QColor(128, 128, 128)); }

// ---- The folder fields ----

void PrefsWindow::SaveDirectoryField_KeyDown(const QString& key) {
  if (is(key, Char::Return) || is(key, Char::Tab)) BackupField->setFocus(Qt::TabFocusReason);
}

void PrefsWindow::BackupField_KeyDown(const QString& key) {
  if (is(key, Char::Return) || is(key, Char::Tab)) SaveDirectoryField->setFocus(Qt::TabFocusReason);
}

void PrefsWindow::SaveDirectoryButton_Action() {
  chooseFolder(SaveDirectoryField, QStringLiteral("Choose where to save your project files"));
}

void PrefsWindow::DefaultTemplateButton1_Action() {
  chooseFolder(BackupField, QStringLiteral("Choose where to backup your project files"));
}

void PrefsWindow::chooseFolder(CanvasField* field, const QString& prompt) {
  platform::FileDialogRequest request;
  request.title = QStringLiteral("Select Directory");
  const QString chosen = platform::getExistingDirectory(request, prompt);
  if (chosen.isEmpty()) return;
  field->setSelection(1, int(field->Text.size()), false);
  // A chosen path goes in whole: the limit is for typing, and a cut path would name another folder.
  const int limit = std::exchange(field->Limit, 0);
  try {
    field->Insert(QDir::toNativeSeparators(chosen), QString(), true);
  } catch (...) {
    field->Limit = limit;
    throw;
  }
  field->Limit = limit;
}

void PrefsWindow::deselect(CanvasField* field) {
  TW_TRAIL("PrefsWindow.deselect");
  for (CanvasField* other : {SaveDirectoryField, BackupField}) {
    if (other == field) continue;
    other->DeselectText();
    other->drawTextPic();
  }
}

// ---- OK and Cancel ----

void PrefsWindow::OKButton_Action() {
  if (!savePrefs()) return;
  accept();
}

void PrefsWindow::CancelButton_Action() { reject(); }

void PrefsWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    UndoWindow::Event_Close();
  }
  PaletteHidingDialog::done(result);
}

void PrefsWindow::saveFolder(CanvasField* field, const QString& key, QString& folder) {
  PrefContainer& p = store();
  const QString text = field->Text;
  auto keep = [&] { p.PutString(key, Methods::encodeSaveInfo(folder)); };
  if (text.trimmed().isEmpty()) {
    keep();
    return;
  }
  const QString path = QDir::cleanPath(QDir::fromNativeSeparators(text));
  const QFileInfo info(path);
  QString problem;
  if (!QDir::isAbsolutePath(path))
    problem = QStringLiteral("is not a full path");
  else if (info.exists() && !info.isDir())
    problem = QStringLiteral("names a file, not a folder");
  else if (!info.exists() && !QDir().mkpath(path))
    problem = QStringLiteral("could not be created");
  if (!problem.isEmpty()) {
    keep();
    UtilityModule::DisplayMessage(QStringLiteral("Folder Not Used"),
                                  QStringLiteral("\"") + text + QStringLiteral("\" ") + problem +
                                      QStringLiteral(". The folder in use stays as it was."),
                                  this);
    return;
  }
  const QString absolute = QFileInfo(path).absoluteFilePath();
  p.PutString(key, Methods::encodeSaveInfo(absolute));
  const QString resolved = Methods::resolveSaveInfo(Methods::encodeSaveInfo(absolute));
  if (!resolved.isEmpty()) folder = resolved;
}

bool PrefsWindow::savePrefs() {
  TW_TRAIL("savePrefs");
  PrefContainer& p = store();
  auto tick = [&](const char* key) {
    for (const Check& c : kChecks)
      if (QLatin1String(c.key) == QLatin1String(key)) return checkbox(latin(c.name))->isChecked();
    throw platform::NilObjectException(latin(key));
  };
  auto putTicks = [&](std::initializer_list<const char*> keys) {
    for (const char* key : keys) p.PutBoolean(latin(key), tick(key));
  };
  // A menu left with no row keeps the stored value.
  auto putIndex = [&](const char* key, const QComboBox* menu) {
    if (menu->currentIndex() >= 0) p.PutInteger(latin(key), menu->currentIndex());
  };
  auto putTag = [&](const char* key, const QComboBox* menu) {
    if (menu->currentIndex() >= 0) p.PutInteger(latin(key), menu->currentData().toString().toInt());
  };
  auto putText = [&](const char* key, const QComboBox* menu) {
    if (menu->currentIndex() >= 0 && !menu->currentText().isEmpty()) p.PutString(latin(key), menu->currentText());
  };

  saveFolder(SaveDirectoryField, QStringLiteral("SaveToDirectory"), Methods::ProjectFolder);
  saveFolder(BackupField, QStringLiteral("BackupDirectory"), Methods::BackupFolder);
  putTicks({"OpenLastProject", "autoBackup"});
  putIndex("MaxRecents", RecentsMenu);
  putTicks({"Tips", "launchExport"});
  putTag("ExportEncoding", ExportEncodingMenu);
  putIndex("PlainTextEncoding", PlainTextEncodingMenu);
  putTicks({"AutoSave", "askAutoSave"});
  putIndex("AutoSaveIndex", AutoSaveMenu);
  OutlineWindow* main = OutlineWindow::exists() ? OutlineWindow::instance() : nullptr;
  if (main) main->setAutoSave();

  putText("OutlineFont", OutlineFontMenu);
  putText("ScriptFont", ScriptFontMenu);
  putText("NotesFont", NotesFontMenu);
  putText("GlossaryFont", GlossaryFontMenu);
  putText("ScratchPadFont", ScratchPadFontMenu);
  putTag("OutlineFontSize", OutlineSizeMenu);
  putTag("ScriptFontSize", ScriptSizeMenu);
  putTag("NotesFontSize", NotesSizeMenu);
  putTag("GlossaryFontSize", GlossarySizeMenu);
  putTag("ScratchPadFontSize", ScratchPadSizeMenu);
  p.PutBoolean(QStringLiteral("UseDefaultSystemFont"), DefaultFontRadioButton->isChecked());
  putText("DSFont", DefaultFontMenu);
  if (main) applyListFont();

  putTicks({"ShowPageBreak", "ResetMargins", "SmartReplace", "Overtype", "ResetHeaders", "ResetPageBreaks",
            "ResetElements", "ResetElementStyle", "ImportSlug", "SmartBreaks", "AutoFind", "liveSpell", "scriptPaste",
            "retainFormat", "checkUpdate", "autoCapitalize", "autoCapitalizeException"});
  const bool ukBefore = p.GetBoolean(QStringLiteral("IgnoreUKVariations"));
  p.PutBoolean(QStringLiteral("IgnoreUKVariations"), UKVariationCheckbox->isChecked());
  if (ukBefore != UKVariationCheckbox->isChecked()) {
    SpellingModule::loadAdditions();
    if (Applied) Applied(QStringLiteral("spelling additions"));
  }
  putTicks({"ACSlug", "ACTransition", "ACCharacter", "ACGuessCharacter", "ACExtension", "ACSeparator", "ACWindow"});
  p.PutColor(QStringLiteral("ACColor"), ACColorButton->GetColor());
  putTicks({"TitleACWindow", "TitleAC"});
  p.PutBoolean(QStringLiteral("playSound"), tick("PlaySound"));
  if (main) applyEditors();

  if (!p.Write()) {
    UtilityModule::DisplayMessage(QStringLiteral("Preferences Not Saved"),
                                  QStringLiteral("The preference file could not be written. The settings take effect "
                                                 "now but will be lost when the program quits unless they can be "
                                                 "saved; press OK again to try once more."),
                                  this);
    return false;
  }
  return true;
}

// ---- Applying ----

void PrefsWindow::applyListFont() {
  const PrefContainer& p = store();
  OutlineWindow* main = OutlineWindow::instance();
  QWidget* lists[] = {main->OutlineList(), main->SceneList(), main->ScratchPadList()};
  const char* const names[] = {"OutlineList", "SceneList", "ScratchPadList"};
  for (QWidget* list : lists)
    if (!list) throw platform::NilObjectException(QStringLiteral("No list"));
  // The step list alone is compared: the three lists always share their font.
  const bool system = p.GetBoolean(QStringLiteral("UseDefaultSystemFont"));
  const QString wanted = system ? QStringLiteral("System") : p.GetString(QStringLiteral("DSFont"));
  if (listFontName(lists[0]) == wanted) return;
  for (QWidget* list : lists) setListFont(list, wanted);
  for (int i = 0; i < 3; ++i) {
    if (auto* view = qobject_cast<QAbstractItemView*>(lists[i])) view->viewport()->update();
    if (Applied) Applied(QStringLiteral("list ") + QLatin1String(names[i]));
  }
  Methods::ShowStatusBar(true);
  if (Applied) Applied(QStringLiteral("status bar"));
}

void PrefsWindow::applyEditors() {
  const PrefContainer& p = store();
  OutlineWindow* main = OutlineWindow::instance();
  CanvasField* title = main->TitleField();
  CanvasField* scene = main->SceneField();
  CanvasField* script = main->ScriptField();
  CanvasField* notes = main->NotesField();
  CanvasField* titlePage = main->TPField();
  CanvasField* pad = main->ScratchPadField();
  CanvasField* editors[] = {title, scene, script, notes, titlePage, pad};
  for (CanvasField* e : editors)
    if (!e) throw platform::NilObjectException(QStringLiteral("No editor"));
  auto ticked = [this](const char* name) { return checkbox(latin(name))->isChecked(); };

  CanvasFieldGlobals::ACSlug = ticked("ACSlugCheckBox");
  CanvasFieldGlobals::ACTransition = ticked("ACTransitionCheckbox");
  CanvasFieldGlobals::ACCharacter = ticked("ACCharacterCheckbox");
  CanvasFieldGlobals::ACGuessCharacter = ticked("GuessCharacterCheckbox");
  CanvasFieldGlobals::ACExtension = ticked("ACExtensionCheckbox");
  CanvasFieldGlobals::useACTimeSeparator = ticked("ACSeparatorCheckbox");
  CanvasFieldGlobals::ACColor = ACColorButton->GetColor();
  script->showACWindow = ticked("ACWindowCheckbox");
  title->showACWindow = ticked("TitleACWindowCheckbox");
  if (pad->ScriptFormat) pad->showACWindow = ticked("ACWindowCheckbox");

  bool titleMark = false, allMark = false, scriptMark = false, titlePageMark = false, padMark = false;
  if (title->AutoCompletable != ticked("TitleACCheckbox")) {
    title->AutoCompletable = ticked("TitleACCheckbox");
    titleMark = true;
  }
  if (title->liveSpell != liveSpellCheckbox->isChecked()) {
    for (CanvasField* e : editors) e->liveSpell = liveSpellCheckbox->isChecked();
    allMark = true;
  }
  const bool pageBreaks = p.GetBoolean(QStringLiteral("ShowPageBreak"));
  if (script->ShowPageBreak != pageBreaks) {
    for (CanvasField* e : {script, titlePage, pad}) e->ShowPageBreak = pageBreaks;
    Methods::ProjectModified = true;
    scriptMark = titlePageMark = padMark = true;
  }
  auto refresh = [this](CanvasField* e, bool full) {
    e->refreshField(full);
    if (Applied) Applied(QStringLiteral("refresh ") + e->objectName() + (full ? QStringLiteral(" full") : QString()));
  };
  if (allMark) {
    for (CanvasField* e : editors) refresh(e, true);
  } else {
    if (titleMark) refresh(title, false);
    if (scriptMark) refresh(script, false);
    if (titlePageMark) refresh(titlePage, false);
    if (padMark) refresh(pad, false);
  }
  const bool smartBreaks = p.GetBoolean(QStringLiteral("SmartBreaks"));
  if (script->SmartBreaks != smartBreaks) {
    script->SmartBreaks = smartBreaks;
    script->redrawField(true);
    if (Applied) Applied(QStringLiteral("rewrap ") + script->objectName());
    if (pad->ScriptFormat) {
      pad->SmartBreaks = smartBreaks;
      pad->redrawField(true);
      if (Applied) Applied(QStringLiteral("rewrap ") + pad->objectName());
    }
  }
  main->setFieldPrefs();
  if (scriptMark) Methods::setProxyIcon(false);
}

// ---- Inch fields ----

void PrefsWindow::FormatField(QLineEdit* field) {
  TW_TRAIL("PrefsWindow.FormatField");
  QString text = field->text();
  text.remove(QLatin1Char('"'));
  const double value = PrefContainer::readNumber(text);
  field->setText(QString::number(value, 'f', 2) + QLatin1Char('"'));
  if (!MouseDown) field->setSelection(0, int(field->text().size()));
  field->setFocus(Qt::OtherFocusReason);
}

bool PrefsWindow::validKey(QLineEdit* field, const QString& key) {
  TW_TRAIL("PrefsWindow.validKey");
  const QChar inch(34), point(46);
  const QString text = field->text();
  const int caret = field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
  const QString selected = field->selectedText();
  const int selLength = int(selected.size());
  const int length = int(text.size());
  const bool digit = key.size() == 1 && key.at(0).isDigit();
  const bool editKey = is(key, Char::Backspace) || is(key, Char::Left) || is(key, Char::Right) ||
                       is(key, Char::Home) || is(key, Char::End) || is(key, Char::Delete);
  auto replaceSelection = [&](const QString& with) {
    field->setSelection(caret, selLength);
    field->insert(with);
  };
  if (is(key, Char::Tab) || is(key, Char::Enter) || is(key, Char::Return)) return false;
  if (key == QString(point) && !text.contains(point)) {
    if (text.isEmpty() || (selLength >= 1 && selLength == length)) {
      field->setText(QStringLiteral("0."));
      field->setCursorPosition(2);
      return true;
    }
    if (caret == length - 1 && text.endsWith(inch)) {
      replaceSelection(QStringLiteral(".0"));
      return true;
    }
    if (caret == length && caret >= 2 && text.at(caret - 2) == inch) return true;
    return false;
  }
  if (key == QString(point)) {
    if (selLength > 0 && !selected.contains(point)) return true;
    if (selLength > 0) {
      if (selLength == length) {
        field->setText(QStringLiteral("0."));
        field->setCursorPosition(2);
        return true;
      }
      const int after = caret + selLength;
      return after < length && text.at(after) == inch;
    }
    return true;
  }
  if (key == QString(inch) && text.endsWith(point)) {
    replaceSelection(QStringLiteral("0") + inch);
    return true;
  }
  if (selLength >= 1 && selLength == length) return !(digit || editKey);
  if (key == QString(inch) && selLength > 0 && caret + selLength == length &&
      (selected.contains(inch) || !text.contains(inch)))
    return false;
  if (key == QString(inch)) return text.contains(inch) || caret != length || caret == 0;
  if (digit && !text.contains(inch) &&
      ((length == 4 && text.contains(point)) || (length == 3 && !text.contains(point))))
    return true;
  if (digit && text.endsWith(inch) && caret == length) return true;
  return !(digit || key == QString(inch) || editKey);
}
