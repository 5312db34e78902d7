// Output pages agree with the editor's pages: the same script in the same font, size, page and
// label settings starts every page on the same character, smart breaks on and off. The editor
// keeps an Action with its Scene Heading only while the Action is within 150 characters, the
// output always: no page of this script ends on such a heading, so the two never part here.
#include <gtest/gtest.h>

#include "../../editor/LayoutTestSupport.h"
#include "LayoutTestSupport.h"
#include "ScriptGenerator.h"

using namespace layouttest;

namespace {

QList<int> editorPageStarts(const LayoutField& f) {
  QList<int> starts;
  for (int k = 1; k <= f.lines; ++k)
    if (k == 1 || f.PageAtLine.at(k) != f.PageAtLine.at(k - 1)) starts << f.nLines.at(k);
  return starts;
}

}  // namespace

TEST(EditorAgreement, TheGeneratedScriptStartsEveryPageOnTheSameCharacter) {
  struct Script {
    int pages;
    unsigned seed;
  } scripts[] = {{150, 1}, {40, 2}, {40, 3}, {40, 7}};
  for (const Script& s : scripts) {
    SCOPED_TRACE("seed " + std::to_string(s.seed));
    const testsupport::GeneratedScript script = testsupport::generateScript(s.pages, s.seed);
    for (bool smart : {false, true}) {
    LayoutField editor;
    openLayoutField(editor, true);
    editor.SmartBreaks = smart;
    editor.setTextAndStyle(script.text, script.style);
    editor.fullWrap();

    Layout l;
    l.module.copyPage(&editor);
    l.module.scriptMode = true;
    l.module.smartBreaks = smart;
    l.setText(script.text, script.style);
    l.wrap();
    const QList<int> ours = l.pageStarts(), theirs = editorPageStarts(editor);
    EXPECT_EQ(l.module.laid.Pages, editor.Pages) << (smart ? "smart" : "plain");
    int differ = 0;
    for (int i = 0; i < std::min(ours.size(), theirs.size()) && differ < 3; ++i)
      if (ours.at(i) != theirs.at(i)) {
        ++differ;
        ADD_FAILURE() << (smart ? "smart" : "plain") << " page " << i + 1 << ": output " << ours.at(i) << ", editor "
                      << theirs.at(i) << " \"" << script.text.mid(theirs.at(i) - 1, 30).toStdString() << "\"";
      }
    }
  }
}
