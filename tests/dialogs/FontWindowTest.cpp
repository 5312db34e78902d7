// Font & View Options over the real main window: what it reads from each view, what OK applies
// and stores, that unchanged fonts record nothing, the Outline view's paired undo, the scratch
// pad's two formats, stored zooms that are not numbers, and Cancel.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/CustomSlider.h"
#include "dialogs/FontWindow.h"
#include "editor/CanvasField.h"
#include "../mainwindow/MainWindowFixture.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoStack.h"

namespace {

using mainwindowtest::MainWindowTest;

class FontWindowTest : public MainWindowTest {
 protected:
  void TearDown() override {
    if (FontWindow::exists()) delete FontWindow::instance();
    MainWindowTest::TearDown();
  }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }
  int fontChanges() const {
    int n = 0;
    for (const auto& a : main->uMgr.actions) n += a->menuText == QLatin1String("Font Change");
    return n;
  }
  // Format > Font & Zoom, answered on the shown dialog.
  void fontDialog(std::function<void(FontWindow*)> answer) {
    bool shown = false;
    testsupport::whenModal([&](QWidget* w) {
      auto* d = qobject_cast<FontWindow*>(w);
      ASSERT_NE(d, nullptr);
      shown = true;
      answer(d);
    });
    item("FormatFontZoom")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(FontWindow::exists());
  }
  static void slideTo(QSlider* slider, int value) {
    slider->setFocus();
    while (slider->value() < value) QTest::keyClick(slider, Qt::Key_Right);
    while (slider->value() > value) QTest::keyClick(slider, Qt::Key_Left);
  }
};

