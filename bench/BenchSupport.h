#pragma once
// What the benchmark programs share: the screen fonts, the page of a script field, the generated
// 150-page screenplay loaded into one, and a main that runs the benchmarks offscreen.
#include <QApplication>
#include <QFontDatabase>
#include <QStandardPaths>
#include <benchmark/benchmark.h>

#include "ScriptGenerator.h"
#include "app/App.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace benchsupport {

// Layout figures depend on the font: load the screen faces explicitly.
inline void addScreenFonts() {
  for (const char* file : {"opentype/courier-prime/Courier Prime.otf", "opentype/courier-prime/Courier Prime Bold.otf",
                           "opentype/courier-prime/Courier Prime Italic.otf",
                           "opentype/courier-prime/Courier Prime Bold Italic.otf"})
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/fonts/") + QLatin1String(file));
}

// A script in page view on a Courier 12 page with one-inch top and bottom margins.
inline void setScriptPage(CanvasField& f) {
  f.Multiline = f.PrintWrap = f.PageView = f.ScriptFormat = f.SmartBreaks = f.Styled = true;
  f.TextFont = QStringLiteral("Courier");
  f.TextSize = 12;
  f.TopMargin = f.BottomMargin = 72;
  f.LeftMargin = f.RightMargin = 18;
}

// The editor's inner steps the benchmarks time directly.
class BenchField : public CanvasField {
 public:
  using CanvasField::getLastLineOfPage;
  using CanvasField::getLine;
  using CanvasField::nLines;
  using CanvasField::Redraw;
  using CanvasField::validScroll;
  using CanvasField::wrapText;
};

// A script page 700 x 800 pixels (unless sized already) holding the generated 150-page
// screenplay, with a vertical scroll bar over all its lines when asked for.
inline void load150Pages(CanvasField& f, bool scrollBar) {
  addScreenFonts();
  setScriptPage(f);
  if (scrollBar) f.myVerticalScrollbar = new VerticalScrollbar(&f);
  if (!f.testAttribute(Qt::WA_Resized)) f.resize(700, 800);
  f.Event_Open();
  testsupport::loadScript(f, testsupport::generateScript(150, 1));
  if (scrollBar) f.myVerticalScrollbar->setMaximum(f.lines);
}

// The real main window, shown, with the generated 150-page screenplay as its one step's script;
// made once per program.
inline OutlineWindow* mainWindowWith150Pages() {
  static OutlineWindow* main = [] {
    // Dialogs' OK may write the preference file: a test location, never the user's own.
    QStandardPaths::setTestModeEnabled(true);
    addScreenFonts();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::startingUp = false;
    OutlineWindow* w = OutlineWindow::instance();
    w->setControls();
    w->NewFile();
    w->show();
    const testsupport::GeneratedScript script = testsupport::generateScript(150, 1);
    UndoableListbox* steps = w->OutlineList();
    {
      ScopedFlag bulk(Methods::ProcessingData);
      steps->setCell(0, StepRow::Script, script.text);
      steps->setCell(0, StepRow::ScriptStyle, script.style);
      steps->setListIndex(0);
    }
    w->setFieldsData(true, true);
    w->resetFieldsData();
    QCoreApplication::processEvents();
    return w;
  }();
  return main;
}

inline int runBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchsupport
