// Labels of speeches and scenes that run over a page break: each label is checked by drawing the
// expected text at its expected place on a second picture and comparing the two pictures.
#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

namespace {

const QChar CR(13);

class LabelField : public LayoutField {
 public:
  using LayoutField::LayoutField;
  using CanvasField::ascent;
  using CanvasField::drawPageBottom;
  using CanvasField::fOffset;
  using CanvasField::hOffset;
  using CanvasField::drawPageTop;
  using CanvasField::Redraw;
  using CanvasField::renderContinued;
  using CanvasField::renderText;
};

struct Para {
  int element;
  QString text;
};

const QList<Para> script = {
    {1, QStringLiteral("int. hall - night")},  // page 1
    {2, QStringLiteral("Rain.")},
    {3, QStringLiteral("mary")},
    {5, QStringLiteral("Where is he?")},
    {5, QStringLiteral("He said noon.")},  // page 2: the speech goes on
    {2, QStringLiteral("She waits.")},
    {2, QStringLiteral("Still waiting.")},  // page 3: the scene goes on
    {1, QStringLiteral("ext. yard - day")},  // page 4: a new scene
    {2, QStringLiteral("Dawn.")},
};

// Positions where each paragraph's text starts.
QList<int> starts;

// The script above laid out, then its display lines put on the pages named in the comments.
void openScript(LabelField& f) {
  f.resize(700, 400);
  openLayoutField(f, true);
  QString text, style;
  starts.clear();
  for (const Para& p : script) {
    const int at = text.isEmpty() ? 1 : int(text.size()) + 1;
    if (!text.isEmpty()) text += CR;
    starts << int(text.size()) + 1;
    style += styleRecord(at, false, p.element, true, false, 0);
    text += p.text;
  }
  f.setTextAndStyle(text, style);
  f.fullWrap();
  f.renderText(true);
  const int firstOn[] = {0, 4, 6, 7};  // paragraph opening pages 1 to 4
  for (int line = 1; line < f.PageAtLine.size(); ++line) {
    int page = 1;
    for (int k = 1; k < 4; ++k)
      if (line >= f.getLine(starts.at(firstOn[k]))) page = k + 1;
    f.PageAtLine[line] = page;
  }
  f.Pages = 4;
  f.SmartBreaks = f.showDBottom = f.showDTop = f.showSBottom = f.showSTop = f.numberContinueds = true;
  f.DBottomLabel = QStringLiteral("(MORE)");
  f.DTopLabel = QStringLiteral("(cont'd)");
  f.SBottomLabel = QStringLiteral("(CONTINUED)");
  f.STopLabel = QStringLiteral("CONTINUED:");
}

int lineOfParagraph(LabelField& f, int paragraph) { return f.getLine(starts.at(paragraph)); }

QImage blank(LabelField& f) {
  QImage pic(f.getWidth(), 600, QImage::Format_RGB32);
  pic.fill(Qt::white);
  return pic;
}

int inches(const QString& text, const LabelField& f) { return int(text.toDouble() * 72 * double(f.zoomratio)); }

struct Expected {
  QString text;
  int x, y;
};

QImage expectedPicture(LabelField& f, const QList<Expected>& labels) {
  QImage pic = blank(f);
  QPainter g(&pic);
  g.setFont(f.makeFont(f.TextSize * double(f.Zoom), f.Bold, f.Italic, f.Underline));
  g.setPen(f.TextColor);
  for (const Expected& e : labels) g.drawText(QPointF(e.x, e.y), e.text);
  return pic;
}

QImage pageTop(LabelField& f, int paragraph, int top) {
  QImage pic = blank(f);
  const int line = lineOfParagraph(f, paragraph);
  f.drawPageTop(pic, top, f.nLines.at(line), line);
  return pic;
}

QImage pageBottom(LabelField& f, int paragraph, int lastY, int bottom) {
  QImage pic = blank(f);
  const int line = lineOfParagraph(f, paragraph);
  f.drawPageBottom(pic, lastY, bottom, f.nLines.at(line), line);
  return pic;
}

Expected sceneTop(LabelField& f, const QString& text, int top) {
  return {text, inches(f.getElementLM(1), f), top + f.hOffset + 40};
}

Expected speakerTop(LabelField& f, const QString& text, int top) {
  return {text, inches(f.getElementLM(3), f), top + f.getTopMargin() + f.ascent - f.Lineheight};
}

Expected sceneBottom(LabelField& f, int bottom) {
  const QFontMetricsF m(f.makeFont(f.TextSize * double(f.Zoom), f.Bold, f.Italic, f.Underline));
  const int x = int(f.getWidth() - inches(f.getElementRM(1), f) - m.horizontalAdvance(f.SBottomLabel));
  return {f.SBottomLabel, x, bottom - 30};
}

Expected more(LabelField& f, int lastY) { return {f.DBottomLabel, inches(f.getElementLM(3), f), lastY + f.Lineheight}; }

TEST(ContinuedLabels, SpeechAndSceneOverABreak) {
  LabelField f;
  openScript(f);
  // Every label lands inside the picture.
  for (const Expected& e : {sceneTop(f, QStringLiteral("CONTINUED:"), 100),
                            speakerTop(f, QStringLiteral("MARY (cont'd)"), 100), more(f, 300), sceneBottom(f, 400)})
    EXPECT_NE(expectedPicture(f, {e}), blank(f)) << e.text.toStdString();
  EXPECT_EQ(pageTop(f, 4, 100),
            expectedPicture(f, {sceneTop(f, QStringLiteral("CONTINUED:"), 100),
                                speakerTop(f, QStringLiteral("MARY (cont'd)"), 100)}));
  EXPECT_EQ(pageBottom(f, 4, 300, 400), expectedPicture(f, {more(f, 300), sceneBottom(f, 400)}));
}

TEST(ContinuedLabels, SceneNumberStandsBesideTheTopLabel) {
  LabelField f;
  openScript(f);
  f.SmartBreaks = false;
  f.sceneNumberLeft = true;
  f.sceneNumberLM = 40;
  f.sceneNumbers = {0, 1, starts.at(7) - 1};
  const Expected label = sceneTop(f, QStringLiteral("CONTINUED:"), 100);
  const int x = std::min(40, label.x - 15);
  EXPECT_EQ(pageTop(f, 4, 100), expectedPicture(f, {label, {QStringLiteral("1"), x, label.y}}));
}

TEST(ContinuedLabels, RightSceneNumberStandsPastTheHeadingsRightMargin) {
  struct Case {
    const char* name;
    float zoomratio;
    float numberRM;  // from the picture's right edge
    bool left, bold;
  };
  const Case cases[] = {
      {"at its own margin", 1.0f, 30, false, false},
      {"kept clear of the heading", 1.0f, 300, false, false},
      {"zoomed, at its own margin", 1.25f, 30, false, false},
      {"zoomed, kept clear of the heading", 1.25f, 300, false, false},
      {"both sides, bold", 1.0f, 30, true, true},
  };
  for (const Case& c : cases) {
    LabelField f;
    openScript(f);
    f.SmartBreaks = false;
    f.zoomratio = c.zoomratio;
    f.sceneNumberRight = true;
    f.sceneNumberLeft = c.left;
    f.sceneNumberBold = c.bold;
    f.sceneNumberLM = 40;
    f.sceneNumberRM = c.numberRM;
    f.sceneNumbers = {0, 1, starts.at(7) - 1};
    const double zr = c.zoomratio;
    Expected label = sceneTop(f, QStringLiteral("CONTINUED:"), 100);
    label.y = int(100 + f.hOffset + 40 * zr);
    const int W = f.getWidth(), R = inches(f.getElementRM(1), f);
    ASSERT_GT(R, 40 * zr) << "30 pixels in leaves the number clear of the heading";
    ASSERT_LT(R, 290 * zr) << "300 pixels in would overlap the heading";
    int x = int(W - c.numberRM * zr);
    if (x < W - R + 10 * zr) x = int(W - R + 10 * zr);
    QImage expected = expectedPicture(f, {label});
    {
      QPainter g(&expected);
      g.setFont(f.makeFont(f.TextSize * double(f.Zoom), c.bold, false, false));
      g.setPen(f.TextColor);
      g.drawText(QPointF(x, label.y), QStringLiteral("1"));
      if (c.left) g.drawText(QPointF(std::min(int(40 * zr), int(label.x - 15 * zr)), label.y), QStringLiteral("1"));
    }
    EXPECT_EQ(pageTop(f, 4, 100), expected) << c.name;
  }
}

TEST(ContinuedLabels, WhereTheBreakFallsBetweenParagraphs) {
  struct Case {
    const char* name;
    int opensPage2;  // paragraph that opens page 2
    bool dialogue;   // the dialogue labels come as a pair
  };
  const Case cases[] = {
      {"the whole speech on the next page is still split from its speaker", 3, true},
      {"a speech that ends with the page has no dialogue labels", 5, false},
  };
  for (const Case& c : cases) {
    LabelField f;
    openScript(f);
    const int first = lineOfParagraph(f, c.opensPage2);
    for (int line = 1; line < f.PageAtLine.size(); ++line) f.PageAtLine[line] = line >= first ? 2 : 1;
    f.Pages = 2;
    QList<Expected> top = {sceneTop(f, QStringLiteral("CONTINUED:"), 100)};
    QList<Expected> bottom = {sceneBottom(f, 400)};
    if (c.dialogue) {
      top << speakerTop(f, QStringLiteral("MARY (cont'd)"), 100);
      bottom << more(f, 300);
    }
    EXPECT_EQ(pageTop(f, c.opensPage2, 100), expectedPicture(f, top)) << c.name;
    EXPECT_EQ(pageBottom(f, c.opensPage2, 300, 400), expectedPicture(f, bottom)) << c.name;
  }
}

TEST(ContinuedLabels, SpeechWithoutASpeakerShowsTheLabelAlone) {
  LabelField f;
  openScript(f);
  f.props.at(starts.at(2) - 1)->element = 2;  // "mary" is action now
  f.showSTop = false;
  EXPECT_EQ(pageTop(f, 4, 100), expectedPicture(f, {speakerTop(f, QStringLiteral("(cont'd)"), 100)}));
  f.DTopLabel.clear();
  f.props.at(starts.at(2) - 1)->element = 3;
  EXPECT_EQ(pageTop(f, 4, 100), expectedPicture(f, {speakerTop(f, QStringLiteral("MARY"), 100)}))
      << "an empty label leaves the name alone";
}

TEST(ContinuedLabels, ThirdPageOfASceneCountsItsPages) {
  LabelField f;
  openScript(f);
  EXPECT_EQ(pageTop(f, 6, 100), expectedPicture(f, {sceneTop(f, QStringLiteral("CONTINUED: (2)"), 100)}));
  EXPECT_EQ(pageBottom(f, 6, 300, 400), expectedPicture(f, {sceneBottom(f, 400)})) << "no (MORE) after action";
  f.numberContinueds = false;
  EXPECT_EQ(pageTop(f, 6, 100), expectedPicture(f, {sceneTop(f, QStringLiteral("CONTINUED:"), 100)}));
}

TEST(ContinuedLabels, PageStartingWithAHeadingHasNoSceneLabels) {
  LabelField f;
  openScript(f);
  EXPECT_FALSE(f.renderContinued(lineOfParagraph(f, 7)));
  EXPECT_EQ(pageTop(f, 7, 100), blank(f));
  EXPECT_EQ(pageBottom(f, 7, 300, 400), blank(f));
}

TEST(ContinuedLabels, FirstPageNeverHasTopLabels) {
  LabelField f;
  openScript(f);
  EXPECT_FALSE(f.renderContinued(1));
  EXPECT_EQ(pageTop(f, 0, 100), blank(f));
}

TEST(ContinuedLabels, SmartBreaksOffDrawsNoDialogueLabels) {
  LabelField f;
  openScript(f);
  f.SmartBreaks = false;
  EXPECT_EQ(pageTop(f, 4, 100), expectedPicture(f, {sceneTop(f, QStringLiteral("CONTINUED:"), 100)}));
  EXPECT_EQ(pageBottom(f, 4, 300, 400), expectedPicture(f, {sceneBottom(f, 400)}));
}

TEST(ContinuedLabels, WithoutScriptFormatNothingIsDrawn) {
  LabelField f;
  openScript(f);
  f.ScriptFormat = false;
  EXPECT_EQ(pageTop(f, 4, 100), blank(f));
  EXPECT_EQ(pageBottom(f, 4, 300, 400), blank(f));
  QImage none;
  f.ScriptFormat = true;
  f.drawPageTop(none, 0, 1, 1);  // no picture and lines out of range: nothing, and no crash
  QImage pic = blank(f);
  f.drawPageTop(pic, 0, 1, 999);
  EXPECT_FALSE(f.renderContinued(-3));
}

TEST(ContinuedLabels, FooterShownMovesTheSceneLabelAboveIt) {
  LabelField f;
  openScript(f);
  f.ShowFooter = true;
  f.fOffset = 33;
  Expected e = sceneBottom(f, 400);
  e.y = 400 - 33;
  f.SmartBreaks = false;
  EXPECT_EQ(pageBottom(f, 4, 300, 400), expectedPicture(f, {e}));
}

}  // namespace

