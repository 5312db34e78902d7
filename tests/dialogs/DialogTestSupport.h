#pragma once
// A fixture for one dialog on its own: fresh settings in temporary folders, messages recorded
// instead of shown, and the dialog opened as its command leaves it, shown and active (not modal,
// so the test can type into it). The dialog is deleted after each test.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "platform/Keyboard.h"

template <class W>
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folders = std::make_unique<testsupport::TempFolders>();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    Methods::ProjectModified = false;
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages << r.title + QLatin1Char('|') + r.explanation; };
  }
  void TearDown() override {
    if (W::exists()) delete W::instance();
    Methods::msgBoxHook = nullptr;
    Methods::ProjectModified = false;
    Keyboard::clear();
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }

  W* open() {
    w = W::instance();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    return w;
  }

  std::unique_ptr<testsupport::TempFolders> folders;
  W* w = nullptr;
  QStringList messages;
};
