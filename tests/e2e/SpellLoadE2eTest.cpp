// A writer starts the real program and types at once while the dictionary and thesaurus load
// aside: the typing is never held up, the thesaurus command says to wait while the load runs and,
// once it is over, opens the thesaurus window; the typed title is in the saved file.
#include <QElapsedTimer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

TEST(SpellLoadE2e, TheWriterTypesWhileTheDictionaryLoadsAndTheThesaurusComesOnceLoaded) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  // The step title has the keyboard from the start.
  session.type(QStringLiteral("Harbour at dawn"));

  // Ctrl+; until the load is over: "Loading Thesaurus..." while it runs, then the window.
  QString box;
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 60000) {
    session.key(QStringLiteral("ctrl+semicolon"));
    box = session.waitForWindow(QStringLiteral("^(Loading Thesaurus\\.\\.\\.|Thesaurus Unavailable\\.|Thesaurus)$"), 10000);
    ASSERT_FALSE(box.isEmpty()) << "no box came for the thesaurus command";
    const QString title = session.title(box);
    ASSERT_NE(title.toStdString(), "Thesaurus Unavailable.") << "the build writes the thesaurus";
    if (title == QLatin1String("Thesaurus")) {
      session.key(QStringLiteral("alt+c"));
      ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Thesaurus$")));
      break;
    }
    session.key(QStringLiteral("Return"));
    ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Loading Thesaurus")));
    EXPECT_EQ(title.toStdString(), "Loading Thesaurus...");
    session.settle(500);
  }
  ASSERT_LT(clock.elapsed(), 60000) << "the load never ended";

  // The keyboard is back in the title, and what was typed is kept.
  session.type(QStringLiteral(", later"));
  const QString file = session.saveAs(QStringLiteral("Dawn"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit());

  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  ASSERT_EQ(ProjectReader::open(file, QStringLiteral("Menu"), p.v), ProjectReader::Result::Opened);
  EXPECT_EQ(p.outline->Cell(0, StepRow::Title).toLower().toStdString(), "harbour at dawn, later");
}
