// A writer looks a word of the step title up in the thesaurus, clicks a synonym and replaces the
// word with it; the saved project holds the new title. The screen with the window on its entry is
// kept as a picture.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

namespace {

}  // namespace

TEST(ThesaurusE2e, AWordOfTheTitleIsReplacedByASynonym) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  const QString main = session.waitForWindow(QStringLiteral("^Tellwick - Untitled Project$"));
  ASSERT_FALSE(main.isEmpty()) << session.output().toStdString();
  session.type(QStringLiteral("A happy"));

  // The thesaurus command waits for the load, then opens the window on the word at the caret.
  QString thes;
  QElapsedTimer clock;
  clock.start();
  while (thes.isEmpty() && clock.elapsed() < 60000) {
    session.key(QStringLiteral("ctrl+semicolon"));
    const QString box = session.waitForWindow(QStringLiteral("^(Loading Thesaurus\\.\\.\\.|Thesaurus)$"), 10000);
    ASSERT_FALSE(box.isEmpty()) << "nothing came for the thesaurus command";
    if (session.title(box) == QLatin1String("Thesaurus")) {
      thes = box;
    } else {
      session.key(QStringLiteral("Return"));
      ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Loading Thesaurus")));
      session.settle(500);
    }
  }
  ASSERT_FALSE(thes.isEmpty()) << "the thesaurus window never came";
  session.settle(500);
  const QString shot = QDir(e2e::outputFolder()).filePath(QStringLiteral("thesaurus-window.png"));
  ASSERT_TRUE(session.screenshot(shot));
  // The window is drawn: its information text is not a blank area.
  const QImage screen(shot);
  const QRect frame = session.geometry(thes);
  ASSERT_FALSE(screen.isNull());
  const QImage info = screen.copy(frame.x() + 20, frame.y() + 65, 300, 200);
  int dark = 0;
  for (int y = 0; y < info.height(); ++y)
    for (int x = 0; x < info.width(); ++x) dark += qGray(info.pixel(x, y)) < 100;
  EXPECT_GT(dark, 200) << "no information text in " << shot.toStdString();

  // The first synonym into the look-up field, then Replace.
  session.click(thes, 470, 66);
  session.settle(300);
  session.key(QStringLiteral("alt+r"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Thesaurus$")));
  session.type(QStringLiteral(" day"));
  const QString file = session.saveAs(QStringLiteral("Synonym"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit());

  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  ASSERT_EQ(ProjectReader::open(file, QStringLiteral("Menu"), p.v), ProjectReader::Result::Opened);
  EXPECT_EQ(p.outline->Cell(0, StepRow::Title).toLower().toStdString(), "a blessed day");
}
