// The preference store: name matching, typed values, scrambling and the "Prefs.dat" file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "platform/Folders.h"

namespace {

// Opens the protected operations to the tests.
class OpenPrefs : public PrefContainer {
 public:
  explicit OpenPrefs(const QString& name = QStringLiteral("Prefs")) : PrefContainer(name) {}
  using PrefContainer::DecodePreference;
  using PrefContainer::DecodeString;
  using PrefContainer::DeleteNth;
  using PrefContainer::EncodedChar;
  using PrefContainer::EncodePreference;
  using PrefContainer::EncodeString;
  using PrefContainer::FindPrefIndex;
  using PrefContainer::GetNthName;
  using PrefContainer::GetNthValue;
  using PrefContainer::NumPrefs;
  using PrefContainer::ScrambleString;
  using PrefContainer::UnscrambleString;
};

QString S(const char* s) { return QString::fromUtf8(s); }

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

}  // namespace

TEST(PrefStore, NamesMatchWithoutCaseAndKeepPositionAndSpelling) {
  OpenPrefs p;
  p.Put(S("First"), S("a"));
  p.Put(S("AutoSave"), S("1"));
  p.Put(S("Last"), S("z"));
  p.Put(S("autosave"), S("0"));
  EXPECT_EQ(p.NumPrefs(), 3);
  EXPECT_EQ(p.FindPrefIndex(S("AUTOSAVE")), 1);
  EXPECT_EQ(p.GetNthName(1), S("AutoSave"));
  EXPECT_EQ(p.GetNthValue(1), S("0"));

  p.Put(S("NewOne"), S("v"));
  EXPECT_EQ(p.GetNthName(3), S("NewOne"));
  EXPECT_TRUE(p.Exists(S("newone")));
}

TEST(PrefStore, MissingNamesAndBadIndicesAreNoError) {
  OpenPrefs p;
  p.Put(S("A"), S("1"));
  p.Put(S("B"), S(""));
  EXPECT_EQ(p.Get(S("Missing")), QString());
  EXPECT_EQ(p.GetString(S("Missing")), QString());
  EXPECT_EQ(p.GetInteger(S("Missing")), 0);
  EXPECT_FALSE(p.GetBoolean(S("Missing")));
  EXPECT_EQ(p.GetColor(S("Missing")), QColor(0, 0, 0));
  EXPECT_TRUE(p.Exists(S("B")));  // an empty value still exists
  EXPECT_FALSE(p.Exists(S("Missing")));

  p.Delete(S("Missing"));
  p.DeleteNth(-1);
  p.DeleteNth(p.NumPrefs());
  EXPECT_EQ(p.NumPrefs(), 2);
  EXPECT_EQ(p.GetNthName(5), QString());
  EXPECT_EQ(p.GetNthValue(-1), QString());

  p.Delete(S("a"));
  EXPECT_EQ(p.NumPrefs(), 1);
  EXPECT_EQ(p.FindPrefIndex(S("B")), 0);  // later entries move down

  p.Clear();
  EXPECT_EQ(p.NumPrefs(), 0);
  EXPECT_EQ(p.Get(S("B")), QString());
}

TEST(PrefStore, TypedValuesHaveTheirTextForms) {
  OpenPrefs p;
  struct Case {
    std::function<void()> put;
    const char* name;
    const char* stored;
  } cases[] = {
      {[&] { p.PutBoolean(S("b1"), true); }, "b1", "1"},
      {[&] { p.PutBoolean(S("b0"), false); }, "b0", "0"},
      {[&] { p.PutInteger(S("i"), 42); }, "i", "42"},
      {[&] { p.PutInteger(S("neg"), -7); }, "neg", "-7"},
      {[&] { p.PutInteger(S("zero"), 0); }, "zero", "0"},
      {[&] { p.PutInteger(S("min"), std::numeric_limits<qint32>::min()); }, "min", "-2147483648"},
      {[&] { p.PutInteger(S("max"), std::numeric_limits<qint32>::max()); }, "max", "2147483647"},
      {[&] { p.PutString(S("s"), S(" keep  as is ")); }, "s", " keep  as is "},
      {[&] { p.PutColor(S("c"), QColor(255, 0, 128)); }, "c", "255,0,128"},
      {[&] { p.PutColor(S("grey"), QColor(128, 128, 128)); }, "grey", "128,128,128"},
      {[&] { p.PutDate(S("d"), QDateTime(QDate(2009, 1, 5), QTime(9, 7, 3))); }, "d", "2009,1,5,9,7,3"},
  };
  for (const Case& c : cases) {
    c.put();
    EXPECT_EQ(p.Get(S(c.name)), S(c.stored)) << c.name;
  }
  EXPECT_EQ(p.GetInteger(S("min")), std::numeric_limits<qint32>::min());
  EXPECT_EQ(p.GetColor(S("c")), QColor(255, 0, 128));
  EXPECT_EQ(p.GetDate(S("d")), QDateTime(QDate(2009, 1, 5), QTime(9, 7, 3)));
  EXPECT_EQ(p.GetString(S("s")), S(" keep  as is "));

  for (double v : {0.1, -2.5, 1e20, 3.141592653589793, 0.0}) {
    p.PutDouble(S("dbl"), v);
    EXPECT_EQ(p.GetDouble(S("dbl")), v);
  }
}

