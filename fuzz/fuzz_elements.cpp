// Arbitrary texts under the 56 element keys of the preferences (as a hand-edited preference file
// brings them), then the Elements dialog loaded, OK and its Undo on a main window with a script:
// nothing may crash or hang, and no code outside its range may reach the script editor's table.
#include <QApplication>
#include <QStandardPaths>
#include <cstdlib>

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
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  // Never destroyed: the fuzzer leaves through exit(), after which no Qt object may go.
  new QApplication(*argc, *argv);
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::startingUp = false;
  Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
  window = OutlineWindow::instance();
  window->setControls();
  window->NewFile();
  UndoableListbox* steps = window->OutlineList();
  {
    ScopedFlag bulk(Methods::ProcessingData);
    const QString text = QStringLiteral("INT. ROOM - DAY\rBOB\rHello.\r(aside)\rCUT TO:");
    const QString style = QStringLiteral(
        "1|000000000000011000000.000.00\u00AC17|000000000000031000000.000.00\u00AC21|000000000000051000002.502.25\u00AC"
        "28|000000000000041000000.000.00\u00AC36|000000000000261000000.000.00\u00AC");
    steps->setCell(0, StepRow::Script, text);
    steps->setCell(0, StepRow::ScriptStyle, style);
    steps->setListIndex(0);
  }
  window->setFieldsData(true, true);
  window->resetFieldsData();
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
