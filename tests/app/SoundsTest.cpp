// The interface sounds synthesised at build time, their once-per-run loading, and the editor's
// cursors.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "app/Sounds.h"
#include "platform/Folders.h"

namespace {

class ResourcesAt {
 public:
  explicit ResourcesAt(const QString& folder) {
    platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, folder);
  }
  ~ResourcesAt() {
    platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, QStringLiteral(TELLWICK_BUILD_RESOURCES));
  }
};

QString built(const QString& file) { return QStringLiteral(TELLWICK_BUILD_RESOURCES "/") + file; }

}  // namespace

TEST(Sounds, EachSoundIsSixteenBitMonoWaveOfItsLength) {
  const struct {
    const char* name;
    int milliseconds;
  } table[] = {{"click", 40}, {"click2", 60}, {"console", 90}, {"popler", 200}, {"rattle", 300}};
  for (const auto& row : table) {
    const QString file = built(QStringLiteral("sounds/") + QString::fromLatin1(row.name));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << row.name;
    const QByteArray bytes = f.readAll();
    ASSERT_GE(bytes.size(), 44) << row.name;
    EXPECT_TRUE(Sounds::isPlayableWave(file)) << row.name;
    const char* h = bytes.constData();
    EXPECT_EQ(qFromLittleEndian<quint16>(h + 22), 1) << "mono " << row.name;
    EXPECT_EQ(qFromLittleEndian<quint32>(h + 24), 22050u) << row.name;
    EXPECT_EQ(bytes.mid(36, 4), QByteArray("data")) << row.name;
    const quint32 data = qFromLittleEndian<quint32>(h + 40);
    EXPECT_EQ(data, quint32(bytes.size() - 44)) << row.name;
    EXPECT_EQ(data / 2, quint32(22050 * row.milliseconds / 1000)) << row.name;
    // Not silence: some sample is loud.
    int loudest = 0;
    for (int i = 44; i + 1 < bytes.size(); i += 2)
      loudest = std::max(loudest, std::abs(int(qFromLittleEndian<qint16>(h + i))));
    EXPECT_GT(loudest, 8000) << row.name;
  }
}

TEST(Sounds, ASoundIsLookedForOnceAndAMissingOneStaysSilentForTheRun) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ResourcesAt resources(folder.path());
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sounds")));
  ASSERT_TRUE(QFile::copy(built(QStringLiteral("sounds/click")), folder.filePath(QStringLiteral("sounds/click"))));
  QFile damaged(folder.filePath(QStringLiteral("sounds/rattle")));
  ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
  damaged.write("RIFF....WAVEfmt but nothing more");
  damaged.close();

  Sounds::Catalogue catalogue;
  const Sounds::Sound* click = catalogue.sound(QStringLiteral("click"));
  ASSERT_NE(click, nullptr);
  EXPECT_EQ(click->file(), folder.filePath(QStringLiteral("sounds/click")));
  EXPECT_EQ(catalogue.sound(QStringLiteral("click")), click);
  EXPECT_EQ(catalogue.soundLooks(), 1);

  EXPECT_EQ(catalogue.sound(QStringLiteral("rattle")), nullptr);
  EXPECT_EQ(catalogue.sound(QStringLiteral("console")), nullptr);
  EXPECT_EQ(catalogue.soundLooks(), 3);
  // Put in place later, it is not looked for again.
  ASSERT_TRUE(QFile::copy(built(QStringLiteral("sounds/console")), folder.filePath(QStringLiteral("sounds/console"))));
  EXPECT_EQ(catalogue.sound(QStringLiteral("console")), nullptr);
  EXPECT_EQ(catalogue.soundLooks(), 3);

  for (const char* name : {"", "other", "sounds/click", "CLICK"}) EXPECT_EQ(catalogue.sound(QString::fromLatin1(name)), nullptr);
  EXPECT_EQ(catalogue.soundLooks(), 3);

  // No resources folder at all: nil, and still only one look.
  ResourcesAt none(folder.filePath(QStringLiteral("gone")));
  Sounds::Catalogue empty;
  EXPECT_EQ(empty.sound(QStringLiteral("popler")), nullptr);
  EXPECT_EQ(empty.sound(QStringLiteral("popler")), nullptr);
  EXPECT_EQ(empty.soundLooks(), 1);
}

TEST(Sounds, CursorsAreSharedAMissingOneIsLookedForAgainAndReleaseEmptiesInOrder) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ResourcesAt resources(folder.path());
  Sounds::Catalogue catalogue;
  EXPECT_EQ(catalogue.cursor(168), nullptr);
  EXPECT_EQ(catalogue.cursor(169), nullptr);
  EXPECT_EQ(catalogue.cursor(167), nullptr);
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("pictures")));
  for (const char* name : {"DragArrow", "NoDrag"})
    ASSERT_TRUE(QFile::copy(built(QStringLiteral("pictures/%1.png").arg(QLatin1String(name))),
                            folder.filePath(QStringLiteral("pictures/%1.png").arg(QLatin1String(name)))));
  const QCursor* drag = catalogue.cursor(168);
  ASSERT_NE(drag, nullptr);
  EXPECT_EQ(catalogue.cursor(168), drag);
  EXPECT_EQ(drag->shape(), Qt::BitmapCursor);
  EXPECT_EQ(drag->hotSpot(), QPoint(1, 1));
  EXPECT_EQ(drag->pixmap().size(), QSize(16, 16));
  ASSERT_NE(catalogue.cursor(169), nullptr);
  const QCursor* blank = catalogue.cursor(170);
  ASSERT_NE(blank, nullptr);
  EXPECT_EQ(blank->shape(), Qt::BlankCursor);
  EXPECT_EQ(catalogue.cursor(170), blank);

  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sounds")));
  for (const char* name : {"rattle", "click"})
    ASSERT_TRUE(QFile::copy(built(QStringLiteral("sounds/") + QLatin1String(name)),
                            folder.filePath(QStringLiteral("sounds/") + QLatin1String(name))));
  catalogue.sound(QStringLiteral("rattle"));
  catalogue.sound(QStringLiteral("click"));
  EXPECT_EQ(catalogue.release(), (QStringList{"click", "rattle", "DragArrow", "NoDrag", "blank"}));
  EXPECT_TRUE(catalogue.release().isEmpty());
}
