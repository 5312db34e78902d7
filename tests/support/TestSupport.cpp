#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStyleOptionSlider>
#include <QTimer>
#include <memory>

#include "app/Methods.h"
#include "platform/Folders.h"
#include "platform/Fonts.h"

namespace testsupport {

TempFolders::TempFolders() {
  QDir root(dir_.path());
  root.mkdir(QStringLiteral("config"));
  root.mkdir(QStringLiteral("data"));
  root.mkdir(QStringLiteral("documents"));
  platform::setSpecialFolderOverride(platform::SpecialFolder::Preferences, preferences());
  platform::setSpecialFolderOverride(platform::SpecialFolder::ApplicationData, applicationData());
  platform::setSpecialFolderOverride(platform::SpecialFolder::Documents, documents());
  Methods::PreferenceFile.clear();
}

TempFolders::~TempFolders() {
  for (auto folder : {platform::SpecialFolder::Preferences, platform::SpecialFolder::ApplicationData,
                      platform::SpecialFolder::Documents})
    platform::setSpecialFolderOverride(folder, QString());
  Methods::PreferenceFile.clear();
}

QString TempFolders::preferences() const { return dir_.filePath(QStringLiteral("config")); }
QString TempFolders::applicationData() const { return dir_.filePath(QStringLiteral("data")); }
QString TempFolders::documents() const { return dir_.filePath(QStringLiteral("documents")); }

QString loadFont(const QString& relativePath) {
  const int id = QFontDatabase::addApplicationFont(QStringLiteral(TELLWICK_TEST_FONT_DIR "/") + relativePath);
  if (id < 0) return {};
  const QStringList families = QFontDatabase::applicationFontFamilies(id);
  return families.isEmpty() ? QString() : families.first();
}

void loadKnownFonts() {
  static bool done = false;
  if (done) return;
  done = true;
  // The program's own Courier Prime faces (the system files cannot be told apart by style).
  platform::installFonts(QStringLiteral(TELLWICK_BUILD_RESOURCES "/fonts"));
  for (const char* file : {"truetype/liberation/LiberationMono-Regular.ttf",
                           "truetype/liberation/LiberationSans-Regular.ttf",
                           "truetype/liberation/LiberationSerif-Regular.ttf"})
    loadFont(QString::fromLatin1(file));
}

QString programPath() { return QStringLiteral(TELLWICK_BINARY); }

void whenModal(std::function<void(QWidget*)> answer) {
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [answer, poll] {
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
      answer(modal);
    else
      QTimer::singleShot(5, *poll);
  };
  QTimer::singleShot(0, *poll);
}

ModalAnswers::ModalAnswers(std::function<void(QWidget*)> answer) : answer_(std::move(answer)) {
  timer_.setInterval(5);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    QWidget* modal = QApplication::activeModalWidget();
    // A dialog answered once is not answered again while it closes.
    if (!modal || !modal->isVisible() || modal == last_) return;
    last_ = modal;
    ++count_;
    answer_(modal);
  });
  timer_.start();
}

QPoint pointIn(QScrollBar& bar, QStyle::SubControl part) {
  QStyleOptionSlider opt;
  opt.initFrom(&bar);
  opt.subControls = QStyle::SC_All;
  opt.orientation = bar.orientation();
  opt.minimum = bar.minimum();
  opt.maximum = bar.maximum();
  opt.sliderPosition = bar.sliderPosition();
  opt.sliderValue = bar.value();
  opt.singleStep = bar.singleStep();
  opt.pageStep = bar.pageStep();
  opt.upsideDown = bar.invertedAppearance();
  if (bar.orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, &bar).center();
}

}  // namespace testsupport
