// The editor's set-up and emptying: defaults, the element table, the events raised, and the
// links to scroll bars and ruler.
#include <QMainWindow>
#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editor/EditorScrollBars.h"
#include "editor/Ruler.h"
#include "platform/RuntimeException.h"
#include "undo/UndoWindow.h"

namespace {

class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override { resetEditorGlobals(); }

  // Fills every event slot with a recorder.
  void record(CanvasField& f) {
    auto note = [this](const char* name) { return [this, name](CanvasField*) { events << QString::fromLatin1(name); }; };
    auto noteXY = [this](const char* name) {
      return [this, name](CanvasField*, int, int) { events << QString::fromLatin1(name); };
    };
    auto noteText = [this](const char* name) {
      return [this, name](CanvasField*, const QString&) { events << QString::fromLatin1(name); };
    };
    f.DoubleClickAction = note("DoubleClickAction");
    f.TextChange = note("TextChange");
    f.SelChange = note("SelChange");
    f.Open = note("Open");
    f.GotFocus = note("GotFocus");
    f.KeyDown = noteText("KeyDown");
    f.LostFocus = note("LostFocus");
    f.Paint = [this](CanvasField*, QPainter&) { events << QStringLiteral("Paint"); };
    f.MouseDown = noteXY("MouseDown");
    f.MouseEnter = note("MouseEnter");
    f.MouseMove = noteXY("MouseMove");
    f.MouseUp = noteXY("MouseUp");
    f.SetControls = note("SetControls");
    f.MouseExit = note("MouseExit");
    f.MouseDrag = noteXY("MouseDrag");
    f.UpdateField = noteText("UpdateField");
    f.MenuAction = noteText("MenuAction");
    f.UpdateStatusBar = noteText("UpdateStatusBar");
    f.ChangeField = note("ChangeField");
    f.FieldModified = note("FieldModified");
    f.UndoAction = noteText("UndoAction");
    f.SingleClick = note("SingleClick");
    f.KeyNotValid = [this](CanvasField*, const QString&) {
      events << QStringLiteral("KeyNotValid");
      return false;
    };
  }
  QStringList events;
};

TEST_F(SetupTest, FirstEditorGetsTheDefaults) {
  TestField f;
  f.Multiline = true;
  f.PrintWrap = true;
  f.Event_Open();

  EXPECT_EQ(CanvasFieldGlobals::screenDPI, 72);
  EXPECT_EQ(f.PageWidth, 612);
  EXPECT_EQ(f.PageHeight, 792);
  EXPECT_EQ(f.LeftMargin, 18);
  EXPECT_EQ(f.RightMargin, 18);
  EXPECT_EQ(f.TopMargin, 18);
  EXPECT_EQ(f.BottomMargin, 18);
  EXPECT_FLOAT_EQ(f.sceneNumberLM, 54.0f);
  EXPECT_FLOAT_EQ(f.sceneNumberRM, 54.0f);
  EXPECT_EQ(f.TextFont, QStringLiteral("Courier"));
  EXPECT_EQ(f.TextSize, 12);
  EXPECT_EQ(f.HFontSize, 12);
  EXPECT_EQ(f.FFontSize, 12);
  EXPECT_EQ(f.HLM, 18);
  EXPECT_EQ(f.HRM, 18);
  EXPECT_EQ(f.FLM, 18);
  EXPECT_EQ(f.FRM, 18);
  EXPECT_EQ(f.HFirstPage, 1);
  EXPECT_FLOAT_EQ(f.Zoom, 1.0f);
  EXPECT_EQ(f.BorderOffset, 10);
  EXPECT_EQ(f.Padding, 10);
  EXPECT_EQ(f.bgColor, QColor(111, 139, 169));
  EXPECT_EQ(f.BackColor, QColor(255, 255, 255));
  EXPECT_EQ(f.TextColor, QColor(0, 0, 0));
  EXPECT_EQ(f.BorderColor, QColor(190, 190, 190));
  EXPECT_TRUE(f.HOnFirstPage);
  EXPECT_TRUE(f.FOnFirstPage);
  EXPECT_GT(f.Lineheight, 0);
  // The render pass spaces lines one zoom ratio beyond the text height the caret spans.
  EXPECT_GT(f.CaretHeight, 0);
  EXPECT_EQ(f.Lineheight, f.CaretHeight + 1);
  EXPECT_EQ(f.SelStart, 1);
  EXPECT_EQ(f.lines, 1);
  EXPECT_EQ(f.currentline, 1);
  EXPECT_EQ(f.firstline, 1);
  ASSERT_EQ(f.propsUBound(), 1);
  EXPECT_EQ(f.props[1]->LM, QStringLiteral("0.00"));
  EXPECT_TRUE(f.props[1]->isLineBreak);
  EXPECT_EQ(f.focusPolicy(), Qt::StrongFocus);
  EXPECT_TRUE(f.acceptDrops());
}

