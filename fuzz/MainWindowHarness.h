#pragma once
// The fuzz targets that press a dialog's OK on the real main window share its start: an offscreen
// application that is never destroyed (the fuzzer leaves through exit(), after which no Qt object
// may go), fresh preferences, message boxes answered unseen, and a five-paragraph script.
#include <QApplication>
#include <QStandardPaths>
#include <functional>

#include "app/App.h"
#include "app/Methods.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace fuzzharness {

inline OutlineWindow* startMainWindow(int* argc, char*** argv,
                                      std::function<void(const Methods::MsgBoxRequest&)> messages = {}) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);
  new QApplication(*argc, *argv);
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::startingUp = false;
  Methods::msgBoxHook = messages ? std::move(messages) : [](const Methods::MsgBoxRequest&) {};
  OutlineWindow* window = OutlineWindow::instance();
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
  return window;
}

}  // namespace fuzzharness
