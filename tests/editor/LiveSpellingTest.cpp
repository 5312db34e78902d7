// Live spelling in the editor with a small real dictionary: the bounds of the word at a position,
// the marks of the words the engine does not know as the writer types, the re-check after a word
// is learnt, the word at the caret for the contextual menu, the case a suggestion takes, and the
// information text refilled for styling.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "StyleTestSupport.h"
#include "app/Methods.h"
#include "editor/EditorScrollBars.h"
#include "spelling/DictionaryFile.h"
#include "spelling/SpellingModule.h"

namespace {

// The renderer's question whether the caret touches a marked word, reached as the renderer asks it.
struct WordProbe : CanvasField {
  static constexpr bool (CanvasField::*inWord)(int) = &WordProbe::inWord;
};
bool caretInWord(CanvasField& f, int first) { return (f.*WordProbe::inWord)(first); }

class LiveSpelling : public StyleEditor {
 protected:
  void SetUp() override {
    StyleEditor::SetUp();
    SpellingModule::reset();
    keepResources = Methods::MacResourcesFolder;
    keepUser = Methods::UserFolder;
    Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
  }
  void TearDown() override {
    SpellingModule::reset();
    Methods::gotDictionary = false;
    Methods::MacResourcesFolder = keepResources;
    Methods::UserFolder = keepUser;
    Methods::msgBoxHook = nullptr;
    StyleEditor::TearDown();
    delete bar;
  }

  // Writes the words as the build writes the real dictionary and loads it as the program does.
  void loadDictionary(const QStringList& words) {
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("resources/Spelling")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("user")));
    Methods::MacResourcesFolder = dir.filePath(QStringLiteral("resources"));
    Methods::UserFolder = dir.filePath(QStringLiteral("user"));
    QFile file(dir.filePath(QStringLiteral("resources/Spelling/EnglishUS.dic")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(spelling::encipherDictionary(spelling::composeDictionary(words, {}),
                                            QString::fromLatin1(SpellingModule::kDefaultSpellingKey)));
    file.close();
    Methods::gotDictionary = SpellingModule::loadDictionary();
    ASSERT_TRUE(Methods::gotDictionary);
  }
  void openSpelling() {
    open([this](EditField& e) {
      e.liveSpell = true;
      bar = new VerticalScrollbar;
      e.SetControls = [this](CanvasField* c) { c->myVerticalScrollbar = bar; };
    });
  }

  // The positions that carry the misspelling mark, as a string of '-' and 'x'.
  QString marks() const {
    QString s;
    for (int p = 1; p <= f->propsUBound() && p <= f->Text.size(); ++p) s += f->props.at(p)->misSpelled ? 'x' : '-';
    return s;
  }
  // Pixels of the misspelling wave's red in what the field shows.
  int redPixels() const {
    QCoreApplication::processEvents();
    const QImage shown = f->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int n = 0;
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x)
        if (shown.pixel(x, y) == qRgb(255, 0, 0)) ++n;
    return n;
  }

  QTemporaryDir dir;
  QString keepResources, keepUser;
  VerticalScrollbar* bar = nullptr;
};

}  // namespace

TEST_F(LiveSpelling, TheWordAtAPosition) {
  open();
  const struct {
    const char* text;
    int position, start, end;
  } cases[] = {
      {"Hello world", 7, 7, 12},   {"Hello world", 11, 7, 12},  {"Hello world", 1, 1, 6},
      {"Hello world", 5, 1, 6},    {"Hello world", 6, 7, 12},   {"Hello world", 12, 7, 12},
      {"Hello world.", 12, 13, 13}, {"Hello.  ", 6, 0, 0},       {"(Hello)", 1, 2, 7},
      {"don't stop", 3, 1, 6},     {"well-known", 8, 6, 11},    {"a\tb", 3, 1, 4},
      {"\u00A37", 2, 2, 3},        {"", 1, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QStringLiteral("%1 at %2").arg(QString::fromUtf8(c.text)).arg(c.position).toStdString());
    load(QString::fromUtf8(c.text));
    EXPECT_EQ(f->getWordStart(c.position), c.start);
    if (c.start > 0) {
      EXPECT_EQ(f->getWordEnd(c.start + 1), c.end);
    }
  }
  load(QStringLiteral("Hello world"));
  for (int p = 1; p <= 6; ++p) EXPECT_EQ(f->getWordEnd(p), 6) << p;
  for (int p = 7; p <= 12; ++p) EXPECT_EQ(f->getWordEnd(p), 12) << p;
  caretAt(9);
  EXPECT_EQ(f->getWordStart(0), 7) << "0 stands for the caret";
}

