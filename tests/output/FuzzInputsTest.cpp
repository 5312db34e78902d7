// Replays the output fuzz target's seeds and every input that once failed it: a text and style
// string never crash the document, a failed append changes nothing, and every character keeps
// exactly one record.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "output/ExportModule.h"
#include "platform/RuntimeException.h"

TEST(OutputFuzzInputs, EachKeepsOneRecordPerCharacter) {
  const QDir fuzz(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz"));
  QFileInfoList files;
  for (const char* kind : {"seeds", "regressions"})
    files += QDir(fuzz.filePath(QStringLiteral("%1/fuzz_output").arg(QLatin1String(kind)))).entryInfoList(QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  for (const QFileInfo& info : files) {
    QFile f(info.absoluteFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString input = QString::fromUtf8(f.readAll());
    const qsizetype cut = input.indexOf(QLatin1Char('\n'));
    const QString text = QString(cut < 0 ? input : input.left(cut)).replace(QLatin1Char('\r'), QChar(13));
    const QString style = cut < 0 ? QString() : input.mid(cut + 1);
    output::OutputAssembly m(output::OutputAssembly::Module::Export);
    for (int pass = 0; pass < 2; ++pass) {
      const QString before = m.document.text;
      try {
        m.setProps(text, style);
      } catch (const platform::RuntimeException&) {
        EXPECT_EQ(m.document.text, before) << info.fileName().toStdString();
      }
      EXPECT_EQ(m.document.lastIndex(), m.document.text.size()) << info.fileName().toStdString();
    }
    m.chopPropsBreak();
    EXPECT_EQ(m.document.propsCount, m.document.text.size()) << info.fileName().toStdString();
  }
}
