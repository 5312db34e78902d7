// The names database as the converter builds it and the wizard reads it: the converter's checks,
// the searches with their filters and hostile find texts, the random draw, and the favourites file.
#include <QCryptographicHash>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "names/NamesData.h"
#include "names/NamesFavorites.h"
#include "names/NamesQuery.h"

namespace {

const char* const kFixture =
    "# a small names file\n"
    "John\tM\tEnglish\tGod is gracious\n"
    "Joan\tF\tEnglish\tGod is gracious\n"
    "Johan\tM\tSwedish\tGod is gracious\n"
    "Jonas\tM\tGerman\tdove\n"
    "Josefine\tF\tGerman\tGod will add\n"
    "Anna\tF\tSwedish\tgrace\n"
    "Ada\tF\tGerman\tnoble\n"
    "\n"
    "Smith\tEnglish\n"
    "O'Brien\tIrish\n"
    "Obst\tGerman\n"
    "Olsen\tDanish\n"
    "Schmidt\tGerman\n"
    "x' OR '1'='1\tEnglish\n";

class NamesDatabase : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    text = dir.filePath(QStringLiteral("names.txt"));
    db = dir.filePath(QStringLiteral("resx.dat"));
    write(kFixture);
    QString error;
    ASSERT_TRUE(NamesData::convert(text, db, &error)) << error.toStdString();
    int code = 0;
    ASSERT_TRUE(NamesQuery::openReadOnly(kConnection, db, &code, &error)) << error.toStdString();
  }
  void TearDown() override { NamesQuery::close(kConnection); }
  void write(const QByteArray& bytes) {
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  static QSqlDatabase names() { return QSqlDatabase::database(kConnection, false); }
  int originId(const char* description, bool last = false) {
    for (const auto& o : NamesQuery::origins(names(), last))
      if (o.description == QLatin1String(description)) return o.id;
    ADD_FAILURE() << description;
    return -1;
  }
  QByteArray digest() {
    QFile f(db);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
  }

  static inline const QString kConnection = QStringLiteral("names-test");
  QTemporaryDir dir;
  QString text, db;
};

NamesFavorites::Lists lists(const QStringList& male, const QStringList& female = {}, const QStringList& last = {},
                            const QStringList& random = {}) {
  return NamesFavorites::Lists{male, female, last, random};
}

QStringList firstNames(const QList<NamesQuery::FirstName>& rows) {
  QStringList out;
  for (const auto& r : rows) out << r.name + QLatin1Char('|') + NamesQuery::genderText(r.gender) + QLatin1Char('|') + r.origin;
  return out;
}

}  // namespace

TEST_F(NamesDatabase, TheConverterRefusesAMalformedLineByItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"John\tM\tEnglish\tgracious\nJane\tX\tEnglish\tgracious\n", "names.txt:2: the gender is not M or F"},
      {"Smith\tEnglish\n\nOnly\n", "names.txt:3: 1 fields where 2 or 4 belong"},
      {"A\tM\tB\n", "names.txt:1: 3 fields where 2 or 4 belong"},
      {"John\tM\t\tgracious\n", "names.txt:1: an empty field"},
      {"# c\n Smith\tEnglish\n", "names.txt:2: an empty field"},
      {"Sm\x01ith\tEnglish\n", "names.txt:1: an empty field"},
      {"Smith\tEng\xff\n", "names.txt:1: not UTF-8 text"},
  };
  const QByteArray before = digest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    write(c.text);
    QString error;
    EXPECT_FALSE(NamesData::convert(text, db, &error));
    EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.error))) << error.toStdString();
    // The good database stays.
    EXPECT_EQ(digest(), before);
  }
}

TEST_F(NamesDatabase, TheTablesHoldWholeNumberIds) {
  QSqlQuery q(names());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Master F, Origin O, Meaning M WHERE F.OriginID = O.ID AND "
                                    "F.MeaningID = M.ID AND typeof(O.ID) = 'integer' AND typeof(M.ID) = 'integer'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 7);
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM LastName L, LastNameOrigin O WHERE L.OriginID = O.ID")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 6);
  // Read-only: nothing can be written through the wizard's connection.
  EXPECT_FALSE(q.exec(QStringLiteral("DELETE FROM Master")));
}

