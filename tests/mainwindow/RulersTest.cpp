// The rulers of the real main window, worked with the mouse: a released marker sets the indent
// of the caret's paragraph in its own editor, at any zoom, as one undoable step; the caret rests
// during a drag; a double click hands the shown editor to the project; and the scale stands over
// the editor's page.
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/EditorScrollBars.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/TimerMode.h"
#include "undo/UndoableListbox.h"

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

class MainWindowRulers : public mainwindowtest::MainWindowTest {
 protected:
  void TearDown() override {
    Methods::doubleClickTime = doubleClickTime;
    MainWindowTest::TearDown();
  }
  const int doubleClickTime = Methods::doubleClickTime;

  // A window wide enough to show both markers of a page at its first zoom.
  void widen(int width = 1400) {
    main->resize(width, 800);
    QApplication::processEvents();
  }
  void clickInto(CanvasField* f, QPoint at = QPoint(60, 30)) {
    QTest::mouseClick(f, Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  void type(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    QApplication::processEvents();
  }
  void undoKey(bool redo = false) {
    press(Qt::Key_Z, redo ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
  }

  static QImage shown(QWidget* w) { return w->grab().toImage(); }

  // The left columns of the markers the ruler shows, by their outline and highlight on row 1.
  static QList<int> markerColumns(Ruler* ruler) {
    const QImage image = shown(ruler);
    auto is = [&](int x, QRgb c) { return (image.pixel(x, 1) & 0xffffff) == (c & 0xffffff); };
    QList<int> out;
    for (int x = 0; x + 10 < image.width(); ++x) {
      bool marker = is(x, qRgb(0, 0, 0)) && is(x + 10, qRgb(0, 0, 0)) && is(x + 8, qRgb(219, 216, 217)) &&
                    is(x + 9, qRgb(192, 189, 190));
      for (int k = 1; k <= 7 && marker; ++k) marker = is(x + k, qRgb(254, 254, 254));
      if (marker) out << x;
    }
    return out;
  }
  // The control column of the scale's first column (its grey outline), -1 when not shown.
  static int scaleStart(Ruler* ruler) {
    const QImage image = shown(ruler);
    for (int x = 1; x < image.width(); ++x)
      if ((image.pixel(x, 14) & 0xffffff) == 0xc0c0c0) return x;
    return -1;
  }
  // A control column at which the mouse stands over `unzoomed` pixels of the page.
  static int columnFor(Ruler* ruler, int unzoomed) {
    const int start = scaleStart(ruler);
    EXPECT_GE(start, 0);
    return start + int(std::ceil(unzoomed * double(ruler->zoom) - 1e-6));
  }
  // Presses on a marker's tip, drags it in two steps and lets go at `to`.
  void dragMarker(Ruler* ruler, int marker, int to) {
    const QList<int> markers = markerColumns(ruler);
    ASSERT_GT(markers.size(), marker);
    const int from = markers.at(marker) + 5;
    QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(from, 4));
    QTest::mouseMove(ruler, QPoint((from + to) / 2, 4));
    QTest::mouseMove(ruler, QPoint(to, 4));
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(to, 4));
    QApplication::processEvents();
  }
  // The left and right indents stored on the paragraph that opens at position 1.
  static QString indents(const CanvasField* f) { return f->props.at(1)->LM + QLatin1Char('/') + f->props.at(1)->RM; }
  // The left and right indents of every paragraph.
  static QStringList paragraphIndents(const CanvasField* f) {
    QStringList out;
    for (int i = 1; i <= f->propsUBound(); ++i)
      if (f->props.at(i) && f->props.at(i)->isLineBreak) out << f->props.at(i)->LM + QLatin1Char('/') + f->props.at(i)->RM;
    return out;
  }

};

}  // namespace

