// Saves two large projects over one file, one after the other, until it is killed. The crash
// test kills it at random moments and checks that the file always holds one whole project.
//   tw_save_loop <file>    prints "ready" once the first save is on disk
#include <QApplication>
#include <QStandardPaths>
#include <cstdio>

#include "../project/ProjectTestSupport.h"
#include "project/ProjectReader.h"

namespace {

// `steps` steps whose every title and text names the variant, so a mixed file shows.
void fill(projecttest::Project& p, int steps, const QString& mark) {
  const QString text = QString(mark + QStringLiteral(" line of a long screenplay paragraph.\r")).repeated(40);
  for (int i = 1; i <= steps; ++i) {
    p.outline->AddRow(QStringLiteral("%1.").arg(i));
    p.outline->setCell(i - 1, 1, mark + QString::number(i));
    p.outline->setCell(i - 1, 3, text);
    p.outline->setCell(i - 1, 6, text);
  }
  p.outline->setListIndex(0);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project a, b;
  fill(a, 300, QStringLiteral("A"));
  fill(b, 301, QStringLiteral("B"));
  for (long i = 0;; ++i) {
    QString error;
    if (!ProjectReader::write(path, (i % 2 ? b : a).v, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
    if (i == 0) {
      std::puts("ready");
      std::fflush(stdout);
    }
  }
}
