// Reading the published version file and comparing it with the running version.
#include <gtest/gtest.h>
#include <limits>

#include "TestSupport.h"
#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/VersionFile.h"

namespace {

using VersionFile::Kind;

TEST(VersionFile, RepliesReadAsSomeVersion) {
  const qint32 most = std::numeric_limits<qint32>::max();
  struct Case {
    const char* body;
    bool windowReader;
    Kind kind;
    const char* text;
    qint32 major, minor, bug;
  } cases[] = {
      {"3.1.4", true, Kind::Plain, "3.1.4", 3, 1, 4},
      {"WEB UPDATE4.0.2", true, Kind::WebUpdate, "4.0.2", 4, 0, 2},
      {"web update4.0.2", false, Kind::WebUpdate, "4.0.2", 4, 0, 2},
      {"WEB UPDATE 4.0.2", true, Kind::WebUpdate, " 4.0.2", 4, 0, 2},
      {"DIRECT UPDATE3.2.1\r\n", true, Kind::DirectUpdate, "3.2.1\r\n", 3, 2, 1},
      {"3.2.1\n", true, Kind::Plain, "3.2.1\n", 3, 2, 1},
      {"7", true, Kind::Plain, "7", 7, 0, 0},
      {"1.2.3.4", true, Kind::Plain, "1.2.3.4", 1, 2, 3},
      {"DIRECT UPDATE", true, Kind::Plain, "DIRECT UPDATE", 0, 0, 0},
      {"DIRECT UPDATE", false, Kind::DirectUpdate, "", 0, 0, 0},
      {"WEB UPDATE", true, Kind::Plain, "WEB UPDATE", 0, 0, 0},
      {"<html>Not Found</html>", true, Kind::Plain, "<html>Not Found</html>", 0, 0, 0},
      {"", true, Kind::Plain, "", 0, 0, 0},
      {"2.x.5b", true, Kind::Plain, "2.x.5b", 2, 0, 5},
      {"99999999999.1.1", true, Kind::Plain, "99999999999.1.1", most, 1, 1},
      {"-3.-1.2", true, Kind::Plain, "-3.-1.2", 0, 0, 2},
  };
  for (const Case& c : cases) {
    const VersionFile::Reply r = VersionFile::read(QString::fromLatin1(c.body), c.windowReader);
    EXPECT_EQ(r.kind, c.kind) << c.body;
    EXPECT_EQ(r.text, QString::fromLatin1(c.text)) << c.body;
    EXPECT_EQ(r.major, c.major) << c.body;
    EXPECT_EQ(r.minor, c.minor) << c.body;
    EXPECT_EQ(r.bug, c.bug) << c.body;
  }
  // Only the first 4 KiB are read.
  EXPECT_EQ(VersionFile::read(QString(100000, QLatin1Char('9')), true).text.size(), VersionFile::kMaxReply);
}

TEST(VersionFile, NewerComparesMajorThenMinorThenBug) {
  struct Case {
    qint32 major, minor, bug;
    bool newer;
  } cases[] = {{3, 0, 12, false}, {3, 0, 13, true}, {3, 1, 0, true},  {4, 0, 0, true},
               {2, 9, 99, false}, {3, 0, 11, false}, {0, 0, 0, false}};
  for (const Case& c : cases) {
    VersionFile::Reply r;
    r.major = c.major;
    r.minor = c.minor;
    r.bug = c.bug;
    EXPECT_EQ(VersionFile::isNewer(r, 3, 0, 12), c.newer) << c.major << "." << c.minor << "." << c.bug;
  }
}

TEST(VersionFile, PagesFollowTheSchemeHostAndPortOfTheVersionFile) {
  testsupport::TempFolders folders;
  App::instance()->mPrefs = App::instance()->MakePreferences();
  PrefContainer& prefs = *App::instance()->mPrefs;
  struct Case {
    const char* setting;
    const char* page;  // empty: no page, no file
  } cases[] = {
      {"https://example.org/download/v.txt", "https://example.org/updates.aspx?Product=Tellwick"},
      {"http://127.0.0.1:8080/x/v.txt", "http://127.0.0.1:8080/updates.aspx?Product=Tellwick"},
      {"", ""},
      {"ftp://example.org/v.txt", ""},
      {"file:///etc/passwd", ""},
      {"example.org/v.txt", ""},
  };
  for (const Case& c : cases) {
    prefs.PutString(QStringLiteral("UpdateURL"), QString::fromLatin1(c.setting));
    EXPECT_EQ(VersionFile::pageUrl(QStringLiteral("/updates.aspx?Product=Tellwick")).toString(),
              QString::fromLatin1(c.page))
        << c.setting;
    EXPECT_EQ(VersionFile::fileUrl().isValid(), *c.page != 0) << c.setting;
  }
}

}  // namespace