TEST_F(MainWindowRulers, ReleasedMarkersSetTheParagraphIndentsAtAnyZoomAsUndoableSteps) {
  widen(1800);  // the whole page at twice its size
  view(1);
  CanvasField* script = main->ScriptField();
  Ruler* ruler = main->ScriptRuler();
  for (float zoom : {0.75f, 1.0f, 1.5f, 2.0f}) {
    SCOPED_TRACE(zoom);
    script->setTextAndStyle(QStringLiteral("The rain falls."), QString());
    clickInto(script);
    main->ResetUndo();
    script->setZoom(zoom);
    QApplication::processEvents();
    ASSERT_EQ(ruler->rulerWidth, 612);
    const QString before = indents(script);
    const int leftBefore = ruler->LeftPos, rightBefore = ruler->RightPos;

    // Two inches, then an inch and a half; seven inches from the left edge, then 7.5.
    dragMarker(ruler, 0, columnFor(ruler, 144));
    EXPECT_EQ(script->props.at(1)->LM, QStringLiteral("2.00"));
    dragMarker(ruler, 0, columnFor(ruler, 108));
    dragMarker(ruler, 1, columnFor(ruler, 504));
    EXPECT_EQ(script->props.at(1)->RM, QStringLiteral("1.50"));
    dragMarker(ruler, 1, columnFor(ruler, 540));
    EXPECT_EQ(indents(script), QStringLiteral("1.50/1.00"));
    EXPECT_EQ(ruler->LeftPos, 108);
    EXPECT_EQ(ruler->RightPos, 540);
    // The markers are drawn where they now stand.
    const QList<int> markers = markerColumns(ruler);
    ASSERT_EQ(markers.size(), 2);
    EXPECT_EQ(markers.at(0), scaleStart(ruler) + layout::toPixels(108 * double(ruler->zoom) - 5.5));
    EXPECT_EQ(markers.at(1), scaleStart(ruler) + layout::toPixels(540 * double(ruler->zoom) - 5.5));

    // Four steps back to where the paragraph was, the markers with them, and forward again.
    main->uMgr.HasUndo();
    EXPECT_EQ(item("EditUndo")->text(), QStringLiteral("Undo Paragraph Indent"));
    EXPECT_EQ(main->uMgr.actions.size(), 4);
    undoKey();
    EXPECT_EQ(indents(script), QStringLiteral("1.50/1.50"));
    for (int i = 0; i < 3; ++i) undoKey();
    EXPECT_EQ(indents(script), before);
    EXPECT_EQ(script->SelLM, before.section(QLatin1Char('/'), 0, 0));
    EXPECT_EQ(ruler->LeftPos, leftBefore);
    EXPECT_EQ(ruler->RightPos, rightBefore);
    for (int i = 0; i < 4; ++i) undoKey(true);
    EXPECT_EQ(indents(script), QStringLiteral("1.50/1.00"));
  }
}

TEST_F(MainWindowRulers, EachRulerSetsTheIndentsOfItsOwnEditorOnly) {
  CanvasField* script = main->ScriptField();
  CanvasField* titlePage = main->TPField();
  widen();
  view(1);
  script->setTextAndStyle(QStringLiteral("INT. HOUSE - DAY") + QChar(13) + QStringLiteral("Rain."), QString());
  const QStringList scriptBefore = paragraphIndents(script);
  view(4);
  clickInto(titlePage);
  const QStringList titleBefore = paragraphIndents(titlePage);
  // The title page's ruler keeps half an inch at each end.
  dragMarker(main->TPRuler(), 0, columnFor(main->TPRuler(), 144));
  EXPECT_EQ(main->TPRuler()->LeftPos, 144);
  EXPECT_EQ(titlePage->SelLM, QStringLiteral("2.00"));
  EXPECT_NE(paragraphIndents(titlePage), titleBefore);
  EXPECT_EQ(paragraphIndents(script), scriptBefore);

  const QStringList titleAfter = paragraphIndents(titlePage);
  view(1);
  clickInto(script);
  dragMarker(main->ScriptRuler(), 1, columnFor(main->ScriptRuler(), 468));
  EXPECT_EQ(script->SelRM, QStringLiteral("2.00"));
  EXPECT_NE(paragraphIndents(script), scriptBefore);
  EXPECT_EQ(paragraphIndents(titlePage), titleAfter);
}

TEST_F(MainWindowRulers, TheCaretRestsWhileTheRulerIsDraggedAndBlinksAgainAfter) {
  widen();
  view(1);
  CanvasField* script = main->ScriptField();
  Ruler* ruler = main->ScriptRuler();
  script->setTextAndStyle(QStringLiteral("Rain."), QString());
  clickInto(script);
  ASSERT_EQ(script->myTimer->Mode(), TimerMode::Multiple);
  main->ResetUndo();
  const QString before = indents(script);

  // A drag that starts beside the markers moves nothing.
  const int between = (markerColumns(ruler).at(0) + markerColumns(ruler).at(1)) / 2;
  QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(between, 4));
  QTest::mouseMove(ruler, QPoint(between + 30, 4));
  EXPECT_EQ(script->myTimer->Mode(), TimerMode::Off);
  QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(between + 30, 4));
  EXPECT_EQ(script->myTimer->Mode(), TimerMode::Multiple);
  EXPECT_EQ(indents(script), before);
  EXPECT_FALSE(main->uMgr.HasUndo());

  // A marker drag likewise, and the editor keeps the keyboard.
  const int tip = markerColumns(ruler).at(0) + 5;
  QTest::mousePress(ruler, Qt::LeftButton, {}, QPoint(tip, 4));
  QTest::mouseMove(ruler, QPoint(tip + 40, 4));
  EXPECT_EQ(script->myTimer->Mode(), TimerMode::Off);
  QTest::mouseRelease(ruler, Qt::LeftButton, {}, QPoint(tip + 40, 4));
  EXPECT_EQ(script->myTimer->Mode(), TimerMode::Multiple);
  EXPECT_TRUE(script->hasFocus());
  EXPECT_TRUE(main->uMgr.HasUndo());
}