namespace {

// Where two pictures differ.
struct Diff {
  int left = INT_MAX, count = 0;
};

Diff diffOf(const QImage& a, const QImage& b) {
  Diff d;
  for (int y = 0; y < std::min(a.height(), b.height()); ++y)
    for (int x = 0; x < std::min(a.width(), b.width()); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) {
        d.left = std::min(d.left, x);
        ++d.count;
      }
  return d;
}

using Setting = void (*)(LabelField&);

TEST(ContinuedLabels, RenderedPageViewShowsEachLabelAtItsMargin) {
  // A speech far longer than a short page: the first break falls inside it and inside the scene.
  QString speech;
  for (int i = 0; i < 40; ++i) speech += QStringLiteral("words ");
  const QString text = QStringLiteral("int. hall - night") + CR + QStringLiteral("mary") + CR + speech;
  const QString style =
      styleRecord(1, false, 1, true) + styleRecord(18, false, 3, true) + styleRecord(23, false, 5, true);
  int characterLM = 0, headingLM = 0;
  auto render = [&](Setting set) {
    LabelField f;
    f.resize(700, 600);
    f.PageView = true;
    openLayoutField(f, true, 612, 200);
    f.setTextAndStyle(text, style);
    f.DBottomLabel = QStringLiteral("(MORE)");
    f.DTopLabel = QStringLiteral("(cont'd)");
    f.SBottomLabel = QStringLiteral("(CONTINUED)");
    f.STopLabel = QStringLiteral("CONTINUED:");
    f.SmartBreaks = f.showDBottom = f.showDTop = f.showSBottom = f.showSTop = true;
    if (set) set(f);
    f.Redraw = true;
    f.renderText(true);
    EXPECT_GE(f.Pages, 2);
    characterLM = inches(f.getElementLM(3), f);
    headingLM = inches(f.getElementLM(1), f);
    return f.textpic;
  };
  const QImage all = render(nullptr);
  struct Case {
    const char* name;
    Setting off;
    bool character;
  };
  const Case cases[] = {
      {"(MORE)", [](LabelField& f) { f.showDBottom = false; }, true},
      {"MARY (cont'd)", [](LabelField& f) { f.showDTop = false; }, true},
      {"CONTINUED:", [](LabelField& f) { f.showSTop = false; }, false},
  };
  for (const Case& c : cases) {
    const Diff d = diffOf(all, render(c.off));
    EXPECT_GT(d.count, 0) << c.name;
    EXPECT_NEAR(d.left, c.character ? characterLM : headingLM, 3) << c.name;
  }
  const Diff bottom = diffOf(all, render([](LabelField& f) { f.showSBottom = false; }));
  EXPECT_GT(bottom.count, 0) << "(CONTINUED)";
  EXPECT_GT(bottom.left, all.width() / 2) << "(CONTINUED) ends at the heading's right margin";
  const QImage smartOff = render([](LabelField& f) {
    f.SmartBreaks = false;
    f.showSBottom = f.showSTop = false;
  });
  const QImage labelsOff =
      render([](LabelField& f) { f.showDBottom = f.showDTop = f.showSBottom = f.showSTop = false; });
  EXPECT_EQ(smartOff, labelsOff) << "smart breaks off hides the dialogue labels";
  EXPECT_NE(smartOff, all);
}

}  // namespace