TEST_F(NamesDatabase, FirstNameFiltersGiveExactRows) {
  using NamesQuery::Match;
  struct Case {
    const char* text;
    Match match;
    int gender;
    const char* origin;  // null: all
    QStringList rows;
  };
  const Case cases[] = {
      {" Jo ", Match::NameStartsWith, NamesQuery::Male, "English", {"John|Male|English"}},
      {" Jo ", Match::NameStartsWith, NamesQuery::Male, nullptr, {"Johan|Male|Swedish", "John|Male|English", "Jonas|Male|German"}},
      {"jo", Match::NameStartsWith, NamesQuery::Female, nullptr, {"Joan|Female|English", "Josefine|Female|German"}},
      {"gracious", Match::MeaningContains, NamesQuery::Both, nullptr, {"Joan|Female|English", "Johan|Male|Swedish", "John|Male|English"}},
      {"GRACE", Match::MeaningContains, NamesQuery::Both, "Swedish", {"Anna|Female|Swedish"}},
      {"%", Match::NameStartsWith, NamesQuery::Female, "German", {"Ada|Female|German", "Josefine|Female|German"}},
      {"J_n", Match::NameStartsWith, NamesQuery::Both, nullptr, {"Jonas|Male|German"}},
      {"   ", Match::NameStartsWith, NamesQuery::Both, nullptr, {}},
      {"", Match::MeaningContains, NamesQuery::Both, nullptr, {}},
      {"x' OR '1'='1", Match::NameStartsWith, NamesQuery::Both, nullptr, {}},
      {"'; DROP TABLE Master; --", Match::MeaningContains, NamesQuery::Both, nullptr, {}},
  };
  const QByteArray before = digest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(firstNames(NamesQuery::firstNames(names(), QString::fromUtf8(c.text), c.match, c.gender,
                                                c.origin ? originId(c.origin) : 0)),
              c.rows);
  }
  EXPECT_EQ(NamesQuery::firstNames(names(), QStringLiteral("%"), Match::NameStartsWith, 0, 0).size(), 7);
  EXPECT_EQ(digest(), before);
}

TEST_F(NamesDatabase, LastNamesMatchQuotesAndSqlLiterally) {
  struct Case {
    const char* text;
    const char* origin;
    QStringList rows;
  };
  const Case cases[] = {
      {"O'Brien", nullptr, {"O'Brien|Irish"}},
      {"o", nullptr, {"O'Brien|Irish", "Obst|German", "Olsen|Danish"}},
      {"S", "German", {"Schmidt|German"}},
      {"x' OR '1'='1", nullptr, {"x' OR '1'='1|English"}},
      {"'; DROP TABLE Master; --", nullptr, {}},
      {" ", nullptr, {}},
  };
  const QByteArray before = digest();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    QStringList rows;
    for (const auto& r : NamesQuery::lastNames(names(), QString::fromUtf8(c.text), c.origin ? originId(c.origin, true) : 0))
      rows << r.name + QLatin1Char('|') + r.origin;
    EXPECT_EQ(rows, c.rows);
  }
  EXPECT_EQ(digest(), before);
  EXPECT_EQ(NamesQuery::firstNames(names(), QStringLiteral("A"), NamesQuery::Match::NameStartsWith, 0, 0).size(), 2);
}

TEST_F(NamesDatabase, RandomDrawsFollowTheirFilters) {
  struct Case {
    int gender;
    const char* firstOrigin;
    const char* lastOrigin;
  };
  const Case cases[] = {{NamesQuery::Both, nullptr, nullptr},
                        {NamesQuery::Male, nullptr, nullptr},
                        {NamesQuery::Female, "German", nullptr},
                        {NamesQuery::Both, "Swedish", "Irish"},
                        {NamesQuery::Male, "English", "German"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gender);
    for (int pass = 0; pass < 5; ++pass) {
      const auto rows = NamesQuery::randomNames(names(), c.gender, c.firstOrigin ? originId(c.firstOrigin) : 0,
                                                c.lastOrigin ? originId(c.lastOrigin, true) : 0);
      EXPECT_LE(rows.size(), 10);
      EXPECT_FALSE(rows.isEmpty());
      int withLast = 0;
      for (int i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        if (c.gender == NamesQuery::Male) {
          EXPECT_EQ(r.gender, QStringLiteral("Male"));
        }
        if (c.gender == NamesQuery::Female) {
          EXPECT_EQ(r.gender, QStringLiteral("Female"));
        }
        if (c.firstOrigin) {
          EXPECT_EQ(r.firstOrigin, QLatin1String(c.firstOrigin));
        }
        if (c.lastOrigin && !r.lastName.isEmpty()) {
          EXPECT_EQ(r.lastOrigin, QLatin1String(c.lastOrigin));
        }
        if (!r.lastName.isEmpty()) ++withLast;
        if (i > 0) {
          EXPECT_LE(rows[i - 1].fullName(), r.fullName());
        }
      }
      // One Irish last name for two Swedish first names: only one row gets a last name.
      if (c.lastOrigin && QLatin1String(c.lastOrigin) == QLatin1String("Irish")) {
        EXPECT_EQ(withLast, 1);
      }
    }
  }
}

