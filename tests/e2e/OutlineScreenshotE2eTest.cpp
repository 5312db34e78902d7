// A writer builds an outline of four steps on the real program: titles, an outline, a script and
// notes in different steps, one step highlighted with F8. Pictures of the Outline and Notes views
// are kept for people to look at, and a few of their pixels must show the step badge, the list's
// stripes, selection, highlight and content icons, and the notebook strips beside the notes.
#include <QDir>
#include <QImage>
#include <gtest/gtest.h>
#include <iostream>
#include <optional>

#include "../project/ProjectTestSupport.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"
#include "undo/UndoableListbox.h"

namespace {

using e2e::kNotesTab;
using e2e::kOutlineTab;
using e2e::kScriptTab;

// Places in the main window at its first size, in the window's own coordinates.
const QPoint kScriptPage(300, 200), kNotesPage(250, 200);

// Colours the step views draw with.
const QColor kBadge(66, 82, 255);            // the step badge's ground
const QColor kStripe(232, 235, 255);         // the list's even rows
const QColor kSelectionEdge(15, 145, 224);   // the line over the selected row
const QColor kHighlight(253, 227, 192);      // the default highlight

QImage picture(const QString& name) { return QImage(QStringLiteral(TELLWICK_BUILD_RESOURCES "/pictures/") + name); }

int countColour(const QImage& image, const QColor& colour) {
  int n = 0;
  const QRgb wanted = colour.rgb();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) | 0xff000000) == wanted;
  return n;
}

// Where a part of a picture is drawn one to one in the image: every pixel of the part that is not
// white found at the same place. White is see-through where `ground` is set: there the image
// shows one colour along each line, the ground the picture lies on (which may shade from line to
// line), so that a picture is not found inside a larger one that holds it. None when nowhere.
std::optional<QPoint> find(const QImage& image, const QImage& pictureFile, const QRect& part, bool ground) {
  const QImage pic = pictureFile.convertToFormat(QImage::Format_RGB32);
  std::vector<std::pair<QPoint, QRgb>> marks;
  std::vector<std::vector<QPoint>> clear(part.height());
  for (int y = part.top(); y <= part.bottom(); ++y)
    for (int x = part.left(); x <= part.right(); ++x) {
      const QRgb p = pic.pixel(x, y);
      if (p != 0xffffffff)
        marks.emplace_back(QPoint(x, y) - part.topLeft(), p);
      else if (ground)
        clear[y - part.top()].push_back(QPoint(x, y) - part.topLeft());
    }
  if (marks.size() < 10) return std::nullopt;  // too little to tell it from anything else
  const QImage screen = image.convertToFormat(QImage::Format_RGB32);
  auto drawnAt = [&](int left, int top) {
    for (const auto& [at, colour] : marks)
      if (screen.pixel(left + at.x(), top + at.y()) != colour) return false;
    for (const std::vector<QPoint>& line : clear)
      for (const QPoint& at : line)
        if (screen.pixel(left + at.x(), top + at.y()) != screen.pixel(left + line.front().x(), top + line.front().y()))
          return false;
    return true;
  };
  for (int y = 0; y + part.height() <= screen.height(); ++y)
    for (int x = 0; x + part.width() <= screen.width(); ++x)
      if (drawnAt(x, y)) return QPoint(x, y);
  return std::nullopt;
}

struct StepTexts {
  QString title, outline, colour, script, notes;
};

std::vector<StepTexts> stepsOf(const QString& file) {
  App::instance()->mPrefs = App::instance()->MakePreferences();
  projecttest::Project p;
  if (ProjectReader::open(file, QStringLiteral("Menu"), p.v) != ProjectReader::Result::Opened) return {};
  std::vector<StepTexts> steps;
  for (int r = 0; r < p.outline->ListCount(); ++r)
    steps.push_back({p.outline->Cell(r, StepRow::Title), p.outline->Cell(r, StepRow::Outline),
                     p.outline->Cell(r, StepRow::Colour), p.outline->Cell(r, StepRow::Script),
                     p.outline->Cell(r, StepRow::Notes)});
  return steps;
}

}  // namespace

