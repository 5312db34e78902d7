// Going to a scene with the heading animation, its frame periods, and switching scene numbers.
#include <QTimer>

#include "EditTestSupport.h"
#include "editor/CanvasFieldTimers.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"

namespace {

const QList<QPair<int, QString>> Scenes{{1, QStringLiteral("INT. HOUSE - DAY")}, {2, QStringLiteral("Rain.")},
                                        {1, QStringLiteral("EXT. GARDEN - NIGHT")}, {2, QStringLiteral("Wind.")}};

class SlugAnimation : public EditEditor {
 protected:
  void openScenes() {
    open([](EditField& e) { e.ScriptFormat = true; });
    loadScript(*f, Scenes);
    f->updateCharPos(1, true);
    f->sluglineTimer = &timer;
  }
  QTimer timer;
};

TEST_F(SlugAnimation, FramePeriodsFollowTheSpeedTableAndStayInsideIt) {
  const QList<QPair<int, int>> table{{1, 45}, {2, 40}, {3, 35}, {4, 30}, {5, 25}, {6, 20}, {7, 15},
                                     {8, 10}, {9, 5},  {10, 1}, {0, 45}, {-4, 45}, {11, 1}, {99, 1}};
  for (const auto& [speed, period] : table) EXPECT_EQ(CanvasField::slugAnimationPeriod(speed), period) << speed;
}

TEST_F(SlugAnimation, GoingToASceneFadesItsHeadingInAndOut) {
  openScenes();
  App::instance()->mPrefs->PutInteger(QStringLiteral("slugAnimationSpeed"), 0);
  f->setSelection(2, 3, false);
  const int heading = 24;  // after "INT. HOUSE - DAY" CR "Rain." CR
  ASSERT_EQ(f->Text.mid(heading - 1, 4), QStringLiteral("EXT."));
  f->gotoScene(heading, 0);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(f->SelStart, heading);
  EXPECT_EQ(f->sluglineText.trimmed(), QStringLiteral("EXT. GARDEN - NIGHT"));
  ASSERT_EQ(f->sluglinePics.size(), 51);
  EXPECT_EQ(f->lastSlugIndex, 0);
  EXPECT_EQ(f->slugStartPos, 0);
  EXPECT_TRUE(timer.isActive());
  EXPECT_FALSE(timer.isSingleShot());
  EXPECT_EQ(timer.interval(), 45);  // speed 0 is held to the table's slowest
  EXPECT_FALSE(f->myTimer->isActive());

  const QImage snapshot = f->sluglinePic.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  EXPECT_EQ(f->sluglinePics.at(0), snapshot);
  EXPECT_EQ(f->sluglinePics.at(50), snapshot);
  EXPECT_NE(f->sluglinePics.at(25), snapshot);
  EXPECT_EQ(f->sluglinePics.at(24), f->sluglinePics.at(26));
  // Fully highlighted, the heading's background is the gradient's purple.
  const QColor corner = f->sluglinePics.at(25).pixelColor(f->sluglinePics.at(25).width() - 1, 2);
  EXPECT_GT(corner.blue(), corner.green());

  for (int tick = 0; tick < 51; ++tick) f->drawSlugLinePic();
  EXPECT_FALSE(timer.isActive());
  EXPECT_TRUE(f->sluglinePics.isEmpty());
  EXPECT_EQ(f->lastSlugIndex, 0);
  EXPECT_FALSE(Methods::noSceneChange);
  EXPECT_TRUE(f->myTimer->isActive());
}

TEST_F(SlugAnimation, TheTimerRunsTheAnimationToItsEnd) {
  openScenes();
  App::instance()->mPrefs->PutInteger(QStringLiteral("slugAnimationSpeed"), 10);
  QObject::connect(&timer, &QTimer::timeout, f, [this] { f->drawSlugLinePic(); });
  f->gotoScene(1, 5);
  EXPECT_EQ(f->SelStart, 5);
  EXPECT_EQ(timer.interval(), 1);
  EXPECT_TRUE(QTest::qWaitFor([this] { return !timer.isActive(); }, 3000));
  EXPECT_TRUE(f->sluglinePics.isEmpty());
}

// An editor without a timer of its own has its window's timer run for it, and stopped at the end.
TEST_F(SlugAnimation, WithoutATimerOfItsOwnTheFramesTickOnTheHosts) {
  openScenes();
  f->sluglineTimer = nullptr;
  App::instance()->mPrefs->PutInteger(QStringLiteral("slugAnimationSpeed"), 9);
  f->gotoScene(24, 0);
  ASSERT_EQ(f->sluglinePics.size(), 51);
  ASSERT_EQ(host->slugTimerRuns.size(), 1);
  EXPECT_EQ(host->slugTimerRuns.at(0), (QPair<CanvasField*, int>(f, 5)));
  for (int tick = 0; tick < 51; ++tick) f->drawSlugLinePic();
  EXPECT_TRUE(f->sluglinePics.isEmpty());
  ASSERT_EQ(host->slugTimerRuns.size(), 2);
  EXPECT_EQ(host->slugTimerRuns.at(1), (QPair<CanvasField*, int>(f, 0)));
  EXPECT_TRUE(f->myTimer->isActive());
}

TEST_F(SlugAnimation, WithTheSettingOffOnlyTheCaretMoves) {
  openScenes();
  App::instance()->mPrefs->PutBoolean(QStringLiteral("SlugAnimation"), false);
  f->gotoScene(24, 0);
  EXPECT_EQ(f->SelStart, 24);
  EXPECT_TRUE(f->sluglinePics.isEmpty());
  EXPECT_FALSE(timer.isActive());
}

TEST_F(SlugAnimation, SceneNumbersAreCollectedWhenSwitchedOn) {
  openScenes();
  EXPECT_EQ(f->sceneNumbers, QList<int>{0});
  f->setSceneNumbering(true, false);
  EXPECT_EQ(f->sceneNumbers, (QList<int>{0, 1, 23}));
  EXPECT_EQ(f->getSceneNumber(23), 2);
  EXPECT_EQ(f->getSceneNumber(24), 0);
  // Moving or hiding the numbers keeps the list until the next wrap.
  f->setSceneNumbering(false, true);
  EXPECT_TRUE(f->sceneNumberRight);
  f->setSceneNumbering(false, false);
  EXPECT_EQ(f->sceneNumbers, (QList<int>{0, 1, 23}));
  f->fullWrap();
  EXPECT_EQ(f->sceneNumbers, QList<int>{0});
}

TEST_F(SlugAnimation, TheAnimatedHeadingShowsItsSceneNumber) {
  openScenes();
  f->setSceneNumbering(true, true);
  f->gotoScene(24, 0);
  EXPECT_EQ(f->slugSceneNumber, QStringLiteral("2"));
  ASSERT_EQ(f->sluglinePics.size(), 51);
}

TEST_F(SlugAnimation, SceneStartsAreCollectedOncePerHeading) {
  openScenes();
  f->setSceneNumbering(true, false);
  // Two headings, the first 16 characters long: the break after it is the second's record.
  loadScript(*f, {{1, QStringLiteral("INT. HOUSE - DAY")}, {1, QStringLiteral("EXT. YARD")}});
  EXPECT_EQ(f->sceneNumbers, (QList<int>{0, 1, 17}));

  // A heading over several display lines counts once; the next heading is the next scene.
  const QString longHeading = QStringLiteral("INT. ") + QString(120, QLatin1Char('A'));
  loadScript(*f, {{1, longHeading}, {2, QStringLiteral("Rain.")}, {1, QStringLiteral("EXT. YARD")}});
  ASSERT_GE(f->getLine(int(longHeading.size())), 3);
  EXPECT_EQ(f->sceneNumbers, (QList<int>{0, 1, int(longHeading.size()) + 7}));
  EXPECT_EQ(f->getSceneNumber(int(longHeading.size()) + 7), 2);

  // A text that begins with a break on a heading record: the empty first paragraph and the one
  // after the break are two scenes.
  f->setTextAndStyle(para("|Rain.|EXT. YARD"), styleRecord(1, false, 1, true) + styleRecord(7, false, 1, true));
  EXPECT_EQ(f->sceneNumbers, (QList<int>{0, 1, 1, 7}));

  // Without screenplay formatting nothing is numbered.
  f->ScriptFormat = false;
  f->fullWrap();
  EXPECT_EQ(f->sceneNumbers, QList<int>{0});
}

}  // namespace

