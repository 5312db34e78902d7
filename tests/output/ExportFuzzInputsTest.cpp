// Replays the export fuzz target's seeds and every input that once failed it through the
// plain-text and PDF writers: control characters, unpaired surrogates, characters no font holds
// and very long lines still give a plain text of every paragraph and a PDF Poppler opens.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "../../fuzz/ExportHarness.h"

TEST(ExportFuzzInputs, EachGivesSoundFiles) {
  const QDir fuzz(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz"));
  QFileInfoList files;
  for (const char* kind : {"seeds", "regressions"})
    files += QDir(fuzz.filePath(QStringLiteral("%1/fuzz_export").arg(QLatin1String(kind)))).entryInfoList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  QTemporaryDir dir;
  for (const QFileInfo& info : files) {
    SCOPED_TRACE(info.fileName().toStdString());
    QFile f(info.absoluteFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray data = f.readAll();
    // Every kind, layout and option set the first byte can pick.
    for (int pick = 0; pick < 16; ++pick) {
      QByteArray input = data;
      if (!input.isEmpty()) input[0] = char((uchar(input.at(0)) & 0xF0) | pick);
      const exportharness::Result r = exportharness::run(input, dir.filePath(QStringLiteral("replay.pdf")));
      EXPECT_TRUE(exportharness::sound(r)) << pick;
      // There is always a font to write with.
      if (r.hadText) {
        EXPECT_TRUE(r.pdfWritten) << pick;
      }
    }
  }
}
