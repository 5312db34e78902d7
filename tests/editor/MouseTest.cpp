// The mouse on a real editor: presses land on the character drawn under the pointer (plain,
// wrapped, justified and parenthetical lines), clicks count into word and paragraph selections,
// Shift extends, a drag selects and scrolls at the edges, the hover pointer and dropped text.
#include <QMimeData>

#include "KeyTestSupport.h"
#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"

namespace {

const QChar CR(13);

class Mouse : public KeyEditor {
 protected:
  void TearDown() override {
    CanvasFieldGlobals::tickSource = nullptr;
    Methods::msgBoxHook = nullptr;
    Methods::doubleClickTime = 0;
  }

  // The vertical band of the slot that shows a display line.
  bool bandOf(int line, int& top, int& bottom) const {
    for (int slot = f->firstline; slot <= f->lastline; ++slot) {
      const QStringList b = f->yOffset.value(slot).split(QLatin1Char(':'));
      if (b.size() == 3 && b.at(0).toInt() == line) {
        top = b.at(1).toInt();
        bottom = b.at(2).toInt();
        return true;
      }
    }
    return false;
  }
  int midY(int line) const {
    int top = 0, bottom = 0;
    EXPECT_TRUE(bandOf(line, top, bottom)) << "line " << line;
    return (top + bottom) / 2;
  }

  // The first and last inked column of each word drawn on a display line, read off the control's
  // own picture: words are runs of ink with less than a few blank columns inside them.
  QList<QPair<int, int>> drawnWords(int line) {
    int top = 0, bottom = 0;
    EXPECT_TRUE(bandOf(line, top, bottom));
    // The glyph rows of the line alone: its band may reach into the spacing above it, and the
    // last line's band down to the bottom of the control.
    if (line == f->lines) bottom = std::min(bottom, top + f->Lineheight + 2);
    top = std::max(top, bottom - f->Lineheight + 3);
    bottom -= 2;
    const QImage shown = f->grab().toImage();
    QList<QPair<int, int>> words;
    int blank = 99;
    for (int x = 1; x < shown.width() - 1; ++x) {
      bool ink = false;
      for (int y = std::max(top, 1); y <= std::min(bottom, shown.height() - 2) && !ink; ++y)
        ink = qGray(shown.pixel(x, y)) < 110;
      if (!ink) {
        ++blank;
        continue;
      }
      if (blank >= 4)
        words.append({x, x});
      else
        words.last().second = x;
      blank = 0;
    }
    return words;
  }

  void click(int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::mouseClick(f, Qt::LeftButton, m, QPoint(x, y)); }
  // Position of the caret from its line and column.
  int caret() const { return f->nLines.value(f->currentline) + f->charPos - 1; }

  // The caret away from the lines a test reads, so no caret stroke mixes with the glyphs.
  void parkCaret() {
    f->updateCharPos(1, true);
    f->setTimer(false);
  }

