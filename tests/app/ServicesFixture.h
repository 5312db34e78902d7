#pragma once
// Shared pieces of the application-service tests: a stand-in editor, a preference store, and a
// way to answer modal dialogs from inside their event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "app/App.h"
#include "app/EditorPort.h"
#include "app/Methods.h"
#include "mainwindow/OutlineWindow.h"
#include "TestSupport.h"

namespace servicetest {

// An editor that reports fixed facts and records what the services set on it.
struct FakeEditor : EditorPort {
  double zoom = 1.0;
  bool scriptFormat = false, readOnly = false;
  int selElement = 0;
  QString pageInfo = QStringLiteral("Page 1 of 1"), elementInfo = QStringLiteral("[Tab] Action");
  int textSize = 12, leftMargin = 90, rightMargin = 54;
  int margins[4] = {-1, -1, -1, -1};
  bool redrawn = false;
  QString header = QStringLiteral("untouched"), headerStyle, footer = QStringLiteral("untouched"), footerStyle;
  int elementTableLoads = 0;
  bool gotFlags = false, gotBreaks = false, gotNumbering = false;
  HeaderFooterFlags flags;
  PageBreaks breaks;
  SceneNumbering numbering;

  double Zoom() const override { return zoom; }
  bool ScriptFormat() const override { return scriptFormat; }
  bool ReadOnly() const override { return readOnly; }
  int SelElement() const override { return selElement; }
  QString getPageInfo() const override { return pageInfo; }
  QString getElementInfo() const override { return elementInfo; }
  int TextSize() const override { return textSize; }
  int LeftMargin() const override { return leftMargin; }
  int RightMargin() const override { return rightMargin; }
  void setMargin(int l, int r, int t, int b, bool redraw) override {
    margins[0] = l, margins[1] = r, margins[2] = t, margins[3] = b;
    redrawn = redraw;
  }
  void setHTextAndStyle(const QString& t, const QString& s) override { header = t, headerStyle = s; }
  void setFTextAndStyle(const QString& t, const QString& s) override { footer = t, footerStyle = s; }
  void setElementDictionary() override { ++elementTableLoads; }
  void setHeaderFooterFlags(const HeaderFooterFlags& f) override { flags = f, gotFlags = true; }
  void setPageBreaks(const PageBreaks& b) override { breaks = b, gotBreaks = true; }
  void setSceneNumbering(const SceneNumbering& n) override { numbering = n, gotNumbering = true; }
};

// A fresh preference store with every default.
inline PrefContainer& freshPrefs() {
  App* app = App::instance();
  app->mPrefs = app->MakePreferences();
  return *app->mPrefs;
}

using testsupport::whenModal;

// Ends the main window a test used, so every test starts without one.
struct PortScope {
  ~PortScope() {
    if (OutlineWindow::exists()) delete static_cast<QWidget*>(OutlineWindow::instance());
  }
};

}  // namespace servicetest
