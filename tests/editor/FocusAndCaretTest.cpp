// Focus handling and the caret picture: the working editor, the blink driven tick by tick, the
// caret's rows, and what losing the focus leaves on screen.
#include "KeyTestSupport.h"
#include "editor/CanvasFieldTimers.h"

namespace {

class FocusAndCaret : public KeyEditor {
 protected:
  // The caret column on the composed picture.
  int caretX() { return f->XPos + f->setOffsets(f->textpic.width()); }
  bool caretShown() { return f->bgPic.pixelColor(caretX(), f->YPos - f->ascent / 2) == QColor(0, 0, 0); }
};

TEST_F(FocusAndCaret, BlinkShowsTheCaretThreeTicksAndHidesItFive) {
  open(300, 200);
  load(QStringLiteral("ab"));
  caretAt(3);
  CanvasFieldTimer& blink = *f->myTimer;
  f->cursorOn = true;
  f->drawCaretPic();
  ASSERT_TRUE(caretShown());
  EXPECT_EQ(f->timercounter, 200);
  blink.Action();
  blink.Action();
  EXPECT_TRUE(caretShown()) << "still on after 200 ms";
  blink.Action();
  EXPECT_FALSE(caretShown()) << "off after 300 ms";
  EXPECT_FALSE(f->cursorOn);
  for (int i = 0; i < 4; ++i) blink.Action();
  EXPECT_FALSE(caretShown());
  blink.Action();
  EXPECT_TRUE(caretShown()) << "on again after 500 ms off";
  // While a key is dispatched the blink stands still.
  const int counter = f->timercounter;
  f->typing = true;
  for (int i = 0; i < 10; ++i) blink.Action();
  f->typing = false;
  EXPECT_EQ(f->timercounter, counter);
}

TEST_F(FocusAndCaret, CaretRowsFollowTheFontAndZoom) {
  open(300, 260);
  load(QStringLiteral("ab"));
  caretAt(3);
  struct Case {
    float zoom;
    int caretHeight, yPos, top, bottom;
  };
  for (const Case c : {Case{1.0f, 15, 100, 89, 102}, Case{2.0f, 30, 200, 178, 204}}) {
    f->Zoom = c.zoom;
    f->CaretHeight = c.caretHeight;
    f->YPos = c.yPos;
    f->drawCaretPic();
    const int x = caretX();
    EXPECT_EQ(f->bgPic.pixelColor(x, c.top + 1), QColor(0, 0, 0)) << c.zoom;
    EXPECT_EQ(f->bgPic.pixelColor(x, c.bottom - 1), QColor(0, 0, 0)) << c.zoom;
    EXPECT_NE(f->bgPic.pixelColor(x, c.top - 2), QColor(0, 0, 0)) << c.zoom;
    EXPECT_NE(f->bgPic.pixelColor(x, c.bottom + 2), QColor(0, 0, 0)) << c.zoom;
  }
}

TEST_F(FocusAndCaret, ReadOnlyEditorTakesTheFocusButShowsNoCaret) {
  open(300, 200, [](KeyField& k) { k.ReadOnly = true; });
  load(QStringLiteral("ab"));
  EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, f);
  EXPECT_EQ(CanvasFieldGlobals::ActiveCanvasField, f);
  EXPECT_FALSE(f->myTimer->isActive());
  EXPECT_FALSE(f->myTypingTimer->isActive());
  f->SetPic();
  EXPECT_FALSE(caretShown());
}

TEST_F(FocusAndCaret, LeavingAfterTypingRedrawsFullyWithoutTheCaret) {
  open(300, 200);
  auto* other = new QWidget(&host);
  other->setFocusPolicy(Qt::StrongFocus);
  other->show();
  load(QString());
  QTest::keyClicks(f, QStringLiteral("typed"));
  EXPECT_EQ(f->Text, QStringLiteral("typed"));
  f->OverType = true;
  other->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  EXPECT_FALSE(f->updateTyping) << "the pending redraw was done";
  EXPECT_FALSE(f->OverType);
  EXPECT_FALSE(f->myTimer->isActive());
  EXPECT_FALSE(caretShown());
  // The typed text is on the picture: ink left of the caret.
  bool ink = false;
  for (int x = f->setOffsets(f->textpic.width()); x < caretX(); ++x)
    ink = ink || f->bgPic.pixelColor(x, f->YPos - f->ascent / 3) == QColor(0, 0, 0);
  EXPECT_TRUE(ink);
}

}  // namespace
