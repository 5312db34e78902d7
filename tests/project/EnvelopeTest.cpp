// The file-type table and the project file's envelope: header, refused versions, pieces, body.
#include <QFile>
#include <QtEndian>

#include "ProjectTestSupport.h"
#include "platform/Cipher.h"
#include "project/FileTypes.h"
#include "project/ProjectFile.h"

namespace {

using namespace ProjectFile;

TEST(FileTypes, TableHoldsTheFourteenKindsWithTheirCodes) {
  ASSERT_EQ(FileTypes::all().size(), 14);
  EXPECT_EQ(FileTypes::all().first().Name, QStringLiteral("Plain Text File"));
  const FileType* project = FileTypes::byName(QStringLiteral("Tellwick Project"));
  ASSERT_NE(project, nullptr);
  EXPECT_EQ(project->Extensions, QStringLiteral(".twk"));
  EXPECT_EQ(project->MacType, QStringLiteral("TwDc"));
  EXPECT_EQ(project->MacCreator, QStringLiteral("PMTW"));
  EXPECT_EQ(FileTypes::byName(QStringLiteral("Adobe Acrobat PDF"))->MacType, QStringLiteral("PDF"));
  EXPECT_EQ(FileTypes::byName(QStringLiteral("BITMAP"))->MacCreator, QStringLiteral("???"));
  EXPECT_EQ(FileTypes::byName(QStringLiteral("Frambrook Project"))->MacType, QStringLiteral("FbDc"));
  EXPECT_EQ(FileTypes::byName(QStringLiteral("Dictionary"))->MacCreator, QStringLiteral("QXFB"));
  EXPECT_EQ(FileTypes::byName(QStringLiteral("Nothing")), nullptr);
  EXPECT_EQ(FileTypes::dialogFilter(QStringLiteral("Tellwick Project")), QStringLiteral("Tellwick Project (*.twk)"));
  EXPECT_EQ(FileTypes::withExtension(QStringLiteral("/a/Draft"), QStringLiteral("Tellwick Project")),
            QStringLiteral("/a/Draft.twk"));
  EXPECT_EQ(FileTypes::withExtension(QStringLiteral("/a/Draft.twk"), QStringLiteral("Tellwick Project")),
            QStringLiteral("/a/Draft.twk"));
}

const Version v312{3, 1, 2};

TEST(Envelope, HeaderCarriesVersionMarkerPlatformAndMaker) {
  EXPECT_EQ(header(v312), QStringLiteral("[3.1.2][*!*][MAC][Pellmoor Limited]"));
}

TEST(Envelope, RefusedVersionListAndMarker) {
  struct Case {
    const char* header;
    const char* refused;
    Refusal expected;
  } cases[] = {
      {"[3.1.2][*!*][MAC][Pellmoor Limited]", "", Refusal::None},
      {"[1.0.0][*!*][Windows][Pellmoor Limited]", "", Refusal::None},
      {"[3.1.2][*!*][XP]", "[3]", Refusal::Version},
      {"[3.1.2][*!*][MAC]", "[3.1]", Refusal::Version},
      {"[3.1.2][*!*][MAC]", "[3.10]", Refusal::None},
      {"[3.1.2][*!*][MAC]", "[3.1.2]", Refusal::Version},
      {"[3.1.2][*!*][MAC]", "[3.1.3]", Refusal::None},
      {"[3.1.2][*!*][MAC]", "[2][3.1.2]", Refusal::Version},
      {"[3.1.2][*FB*][MAC][Pellmoor Limited]", "", Refusal::NotProject},
      {"", "", Refusal::NotProject},
  };
  for (const Case& c : cases)
    EXPECT_EQ(check(QString::fromLatin1(c.header), QString::fromLatin1(c.refused), v312), c.expected)
        << c.header << " / " << c.refused;
  EXPECT_EQ(refusalMessage(Refusal::NotProject, v312), QStringLiteral("This file cannot be opened by Tellwick."));
  EXPECT_EQ(refusalMessage(Refusal::Version, v312),
            QStringLiteral("This file version is not compatible with Tellwick 3.1.2"));
}

QByteArray piece(const QByteArray& bytes, quint32 length) {
  QByteArray out(4, Qt::Uninitialized);
  qToBigEndian<quint32>(length, out.data());
  return out + bytes;
}

TEST(Envelope, PiecesJoinAndLengthsNeverReachPastTheEnd) {
  EXPECT_EQ(joinPieces(piece("abc", 3) + piece("de", 2)), QByteArray("abcde"));
  EXPECT_EQ(joinPieces(piece("abc", 0xFFFFFFF0u)), QByteArray("abc"));
  EXPECT_EQ(joinPieces(piece("", 0) + piece("x", 1)), QByteArray("x"));
  EXPECT_EQ(joinPieces(QByteArray("\0\0", 2)), QByteArray());
  EXPECT_EQ(joinPieces(QByteArray()), QByteArray());
}

TEST(Envelope, PiecesShorterThanTheirLengthAreNoticed) {
  struct Case {
    QByteArray file;
    bool whole;
  } cases[] = {
      {piece("abc", 3) + piece("de", 2), true},
      {piece("", 0), true},
      {QByteArray(), true},
      {piece("abc", 4), false},                   // the last piece cut short
      {piece("abc", 0xFFFFFFF0u), false},         // a length far past the end
      {piece("abc", 3) + piece("de", 3), false},  // the second of two
      {piece("abc", 3) + QByteArray("\0\0", 2), false},  // a length word cut short
      {piece("abc", 3).left(2), false},
  };
  for (const Case& c : cases) {
    bool whole = !c.whole;
    joinPieces(c.file, &whole);
    EXPECT_EQ(whole, c.whole) << c.file.toHex().toStdString();
  }
}

TEST(Envelope, WrittenFileHasBigEndianLengthEmptyRefusedListAndSixteenSections) {
  QStringList sections;
  for (int i = 1; i <= 16; ++i) sections << QStringLiteral("section %1 é").arg(i);
  const QByteArray file = makeFile(sections, QStringLiteral("4711"), v312);
  const QByteArray envelope = file.mid(4);
  EXPECT_EQ(qFromBigEndian<quint32>(file.constData()), quint32(envelope.size()));
  EXPECT_TRUE(envelope.startsWith("[3.1.2][*!*][MAC][Pellmoor Limited]<<\t>><<\t>>"));
  EXPECT_EQ(envelope.count("<<\t>>"), 2);
  const QByteArray body = envelope.mid(envelope.lastIndexOf("<<\t>>") + 5);
  EXPECT_EQ(QString::fromUtf8(platform::Decrypt(body, QStringLiteral("4711"), 0)), sections.join(kSeparator));

  const Contents read = readFile(file, QStringLiteral("4711"), v312);
  EXPECT_EQ(read.refusal, Refusal::None);
  EXPECT_EQ(read.sections, sections);
}

TEST(Envelope, FileInTwoPiecesAndShortBodyRead) {
  const QByteArray whole = makeFile({QStringLiteral("one"), QStringLiteral("two")}, QStringLiteral("4711"), v312);
  const QByteArray envelope = whole.mid(4);
  const QByteArray split = piece(envelope.left(10), 10) + piece(envelope.mid(10), quint32(envelope.size() - 10));
  const Contents read = readFile(split, QStringLiteral("4711"), v312);
  ASSERT_EQ(read.refusal, Refusal::None);
  ASSERT_EQ(read.sections.size(), 16);
  EXPECT_EQ(read.sections.at(1), QStringLiteral("two"));
  EXPECT_EQ(read.sections.at(15), QString());

  // A body of fewer sections than sixteen: the rest read as empty.
  const QByteArray sep = kSeparator.toLatin1();
  const QByteArray shortEnvelope =
      header(v312).toLatin1() + sep + sep + platform::Encrypt("a<<\t>>b", QStringLiteral("4711"), 0);
  const Contents few = readFile(piece(shortEnvelope, quint32(shortEnvelope.size())), QStringLiteral("4711"), v312);
  ASSERT_EQ(few.sections.size(), 16);
  EXPECT_EQ(few.sections.at(0), QStringLiteral("a"));
  EXPECT_EQ(few.sections.at(1), QStringLiteral("b"));
  EXPECT_EQ(few.sections.at(2), QString());
}

// The envelope text as one whole piece.
QByteArray whole(const QByteArray& text) { return piece(text, quint32(text.size())); }

TEST(Envelope, DamagedOrForeignBytesAreNotAProject) {
  const QByteArray sep = kSeparator.toLatin1();
  const QByteArray head = header(v312).toLatin1() + sep + sep;
  const QByteArray good = makeFile({QStringLiteral("one"), QStringLiteral("two")}, QStringLiteral("4711"), v312);
  QByteArray noise(3000, Qt::Uninitialized);
  for (int i = 0; i < noise.size(); ++i) noise[i] = char((i * 7919 + 13) >> 3);
  const struct Case {
    const char* what;
    QByteArray bytes;
    Refusal expected;
  } cases[] = {
      {"empty", QByteArray(), Refusal::NotProject},
      {"foreign", QByteArray("plain text"), Refusal::NotProject},
      {"header only", whole(header(v312).toLatin1()), Refusal::NotProject},
      {"header cut short", piece(header(v312).toLatin1(), 100), Refusal::CutShort},
      {"body cut short", piece(head + "not!base64", 100), Refusal::CutShort},
      {"good file cut short", good.left(good.size() - 1), Refusal::CutShort},
      {"stray bytes after the piece", good + "xy", Refusal::CutShort},
      {"body not Base64", whole(head + "not!base64"), Refusal::Undeciphered},
      {"empty body", whole(head), Refusal::Undeciphered},
      {"random body", whole(head + noise.toBase64()), Refusal::Undeciphered},
  };
  for (const Case& c : cases) {
    const Contents read = readFile(c.bytes, QStringLiteral("4711"), v312);
    EXPECT_EQ(read.refusal, c.expected) << c.what;
    EXPECT_TRUE(read.sections.isEmpty()) << c.what;
  }
  // Another password deciphers the good file to text without a single separator.
  EXPECT_EQ(readFile(good, QStringLiteral("4712"), v312).refusal, Refusal::Undeciphered);
  EXPECT_EQ(readFile(good, QStringLiteral("4711"), v312).refusal, Refusal::None);
  // A refused version is found before the body is looked at.
  const QByteArray refused = header(v312).toLatin1() + sep + "[3]" + sep + "garbage";
  EXPECT_EQ(readFile(piece(refused, quint32(refused.size())), QStringLiteral("4711"), v312).refusal, Refusal::Version);
}

TEST(Envelope, DamagedFilesAreExplainedByName) {
  EXPECT_EQ(refusalMessage(Refusal::CutShort, v312), kNotProjectMessage);
  EXPECT_EQ(refusalMessage(Refusal::Undeciphered, v312), kNotProjectMessage);
  const QString cut = damageExplanation(Refusal::CutShort, QStringLiteral("Draft.twk"));
  EXPECT_TRUE(cut.startsWith(QStringLiteral("\u201CDraft.twk\u201D "))) << cut.toStdString();
  EXPECT_TRUE(cut.contains(QStringLiteral("cut short")));
  EXPECT_TRUE(damageExplanation(Refusal::Undeciphered, QStringLiteral("Draft.twk")).contains(QStringLiteral("FilePassword")));
  EXPECT_TRUE(damageExplanation(Refusal::CutShort, QString()).startsWith(QStringLiteral("The file ")));
  EXPECT_TRUE(damageExplanation(Refusal::NotProject, QStringLiteral("x.twk")).isEmpty());
}

TEST(Envelope, TextsLoseTabsAndNulsWhereTheySeparate) {
  EXPECT_EQ(cleanField(QStringLiteral("a\tb<<\t>>c{{\t}}")), QStringLiteral("a b<< >>c{{ }}"));
  EXPECT_EQ(cleanItem(QStringLiteral("x\ty") + QChar(0) + QStringLiteral("z")), QStringLiteral("x yz"));
  EXPECT_EQ(cleanField(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(Envelope, NumbersOutsideTheirSettingsRangeTakeTheDefault) {
  struct Case {
    const char* text;
    int expected;
  } numbers[] = {{"2", 2},       {"2.9", 2},   {"0", 0},      {"3", 3},       {"4", 9},  {"-1", 9},
                 {"1e10", 9},    {"-1e10", 9}, {"nan", 9},    {"-inf", 9},    {"INF", 9}, {"1e400", 9},
                 {"2e0", 2},     {" 1x", 1},   {"", 0},       {"x", 0},       {"99999999999999999999", 9}};
  for (const Case& c : numbers) EXPECT_EQ(boundedNumber(QString::fromLatin1(c.text), 0, 3, 9), c.expected) << c.text;
  EXPECT_EQ(boundedNumber(QStringLiteral("x"), 1, 3, 9), 9);  // no number reads as 0, outside here

  struct Inches {
    const char* text;
    const char* expected;
  } inches[] = {{"1.25", "1.25"}, {"0.875", "0.875"}, {"4.00", "4.00"}, {"0.25", "0.25"}, {"1.5e0", "1.50"},
                {" 2", "2.00"},   {"4.01", "d"},        {"0.24", "d"},   {"1e10", "d"},     {"-1e10", "d"},
                {"10000000000", "d"}, {"nan", "d"},     {"inf", "d"},    {"", "d"},         {"ab", "d"},
                {"1e400", "d"}};
  for (const Inches& c : inches)
    EXPECT_EQ(boundedInches(QString::fromLatin1(c.text), 0.25, 4.0, QStringLiteral("d")), QString::fromLatin1(c.expected))
        << c.text;
}

TEST(Envelope, NumbersReadTheirLeadingPartAndStayInRange) {
  EXPECT_EQ(number(QStringLiteral("2.9")), 2);
  EXPECT_EQ(number(QStringLiteral("-1")), -1);
  EXPECT_EQ(number(QStringLiteral("abc")), 0);
  EXPECT_EQ(number(QString()), 0);
  EXPECT_EQ(number(QStringLiteral("99999999999999")), 2147483647);
  EXPECT_EQ(number(QStringLiteral("-99999999999999")), -2147483647 - 1);
}

TEST(Envelope, WriteFailureIsReportedAndLeavesTheOldFile) {
  QTemporaryDir dir;
  QString error;
  EXPECT_FALSE(writeFile(dir.filePath(QStringLiteral("missing/folder/p.twk")), "x", &error));
  EXPECT_FALSE(error.isEmpty());
  const QString path = dir.filePath(QStringLiteral("p.twk"));
  ASSERT_TRUE(writeFile(path, "first", &error));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("first"));
}

}  // namespace
