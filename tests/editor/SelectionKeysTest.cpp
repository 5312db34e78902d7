// Word and paragraph selection, dropping the selection, the selection picture and its SelChange
// events, Select All, and the selection extended with Shift.
#include "KeyTestSupport.h"

namespace {

const QChar CR(13);

class Selecting : public KeyEditor {
 protected:
  QString selectAround(const QString& text, int caret, bool paragraph) {
    load(text);
    caretAt(caret);
    f->selectText(paragraph);
    return f->SelText;
  }
};

TEST_F(Selecting, WordSelectionStopsAtBreakCharacters) {
  open(400, 200);
  struct Case {
    QString text;
    int caret;
    QString word;
  };
  const Case cases[] = {
      {"ab cd", 4, "cd"},
      {"ab cd", 3, "ab"},
      {"ab  cd", 4, "ab "},  // the space right before the caret joins the word before it
      {"ab cd", 1, "ab"},
      {"say word ", 10, "word "},
      {"don't stop", 3, "don't"},
      {"well-known", 2, "well"},
      {"\u201Cquoted\u201D", 3, "quoted"},
      {"a/b", 3, "b"},
  };
  for (const Case& c : cases) EXPECT_EQ(selectAround(c.text, c.caret, false), c.word) << c.text.toStdString();
}

TEST_F(Selecting, ParagraphSelectionTakesItsCarriageReturn) {
  open(400, 200);
  EXPECT_EQ(selectAround(QStringLiteral("one\rtwo\rthree"), 6, true), QStringLiteral("two\r"));
  EXPECT_EQ(f->SelStart, 5);
  EXPECT_EQ(f->startline, 2);
  EXPECT_TRUE(f->TextSelected);
  EXPECT_EQ(selectAround(QStringLiteral("one\rtwo\rthree"), 11, true), QStringLiteral("three"));
  // The empty line after a final carriage return: that carriage return.
  EXPECT_EQ(selectAround(QStringLiteral("one\r"), 5, false), QString(CR));
  EXPECT_EQ(f->SelStart, 4);
}

TEST_F(Selecting, FullContentModeLeavesTheStepEndMarkerOut) {
  open(400, 200, [](KeyField& k) { k.FullContentMode = true; });
  load(QStringLiteral("one\rtwo\rthree\r"));
  for (int p = 1; p <= f->propsUBound(); ++p) f->props[p]->stepNumber = p <= 4 ? 1 : 2;
  caretAt(2);
  f->selectText(true);
  EXPECT_EQ(f->SelText, QStringLiteral("one")) << "the marker of step 1";
  caretAt(10);
  f->selectText(true);
  EXPECT_EQ(f->SelText, QStringLiteral("three")) << "the final marker";
}

TEST_F(Selecting, SelectionPictureHighlightsOnlyTheSelectedCharacters) {
  open(400, 200);
  load(QStringLiteral("select me\rnot me"));
  caretAt(3);
  f->selectText(false);
  ASSERT_TRUE(f->SelectionVisible);
  const QString extent = f->selectionDict.value(1);
  const int sx = extent.section(QLatin1Char(':'), 0, 0).toInt();
  const double sw = extent.section(QLatin1Char(':'), 1, 1).toDouble();
  EXPECT_EQ(sx, f->getLM(1));
  EXPECT_EQ(int(sw), 6 * f->getStringWidth(1, false));
  EXPECT_FALSE(f->selectionDict.contains(2));
  // The selection picture on the control: dark behind the word, the plain text after it.
  // The selection picture on the control: dark behind the word (below its baseline, clear of
  // the glyphs), the plain text after it.
  const QImage shown = f->grab().toImage();
  const int y = f->YPos + 2;
  const int x0 = f->setOffsets(f->textpic.width());
  EXPECT_EQ(shown.pixelColor(x0 + sx + 1, y), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(x0 + sx + int(sw) - 2, y), QColor(0, 0, 0));
  EXPECT_EQ(shown.pixelColor(x0 + sx + int(sw) + 2, y), QColor(255, 255, 255));
  // Once the text rendering has nothing new, an unchanged selection reuses the line's picture.
  f->renderText(true);
  f->renderSelection();
  const qint64 key = f->selLinePics.value(1).cacheKey();
  f->renderSelection();
  EXPECT_EQ(f->selLinePics.value(1).cacheKey(), key);
}

TEST_F(Selecting, SelChangeFollowsTheSelectionsLength) {
  open(400, 200);
  load(QStringLiteral("one two three"));
  caretAt(1);
  f->selectText(false);
  EXPECT_EQ(selChanges, 1);
  f->renderSelection();
  EXPECT_EQ(selChanges, 1) << "same length, no event";
  f->SelectAll();
  EXPECT_EQ(selChanges, 2);
  f->SelectAll();
  EXPECT_EQ(selChanges, 2);
  // Dropping the selection takes the style again at the caret and reports it once.
  f->DeselectText();
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(f->SelLength, 0);
  EXPECT_EQ(selChanges, 3);
  f->DeselectText();
  EXPECT_EQ(selChanges, 3) << "nothing selected: no style update";
}

TEST_F(Selecting, SelectAllTakesTheCommonStyle) {
  open(400, 200);
  load(QStringLiteral("ab\rcd"), styleRecord(1, true, 0, true, true) + styleRecord(2, true, 0, false, true) +
                                     styleRecord(3, false, 0, true) + styleRecord(4, true, 0, false, true) +
                                     styleRecord(5, true, 0, false, true));
  f->SelectAll();
  EXPECT_EQ(f->SelStart, 1);
  EXPECT_EQ(f->SelLength, 5);
  EXPECT_EQ(f->SelText, f->Text);
  EXPECT_EQ(f->endline, 2);
  EXPECT_TRUE(f->SelBold) << "an unstyled paragraph break does not count";
  EXPECT_TRUE(f->lastbold);
  f->props[5]->bold = false;
  f->props[5]->hasStyle = false;
  f->SelectAll();
  EXPECT_FALSE(f->SelBold);
  EXPECT_TRUE(f->hasFocus());
}

TEST_F(Selecting, SelectAllRespectsAllowSelectionAndEmptyText) {
  open(400, 200, [](KeyField& k) { k.AllowSelection = false; });
  load(QStringLiteral("text"));
  caretAt(3);
  f->SelectAll();
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(f->SelStart, 3);
  f->AllowSelection = true;
  load(QString());
  f->SelectAll();
  EXPECT_EQ(f->SelStart, 1);
  EXPECT_EQ(f->SelLength, 0);
  EXPECT_FALSE(f->TextSelected) << "an empty editor keeps its caret";
}

TEST_F(Selecting, DeselectDuringADataChangeDrawsNothing) {
  open(400, 200);
  load(QStringLiteral("one two"));
  f->setSelection(1, 3, true);
  f->renderSelection();
  const QImage before = f->bgPic;
  f->dataChange = true;
  f->DeselectText();
  EXPECT_EQ(f->bgPic, before);
  f->dataChange = false;
}

TEST_F(Selecting, ShiftKeysExtendAndShrinkFromTheAnchor) {
  open(400, 200);
  load(QStringLiteral("one two\rthree four"));
  caretAt(5);
  key(Qt::Key_Right, Qt::ShiftModifier);
  key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(f->SelText, QStringLiteral("tw"));
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(f->SelText, QStringLiteral("t"));
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_FALSE(f->TextSelected) << "back at the anchor";
  EXPECT_EQ(f->SelStart, 5);
  key(Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(f->SelText, QStringLiteral(" "));
  key(Qt::Key_End, Qt::ShiftModifier);
  EXPECT_EQ(f->SelText, QStringLiteral("two\r")) << "through the line's carriage return";
  key(Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(f->SelStart, 5);
  EXPECT_EQ(f->endline, 2);
  key(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(f->SelText, QStringLiteral("two\rthree four"));
  key(Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(f->SelText, QStringLiteral("one "));
  // A plain arrow then collapses it.
  key(Qt::Key_Right);
  EXPECT_FALSE(f->TextSelected);
  EXPECT_EQ(f->SelStart, 5);
  // Typing replaces a keyboard selection.
  key(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
  QTest::keyClicks(f, QStringLiteral("2"));
  EXPECT_EQ(f->Text, QStringLiteral("one 2\rthree four"));
  expectModelInvariant(*f);
}

TEST_F(Selecting, EveryHighlightedLineStartsAtItsText) {
  open(360, 300, [](KeyField& k) { k.ScriptFormat = true; });
  loadElements(*f, {{2, QStringLiteral("Intro")},
                    {5, QStringLiteral("words that wrap over several lines of dialogue so that the paragraph has a middle "
                                       "line and then some more words that wrap over several lines of dialogue so that "
                                       "the paragraph has a middle line and then some more")},
                    {2, QStringLiteral("After")}});
  ASSERT_GE(f->lines, 5);
  const int first = f->getLine(7), last = f->getLine(int(f->Text.size()) - 7);
  ASSERT_GE(last - first, 2) << "a paragraph of three lines at least";
  f->setSelection(7, int(f->Text.size()) - 6 - 7, true);
  const int origin = f->pictureOriginX();
  const QImage shown = f->grab().toImage();
  for (int line = first; line < last; ++line) {
    const int textStart = int(f->lineGeometry(f->nLines.at(line), line, f->lineText(line)).x0);
    const QString extent = f->selectionDict.value(line);
    EXPECT_EQ(extent.section(QLatin1Char(':'), 0, 0).toInt(), textStart) << "line " << line;
    // Nothing dark left of the text, in the page's margin.
    int top = 0;
    for (int slot = f->firstline; slot <= f->lastline; ++slot)
      if (f->yOffset.value(slot).section(QLatin1Char(':'), 0, 0).toInt() == line)
        top = f->yOffset.value(slot).section(QLatin1Char(':'), 1, 1).toInt();
    EXPECT_EQ(shown.pixelColor(origin + textStart - 4, top + 4), QColor(255, 255, 255)) << "line " << line;
  }
}

TEST_F(Selecting, FocusLossKeepsTheSelectionDrawnWithoutCaret) {
  open(400, 200);
  auto* other = new QWidget(&host);
  other->setFocusPolicy(Qt::StrongFocus);
  other->show();
  load(QStringLiteral("one two"));
  f->setSelection(1, 3, true);
  f->renderSelection();
  other->setFocus(Qt::OtherFocusReason);
  QCoreApplication::processEvents();
  EXPECT_TRUE(f->TextSelected);
  EXPECT_TRUE(CanvasFieldGlobals::WorkingCanvasField.isNull());
  const QImage shown = f->grab().toImage();
  EXPECT_EQ(shown.pixelColor(f->setOffsets(f->textpic.width()) + f->getLM(1) + 1, f->YPos + 2), QColor(0, 0, 0));
}

}  // namespace