TEST(PrefStore, GettersReadWhateverTextIsThere) {
  OpenPrefs p;
  struct Case {
    const char* text;
    bool boolean;
    qint32 integer;
  } cases[] = {
      {"2", true, 2}, {"-1", true, -1}, {"0", false, 0}, {"", false, 0},
      {"12abc", true, 12}, {"abc", false, 0}, {" 5", true, 5}, {"99999999999", true, 2147483647},
  };
  for (const Case& c : cases) {
    p.Put(S("v"), S(c.text));
    EXPECT_EQ(p.GetBoolean(S("v")), c.boolean) << c.text;
    EXPECT_EQ(p.GetInteger(S("v")), c.integer) << c.text;
  }
  p.Put(S("c"), S("12"));
  EXPECT_EQ(p.GetColor(S("c")), QColor(12, 0, 0));
  p.Put(S("c"), S("300,-4,x"));
  EXPECT_EQ(p.GetColor(S("c")), QColor(255, 0, 0));
  // Out-of-range date fields carry into the larger units.
  p.Put(S("d"), S("2009,13,1,0,0,61"));
  EXPECT_EQ(p.GetDate(S("d")), QDateTime(QDate(2010, 1, 1), QTime(0, 1, 1)));
  EXPECT_TRUE(p.GetDate(S("missing")).isValid());
}

TEST(PrefStore, FolderItemsAreAbsolutePaths) {
  OpenPrefs p;
  p.PutFolderItem(S("f"), S("/tmp/some/where"));
  EXPECT_EQ(p.Get(S("f")), S("/tmp/some/where"));
  EXPECT_EQ(p.GetFolderItem(S("f")), S("/tmp/some/where"));
  EXPECT_EQ(p.GetFolderItem(S("missing")), QString());
}

TEST(PrefStore, ScramblingRoundTrips) {
  for (const char* text : {"", "a", "secret value", "\x01\x7F\xFF mixed \xC3\xA9", "\xE2\x82\xAC sign"}) {
    const QString t = S(text);
    EXPECT_EQ(OpenPrefs::ScrambleString(t, QString()), t);
    EXPECT_EQ(OpenPrefs::UnscrambleString(t, QString()), t);
    for (const char* key : {"k", "quillmark", "abcdefghijklmnopqrstuvwxyz"}) {
      const QString scrambled = OpenPrefs::ScrambleString(t, S(key));
      EXPECT_EQ(scrambled.size(), t.size());
      EXPECT_EQ(OpenPrefs::UnscrambleString(scrambled, S(key)), t) << text << " / " << key;
    }
  }
  EXPECT_NE(OpenPrefs::ScrambleString(S("plain text"), S("key")), S("plain text"));
}

// ---- the file ----