TEST_F(LiveSpelling, TheWordBeingTypedIsUnderlinedOnceTheCaretLeavesIt) {
  loadDictionary({"the", "cat", "sat"});
  openSpelling();
  load(QString());
  type(QStringLiteral("The cat"));
  QCoreApplication::processEvents();
  EXPECT_EQ(marks(), QStringLiteral("-------"));
  EXPECT_EQ(redPixels(), 0);

  type(QStringLiteral(" sta"));
  QCoreApplication::processEvents();
  EXPECT_EQ(marks(), QStringLiteral("--------xxx"));
  EXPECT_EQ(f->props.at(9)->wordLength, 3);
  EXPECT_EQ(redPixels(), 0) << "no underline while the caret is in the word";
  EXPECT_TRUE(f->props.at(9)->unMarked) << "the line stays due for drawing again";

  type(QStringLiteral(" on"));
  QCoreApplication::processEvents();
  EXPECT_EQ(marks(), QStringLiteral("--------xxx-xx"));
  EXPECT_FALSE(f->props.at(9)->unMarked);
  EXPECT_GT(redPixels(), 0) << "the word left behind shows its underline";
  const int oneWord = redPixels();

  type(QStringLiteral("\r"));
  QCoreApplication::processEvents();
  EXPECT_GT(redPixels(), oneWord) << "the caret left \"on\" for a new paragraph: both words are underlined";
}

TEST_F(LiveSpelling, NothingIsMarkedWhileNoDictionaryIsLoaded) {
  openSpelling();
  load(QString());
  type(QStringLiteral("Teh qwzx "));
  QCoreApplication::processEvents();
  EXPECT_EQ(marks(), QStringLiteral("---------"));
  EXPECT_EQ(redPixels(), 0);
}