TEST_F(SetupTest, ElementTableHoldsTheStartingFormatsInOrder) {
  TestField f;
  f.Event_Open();
  struct Row {
    const char* prefix;
    const char* LM;
    const char* RM;
    int Return, SB, LS, Alignment, SK;
  };
  const Row rows[8] = {{"General", "1.25", "1.13", 0, 0, 1, 0, 0},     {"Slug", "1.25", "1.13", 2, 1, 1, 0, 1},
                       {"Action", "1.25", "1.13", 3, 1, 1, 0, 2},      {"Character", "3.50", "1.13", 5, 1, 1, 0, 3},
                       {"Parenthetical", "3.00", "3.35", 5, 0, 1, 0, 4}, {"Dialogue", "2.50", "2.25", 2, 0, 1, 0, 5},
                       {"Transition", "3.75", "1.13", 1, 1, 1, 2, 6},  {"Shot", "1.25", "1.13", 2, 1, 1, 0, 7}};
  QStringList order;
  for (const char* suffix : {"LM", "RM", "Return", "SB", "LS", "Alignment", "SK"})
    for (const Row& r : rows) order << QString::fromLatin1(r.prefix) + QString::fromLatin1(suffix);
  EXPECT_EQ(f.elementDict.keys(), order);
  for (const Row& r : rows) {
    const QString p = QString::fromLatin1(r.prefix);
    EXPECT_EQ(f.elementDict.value(p + "LM").toString(), QString::fromLatin1(r.LM)) << r.prefix;
    EXPECT_EQ(f.elementDict.value(p + "LM").typeId(), QMetaType::QString) << r.prefix;
    EXPECT_EQ(f.elementDict.value(p + "RM").toString(), QString::fromLatin1(r.RM)) << r.prefix;
    EXPECT_EQ(f.elementDict.value(p + "Return").toInt(), r.Return) << r.prefix;
    EXPECT_EQ(f.elementDict.value(p + "SB").toInt(), r.SB) << r.prefix;
    EXPECT_EQ(f.elementDict.value(p + "LS").toInt(), r.LS) << r.prefix;
    EXPECT_EQ(f.elementDict.value(p + "Alignment").toInt(), r.Alignment) << r.prefix;
    EXPECT_EQ(f.elementDict.value(p + "SK").toInt(), r.SK) << r.prefix;
  }
  // The getters read the table only in script format.
  EXPECT_EQ(f.getAlignment(6), 0);
  f.ScriptFormat = true;
  EXPECT_EQ(f.getAlignment(6), 2);
  EXPECT_EQ(f.getSpaceBefore(1), 1);
  EXPECT_EQ(f.getLineSpacing(0), 1);
  EXPECT_EQ(f.getSpaceBefore(8), 0);
}

TEST_F(SetupTest, OneLineEditorOverridesItsLayout) {
  TestField f;
  f.Multiline = false;
  f.Zoom = 2.0f;
  f.Padding = 15;
  f.PrintWrap = true;
  f.Event_Open();
  EXPECT_FLOAT_EQ(f.Zoom, 1.0f);
  EXPECT_EQ(f.Padding, 5);
  EXPECT_FALSE(f.PrintWrap);
  EXPECT_EQ(f.LeftMargin, 0);
  EXPECT_EQ(f.RightMargin, 0);
  EXPECT_EQ(f.TopMargin, 0);
  EXPECT_EQ(f.BottomMargin, 0);
}

TEST_F(SetupTest, RaisesSetControlsSelChangeOpenInThatOrder) {
  TestField f;
  f.Multiline = true;
  record(f);
  f.Event_Open();
  EXPECT_EQ(events, QStringList({"SetControls", "SelChange", "Open"}));

  // A second open does nothing.
  events.clear();
  f.Event_Open();
  EXPECT_TRUE(events.isEmpty());
}

