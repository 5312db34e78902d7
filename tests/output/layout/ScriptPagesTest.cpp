// A screenplay of a few short pages, laid out for print: where its pages start with smart page
// breaks on and off, which paragraphs stay together, and its scene table.
#include <gtest/gtest.h>

#include "LayoutTestSupport.h"
#include "output/layout/ContinuedLabels.h"

using namespace layouttest;

namespace {

using Paragraphs = QList<std::pair<int, QString>>;

// Five lines of 15 pixels a page, ten characters of 7 pixels a line in every element.
struct ShortPages : Layout {
  explicit ShortPages(bool smart, Variant variant = Variant::Print) : Layout(variant) {
    elements = elementMargins("4.00", "3.50");
    module.scriptMode = true;
    module.smartBreaks = smart;
    module.sceneNumbering = true;
    module.page.topMargin = module.page.bottomMargin = 0;
    module.page.pageHeight = 75;
  }
  int at(const QString& s) const { return int(doc.text.indexOf(s)) + 1; }
};

const Paragraphs kHeadingAndAction = {{1, "INT. A"}, {2, "x."}, {2, "y."}, {2, "z."}, {1, "INT. B"}, {2, "w."}};
const Paragraphs kCueAndDialogue = {{1, "INT. A"}, {2, "x."}, {2, "y."}, {2, "z."}, {3, "BOB"}, {5, "Hi."}};
// The dialogue's second line starts with a sentence, and its first line closes only after the
// sentence's first letter was scanned.
const Paragraphs kLateClose = {{1, "INT. A"}, {2, "x."}, {2, "y."}, {3, "BOB"}, {5, "Aaaa bb. Cccc dddd eee."}};
const Paragraphs kLongDialogue = {{1, "INT. A"}, {2, "x."}, {3, "BOB"}, {5, "Aaaa bbbb Cc. Dd eeee ffff ggg."}};

}  // namespace