TEST(OutlineScreenshotE2e, TheOutlineAndNotesViewsDrawTheirStepsBadgeHighlightIconsAndStrips) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startUntitled();
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.settle();

  auto writeIn = [&](QPoint tab, QPoint page, const QString& text) {
    session.click(window, tab.x(), tab.y());
    session.settle();
    session.click(window, page.x(), page.y());
    session.type(text);
  };
  auto addStep = [&](const QString& title) {
    session.click(window, kOutlineTab.x(), kOutlineTab.y());
    session.settle();
    session.key(QStringLiteral("ctrl+k"));
    session.settle();
    session.type(title);
  };

  // Step 1: a title and an outline.
  session.type(QStringLiteral("Arrival"));
  session.key(QStringLiteral("Tab"));
  session.type(QStringLiteral("She steps off the night train."));
  // Step 2: a title and a script, highlighted. The first step added brings the tip of the day.
  session.click(window, kOutlineTab.x(), kOutlineTab.y());
  session.settle();
  session.key(QStringLiteral("ctrl+k"));
  ASSERT_FALSE(session.waitForWindow(QStringLiteral("^Tip Of The Day$")).isEmpty()) << session.output().toStdString();
  session.settle();
  // Return shows the next tip; Escape closes the window as its close box does.
  session.key(QStringLiteral("Return"));
  session.settle();
  session.key(QStringLiteral("Escape"));
  ASSERT_TRUE(session.waitForNoWindow(QStringLiteral("^Tip Of The Day$")));
  session.settle(300);
  session.type(QStringLiteral("The Letter"));
  writeIn(kScriptTab, kScriptPage, QStringLiteral("INT. STATION - NIGHT"));
  session.key(QStringLiteral("F8"));
  // Step 3: a title, an outline and notes. No second tip.
  addStep(QStringLiteral("Night Train"));
  session.key(QStringLiteral("Tab"));
  session.type(QStringLiteral("They talk until dawn."));
  writeIn(kNotesTab, kNotesPage, QStringLiteral("Check the timetable."));
  // Step 4: a title, a script and notes; it stays selected.
  addStep(QStringLiteral("Dawn"));
  EXPECT_TRUE(session.waitForNoWindow(QStringLiteral("^Tip Of The Day$"), 500));
  writeIn(kScriptTab, kScriptPage, QStringLiteral("EXT. PLATFORM - DAY"));
  writeIn(kNotesTab, kNotesPage, QStringLiteral("Ending?"));

  const QString folder = e2e::outputFolder();
  const QString outlineShot = QDir(folder).filePath(QStringLiteral("outline-view.png"));
  const QString notesShot = QDir(folder).filePath(QStringLiteral("notes-view.png"));
  session.click(window, kOutlineTab.x(), kOutlineTab.y());
  session.settle(500);
  ASSERT_TRUE(session.screenshot(outlineShot));
  session.click(window, kNotesTab.x(), kNotesTab.y());
  session.settle(500);
  ASSERT_TRUE(session.screenshot(notesShot));
  std::cout << "Outline view: " << outlineShot.toStdString() << "\nNotes view: " << notesShot.toStdString() << std::endl;
  const QRect frame = session.geometry(window);

  // The steps hold what was typed where it was typed.
  const QString file = session.saveAs(QStringLiteral("Shots"));
  ASSERT_FALSE(file.isEmpty()) << session.output().toStdString();
  const std::vector<StepTexts> steps = stepsOf(file);
  ASSERT_EQ(steps.size(), 4u);
  const char* const titles[] = {"Arrival", "The Letter", "Night Train", "Dawn"};
  const bool outline[] = {true, false, true, false}, script[] = {false, true, false, true},
             notes[] = {false, false, true, true};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(titles[i]);
    EXPECT_EQ(steps[i].title.toStdString(), titles[i]);
    EXPECT_EQ(!steps[i].outline.isEmpty(), outline[i]);
    EXPECT_EQ(!steps[i].script.isEmpty(), script[i]);
    EXPECT_EQ(!steps[i].notes.isEmpty(), notes[i]);
    EXPECT_EQ(steps[i].colour.toStdString(), i == 1 ? "253227192" : "");
  }

  // The Outline view: the badge, the stripes of the unselected even rows, the selected row, the
  // highlighted step and the four content icons.
  const QImage outlineView = QImage(outlineShot).copy(frame);
  ASSERT_EQ(outlineView.size(), frame.size());
  EXPECT_GT(countColour(outlineView, kBadge), 500);
  EXPECT_GT(countColour(outlineView, kStripe), 300);
  EXPECT_GT(countColour(outlineView, kSelectionEdge), 100);
  EXPECT_GT(countColour(outlineView, kHighlight), 300);
  // An icon hangs 8 pixels left of its cell, where the cell cuts it off.
  const struct {
    const char* file;
    bool drawn;
  } icons[] = {{"oicon.png", true},    {"sicon.png", true},    {"onicon.png", true}, {"snicon.png", true},
               {"osicon.png", false},  {"osnicon.png", false}, {"nicon.png", false}};
  for (const auto& icon : icons) {
    const QImage pic = picture(QString::fromLatin1(icon.file));
    ASSERT_FALSE(pic.isNull()) << icon.file;
    EXPECT_EQ(find(outlineView, pic, pic.rect().adjusted(8, 0, 0, 0), true).has_value(), icon.drawn) << icon.file;
  }

  // The Notes view: the spiral binding on the left of the page and the page edges on its right.
  const QImage notesView = QImage(notesShot).copy(frame);
  ASSERT_EQ(notesView.size(), frame.size());
  for (const char* strip : {"spiral.png", "edge.png"}) {
    const QImage pic = picture(QString::fromLatin1(strip));
    ASSERT_FALSE(pic.isNull()) << strip;
    // The picture's inside: its first column and row lie under the strip's frame lines.
    const QRect inside = QRect(QPoint(0, 0), pic.size()).adjusted(1, 1, -1, -1);
    EXPECT_TRUE(find(notesView, pic, inside, false).has_value()) << strip << " is not drawn";
  }
  EXPECT_GT(countColour(notesView, kStripe), 300) << "the step list stays beside the Notes view";
}
