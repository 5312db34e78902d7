// The update check's schedule and request, the user guide, the interface sounds.
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "app/HPSocket.h"
#include "app/Sounds.h"
#include "platform/Folders.h"
#include "platform/SoundPlayer.h"

using namespace servicetest;

namespace {

TEST(UpdateCheck, RunsAfterSixWholeDaysFromTheStoredDay) {
  PortScope scope;
  PrefContainer& prefs = freshPrefs();
  HPSocket* socket = OutlineWindow::instance()->HPSocket1();
  const QDate stored(2024, 3, 14);
  const QDateTime midnight(stored, QTime(0, 0));
  const QString storedText = Methods::updateDateText(midnight);
  struct {
    const char* name;
    bool wanted;
    QString stored;
    QDateTime now;
    bool checks;
    bool storesToday;
  } cases[] = {
      {"never checked", true, QString(), midnight, true, true},
      {"never checked, off", false, QString(), midnight, false, false},
      // Only the day is stored, so the count starts at its midnight.
      {"five days 23 hours", true, storedText, midnight.addSecs(5 * 86400 + 23 * 3600), false, false},
      {"six days one second", true, storedText, midnight.addSecs(6 * 86400 + 1), true, true},
      {"six days, off", false, storedText, midnight.addDays(30), false, false},
      {"future date", true, storedText, midnight.addDays(-3), false, false},
      {"unreadable", true, QStringLiteral("sometime"), midnight, false, true},
      {"unreadable, off", false, QStringLiteral("sometime"), midnight, false, true},
  };
  for (const auto& c : cases) {
    prefs.PutBoolean(QStringLiteral("checkUpdate"), c.wanted);
    prefs.PutString(QStringLiteral("updateChecked"), c.stored);
    const int before = socket->checksStarted;
    Methods::checkUpdate(c.now);
    EXPECT_EQ(socket->checksStarted - before, c.checks ? 1 : 0) << c.name;
    EXPECT_EQ(prefs.GetString(QStringLiteral("updateChecked")),
              c.storesToday ? Methods::updateDateText(c.now) : c.stored)
        << c.name;
  }
}

TEST(UpdateCheck, FetchesTheVersionTextFromTheConfiguredAddress) {
  PrefContainer& prefs = freshPrefs();
  QTcpServer server;
  ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
  QByteArray request;
  QObject::connect(&server, &QTcpServer::newConnection, [&] {
    QTcpSocket* client = server.nextPendingConnection();
    QObject::connect(client, &QTcpSocket::readyRead, [&request, client] {
      request += client->readAll();
      if (!request.contains("\r\n\r\n")) return;
      client->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 17\r\nConnection: close\r\n\r\n"
                    "WEB UPDATE 2.1.0\n");
      client->disconnectFromHost();
    });
  });
  prefs.PutString(QStringLiteral("UpdateURL"), QStringLiteral("http://127.0.0.1:%1/version.txt").arg(server.serverPort()));

  HPSocket socket;
  QString page;
  QUrl url;
  int status = 0;
  bool answered = false;
  socket.PageReceived = [&](const QUrl& u, int s, const QString& p) {
    url = u;
    status = s;
    page = p;
    answered = true;
  };
  socket.Error = [&](int) { answered = true; };
  socket.checkUpdate();
  QTRY_VERIFY_WITH_TIMEOUT(answered, 20000);
  EXPECT_TRUE(request.startsWith("GET /version.txt HTTP/1.1"));
  EXPECT_EQ(socket.action, QStringLiteral("checkUpdate"));
  EXPECT_EQ(status, 200);
  EXPECT_EQ(url.path(), QStringLiteral("/version.txt"));
  // The body as it came: the line end stays.
  EXPECT_EQ(page, QStringLiteral("WEB UPDATE 2.1.0\n"));
}

TEST(UpdateCheck, NoAddressNoRequest) {
  PrefContainer& prefs = freshPrefs();
  for (const char* address : {"", "file:///etc/passwd", "not a url"}) {
    prefs.PutString(QStringLiteral("UpdateURL"), QString::fromLatin1(address));
    HPSocket socket;
    bool answered = false;
    socket.PageReceived = [&](const QUrl&, int, const QString&) { answered = true; };
    socket.Error = [&](int) { answered = true; };
    socket.checkUpdate();
    EXPECT_EQ(socket.checksStarted, 1);
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered) << address;
  }
}

TEST(HelpFile, AMissingGuideIsReported) {
  PortScope scope;
  QTemporaryDir app;
  Methods::MacApplicationFolder = app.path();
  const OutlineWindow* main = OutlineWindow::instance();  // the message is a sheet of the main window
  QStringList seen;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) {
    seen << r.title << r.message << r.explanation << r.caption;
    EXPECT_EQ(r.parent, main);
    EXPECT_FALSE(r.showSecondButton);
  };
  Methods::showHelpFile();
  Methods::msgBoxHook = nullptr;
  Methods::MacApplicationFolder.clear();
  EXPECT_EQ(seen, (QStringList{"Help File Unavailable", "User Guide could not be found",
                               "Please contact Pellmoor Support.", "&OK"}));
}

TEST(Sounds, PlayOnlyKnownSoundsAndOnlyWhileSoundIsOn) {
  PrefContainer& prefs = freshPrefs();
  QTemporaryDir resources;
  QDir(resources.path()).mkdir(QStringLiteral("sounds"));
  for (const char* name : {"click", "click2", "console", "popler", "rattle"})
    ASSERT_TRUE(QFile::copy(QStringLiteral(TELLWICK_BUILD_RESOURCES "/sounds/") + QString::fromLatin1(name),
                            resources.filePath(QStringLiteral("sounds/") + QString::fromLatin1(name))));
  QFile::copy(resources.filePath(QStringLiteral("sounds/click")), resources.filePath(QStringLiteral("sounds/other")));
  platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, resources.path());
  Sounds::Catalogue::shared() = Sounds::Catalogue();

  int before = platform::soundRequests();
  Methods::Play(QStringLiteral("rattle"));
  EXPECT_EQ(platform::soundRequests(), before + 1);
  EXPECT_EQ(platform::lastSoundFile(), resources.filePath(QStringLiteral("sounds/rattle")));

  // Names it does not know load nothing and play nothing.
  before = platform::soundRequests();
  const int looks = Sounds::Catalogue::shared().soundLooks();
  for (const char* name : {"other", "../sounds/click", "", "Click"}) Methods::Play(QString::fromLatin1(name));
  EXPECT_EQ(platform::soundRequests(), before);
  EXPECT_EQ(Sounds::Catalogue::shared().soundLooks(), looks);

  // With sound off no sound file is even opened.
  prefs.PutBoolean(QStringLiteral("PlaySound"), false);
  for (const char* name : {"click", "click2", "console", "popler", "rattle"}) Methods::Play(QString::fromLatin1(name));
  EXPECT_EQ(platform::soundRequests(), before);
  EXPECT_EQ(Sounds::Catalogue::shared().soundLooks(), looks);

  // A sound whose file is gone plays nothing and does not fail its caller.
  prefs.PutBoolean(QStringLiteral("PlaySound"), true);
  ASSERT_TRUE(QFile::remove(resources.filePath(QStringLiteral("sounds/popler"))));
  EXPECT_NO_THROW(Methods::Play(QStringLiteral("popler")));
  EXPECT_EQ(platform::soundRequests(), before);

  Sounds::Catalogue::shared() = Sounds::Catalogue();
  platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, QStringLiteral(TELLWICK_BUILD_RESOURCES));
}

}  // namespace
