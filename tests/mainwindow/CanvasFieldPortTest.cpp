// The resets and the status bar reach a real editor control through its port.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "app/CanvasFieldPort.h"

using namespace servicetest;

namespace {

TEST(CanvasFieldPort, ResetsLandOnTheEditorsFields) {
  PrefContainer& prefs = freshPrefs();
  CanvasField script, titlePage;
  CanvasFieldPort scriptPort(&script), titlePagePort(&titlePage);
  PortScope scope;
  OutlineWindow::instance()->setEditorPort(EditorRole::Script, &scriptPort);
  OutlineWindow::instance()->setEditorPort(EditorRole::TitlePage, &titlePagePort);

  Methods::resetMargins();
  for (CanvasField* f : {&script, &titlePage}) {
    EXPECT_EQ(f->LeftMargin, 54);
    EXPECT_EQ(f->TopMargin, 54);
    EXPECT_EQ(f->BottomMargin, 63);
  }
  Methods::resetMoreContinued();
  EXPECT_TRUE(script.showSTop && script.numberContinueds && script.SmartBreaks);
  EXPECT_EQ(script.DBottomLabel, QStringLiteral("(MORE)"));
  script.sceneNumberBold = true;
  Methods::resetSceneNumbering(false);
  EXPECT_FALSE(script.sceneNumberBold);
  EXPECT_FLOAT_EQ(script.sceneNumberLM, 54.0f);
  Methods::resetHeaderFooter();
  EXPECT_EQ(script.HAlignment, 2);
  EXPECT_TRUE(script.ShowHeader);
  EXPECT_EQ(script.Header, QStringLiteral("<Page>."));

  prefs.PutString(QStringLiteral("DialogueLM"), QStringLiteral("9.99"));
  Methods::resetElements();
  EXPECT_EQ(script.elementDict.count(), 56);
  EXPECT_EQ(script.elementDict.value(QStringLiteral("DialogueLM")).toString(), QStringLiteral("2.50"));
  EXPECT_EQ(script.elementDict.value(QStringLiteral("TransitionAlignment")).toInt(), 2);
}

TEST(CanvasFieldPort, AnEditorThatIsGoneReadsAsDefaults) {
  auto* field = new CanvasField;
  field->Zoom = 2.0f;
  CanvasFieldPort port(field);
  EXPECT_DOUBLE_EQ(port.Zoom(), 2.0);
  delete field;
  EXPECT_DOUBLE_EQ(port.Zoom(), 1.0);
  port.setMargin(1, 2, 3, 4, true);  // nothing to set, no crash
}

}  // namespace
