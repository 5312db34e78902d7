// Saves two large projects over one file, one after the other, until it is killed. The crash
// test kills it at chosen and at random moments and checks that the file always holds one whole
// project.
//   tw_save_loop <file>                       prints "ready" once the first save is on disk
//   tw_save_loop <file> --pause-inside-write  also, from the second save on, prints "inside" when
//                                             the first piece of the new file is written and waits
//                                             there, in the middle of the write, to be killed
#include <QApplication>
#include <QStandardPaths>
#include <QThread>
#include <cstdio>
#include <cstring>

#include "SaveLoopProjects.h"
#include "platform/WholeFile.h"
#include "project/ProjectReader.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  QApplication app(argc, argv);
  if (argc < 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  const bool pauseInsideWrite = argc > 2 && std::strcmp(argv[2], "--pause-inside-write") == 0;
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project a, b;
  saveloop::fill(a, QLatin1Char('A'));
  saveloop::fill(b, QLatin1Char('B'));
  long save = 0;
  bool firstPiece = true;
  if (pauseInsideWrite)
    platform::setWholeFileWriteHook([&](qint64) {
      if (save == 0 || !firstPiece) return;
      firstPiece = false;
      std::puts("inside");
      std::fflush(stdout);
      QThread::sleep(60);
    });
  for (;; ++save) {
    firstPiece = true;
    QString error;
    if (!ProjectReader::write(path, (save % 2 ? b : a).v, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return 1;
    }
    if (save == 0) {
      std::puts("ready");
      std::fflush(stdout);
    }
  }
}