  int ticks = 1000;
  void countTicks() {
    Methods::doubleClickTime = 30;
    CanvasFieldGlobals::tickSource = [this] { return ticks; };
  }
};

TEST_F(Mouse, PressPutsTheCaretAtTheBoundaryUnderThePointer) {
  open(400, 200);
  // The first paragraph wraps at a space; the second is empty.
  load(QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen fourteen") + CR + CR +
       QStringLiteral("end") + CR + QStringLiteral("tail"));
  ASSERT_GE(f->lines, 5);
  ASSERT_EQ(f->lineText(f->lines - 1), QStringLiteral("end") + CR);
  const int cw = f->getStringWidth(1, false);
  const int origin = f->pictureOriginX();
  const int x0 = int(f->lineGeometry(1, 1, f->lineText(1)).x0);
  struct Case {
    const char* what;
    int line, x;
    int expectLine, expectColumn;
  };
  const int last = f->lines - 1;  // "end" and its carriage return
  const int firstLen = int(f->lineText(1).size());
  const Case cases[] = {
      {"left half of the second character", 1, origin + x0 + cw + 1, 1, 2},
      {"exact middle of a character: before it", 1, origin + x0 + cw + cw / 2, 1, 2},
      {"right half on a wrapping line: after it", 1, origin + x0 + cw * 2 - 1, 1, 3},
      {"left of the first character", 1, 2, 1, 1},
      {"right of a wrapping line: after its last character", 1, origin + x0 + firstLen * cw + 3, 1, firstLen + 1},
      {"anywhere on an empty paragraph", last - 1, origin + x0 + 3 * cw, last - 1, 1},
      {"right half on a paragraph's last line: before the character", last, origin + x0 + cw * 2 - 1, last, 2},
      {"right of a paragraph's last line", last, origin + x0 + 6 * cw, last, 4},
  };
  for (const Case& c : cases) {
    parkCaret();
    click(c.x, midY(c.line));
    EXPECT_EQ(f->currentline, c.expectLine) << c.what;
    EXPECT_EQ(f->charPos, c.expectColumn) << c.what;
    EXPECT_EQ(f->SelStart, caret()) << c.what;
  }
  // Above and below the control: the first and the last line in view.
  f->Event_MouseDown(20, -30);
  EXPECT_EQ(f->currentline, 1);
  f->Event_MouseDown(20, f->height() + 30);
  EXPECT_EQ(f->currentline, f->lines);
  f->Event_MouseUp(20, f->height() + 30);
}

// Opens a paragraph that wraps over several lines with the given alignment (or, in a script,
// the element's own format), then presses on each word's first and last ink as drawn.
class DrawnWords : public Mouse {
 protected:
  void check(bool script, int element, int alignment) {
    // A script's paragraph wraps at its element's margins, plain text at the control's width.
    open(script ? 700 : 360, 320, [&](KeyField& k) { k.ScriptFormat = script; });
    const QString body = QStringLiteral(
        "mown sown news some wane moss seen ones mean swam name was snow sea men aware one more sum "
        "wens mess same mane swum nor now so am on one war wore worn warm swarm seem woes");
    if (script) {
      loadElements(*f, {{2, QStringLiteral("Intro")}, {element, QStringLiteral("(") + body + QStringLiteral(")")}});
    } else {
      f->setTextAndStyle(QStringLiteral("Intro") + CR + body, QString());
      for (int p = 1; p <= f->propsUBound(); ++p)
        if (f->props.at(p)->isLineBreak) f->props.at(p)->alignment = alignment;
      f->redrawField(true);
    }
    ASSERT_GE(f->lines, 4) << "the paragraph wraps over several lines";
    parkCaret();
    for (int line = 2; line <= f->lines; ++line) {
      const QList<QPair<int, int>> words = drawnWords(line);
      const QString text = f->lineText(line);
      QList<int> starts;  // 1-based columns where the words begin, a bracket before a word included
      for (int i = 0; i < text.size(); ++i) {
        const bool inked = text.at(i) != QLatin1Char(' ') && text.at(i) != CR;
        if (inked && (i == 0 || text.at(i - 1) == QLatin1Char(' '))) starts << i + 1;
      }
      ASSERT_EQ(words.size(), starts.size()) << "line " << line << " " << text.toStdString();
      for (int w = 0; w < words.size(); ++w) {
        // The first ink is in the left half of the word's first character: the caret goes before it.
        click(words.at(w).first, midY(line));
        EXPECT_EQ(f->currentline, line);
        EXPECT_EQ(f->charPos, starts.at(w)) << "line " << line << " word " << w;
        // The last ink is in the right half of its last character: after it, but on a line that
        // ends its paragraph before it.
        click(words.at(w).second, midY(line));
        int end = starts.at(w);
        while (end < text.size() && text.at(end) != QLatin1Char(' ') && text.at(end) != CR) ++end;
        EXPECT_EQ(f->charPos, text.endsWith(CR) ? end : end + 1) << "line " << line << " word " << w;
      }
    }
  }
};

TEST_F(DrawnWords, OnJustifiedLines) { check(false, 0, 3); }
TEST_F(DrawnWords, OnCentredLines) { check(false, 0, 1); }
TEST_F(DrawnWords, OnParentheticalLines) { check(true, 4, 0); }

TEST_F(Mouse, ClicksCountIntoWordAndParagraphWithinFivePixelsAndTheInterval) {
  open(400, 200);
  countTicks();
  load(QStringLiteral("alpha beta gamma") + CR + QStringLiteral("second"));
  int singles = 0, doubles = 0;
  f->SingleClick = [&](CanvasField*) { ++singles; };
  f->DoubleClickAction = [&](CanvasField*) { ++doubles; };
  int top = 0, bottom = 0;
  ASSERT_TRUE(bandOf(1, top, bottom));
  ASSERT_GE(bottom - top, 10);
  const int y = top + 2;
  const int x = f->pictureOriginX() + int(f->lineGeometry(1, 1, f->lineText(1)).x0) + 8 * f->getStringWidth(1, false);
  struct Step {
    const char* what;
    int dx, dy, dt;
    QString selected;
    int level;
    int singles, doubles;
  };
  const Step steps[] = {
      {"first click", 0, 0, 100, QString(), 0, 1, 0},
      {"second, 5 px away on both axes", 5, 5, 10, QStringLiteral("beta"), 1, 1, 1},
      {"third: the paragraph", 5, 0, 10, QStringLiteral("alpha beta gamma") + CR, 2, 1, 2},
      {"fourth: the paragraph again", 0, 0, 30, QStringLiteral("alpha beta gamma") + CR, 2, 1, 3},
      {"too late", 0, 0, 31, QString(), 0, 2, 3},
      {"6 px away", 6, 0, 1, QString(), 0, 3, 3},
      {"then close again", 6, 0, 1, QStringLiteral("beta"), 1, 3, 4},
      {"6 px away vertically", 6, 6, 1, QString(), 0, 4, 4},
  };
  for (const Step& s : steps) {
    ticks += s.dt;
    click(x + s.dx, y + s.dy);
    EXPECT_EQ(f->TextSelected ? f->SelText : QString(), s.selected) << s.what;
    EXPECT_EQ(f->DoubleClicked, s.level) << s.what;
    EXPECT_EQ(singles, s.singles) << s.what;
    EXPECT_EQ(doubles, s.doubles) << s.what;
  }
  EXPECT_EQ(f->dragSelected, QString()) << "a plain press forgets the direction";
}

TEST_F(Mouse, DoubleClickOnAnEmptyParagraphIsReported) {
  open(400, 200);
  countTicks();
  load(QStringLiteral("one") + CR + CR + QStringLiteral("three"));
  int doubles = 0;
  f->DoubleClickAction = [&](CanvasField*) { ++doubles; };
  click(40, midY(2));
  ticks += 5;
  click(40, midY(2));
  EXPECT_EQ(doubles, 1);
  EXPECT_EQ(f->DoubleClicked, 2) << "no word there: the paragraph rule takes the click";
  f->AllowSelection = false;
  f->DeselectText();
  ticks += 5;
  click(40, midY(2));
  EXPECT_EQ(doubles, 2);
  EXPECT_FALSE(f->TextSelected);
}

TEST_F(Mouse, ShiftClickExtendsFromTheOldSelection) {
  open(400, 200);
  load(QStringLiteral("abcdefghijklmnop"));
  const int cw = f->getStringWidth(1, false);
  const int x0 = f->pictureOriginX() + int(f->lineGeometry(1, 1, f->lineText(1)).x0);
  auto at = [&](int position) { return x0 + (position - 1) * cw + 1; };
  const int y = midY(1);
  struct Case {
    const char* what;
    int selStart, selLength;
    QString direction;
    int click;
    int start, length;
    QString newDirection;
  };
  const Case cases[] = {
      {"caret, click left", 8, 0, QString(), 3, 3, 5, QStringLiteral("RightToLeft")},
      {"caret, click right", 8, 0, QString(), 12, 8, 4, QStringLiteral("LeftToRight")},
      {"grows left, right end kept", 6, 4, QString(), 3, 3, 7, QStringLiteral("RightToLeft")},
      {"left-to-right turned: anchor kept", 6, 4, QStringLiteral("LeftToRight"), 3, 3, 3, QStringLiteral("RightToLeft")},
      {"right end moves", 6, 4, QString(), 12, 6, 6, QStringLiteral("LeftToRight")},
      {"right-to-left passed its end", 6, 4, QStringLiteral("RightToLeft"), 12, 9, 3, QStringLiteral("LeftToRight")},
      {"right-to-left inside: left end moves", 6, 4, QStringLiteral("RightToLeft"), 8, 8, 2, QStringLiteral("RightToLeft")},
  };
  for (const Case& c : cases) {
    f->DeselectText();
    f->updateCharPos(c.selStart, true);
    if (c.selLength > 0) f->setSelection(c.selStart, c.selLength, true);
    // The direction a drag or shift-click left behind, read on the press with Shift held.
    f->dragSelected = c.direction;
    click(at(c.click), y, Qt::ShiftModifier);
    EXPECT_EQ(f->SelStart, c.start) << c.what;
    EXPECT_EQ(f->SelLength, c.length) << c.what;
    EXPECT_EQ(f->dragSelected, c.newDirection) << c.what;
  }
  // Exactly at the old start: nothing changes and the press is tracked.
  f->DeselectText();
  f->updateCharPos(5, true);
  QTest::keyPress(f, Qt::Key_Shift);
  EXPECT_TRUE(f->Event_MouseDown(at(5), y));
  QTest::keyRelease(f, Qt::Key_Shift);
  f->Event_MouseUp(at(5), y);
  EXPECT_FALSE(f->TextSelected);
}

TEST_F(Mouse, PressKeepsTheSelectionOnlyStrictlyInsideItsHighlight) {
  open(400, 200);
  load(QStringLiteral("one two three") + CR + QStringLiteral("four"));
  f->setSelection(5, 3, true);  // "two"
  const QStringList extent = f->selectionDict.value(1).split(QLatin1Char(':'));
  const int left = extent.at(0).toInt() + f->pictureOriginX();
  const int width = int(extent.at(1).toDouble());
  struct Case {
    const char* what;
    int x, line;
    bool kept;
  };
  const Case cases[] = {{"inside", left + 3, 1, true},
                        {"on its left edge", left, 1, false},
                        {"on its right edge", left + width, 1, false},
                        {"another line", left + 3, 2, false}};
  for (const Case& c : cases) {
    f->setSelection(5, 3, true);
    f->Event_MouseDown(c.x, midY(c.line));
    EXPECT_EQ(f->TextSelected, c.kept) << c.what;
    f->Event_MouseUp(c.x, midY(c.line));
  }
}

TEST_F(Mouse, DragSelectsThroughTheCharacterUnderThePointerEitherWay) {
  open(400, 200);
  load(QStringLiteral("alpha beta gamma") + CR + QStringLiteral("delta epsilon"));
  const int cw = f->getStringWidth(1, false);
  const int x0 = f->pictureOriginX() + int(f->lineGeometry(1, 1, f->lineText(1)).x0);
  auto at = [&](int column) { return x0 + (column - 1) * cw + cw / 2 + 1; };
  const int y1 = midY(1), y2 = midY(2);
  // Rightwards from before "beta" to the middle of its "t": through the "t".
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(at(7) - cw / 2, y1));
  QTest::mouseMove(f, QPoint(at(8), y1));
  QTest::mouseMove(f, QPoint(at(9), y1));
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(at(9), y1));
  EXPECT_EQ(f->SelText, QStringLiteral("bet"));
  EXPECT_EQ(f->dragSelected, QStringLiteral("LeftToRight"));
  EXPECT_FALSE(f->Dragging);
  // Leftwards from the same place: from the character under the pointer to the anchor.
  QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(at(30), y2));
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(at(7) - cw / 2, y1));
  QTest::mouseMove(f, QPoint(at(5), y1));
  QTest::mouseMove(f, QPoint(at(3), y1));
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(at(3), y1));
  EXPECT_EQ(f->SelText, QStringLiteral("pha "));
  EXPECT_EQ(f->dragSelected, QStringLiteral("RightToLeft"));
  // Past the end of a line: its carriage return too; onto the next line.
  QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(at(30), y2));
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(at(12) - cw / 2, y1));
  QTest::mouseMove(f, QPoint(f->width() - 4, y1));
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(f->width() - 4, y1));
  EXPECT_EQ(f->SelText, QStringLiteral("gamma") + CR);
  QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(at(30), y2));
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(at(12) - cw / 2, y1));
  QTest::mouseMove(f, QPoint(at(1), y2));
  QTest::mouseMove(f, QPoint(at(2), y2));
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(at(2), y2));
  EXPECT_EQ(f->SelText, QStringLiteral("gamma") + CR + QStringLiteral("de"));
  EXPECT_EQ(f->startline, 1);
  EXPECT_EQ(f->endline, 2);
  // Shift+Left after a rightwards drag shrinks its end.
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(f->SelText, QStringLiteral("gamma") + CR + QStringLiteral("d"));
}

