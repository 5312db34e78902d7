// A font change of the Outline view goes through the step title and the outline text together;
// undoing or redoing it gives the title the outline text's zoom again.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoStack.h"

namespace {

using mainwindowtest::MainWindowTest;

class PairedFontUndo : public MainWindowTest {};

TEST_F(PairedFontUndo, TitleTakesTheOutlineZoomAfterUndoAndRedo) {
  view(0);
  CanvasField* title = main->TitleField();
  CanvasField* scene = main->SceneField();
  ASSERT_TRUE(title && scene);
  UndoStack& history = main->uMgr;
  const quint64 id = history.newChangeId();
  title->setFontAndSize(title->TextFont, title->TextSize + 2);
  history.actions.last()->changeId = id;
  scene->setFontAndSize(scene->TextFont, scene->TextSize + 2);
  history.actions.last()->changeId = id;
  // The zooms part afterwards: the outline text at 150 %, the title left at 50 %.
  scene->setZoom(1.5f);
  title->setZoom(0.5f);
  ASSERT_NE(title->Zoom, title->GetZoomValue(scene->Zoom));
  const int size = title->TextSize;

  history.Undo();
  EXPECT_EQ(title->TextSize, size - 2) << "both halves undone";
  EXPECT_FLOAT_EQ(title->Zoom, title->GetZoomValue(scene->Zoom));
  title->setZoom(0.5f);
  history.Redo();
  EXPECT_EQ(title->TextSize, size);
  EXPECT_FLOAT_EQ(title->Zoom, title->GetZoomValue(scene->Zoom));
}

}  // namespace
