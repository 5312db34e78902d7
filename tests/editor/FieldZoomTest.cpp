// The zoom a field may take, and its font and size as one undoable step.
#include <QFontMetricsF>

#include "EditTestSupport.h"
#include "KeyTestSupport.h"

namespace {

class FieldZoom : public KeyEditor {};

TEST_F(FieldZoom, MultiLineFieldsKeepTheZoomBetweenAQuarterAndThreeTimes) {
  open(400, 200);
  const std::pair<float, float> cases[] = {{0.1f, 0.25f}, {0.25f, 0.25f}, {1.5f, 1.5f}, {3.0f, 3.0f}, {4.0f, 3.0f}};
  for (const auto& [asked, taken] : cases) EXPECT_FLOAT_EQ(f->GetZoomValue(asked), taken) << asked;
  f->setZoom(4.0f);
  EXPECT_FLOAT_EQ(f->Zoom, 3.0f);
}

TEST_F(FieldZoom, OneLineFieldsScaleDownOnlyToTheirHeight) {
  // 20 pixels high, padding 2: 16 pixels of room for bold text 12 high at 100 % and 24 at 200 %.
  EXPECT_FLOAT_EQ(CanvasField::fitZoomToHeight(2.0f, 12, 24, 20, 2), 16.0f / 12.0f);
  EXPECT_FLOAT_EQ(CanvasField::fitZoomToHeight(1.2f, 12, 14.4, 20, 2), 1.2f) << "it fits";
  // A font that measures no height never divides by zero: the zoom stays as asked.
  EXPECT_FLOAT_EQ(CanvasField::fitZoomToHeight(2.0f, 0, 0, 20, 2), 2.0f);
  EXPECT_FLOAT_EQ(CanvasField::fitZoomToHeight(2.0f, 0, 24, 20, 2), 2.0f);

  // A tall one-line field takes any zoom; a low one scales its text down to fit.
  open(300, 200, [](KeyField& k) { k.Multiline = false; });
  EXPECT_FLOAT_EQ(f->GetZoomValue(5.0f), 5.0f);
  EXPECT_FLOAT_EQ(f->GetZoomValue(0.1f), 0.1f);
  f->setFixedHeight(20);
  f->Padding = 2;
  const double base = QFontMetricsF(f->makeFont(f->TextSize, true, false, false)).height();
  EXPECT_NEAR(f->GetZoomValue(2.0f), 16.0 / base, 1e-5);
}

class FieldFont : public EditEditor {};

TEST_F(FieldFont, FontChangeIsOneUndoableStepEvenWhenUnchanged) {
  open();
  load(para("some words that wrap|second"));
  int modified = 0;
  f->FieldModified = [&](CanvasField*) { ++modified; };
  const QString font = f->TextFont;
  const int size = f->TextSize;
  f->setFontAndSize(font, size);
  EXPECT_EQ(modified, 1);
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(history().actions.at(0)->menuText, QStringLiteral("Font Change"));
  f->setFontAndSize(font, 18);
  EXPECT_EQ(f->TextSize, 18);
  history().Undo();
  EXPECT_EQ(f->TextSize, size);
  EXPECT_EQ(f->TextFont, font);
  history().Redo();
  EXPECT_EQ(f->TextSize, 18);
}

TEST_F(FieldFont, UpdateFontKeepsTheSelectionLinesAndRecordsNothing) {
  open();
  load(para("one two three four five six seven eight nine ten eleven twelve|end"));
  select(40, 20);
  f->updateFont(QStringLiteral("Liberation Mono"));
  EXPECT_EQ(f->TextFont, QStringLiteral("Liberation Mono"));
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_EQ(f->startline, f->getLine(40));
  EXPECT_EQ(f->endline, f->getLine(59));
}

TEST_F(FieldFont, SetFormatShowsAOneLineFieldAsASceneHeading) {
  open([](EditField& e) { e.Multiline = false; });
  load(QStringLiteral("int. kitchen"));
  f->setTimer(false);
  const QImage typed = f->grab().toImage();
  f->setFormat(true);
  EXPECT_TRUE(f->SlugFormat);
  EXPECT_NE(f->grab().toImage(), typed) << "shown in capitals";
  f->setFormat(false);
  EXPECT_EQ(f->grab().toImage(), typed);
}

}  // namespace
