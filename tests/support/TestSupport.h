#pragma once
// Shared helpers of the tests: temporary special folders and known fonts.

#include <QPointer>
#include <QScrollBar>
#include <QString>
#include <QStyle>
#include <QWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace testsupport {

// Points the preferences, application-data and documents folders at fresh temporary folders for
// the life of the object, and resets the start-up state that refers to them.
class TempFolders {
 public:
  TempFolders();
  ~TempFolders();
  QString root() const { return dir_.path(); }
  QString preferences() const;
  QString applicationData() const;
  QString documents() const;

 private:
  QTemporaryDir dir_;
};

// Loads a font file from the system font folder (relative path such as
// "truetype/liberation/LiberationMono-Regular.ttf") into the application and returns its family ("" on failure).
QString loadFont(const QString& relativePath);

// Loads the fonts layout tests rely on: Courier Prime and the Liberation families.
void loadKnownFonts();

// Files this process writes may grow to `bytes` at most while the object lives: a full disk, for
// every user (permissions do not stop root).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old_); }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
};

// Runs `answer` on the next modal dialog once it shows (a test starts the dialog right after).
void whenModal(std::function<void(QWidget*)> answer);

// Runs `answer` on every modal dialog that shows while the object lives, and counts them: for
// steps that may or may not bring a dialog up, where one that nobody answered would stop the test.
class ModalAnswers {
 public:
  explicit ModalAnswers(std::function<void(QWidget*)> answer);
  ModalAnswers(const ModalAnswers&) = delete;
  ModalAnswers& operator=(const ModalAnswers&) = delete;
  int count() const { return count_; }

 private:
  std::function<void(QWidget*)> answer_;
  QTimer timer_;
  QPointer<QWidget> last_;
  int count_ = 0;
};

// The centre of a part of a scroll bar (an arrow, the track, the knob) as its style draws it.
QPoint pointIn(QScrollBar& bar, QStyle::SubControl part);

// Path of the program's binary in the build tree.
QString programPath();

}  // namespace testsupport
