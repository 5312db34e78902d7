#include "dialogs/UpdateWindow.h"

#include <QDate>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include "app/App.h"
#include "app/HPSocket.h"
#include "app/Methods.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "dialogs/DialogKit.h"
#include "dialogs/VersionFile.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/MenuCommands.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<UpdateWindow>& openWindow() {
  static QPointer<UpdateWindow> window;
  return window;
}

QString runningVersion() {
  return QStringLiteral("%1.%2.%3").arg(TELLWICK_MAJOR_VERSION).arg(TELLWICK_MINOR_VERSION).arg(TELLWICK_BUG_VERSION);
}

}  // namespace

UpdateWindow* UpdateWindow::instance() {
  return DialogKit::openOnce(openWindow(), [](UpdateWindow* w) { w->Event_Open(); });
}

bool UpdateWindow::exists() { return !openWindow().isNull(); }

UpdateWindow::UpdateWindow(QWidget* parent) : PaletteHidingDialog(parent) {
  DialogKit::frameDialog(this, "UpdateWindow", QStringLiteral("Tellwick Update"), 417, 121);
  StatusText = DialogKit::label(this, "StatusText", QStringLiteral("Checking for updates..."), {14, 14, 370, 20});
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(14, 46, 388, 20);
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  CancelButton = DialogKit::button(this, "CancelButton", QStringLiteral("&Cancel"), {329, 82, 68, 20});
  CancelButton->setDefault(true);
  StaticText1 = DialogKit::label(this, "StaticText1", QStringLiteral("Time Elapsed:"), {14, 73, 113, 20});
  StaticText2 = DialogKit::label(this, "StaticText2", QStringLiteral("Time Remaining:"), {14, 94, 113, 20});
  timeElapsed = DialogKit::label(this, "timeElapsed", QStringLiteral("00:00:00"), {146, 73, 80, 20});
  timeRemaining = DialogKit::label(this, "timeRemaining", QStringLiteral("00:00:00"), {146, 94, 80, 20});
  for (QLabel* l : {StaticText1, StaticText2, timeElapsed, timeRemaining}) l->hide();
  hp = new HPSocket(this);
  hp->PageReceived = [this](const QUrl& url, int status, const QString& body) { hp_PageReceived(url, status, body); };
  hp->Error = [this](int code) { hp_Error(code); };
  UpdateTimer = new QTimer(this);
  UpdateTimer->setInterval(100);
  connect(UpdateTimer, &QTimer::timeout, this, [this] { UpdateTimer_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { reject(); });
}

UpdateWindow::~UpdateWindow() {
  // A reply that comes after the window went is never handled.
  hp->abort();
}

void UpdateWindow::Event_Open() {
  Methods::updateOpen = true;
  CanvasFieldGlobals::ACOff();
  UpdateTimer->start();
  checkForUpdate();
}

void UpdateWindow::checkForUpdate() {
  TW_TRAIL("UpdateWindow.checkForUpdate");
  if (PrefContainer* prefs = App::prefs())
    prefs->PutString(QStringLiteral("updateChecked"), Methods::updateDateText(QDateTime::currentDateTime()));
  ProgressBar1->setMaximum(0);
  // Without a web address to ask there is no connection: the window closes and says so.
  if (!hp->get(VersionFile::fileUrl(), QStringLiteral("UpdateWindow"))) hp_Error(-1);
}

void UpdateWindow::hp_PageReceived(const QUrl& url, int status, const QString& body) {
  TW_TRAIL("UpdateWindow.PageReceived");
  if (closed_) return;
  if (body.isEmpty()) {
    closing = true;
    reject();
    return;
  }
  if (url != VersionFile::fileUrl()) return;
  ProgressBar1->hide();
  const VersionFile::Reply reply = VersionFile::read(body, true);
  currentVersion = reply.text;
  if (!VersionFile::isNewerThanRunning(reply)) {
    StatusText->setText(QStringLiteral("This version is current."));
    Methods::showMsgBox(QStringLiteral("No update is available."), QStringLiteral("No update is available."),
                        QStringLiteral("You are using the current version."), 0, QStringLiteral("&OK"), this, false);
    closing = true;
    reject();
  } else if (status == 404) {
    Methods::showMsgBox(QStringLiteral("Communication Error."), QStringLiteral("Communication Error."),
                        QStringLiteral("Please try again later."), 0, QStringLiteral("&OK"), this, false);
    closing = true;
    reject();
  } else if (reply.kind == VersionFile::Kind::WebUpdate) {
    askUpdate(false, true, false);
  } else if (reply.kind == VersionFile::Kind::DirectUpdate) {
    askUpdate(false, false, true);
  } else if (reply.major == TELLWICK_MAJOR_VERSION) {
    askUpdate(false, false, false);
  } else {
    askUpdate(true, false, false);
  }
}

void UpdateWindow::askUpdate(bool newRelease, bool webUpdate, bool directUpdate) {
  TW_TRAIL("UpdateWindow.askUpdate");
  MsgWindow* box = MsgWindow::instance();
  box->setParent(this, MsgWindow::boxFlags() | Qt::Sheet);
  box->setWindowModality(Qt::WindowModal);
  // The box has a title bar here, so it carries the window's own title.
  box->setWindowTitle(windowTitle());
  box->TitleText->setText(QStringLiteral("Version ") + currentVersion + QStringLiteral(" is now available."));
  box->ExplanationText->setText(QStringLiteral("You are using version ") + runningVersion() + QLatin1Char('.'));
  box->Button1->setText(newRelease ? QStringLiteral("&Upgrade") : QStringLiteral("&Update"));
  box->setIcon(QStringLiteral("Note"));
  box->exec();
  const int pressed = box->ButtonPressed;
  MsgWindow::closeInstance();
  if (closed_) return;
  if (pressed == 0) {
    // A plain newer minor release is an update too: it has the updates page.
    QString page = QStringLiteral("/updates.aspx?Product=Tellwick");
    if (newRelease)
      page = QStringLiteral("/newrelease.aspx?Product=Tellwick");
    else if (directUpdate)
      page = QStringLiteral("/download/Tellwick.tar.gz");
    Q_UNUSED(webUpdate);
    const QUrl url = VersionFile::pageUrl(page);
    if (url.isValid()) MenuCommands::openWebPage(url);
  }
  closing = true;
  reject();
}

void UpdateWindow::hp_Error(int) {
  if (closed_) return;
  Methods::UpdateError = true;
  wantToClose = true;
}

void UpdateWindow::UpdateTimer_Action() {
  if (wantToClose && !closing) {
    closing = true;
    reject();
  }
}

void UpdateWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    hp->abort();
    UpdateTimer->stop();
    Methods::updateOpen = false;
    Methods::Controls = true;
  }
  PaletteHidingDialog::done(result);
}
