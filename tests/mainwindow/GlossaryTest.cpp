// The built-in glossary: read at start-up from the resources into the glossary list, shown term by
// term in the glossary editor, with the selected term in bold on white; a damaged file leaves
// the list empty and the program running.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"

namespace {

const QChar CR(13);
const QString kShippedSource = QStringLiteral(TELLWICK_SOURCE_DIR "/tools/glossary/terms.txt");
const QString kShippedXml = QStringLiteral(TELLWICK_SOURCE_DIR "/resources/data/Glossary.xml");

// The bold characters of an editor's text as runs of text.
QStringList boldRuns(const CanvasField& f) {
  QStringList runs;
  QString run;
  for (int i = 1; i <= f.Text.size(); ++i) {
    const bool bold = i <= f.propsUBound() && f.props.at(i) && f.props.at(i)->bold && f.Text.at(i - 1) != CR;
    if (bold) run += f.Text.at(i - 1);
    if (!bold && !run.isEmpty()) {
      runs << run;
      run.clear();
    }
  }
  if (!run.isEmpty()) runs << run;
  return runs;
}

// The window is made hidden; each test starts it with the glossary file it wants.
class Glossary : public mainwindowtest::MainWindowTest {
 protected:
  Glossary() : MainWindowTest({mainwindowtest::Road::Unshown}) {}
  void SetUp() override {
    Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
    MainWindowTest::SetUp();
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Methods::MacResourcesFolder.clear();
  }
  // Starts the main window the way the program does, with the glossary file given (none: the
  // one the build ships).
  OutlineWindow* start(const QByteArray* glossary = nullptr) {
    if (glossary) {
      Methods::MacResourcesFolder = resources.path();
      QFile f(QDir(resources.path()).filePath(QStringLiteral("Glossary.xml")));
      EXPECT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(*glossary);
    }
    startWindow({mainwindowtest::Road::StartUp});
    return main;
  }
  ListBox& list() const { return *main->GlossaryList(); }
  void showGlossaryView() {
    main->TabsPanel()->setValue(3);
    QApplication::processEvents();
  }
  void click(int row) {
    const QRect r = list().visualRect(list().listModel()->index(row, 0));
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
  }
  QImage listShot() { return list().viewport()->grab().toImage(); }

  QTemporaryDir resources;
};

}  // namespace

TEST_F(Glossary, LoadsEveryTermOfEveryGroupWithItsTextAndStyle) {
  const QByteArray xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
      "<Glossary>\r\n"
      "    <A>\r\n"
      "        <Term Value=\"Act\">\r\n"
      "            <Text>ACT\r\n\r\nA part of a story.  It ends on a turn.\r\nR&amp;D</Text>\r\n"
      "            <Style>1|10000000000000110000.000.00\xC2\xAC" "4|00000000000000110000.000.00\xC2\xAC"
      "5|00000000000000110000.000.00\xC2\xAC" "6|00000000000000010000.000.00\xC2\xAC</Style>\r\n"
      "        </Term>\r\n"
      "        <Note>not a term</Note>\r\n"
      "        <Term Value=\"Angle\"><Text>first</Text><Text>second</Text><Extra/></Term>\r\n"
      "    </A>\r\n"
      "    <B></B>\r\n"
      "    <K/>\r\n"
      "    <C>\r\n"
      "        <Term><Text>nameless</Text><Style></Style></Term>\r\n"
      "        <Term Value=\"Cut\"/>\r\n"
      "    </C>\r\n"
      "</Glossary>\r\n";
  start(&xml);
  ASSERT_EQ(list().ListCount(), 4);
  EXPECT_EQ(list().Cell(0, 0), QStringLiteral("Act"));
  // Line ends arrive as carriage returns; double spaces and entities come through as written.
  EXPECT_EQ(list().Cell(0, 1), QStringLiteral("ACT\r\rA part of a story.  It ends on a turn.\rR&D"));
  EXPECT_TRUE(list().Cell(0, 2).startsWith(QStringLiteral("1|10000000000000110000.000.00\u00AC4|")));
  EXPECT_EQ(list().Cell(1, 0), QStringLiteral("Angle"));
  EXPECT_EQ(list().Cell(1, 1), QStringLiteral("second"));  // a repeated Text replaces the first
  EXPECT_EQ(list().Cell(2, 0), QString());
  EXPECT_EQ(list().Cell(2, 1), QStringLiteral("nameless"));
  EXPECT_EQ(list().Cell(3, 0), QStringLiteral("Cut"));
  EXPECT_EQ(list().Cell(3, 1), QString());

  // The first term is selected and shown, its heading bold and the rest plain.
  EXPECT_EQ(list().ListIndex(), 0);
  const CanvasField& field = *main->GlossaryField();
  EXPECT_EQ(field.Text, list().Cell(0, 1));
  EXPECT_EQ(boldRuns(field), QStringList{QStringLiteral("ACT")});
}

