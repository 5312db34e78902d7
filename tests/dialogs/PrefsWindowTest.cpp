// The Preferences dialog over the real main window: what a fresh store shows, page switching and
// the controls that follow a switch, OK through to the preference file and a restart, Cancel in
// its three forms, what OK makes take effect, stored values the dialog cannot show, the folder
// fields, a preference file that cannot be written, and the inch-field helpers.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/SelectColorBevel.h"
#include "dialogs/PrefsWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "../mainwindow/MainWindowFixture.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/FileDialogs.h"

namespace {

using mainwindowtest::MainWindowTest;

// The 53 settings the dialog edits.
const char* const kKeys[] = {
    "Tips", "launchExport", "autoCapitalize", "autoCapitalizeException", "AutoSave", "askAutoSave", "AutoFind",
    "liveSpell", "autoBackup", "scriptPaste", "retainFormat", "checkUpdate", "ShowPageBreak", "ResetHeaders",
    "ResetPageBreaks", "ResetMargins", "ResetElements", "ResetElementStyle", "ImportSlug", "SmartBreaks",
    "IgnoreUKVariations", "OpenLastProject", "SmartReplace", "Overtype", "PlaySound", "ACSlug", "ACTransition",
    "ACCharacter", "ACGuessCharacter", "ACExtension", "ACSeparator", "ACWindow", "TitleAC", "TitleACWindow",
    "MaxRecents", "ExportEncoding", "PlainTextEncoding", "AutoSaveIndex", "SaveToDirectory", "BackupDirectory",
    "OutlineFontSize", "ScriptFontSize", "NotesFontSize", "GlossaryFontSize", "ScratchPadFontSize", "ACColor",
    "OutlineFont", "ScriptFont", "NotesFont", "GlossaryFont", "ScratchPadFont", "DSFont", "UseDefaultSystemFont"};

class PrefsWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages.push_back(r); };
  }
  void TearDown() override {
    if (PrefsWindow::exists()) delete PrefsWindow::instance();
    Methods::msgBoxHook = nullptr;
    platform::folderDialogHook = nullptr;
    MainWindowTest::TearDown();
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }

  // The dialog as the getter leaves it, shown (not modal, so the test can drive it).
  PrefsWindow* open() {
    w = PrefsWindow::instance();
    w->Applied = [this](const QString& what) { applied << what; };
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    return w;
  }
  void page(int row) {
    const QRect r = w->PrefsListbox->visualRect(w->PrefsListbox->listModel()->index(row, 0));
    QTest::mouseClick(w->PrefsListbox->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
  }
  QCheckBox* box(const char* name) { return w->checkbox(QString::fromLatin1(name)); }
  void clickBox(const char* name) { QTest::mouseClick(box(name), Qt::LeftButton, {}, QPoint(8, 10)); }
  // Chooses a menu row with the keyboard, as a person does.
  void choose(QComboBox* menu, int row) {
    menu->setFocus(Qt::TabFocusReason);
    while (menu->currentIndex() < row) QTest::keyClick(menu, Qt::Key_Down);
    while (menu->currentIndex() > row) QTest::keyClick(menu, Qt::Key_Up);
    ASSERT_EQ(menu->currentIndex(), row);
  }
  void typeInto(CanvasField* field, const QString& text) {
    field->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    field->setSelection(1, int(field->Text.size()), true);
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
  }
  // OK pressed, and the closed dialog gone.
  void ok() {
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
    closeDown();
  }
  void closeDown() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QMap<QString, QString> stored() {
    QMap<QString, QString> out;
    for (const char* k : kKeys) out[QString::fromLatin1(k)] = prefs().GetString(QString::fromLatin1(k));
    return out;
  }
  QByteArray fileBytes() {
    QFile f(Methods::PreferenceFile);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  PrefsWindow* w = nullptr;
  QStringList applied;
  std::vector<Methods::MsgBoxRequest> messages;
};

}  // namespace

