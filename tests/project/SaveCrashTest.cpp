// A save killed at any moment leaves the project file whole: the old project or the new one, and
// no stray temporary file beside it.
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include "../helpers/SaveLoopProjects.h"
#include "ProjectTestSupport.h"
#include "project/ProjectFile.h"
#include "project/ProjectReader.h"

namespace {

using namespace projecttest;

class SaveCrash : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    for (QChar variant : {QLatin1Char('A'), QLatin1Char('B')}) {
      Project p;
      saveloop::fill(p, variant);
      expected[variant == QLatin1Char('A') ? 0 : 1] = ProjectReader::sections(p.v);
    }
    file = dir.filePath(QStringLiteral("Big.twk"));
  }

  // Starts the save loop and waits until its first save is on disk.
  void startSaver(QProcess& saver, const QStringList& options = {}) {
    saver.start(QStringLiteral(TELLWICK_SAVE_LOOP), QStringList{file} + options);
    ASSERT_TRUE(saver.waitForStarted());
    ASSERT_NO_FATAL_FAILURE(waitForLine(saver, "ready"));
  }

  void waitForLine(QProcess& saver, const QByteArray& line) {
    while (!saver.canReadLine())
      ASSERT_TRUE(saver.waitForReadyRead(60000)) << saver.readAllStandardError().toStdString();
    ASSERT_EQ(saver.readLine().trimmed(), line);
  }

  // The file holds every section of project A (0), of project B (1), or of either (-1).
  void expectWholeProject(int which, int round) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    const ProjectFile::Contents contents =
        ProjectFile::readFile(bytes, ProjectFile::filePassword(), ProjectFile::programVersion());
    ASSERT_EQ(contents.refusal, ProjectFile::Refusal::None) << "round " << round;
    ASSERT_EQ(contents.sections.size(), ProjectFile::kSectionCount);
    const int found = contents.sections == expected[0] ? 0 : contents.sections == expected[1] ? 1 : -1;
    if (found < 0) {
      for (int s = 0; s < ProjectFile::kSectionCount; ++s) {
        EXPECT_TRUE(contents.sections[s] == expected[0][s] || contents.sections[s] == expected[1][s])
            << "round " << round << ": section " << s + 1 << " is of neither project";
      }
    }
    ASSERT_GE(found, 0) << "round " << round;
    if (which >= 0) {
      EXPECT_EQ(found, which) << "round " << round;
    }

    // And the reader opens it as that project.
    Project p;
    ASSERT_EQ(ProjectReader::openBytes(bytes, QStringLiteral("Menu"), p.v), ProjectReader::Result::Opened)
        << "round " << round;
    const int steps = p.outline->ListCount();
    EXPECT_EQ(steps, found == 0 ? 300 : 301);
    const QString mark = found == 0 ? QStringLiteral("A") : QStringLiteral("B");
    EXPECT_EQ(p.outline->Cell(0, 1), mark + QStringLiteral("1"));
    EXPECT_EQ(p.outline->Cell(steps - 1, 1), mark + QString::number(steps));
    EXPECT_TRUE(p.outline->Cell(steps - 1, 6).startsWith(mark + QStringLiteral(" line")));

    // Only a kill in the instant between naming the new file and the rename leaves it behind, under
    // a name of the program's own that the next save clears.
    QStringList others = entries();
    others.removeOne(QStringLiteral("Big.twk"));
    others.removeOne(QStringLiteral(".Big.twk.tellwick-save"));
    EXPECT_EQ(others, QStringList{}) << "round " << round;
  }

  QStringList entries() const {
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }

  // One more save leaves the project file alone in its folder.
  void expectNoStrayFileAfterTheNextSave() {
    Project p;
    saveloop::fill(p, QLatin1Char('A'));
    QString error;
    ASSERT_TRUE(ProjectReader::write(file, p.v, &error)) << error.toStdString();
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Big.twk")});
  }

  QStringList expected[2];
  QString file;
};

// Killed in the middle of writing the second save (project B over project A): the file is still
// project A, whole. A writer that truncated the file in place would leave part of B here.
TEST_F(SaveCrash, AKillInsideTheWriteLeavesTheOldProject) {
  for (int round = 0; round < 4; ++round) {
    QFile::remove(file);
    QProcess saver;
    ASSERT_NO_FATAL_FAILURE(startSaver(saver, {QStringLiteral("--pause-inside-write")}));
    ASSERT_NO_FATAL_FAILURE(waitForLine(saver, "inside"));
    saver.kill();
    saver.waitForFinished();
    ASSERT_NO_FATAL_FAILURE(expectWholeProject(0, round));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Big.twk")}) << "a file without a name leaves nothing";
  }
  expectNoStrayFileAfterTheNextSave();
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

TEST_F(SaveCrash, AKilledSaveLeavesTheOldOrTheNewProject) {
  QRandomGenerator random(19);
  for (int round = 0; round < 12; ++round) {
    QProcess saver;
    ASSERT_NO_FATAL_FAILURE(startSaver(saver));
    QTest::qWait(int(random.bounded(400)));
    saver.kill();
    saver.waitForFinished();
    ASSERT_NO_FATAL_FAILURE(expectWholeProject(-1, round));
  }
  expectNoStrayFileAfterTheNextSave();
  EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace
