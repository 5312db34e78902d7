// The render pass, line pictures and their cache, page and step decorations, view metrics and
// the composition on screen, checked on rendered pictures by pixel queries.
#include <QPainter>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "ScriptGenerator.h"
#include "editor/EditorScrollBars.h"

namespace {

const QChar CR(13);
const QColor Black(0, 0, 0);
const QColor White(255, 255, 255);
const QColor Background(111, 139, 169);

class RenderField : public LayoutField {
 public:
  using LayoutField::LayoutField;
  using CanvasField::ascent;
  using CanvasField::doRender;
  using CanvasField::firstLineVisible;
  using CanvasField::getLastBreak;
  using CanvasField::lastLineVisible;
  using CanvasField::linesToRender;
  using CanvasField::newScrollValue;
  using CanvasField::pagebottom;
  using CanvasField::picsToRender;
  using CanvasField::Redraw;
  using CanvasField::temptextOnLine;
  using CanvasField::xOffset;
  using CanvasField::yOffset;
  using CanvasField::YPos;

  int descent() const { return Lineheight - ascent; }
  // Top and bottom of a line's band.
  int bandTop(int line) const { return yOffset.value(line).section(QLatin1Char(':'), 1, 1).toInt(); }
  int bandBottom(int line) const { return yOffset.value(line).section(QLatin1Char(':'), 2, 2).toInt(); }
  QColor at(int x, int y) const { return textpic.pixelColor(x, y); }
};

struct Paragraph {
  int element;
  QString text;
};

// Loads paragraphs of the given elements, each with its element's space before.
void loadParagraphs(RenderField& f, const QList<Paragraph>& paragraphs) {
  QString text, style;
  for (const Paragraph& p : paragraphs) {
    const int at = text.isEmpty() ? 1 : int(text.size()) + 1;
    if (!text.isEmpty()) text += CR;
    style += styleRecord(at, false, p.element, true, false, f.getSpaceBefore(p.element));
    text += p.text;
  }
  f.setTextAndStyle(text, style);
}

const QList<Paragraph> kitchen = {
    {1, QStringLiteral("int. kitchen - day")},
    {2, QStringLiteral("Mary pours coffee. The kettle screams and she lets it.")},
    {3, QStringLiteral("mary")},
    {5, QStringLiteral("Where is he?")},
    {6, QStringLiteral("cut to:")},
    {7, QStringLiteral("close on the cup")},
};

// An editor of the given size opened on a known font; page view or print-wrap view.
void openField(RenderField& f, int w, int h, float zoom, bool pageView, bool script = true) {
  f.resize(w, h);
  f.PageView = pageView;
  f.Zoom = zoom;
  openLayoutField(f, script);
}

// ---- The page on screen ----

class PageViewRender : public ::testing::TestWithParam<float> {};

TEST_P(PageViewRender, PageEdgesCaretAndCapitals) {
  const float zoom = GetParam();
  RenderField f;
  openField(f, 1000, 500, zoom, true);
  loadParagraphs(f, kitchen);
  f.renderText(true);

  const int W = f.textpic.width(), B = f.BorderOffset;
  ASSERT_EQ(W, f.getWidth() + 4);
  // Above the page the background, then the page's top edge; the shadow bar on the right starts
  // three pixels below the edge.
  EXPECT_EQ(f.at(W / 2, 0), Background);
  EXPECT_EQ(f.at(W / 2, B - 1), Background);
  EXPECT_EQ(f.at(W / 2, B), Black);
  EXPECT_EQ(f.at(W - 2, B + 1), Background);
  EXPECT_EQ(f.at(W - 2, B + 3), Black);
  // Left edge and the right edge with its shadow run down the page, also past the text's lines.
  for (int y : {f.bandBottom(1) - 1, f.height() - 2}) {
    EXPECT_EQ(f.at(0, y), Black) << y;
    EXPECT_EQ(f.at(W - 4, y), Black) << y;
    EXPECT_EQ(f.at(W - 1, y), Black) << y;
    EXPECT_EQ(f.at(W / 2, y), White) << y;
  }
  // The first line opens page 1: its text starts below the top edge and the top margin.
  EXPECT_EQ(f.bandBottom(1), f.getTopMargin() + B + f.ascent + f.descent());

  // Elements shown in capitals draw exactly as if typed in capitals; the text keeps its case.
  RenderField upper;
  openField(upper, 1000, 500, zoom, true);
  QList<Paragraph> capitals = kitchen;
  for (Paragraph& p : capitals) p.text = p.text.toUpper();
  loadParagraphs(upper, capitals);
  upper.renderText(true);
  ASSERT_EQ(f.lines, 6);
  for (int line = 1; line <= 6; ++line) {
    const bool shownInCapitals = line == 1 || line == 3 || line == 5 || line == 6;  // 1, 3, 6, 7
    EXPECT_EQ(f.oldLineProps.value(line)->linePic == upper.oldLineProps.value(line)->linePic, shownInCapitals)
        << "line " << line;
  }
  EXPECT_TRUE(f.Text.startsWith(QStringLiteral("int. kitchen - day\r")));

  // The caret: a line in the text colour where the composition without it shows paper.
  f.SelStart = int(f.Text.indexOf(QStringLiteral("mary"))) + 5;
  f.currentline = f.getLine(f.SelStart);
  f.setCharPos();
  f.setCaret();
  f.drawTextPic();
  const QImage plain = f.bgPic;
  f.drawCaretPic();
  const int x = f.setOffsets(W) + f.XPos;
  const int y = f.YPos - f.ascent / 2;
  EXPECT_EQ(plain.pixelColor(x, y), White);
  EXPECT_EQ(f.bgPic.pixelColor(x, y), Black);
  EXPECT_EQ(f.bgPic.pixelColor(x + 3, y), White);
  // The caret stands right after the last character, where the table widths put it.
  const int start = f.nLines.at(3);
  int expected = f.getLM(f.getLastBreak(start - 1));
  for (int p = start; p < f.SelStart; ++p) expected += f.getStringWidth(p, true);
  EXPECT_EQ(f.XPos, expected);
  // The page sits centred on the background.
  EXPECT_EQ(f.bgPic.pixelColor(5, f.height() / 2), Background);
  EXPECT_EQ(f.bgPic.pixelColor(f.width() - 5, f.height() / 2), Background);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PageViewRender, ::testing::Values(1.0f, 1.5f),
                         [](const auto& info) { return info.param == 1.0f ? "Zoom1" : "Zoom1_5"; });

// ---- Page ends ----

class PageEnds : public ::testing::TestWithParam<float> {
 protected:
  // A script of a few pages shown from a little above page 1's last line.
  void open(bool pageView) {
    f.myVerticalScrollbar = new VerticalScrollbar(&f);
    openField(f, 900, 500, GetParam(), pageView);
    f.ShowPageBreak = true;
    testsupport::loadScript(f, testsupport::generateScript(3));
    foot = f.getLastLineOfPage(1);
    f.myVerticalScrollbar->setMaximum(f.lines);
    f.myVerticalScrollbar->setValue(foot - 3);
    f.renderText(true);
    pageBottom = f.bandBottom(foot) - f.descent();
  }
  RenderField f;
  int foot = 0;
  int pageBottom = 0;
};

TEST_P(PageEnds, PageViewDrawsEdgeShadowGapAndNextTop) {
  open(true);
  const int W = f.textpic.width(), B = f.BorderOffset;
  ASSERT_GT(pageBottom, 0);
  ASSERT_LT(pageBottom + B + 3, f.height());
  EXPECT_EQ(f.at(W / 2, pageBottom), Black);
  for (int dy = 1; dy <= 3; ++dy) EXPECT_EQ(f.at(W / 2, pageBottom + dy), Black) << "shadow row " << dy;
  EXPECT_EQ(f.at(1, pageBottom + 2), Background) << "the shadow is offset to the right";
  EXPECT_EQ(f.at(W / 2, pageBottom + 4), Background);
  EXPECT_EQ(f.at(W / 2, pageBottom + B + 2), Background);
  EXPECT_EQ(f.at(W / 2, pageBottom + B + 3), Black) << "next page's top edge";
  EXPECT_EQ(f.at(W - 2, pageBottom + B + 4), Background);
  // The next page's first line sits one top margin below its edge.
  EXPECT_EQ(f.bandBottom(foot + 1), pageBottom + B + 3 + f.getTopMargin() + f.ascent + f.descent());
  // The foot line's band reaches the page's end, so clicks in the bottom margin land on it.
  EXPECT_EQ(f.bandTop(foot + 1), pageBottom + f.descent());
}

TEST_P(PageEnds, PrintWrapDrawsADottedRedBreak) {
  open(false);
  ASSERT_GT(pageBottom, 0);
  const QColor red(255, 0, 0);
  EXPECT_EQ(f.at(0, pageBottom), red);
  EXPECT_EQ(f.at(1, pageBottom), White);
  EXPECT_EQ(f.at(2, pageBottom), red);
  EXPECT_EQ(f.at((f.textpic.width() - 2) & ~1, pageBottom), red);
  EXPECT_EQ(f.at(0, pageBottom + 1), White);

  // Without the switch the pages only leave their gap.
  f.ShowPageBreak = false;
  f.renderText(true);
  EXPECT_EQ(f.at(0, pageBottom), White);
}

INSTANTIATE_TEST_SUITE_P(Zooms, PageEnds, ::testing::Values(1.0f, 1.5f),
                         [](const auto& info) { return info.param == 1.0f ? "Zoom1" : "Zoom1_5"; });

// ---- Step separators ----

TEST(StepSeparator, DottedPurpleLineAboveEachStepsFirstLine) {
  RenderField f;
  openField(f, 800, 400, 1.0f, false, false);
  f.PrintWrap = false;
  f.FullContentMode = true;
  f.showStepMarker = true;
  f.setTextAndStyle(QStringLiteral("first step\rsecond step\rthird\rfourth"), QString());
  // One step per paragraph: "first step\r" is step 1, and so on.
  int step = 1;
  for (int p = 1; p <= f.propsUBound(); ++p) {
    f.props.at(p)->stepNumber = step;
    if (f.Text.at(p - 1) == CR) ++step;
  }
  f.renderText(true);
  const QColor purple(129, 88, 179);
  ASSERT_EQ(f.lines, 4);
  for (int line = 2; line <= 3; ++line) {
    // No space before: the dots sit one zoom ratio above the line's text row.
    const int y = f.bandBottom(line) - f.Lineheight - 1;
    EXPECT_EQ(f.at(0, y), purple) << line;
    EXPECT_EQ(f.at(1, y), White) << line;
    EXPECT_EQ(f.at(4, y), purple) << line;
  }
  // Nothing above the first step, nor above the text's last line.
  EXPECT_NE(f.at(0, f.bandBottom(1) - f.Lineheight - 1), purple);
  EXPECT_NE(f.at(0, f.bandBottom(4) - f.Lineheight - 1), purple);
}

// ---- The render decision and the line cache ----

class LineCache : public ::testing::Test {
 protected:
  void SetUp() override {
    openField(f, 800, 400, 1.0f, false, false);
    f.PrintWrap = false;
    f.fullWrap();
    f.setTextAndStyle(QStringLiteral("alpha\rbravo charlie\rdelta\recho"), QString());
    f.renderText(true);
  }
  QSet<int> drawn() const {
    QSet<int> out;
    for (auto it = f.linesToRender.cbegin(); it != f.linesToRender.cend(); ++it) out.insert(it.key());
    return out;
  }
  RenderField f;
};

TEST_F(LineCache, UnchangedLinesComeFromTheCache) {
  QHash<int, qint64> keys;
  for (int line = 1; line <= 4; ++line) keys.insert(line, f.oldLineProps.value(line)->linePic.cacheKey());
  f.renderText(true);
  EXPECT_TRUE(drawn().isEmpty());
  for (int line = 1; line <= 4; ++line) {
    EXPECT_EQ(f.oldLineProps.value(line)->linePic.cacheKey(), keys.value(line)) << line;
    EXPECT_EQ(f.xOffset.value(line), f.oldLineProps.value(line)->XOffset) << line;
  }
  EXPECT_TRUE(f.picsToRender.isEmpty());
}

TEST_F(LineCache, ChangedStyleOrTextDrawsOnlyThatLine) {
  f.props.at(9)->textcolor = QColor(200, 0, 0);  // a letter of "bravo charlie"
  f.renderText(true);
  EXPECT_EQ(drawn(), QSet<int>({2}));
  EXPECT_EQ(f.picsToRender.size(), 1);

  f.props.at(22)->bold = true;  // "delta"
  f.props.at(22)->hasStyle = true;
  f.renderText(true);
  EXPECT_EQ(drawn(), QSet<int>({3}));

  // A change of case alone is a change.
  f.Text.replace(0, 1, QStringLiteral("A"));
  f.renderText(true);
  EXPECT_EQ(drawn(), QSet<int>({1}));

  // Line spacing changes the picture's height: every line of the paragraph is drawn again.
  f.props.at(6)->linespacing = 2;
  f.renderText(true);
  EXPECT_TRUE(drawn().contains(2));
  EXPECT_EQ(f.oldLineProps.value(2)->linePic.height(), 2 * f.Lineheight);
}

TEST_F(LineCache, RedrawDrawsEveryLine) {
  f.Redraw = true;
  f.renderText(true);
  EXPECT_EQ(drawn(), QSet<int>({1, 2, 3, 4}));
  EXPECT_FALSE(f.Redraw);
}

TEST_F(LineCache, TypingPassMakesPicturesButLeavesTheTextPicture) {
  const QImage before = f.textpic.copy();
  f.typing = true;
  f.updateTyping = false;
  f.props.at(1)->textcolor = QColor(0, 0, 200);
  f.renderText(false);
  EXPECT_FALSE(f.updateTyping) << "asked with false";
  EXPECT_EQ(f.textpic, before);
  EXPECT_EQ(drawn(), QSet<int>({1}));
  ASSERT_EQ(f.picsToRender.size(), 1);
  EXPECT_EQ(f.picsToRender.cbegin().value(), f.oldLineProps.value(1)->linePic);
  f.props.at(1)->textcolor = QColor(0, 200, 0);
  f.renderText(true);
  EXPECT_TRUE(f.updateTyping);
  f.typing = false;
}

// ---- Lines partly on screen, bands and metrics ----

TEST(VisibleRange, LeadInAndPartialLinesAreCachedButHaveNoBand) {
  RenderField f;
  f.myVerticalScrollbar = new VerticalScrollbar(&f);
  openField(f, 600, 100, 1.0f, false, false);
  f.PrintWrap = false;
  f.fullWrap();
  QStringList words;
  for (int i = 1; i <= 30; ++i) words << QStringLiteral("line%1").arg(i);
  f.setTextAndStyle(words.join(CR), QString());
  f.myVerticalScrollbar->setMaximum(30);
  f.myVerticalScrollbar->setValue(5);
  f.renderText(true);

  EXPECT_EQ(f.firstline, 5);
  EXPECT_TRUE(f.firstLineVisible);
  EXPECT_TRUE(f.oldLineProps.contains(4));
  EXPECT_FALSE(f.yOffset.contains(4));
  EXPECT_TRUE(f.lineVisible(4));
  // The lead-in picture lies one line above the first, mostly above the picture.
  EXPECT_EQ(f.oldLineProps.value(4)->Y, f.Padding - f.Lineheight);

  EXPECT_TRUE(f.lastLineVisible);
  const int partial = f.lastline + 1;
  EXPECT_TRUE(f.oldLineProps.contains(partial));
  EXPECT_EQ(f.temptextOnLine.value(partial), QStringLiteral("line%1\r").arg(partial));
  EXPECT_FALSE(f.textOnline.contains(partial));
  // Bands follow each other down to the control's bottom.
  EXPECT_EQ(f.bandTop(5), 0);
  for (int line = 6; line <= f.lastline; ++line) EXPECT_EQ(f.bandTop(line), f.bandBottom(line - 1)) << line;
  EXPECT_EQ(f.bandBottom(f.lastline), f.height());
  EXPECT_EQ(f.lastline - f.firstline + 1, f.linesperscreen);
}

TEST(VisibleRange, ScrolledBelowTheTextNamesTheLastLine) {
  RenderField f;
  f.myVerticalScrollbar = new VerticalScrollbar(&f);
  openField(f, 600, 120, 1.0f, false, false);
  f.PrintWrap = false;
  f.fullWrap();
  f.setTextAndStyle(QStringLiteral("one\rtwo"), QString());
  f.newScrollValue = 5;
  f.renderText(true);
  EXPECT_FALSE(f.firstLineVisible);
  EXPECT_FALSE(f.lastLineVisible);
  ASSERT_FALSE(f.yOffset.isEmpty());
  for (auto it = f.yOffset.cbegin(); it != f.yOffset.cend(); ++it)
    EXPECT_TRUE(it.value().startsWith(QStringLiteral("2:"))) << it.value().toStdString();
  EXPECT_TRUE(f.oldLineProps.isEmpty());
}

TEST(VisibleRange, TooLowMultiLineEditorIsNotRendered) {
  RenderField f;
  openField(f, 600, 200, 1.0f, false, false);
  f.setTextAndStyle(QStringLiteral("abc"), QString());
  f.renderText(true);
  const QImage before = f.textpic;
  f.resize(600, f.Lineheight);
  f.Redraw = true;
  f.renderText(true);
  EXPECT_FALSE(f.Redraw);
  EXPECT_EQ(f.textpic.cacheKey(), before.cacheKey());
}

class ScrollBars : public ::testing::Test {
 protected:
  void open(bool printWrap) {
    f.myVerticalScrollbar = new VerticalScrollbar(&f);
    f.myHorizontalScrollbar = new HorizontalScrollBar(&f);
    openField(f, 500, 300, 1.0f, false, printWrap);
    if (!printWrap) {
      f.PrintWrap = false;
      f.fullWrap();
    }
    testsupport::loadScript(f, testsupport::generateScript(2));
    f.renderText(true);
  }
  RenderField f;
};

TEST_F(ScrollBars, NormalViewCountsTheLinesOnScreen) {
  open(false);
  VerticalScrollbar& v = *f.myVerticalScrollbar;
  EXPECT_EQ(v.minimum(), 1);
  EXPECT_EQ(v.singleStep(), 1);
  EXPECT_EQ(v.pageStep(), std::max(5 * f.Pages, f.linesperscreen));
  EXPECT_EQ(v.maximum(), f.lines - f.linesperscreen + 1);
  EXPECT_EQ(f.myHorizontalScrollbar->maximum(), 0);
  EXPECT_EQ(f.myHorizontalScrollbar->value(), 0);
  EXPECT_EQ(f.myHorizontalScrollbar->singleStep(), 20);
}

TEST_F(ScrollBars, PrintWrapScrollsToTheLastPagesEnd) {
  open(true);
  VerticalScrollbar& v = *f.myVerticalScrollbar;
  const int third = int(double(f.height()) / f.Lineheight / 3);
  EXPECT_EQ(v.maximum(), f.lines + f.blanklines + f.pagebottom - third);
  EXPECT_EQ(v.pageStep(), std::max(5 * f.Pages, f.linesperscreen));
  EXPECT_EQ(f.myHorizontalScrollbar->maximum(), f.textpic.width() - f.width());
  EXPECT_EQ(f.myHorizontalScrollbar->pageStep(), f.getWidth());
  EXPECT_EQ(f.linesperscreen, f.lastline - f.firstline);
}

// ---- Justified lines ----

TEST(Justified, SpreadsWordsAndNeverDividesByZero) {
  RenderField f;
  openField(f, 600, 300, 1.0f, false, false);
  f.PrintWrap = false;
  f.fullWrap();
  // A long word the wrap must break inside, then a paragraph of words.
  const QString word(200, QLatin1Char('m'));
  f.setTextAndStyle(word + CR + QStringLiteral("aa bb cc dd ee ff gg hh ii jj kk ll mm nn oo pp qq rr ss tt uu vv ww xx yy zz "
                                                   "aa bb cc dd ee ff gg hh ii jj kk ll mm nn"),
                    QString());
  for (int p = 1; p <= f.propsUBound(); ++p) f.props.at(p)->alignment = 3;
  f.fullWrap();
  f.Redraw = true;
  f.renderText(true);
  ASSERT_GE(f.lines, 4);
  // The broken word: one word, no gap to spread into.
  EXPECT_EQ(f.xOffset.value(1), QStringLiteral("0:3"));
  // A spread line of the second paragraph stores the width each space takes.
  const int spread = f.getLine(int(word.size()) + 2);
  const double gap = f.xOffset.value(spread).section(QLatin1Char(':'), 0, 0).toDouble();
  EXPECT_GT(gap, f.getStringWidth(int(word.size()) + 4, false));
  EXPECT_TRUE(std::isfinite(gap));
  EXPECT_EQ(f.xOffset.value(f.lines), QStringLiteral("0:3")) << "the paragraph's last line is not spread";
}

// ---- The paint event ----

TEST(PaintEvent, ChoosesCaretTextOrNothing) {
  resetEditorGlobals();
  RenderField f;
  openField(f, 400, 200, 1.0f, false, false);
  f.PrintWrap = false;
  f.fullWrap();
  f.setTextAndStyle(QStringLiteral("hello"), QString());
  f.SelStart = 6;
  f.currentline = 1;
  f.setCharPos();
  f.renderText(true);
  f.setCaret();
  int paints = 0;
  f.Paint = [&](CanvasField*, QPainter&) { ++paints; };
  QImage screen(f.size(), QImage::Format_RGB32);
  auto paint = [&] {
    screen.fill(Qt::green);
    QPainter g(&screen);
    f.Event_Paint(g);
  };
  const int x = f.XPos + f.setOffsets(f.textpic.width());
  const int y = f.YPos - f.ascent / 2;

  CanvasFieldGlobals::WorkingCanvasField = &f;
  paint();
  EXPECT_EQ(screen.pixelColor(x, y), Black) << "the focused editor shows its caret";
  EXPECT_EQ(paints, 1);

  f.ReadOnly = true;
  paint();
  EXPECT_EQ(screen.pixelColor(x, y), White) << "a read-only editor shows none";
  f.ReadOnly = false;

  f.window()->setProperty("draggingSplitter", true);
  paint();
  EXPECT_EQ(screen.pixelColor(x, y), White) << "no caret while the splitter is dragged";
  f.window()->setProperty("draggingSplitter", false);

  // A data change in progress keeps what was shown; the host still paints.
  paint();
  f.dataChange = true;
  f.Text = QStringLiteral("other");
  paint();
  EXPECT_EQ(screen.pixelColor(x, y), Black);
  EXPECT_EQ(paints, 5);
  f.dataChange = false;
  CanvasFieldGlobals::WorkingCanvasField = nullptr;
}

TEST(PaintEvent, OnScreenTheControlShowsItsComposition) {
  resetEditorGlobals();
  testsupport::loadKnownFonts();
  QWidget host;
  auto* layout = new QVBoxLayout(&host);
  auto* f = new RenderField;
  f->Multiline = true;
  f->TextFont = QStringLiteral("Courier Prime");
  layout->addWidget(f);
  host.resize(400, 200);
  host.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  f->setTextAndStyle(QStringLiteral("hello"), QString());
  f->SelStart = 6;
  f->currentline = 1;
  f->setCharPos();
  f->renderText(true);
  f->setCaret();
  const int x = f->XPos + f->setOffsets(f->textpic.width());
  const int y = f->YPos - f->ascent / 2;

  f->drawCaretPic();
  EXPECT_EQ(f->grab().toImage().pixelColor(x, y), Black);
  f->drawTextPic();
  EXPECT_EQ(f->grab().toImage().pixelColor(x, y), White);
  // The frame around the text, and the text itself where the table widths put it.
  const QImage shown = f->grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, f->height() / 2), QColor(190, 190, 190));
  bool ink = false;
  for (int px = 0; px < x; ++px) ink = ink || shown.pixelColor(px, y) == Black;
  EXPECT_TRUE(ink);
}

