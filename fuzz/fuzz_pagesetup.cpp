// Arbitrary texts under the page setup and continued-label keys (as a hand-edited preference file
// or a damaged project brings them), then the Page Setup and Mores & Continueds dialogs loaded and
// confirmed on a main window with a script: nothing may crash, Page Setup either refuses with its
// message or gives the editors margins from a quarter inch to two and a half inches, and once its
// fields are normalised it always accepts.
#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "MainWindowHarness.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "dialogs/LayoutWindow.h"
#include "dialogs/MoreWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

OutlineWindow* window = nullptr;
int refusals = 0;

const char* const kKeys[] = {"TM",          "BM",          "LM",         "RM",           "USLetter",
                             "DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop",  "SceneContinueds",
                             "DBottomLabel", "DTopLabel",   "SBottomLabel", "STopLabel"};

void marginsWithinBounds(const CanvasField* editor) {
  for (const int margin : {editor->LeftMargin, editor->RightMargin, editor->TopMargin, editor->BottomMargin})
    if (margin < 18 || margin > 180) std::abort();
  if (editor->PageWidth != 612 && editor->PageWidth != 595) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  window = fuzzharness::startMainWindow(argc, argv, [](const Methods::MsgBoxRequest& r) {
    if (r.title == QLatin1String("Margin Value Invalid")) ++refusals;
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList texts = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split(QLatin1Char('\n'));
  PrefContainer& prefs = *App::instance()->mPrefs;
  for (int i = 0; i < int(std::size(kKeys)) && i < texts.size(); ++i)
    prefs.PutString(QString::fromLatin1(kKeys[i]), texts.at(i));

  refusals = 0;
  LayoutWindow* layout = LayoutWindow::instance();
  layout->OKButton_Action();
  if (layout->result() != QDialog::Accepted) {
    // Refused: with its message, and the fields' normal form is always accepted.
    if (refusals != 1) std::abort();
    layout->FormatFields(nullptr);
    layout->OKButton_Action();
    if (layout->result() != QDialog::Accepted) std::abort();
  }
  delete layout;
  marginsWithinBounds(window->ScriptField());
  marginsWithinBounds(window->TPField());

  MoreWindow* more = MoreWindow::instance();
  more->OKButton_Action();
  delete more;
  return 0;
}
