// The switches hosts use on an editor's caret blink and focus, the text-drag tracking on the
// selection, and where the page picture sits.
#include "KeyTestSupport.h"
#include "editor/CanvasFieldTimers.h"

namespace {

const QChar CR(13);

class FieldSwitches : public KeyEditor {};

TEST_F(FieldSwitches, BlinkSwitchAndFieldChange) {
  open(400, 200);
  load(QStringLiteral("one two"));
  f->setTimer(false);
  EXPECT_FALSE(f->myTimer->isActive());
  f->setTimer(true);
  EXPECT_TRUE(f->myTimer->isActive());
  f->ChangeField = [this](CanvasField*) { ++fieldChanges; };
  load(QString());
  f->callFieldChange();
  EXPECT_EQ(fieldChanges, 1) << "also for an empty field";
}

class TextDrag : public KeyEditor {
 protected:
  // Presses on the highlighted "beta" and drags to the right with the button held.
  void dragSelection(bool readOnly) {
    open(400, 200, [&](KeyField& k) { k.ReadOnly = readOnly; });
    load(QStringLiteral("alpha beta gamma") + CR + QStringLiteral("delta"));
    f->setSelection(7, 4, true);
    const QStringList extent = f->selectionDict.value(1).split(QLatin1Char(':'));
    const int inside = extent.at(0).toInt() + f->pictureOriginX() + 5;
    const int y = f->YPos - 3;
    QTest::mousePress(f, Qt::LeftButton, {}, QPoint(inside, y));
    ASSERT_TRUE(f->TextSelected) << "a press on the highlight keeps the selection";
    QTest::mouseMove(f, QPoint(inside + 40, y));
    QTest::mouseMove(f, QPoint(inside + 60, y));
    EXPECT_EQ(f->JustDragged, !readOnly);
    EXPECT_EQ(f->SelText, QStringLiteral("beta")) << "the dragged text stays selected while it moves";
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(inside + 60, y));
    EXPECT_FALSE(f->JustDragged);
    EXPECT_FALSE(f->Dragging);
  }
};

TEST_F(TextDrag, TracksADropPointAndKeepsTheMovedTextSelected) {
  dragSelection(false);
  // The word left its place for the drop point; the move itself is pinned by the drag tests.
  EXPECT_NE(f->Text, QStringLiteral("alpha beta gamma") + CR + QStringLiteral("delta"));
  EXPECT_TRUE(f->TextSelected);
  EXPECT_EQ(f->SelLength, 4);
  EXPECT_EQ(f->Text.mid(f->SelStart - 1, 4), QStringLiteral("beta"));
  EXPECT_GT(f->SelStart, 7);
}

TEST_F(TextDrag, ReadOnlyFieldsShowNoTextDrag) {
  dragSelection(true);
  EXPECT_EQ(f->Text, QStringLiteral("alpha beta gamma") + CR + QStringLiteral("delta"));
}

TEST_F(FieldSwitches, PageSitsCentredOrBesideTheBorder) {
  open(600, 300, [](KeyField& k) {
    k.PageView = true;
    k.BorderOffset = 10;
  });
  struct Case {
    bool printWrap;
    int pageWidth;
    int x, offset;
  };
  for (const Case& c : {Case{true, 400, 100, -100}, Case{false, 400, 100, -100}, Case{true, 590, 10, -10},
                        Case{false, 590, 10, -10}}) {
    f->PrintWrap = c.printWrap;
    EXPECT_EQ(f->setOffsets(c.pageWidth), c.x) << c.pageWidth;
    EXPECT_EQ(f->XPageOffset, c.offset) << c.pageWidth;
  }
}

}  // namespace