TEST_F(PrefsWindowTest, AFreshStoreOpensOnGeneralWithItsDefaults) {
  open();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Preferences"));
  EXPECT_EQ(w->size(), QSize(574, 426));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->OKButton->isDefault());
  EXPECT_EQ(w->PrefsPanel->Value(), 0);
  EXPECT_EQ(w->PrefsListbox->ListIndex(), 0);
  EXPECT_EQ(w->PrefsListbox->ListCount(), 7);
  EXPECT_EQ(w->PrefsListbox->Cell(3, 0), QStringLiteral("Fonts & Sizes"));

  ASSERT_EQ(w->ExportEncodingMenu->count(), 26);
  const auto& encodings = PrefsWindow::encodings();
  for (int row = 0; row < 26; ++row) {
    EXPECT_EQ(w->ExportEncodingMenu->itemData(row).toString(), QString::number(encodings[size_t(row)].codePage));
    EXPECT_EQ(w->ExportEncodingMenu->itemText(row),
              QString::fromUtf8(encodings[size_t(row)].text).replace(QStringLiteral("&&"), QStringLiteral("&")));
  }
  EXPECT_EQ(w->ExportEncodingMenu->itemText(1), QStringLiteral("Windows Latin (Central & East European)"));
  EXPECT_EQ(w->ExportEncodingMenu->itemData(8).toString(), QStringLiteral("874"));
  EXPECT_EQ(w->ExportEncodingMenu->currentIndex(), 11);
  EXPECT_EQ(w->ExportEncodingMenu->currentText(), QStringLiteral("Mac Roman (West European)"));
  EXPECT_EQ(w->PlainTextEncodingMenu->currentText(), QStringLiteral("Mac Roman (Default)"));

  for (QComboBox* m : {w->OutlineSizeMenu, w->ScriptSizeMenu, w->NotesSizeMenu, w->GlossarySizeMenu,
                       w->ScratchPadSizeMenu}) {
    EXPECT_EQ(m->currentText(), QStringLiteral("12")) << m->objectName().toStdString();
    EXPECT_EQ(m->itemData(10).toString(), QStringLiteral("24"));
  }
  EXPECT_EQ(w->AutoSaveMenu->currentText(), QStringLiteral("10"));
  EXPECT_TRUE(w->AutoSaveMenu->isEnabled());
  EXPECT_EQ(w->RecentsMenu->currentText(), QStringLiteral("4"));
  EXPECT_TRUE(w->DefaultFontRadioButton->isChecked());
  EXPECT_FALSE(w->CustomFontRadioButton->isChecked());
  EXPECT_FALSE(w->DefaultFontMenu->isEnabled());
  for (QComboBox* m : {w->OutlineFontMenu, w->NotesFontMenu, w->GlossaryFontMenu, w->ScratchPadFontMenu,
                       w->DefaultFontMenu})
    EXPECT_EQ(m->currentText(), QStringLiteral("Arial")) << m->objectName().toStdString();
  EXPECT_EQ(w->ScriptFontMenu->currentText(), QStringLiteral("Courier"));
  EXPECT_EQ(w->OutlineFontMenu->count(), Methods::FontsArray.size());
  EXPECT_TRUE(Methods::FontsArray.contains(QStringLiteral("System")));
  EXPECT_EQ(w->ACColorButton->GetColor(), QColor(128, 128, 128));
  EXPECT_EQ(QDir::fromNativeSeparators(w->SaveDirectoryField->Text), Methods::ProjectFolder);
  EXPECT_EQ(QDir::fromNativeSeparators(w->BackupField->Text), Methods::BackupFolder);

  const QList<QCheckBox*> boxes = w->findChildren<QCheckBox*>();
  EXPECT_EQ(boxes.size(), 34);
  for (QCheckBox* b : boxes)
    EXPECT_EQ(b->isChecked(), b->objectName() != QLatin1String("ImportSlugCheckBox")) << b->objectName().toStdString();
  // Captions show "&&" as "&"; so do labels and menu rows, which Qt shows as they are.
  EXPECT_EQ(box("SmartReplaceCheckbox")->text(), QStringLiteral("Smart Cut && Paste"));
  EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("fontStatic"))->text(), QStringLiteral("Default Fonts & Sizes"));
  EXPECT_EQ(w->findChildren<QLabel*>().size(), 25);
}