TEST_F(MainWindowRulers, ADoubleClickHandsTheShownEditorToTheProjectOnlyOnceTheWindowIsReady) {
  Methods::doubleClickTime = 60;
  widen();
  view(1);
  CanvasField* script = main->ScriptField();
  Ruler* ruler = main->ScriptRuler();
  auto doubleClick = [&] {
    const QPoint at((markerColumns(ruler).at(0) + markerColumns(ruler).at(1)) / 2, 6);
    QTest::mouseClick(ruler, Qt::LeftButton, {}, at);
    QTest::mouseDClick(ruler, Qt::LeftButton, {}, at);
    QTest::mouseRelease(ruler, Qt::LeftButton, {}, at);
    QApplication::processEvents();
  };
  auto stepScript = [&] { return list->Cell(list->ListIndex(), StepRow::Script); };

  clickInto(script);
  type(QStringLiteral("FADE IN:"));
  ASSERT_TRUE(script->hasFocus());  // the ruler never takes the keyboard: nothing written back yet
  ASSERT_FALSE(stepScript().contains(QStringLiteral("FADE IN:")));

  Methods::Controls = false;
  doubleClick();
  EXPECT_FALSE(stepScript().contains(QStringLiteral("FADE IN:")));

  // Once ready, the double click also opens Page Setup over the window.
  Methods::Controls = true;
  bool pageSetup = false;
  {
    testsupport::ModalAnswers answers([&pageSetup](QWidget* modal) {
      pageSetup = modal->objectName() == QLatin1String("LayoutWindow");
      modal->close();
    });
    doubleClick();
    EXPECT_GE(answers.count(), 1);
  }
  EXPECT_TRUE(stepScript().contains(QStringLiteral("FADE IN:")));
  EXPECT_TRUE(pageSetup);
}

TEST_F(MainWindowRulers, TheMarkersFollowTheCaretFromParagraphToParagraph) {
  widen();
  view(1);
  CanvasField* script = main->ScriptField();
  Ruler* ruler = main->ScriptRuler();
  // A scene heading, then a character cue: elements 1 and 3, with their own margins.
  auto record = [](int position, int element) {
    return QString::number(position) + QStringLiteral("|0000000000000") + QString::number(element) +
           QStringLiteral("100000.000.00") + QChar(0x00AC);
  };
  script->setTextAndStyle(QStringLiteral("INT. HOUSE - DAY") + QChar(13) + QStringLiteral("MARY"),
                          record(1, 1) + record(17, 3));
  clickInto(script);
  auto markerAt = [&](int unzoomed) {
    return scaleStart(ruler) + layout::toPixels(unzoomed * double(ruler->zoom) - 5.5);
  };
  script->updateCharPos(3, true);
  QApplication::processEvents();
  const int headingLeft = ruler->LeftPos;
  EXPECT_EQ(markerColumns(ruler).value(0), markerAt(headingLeft));
  // Keys move the caret into the cue: the markers are drawn at the cue's margins.
  QTest::keyClick(script, Qt::Key_Down);
  QApplication::processEvents();
  ASSERT_GT(script->SelStart, 17);
  EXPECT_NE(ruler->LeftPos, headingLeft);
  EXPECT_EQ(markerColumns(ruler).value(0), markerAt(ruler->LeftPos));
}

TEST_F(MainWindowRulers, TheScaleStandsOverTheEditorsPage) {
  view(1);
  CanvasField* script = main->ScriptField();
  Ruler* ruler = main->ScriptRuler();
  HorizontalScrollBar* bar = script->myHorizontalScrollbar;
  ASSERT_NE(bar, nullptr);
  // The page's left edge in the editor: its first dark column on a row inside the page.
  auto pageEdge = [&] {
    const QImage image = shown(script);
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, image.height() / 2)) < 40) return x;
    return -1;
  };
  struct Case {
    const char* name;
    float zoom;
    int scroll;
  };
  const Case cases[] = {
      {"a page narrower than the view, centred", 0.75f, 0},
      {"a page wider than the view", 1.0f, 0},
      {"a page wider than the view, scrolled", 1.0f, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    script->setZoom(c.zoom);
    bar->setValue(c.scroll);
    QApplication::processEvents();
    ASSERT_EQ(bar->value(), c.scroll);
    const int edge = pageEdge();
    ASSERT_GE(edge, 0);
    EXPECT_EQ(scaleStart(ruler), edge);
  }
}
