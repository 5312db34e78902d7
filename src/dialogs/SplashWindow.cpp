#include "dialogs/SplashWindow.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "app/App.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/RuntimeException.h"

namespace {

SplashWindow* theSplash = nullptr;

template <class F>
void tagged(const char* tag, F body) {
  try {
    body();
  } catch (platform::RuntimeException& e) {
    e.appendTag(QString::fromLatin1(tag));
    throw;
  }
}

QImage namedPicture(const char* name) { return Pictures::Catalogue::shared().picture(QString::fromLatin1(name)); }

}  // namespace

SplashWindow* SplashWindow::instance() {
  if (!theSplash) theSplash = new SplashWindow;
  return theSplash;
}

bool SplashWindow::exists() { return theSplash != nullptr; }

// The start-up splash is a splash screen that takes no input; the About box is a frameless
// dialog so that it gets the keys that close it.
SplashWindow::SplashWindow()
    : QWidget(nullptr, Methods::About ? Qt::Dialog | Qt::FramelessWindowHint : Qt::SplashScreen | Qt::FramelessWindowHint),
      about_(Methods::About) {
  setObjectName(QStringLiteral("SplashWindow"));
  setWindowTitle(QStringLiteral("Tellwick"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(kWidth, kHeight);
  SplashTimer.setInterval(0);
  animationTimer.setInterval(100);
  startUpTimer.setInterval(100);
  connect(&SplashTimer, &QTimer::timeout, this, &SplashWindow::SplashTimer_Action);
  connect(&animationTimer, &QTimer::timeout, this, &SplashWindow::animationTimer_Action);
  connect(&startUpTimer, &QTimer::timeout, this, &SplashWindow::startUpTimer_Action);
  if (about_) {
    setFocusPolicy(Qt::StrongFocus);
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    palettesHidden_ = true;
    createSplash();
  }
}

SplashWindow::~SplashWindow() {
  if (theSplash == this) theSplash = nullptr;
  if (palettesHidden_) Methods::showFloating();
}

QString SplashWindow::versionLine() {
  return QStringLiteral("Version %1.%2.%3").arg(TELLWICK_MAJOR_VERSION).arg(TELLWICK_MINOR_VERSION).arg(TELLWICK_BUG_VERSION);
}

QString SplashWindow::noticeLine() { return QStringLiteral("Copyright \u00A9 2026 The Tellwick developers"); }

QImage SplashWindow::ballStrip(int blueBall) {
  QImage strip(420, 45, QImage::Format_RGB32);
  strip.fill(Qt::white);
  const QImage grey = namedPicture("greyball");
  const QImage blue = namedPicture("blueball");
  QPainter g(&strip);
  int x = kFirstBall.x();
  for (int i = 1; i <= 10; ++i) {
    g.drawImage(x, kFirstBall.y(), i == blueBall ? blue : grey);
    x += grey.width() + 7;
  }
  return strip;
}

QImage SplashWindow::compose(bool withBalls) const {
  QImage pic(kWidth, kHeight, QImage::Format_RGB32);
  pic.fill(Qt::white);
  QPainter g(&pic);
  g.drawImage(0, 0, namedPicture("splash"));
  if (withBalls) {
    // The strip's white lets the splash show through: the balls lie on the picture itself.
    QPixmap strip = QPixmap::fromImage(ballStrip(ballCounter));
    strip.setMask(strip.createMaskFromColor(Qt::white));
    g.drawPixmap(kStripAt, strip);
  }
  QFont f = font();
  if (!Methods::DisplayTextFont.isEmpty()) f.setFamily(Methods::DisplayTextFont);
  f.setPixelSize(Methods::DisplayTextSize > 0 ? Methods::DisplayTextSize : 12);
  g.setFont(f);
  g.setPen(Qt::black);
  const int baseline = kHeight - 22;
  const QString version = versionLine();
  g.drawText(kWidth - g.fontMetrics().horizontalAdvance(version) - 20, baseline, version);
  g.drawText(20, baseline, noticeLine());
  return pic;
}

void SplashWindow::createBallPic() {
  tagged("SplashWindow.createBallPic", [this] {
    picture_ = compose(true);
    repaint();
  });
}

void SplashWindow::createSplash() {
  tagged("SplashWindow.createSplash", [this] {
    picture_ = compose(false);
    repaint();
  });
}

void SplashWindow::startAnimation() {
  tagged("SplashWindow.startAnimation", [this] {
    ballCounter = 0;
    createBallPic();
    animationTimer.start();
  });
}

void SplashWindow::animate() {
  tagged("SplashWindow.animate", [this] {
    ++ballCounter;
    createBallPic();
  });
}

void SplashWindow::animationTimer_Action() {
  if (ballCounter <= 10)
    animate();
  else
    startAnimation();
}

void SplashWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.drawImage(0, 0, picture_);
}

void SplashWindow::mouseReleaseEvent(QMouseEvent*) {
  if (about_) close();
}

void SplashWindow::keyPressEvent(QKeyEvent*) {
  if (about_) close();
}

void SplashWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A frameless window gets the keyboard only when asked for: the key that closes the About box
  // must not go on into the editor behind it.
  if (about_) {
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
  }
}

void SplashWindow::closeEvent(QCloseEvent* event) {
  if (palettesHidden_) {
    palettesHidden_ = false;
    Methods::showFloating();
  }
  QWidget::closeEvent(event);
}

void SplashWindow::SplashTimer_Action() {
  tagged("SplashTimer.Action", [this] {
    startAnimation();
    // Raised before the run: the first look must never find start-up done before it began.
    Methods::startingUp = true;
    OutlineWindow::instance()->startUpThread()->Run();
    startUpTimer.start();
    // The sequence runs as the next posted step; a look right behind it shows the main window as
    // soon as it is done instead of at the timer's first period.
    QMetaObject::invokeMethod(this, &SplashWindow::startUpTimer_Action, Qt::QueuedConnection);
  });
}

void SplashWindow::startUpTimer_Action() {
  if (Methods::startingUp || !startUpTimer.isActive()) return;
  startUpTimer.stop();
  OutlineWindow* main = OutlineWindow::instance();
  main->applyWindowSettings(Methods::windowSettings);
  hide();
  Methods::noToolbarUpdate = true;
  main->show();
  Methods::noToolbarUpdate = false;
  PrefContainer* prefs = App::instance()->mPrefs.get();
  if (prefs && prefs->GetBoolean(QStringLiteral("maximized"))) main->showMaximized();
  main->updateStyleTB(main->TitleField());
  main->updateAlignmentTB(main->TitleField());
  // The writer types straight away: the window takes the keyboard even where no window manager
  // hands it over.
  main->raise();
  main->activateWindow();
  if (main->TabsPanel()->Value() == 0 && main->Document.isEmpty()) main->TitleField()->setFocus(Qt::OtherFocusReason);
  if (!Methods::PreferenceFile.isEmpty() && QFileInfo::exists(Methods::PreferenceFile))
    Methods::checkUpdate();
  else
    main->runGlitchTimer(QStringLiteral("GettingStarted"));
  Methods::ApplicationLaunched = true;
  close();
}
