#include "MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QTest>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "editor/charProps.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ToolWindows.h"
#include "mainwindow/WindowMembers.h"
#include "undo/UndoableListbox.h"

namespace mainwindowtest {

void MainWindowTest::SetUp() {
  testsupport::loadKnownFonts();
  folders = std::make_unique<testsupport::TempFolders>();
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::startingUp = false;
  Methods::ProcessingData = false;
  Methods::ProjectModified = false;
  // The tip of the day has had its turn: a modal window nobody answers would stop the test.
  Methods::TipsDone = true;
  main = OutlineWindow::instance();
  list = main->OutlineList();
  if (start_.road != Road::Unshown) startWindow(start_);
}

void MainWindowTest::startWindow(const Start& start) {
  // A test may have ended the window to start another.
  main = OutlineWindow::instance();
  list = main->OutlineList();
  switch (start.road) {
    case Road::Unshown:
      return;
    case Road::Prepared:
      main->setControls();
      break;
    case Road::NewProject:
      ASSERT_TRUE(Methods::setFolders());
      Methods::Controls = true;
      main->setControls();
      main->NewFile();
      break;
    case Road::StartUp:
      App::instance()->mPrefs->PutBoolean(QStringLiteral("OpenLastProject"), false);
      main->startUpThread_Run();
      settle();
      // The dictionary and the thesaurus load aside; the test begins once that is over.
      ASSERT_TRUE(
          QTest::qWaitFor([this] { return main->spellThread()->runs() > 0 && !main->loadingDictionary; }, 20000));
      // The start-up keeps the tip for the first step added; the tests say when they want it.
      Methods::TipsDone = true;
      break;
  }
  if (start.content.isValid()) main->resizeContent(start.content.width(), start.content.height());
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  if (start.activate) {
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
  }
  QApplication::processEvents();
  // Nothing to save yet: what a test does is the first change.
  Methods::ProjectModified = false;
}

void MainWindowTest::TearDown() {
  OutlineWindow::destroy();
  main = nullptr;
  list = nullptr;
  Methods::Controls = false;
  Methods::ProjectModified = false;
  Methods::ProcessingData = false;
  Methods::startingUp = false;
  Methods::searching = false;
  Methods::FindOpen = false;
  Methods::SearchField = nullptr;
  Methods::SearchStartIndex = 0;
  Methods::NewSearch = false;
  Methods::FoundWord = false;
  Methods::gotDictionary = false;
  Methods::gotThesaurus = false;
  Methods::thesOpen = false;
  Methods::thesWord.clear();
  ToolWindows::reset();
  Methods::TipsDone = false;
  Methods::msgBoxHook = nullptr;
  Methods::setViews.clear();
  folders.reset();
  App::destroy();
}

void MainWindowTest::view(int v) {
  main->TabsPanel()->setValue(v);
  QApplication::processEvents();
}

void MainWindowTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
  QTest::keyClick(target, key, modifiers);
  settle();
}

void MainWindowTest::settle() {
  for (int i = 0; i < 20 && !main->pendingActions().isEmpty(); ++i) QTest::qWait(5);
  QApplication::processEvents();
}

void MainWindowTest::loadSteps(const std::vector<StepText>& rows) {
  Methods::ProcessingData = true;
  list->DeleteAllRows();
  int k = 0;
  for (const StepText& s : rows) {
    const int row = list->AddRow(QString::number(++k) + QLatin1Char('.'));
    list->setCell(row, StepRow::Title, QString::fromUtf8(s.title));
    list->setCell(row, StepRow::Outline, QString::fromUtf8(s.outline));
    list->setCell(row, StepRow::Script, QString::fromUtf8(s.script));
    list->setCell(row, StepRow::Notes, QString::fromUtf8(s.notes));
  }
  list->setListIndex(0);
  Methods::ProcessingData = false;
  main->loadStepEditors();
  main->setStepCanvas(1);
  main->ResetUndo();
  QApplication::processEvents();
}

QAction* MainWindowTest::item(const char* name) const {
  return main->findChild<QAction*>(QString::fromLatin1(name));
}

QList<const charProps*> paragraphRecords(const CanvasField* f) {
  QList<const charProps*> out{f->props.at(1).get()};
  for (int i = 1; i < f->Text.size(); ++i)
    if (f->Text.at(i - 1) == edittext::CR) out.append(f->props.at(i).get());
  return out;
}

QList<int> paragraphElements(const CanvasField* f) {
  QList<int> out;
  for (const charProps* r : paragraphRecords(f)) out.append(r->element);
  return out;
}

}  // namespace mainwindowtest