TEST(ScriptPages, WherePagesStartWithSmartBreaksOnAndOff) {
  struct Case {
    const char* name;
    Paragraphs paragraphs;
    bool smart;
    const char* page2;  // the text page 2 starts with
    QList<int> pageAtLine;
  } cases[] = {
      {"HeadingKeptWithItsAction", kHeadingAndAction, true, "INT. B", {0, 1, 1, 1, 1, 2, 2}},
      {"HeadingLeftBehind", kHeadingAndAction, false, "w.", {0, 1, 1, 1, 1, 1, 2}},
      {"CueMovedWithItsDialogue", kCueAndDialogue, true, "BOB", {0, 1, 1, 1, 1, 2, 2}},
      {"CueLeftBehind", kCueAndDialogue, false, "Hi.", {0, 1, 1, 1, 1, 1, 2}},
      // The dialogue's second sentence starts on its second line: the page breaks before it.
      {"DialogueSplitAtASentence", kLongDialogue, true, "Dd eeee", {0, 1, 1, 1, 1, 1, 2, 2}},
      {"DialogueSplitWhereItsFirstLineClosedLate", kLateClose, true, "Cccc", {0, 1, 1, 1, 1, 1, 2, 2}},
      {"DialogueSplitByLines", kLongDialogue, false, "eeee ffff", {0, 1, 1, 1, 1, 1, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShortPages l(c.smart);
    l.setParagraphs(c.paragraphs);
    const auto& d = l.wrap();
    EXPECT_EQ(d.Pages, 2);
    EXPECT_EQ(d.PageAtLine, c.pageAtLine);
    EXPECT_EQ(l.pageStarts(), (QList<int>{1, l.at(QLatin1String(c.page2))}));
    EXPECT_EQ(d.nLines.last(), l.doc.text.size() + 1);
  }
  // The split dialogue keeps its first sentence with its first line on page 1.
  ShortPages split(true);
  split.setParagraphs(kLongDialogue);
  split.wrap();
  EXPECT_EQ(split.lineTexts().mid(3), (QStringList{"Aaaa bbbb ", "Cc. ", "Dd eeee ", "ffff ggg."}));
}

TEST(ScriptPages, TheSceneTableHoldsEachHeadingsFormatRecord) {
  ShortPages l(true);
  l.setParagraphs(kHeadingAndAction);
  const auto& d = l.wrap();
  const int second = l.at(QStringLiteral("INT. B")) - 1;  // the break that opens it
  EXPECT_EQ(d.sceneNumbers, (QList<int>{0, 1, second}));
  EXPECT_EQ(output::layout::getSceneNumber(d.sceneNumbers, second), 2);
  EXPECT_EQ(output::layout::getSceneNumber(d.sceneNumbers, 1), 1);
  // A heading over several lines counts once; a text opening with a break counts position 1 twice.
  ShortPages wide(false);
  wide.setParagraphs({{2, ""}, {1, "INT. A VERY LONG PLACE"}, {2, "x."}});
  wide.doc.props[1]->element = 1;
  EXPECT_EQ(wide.wrap().sceneNumbers, (QList<int>{0, 1, 1}));
  // Without scene numbering the table holds its placeholder alone.
  l.module.sceneNumbering = false;
  EXPECT_EQ(l.wrap().sceneNumbers, QList<int>{0});
}

namespace {

QList<output::layout::PageLabels> labelsOf(ShortPages& l, bool script = true) {
  output::layout::LabelInput in;
  in.text = &l.doc.text;
  in.props = &l.doc.props;
  in.propsCount = l.doc.propsCount;
  in.laid = &l.module.laid;
  in.scriptMode = script;
  in.smartBreaks = l.module.smartBreaks;
  return output::layout::continuedLabels(in);
}

}  // namespace

TEST(ScriptPages, TheContinuedLabelsReadFromTheLaidOutPages) {
  using output::layout::PageLabels;
  const PageLabels none;
  struct Case {
    const char* name;
    Paragraphs paragraphs;
    bool smart;
    PageLabels page1, page2;
  } cases[] = {
      {"SpeechSplitAcrossPages", kLongDialogue, true, {{}, {}, "(MORE)", "(CONTINUED)"}, {"CONTINUED:", "BOB (cont'd)", {}, {}}},
      {"WithoutSmartBreaksNoDialogueLabels", kLongDialogue, false, {{}, {}, {}, "(CONTINUED)"}, {"CONTINUED:", {}, {}, {}}},
      {"PageOpensANewScene", kHeadingAndAction, true, none, none},
      {"PageOpensWithTheCue", kCueAndDialogue, true, {{}, {}, {}, "(CONTINUED)"}, {"CONTINUED:", {}, {}, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShortPages l(c.smart);
    l.setParagraphs(c.paragraphs);
    l.wrap();
    const QList<PageLabels> pages = labelsOf(l);
    ASSERT_EQ(pages.size(), 3);
    EXPECT_EQ(pages.at(1), c.page1) << pages.at(1).bottomDialogue.toStdString() << "|" << pages.at(1).bottomScene.toStdString();
    EXPECT_EQ(pages.at(2), c.page2) << pages.at(2).topScene.toStdString() << "|" << pages.at(2).topDialogue.toStdString();
    // Outside screenplay runs no page carries a label.
    for (const PageLabels& p : labelsOf(l, false)) EXPECT_EQ(p, none);
  }
}

TEST(ScriptPages, TheTopSceneLabelCountsTheScenesPages) {
  Paragraphs scene = {{2, "x."}, {1, "INT. A"}};
  for (int i = 0; i < 18; ++i) scene.append({2, "a."});
  Paragraphs noHeading;
  for (int i = 0; i < 15; ++i) noHeading.append({2, "a."});
  struct Case {
    const char* name;
    Paragraphs paragraphs;
    QStringList tops;  // pages 2, 3, ...
  } cases[] = {
      {"HeadingBelowThePagesFirstLine", scene, {"CONTINUED:", "CONTINUED: (2)", "CONTINUED: (3)"}},
      {"NoHeadingBefore", noHeading, {"CONTINUED: (2)", "CONTINUED: (3)"}},
  };
  for (const Case& c : cases) {
    ShortPages l(false);
    l.setParagraphs(c.paragraphs);
    l.wrap();
    QStringList tops;
    const auto pages = labelsOf(l);
    for (int p = 2; p < pages.size(); ++p) tops << pages.at(p).topScene;
    EXPECT_EQ(tops, c.tops) << c.name;
  }
}

TEST(ScriptPages, TheExportRunNeverMovesAPageStart) {
  // Smart breaks asked for, as the script editor may have them: the export breaks where it fills.
  for (const Paragraphs& paragraphs : {kHeadingAndAction, kCueAndDialogue, kLongDialogue}) {
    ShortPages exported(true, Variant::Export), plain(false);
    plain.setParagraphs(paragraphs);
    exported.setParagraphs(paragraphs);
    plain.wrap();
    exported.wrap();
    EXPECT_EQ(exported.pageStarts(), plain.pageStarts());
  }
}
