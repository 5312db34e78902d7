// A save killed at any moment leaves the project file whole: the old project or the new one.
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "ProjectTestSupport.h"
#include "project/ProjectReader.h"

namespace {

using namespace projecttest;

TEST(SaveCrash, AKilledSaveLeavesTheOldOrTheNewProject) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::msgBoxHook = [](const Methods::MsgBoxRequest& r) { ADD_FAILURE() << r.message.toStdString(); };
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("Big.twk"));
  QRandomGenerator random(19);
  for (int round = 0; round < 12; ++round) {
    QProcess saver;
    saver.start(QStringLiteral(TELLWICK_SAVE_LOOP), {file});
    ASSERT_TRUE(saver.waitForStarted());
    ASSERT_TRUE(saver.waitForReadyRead(60000)) << saver.readAllStandardError().toStdString();
    QTest::qWait(int(random.bounded(400)));
    saver.kill();
    saver.waitForFinished();

    Project p;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    ASSERT_EQ(ProjectReader::openBytes(f.readAll(), QStringLiteral("Menu"), p.v), ProjectReader::Result::Opened)
        << "round " << round;
    const int steps = p.outline->ListCount();
    ASSERT_TRUE(steps == 300 || steps == 301) << steps;
    const QString mark = steps == 300 ? QStringLiteral("A") : QStringLiteral("B");
    EXPECT_EQ(p.outline->Cell(0, 1), mark + QStringLiteral("1"));
    EXPECT_EQ(p.outline->Cell(steps - 1, 1), mark + QString::number(steps));
    EXPECT_TRUE(p.outline->Cell(steps - 1, 6).startsWith(mark + QStringLiteral(" line")));
  }
  Methods::msgBoxHook = nullptr;
}

}  // namespace