TEST_F(LiveSpelling, TheMarkingSplitsWordsAsTheSpellingEngineDoes) {
  loadDictionary({"don't", "well", "known", "a", "b"});
  openSpelling();
  const struct {
    const char* text;
    const char* marks;
  } cases[] = {
      {"don't well-known", "----------------"},
      {"dont welll-known", "xxxx-xxxxx------"},
      {"a\tzz\tb", "--xx--"},   // a tab separates for the marking
      {"\u00A3zz a", "xxx--"},  // the pound sign belongs to the word
      {"zz\u2019s a", "xxxx--"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    load(QString::fromUtf8(c.text));
    f->checkSpelling(f->Text, 1);
    EXPECT_EQ(marks(), QString::fromUtf8(c.marks));
  }
  load(QStringLiteral("zz don't"));
  f->checkSpelling(f->Text, 1);
  f->props.at(4)->wordLength = 7;
  f->checkSpelling(QStringLiteral("don't"), 4);
  EXPECT_EQ(f->props.at(4)->wordLength, 7) << "a known word keeps its word length";
  EXPECT_FALSE(f->props.at(4)->unMarked);
}

TEST_F(LiveSpelling, ALearntWordLosesItsMarkAndAnUnknownOneGainsIt) {
  loadDictionary({"the", "cat"});
  openSpelling();
  load(QStringLiteral("the blorp cat zzk"));
  f->renderText(true);
  ASSERT_EQ(marks(), QStringLiteral("----xxxxx-----xxx"));
  for (int p = 1; p <= f->propsUBound(); ++p) f->props.at(p)->unMarked = false;

  // "blorp" is learnt.
  SpellingModule::userWords.append(QStringLiteral("blorp"));
  f->spellUpdate();
  EXPECT_EQ(marks(), QStringLiteral("--------------xxx"));
  for (int p = 5; p <= 9; ++p) {
    EXPECT_EQ(f->props.at(p)->wordLength, 0) << p;
    EXPECT_TRUE(f->props.at(p)->unMarked) << p;
  }
  EXPECT_FALSE(f->props.at(15)->unMarked) << "a marked word still unknown is left alone";

  f->props.at(15)->misSpelled = f->props.at(16)->misSpelled = f->props.at(17)->misSpelled = false;
  f->spellUpdate();
  EXPECT_EQ(marks(), QStringLiteral("--------------xxx"));
  EXPECT_TRUE(f->props.at(15)->unMarked);
  EXPECT_EQ(f->props.at(17)->wordLength, 3);

  f->renderText(true);
  f->SetPic();
  EXPECT_GT(redPixels(), 0);
}

TEST_F(LiveSpelling, TheCaretTouchingAMarkedWord) {
  loadDictionary({"the"});
  openSpelling();
  load(QStringLiteral("the cat, dogs"));
  f->checkSpelling(f->Text, 1);
  ASSERT_EQ(f->props.at(10)->wordLength, 4);
  for (int caret : {9, 15}) {
    f->SelStart = caret;
    EXPECT_FALSE(caretInWord(*f, 10)) << caret;
    EXPECT_FALSE(f->props.at(10)->unMarked);
  }
  for (int caret : {10, 12, 14}) {
    f->SelStart = caret;
    EXPECT_TRUE(caretInWord(*f, 10)) << caret;
    for (int p = 10; p <= 13; ++p) EXPECT_TRUE(f->props.at(p)->unMarked) << p;
  }
}

TEST_F(LiveSpelling, TheWordAtTheCaretForTheContextualMenu) {
  loadDictionary({"the", "cat"});
  open();
  const struct {
    const char* text;
    int caret;
    bool misspelt;
    int start, length;
    const char* word;
  } cases[] = {
      {"a 'teh' b", 5, true, 4, 3, "teh"},
      {"a 'q' b", 4, true, 3, 3, "'q'"},      // one letter keeps its apostrophes
      {"a 'qx' b", 4, true, 4, 2, "qx"},      // two letters lose them
      {"a 'qx b", 4, true, 3, 3, "'qx"},      // a leading apostrophe alone stays
      {"a qx' b", 4, true, 3, 3, "qx'"},
      {"the cat", 6, false, 0, 0, ""},         // a known word
      {"cat..", 4, false, 0, 0, ""},           // only breaks follow
      {"zzk.", 4, false, 0, 0, ""},            // the word before the final stop is empty
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    load(QString::fromUtf8(c.text));
    caretAt(c.caret);
    EXPECT_EQ(f->isMisspelled(), c.misspelt);
    EXPECT_EQ(f->spellSelStart, c.start);
    EXPECT_EQ(f->spellLength, c.length);
    EXPECT_EQ(f->spellWord, QString::fromUtf8(c.word));
  }
  load(QStringLiteral("zzk."));
  caretAt(4);
  f->setWord();
  EXPECT_EQ(f->spellSelStart, 5) << "the empty word after the final stop";
  EXPECT_EQ(f->spellLength, 0);
  load(QStringLiteral("the cat"));
  caretAt(6);
  f->setWord();
  EXPECT_EQ(f->spellWord, QStringLiteral("cat")) << "setWord asks no dictionary";

  load(QStringLiteral("the blorp"));
  caretAt(7);
  ASSERT_TRUE(f->isMisspelled());
  EXPECT_EQ(f->spellWord, QStringLiteral("blorp"));
}

TEST_F(LiveSpelling, ASuggestionTakesTheCaseOfTheWordItReplaces) {
  open();
  const struct {
    const char* selected;
    const char* suggestion;
    const char* result;
  } cases[] = {
      {"TEH", "the", "THE"},   {"Teh", "the", "The"},       {"teh", "The", "The"},
      {"I", "me", "ME"},       {"9lives", "nine", "Nine"},  {"tEH", "the", "the"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.selected);
    load(QString::fromUtf8(c.selected) + QStringLiteral(" x"));
    select(1, int(QString::fromUtf8(c.selected).size()));
    EXPECT_EQ(f->getReplace(QString::fromUtf8(c.suggestion)), QString::fromUtf8(c.result));
  }
}

TEST_F(LiveSpelling, TheInformationTextIsReplacedForStylingAndShownFromTheTop) {
  openSpelling();
  load(QStringLiteral("old text"));
  f->props.at(2)->bold = f->props.at(2)->hasStyle = true;
  select(1, 3);
  QString text;
  for (int i = 0; i < 40; ++i) text += QStringLiteral("line %1\r").arg(i);
  f->setTextForStyle(text);
  EXPECT_EQ(f->Text, text);
  EXPECT_FALSE(f->TextSelected);
  for (int p = 1; p <= f->propsUBound(); ++p) ASSERT_FALSE(f->props.at(p)->bold) << p;
  f->props.at(1)->textcolor = QColor(0, 0, 255);
  f->updateText();
  EXPECT_EQ(f->firstline, 1) << "shown from the top although the caret is at the end";
  EXPECT_EQ(f->SelStart, int(text.size()) + 1);
}

TEST_F(LiveSpelling, UpdatingTheTextNeedsAScrollBar) {
  open();
  load(QStringLiteral("x"));
  try {
    f->updateText();
    ADD_FAILURE() << "no failure";
  } catch (const platform::RuntimeException& e) {
    EXPECT_TRUE(e.message().contains(QStringLiteral("CanvasField.updateText"))) << e.message().toStdString();
  }
}