TEST_F(SetupTest, NoSelChangeFromSetControlsSuppressesSelChange) {
  for (int which = 0; which < 2; ++which) {
    events.clear();
    TestField f;
    record(f);
    f.SetControls = [&](CanvasField* c) {
      events << QStringLiteral("SetControls");
      if (which == 0)
        c->NoSelChange = true;
      else
        static_cast<TestField*>(c)->NoSetStyle = true;
    };
    f.Event_Open();
    EXPECT_EQ(events, QStringList({"SetControls", "Open"})) << which;
  }
}

TEST_F(SetupTest, FontDefaults) {
  struct Case {
    const char* layout;
    int courier, courierNew;
    const char* expected;
  };
  const Case cases[] = {{"", 0, -1, "Courier"},        {"", -1, 3, "Courier New"},  {"", -1, -1, "Courier"},
                        {"Courier", 2, 3, "Courier"},  {"courier", -1, 3, "Courier New"}, {"SYSTEM", 0, 0, "System"},
                        {"Palatino", -1, 3, "Palatino"}};
  for (const Case& c : cases) {
    resetEditorGlobals();
    Methods::CourierIndex = c.courier;
    Methods::CourierNewIndex = c.courierNew;
    TestField f;
    f.TextFont = QString::fromLatin1(c.layout);
    f.Event_Open();
    EXPECT_EQ(f.TextFont, QString::fromLatin1(c.expected)) << c.layout << " " << c.courier << " " << c.courierNew;
  }
}

TEST_F(SetupTest, HeaderAndFooterSettings) {
  TestField f;
  f.ScriptFormat = true;
  f.hasHeader = true;
  f.hasFooter = true;
  f.ShowFooter = true;
  f.HOnFirstPage = false;
  f.Event_Open();
  EXPECT_TRUE(f.ShowHeader);
  EXPECT_FALSE(f.ShowFooter);
  EXPECT_FALSE(f.HOnFirstPage);  // script format keeps its layout value
}

TEST_F(SetupTest, UndoRecordingNeedsAnUndoAwareWindow) {
  class Host : public QMainWindow, public UndoWindow {};
  Host host;
  auto* inHost = new TestField(&host);
  inHost->Undoable = true;
  inHost->UndoRedoMenu = true;
  inHost->Event_Open();
  EXPECT_TRUE(inHost->Undoable);
  EXPECT_TRUE(inHost->UndoRedoMenu);

  QWidget plain;
  auto* alone = new TestField(&plain);
  alone->Undoable = true;
  alone->UndoRedoMenu = true;
  alone->ReadOnly = true;
  alone->EditMenu = true;
  alone->AllowSelection = true;
  alone->StyleMenu = true;
  alone->AlignmentMenu = true;
  alone->Event_Open();
  EXPECT_FALSE(alone->Undoable);
  EXPECT_FALSE(alone->UndoRedoMenu);
  EXPECT_TRUE(alone->EditMenu);  // text can still be copied
  EXPECT_FALSE(alone->StyleMenu);
  EXPECT_FALSE(alone->AlignmentMenu);
}

TEST_F(SetupTest, LinksScrollBarsAndRuler) {
  QWidget host;
  VerticalScrollbar vertical(&host);
  HorizontalScrollBar horizontal(&host);
  Ruler ruler(&host);
  vertical.setRange(0, 50);
  vertical.setValue(20);
  horizontal.setRange(5, 80);
  TestField f(&host);
  f.Multiline = true;
  f.SetControls = [&](CanvasField* c) {
    c->myVerticalScrollbar = &vertical;
    c->myHorizontalScrollbar = &horizontal;
    c->myRuler = &ruler;
  };
  f.Event_Open();
  EXPECT_EQ(vertical.myCanvas, &f);
  EXPECT_EQ(vertical.minimum(), 1);
  EXPECT_EQ(vertical.maximum(), 1);
  EXPECT_EQ(vertical.value(), 1);
  EXPECT_EQ(horizontal.myCanvas, &f);
  EXPECT_EQ(horizontal.minimum(), 0);
  EXPECT_EQ(horizontal.maximum(), 0);
  EXPECT_EQ(ruler.myCanvas, &f);
  EXPECT_EQ(ruler.myScrollbar, &horizontal);
  EXPECT_EQ(ruler.rulerDPI, 72);
  EXPECT_EQ(ruler.rulerWidth, 612);

  // reset puts the scroll bars back and raises no event.
  f.setTextAndStyle(QStringLiteral("Some text"), QString());
  vertical.setRange(1, 30);
  vertical.setValue(12);
  record(f);
  f.reset();
  EXPECT_TRUE(events.isEmpty()) << events.join(QLatin1Char(' ')).toStdString();
  EXPECT_EQ(vertical.value(), 1);
  EXPECT_EQ(vertical.maximum(), 1);
}

