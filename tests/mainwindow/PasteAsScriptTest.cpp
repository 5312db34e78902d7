// Edit > Paste As Script on the real main window: the command queues its deferred action, which
// pastes the clipboard's screenplay into the script editor as paragraphs of their elements.
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "MainWindowFixture.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"

namespace {

using mainwindowtest::MainWindowTest;

TEST_F(MainWindowTest, PasteAsScriptFromTheEditMenuPastesIntoTheScript) {
  view(1);
  CanvasField* script = main->ScriptField();
  script->setFocus(Qt::OtherFocusReason);
  ASSERT_TRUE(script->Text.isEmpty());
  ImportModule::lastElement = 0;
  QGuiApplication::clipboard()->setText(QStringLiteral("INT. KITCHEN - NIGHT\n\nJOHN\n(quietly)\nI never said that.\n"));
  QAction* command = item("EditPasteAsScript");
  ASSERT_NE(command, nullptr);
  command->trigger();
  settle();
  EXPECT_EQ(script->Text.split(QChar(13)),
            (QStringList{"INT. KITCHEN - NIGHT", "JOHN", "(quietly)", "I never said that."}));
  QList<int> elements;
  for (int p = 1; p <= script->propsUBound(); ++p)
    if (script->props.at(p)->isLineBreak) elements << script->props.at(p)->element;
  EXPECT_EQ(elements, (QList<int>{1, 3, 4, 5}));
  EXPECT_TRUE(Methods::Controls);
  // One step on the window's history: Undo takes the whole paste back.
  main->uMgr.Undo();
  EXPECT_TRUE(script->Text.isEmpty());
}

}  // namespace