TEST_F(Mouse, DragAfterAContextualPressOrWithoutSelectionChangesNothing) {
  open(400, 200, [](KeyField& k) { k.ContextMenu = true; });
  load(QStringLiteral("alpha beta"));
  int drags = 0, ups = 0;
  f->MouseDrag = [&](CanvasField*, int, int) { ++drags; };
  f->MouseUp = [&](CanvasField*, int, int) { ++ups; };
  QTest::mousePress(f, Qt::RightButton, {}, QPoint(30, midY(1)));
  EXPECT_TRUE(f->contextMenuAction);
  QTest::mouseMove(f, QPoint(80, midY(1)));
  QTest::mouseRelease(f, Qt::RightButton, {}, QPoint(80, midY(1)));
  EXPECT_EQ(drags, 0);
  EXPECT_EQ(ups, 0) << "the release of a contextual press raises nothing";
  EXPECT_FALSE(f->contextMenuAction);
  EXPECT_FALSE(f->TextSelected);
  f->AllowSelection = false;
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(30, midY(1)));
  QTest::mouseMove(f, QPoint(80, midY(1)));
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(80, midY(1)));
  EXPECT_EQ(drags, 1) << "still reported to the host";
  EXPECT_EQ(ups, 1);
  EXPECT_FALSE(f->TextSelected);
}