TEST_F(SetupTest, ResetEmptiesTheTextModelAndKeepsConfiguration) {
  TestField f;
  f.Multiline = true;
  f.ScriptFormat = true;
  f.DefaultElement = 2;
  f.Event_Open();
  f.elementDict.insert(QStringLiteral("ActionLM"), QStringLiteral("1.50"));
  f.setTextAndStyle(QStringLiteral("abc\rdef"), styleRecord(1, true, 3, true, true));
  f.setSelection(2, 3, false);
  f.reset();

  EXPECT_TRUE(f.Text.isEmpty());
  ASSERT_EQ(f.propsUBound(), 1);
  EXPECT_EQ(f.props[1]->LM, QStringLiteral("0.00"));
  EXPECT_EQ(f.props[1]->RM, QStringLiteral("0.00"));
  EXPECT_EQ(f.SelStart, 1);
  EXPECT_EQ(f.SelLength, 0);
  EXPECT_FALSE(f.TextSelected);
  EXPECT_EQ(f.currentline, 1);
  EXPECT_EQ(f.SelElement, 2);
  EXPECT_FALSE(f.SelBold);
  EXPECT_EQ(f.SelSpaceBefore, f.getSpaceBefore(2));
  EXPECT_EQ(f.elementDict.value(QStringLiteral("ActionLM")).toString(), QStringLiteral("1.50"));
  EXPECT_EQ(f.elementDict.count(), 56);
  EXPECT_TRUE(f.stepsEdited.isEmpty());
  EXPECT_FALSE(f.saveAllSteps);
}

TEST_F(SetupTest, DefaultAlignmentAndElementApplyToTheEmptyText) {
  TestField f;
  f.Multiline = true;  // a screenplay is never a one-line field, where elements are refused
  f.ScriptFormat = true;
  f.DefaultAlignment = 2;
  f.DefaultElement = 5;
  record(f);
  f.Event_Open();
  EXPECT_EQ(f.props[1]->element, 5);
  EXPECT_EQ(f.props[1]->alignment, f.getAlignment(5));
  EXPECT_EQ(events.first(), QStringLiteral("SetControls"));
  EXPECT_EQ(events.last(), QStringLiteral("Open"));
}

TEST_F(SetupTest, FailedSetUpCarriesItsTagAndRaisesNoOpen) {
  TestField f;
  bool opened = false;
  f.SetControls = [](CanvasField*) { throw platform::RuntimeException(QStringLiteral("host failed")); };
  f.Open = [&](CanvasField*) { opened = true; };
  try {
    f.Event_Open();
    FAIL() << "no failure";
  } catch (const platform::RuntimeException& e) {
    EXPECT_EQ(e.message(), QStringLiteral("host failed\rCanvasField.Open"));
  }
  EXPECT_FALSE(opened);
}

TEST_F(SetupTest, LoadDuringElementUpdateLeavesScrollBarsAndFirstFormat) {
  QWidget host;
  VerticalScrollbar vertical(&host);
  TestField f(&host);
  f.Multiline = true;
  f.SetControls = [&](CanvasField* c) { c->myVerticalScrollbar = &vertical; };
  f.Event_Open();
  vertical.setRange(1, 40);
  vertical.setValue(7);
  f.updatingElements = true;
  f.setTextAndStyle(QStringLiteral("abc"), QString());
  EXPECT_EQ(vertical.value(), 7);
  EXPECT_EQ(f.Text, QStringLiteral("abc"));
  expectModelInvariant(f);
}

}  // namespace