TEST_F(Glossary, ADamagedOrForeignFileLeavesTheListEmptyAndSaysWhy) {
  const QByteArray good = "<Glossary><A><Term Value=\"Act\"><Text>ACT</Text><Style></Style></Term></A></Glossary>";
  const struct {
    const char* what;
    QByteArray bytes;
  } cases[] = {
      {"cut short", good.left(good.size() - 20)},
      {"damaged after the terms", good + "<extra>"},
      {"another document", "<Recipes><A><Term Value=\"Act\"><Text>ACT</Text></Term></A></Recipes>"},
      {"not XML", "\x89PNG\r\n\x1a\n\0\0\0 binary"},
      {"empty", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    start(&c.bytes);
    EXPECT_EQ(list().ListCount(), 0);
    EXPECT_EQ(list().ListIndex(), -1);
    EXPECT_TRUE(main->GlossaryField()->Text.startsWith(QStringLiteral("The glossary could not be read (")))
        << main->GlossaryField()->Text.toStdString();
    // The program goes on: its view and status bar work without a term.
    showGlossaryView();
    EXPECT_EQ(main->StatusBar()->label(), QStringLiteral("Glossary"));
    OutlineWindow::destroy();
  }
}

TEST_F(Glossary, AMissingFileLeavesTheListEmpty) {
  Methods::MacResourcesFolder = resources.path();  // no Glossary.xml in it
  start();
  EXPECT_EQ(list().ListCount(), 0);
  EXPECT_TRUE(main->GlossaryField()->Text.contains(QStringLiteral("missing")));
}

TEST_F(Glossary, TheShippedGlossaryComesUpWithTheFirstTermShown) {
  start();
  QFile source(kShippedSource);
  ASSERT_TRUE(source.open(QIODevice::ReadOnly | QIODevice::Text));
  const int terms = int(QString::fromUtf8(source.readAll()).count(QRegularExpression(QStringLiteral("^== "),
                                                                               QRegularExpression::MultilineOption)));
  EXPECT_GE(terms, 150);
  EXPECT_LE(terms, 256);
  ASSERT_EQ(list().ListCount(), terms);
  ASSERT_EQ(list().ListIndex(), 0);

  const CanvasField& field = *main->GlossaryField();
  const QString first = list().Cell(0, 1);
  EXPECT_EQ(field.Text, first);
  EXPECT_TRUE(first.startsWith(list().Cell(0, 0) + CR + CR));
  EXPECT_FALSE(first.contains(QLatin1Char('\n')));
  EXPECT_EQ(boldRuns(field).value(0), list().Cell(0, 0));

  // Double spaces after full stops in the file reach the list unchanged.
  int doubled = 0;
  for (int r = 0; r < list().ListCount(); ++r) doubled += list().Cell(r, 1).contains(QStringLiteral(".  ")) ? 1 : 0;
  EXPECT_GT(doubled, 50);

  showGlossaryView();
  EXPECT_EQ(main->StatusBar()->label(), list().Cell(0, 0));
}

TEST_F(Glossary, AClickShowsTheTermInBoldBlackOnWhite) {
  start();
  showGlossaryView();
  ASSERT_GT(list().ListCount(), 3);
  const QImage before = listShot();
  click(2);
  ASSERT_EQ(list().ListIndex(), 2);
  const CanvasField& field = *main->GlossaryField();
  EXPECT_EQ(field.Text, list().Cell(2, 1));
  EXPECT_EQ(boldRuns(field).value(0), list().Cell(2, 0));
  EXPECT_EQ(main->StatusBar()->label(), list().Cell(2, 0));

  const QImage after = listShot();
  const QRect row = list().visualRect(list().listModel()->index(2, 0));
  // No selection colour: the selected row is white where it has no text, and its text black.
  EXPECT_EQ(after.pixelColor(row.right() - 2, row.center().y()), QColor(Qt::white));
  EXPECT_EQ(after.pixelColor(row.right() - 2, row.top()), QColor(Qt::white));
  int ink = 0, inkBefore = 0, coloured = 0;
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x <= row.right(); ++x) {
      const QColor c = after.pixelColor(x, y);
      ink += c.lightness() < 128 ? 1 : 0;
      coloured += c.saturation() > 60 ? 1 : 0;
      inkBefore += before.pixelColor(x, y).lightness() < 128 ? 1 : 0;
    }
  EXPECT_EQ(coloured, 0);
  // The same term drawn bold carries more ink than it did plain.
  EXPECT_GT(ink, inkBefore);
  EXPECT_GT(inkBefore, 0);
}

TEST_F(Glossary, EveryShippedTermHasItsHeadingAndCrossReferencesInBold) {
  start();
  ASSERT_GT(list().ListCount(), 0);
  QStringList names;
  for (int r = 0; r < list().ListCount(); ++r) names << list().Cell(r, 0);
  const CanvasField& field = *main->GlossaryField();
  for (int r = 0; r < list().ListCount(); ++r) {
    SCOPED_TRACE(names.at(r).toStdString());
    list().setListIndex(r);
    ASSERT_EQ(field.Text, list().Cell(r, 1));
    const QStringList runs = boldRuns(field);
    ASSERT_FALSE(runs.isEmpty());
    EXPECT_EQ(runs.first(), names.at(r));
    // Whatever else is bold names another term of the glossary.
    for (const QString& ref : runs.mid(1)) EXPECT_TRUE(names.contains(ref)) << ref.toStdString();
    // The definition after the heading and its blank line starts plain.
    const int body = int(names.at(r).size()) + 3;
    ASSERT_LE(body, field.propsUBound());
    EXPECT_FALSE(field.props.at(body)->bold);
  }
}

TEST_F(Glossary, TheCommittedGlossaryIsWhatTheGeneratorWrites) {
  QTemporaryDir out;
  const QString generated = QDir(out.path()).filePath(QStringLiteral("Glossary.xml"));
  QProcess python;
  python.start(QStringLiteral("python3"), {QStringLiteral(TELLWICK_SOURCE_DIR "/tools/glossary/make_glossary.py"),
                                           kShippedSource, generated});
  ASSERT_TRUE(python.waitForFinished(30000));
  ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
  QFile a(generated), b(kShippedXml);
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  ASSERT_TRUE(b.open(QIODevice::ReadOnly));
  EXPECT_TRUE(a.readAll() == b.readAll()) << "run tools/glossary/make_glossary.py after editing terms.txt";
}
