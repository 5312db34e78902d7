// Replays the RTF table fuzz target's seeds and every input that once failed it: each is read
// into both tables with the font arrays kept parallel.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "output/rtf/RtfTables.h"

TEST(RtfTableFuzzInputs, EachReadsIntoBothTables) {
  const QDir fuzz(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz"));
  QFileInfoList files;
  for (const char* kind : {"seeds", "regressions"})
    files += QDir(fuzz.filePath(QStringLiteral("%1/fuzz_rtf_tables").arg(QLatin1String(kind)))).entryInfoList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QFileInfo& info : files) {
    QFile f(info.absoluteFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    RtfColor colors;
    colors.parse(text);
    RtfFont fonts;
    fonts.parse(text);
    EXPECT_EQ(fonts.name.size(), fonts.id.size()) << info.fileName().toStdString();
    EXPECT_EQ(fonts.family.size(), fonts.charset.size()) << info.fileName().toStdString();
    for (int i = 0; i <= colors.count(); ++i) EXPECT_TRUE(colors.getcolor(i).isValid());
  }
}
