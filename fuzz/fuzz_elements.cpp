// Arbitrary texts under the 56 element keys of the preferences (as a hand-edited preference file
// brings them), then the Elements dialog loaded, OK and its Undo on a main window with a script:
// nothing may crash or hang, and no code outside its range may reach the script editor's table.
#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

#include "MainWindowHarness.h"
#include "app/App.h"
#include "app/ElementSettings.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "dialogs/ElementWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

OutlineWindow* window = nullptr;

void codesInRange(const CanvasField* editor) {
  for (int e = 0; e < ElementSettings::kElements; ++e)
    for (int k = 0; k < ElementSettings::kCodes; ++k) {
      const QVariant v = editor->elementDict.value(ElementSettings::key(e, k));
      const double code = v.typeId() == QMetaType::QString ? CanvasField::leadingNumber(v.toString()) : v.toDouble();
      if (!ElementSettings::codeInRange(k, int(code)) || code != int(code)) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  window = fuzzharness::startMainWindow(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QStringList texts = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size)).split(QLatin1Char('\n'));
  PrefContainer& prefs = *App::instance()->mPrefs;
  ElementSettings::putDefaults(prefs);
  int i = 0;
  for (int e = 0; e < ElementSettings::kElements; ++e)
    for (int p = 0; p < ElementSettings::kProperties && i < texts.size(); ++p)
      prefs.PutString(ElementSettings::key(e, p), texts.at(i++));
  ElementWindow* dialog = ElementWindow::instance();
  dialog->OKButton_Action();
  delete dialog;
  codesInRange(window->ScriptField());
  window->uMgr.Undo();
  codesInRange(window->ScriptField());
  window->uMgr.Reset();
  return 0;
}
