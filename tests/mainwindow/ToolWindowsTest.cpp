// The dictionary and thesaurus loaded aside while the writer works, and the openers of the Find,
// spelling and thesaurus windows on the real main window: they open whatever window is
// registered, point the search at the view shown, take the word at the caret, or say why not.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "MainWindowFixture.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ToolWindows.h"
#include "spelling/DictionaryFile.h"
#include "spelling/SpellingModule.h"
#include "spelling/Thesaurus.h"

using mainwindowtest::Road;
using mainwindowtest::Start;

namespace {

class ToolWindowOpeners : public mainwindowtest::MainWindowTest {
 protected:
  ToolWindowOpeners() : MainWindowTest(Start(Road::Unshown)) {}
  void SetUp() override {
    MainWindowTest::SetUp();
    keepResources = Methods::MacResourcesFolder;
    QDir(dir.path()).mkpath(QStringLiteral("Spelling"));
    Methods::MacResourcesFolder = dir.path();
    SpellingModule::reset();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { boxes << r; };
    for (const char* w : {"FindWindow", "FindWindow.GoTo", "SpellCheckWindow", "ThesaurusWindow"})
      main->commandWindows[QString::fromLatin1(w)] = [this, w] { opened << QString::fromLatin1(w); };
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    SpellingModule::reset();
    SpellingModule::thesDict.clear();
    Methods::MacResourcesFolder = keepResources;
  }
  void writeDictionary(const QStringList& words) {
    QFile f(QDir(dir.path()).filePath(QStringLiteral("Spelling/EnglishUS.dic")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(spelling::encipherDictionary(spelling::composeDictionary(words, {}),
                                         QString::fromLatin1(SpellingModule::kDefaultSpellingKey)));
  }
  void waitForLoad() { ASSERT_TRUE(QTest::qWaitFor([this] { return !main->loadingDictionary; }, 30000)); }
  // The caret before character `position`, put there with the keys.
  void caretTo(CanvasField* field, int position) {
    QTest::keyClick(field, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 1; i < position; ++i) QTest::keyClick(field, Qt::Key_Right);
    ASSERT_EQ(field->SelStart, position);
  }
  QString lastBox() const { return boxes.isEmpty() ? QString() : boxes.last().title + QLatin1Char('|') + boxes.last().explanation; }

  QTemporaryDir dir;
  QString keepResources;
  QList<Methods::MsgBoxRequest> boxes;
  QStringList opened;
};

const QString kLoadingDictionary = QStringLiteral("Loading Dictionary...|Please wait a few moments and try again.");
const QString kLoadingThesaurus = QStringLiteral("Loading Thesaurus...|Please wait a few moments and try again.");
const QString kNoDictionary = QStringLiteral("Dictionary Unavailable.|Please contact Pellmoor Support.");
const QString kNoThesaurus = QStringLiteral("Thesaurus Unavailable.|Please contact Pellmoor Support.");

}  // namespace

TEST_F(ToolWindowOpeners, TheStartUpLoadsTheDictionaryAsideAndTheWriterWorksMeanwhile) {
  writeDictionary({"screenplay", "night"});
  startWindow(Start(Road::NewProject));
  // Before the load has begun nothing is available, and nothing is said to be loading.
  main->showSpell();
  EXPECT_EQ(lastBox(), kNoDictionary);
  EXPECT_EQ(boxes.last().message, QStringLiteral("Dictionary Unavailable."));
  EXPECT_EQ(boxes.last().parent, main);

  main->spellThread_Run(main->spellThread());
  ASSERT_TRUE(main->loadingDictionary);
  // The outcome arrives only through the event loop: until then the commands say to wait.
  main->showSpell();
  EXPECT_EQ(lastBox(), kLoadingDictionary);
  main->showThesaurus();
  EXPECT_EQ(lastBox(), kLoadingThesaurus);
  EXPECT_TRUE(opened.isEmpty());
  // The writer types on; every word counts as known until the dictionary is in.
  CanvasField* title = main->TitleField();
  title->setFocus();
  QTest::keyClicks(title, QStringLiteral("xqzt night"));
  EXPECT_TRUE(title->Text.contains(QStringLiteral("xqzt night"), Qt::CaseInsensitive));

  waitForLoad();
  EXPECT_TRUE(Methods::gotDictionary);
  EXPECT_FALSE(Methods::gotThesaurus);
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("screenplay")));
  EXPECT_FALSE(SpellingModule::gotWord(QStringLiteral("xqzt")));
  main->showSpell();
  EXPECT_EQ(opened, QStringList{QStringLiteral("SpellCheckWindow")});
  boxes.clear();
  main->showThesaurus();
  EXPECT_EQ(lastBox(), kNoThesaurus);
  // Once a run: asking again loads nothing more and the flags stay.
  main->spellThread_Run(main->spellThread());
  EXPECT_FALSE(main->loadingDictionary);
  EXPECT_TRUE(Methods::gotDictionary);
}