TEST_F(Mouse, RestingTheButtonInTheBottomZoneScrollsAndExtendsTheSelection) {
  open(300, 120);
  QString text;
  for (int i = 1; i <= 40; ++i) text += QStringLiteral("line %1").arg(i) + (i < 40 ? QString(CR) : QString());
  load(text);
  ASSERT_EQ(f->firstline, 1);
  const int x = f->pictureOriginX() + int(f->lineGeometry(1, 1, f->lineText(1)).x0) + 2;
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(x, midY(1)));
  // Resting 5 pixels below the control: no further mouse event comes, the selection still grows.
  QTest::mouseMove(f, QPoint(x, f->height() + 5));
  const int lastBefore = f->lastline;
  QTRY_VERIFY_WITH_TIMEOUT(f->firstline >= 4, 5000);
  EXPECT_GT(f->endline, lastBefore);
  EXPECT_EQ(f->SelStart, 1);
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(x, f->height() + 5));
  const int first = f->firstline;
  QTest::qWait(200);
  EXPECT_EQ(f->firstline, first) << "the release stops the scrolling";
  EXPECT_TRUE(f->TextSelected);
  EXPECT_TRUE(f->SelText.startsWith(QStringLiteral("line 1") + CR + QStringLiteral("line 2")));
}

TEST_F(Mouse, MissingLayoutEntriesNeverStopADragWithABox) {
  open(300, 120);
  int boxes = 0;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest&) { ++boxes; };
  QString text;
  for (int i = 1; i <= 30; ++i) text += QStringLiteral("row %1").arg(i) + CR;
  load(text);
  f->verticalScroll(6);
  ASSERT_GT(f->firstline, 2);
  const int x = f->pictureOriginX() + 10;
  QTest::mousePress(f, Qt::LeftButton, {}, QPoint(x, midY(f->firstline + 2)));
  // The layout lost the bands of two visible lines and the text of the line above the view.
  f->yOffset.remove(f->firstline + 1);
  f->yOffset.remove(f->firstline + 3);
  f->textOnline.remove(f->firstline - 1);
  QTest::mouseMove(f, QPoint(x + 20, midY(f->firstline + 2) + 1));
  QTest::mouseMove(f, QPoint(x, -20));
  QTest::qWait(300);
  QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(x, -20));
  EXPECT_EQ(boxes, 0);
  EXPECT_FALSE(f->Dragging);
  // A press whose slot lost its band is logged and puts the caret at the first visible line.
  f->yOffset.clear();
  EXPECT_FALSE(f->Event_MouseDown(x, 30));
  EXPECT_EQ(f->currentline, f->firstline);
  EXPECT_EQ(f->charPos, 1);
  EXPECT_EQ(boxes, 0);
}