TEST(OneLineField, IsRenderedHoweverLowAndOwnsItsWholeHeight) {
  RenderField f;
  resetEditorGlobals();
  testsupport::loadKnownFonts();
  f.resize(300, 12);
  f.TextFont = QStringLiteral("Courier Prime");
  f.Event_Open();
  f.setTextAndStyle(QStringLiteral("one line"), QString());
  f.renderText(true);
  EXPECT_EQ(f.firstline, 1);
  EXPECT_EQ(f.lastline, 1);
  EXPECT_EQ(f.linesperscreen, 1);
  EXPECT_EQ(f.yOffset.value(1), QStringLiteral("1:0:12"));
  EXPECT_EQ(f.textOnline.value(1), QStringLiteral("one line"));
}

TEST(Watermark, CentredGreyHintInAnEmptyEditor) {
  RenderField f;
  openField(f, 400, 200, 1.0f, false, false);
  f.PrintWrap = false;
  f.fullWrap();
  f.watermark = QStringLiteral("Type the scene here");
  f.renderText(true);
  int grey = 0, left = f.textpic.width(), right = 0;
  for (int y = 0; y < f.textpic.height(); ++y)
    for (int x = 0; x < f.textpic.width(); ++x)
      if (f.textpic.pixelColor(x, y) == QColor(128, 128, 128)) {
        ++grey;
        left = std::min(left, x);
        right = std::max(right, x);
      }
  ASSERT_GT(grey, 0);
  EXPECT_NEAR(left + right, f.textpic.width(), 30) << "centred";

  // Print-wrap views show no hint.
  RenderField page;
  openField(page, 400, 200, 1.0f, false, false);
  page.watermark = f.watermark;
  page.renderText(true);
  int pageGrey = 0;
  for (int y = 0; y < page.textpic.height(); ++y)
    for (int x = 0; x < page.textpic.width(); ++x) pageGrey += page.textpic.pixelColor(x, y) == QColor(128, 128, 128);
  EXPECT_EQ(pageGrey, 0);
}