TEST_F(ToolWindowOpeners, AMissingOrDamagedDictionaryEndsTheLoadAsUnavailable) {
  struct Case {
    const char* what;
    QByteArray bytes;  // empty: no file
  } cases[] = {{"missing", {}}, {"damaged", QByteArray("\x01\x02 not a dictionary \xff", 22)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QString path = QDir(dir.path()).filePath(QStringLiteral("Spelling/EnglishUS.dic"));
    QFile::remove(path);
    if (!c.bytes.isEmpty()) {
      QFile f(path);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.bytes);
    }
    // Each window loads once: a fresh one for each case, through the start-up sequence.
    OutlineWindow::destroy();
    Methods::Controls = false;
    startWindow(Start(Road::StartUp));
    for (const char* w : {"SpellCheckWindow", "ThesaurusWindow"})
      main->commandWindows[QString::fromLatin1(w)] = [this, w] { opened << QString::fromLatin1(w); };
    waitForLoad();
    EXPECT_FALSE(Methods::gotDictionary);
    EXPECT_FALSE(Methods::gotThesaurus);
    main->showSpell();
    EXPECT_EQ(lastBox(), kNoDictionary);
    main->showThesaurus();
    EXPECT_EQ(lastBox(), kNoThesaurus);
    EXPECT_TRUE(opened.isEmpty());
  }
  // A good one through the same road is in force once the start-up has waited for it.
  writeDictionary({"night"});
  OutlineWindow::destroy();
  Methods::Controls = false;
  startWindow(Start(Road::StartUp));
  EXPECT_FALSE(main->loadingDictionary);
  EXPECT_TRUE(Methods::gotDictionary);
  EXPECT_FALSE(SpellingModule::gotWord(QStringLiteral("nite")));
}

TEST_F(ToolWindowOpeners, TheSpellingWindowOpensOnTheViewShown) {
  startWindow(Start(Road::NewProject));
  Methods::gotDictionary = true;
  int fieldMenu = -1;
  QStringList checks;
  ToolWindows::setSpellFieldMenu = [&](int index) { fieldMenu = index; };
  ToolWindows::checkSelected = [&](const QString& text) { checks << text; };
  struct Case {
    int view;
    int menu;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.view);
    view(c.view);
    CanvasField* field = CanvasFieldGlobals::WorkingCanvasField.data();
    CanvasField* before = Methods::SearchField;
    fieldMenu = -1;
    main->showSpell();
    EXPECT_EQ(fieldMenu, c.menu);
    EXPECT_EQ(Methods::SearchField, field ? field : before);
    EXPECT_EQ(Methods::SearchStartIndex, list->ListIndex());
    EXPECT_EQ(checks.last(), QString());
  }
  // A selection in the notes starts the check with it.
  view(2);
  CanvasField* notes = main->NotesField();
  notes->setFocus();
  settle();
  QTest::keyClicks(notes, QStringLiteral("the nite"));
  notes->setSelection(5, 4, true);
  main->showSpell();
  EXPECT_EQ(Methods::SearchField, notes);
  EXPECT_EQ(checks.last(), QStringLiteral("nite"));
  // From the glossary the menu and the search field stay as they were.
  view(3);
  fieldMenu = -1;
  main->showSpell();
  EXPECT_EQ(fieldMenu, -1);
  EXPECT_EQ(Methods::SearchField, notes);
  // With no window registered nothing opens and nothing is started.
  main->commandWindows.erase(QStringLiteral("SpellCheckWindow"));
  const qsizetype before = checks.size();
  main->showSpell();
  EXPECT_EQ(checks.size(), before);
}

