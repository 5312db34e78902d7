// A writer runs Tools > Spelling over a step title with two misspelt words: the first ("Teh", the
// title capitalised as typed) is changed to its first suggestion, the second ignored, the check
// ends complete; the saved project holds the corrected title. The screen with the window stopped on a word is kept as a picture.
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

TEST(SpellCheckE2e, OneWordChangedOneIgnoredAndTheTitleSaved) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  const QString main = session.waitForWindow(QStringLiteral("^Tellwick - Untitled Project$"));
  ASSERT_FALSE(main.isEmpty()) << session.output().toStdString();
  session.type(QStringLiteral("teh cat xqzzy"));

  // The Spelling command waits for the dictionary, then shows the window idle.
  QString spell;
  QElapsedTimer clock;
  clock.start();
  while (spell.isEmpty() && clock.elapsed() < 60000) {
    session.key(QStringLiteral("ctrl+colon"));
    const QString box = session.waitForWindow(QStringLiteral("^(Loading Dictionary\\.\\.\\.| ?Spell Check)$"), 10000);
    ASSERT_FALSE(box.isEmpty()) << "nothing came for the Spelling command";
    if (session.title(box).trimmed() == QLatin1String("Spell Check")) {
      spell = box;
    } else {
      session.key(QStringLiteral("Return"));
      ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Loading Dictionary")));
      session.settle(500);
    }
  }
  ASSERT_FALSE(spell.isEmpty()) << "the spelling window never came";
  session.settle(500);
  session.key(QStringLiteral("alt+s"));  // Start: stops on "teh"
  session.settle(700);
  const QString shot = QDir(e2e::outputFolder()).filePath(QStringLiteral("spelling-window.png"));
  ASSERT_TRUE(session.screenshot(shot));
  // The window shows the stop: its suggestion list is not a blank area.
  const QImage screen(shot);
  const QRect frame = session.geometry(spell);
  ASSERT_FALSE(screen.isNull());
  const QImage suggestions = screen.copy(frame.x() + 165, frame.y() + 117, 195, 140);
  int dark = 0;
  for (int y = 0; y < suggestions.height(); ++y)
    for (int x = 0; x < suggestions.width(); ++x) dark += qGray(suggestions.pixel(x, y)) < 100;
  EXPECT_GT(dark, 20) << "no suggestions in " << shot.toStdString();

  session.key(QStringLiteral("alt+r"));  // Replace with the first suggestion; stops on "xqzzy"
  session.settle(700);
  session.key(QStringLiteral("alt+i"));  // Ignore: the end of the outline
  const QString done = session.waitForWindow(QStringLiteral("^Spell Check Complete\\.$"), 10000);
  ASSERT_FALSE(done.isEmpty()) << "the end of the check is told";
  session.key(QStringLiteral("Return"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^ ?Spell Check$"), 10000));

  const QString file = session.saveAs(QStringLiteral("Spelt"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit());

  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  ASSERT_EQ(ProjectReader::open(file, QStringLiteral("Menu"), p.v), ProjectReader::Result::Opened);
  EXPECT_EQ(p.outline->Cell(0, StepRow::Title).toStdString(), "The cat xqzzy");
}