// ---- Line decorations ----

// Columns of a line picture that hold dark ink.
QList<int> inkColumns(const QImage& pic) {
  QList<int> out;
  for (int x = 0; x < pic.width(); ++x)
    for (int y = 0; y < pic.height(); ++y)
      if (qGray(pic.pixel(x, y)) < 100) {
        out << x;
        break;
      }
  return out;
}

TEST(LineDecorations, SceneNumbersStandOutsideTheHeading) {
  RenderField f;
  f.resize(800, 300);
  f.sceneNumberLeft = true;
  f.sceneNumberRight = true;
  openLayoutField(f, true);
  loadParagraphs(f, {{1, QStringLiteral("int. hall - night")}, {2, QStringLiteral("Quiet.")},
                     {1, QStringLiteral("ext. yard - day")}});
  f.renderText(true);
  const int LM = f.getLM(1);
  for (int line : {1, 3}) {
    const QList<int> ink = inkColumns(f.oldLineProps.value(line)->linePic);
    const auto left = std::count_if(ink.begin(), ink.end(), [&](int x) { return x < LM - 10; });
    const auto right = std::count_if(ink.begin(), ink.end(), [&](int x) { return x > f.getWidth() - 60; });
    EXPECT_GT(left, 0) << "line " << line;
    EXPECT_GT(right, 0) << "line " << line;
    // Never closer than 15 pixels to the heading's margin.
    EXPECT_TRUE(std::none_of(ink.begin(), ink.end(), [&](int x) { return x >= LM - 15 && x < LM; })) << line;
  }
  const QList<int> action = inkColumns(f.oldLineProps.value(2)->linePic);
  EXPECT_GE(action.first(), LM - 1) << "no number beside an action";
}