TEST_F(Mouse, HoverShowsTheArrowOnlyOverTheSelectedPart) {
  open(400, 200);
  load(QStringLiteral("one two three") + CR + QStringLiteral("four"));
  f->setSelection(5, 3, true);
  const QStringList extent = f->selectionDict.value(1).split(QLatin1Char(':'));
  const int left = extent.at(0).toInt() + f->pictureOriginX();
  QTest::mouseMove(f, QPoint(left + 4, midY(1)));
  EXPECT_EQ(f->cursor().shape(), Qt::ArrowCursor);
  QTest::mouseMove(f, QPoint(left - 10, midY(1)));
  EXPECT_EQ(f->cursor().shape(), Qt::IBeamCursor);
  QTest::mouseMove(f, QPoint(left + 4, midY(2)));
  EXPECT_EQ(f->cursor().shape(), Qt::IBeamCursor);
}

TEST_F(Mouse, DroppedTextGoesInAtTheCaretAsOneInsertStep) {
  open(400, 200);
  load(QStringLiteral("one two"));
  f->updateCharPos(5, true);
  QMimeData data;
  data.setText(QStringLiteral("new\nlines\r\nhere "));
  f->Event_DropObject(&data);
  const QString dropped = QStringLiteral("new") + CR + QStringLiteral("lines") + CR + QStringLiteral("here");
  EXPECT_TRUE(f->Text.startsWith(QStringLiteral("one ") + dropped)) << f->Text.toStdString();
  EXPECT_TRUE(f->Text.endsWith(QStringLiteral("two")));
  const QString afterDrop = f->Text;
  expectModelInvariant(*f);
  QMimeData picture;
  picture.setImageData(QImage(4, 4, QImage::Format_RGB32));
  f->Event_DropObject(&picture);
  f->Event_DropObject(nullptr);
  EXPECT_EQ(f->Text, afterDrop) << "a picture is ignored";
}

}  // namespace
