// A writer keeps a note on the real program: the Scratch Pad view, a note added from the notes
// toolbar with clicks, its title and text typed, saved, the program quit and started again on the
// file. The note must be in the file and in the reopened scratch pad. Pictures of the view (an open
// category, the selected note in bold on white, the header and the notes toolbar) are kept for
// people to look at, and a few of their pixels must show the category icons and the header.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <iostream>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "mainwindow/ScratchPad.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

namespace {

// Places in the main window at its first size, in the window's own coordinates: the view tab
// strip is 78-pixel tabs from the left under the menu bar; the notes toolbar lies under the list.
const QPoint kScratchPadTab(5 * 78 + 39, 60);
const QPoint kAddButton(532 + 4 + 17, 510);
// The first item of the menu the Add button opens below itself: "General Note".
const QPoint kFirstMenuItem(532 + 40, 521 + 12);

// The picture over white, so its see-through ground counts as white.
QImage picture(const QString& name) {
  const QImage file(QStringLiteral(TELLWICK_BUILD_RESOURCES "/pictures/") + name);
  QImage over(file.size(), QImage::Format_RGB32);
  over.fill(Qt::white);
  QPainter p(&over);
  p.drawImage(0, 0, file);
  p.end();
  return over;
}

// Whether every pixel of the picture that is not white (see-through) is found drawn one to one
// somewhere in the image.
bool shows(const QImage& screenImage, const QImage& pic) {
  const QImage screen = screenImage.convertToFormat(QImage::Format_RGB32);
  std::vector<std::pair<QPoint, QRgb>> marks;
  for (int y = 0; y < pic.height(); ++y)
    for (int x = 0; x < pic.width(); ++x)
      if (pic.pixel(x, y) != 0xffffffff) marks.emplace_back(QPoint(x, y), pic.pixel(x, y));
  if (marks.size() < 10) return false;
  for (int top = 0; top + pic.height() <= screen.height(); ++top)
    for (int left = 0; left + pic.width() <= screen.width(); ++left) {
      bool all = true;
      for (const auto& [at, colour] : marks)
        if (screen.pixel(left + at.x(), top + at.y()) != colour) {
          all = false;
          break;
        }
      if (all) return true;
    }
  return false;
}

struct Note {
  QString title, text;
};

// The notes of the General Notes category in a project file, read with the program's reader.
QList<Note> generalNotes(const QString& file) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  if (ProjectReader::open(file, QStringLiteral("Menu"), p.v) != ProjectReader::Result::Opened) return {};
  QList<Note> notes;
  for (const QStringList& n : ScratchPad::unpackNotes(p.pad->Cell(0, 1))) notes.append({n[0], n[1]});
  return notes;
}

}  // namespace

TEST(ScratchPadE2e, ANoteAddedFromTheToolbarIsSavedAndComesBack) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle();
  session.click(window, kScratchPadTab.x(), kScratchPadTab.y());
  session.settle(500);
  session.click(window, kAddButton.x(), kAddButton.y());
  session.settle(500);
  session.click(window, kFirstMenuItem.x(), kFirstMenuItem.y());
  session.settle(500);
  // "New Note" is selected in the title field, which has the keyboard.
  session.type(QStringLiteral("Opening image"));
  session.key(QStringLiteral("Tab"));
  session.type(QStringLiteral("Rain on the harbour."));
  session.settle(500);
  const QString shot = e2e::outputFolder() + QStringLiteral("/scratchpad-note.png");
  ASSERT_TRUE(session.screenshot(shot));
  std::cout << "Scratch Pad view: " << shot.toStdString() << std::endl;

  const QString file = session.saveAs(QStringLiteral("Harbour"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  const QList<Note> notes = generalNotes(file);
  ASSERT_EQ(notes.size(), 1);
  EXPECT_EQ(notes[0].title.toStdString(), "Opening image");
  EXPECT_EQ(notes[0].text.toStdString(), "Rain on the harbour.");

  const QImage screen(shot);
  ASSERT_FALSE(screen.isNull());
  EXPECT_TRUE(shows(screen, picture(QStringLiteral("sp_folder_open.png")))) << "the open category's folder";
  EXPECT_TRUE(shows(screen, picture(QStringLiteral("sp_notes.png")))) << "the note's category icon";
  // The header's frame runs along the tiles' top row.
  const QImage tile = picture(QStringLiteral("sphole.png"));
  EXPECT_TRUE(shows(screen, tile.copy(0, 1, tile.width(), tile.height() - 1))) << "the header over the note";

  // Started again on the file: the category is open and the note is the selected row.
  ASSERT_TRUE(session.launch({file}));
  window = session.waitForWindow(QStringLiteral("Harbour"));
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle(500);
  // The project comes back in the view it was saved in, its notes list beside it at once.
  const QString again = e2e::outputFolder() + QStringLiteral("/scratchpad-reopened.png");
  ASSERT_TRUE(session.screenshot(again));
  const QImage reopened(again);
  EXPECT_TRUE(shows(reopened, picture(QStringLiteral("sp_folder_open.png"))));
  EXPECT_TRUE(shows(reopened, picture(QStringLiteral("sp_notes.png"))));
  session.key(QStringLiteral("ctrl+q"));
  EXPECT_TRUE(session.waitForExit());
}