TEST(NamesFavorites, TheFileRoundTripsAndResistsDamage) {
  using NamesFavorites::Lists;
  // Empty lists: N = 9 and the separator three times.
  const QByteArray empty = NamesFavorites::encode(Lists{});
  EXPECT_EQ(empty.size(), 13);
  EXPECT_EQ(empty, QByteArray("\0\0\0\x09<\t><\t><\t>", 13));
  const Lists example = lists({"Adam"}, {}, {"Smith"}, {"Joan Hale"});
  const QByteArray bytes = NamesFavorites::encode(example);
  EXPECT_EQ(qFromBigEndian<qint32>(bytes.constData()), 30);
  EXPECT_EQ(bytes.mid(4), QByteArray("Adam\t<\t><\t>Smith\t<\t>Joan Hale\t"));
  EXPECT_EQ(NamesFavorites::decode(bytes), example);
  // Loading never sorts and keeps duplicates; blanks and empty pieces give no row.
  auto block = [](const QByteArray& text, qint32 n) {
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(n, out.data());
    return out + text;
  };
  const QByteArray text("Zed\t Al \t\t  \tZed\t<\t>Eve\t");
  EXPECT_EQ(NamesFavorites::decode(block(text, qint32(text.size()))),
            lists({"Zed", "Al", "Zed"}, {"Eve"}));
  struct Damaged {
    const char* name;
    QByteArray bytes;
    Lists lists;
  };
  const Damaged damaged[] = {
      {"negative N", block("", -5), Lists{}},
      {"negative N before a good block", block("", -5) + block("Zed\t", 4), lists({"Zed"})},
      {"huge N", block(text, 0x7fffffff), lists({"Zed", "Al", "Zed"}, {"Eve"})},
      {"short file", QByteArray("\0\0", 2), Lists{}},
      {"two blocks", block("Old\t", 4) + block("New\t", 4), lists({"New"})},
      {"bad UTF-8", block("A\xff\xfe" "b\t", 5), lists({QString::fromUtf8("A\xff\xfe" "b")})},
      {"after a fourth separator", block("a\t<\t>b\t<\t>c\t<\t>d\t<\t>e\t", 26), lists({"a"}, {"b"}, {"c"}, {"d"})},
  };
  for (const Damaged& d : damaged) {
    SCOPED_TRACE(d.name);
    EXPECT_EQ(NamesFavorites::decode(d.bytes), d.lists);
  }
}

TEST(NamesFavorites, SavingReplacesTheFileWholeAndLoadingAppends) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("Names.dic"));
  NamesFavorites::Lists none;
  EXPECT_EQ(NamesFavorites::load(path, none), NamesFavorites::LoadResult::Missing);
  const NamesFavorites::Lists saved = lists({"Bo", "Al"}, {"Eve"}, {}, {"Ann Lee"});
  QString error;
  ASSERT_TRUE(NamesFavorites::save(path, saved, &error)) << error.toStdString();
  NamesFavorites::Lists read = lists({"Old"});
  EXPECT_EQ(NamesFavorites::load(path, read), NamesFavorites::LoadResult::Loaded);
  EXPECT_EQ(read, lists({"Old", "Bo", "Al"}, {"Eve"}, {}, {"Ann Lee"}));
  // A folder that cannot be written keeps the old file.
  EXPECT_FALSE(NamesFavorites::save(dir.filePath(QStringLiteral("missing/Names.dic")), saved, &error));
}
