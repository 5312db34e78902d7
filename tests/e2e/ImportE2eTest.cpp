// A writer brings a script typed elsewhere into the real program: File > Import, "New Script",
// the plain-text file chosen in the open dialog; the scenes appear as steps in the Script view;
// save, quit, start again with the file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

namespace {

QString shotFolder() {
  QString folder = qEnvironmentVariable("TEST_OUTPUT_DIR");
  if (folder.isEmpty()) folder = QStringLiteral(TELLWICK_BUILD_RESOURCES "/../Testing/screenshots");
  QDir().mkpath(folder);
  return folder;
}

// Places in the import dialog, in its own coordinates: "New Script" and the Import button.
const QPoint kNewScript(120, 45 + 22 + 50 + 25), kImportButton(381, 297);

}  // namespace

TEST(ImportE2e, APlainTextScriptBecomesStepsThatSurviveSaveAndRestart) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString documents = QDir(session.home()).filePath(QStringLiteral("Documents"));
  QDir().mkpath(documents);
  const QString script = QDir(documents).filePath(QStringLiteral("pier.draft.txt"));
  {
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1    EXT. PIER - NIGHT    1\n\nRain on the planks.\n\n                    MAYA\n"
            "          Anyone down there?\n\n2    INT. OFFICE - NIGHT    2\n\nTomas sleeps by the radio.\n");
  }
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle();

  // File > Import by the keyboard: the menu by its key, then down past the enabled items above
  // Import (the menu opens on New; then Open..., Save, Save As..., Movie Breakdowns, the two
  // Frambrook items) and Return.
  session.key(QStringLiteral("alt+f"));
  session.settle();
  for (int i = 0; i < 7; ++i) session.key(QStringLiteral("Down"));
  session.key(QStringLiteral("Return"));
  const QString dialog = session.waitForWindow(QStringLiteral("^Import Options$"));
  ASSERT_FALSE(dialog.isEmpty()) << "File > Import showed no dialog";
  session.settle();
  session.click(dialog, kNewScript.x(), kNewScript.y());
  session.settle();
  const QString dialogShot = QDir(shotFolder()).filePath(QStringLiteral("import-dialog.png"));
  ASSERT_TRUE(session.screenshot(dialogShot));
  session.click(dialog, kImportButton.x(), kImportButton.y());
  const QString open = session.waitForWindow(QStringLiteral("^Open$"));
  ASSERT_FALSE(open.isEmpty()) << "Import asked for no file";
  session.settle();
  session.key(QStringLiteral("ctrl+a"));
  session.type(script);
  session.key(QStringLiteral("Return"));
  const QString imported = session.waitForWindow(QStringLiteral("^Tellwick - pier"));
  ASSERT_FALSE(imported.isEmpty()) << session.output().toStdString();
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Import Options$")));
  session.settle(500);
  const QString viewShot = QDir(shotFolder()).filePath(QStringLiteral("import-script-view.png"));
  ASSERT_TRUE(session.screenshot(viewShot));
  // The Script view shows the first scene's page: a white page among the grey, with dark text.
  const QImage view(viewShot);
  ASSERT_FALSE(view.isNull());
  int dark = 0;
  for (int y = 150; y < 400; ++y)
    for (int x = 50; x < 600; ++x) dark += qGray(view.pixel(x, y)) < 80;
  EXPECT_GT(dark, 100) << "no text on the script page";

  const QString file = session.saveAs(QStringLiteral("Pier"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  ASSERT_TRUE(session.launch({file}));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Tellwick - Pier.twk")).isEmpty()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit());

  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  ASSERT_EQ(ProjectReader::open(file, QStringLiteral("Menu"), p.v), ProjectReader::Result::Opened);
  ASSERT_EQ(p.outline->ListCount(), 2);
  EXPECT_EQ(p.outline->Cell(0, StepRow::Title).toStdString(), "EXT. PIER - NIGHT");
  EXPECT_EQ(p.outline->Cell(1, StepRow::Title).toStdString(), "INT. OFFICE - NIGHT");
  EXPECT_EQ(p.outline->Cell(0, StepRow::Script).toStdString(),
            "EXT. PIER - NIGHT\rRain on the planks.\rMAYA\rAnyone down there?");
  EXPECT_EQ(p.outline->Cell(1, StepRow::Script).toStdString(), "INT. OFFICE - NIGHT\rTomas sleeps by the radio.");
}