TEST_F(PrefsWindowTest, PagesSwitchAndControlsFollowTheirSwitches) {
  open();
  page(3);
  EXPECT_EQ(w->PrefsPanel->Value(), 3);
  EXPECT_TRUE(w->OutlineFontMenu->isVisible());
  EXPECT_FALSE(box("TipsCheckbox")->isVisible());
  page(2);
  EXPECT_EQ(w->PrefsPanel->Value(), 2);
  EXPECT_EQ(QApplication::focusWidget(), w->SaveDirectoryField);
  page(5);
  EXPECT_EQ(w->lastIndex, 5);
  // A click below the rows clears the selection; the list takes its row back, the page stays.
  QTest::mouseClick(w->PrefsListbox->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    w->PrefsListbox->visualRect(w->PrefsListbox->listModel()->index(5, 0)).center());
  QApplication::processEvents();
  EXPECT_EQ(w->PrefsListbox->ListIndex(), 5);
  EXPECT_EQ(w->PrefsPanel->Value(), 5);

  page(0);
  choose(w->AutoSaveMenu, 4);
  clickBox("AutoSaveCheckbox");
  EXPECT_FALSE(w->AutoSaveMenu->isEnabled());
  EXPECT_EQ(w->AutoSaveMenu->currentIndex(), 4);
  clickBox("AutoSaveCheckbox");
  EXPECT_TRUE(w->AutoSaveMenu->isEnabled());
  page(1);
  clickBox("autoCapitalizeCheckbox");
  EXPECT_FALSE(box("autoCapitalizeExceptionCheckbox")->isEnabled());
  EXPECT_TRUE(box("autoCapitalizeExceptionCheckbox")->isChecked());
  clickBox("autoCapitalizeCheckbox");
  EXPECT_TRUE(box("autoCapitalizeExceptionCheckbox")->isEnabled());
  page(3);
  QTest::mouseClick(w->CustomFontRadioButton, Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_TRUE(w->DefaultFontMenu->isEnabled());
  QTest::mouseClick(w->DefaultFontRadioButton, Qt::LeftButton, {}, QPoint(8, 10));
  EXPECT_FALSE(w->DefaultFontMenu->isEnabled());
  EXPECT_EQ(w->DefaultFontMenu->currentText(), QStringLiteral("Arial"));
  page(5);
  w->ACColorButton->SetColor(QColor(1, 2, 3));
  QTest::mouseClick(w->ResetColorButton, Qt::LeftButton);
  EXPECT_EQ(w->ACColorButton->GetColor(), QColor(128, 128, 128));
}

TEST_F(PrefsWindowTest, ChangesConfirmedWithOkSurviveARestart) {
  open();
  choose(w->AutoSaveMenu, 4);  // 30 minutes
  clickBox("updateCheckbox");
  EXPECT_FALSE(box("updateCheckbox")->isChecked());
  page(3);
  QTest::mouseClick(w->CustomFontRadioButton, Qt::LeftButton, {}, QPoint(8, 10));
  const int courierNew = int(Methods::FontsArray.indexOf(QStringLiteral("Courier New")));
  ASSERT_GE(courierNew, 0);
  choose(w->DefaultFontMenu, courierNew);
  page(2);
  const QString projects = QDir(folders->root()).filePath(QStringLiteral("My Scripts/Drafts"));
  typeInto(w->SaveDirectoryField, projects);
  const QString backups = QDir(folders->root()).filePath(QStringLiteral("Copies"));
  platform::folderDialogHook = [&](const platform::FileDialogRequest& r, const QString& prompt) {
    EXPECT_EQ(r.title, QStringLiteral("Select Directory"));
    EXPECT_EQ(prompt, QStringLiteral("Choose where to backup your project files"));
    QDir().mkpath(backups);
    return backups;
  };
  QTest::mouseClick(w->DefaultTemplateButton1, Qt::LeftButton);
  EXPECT_EQ(QDir::fromNativeSeparators(w->BackupField->Text), backups);
  ok();
  EXPECT_FALSE(PrefsWindow::exists());
  EXPECT_TRUE(messages.empty());

  EXPECT_TRUE(QFileInfo(projects).isDir());
  EXPECT_EQ(Methods::ProjectFolder, projects);
  EXPECT_EQ(Methods::BackupFolder, backups);
  EXPECT_EQ(main->AutoSaveTimer()->Period(), 1800000);
  EXPECT_NE(main->AutoSaveTimer()->Mode(), 0);

  const QByteArray file = fileBytes();
  EXPECT_TRUE(file.contains("AutoSaveIndex = 4\n"));
  EXPECT_TRUE(file.contains("checkUpdate = 0\n"));
  EXPECT_TRUE(file.contains("DSFont = Courier%20New\n"));
  EXPECT_TRUE(file.contains("UseDefaultSystemFont = 0\n"));

  // As start-up reads it: defaults, then the file over them.
  auto fresh = App::instance()->MakePreferences();
  fresh->Read();
  EXPECT_EQ(fresh->GetInteger(QStringLiteral("AutoSaveIndex")), 4);
  EXPECT_FALSE(fresh->GetBoolean(QStringLiteral("checkUpdate")));
  EXPECT_EQ(fresh->GetString(QStringLiteral("DSFont")), QStringLiteral("Courier New"));
  EXPECT_FALSE(fresh->GetBoolean(QStringLiteral("UseDefaultSystemFont")));
  EXPECT_EQ(Methods::resolveSaveInfo(fresh->GetString(QStringLiteral("SaveToDirectory"))), projects);
  EXPECT_EQ(Methods::resolveSaveInfo(fresh->GetString(QStringLiteral("BackupDirectory"))), backups);
  App::instance()->mPrefs = std::move(fresh);

  open();
  EXPECT_EQ(w->AutoSaveMenu->currentText(), QStringLiteral("30"));
  EXPECT_FALSE(box("updateCheckbox")->isChecked());
  EXPECT_TRUE(w->CustomFontRadioButton->isChecked());
  EXPECT_TRUE(w->DefaultFontMenu->isEnabled());
  EXPECT_EQ(w->DefaultFontMenu->currentText(), QStringLiteral("Courier New"));
  EXPECT_EQ(QDir::fromNativeSeparators(w->SaveDirectoryField->Text), projects);
  EXPECT_EQ(QDir::fromNativeSeparators(w->BackupField->Text), backups);
}

TEST_F(PrefsWindowTest, CancelEscapeAndTheCloseBoxChangeNothing) {
  ASSERT_TRUE(prefs().Write());
  const QByteArray before = fileBytes();
  ASSERT_FALSE(before.isEmpty());
  const QMap<QString, QString> keys = stored();
  const QString project = Methods::ProjectFolder;
  const int period = main->AutoSaveTimer()->Period();
  const bool spelling = main->TitleField()->liveSpell;
  const QString unmade = QDir(folders->root()).filePath(QStringLiteral("Never Made"));
  using Close = std::function<void(PrefsWindow*)>;
  const std::pair<const char*, Close> ways[] = {
      {"Cancel", [](PrefsWindow* d) { QTest::mouseClick(d->CancelButton, Qt::LeftButton); }},
      {"Escape", [this](PrefsWindow* d) {
         // From inside a folder field, which leaves Escape to the dialog.
         page(2);
         ASSERT_EQ(QApplication::focusWidget(), d->SaveDirectoryField);
         QTest::keyClick(d->SaveDirectoryField, Qt::Key_Escape);
       }},
      {"close box", [](PrefsWindow* d) { d->close(); }},
  };
  for (const auto& [name, close] : ways) {
    open();
    choose(w->AutoSaveMenu, 6);
    clickBox("TipsCheckbox");
    page(1);
    clickBox("liveSpellCheckbox");
    page(2);
    typeInto(w->SaveDirectoryField, unmade);
    page(5);
    clickBox("ACSlugCheckBox");
    close(w);
    closeDown();
    EXPECT_FALSE(PrefsWindow::exists()) << name;
    EXPECT_EQ(fileBytes(), before) << name;
    EXPECT_EQ(stored(), keys) << name;
    EXPECT_FALSE(QFileInfo::exists(unmade)) << name;
    EXPECT_EQ(Methods::ProjectFolder, project) << name;
    EXPECT_EQ(main->AutoSaveTimer()->Period(), period) << name;
    EXPECT_TRUE(applied.isEmpty()) << name;
    EXPECT_EQ(main->TitleField()->liveSpell, spelling) << name;
  }
}

TEST_F(PrefsWindowTest, OkWithoutChangesRedrawsNothingButSetsTheSharedOptions) {
  CanvasFieldGlobals::ACSlug = false;
  CanvasFieldGlobals::ACColor = QColor(1, 1, 1);
  main->AutoSaveTimer()->setPeriod(5);
  main->setFieldPrefs();
  for (CanvasField* e : {main->TitleField(), main->SceneField(), main->ScriptField(), main->NotesField(),
                         main->TPField(), main->ScratchPadField()})
    e->liveSpell = prefs().GetBoolean(QStringLiteral("liveSpell"));
  main->TitleField()->AutoCompletable = true;
  main->ScriptField()->SmartBreaks = true;
  open();
  ok();
  EXPECT_TRUE(applied.isEmpty()) << applied.join(QStringLiteral(", ")).toStdString();
  EXPECT_TRUE(CanvasFieldGlobals::ACSlug);
  EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(128, 128, 128));
  EXPECT_EQ(main->AutoSaveTimer()->Period(), 600000);
  EXPECT_FALSE(fileBytes().isEmpty());
  EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(PrefsWindowTest, OkAppliesWhatChangedOnceEach) {
  for (CanvasField* e : {main->TitleField(), main->SceneField(), main->ScriptField(), main->NotesField(),
                         main->TPField(), main->ScratchPadField()})
    e->liveSpell = true;
  main->TitleField()->AutoCompletable = true;
  main->ScriptField()->ShowPageBreak = true;
  main->ScriptField()->SmartBreaks = true;

  // Live spelling and page breaks together: one full redraw of the six editors.
  open();
  page(1);
  clickBox("liveSpellCheckbox");
  page(4);
  clickBox("PageBreakCheckbox");
  ok();
  EXPECT_EQ(applied, QStringList({"refresh TitleField full", "refresh SceneField full", "refresh ScriptField full",
                                  "refresh NotesField full", "refresh TPField full", "refresh ScratchPadField full"}));
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_FALSE(main->ScriptField()->ShowPageBreak);
  EXPECT_FALSE(main->NotesField()->liveSpell);

  // Page breaks alone: the three page editors, not the others.
  Methods::ProjectModified = false;
  applied.clear();
  open();
  page(4);
  clickBox("PageBreakCheckbox");
  ok();
  EXPECT_EQ(applied, QStringList({"refresh ScriptField", "refresh TPField", "refresh ScratchPadField"}));
  EXPECT_TRUE(Methods::ProjectModified);

  // The title's autocomplete alone; then the UK spellings, which reload the additions once.
  applied.clear();
  Methods::ProjectModified = false;
  open();
  page(5);
  clickBox("TitleACCheckbox");
  page(1);
  clickBox("UKVariationCheckbox");
  ok();
  EXPECT_EQ(applied, QStringList({"spelling additions", "refresh TitleField"}));
  EXPECT_FALSE(main->TitleField()->AutoCompletable);
  EXPECT_FALSE(Methods::ProjectModified);

  // Smart breaks re-wrap the script; a custom list font redraws the lists and the status bar.
  applied.clear();
  open();
  page(4);
  clickBox("SmartBreaksCheckbox");
  page(3);
  QTest::mouseClick(w->CustomFontRadioButton, Qt::LeftButton, {}, QPoint(8, 10));
  choose(w->DefaultFontMenu, int(Methods::FontsArray.indexOf(QStringLiteral("Courier New"))));
  ok();
  EXPECT_EQ(applied, QStringList({"list OutlineList", "list SceneList", "list ScratchPadList", "status bar",
                                  "rewrap ScriptField"}));
  EXPECT_EQ(main->OutlineList()->font().family(), QStringLiteral("Courier New"));
  // The same font again changes nothing.
  applied.clear();
  open();
  ok();
  EXPECT_TRUE(applied.isEmpty());
}

TEST_F(PrefsWindowTest, StoredValuesItCannotShowFallBack) {
  struct Case {
    const char* key;
    const char* value;
    std::function<void(PrefsWindowTest&, PrefsWindow*)> check;
  };
  const QString elsewhere = Methods::encodeSaveInfo(QDir(folders->root()).filePath(QStringLiteral("gone/deeper/x")));
  const Case cases[] = {
      {"ScriptFontSize", "13",
       [](PrefsWindowTest&, PrefsWindow* d) {
         EXPECT_EQ(d->ScriptSizeMenu->currentText(), QStringLiteral("12"));
         EXPECT_EQ(d->NotesSizeMenu->currentText(), QStringLiteral("12"));
       }},
      {"OutlineFontSize", "big",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->OutlineSizeMenu->currentText(), QStringLiteral("12")); }},
      {"ScriptFont", "No Such Font",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->ScriptFontMenu->currentText(), QStringLiteral("Arial")); }},
      {"NotesFont", "aRIAL",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->NotesFontMenu->currentText(), QStringLiteral("Arial")); }},
      {"DSFont", "No Such Font",
       [](PrefsWindowTest&, PrefsWindow* d) {
         EXPECT_TRUE(d->DefaultFontRadioButton->isChecked());
         EXPECT_FALSE(d->DefaultFontMenu->isEnabled());
       }},
      {"ExportEncoding", "4242",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->ExportEncodingMenu->currentIndex(), -1); }},
      {"ExportEncoding", "1252",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->ExportEncodingMenu->currentIndex(), 0); }},
      {"MaxRecents", "99",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->RecentsMenu->currentText(), QStringLiteral("4")); }},
      {"AutoSaveIndex", "-3",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->AutoSaveMenu->currentText(), QStringLiteral("10")); }},
      {"PlainTextEncoding", "abc",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->PlainTextEncodingMenu->currentIndex(), 0); }},
      {"PlainTextEncoding", "7",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->PlainTextEncodingMenu->currentIndex(), 0); }},
      {"SaveToDirectory", "!!not base64!!",
       [](PrefsWindowTest&, PrefsWindow* d) {
         EXPECT_EQ(QDir::fromNativeSeparators(d->SaveDirectoryField->Text), Methods::ProjectFolder);
       }},
      {"BackupDirectory", "",
       [](PrefsWindowTest&, PrefsWindow* d) {
         EXPECT_EQ(QDir::fromNativeSeparators(d->BackupField->Text), Methods::BackupFolder);
       }},
      {"ACColor", "",
       [](PrefsWindowTest&, PrefsWindow* d) { EXPECT_EQ(d->ACColorButton->GetColor(), QColor(0, 0, 0)); }},
  };
  for (const Case& c : cases) {
    App::instance()->mPrefs = App::instance()->MakePreferences();
    prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
    prefs().PutString(QString::fromLatin1(c.key), QString::fromUtf8(c.value));
    open();
    c.check(*this, w);
    QTest::mouseClick(w->CancelButton, Qt::LeftButton);
    closeDown();
  }
  // A reference whose folder's parent is gone resolves to nothing: the current folder shows.
  App::instance()->mPrefs = App::instance()->MakePreferences();
  prefs().PutString(QStringLiteral("SaveToDirectory"), elsewhere);
  open();
  EXPECT_EQ(QDir::fromNativeSeparators(w->SaveDirectoryField->Text), Methods::ProjectFolder);
}