TEST(PrefLines, EscapingFollowsItsOrder) {
  struct Case {
    const char* plain;
    const char* escaped;
  } cases[] = {
      {"a b=c%", "a%20b%3Dc%25"}, {" ", "%20"}, {"x\ry", "x%0Dy"}, {"\t\n", "%09%0A"},
      {"\x7F", "%7F"},            {"%3D", "%253D"}, {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xC3\xA9%20\xE2\x82\xAC"},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OpenPrefs::EncodeString(S(c.plain)), S(c.escaped)) << c.plain;
    EXPECT_EQ(OpenPrefs::DecodeString(S(c.escaped)), S(c.plain)) << c.escaped;
  }
  EXPECT_EQ(OpenPrefs::DecodeString(S("%2541")), S("%41"));
  EXPECT_EQ(OpenPrefs::DecodeString(S("%41%62")), S("Ab"));
  EXPECT_EQ(OpenPrefs::EncodedChar(S("\x01")), S("%01"));
}

// A hand-edited or damaged file: a "%" that starts no escape keeps its characters (it never
// becomes NUL or swallows what follows), and the text after it is read as usual.
TEST(PrefLines, APercentThatStartsNoEscapeStandsForItself) {
  struct Case {
    const char* escaped;
    const char* plain;
  } cases[] = {
      {"ab%4", "ab%4"},   {"ab%", "ab%"},       {"%", "%"},          {"100%", "100%"},     {"%zz", "%zz"},
      {"%4z%41", "%4zA"}, {"%%41", "%A"},       {"%%%", "%%%"},      {"%G1x", "%G1x"},     {"% 41", "% 41"},
      {"%e9t%C3", "\xC3\xA9t\xC3\x83"}, {"x%0", "x%0"},  {"%-1", "%-1"},
  };
  for (const Case& c : cases) EXPECT_EQ(OpenPrefs::DecodeString(S(c.escaped)), S(c.plain)) << c.escaped;
  EXPECT_EQ(OpenPrefs::DecodeString(S("a%00b")), QString(S("a")) + QChar(0) + S("b"));  // a real escape of NUL
}

TEST(PrefLines, LinesAreWrittenAndReadBack) {
  OpenPrefs p;
  p.Put(S("AutoSave"), S("1"));
  p.Put(S("Empty"), S(""));
  p.Put(S(";Odd"), S("v"));
  EXPECT_EQ(p.EncodePreference(0), S("AutoSave = 1"));
  EXPECT_EQ(p.EncodePreference(1), S("Empty = "));
  EXPECT_EQ(p.EncodePreference(2), S(";Odd = v"));
  EXPECT_EQ(p.EncodePreference(7), S(" = "));

  struct Case {
    const char* line;
    const char* value;  // AutoSave afterwards
  } cases[] = {
      {"", "1"},           {"    ", "1"},          {"; AutoSave = 0", "1"}, {"   # AutoSave = 0", "1"},
      {"AutoSave 0", "1"}, {"autosave=0", "0"},    {"AUTOSAVE =  =x ", "=x"}, {"AutoSave = a%20b%3Dc%25", "a b=c%"},
  };
  for (const Case& c : cases) {
    p.Put(S("AutoSave"), S("1"));
    p.DecodePreference(S(c.line));
    EXPECT_EQ(p.Get(S("AutoSave")), S(c.value)) << c.line;
    EXPECT_EQ(p.GetNthName(0), S("AutoSave")) << c.line;
  }
  EXPECT_EQ(p.NumPrefs(), 3);
  p.DecodePreference(S("Unknown%20Key = kept"));
  EXPECT_EQ(p.GetNthName(3), S("Unknown Key"));
  EXPECT_EQ(p.GetNthValue(3), S("kept"));
}

TEST(PrefLines, NamesWithTheScramblePrefixAreScrambledInTheFile) {
  OpenPrefs p;
  p.Put(S(".Hidden"), S("value"));
  const QString line = p.EncodePreference(0);
  EXPECT_FALSE(line.endsWith(S("value")));
  p.Put(S(".Hidden"), S("other"));
  p.DecodePreference(line);
  EXPECT_EQ(p.Get(S(".Hidden")), S("value"));
}

class PrefFile : public ::testing::Test {
 protected:
  testsupport::TempFolders folders;
  QString ours() const { return QDir(folders.preferences()).filePath(S("Tellwick")); }
  QString file() const { return QDir(ours()).filePath(S("Prefs.dat")); }
};

TEST_F(PrefFile, FirstWriteCreatesTheFolderAndTheFile) {
  OpenPrefs p;
  p.Put(S("AutoSave"), S("1"));
  p.Put(S("Note"), S("two words"));
  ASSERT_TRUE(Methods::PreferenceFile.isEmpty());
  EXPECT_TRUE(p.Write());
  EXPECT_EQ(Methods::PreferenceFile, file());
  EXPECT_EQ(readFile(file()), QByteArray("AutoSave = 1\nNote = two%20words\n"));
}

TEST_F(PrefFile, AFullDiskLeavesTheOldFileWhole) {
  OpenPrefs p;
  p.Put(S("Note"), S("first"));
  ASSERT_TRUE(p.Write());
  const QByteArray old = readFile(file());
  p.Put(S("Note"), QString(S("much longer text ")).repeated(20));
  {
    testsupport::FileSizeLimit full(old.size() + 10);
    EXPECT_FALSE(p.Write());
  }
  EXPECT_EQ(readFile(file()), old);
}

TEST_F(PrefFile, ReadOverlaysTheFileOnTheDefaults) {
  QDir(folders.preferences()).mkdir(S("Tellwick"));
  writeFile(file(), "# comment\r\n\r\nautosave=0\r\nAutoSave = 2\rNoEquals\nExtra = %E2x\n");
  Methods::PreferenceFile = file();
  OpenPrefs p;
  p.Put(S("AutoSave"), S("1"));
  p.Put(S("Other"), S("default"));
  p.Read();
  EXPECT_EQ(p.Get(S("AutoSave")), S("2"));  // the last line of a name wins
  EXPECT_EQ(p.Get(S("Other")), S("default"));
  EXPECT_EQ(p.GetNthName(2), S("Extra"));

  // The unknown name is written back after the others.
  ASSERT_TRUE(p.Write());
  const QList<QByteArray> lines = readFile(file()).split('\n');
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0], QByteArray("AutoSave = 2"));
  EXPECT_TRUE(lines[2].startsWith("Extra = "));
}

