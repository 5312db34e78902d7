#pragma once
// The real main window for a test: known fonts, the user's folders in a temporary folder, fresh
// preferences, the window brought up by one of the program's roads and shown, and the program's
// shared state put back afterwards.

#include <QList>
#include <QSize>
#include <QString>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "TestSupport.h"

class CanvasField;
class OutlineWindow;
class QAction;
struct charProps;
class UndoableListbox;

namespace mainwindowtest {

// How the window comes to the screen.
enum class Road {
  // Made and left hidden: the test looks at it unshown and calls startWindow itself.
  Unshown,
  // As the start-up sequence leaves the frame (setControls), with no project in it.
  Prepared,
  // An untitled project with its one empty step (NewFile), the user's folders made and the
  // commands live: the window a writer types into.
  NewProject,
  // The program's own start-up sequence, its deferred actions run.
  StartUp,
};

struct Start {
  Start(Road road = Road::NewProject, QSize content = {}, bool activate = true)
      : road(road), content(content), activate(activate) {}
  Road road;
  // The content area's size; empty keeps the layout's.
  QSize content;
  // Made the active window, as a person's click makes it, and waited for.
  bool activate;
};

// One step's texts for MainWindowTest::loadSteps; the texts left out are empty.
struct StepText {
  const char* title;
  const char* outline = "";
  const char* script = "";
  const char* notes = "";
};

class MainWindowTest : public ::testing::Test {
 protected:
  explicit MainWindowTest(Start start = {}) : start_(start) {}

 public:
  void SetUp() override;
  void TearDown() override;
  // Brings the window up by the start's road and shows it; a failure to show stops the test.
  void startWindow(const Start& start);

  // Shows a view (0 Outline ... 5 Scratch Pad) and lets it settle.
  void view(int v);
  // A key as a person's key goes: to the widget that has the keyboard, through the shortcut map;
  // then the deferred actions it queued run.
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Waits for the queued deferred actions to run, then for the events they posted.
  void settle();
  // Loads the steps ("1.", "2.", ...) as a bulk operation loads them: step 1 selected with its
  // editors filled, and an empty history.
  void loadSteps(const std::vector<StepText>& rows);
  // A menu item or window action by its object name; null when there is none.
  QAction* item(const char* name) const;

  std::unique_ptr<testsupport::TempFolders> folders;
  OutlineWindow* main = nullptr;
  // The step list.
  UndoableListbox* list = nullptr;

 private:
  Start start_;
};

// The record holding each paragraph's format (the break before it, record 1 for the first), and
// each paragraph's element as those records give it.
QList<const charProps*> paragraphRecords(const CanvasField* f);
QList<int> paragraphElements(const CanvasField* f);

}  // namespace mainwindowtest