TEST_F(ToolWindowOpeners, TheThesaurusTakesTheWordAtTheCaret) {
  startWindow(Start(Road::NewProject));
  Methods::gotThesaurus = true;
  struct Case {
    const char* text;
    int caret;
    const char* word;
    int start;
  } cases[] = {
      {"a nice day", 4, "nice", 3},
      {"a nice day", 3, "nice", 3},       // just before the word
      {"say 'hello' now", 7, "hello", 6},  // straight single quotes go
      {"say 'a' now", 6, "'a'", 5},        // one letter keeps them
      {"'tis here", 2, "'tis", 1},         // an apostrophe on one side stays
      {"the cat\u2019s toy", 6, "cat\u2019s", 5},  // the curly apostrophe is part of the word
      {"word  ", 6, "", 0},                // no word at the caret
  };
  view(2);
  CanvasField* notes = main->NotesField();
  notes->setFocus();
  settle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    notes->setText(QString::fromUtf8(c.text), true);
    caretTo(notes, c.caret);
    notes->spellSelStart = 0;
    opened.clear();
    main->showThesaurus();
    EXPECT_EQ(Methods::thesWord, QString::fromUtf8(c.word));
    EXPECT_EQ(Methods::SearchField, notes);
    EXPECT_EQ(opened, QStringList{QStringLiteral("ThesaurusWindow")});
    if (c.start > 0) {
      EXPECT_EQ(notes->spellSelStart, c.start);
      EXPECT_EQ(notes->spellLength, QString::fromUtf8(c.word).size());
      EXPECT_EQ(notes->spellWord, QString::fromUtf8(c.word));
    }
  }
  // An open window takes the word in its look-up field where it stands.
  CanvasField lookUp;
  QStringList looked;
  ToolWindows::thesaurusField = [&] { return &lookUp; };
  ToolWindows::lookUpSynonyms = [&](const QString& word) { looked << word; };
  Methods::thesOpen = true;
  notes->setText(QStringLiteral("dark night"), true);
  caretTo(notes, 7);
  opened.clear();
  main->showThesaurus();
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(lookUp.Text, QStringLiteral("night"));
  EXPECT_EQ(lookUp.SelLength, 5);
  EXPECT_EQ(looked, QStringList{QStringLiteral("night")});
  // Without a word the open window is left as it is.
  notes->setText(QString(), true);
  main->showThesaurus();
  EXPECT_EQ(looked.size(), 1);
  EXPECT_EQ(lookUp.Text, QStringLiteral("night"));
}

TEST_F(ToolWindowOpeners, FindOpensOnItsPaneFromTheMenusAndTheToolbar) {
  startWindow(Start(Road::NewProject));
  main->showFind(0);
  main->showFind(1);
  EXPECT_EQ(opened, (QStringList{"FindWindow", "FindWindow.GoTo"}));
  opened.clear();
  main->topToolbar_Action(main->topToolbar(), QStringLiteral("find"), QString());
  EXPECT_EQ(opened, QStringList{QStringLiteral("FindWindow")});
  // Unregistered, nothing opens and nothing fails.
  main->commandWindows.clear();
  main->showFind(0);
  main->showFind(1);
  Methods::gotThesaurus = true;
  main->showThesaurus();
  EXPECT_EQ(opened, QStringList{QStringLiteral("FindWindow")});
}
