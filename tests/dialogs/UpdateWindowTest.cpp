// Help > Check For Update against a local web server: every answer the window can get, what it
// says and which page it opens, and that nothing is handled after it closed.
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "../mainwindow/MainWindowFixture.h"
#include "app/App.h"
#include "app/HPSocket.h"
#include "app/Methods.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "dialogs/UpdateWindow.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/OutlineWindow.h"

namespace {

using mainwindowtest::MainWindowTest;

// Answers every request with one status and body, or holds it unanswered.
class VersionServer {
 public:
  VersionServer() {
    EXPECT_TRUE(server.listen(QHostAddress::LocalHost));
    QObject::connect(&server, &QTcpServer::newConnection, [this] {
      QTcpSocket* client = server.nextPendingConnection();
      QObject::connect(client, &QTcpSocket::readyRead, [this, client] {
        request += client->readAll();
        if (!request.contains("\r\n\r\n") || hold) return;
        ++requests;
        const QByteArray reason = status == 200 ? "OK" : "Not Found";
        client->write("HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\nContent-Length: " +
                      QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        client->disconnectFromHost();
        request.clear();
      });
    });
  }
  QString address() const { return QStringLiteral("http://127.0.0.1:%1/v.txt").arg(server.serverPort()); }
  QTcpServer server;
  QByteArray request, body;
  int status = 200;
  int requests = 0;
  bool hold = false;
};

class UpdateWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.title + QLatin1Char('|') + r.explanation; };
    MenuCommands::openUrlHook = [this](const QUrl& url) { opened << url.toString(); };
    prefs().PutString(QStringLiteral("UpdateURL"), server.address());
  }
  void TearDown() override {
    if (UpdateWindow::exists()) delete UpdateWindow::instance();
    Methods::msgBoxHook = nullptr;
    MenuCommands::openUrlHook = nullptr;
    Methods::UpdateError = false;
    Methods::updateOpen = false;
    MainWindowTest::TearDown();
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }
  // The window as the Help command opens it, shown but not modal, so the test waits beside it.
  UpdateWindow* open() {
    UpdateWindow* w = UpdateWindow::instance();
    w->show();
    return w;
  }
  bool gone() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !UpdateWindow::exists();
  }
  VersionServer server;
  QStringList messages, opened;
};

TEST_F(UpdateWindowTest, EveryAnswerEndsAsItShould) {
  const QString site = QStringLiteral("http://127.0.0.1:%1").arg(server.server.serverPort());
  struct Case {
    const char* name;
    int status;
    const char* body;
    int press;  // the offer's button; -1: no offer
    const char* message;
    const char* offerTitle;
    const char* firstButton;
    const char* page;  // opened, under the site
  } cases[] = {
      {"current", 200, "1.0.0", -1, "No update is available.|You are using the current version.", "", "", ""},
      {"older major, higher minor", 200, "0.9.0", -1, "No update is available.|You are using the current version.", "",
       "", ""},
      {"404 reading as newer", 404, "2.0 Not Found", -1, "Communication Error.|Please try again later.", "", "", ""},
      {"404 not newer", 404, "<html>Not Found</html>", -1, "No update is available.|You are using the current version.",
       "", "", ""},
      {"404 newer", 404, "1.5.0", -1, "Communication Error.|Please try again later.", "", "", ""},
      {"empty body", 200, "", -1, "", "", "", ""},
      {"web", 200, "WEB UPDATE1.0.3", 0, "", "Version 1.0.3 is now available.", "&Update",
       "/updates.aspx?Product=Tellwick"},
      {"direct", 200, "DIRECT UPDATE1.1.0", 0, "", "Version 1.1.0 is now available.", "&Update",
       "/download/Tellwick.tar.gz"},
      {"higher major", 200, "2.0.0", 0, "", "Version 2.0.0 is now available.", "&Upgrade",
       "/newrelease.aspx?Product=Tellwick"},
      {"same major, higher minor", 200, "1.2.0", 0, "", "Version 1.2.0 is now available.", "&Update",
       "/updates.aspx?Product=Tellwick"},
      {"offer cancelled", 200, "2.0.0", 1, "", "Version 2.0.0 is now available.", "&Upgrade", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    messages.clear();
    opened.clear();
    server.status = c.status;
    server.body = c.body;
    QString offerTitle, firstButton, boxTitle;
    bool secondShows = false;
    testsupport::ModalAnswers answers([&](QWidget* w) {
      auto* box = qobject_cast<MsgWindow*>(w);
      if (!box) return;
      offerTitle = box->TitleText->text();
      firstButton = box->Button1->text();
      boxTitle = box->windowTitle();
      secondShows = box->Button2->isVisible();
      (c.press == 0 ? box->Button1 : box->Button2)->click();
    });
    open();
    const QString shown = QString::fromLatin1(c.message);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone(); }, 10000));
    EXPECT_EQ(messages.join(QLatin1Char('/')), shown);
    EXPECT_EQ(answers.count(), c.press < 0 ? 0 : 1);
    EXPECT_EQ(offerTitle, QString::fromLatin1(c.offerTitle));
    EXPECT_EQ(firstButton, QString::fromLatin1(c.firstButton));
    if (c.press >= 0) {
      EXPECT_EQ(boxTitle, QStringLiteral("Tellwick Update"));
      EXPECT_TRUE(secondShows);
    }
    EXPECT_EQ(opened.join(QLatin1Char(' ')), *c.page ? site + QString::fromLatin1(c.page) : QString());
    EXPECT_FALSE(Methods::updateOpen);
    EXPECT_FALSE(Methods::UpdateError);
  }
  EXPECT_EQ(prefs().GetString(QStringLiteral("updateChecked")), Methods::updateDateText(QDateTime::currentDateTime()));
}

