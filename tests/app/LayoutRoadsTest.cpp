// One long script, laid out after each road into the Script view: a first start, a start-up
// opening, File > Open in a fresh run, and File > Open after a start-up opening. Each road is a
// run of its own of the program's start-up (tests/helpers/LayoutRoads.cpp) in a home folder of
// its own; every page must come out the same, labels and page numbers included.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RoadRun {
  int status = -1;
  QStringList lines;
  QString errors;
};

RoadRun runRoad(const QString& home, const QStringList& arguments) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
    env.remove(QString::fromLatin1(name));
  env.insert(QStringLiteral("HOME"), home);
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(QStringLiteral(TELLWICK_LAYOUT_ROADS), arguments);
  RoadRun run;
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished(5000);
    run.errors = QStringLiteral("did not finish");
    return run;
  }
  run.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  run.lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
  run.errors = QString::fromUtf8(p.readAllStandardError());
  return run;
}

// The first line where two printouts part, with its page.
QString firstDifference(const QStringList& a, const QStringList& b) {
  QString page;
  for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
    const QString x = a.value(i), y = b.value(i);
    if (x.startsWith(QLatin1String("== page"))) page = x;
    if (x != y) return QStringLiteral("%1, line %2: \"%3\" against \"%4\"").arg(page).arg(i + 1).arg(x, y);
  }
  return {};
}

}  // namespace

TEST(LayoutRoads, EveryRoadIntoTheScriptLaysItOutAlike) {
  QTemporaryDir dir;
  const QString used = dir.filePath(QStringLiteral("used")), fresh = dir.filePath(QStringLiteral("fresh"));
  QDir().mkpath(used);
  QDir().mkpath(fresh);
  const QString file = dir.filePath(QStringLiteral("Long.twk"));

  // A first start: the script goes into step 1 and is saved, which makes it the last project.
  const RoadRun first = runRoad(used, {QStringLiteral("first"), file});
  ASSERT_EQ(first.status, 0) << first.errors.toStdString();
  const QString text = first.lines.join(QLatin1Char('\n'));
  // Speeches run over page breaks, and every page after the first has its number.
  EXPECT_TRUE(text.contains(QStringLiteral("bottom: (MORE)")));
  EXPECT_TRUE(text.contains(QStringLiteral(" (cont'd) @")));
  EXPECT_TRUE(text.contains(QStringLiteral("header: 2.")));
  ASSERT_GE(first.lines.first().mid(6).toInt(), 25) << first.lines.first().toStdString();

  struct Road {
    const char* name;
    QString home;
    QStringList arguments;
  } const roads[] = {
      {"start-up opening", used, {QStringLiteral("startup")}},
      {"File > Open in a fresh run", fresh, {QStringLiteral("open"), file}},
      {"File > Open after a start-up opening", used, {QStringLiteral("startup-open"), file}},
  };
  for (const Road& road : roads) {
    const RoadRun run = runRoad(road.home, road.arguments);
    ASSERT_EQ(run.status, 0) << road.name << ": " << run.errors.toStdString();
    EXPECT_EQ(run.lines.first().toStdString(), first.lines.first().toStdString()) << road.name;
    EXPECT_EQ(firstDifference(run.lines, first.lines).toStdString(), "") << road.name;
  }
}