namespace {

// The main window's script editor runs the window's own slug-line timer.
TEST(SlugAnimationInTheMainWindow, TheWindowsTimerDrawsTheScriptEditorsFrames) {
  resetEditorGlobals();
  testsupport::loadKnownFonts();
  App::instance()->mPrefs = App::instance()->MakePreferences();
  OutlineWindow* w = OutlineWindow::instance();
  struct End {
    ~End() {
      if (OutlineWindow::exists()) delete static_cast<QWidget*>(OutlineWindow::instance());
      App::destroy();
    }
  } end;
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  CanvasField* script = w->ScriptField();
  ASSERT_NE(script, nullptr);
  script->ScriptFormat = true;
  OutlineWindow::setElementDictionary(script);
  script->setTextAndStyle(QStringLiteral("INT. HOUSE - DAY") + QChar(13) + QStringLiteral("Rain."),
                          styleRecord(1, false, 1, true) + styleRecord(17, false, 2, true));
  script->gotoScene(1, 0);
  if (script->sluglinePics.isEmpty()) GTEST_SKIP() << "the script editor is not on screen in this layout";
  EXPECT_EQ(w->sluglineTimer()->Mode(), 2);
  EXPECT_EQ(w->sluglineTimer()->Period(), 5);
  EXPECT_TRUE(QTest::qWaitFor([w] { return w->sluglineTimer()->Mode() == 0; }, 3000));
  EXPECT_TRUE(script->sluglinePics.isEmpty());
}

}  // namespace