TEST_F(FontWindowTest, ASizeOffTheListShowsTwelveAndOKSetsIt) {
  view(1);
  CanvasField* script = main->ScriptField();
  script->TextSize = 13;
  const int before = fontChanges();
  QString heading, sample;
  fontDialog([&](FontWindow* d) {
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Font & View Options"));
    EXPECT_EQ(d->size(), QSize(398, 298));
    EXPECT_EQ(d->SizeMenu->currentText(), QStringLiteral("12"));
    EXPECT_EQ(d->SizeMenu->count(), 11);
    EXPECT_EQ(d->FontMenu->currentText(), script->TextFont);
    EXPECT_EQ(d->FontMenu->count(), Methods::FontsArray.size());
    EXPECT_EQ(d->ZoomSlider->value(), std::lround(script->Zoom * 100));
    heading = d->ViewLabel->text();
    sample = d->PreviewCanvas->Text;
    QTest::mouseClick(d->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(heading, QStringLiteral("Script View: Magnification %1%").arg(std::lround(script->Zoom * 100)));
  EXPECT_EQ(sample, QStringLiteral("INT. BAR - DAY\r\rJack enters the bar and looks around."));
  EXPECT_EQ(script->TextSize, 12);
  EXPECT_EQ(fontChanges(), before + 1);
}

TEST_F(FontWindowTest, UnchangedFontRecordsNothingButTheZoomIsAppliedAndStored) {
  view(1);
  CanvasField* script = main->ScriptField();
  script->setZoom(1.0f);
  main->fileScriptZoom = QStringLiteral("150%");
  const QString font = script->TextFont;
  const int size = script->TextSize;
  const int before = main->uMgr.actions.size();
  QString heading, tip;
  fontDialog([&](FontWindow* d) {
    slideTo(d->ZoomSlider, 125);
    heading = d->ViewLabel->text();
    tip = d->ZoomSlider->toolTip();
    EXPECT_FLOAT_EQ(d->PreviewCanvas->Zoom, 1.25f);
    QTest::keyClick(d, Qt::Key_Return);
  });
  EXPECT_EQ(heading, QStringLiteral("Script View: Magnification 125%"));
  EXPECT_EQ(tip, QStringLiteral("125%"));
  EXPECT_EQ(main->uMgr.actions.size(), before);
  EXPECT_EQ(script->TextFont, font);
  EXPECT_EQ(script->TextSize, size);
  EXPECT_FLOAT_EQ(script->Zoom, 1.25f);
  EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptZoom")), QStringLiteral("125%"));
  EXPECT_TRUE(main->fileScriptZoom.isEmpty());
}

TEST_F(FontWindowTest, TheOutlineViewsTwoFontChangesUndoAsOne) {
  view(0);
  CanvasField* title = main->TitleField();
  CanvasField* scene = main->SceneField();
  const int titleSize = title->TextSize, sceneSize = scene->TextSize;
  const int before = fontChanges();
  QString sample;
  fontDialog([&](FontWindow* d) {
    sample = d->PreviewCanvas->Text;
    d->SizeMenu->setFocus();
    const int start = d->SizeMenu->currentIndex();
    QTest::keyClick(d->SizeMenu, Qt::Key_Down);
    EXPECT_EQ(d->SizeMenu->currentIndex(), start + 1);
    QTest::mouseClick(d->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(sample, QStringLiteral("This is some sample text using the current settings.\r\r"
                                   "The zoom value you select does not affect print and export."));
  EXPECT_EQ(fontChanges(), before + 2);
  EXPECT_EQ(title->TextSize, scene->TextSize);
  EXPECT_NE(scene->TextSize, sceneSize);
  EXPECT_EQ(prefs().GetString(QStringLiteral("OutlineZoom")), QStringLiteral("%1%").arg(std::lround(scene->Zoom * 100)));
  item("EditUndo")->trigger();
  EXPECT_EQ(title->TextSize, titleSize);
  EXPECT_EQ(scene->TextSize, sceneSize);
  item("EditRedo")->trigger();
  EXPECT_EQ(title->TextSize, scene->TextSize);
  EXPECT_NE(scene->TextSize, sceneSize);
}

TEST_F(FontWindowTest, TheScratchPadsTwoFormatsKeepTheirOwnZoomAndFont) {
  view(5);
  CanvasField* pad = main->ScratchPadField();
  ASSERT_FALSE(pad->ScriptFormat);
  // A stored zoom that is not a number shows at the slider's low end; OK stores a percentage.
  prefs().PutString(QStringLiteral("ScratchPadZoom"), QStringLiteral("Page Width"));
  main->ScratchPadFont = QStringLiteral("No Such Font");
  main->ScratchPadFontSize = 14;
  QString chosen;
  fontDialog([&](FontWindow* d) {
    EXPECT_EQ(d->ZoomSlider->value(), d->ZoomSlider->minimum());
    EXPECT_EQ(d->ViewLabel->text(), QStringLiteral("Scratch Pad View: Magnification 50%"));
    EXPECT_EQ(d->SizeMenu->currentText(), QStringLiteral("14"));
    // A font that is not installed: Arial, else the Times font, else System.
    const int fallback = Methods::ArialIndex >= 0 ? Methods::ArialIndex
                         : Methods::TimesIndex >= 0 ? Methods::TimesIndex
                                                    : Methods::SystemIndex;
    if (fallback >= 0) {
      EXPECT_EQ(d->FontMenu->currentIndex(), fallback);
    }
    chosen = d->FontMenu->currentText();
    QTest::mouseClick(d->OKButton, Qt::LeftButton);
  });
  EXPECT_EQ(prefs().GetString(QStringLiteral("ScratchPadZoom")), QStringLiteral("50%"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("ScratchPadScriptZoom")), QStringLiteral("100%"));
  EXPECT_EQ(main->ScratchPadFont, chosen);
  EXPECT_EQ(main->ScratchPadFontSize, 14);
  EXPECT_TRUE(main->ScratchPadScriptFont != chosen || main->ScratchPadScriptFontSize != 14);
}

TEST_F(FontWindowTest, CancelAfterTryingChangesNothing) {
  view(2);
  CanvasField* notes = main->NotesField();
  const QString font = notes->TextFont;
  const int size = notes->TextSize;
  const float zoom = notes->Zoom;
  const int before = main->uMgr.actions.size();
  const QString stored = prefs().GetString(QStringLiteral("NotesZoom"));
  fontDialog([&](FontWindow* d) {
    slideTo(d->ZoomSlider, 200);
    d->SizeMenu->setFocus();
    QTest::keyClick(d->SizeMenu, Qt::Key_Down);
    EXPECT_EQ(d->ViewLabel->text(), QStringLiteral("Notes View: Magnification 200%"));
    QTest::mouseClick(d->CancelButton, Qt::LeftButton);
  });
  EXPECT_EQ(notes->TextFont, font);
  EXPECT_EQ(notes->TextSize, size);
  EXPECT_FLOAT_EQ(notes->Zoom, zoom);
  EXPECT_EQ(main->uMgr.actions.size(), before);
  EXPECT_EQ(prefs().GetString(QStringLiteral("NotesZoom")), stored);
}

TEST(FontWindowZoomText, LeadingNumberOrZero) {
  const std::pair<const char*, double> cases[] = {
      {"125%", 125}, {"100", 100}, {"87.5%", 87.5}, {"Page Width", 0}, {"", 0}, {"%%", 0}, {" 90 %", 90}};
  for (const auto& [text, number] : cases) EXPECT_DOUBLE_EQ(FontWindow::zoomNumber(QString::fromLatin1(text)), number) << text;
}

}  // namespace