TEST_F(PrefFile, NothingHappensWithoutAStoreNameOrALocation) {
  QDir(folders.preferences()).mkdir(S("Tellwick"));
  writeFile(file(), "AutoSave = 0\n");
  Methods::PreferenceFile = file();
  OpenPrefs unnamed{QString()};
  unnamed.Put(S("AutoSave"), S("1"));
  unnamed.Read();
  EXPECT_EQ(unnamed.Get(S("AutoSave")), S("1"));
  EXPECT_FALSE(unnamed.Write());
  EXPECT_EQ(readFile(file()), QByteArray("AutoSave = 0\n"));

  Methods::PreferenceFile.clear();
  OpenPrefs p;
  p.Put(S("AutoSave"), S("1"));
  p.Read();
  EXPECT_EQ(p.Get(S("AutoSave")), S("1"));
}

TEST_F(PrefFile, AFailedWriteIsReportedAndChangesNothing) {
  // A folder where the file should be: the write cannot succeed.
  QDir(folders.preferences()).mkpath(S("Tellwick/Prefs.dat"));
  writeFile(QDir(file()).filePath(S("inside")), "x");
  OpenPrefs p;
  p.Put(S("AutoSave"), S("1"));
  EXPECT_FALSE(p.Write());
  EXPECT_TRUE(QFileInfo(file()).isDir());
  EXPECT_EQ(readFile(QDir(file()).filePath(S("inside"))), QByteArray("x"));
}

TEST_F(PrefFile, NoPreferencesFolderKeepsTheFileBesideTheProgram) {
  platform::setSpecialFolderOverride(platform::SpecialFolder::Preferences, folders.root() + S("/missing"));
  Methods::MacApplicationFolder = folders.documents();
  OpenPrefs p;
  p.Put(S("A"), S("1"));
  EXPECT_TRUE(p.Write());
  EXPECT_EQ(Methods::PreferenceFile, QDir(folders.documents()).filePath(S("Prefs.dat")));
  Methods::MacApplicationFolder.clear();
}

namespace {
// The peak memory of a running process in kilobytes, from /proc; -1 when unknown.
qint64 peakMemoryKb(qint64 pid) {
  QFile status(QStringLiteral("/proc/%1/status").arg(pid));
  if (!status.open(QIODevice::ReadOnly)) return -1;
  for (const QByteArray& line : status.readAll().split('\n'))
    if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLongLong();
  return -1;
}
}  // namespace

// The real program with a damaged preference file, a 10 MB line of escapes (valid ones and ones
// that are not): it reaches its main window, which answers the "bring to front" signal file, and
// its memory stays within a small multiple of the file.
TEST(DamagedPrefs, ATenMegabyteLineOfEscapesStillLetsTheProgramStart) {
  QTemporaryDir dir;
  const QDir root(dir.path());
  root.mkpath(S("config/Tellwick"));
  root.mkdir(S("data"));
  const QString prefs = root.filePath(S("config/Tellwick/Prefs.dat"));
  const QByteArray damaged = "AutoSave = 0\nJunk = " + QByteArray("%41%zz%").repeated(10 * 1024 * 1024 / 7) + "\n";
  writeFile(prefs, damaged);

  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(S("QT_QPA_PLATFORM"), S("offscreen"));
  env.insert(S("HOME"), dir.path());
  env.insert(S("XDG_CONFIG_HOME"), root.filePath(S("config")));
  env.insert(S("XDG_DATA_HOME"), root.filePath(S("data")));
  QProcess program;
  program.setProcessEnvironment(env);
  program.start(testsupport::programPath(), {});
  ASSERT_TRUE(program.waitForStarted(10000));
  const QString lock = root.filePath(S("config/Tellwick.lock"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(lock); }, 30000));

  // Once its main window runs, the program takes the signal file away.
  const QString signal = root.filePath(S("config/btf.tmp"));
  writeFile(signal, "");
  const bool started = QTest::qWaitFor([&] { return !QFileInfo::exists(signal); }, 60000);
  const qint64 peakKb = peakMemoryKb(program.processId());
  program.kill();
  program.waitForFinished(5000);
  ASSERT_TRUE(started) << "the program did not reach its main window";
  EXPECT_GT(peakKb, 0);
  EXPECT_LT(peakKb, 256 * 1024) << "peak memory in kB";
  EXPECT_EQ(readFile(prefs), damaged);  // read, never rewritten while starting
}