TEST_F(PrefsWindowTest, AMenuLeftWithoutARowKeepsItsStoredValue) {
  prefs().PutInteger(QStringLiteral("ExportEncoding"), 4242);
  // No stored font and none of the fallbacks installed.
  const QStringList fonts = Methods::FontsArray;
  const int arial = Methods::ArialIndex, times = Methods::TimesIndex, system = Methods::SystemIndex;
  Methods::FontsArray = {QStringLiteral("Only Font")};
  Methods::ArialIndex = Methods::TimesIndex = Methods::SystemIndex = -1;
  open();
  EXPECT_EQ(w->OutlineFontMenu->currentIndex(), -1);
  ok();
  Methods::FontsArray = fonts;
  Methods::ArialIndex = arial;
  Methods::TimesIndex = times;
  Methods::SystemIndex = system;
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("ExportEncoding")), 4242);
  EXPECT_EQ(prefs().GetString(QStringLiteral("OutlineFont")), QStringLiteral("Arial"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptFont")), QStringLiteral("Courier"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("DSFont")), QStringLiteral("Arial"));
}

TEST_F(PrefsWindowTest, FolderFieldsKeepTheFolderUnlessTheyNameAUsableOne) {
  const QString file = QDir(folders->root()).filePath(QStringLiteral("a file.txt"));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  struct Case {
    QString typed;
    bool message;
  } cases[] = {
      {QString(), false},
      {QStringLiteral("    "), false},
      {QStringLiteral("relative/folder"), true},
      {file, true},
      {file + QStringLiteral("/inside"), true},
  };
  for (const Case& c : cases) {
    const QString project = Methods::ProjectFolder;
    const QString reference = Methods::encodeSaveInfo(project);
    messages.clear();
    open();
    page(2);
    typeInto(w->SaveDirectoryField, c.typed);
    ok();
    EXPECT_FALSE(PrefsWindow::exists()) << c.typed.toStdString();
    EXPECT_EQ(Methods::ProjectFolder, project) << c.typed.toStdString();
    EXPECT_EQ(prefs().GetString(QStringLiteral("SaveToDirectory")), reference) << c.typed.toStdString();
    ASSERT_EQ(messages.size(), c.message ? 1u : 0u) << c.typed.toStdString();
    if (c.message) {
      EXPECT_TRUE(messages[0].explanation.contains(c.typed)) << c.typed.toStdString();
    }
  }
  EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("relative/folder"))));
}