TEST_F(UpdateWindowTest, AFailedConnectionClosesTheWindowThenTheMainWindowSaysSoOnce) {
  for (const char* address : {"refused", ""}) {
    SCOPED_TRACE(address);
    if (*address) {
      // A port nobody listens on.
      QTcpServer closed;
      ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
      const quint16 port = closed.serverPort();
      closed.close();
      prefs().PutString(QStringLiteral("UpdateURL"), QStringLiteral("http://127.0.0.1:%1/v.txt").arg(port));
    } else {
      prefs().PutString(QStringLiteral("UpdateURL"), QString());
    }
    QStringList shown;
    bool windowWasGone = false;
    testsupport::ModalAnswers answers([&](QWidget* w) {
      if (auto* box = qobject_cast<MsgWindow*>(w)) {
        shown << box->TitleText->text();
        windowWasGone = !UpdateWindow::exists() || !UpdateWindow::instance()->isVisible();
        box->Button1->click();
      }
    });
    Methods::msgBoxHook = nullptr;
    open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone() && !shown.isEmpty(); }, 10000));
    QTest::qWait(400);
    EXPECT_EQ(shown, QStringList{QStringLiteral("Update Connection Unavailable.")});
    EXPECT_TRUE(windowWasGone);
    EXPECT_FALSE(Methods::UpdateError);
  }
}

TEST_F(UpdateWindowTest, CancelBeforeTheReplyLeavesNothingHandled) {
  server.hold = true;
  server.body = "2.0.0";
  UpdateWindow* w = open();
  ASSERT_TRUE(QTest::qWaitFor([&] { return server.request.contains("\r\n\r\n"); }, 5000));
  QTest::mouseClick(w->CancelButton, Qt::LeftButton);
  EXPECT_TRUE(gone());
  EXPECT_FALSE(Methods::updateOpen);
  QTest::qWait(300);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_FALSE(Methods::UpdateError);
}

TEST_F(UpdateWindowTest, TheAutomaticCheckOpensTheWindowOnlyForANewerVersion) {
  struct Case {
    int status;
    const char* body;
    bool offers;
  } cases[] = {{200, "1.0.0", false}, {200, "0.9.9", false}, {404, "9.0.0", false}, {200, "1.0.1", true}};
  for (const Case& c : cases) {
    server.status = c.status;
    server.body = c.body;
    int offers = 0;
    main->HPSocket1()->OfferUpdate = [&] { ++offers; };
    bool answered = false;
    main->HPSocket1()->PageReceived = [&](const QUrl&, int, const QString&) { answered = true; };
    main->HPSocket1()->checkUpdate();
    EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000)) << c.body;
    EXPECT_EQ(offers, c.offers ? 1 : 0) << c.body;
  }
  main->HPSocket1()->PageReceived = nullptr;
}

}  // namespace
