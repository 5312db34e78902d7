// Loading "EnglishUS.dic": its three sections, and files that are missing, empty, damaged or
// written under another key.
#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include "SpellingFixture.h"
#include "editor/CanvasField.h"
#include "spelling/DictionaryLoader.h"
#include "spelling/Thesaurus.h"

using spellingtest::SpellingTest;

namespace {
QString errorLog() {
  QFile f(App::errorLogPath(false));
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
}  // namespace

TEST_F(SpellingTest, WithoutADictionaryFileTheListsStillLoad) {
  SpellingModule::userWords.append(QStringLiteral("kept"));
  EXPECT_FALSE(loadFile());
  EXPECT_TRUE(SpellingModule::dictWords.isEmpty());
  EXPECT_FALSE(SpellingModule::spellDict.has_value());
  EXPECT_FALSE(SpellingModule::soundexDict.has_value());
  EXPECT_FALSE(SpellingModule::typoDict.has_value());
  EXPECT_EQ(SpellingModule::scriptTerms.count(), 18);
  EXPECT_EQ(SpellingModule::additions.count(), SpellingModule::generalWords().size() + SpellingModule::ukWords().size());
  EXPECT_EQ(SpellingModule::userWords.items(), QStringList{QStringLiteral("kept")});  // no User.dic: unchanged
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("xqzt")));
}

TEST_F(SpellingTest, UnusableDictionaryFilesLeaveSpellingOff) {
  const QByteArray good = spelling::encipherDictionary(spelling::composeDictionary({"cat"}, {}),
                                                       QString::fromLatin1(SpellingModule::kDefaultSpellingKey));
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"empty", QByteArray()},
      {"not enciphered", QByteArray("CAT\nDOG\n")},
      {"damaged", good.left(good.size() / 2) + "!*\x01" + good.mid(good.size() / 2)},
      {"another key", spelling::encipherDictionary(spelling::composeDictionary({"cat", "dog", "screenplay"}, {}),
                                                   QStringLiteral("0000"))},
      {"binary junk", QByteArray(4096, '\xff')},
  };
  for (const auto& c : cases) {
    SpellingModule::reset();
    writeBytes(dicPath(), c.bytes);
    EXPECT_FALSE(loadFile()) << c.what;
    EXPECT_TRUE(SpellingModule::dictWords.isEmpty()) << c.what;
    EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("xqzt"))) << c.what;
    EXPECT_EQ(SpellingModule::scriptTerms.count(), 18) << c.what;
  }
  EXPECT_TRUE(errorLog().contains(QStringLiteral("cannot be deciphered")));
}

TEST_F(SpellingTest, TheKeyIsASetting) {
  writeBytes(dicPath(), spelling::encipherDictionary(spelling::composeDictionary({"cat"}, {}), QStringLiteral("9876")));
  EXPECT_FALSE(loadFile());
  SpellingModule::reset();
  App::instance()->mPrefs->PutString(QStringLiteral("SpellingKey"), QStringLiteral("9876"));
  EXPECT_TRUE(loadFile());
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("cat")));
}

TEST_F(SpellingTest, SectionsAreReadByTheirRules) {
  // No separator: every line is a word, and the two tables exist empty.
  writePlain(QStringLiteral("CAT\r\nDOG\rCAT\n\nlower"));
  EXPECT_TRUE(loadFile());
  EXPECT_EQ(SpellingModule::dictWords, (QList<QString>{"CAT", "DOG", "CAT", "", "lower"}));
  EXPECT_EQ(SpellingModule::spellDict->size(), 4);
  EXPECT_EQ(SpellingModule::soundexDict->count(), 0);
  EXPECT_EQ(SpellingModule::typoDict->count(), 0);
  EXPECT_FALSE(SpellingModule::gotWord(QStringLiteral("lower")));  // stored in lower case: never found

  SpellingModule::reset();
  const QString sep = SpellingModule::kSectionSeparator;
  writePlain(QStringLiteral("CAT\nDOG") + sep +
             QStringLiteral(" C300 CAT\nD200  DOG\nC300 CAT:COT\nX000") + sep +
             QStringLiteral("TEH->THE\nteh->the,tea\nADN") + sep + QStringLiteral("IGNORED\nWORDS"));
  EXPECT_TRUE(loadFile());
  EXPECT_EQ(SpellingModule::dictWords.size(), 2);
  EXPECT_EQ(SpellingModule::soundexDict->value(QStringLiteral("C300")), QStringLiteral("CAT:COT"));  // later line wins
  EXPECT_TRUE(SpellingModule::soundexDict->contains(QStringLiteral("D200")));
  EXPECT_EQ(SpellingModule::soundexDict->value(QStringLiteral("D200")), QString());  // two blanks: empty value
  EXPECT_FALSE(SpellingModule::soundexDict->contains(QStringLiteral("X000")));       // a key with no value
  EXPECT_EQ(SpellingModule::typoDict->value(QStringLiteral("Teh")), QStringLiteral("the,tea"));
  EXPECT_FALSE(SpellingModule::typoDict->contains(QStringLiteral("ADN")));
  EXPECT_FALSE(SpellingModule::gotWord(QStringLiteral("ignored")));
}

