// Replays the import fuzz targets' seeds and every input that once failed them
// (fuzz/regressions/<target>) through the whole run on the real main window, with the targets'
// own checks: no busy flag left set, at least one step, every style string reads back.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "../../fuzz/ImportHarness.h"
#include "../mainwindow/MainWindowFixture.h"

namespace {

class ImportFuzzReplay : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
    importharness::folder = &dir_;
  }
  void TearDown() override {
    importharness::folder = nullptr;
    MainWindowTest::TearDown();
  }
  static QList<QByteArray> inputs(const QString& target) {
    QList<QByteArray> out;
    for (const char* kind : {"seeds", "regressions"}) {
      const QDir folder(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz/%1/%2").arg(QString::fromLatin1(kind), target));
      for (const QFileInfo& info : folder.entryInfoList(QDir::Files)) {
        QFile f(info.absoluteFilePath());
        if (f.open(QIODevice::ReadOnly)) out << f.readAll();
      }
    }
    return out;
  }
  QTemporaryDir dir_;
};

const auto bytes = [](const QByteArray& b) { return reinterpret_cast<const uint8_t*>(b.constData()); };

TEST_F(ImportFuzzReplay, EveryKeptInputImportsSoundly) {
  const QList<QByteArray> text = inputs(QStringLiteral("fuzz_import_text"));
  ASSERT_FALSE(text.isEmpty());
  static const char* const encodings[] = {"UTF-8", "Windows Latin1", "Mac Roman", "ASCII"};
  for (const QByteArray& in : text) {
    const uint8_t pick = uint8_t(in.at(0));
    EXPECT_TRUE(importharness::importChecked(bytes(in) + 1, size_t(in.size() - 1), "input.txt", "TXT",
                                             encodings[pick & 3], pick & 4, pick & 8));
  }
  for (const QByteArray& in : inputs(QStringLiteral("fuzz_import_rtf")))
    EXPECT_TRUE(importharness::importChecked(bytes(in), size_t(in.size()), "input.rtf", "RTF", "", false, true));
  for (const QByteArray& in : inputs(QStringLiteral("fuzz_import_pdf")))
    EXPECT_TRUE(importharness::importChecked(bytes(in), size_t(in.size()), "input.pdf", "PDF", "", false, true));
}

}  // namespace
