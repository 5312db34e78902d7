// The generated screenplay split into steps at its scene headings and assembled as script content
// gives back the whole script, each record as the editor reads the same text and style string.
#include <gtest/gtest.h>

#include "../editor/LayoutTestSupport.h"
#include "AssemblyTestSupport.h"
#include "ScriptGenerator.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"

using namespace outputtest;
using output::OutputAssembly;

namespace {

// One step per scene: its paragraphs joined by breaks, each paragraph's run at the break that
// opens it (at 1 for the first).
void fillSteps(Project& project, const testsupport::GeneratedScript& script) {
  const QStringList runs = script.style.split(Sep, Qt::SkipEmptyParts);
  QString text, style;
  auto flush = [&] {
    if (text.isEmpty() && style.isEmpty()) return;
    project.addStep(QStringLiteral("Scene"), text, style);
    text.clear();
    style.clear();
  };
  for (int i = 0; i < script.paragraphs.size(); ++i) {
    const testsupport::ScriptParagraph& p = script.paragraphs.at(i);
    if (p.element == 1) flush();
    const QString flags = runs.at(i).mid(runs.at(i).indexOf(QLatin1Char('|')) + 1);
    if (!style.isEmpty()) text += CR;
    style += QString::number(text.isEmpty() ? 1 : int(text.size())) + QLatin1Char('|') + flags + Sep;
    text += p.text;
  }
  flush();
}

}  // namespace

TEST(ScriptAgreement, TheAssembledScriptHasTheEditorsRecords) {
  const testsupport::GeneratedScript script = testsupport::generateScript(150, 1);
  Project project;
  fillSteps(project, script);
  ASSERT_GT(project.steps->ListCount(), 50);

  LayoutField editor;
  openLayoutField(editor, true);
  editor.setTextAndStyle(script.text, script.style);
  ASSERT_EQ(editor.Text, script.text);

  for (OutputAssembly* m : {&PrintModule::output(), &ExportModule::output()}) {
    m->reset();
    m->options.clear();
    m->options.set(QStringLiteral("content"));
    m->options.set(QStringLiteral("layout"));
    m->action = QStringLiteral("Script");
    m->ticks.clear();
    m->source = project.source();
    m->buildOutlineData(StepRow::Script, 2);
    ASSERT_EQ(m->document.text, script.text);
    ASSERT_EQ(m->document.lastIndex(), int(script.text.size()));
    int mismatches = 0;
    for (int i = 1; i <= m->document.lastIndex() && mismatches < 5; ++i) {
      const charProps& out = *m->document.props.at(i);
      const charProps& ed = *editor.props.at(i);
      const bool style = out.bold == ed.bold && out.italic == ed.italic && out.underline == ed.underline &&
                         out.textcolor == ed.textcolor && out.strikeout == ed.strikeout && out.hasStyle == ed.hasStyle;
      const bool format = !ed.isLineBreak || (out.element == ed.element && out.alignment == ed.alignment &&
                                              out.spacebefore == ed.spacebefore && out.linespacing == ed.linespacing &&
                                              out.LM == ed.LM && out.RM == ed.RM);
      if (style && format && out.isLineBreak == ed.isLineBreak) continue;
      ++mismatches;
      ADD_FAILURE() << "record " << i << ": output " << flagsOf(out).toStdString() << ", editor "
                    << flagsOf(ed).toStdString();
    }
  }
}