TEST_F(SpellingTest, ComposedDictionaryKeysMatchTheLookUps) {
  const QString plain = spelling::composeDictionary({"cat", "Cat", "caf\u00E9", "ladder", "cat's", ""}, {{"teh", "the"}});
  const QStringList sections = plain.split(SpellingModule::kSectionSeparator);
  ASSERT_EQ(sections.size(), 3);
  EXPECT_EQ(sections[0], QStringLiteral("CAT\nCAF\u00C9\nLADDER\nCAT'S"));  // upper-cased, each once, in order
  EXPECT_EQ(sections[1], QStringLiteral("C300 CAT\nC100 CAF\u00C9\nL336 LADDER\nC320 CAT'S"));
  EXPECT_EQ(sections[2], QStringLiteral("teh->the"));
}

TEST_F(SpellingTest, TheRealDictionaryLoadsOnAWorkerThreadWhileTheWriterTypes) {
  const QString built = QStringLiteral(TELLWICK_BUILD_RESOURCES) + QStringLiteral("/Spelling/EnglishUS.dic");
  ASSERT_TRUE(QFile::exists(built)) << "the build writes the dictionary";
  ASSERT_TRUE(QFile::copy(built, dicPath()));

  CanvasField field;
  field.resize(400, 200);
  field.show();
  field.setFocus();
  DictionaryLoader loader;
  QSignalSpy done(&loader, &DictionaryLoader::finished);
  ASSERT_TRUE(loader.start());
  EXPECT_FALSE(loader.start());  // one load at a time
  QTest::keyClicks(&field, QStringLiteral("xqzt screenplay"));
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("xqzt")));  // accepted until the dictionary is in
  ASSERT_TRUE(done.wait(20000));
  EXPECT_TRUE(done.takeFirst().at(0).toBool());
  EXPECT_TRUE(Methods::gotDictionary);
  EXPECT_TRUE(field.Text.contains(QStringLiteral("xqzt screenplay")));
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("screenplay")));
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("Writer's")));
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("INT")));
  EXPECT_FALSE(SpellingModule::gotWord(QStringLiteral("xqzt")));
  EXPECT_GT(SpellingModule::dictWords.size(), 90000);
  SpellingModule::suggest(QStringLiteral("teh"), true);
  EXPECT_EQ(SpellingModule::suggestions.value(0), QStringLiteral("the"));
  SpellingModule::suggest(QStringLiteral("recieve"), true);
  EXPECT_EQ(SpellingModule::suggestions.value(0), QStringLiteral("receive"));
}

TEST_F(SpellingTest, TheBritishSettingChangedDuringTheLoadHolds) {
  writeDictionary({"color"});
  DictionaryLoader loader;
  QSignalSpy done(&loader, &DictionaryLoader::finished);
  ASSERT_TRUE(loader.start());  // reads the setting now: British spellings on
  // The preferences dialog turns them off while the worker still builds its lists.
  App::instance()->mPrefs->PutBoolean(QStringLiteral("IgnoreUKVariations"), false);
  SpellingModule::loadAdditions();
  ASSERT_TRUE(done.wait(10000));
  EXPECT_TRUE(SpellingModule::gotWord(QStringLiteral("color")));
  EXPECT_FALSE(SpellingModule::gotWord(QStringLiteral("colour")));
  EXPECT_EQ(SpellingModule::additions.count(), SpellingModule::generalWords().size());
}

TEST_F(SpellingTest, TheThesaurusFollowsTheDictionaryAndOnlyThenIsTheLoadOver) {
  writeDictionary({"night"});
  Methods::gotThesaurus = true;  // a stale value the load must overwrite
  DictionaryLoader loader;
  QStringList order;
  QObject::connect(&loader, &DictionaryLoader::finished, [&](bool ok) {
    order << QStringLiteral("dictionary %1").arg(ok);
    EXPECT_TRUE(loader.running()) << "the thesaurus is still to come";
  });
  QSignalSpy over(&loader, &DictionaryLoader::thesaurusFinished);
  ASSERT_TRUE(loader.start());
  ASSERT_TRUE(over.wait(20000));
  EXPECT_EQ(order, QStringList{QStringLiteral("dictionary 1")});
  EXPECT_FALSE(over.takeFirst().at(0).toBool()) << "there is no thesaurus file reader yet";
  EXPECT_FALSE(loader.running());
  EXPECT_TRUE(Methods::gotDictionary);
  EXPECT_FALSE(Methods::gotThesaurus);
  EXPECT_TRUE(SpellingModule::thesDict.isEmpty());
}

TEST_F(SpellingTest, ALoaderDroppedBeforeItsResultsArriveInstallsNothing) {
  writeDictionary({"night"});
  {
    DictionaryLoader loader;
    ASSERT_TRUE(loader.start());
    loader.wait();  // built, but the results still wait in the event queue
  }
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(Methods::gotDictionary);
  EXPECT_TRUE(SpellingModule::dictWords.isEmpty());
}
