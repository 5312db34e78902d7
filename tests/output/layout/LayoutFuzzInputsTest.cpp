// Replays the layout fuzz target's seeds and every input that once failed it: each run ends with
// line starts closed at the length + 1 and a page for every line.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "platform/RuntimeException.h"

TEST(LayoutFuzzInputs, EachRunEnds) {
  const QDir fuzz(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz"));
  QFileInfoList files;
  for (const char* kind : {"seeds", "regressions"})
    files += QDir(fuzz.filePath(QStringLiteral("%1/fuzz_layout").arg(QLatin1String(kind)))).entryInfoList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QFileInfo& info : files) {
    QFile f(info.absoluteFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    ASSERT_GE(bytes.size(), 2);
    const QString input = QString::fromUtf8(bytes.mid(1));
    const qsizetype cut = input.indexOf(QLatin1Char('\n'));
    const QString text = QString(cut < 0 ? input : input.left(cut)).replace(QLatin1Char('\r'), QChar(13));
    const QString style = cut < 0 ? QString() : input.mid(cut + 1);
    layouttest::Layout l;
    l.module.scriptMode = l.module.smartBreaks = l.module.sceneNumbering = true;
    l.module.page.topMargin = l.module.page.bottomMargin = 0;
    l.module.page.pageHeight = 10 + quint8(bytes.at(0));
    try {
      l.setText(text, style);
    } catch (const platform::RuntimeException&) {
      l.setText(text);
    }
    const auto& d = l.wrap();
    EXPECT_EQ(d.nLines.last(), l.doc.text.size() + 1) << info.fileName().toStdString();
    EXPECT_EQ(d.PageAtLine.last(), d.Pages) << info.fileName().toStdString();
    EXPECT_GT(d.Pages, 1) << info.fileName().toStdString();
  }
}