TEST(LineDecorations, EmptyStepShowsItsBar) {
  RenderField f;
  openField(f, 700, 300, 1.0f, false, false);
  f.PrintWrap = false;
  f.fullWrap();
  f.FullContentMode = true;
  f.EmptyStepHighlight = true;
  f.setTextAndStyle(QStringLiteral("abc\r\rdef"), QString());
  const int steps[] = {0, 1, 1, 1, 1, 2, 3, 3, 3};
  for (int p = 1; p <= f.propsUBound(); ++p) f.props.at(p)->stepNumber = steps[p];
  f.SelStart = 1;
  f.renderText(true);
  const int line = f.getLine(5);
  ASSERT_EQ(f.nLines.at(line), 5);
  const QImage bar = f.oldLineProps.value(line)->linePic;
  const QColor middle = bar.pixelColor(f.getLeftMargin() + 5, bar.height() - f.Lineheight / 2);
  EXPECT_GE(middle.red(), 140);
  EXPECT_LE(middle.red(), 190);
  EXPECT_EQ(middle.red(), middle.blue()) << "grey while the caret is elsewhere";

  // The step holding the caret turns orange; an empty step is drawn on every pass.
  f.SelStart = 5;
  f.renderText(true);
  EXPECT_TRUE(f.linesToRender.contains(line));
  const QImage current = f.oldLineProps.value(line)->linePic;
  const QColor orange = current.pixelColor(f.getLeftMargin() + 5, current.height() - f.Lineheight / 2);
  EXPECT_GT(orange.red(), orange.blue() + 50);
}

}  // namespace
