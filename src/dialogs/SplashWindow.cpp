#include "dialogs/SplashWindow.h"

#include <QFileInfo>
#include <QPainter>

#include "app/App.h"
#include "app/Methods.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/System.h"

namespace {
SplashWindow* theSplash = nullptr;
}

SplashWindow* SplashWindow::instance() {
  if (!theSplash) theSplash = new SplashWindow;
  return theSplash;
}

bool SplashWindow::exists() { return theSplash != nullptr; }

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(420, 240);
  SplashTimer.setInterval(10);
  startUpTimer.setInterval(50);
  connect(&SplashTimer, &QTimer::timeout, this, &SplashWindow::SplashTimer_Action);
  connect(&startUpTimer, &QTimer::timeout, this, &SplashWindow::startUpTimer_Action);
}

SplashWindow::~SplashWindow() {
  if (theSplash == this) theSplash = nullptr;
}

void SplashWindow::createBallPic() {
  picture_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
  picture_.fill(QColor(250, 248, 242));
  QPainter p(&picture_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QColor(60, 60, 60));
  QFont title = font();
  title.setPixelSize(40);
  title.setBold(true);
  p.setFont(title);
  p.drawText(QRect(0, 60, width(), 60), Qt::AlignCenter, QStringLiteral("Tellwick"));
  QFont small = font();
  small.setPixelSize(13);
  p.setFont(small);
  p.drawText(QRect(0, 130, width(), 30), Qt::AlignCenter, QStringLiteral("Version ") + platform::versionText());
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

void SplashWindow::mousePressEvent(QMouseEvent*) {
  // As the About box it has no frame to close it by.
  if (!Methods::About) return;
  Methods::About = false;
  close();
}

void SplashWindow::SplashTimer_Action() {
  // The start-up sequence runs as a step of the event loop, after the splash has painted.
  Methods::startingUp = true;
  OutlineWindow::instance()->startUpThread()->Run();
  startUpTimer.start();
  // The sequence runs as the next posted step; a look right behind it shows the main window as
  // soon as it is done instead of at the timer's first period.
  QMetaObject::invokeMethod(this, &SplashWindow::startUpTimer_Action, Qt::QueuedConnection);
}

void SplashWindow::startUpTimer_Action() {
  if (Methods::startingUp) return;
  startUpTimer.stop();
  OutlineWindow* main = OutlineWindow::instance();
  main->applyWindowSettings(Methods::windowSettings);
  hide();
  PrefContainer* prefs = App::instance()->mPrefs.get();
  if (prefs && prefs->GetBoolean(QStringLiteral("maximized")))
    main->showMaximized();
  else
    main->show();
  // The writer types straight away: the window takes the keyboard even where no window manager
  // hands it over.
  main->raise();
  main->activateWindow();
  if (Methods::PreferenceFile.isEmpty() || !QFileInfo::exists(Methods::PreferenceFile))
    main->runGlitchTimer(QStringLiteral("GettingStarted"));
  Methods::ApplicationLaunched = true;
  close();
}
