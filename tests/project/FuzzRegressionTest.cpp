// Replays the fuzz targets' seeds and every input that once crashed them (fuzz/regressions/<target>)
// through the readers: each must be refused or read, and leave the reading flags clear. Inputs
// named "refused-..." are damaged files that must be refused; whatever is read leaves element
// margins inside their range in the preferences.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "ProjectTestSupport.h"
#include "platform/Cipher.h"
#include "project/Frambrook.h"
#include "project/ProjectFile.h"
#include "project/ProjectReader.h"

namespace {

using namespace projecttest;

QFileInfoList inputs(const QString& target) {
  const QDir fuzz(QStringLiteral(TELLWICK_SOURCE_DIR "/fuzz"));
  QFileInfoList files;
  for (const char* kind : {"seeds", "regressions"})
    files += QDir(fuzz.filePath(QStringLiteral("%1/%2").arg(QString::fromLatin1(kind), target))).entryInfoList(QDir::Files);
  return files;
}

QByteArray read(const QFileInfo& info) {
  QFile f(info.absoluteFilePath());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fuzz targets' framing: "B" a body in a valid envelope, "O" an old-layout Frambrook text.
QByteArray frame(const QByteArray& input, const QByteArray& header, const QByteArray& refused) {
  QByteArray text;
  const QByteArray sep("<<\t>>");
  if (input.startsWith('B'))
    text = header + sep + refused + sep + platform::Encrypt(input.mid(1), ProjectFile::filePassword(), 0);
  else if (input.startsWith('O'))
    text = "[2.0][***][MAC][Frambrook Software]" + sep + input.mid(1);
  else
    return input;
  QByteArray out(4, 0);
  const quint32 n = quint32(text.size());
  out[0] = char(n >> 24), out[1] = char(n >> 16), out[2] = char(n >> 8), out[3] = char(n);
  return out + text;
}

class FuzzRegressions : public ProjectTest {
 protected:
  void expectSound(const QFileInfo& info, ProjectReader::Result result) {
    const std::string name = info.fileName().toStdString();
    EXPECT_NE(result, ProjectReader::Result::Failed) << name;
    if (info.fileName().startsWith(QLatin1String("refused-"))) {
      EXPECT_EQ(result, ProjectReader::Result::Refused) << name;
    }
    EXPECT_FALSE(Methods::ProcessingData);
    for (int e = 0; e < 8; ++e)
      for (const char* side : {"LM", "RM"}) {
        const double inches = prefs().GetDouble(CanvasField::elementPrefix(e) + QLatin1String(side));
        EXPECT_TRUE(inches >= 0.25 && inches <= 4.0) << name << " " << e << side << " " << inches;
      }
  }
};

TEST_F(FuzzRegressions, ProjectReaderInputs) {
  const QFileInfoList files = inputs(QStringLiteral("fuzz_project"));
  ASSERT_FALSE(files.isEmpty());
  for (const QFileInfo& info : files) {
    Project p;
    const QByteArray bytes =
        frame(read(info), ProjectFile::header(ProjectFile::programVersion()).toUtf8(), QByteArray());
    expectSound(info, ProjectReader::openBytes(bytes, QStringLiteral("Menu"), p.v));
    (void)ProjectReader::sections(p.v);
  }
}

TEST_F(FuzzRegressions, FrambrookReaderInputs) {
  const QFileInfoList files = inputs(QStringLiteral("fuzz_frambrook"));
  ASSERT_FALSE(files.isEmpty());
  for (const QFileInfo& info : files) {
    Project p;
    const QByteArray bytes = frame(read(info), Frambrook::kHeader.toLatin1(), Frambrook::kRefusedVersions.toLatin1());
    expectSound(info, Frambrook::openBytes(bytes, QStringLiteral("Fuzz.fbo"), p.v));
    (void)Frambrook::sections(p.v);
  }
}

}  // namespace
