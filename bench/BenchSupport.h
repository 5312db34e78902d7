#pragma once
// What the benchmark programs share: the screen fonts, the page of a script field, and a main
// that runs the benchmarks offscreen.
#include <QApplication>
#include <QFontDatabase>
#include <benchmark/benchmark.h>

#include "editor/CanvasField.h"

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

inline int runBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace benchsupport