TEST_F(PrefsWindowTest, FolderFieldsTabBetweenThemAndTakeAChosenPathWhole) {
  open();
  page(2);
  ASSERT_EQ(QApplication::focusWidget(), w->SaveDirectoryField);
  const QString before = w->SaveDirectoryField->Text;
  QTest::keyClick(w->SaveDirectoryField, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), w->BackupField);
  QTest::keyClick(w->BackupField, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->SaveDirectoryField);
  EXPECT_EQ(w->SaveDirectoryField->Text, before);

  // Typing stops at 100 characters.
  typeInto(w->SaveDirectoryField, QString(120, QLatin1Char('x')));
  EXPECT_EQ(w->SaveDirectoryField->Text.size(), 100);

  // A cancelled chooser changes nothing; a chosen path replaces the text whole, however long.
  platform::folderDialogHook = [](const platform::FileDialogRequest&, const QString& prompt) {
    EXPECT_EQ(prompt, QStringLiteral("Choose where to save your project files"));
    return QString();
  };
  QTest::mouseClick(w->SaveDirectoryButton, Qt::LeftButton);
  EXPECT_EQ(w->SaveDirectoryField->Text.size(), 100);
  const QString deep = QDir(folders->root()).filePath(QString(60, QLatin1Char('d')) + QLatin1Char('/') +
                                                      QString(60, QLatin1Char('e')));
  ASSERT_GT(deep.size(), 100);
  QDir().mkpath(deep);
  platform::folderDialogHook = [&](const platform::FileDialogRequest&, const QString&) { return deep; };
  QTest::mouseClick(w->SaveDirectoryButton, Qt::LeftButton);
  EXPECT_EQ(QDir::fromNativeSeparators(w->SaveDirectoryField->Text), deep);
  EXPECT_EQ(QApplication::focusWidget(), w->SaveDirectoryField);
  ok();
  EXPECT_EQ(Methods::ProjectFolder, deep);
}

TEST_F(PrefsWindowTest, APreferenceFileThatCannotBeWrittenKeepsTheDialogAndTheOldFile) {
  ASSERT_TRUE(prefs().Write());
  const QByteArray before = fileBytes();
  open();
  clickBox("TipsCheckbox");
  {
    testsupport::FileSizeLimit limit(64);
    QTest::mouseClick(w->OKButton, Qt::LeftButton);
  }
  closeDown();
  ASSERT_TRUE(PrefsWindow::exists());
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].message, QStringLiteral("Preferences Not Saved"));
  EXPECT_EQ(fileBytes(), before);
  // With room again, OK goes through.
  ok();
  EXPECT_FALSE(PrefsWindow::exists());
  EXPECT_TRUE(fileBytes().contains("Tips = 0\n"));
}

TEST_F(PrefsWindowTest, InchFieldHelpersFormatAndFilterKeys) {
  open();
  QLineEdit field;
  struct Format {
    const char* text;
    const char* result;
  } formats[] = {{"", "0.00\""}, {"1.5", "1.50\""}, {"2\"", "2.00\""}, {"abc", "0.00\""}, {"1.256\"", "1.26\""}};
  for (const Format& f : formats) {
    field.setText(QString::fromUtf8(f.text));
    w->FormatField(&field);
    EXPECT_EQ(field.text(), QString::fromUtf8(f.result)) << f.text;
    EXPECT_EQ(field.selectedText(), field.text()) << f.text;
  }
  struct Key {
    const char* text;
    int caret;     // -1: the whole text selected
    const char* key;
    bool consumed;
    const char* after;  // the text afterwards
  } keys[] = {
      {"", 0, ".", true, "0."},
      {"1.25", 4, "7", true, "1.25"},
      {"1.2", 3, "5", false, "1.2"},
      {"125", 3, "1", true, "125"},
      {"12", 2, "\t", false, "12"},
      {"1.50\"", -1, "x", true, "1.50\""},
      {"1.50\"", -1, "3", false, "1.50\""},
      {"1.", 2, "\"", true, "1.0\""},
      {"1\"", 1, ".", true, "1.0\""},
      {"1.5", 3, ".", true, "1.5"},
      {"1.5\"", 4, "\"", true, "1.5\""},
      {"1.5", 3, "\"", false, "1.5"},
      {"1.5", 3, "a", true, "1.5"},
  };
  for (const Key& k : keys) {
    field.setText(QString::fromUtf8(k.text));
    if (k.caret < 0)
      field.selectAll();
    else
      field.setCursorPosition(k.caret);
    EXPECT_EQ(w->validKey(&field, QString::fromUtf8(k.key)), k.consumed) << k.text << " + " << k.key;
    EXPECT_EQ(field.text(), QString::fromUtf8(k.after)) << k.text << " + " << k.key;
  }
}
