// The zoom of the main window's views: the settings' zooms, a project's own zooms, "Page Width"
// refitted as the window changes size, and the views laid out again when shown after a resize.
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "project/ProjectWindow.h"

namespace {

using mainwindowtest::MainWindowTest;

PrefContainer& prefs() { return *App::prefs(); }
void setting(const char* key, const char* value) { prefs().PutString(QString::fromLatin1(key), QString::fromLatin1(value)); }

class Zoom : public MainWindowTest {
 protected:
  // The script page with its border: 8.5 inches and two and a half borders of 10 pixels.
  static constexpr int kLetterRoom = 637;
  static float pageWidth(int width, int room = kLetterRoom) { return float(double(width) / room); }
  // A size change as the window system makes it, with the "Resized" that follows the last step.
  void resizeTo(int width, int height) {
    main->resizeContent(width, height);
    QTest::qWait(80);
    QApplication::processEvents();
  }
  // What the status bar's zoom section says.
  QString shownZoom() const {
    const StatusBarClass* bar = main->StatusBar();
    for (int i = 1; i <= bar->sectionCount(); ++i)
      if (bar->section(i).helpTag == QLatin1String("Change Zoom")) return bar->section(i).label;
    return QString();
  }
  // Each editor's zoom is the one expected, as far as a single-precision factor tells.
  void expectZooms(const std::vector<float>& expected) const {
    const std::vector<float> actual = zooms();
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_FLOAT_EQ(actual[i], expected[i]) << "editor " << i;
  }
  // The zoom of every view's editors, the scratch pad's title included.
  std::vector<float> zooms() const {
    std::vector<float> out;
    for (const CanvasField* e : {main->TitleField(), main->SceneField(), main->ScriptField(), main->NotesField(),
                                 main->GlossaryField(), main->TPField(), main->ScratchPadField(), main->SPTitleField()})
      out.push_back(e->Zoom);
    return out;
  }
};

TEST_F(Zoom, PageWidthFitsTheScriptPageAndItsBorderToTheScriptEditor) {
  CanvasField* script = main->ScriptField();
  ASSERT_EQ(script->width(), 507);
  ASSERT_EQ(script->PageWidth, 612);
  ASSERT_EQ(script->BorderOffset, 10);
  setting("ScriptZoom", "Page Width");
  setting("TitlePageZoom", "Page Width");
  main->updateZoom(true, QString());
  EXPECT_FLOAT_EQ(script->Zoom, 507.0f / 637.0f);
  // The title page takes the script editor's factor, whatever its own page.
  main->TPField()->PageWidth = 500;
  main->updateZoom(false, QString());
  EXPECT_FLOAT_EQ(main->TPField()->Zoom, 507.0f / 637.0f);
  // An A4 page is 595 pixels wide.
  script->PageWidth = 595;
  main->updateZoom(false, QString());
  EXPECT_FLOAT_EQ(script->Zoom, pageWidth(507, 620));
  script->PageWidth = 612;
  // The status bar shows the zoom of the view in front.
  view(1);
  main->updateZoom(false, QString());
  EXPECT_EQ(shownZoom(), QStringLiteral("80%"));
  // A window as much wider as the script editor lacks for its page shows the page at 100 %.
  resizeTo(780 + kLetterRoom - 507, 525);
  ASSERT_EQ(script->width(), kLetterRoom);
  EXPECT_FLOAT_EQ(script->Zoom, 1.0f);
  EXPECT_EQ(shownZoom(), QStringLiteral("100%"));
}

// Each of the seven settings zooms its own editors, the scratch pad's by the layout of its note;
// the note's one-line title is never zoomed.
TEST_F(Zoom, EachViewTakesTheZoomOfItsSetting) {
  setting("OutlineZoom", "75%");
  setting("ScriptZoom", "125%");
  setting("NotesZoom", "150%");
  setting("GlossaryZoom", "200%");
  setting("TitlePageZoom", "50%");
  setting("ScratchPadZoom", "80%");
  setting("ScratchPadScriptZoom", "110%");
  main->updateZoom(true, QString());
  expectZooms(std::vector<float>({0.75f, 0.75f, 1.25f, 1.5f, 2.0f, 0.5f, 0.8f, 1.0f}));
  main->ScratchPadField()->ScriptFormat = true;
  main->updateZoom(true, QString());
  EXPECT_FLOAT_EQ(main->ScratchPadField()->Zoom, 1.1f);
  main->ScratchPadField()->ScriptFormat = false;
  view(2);
  EXPECT_EQ(shownZoom(), QStringLiteral("150%"));
}

// A zoom text that gives no zoom an editor can show reads as 100 %, never as the smallest zoom.
TEST_F(Zoom, AZoomOf0OrBelowOrNoNumberIsRead100Percent) {
  struct Case {
    const char* text;
    float factor;
  } cases[] = {{"", 1.0f},     {"abc", 1.0f},   {"0%", 1.0f},     {"-50%", 1.0f},  {"Page Width", 1.0f},
               {"nan%", 1.0f}, {"1e400%", 1.0f}, {"10%", 1.0f},    {"400%", 1.0f},  {"25%", 0.25f},
               {"300%", 3.0f}, {"66.5%", 0.665f}, {"125", 1.25f},  {"150%%", 1.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    main->NotesField()->setZoom(2.0f);
    setting("NotesZoom", c.text);
    main->updateZoom(true, QString());
    EXPECT_FLOAT_EQ(main->NotesField()->Zoom, c.factor);
  }
  // A plain note has no page: "Page Width" means nothing to it.
  setting("ScratchPadZoom", "Page Width");
  main->ScratchPadField()->setZoom(2.0f);
  main->updateZoom(true, QString());
  EXPECT_FLOAT_EQ(main->ScratchPadField()->Zoom, 1.0f);
}

// A project's settings section zooms all seven views and leaves the window the three zooms a
// project keeps; a new project goes back to the settings for every view.
TEST_F(Zoom, AProjectsZoomsApplyAndANewProjectGoesBackToTheSettings) {
  setting("ScriptZoom", "110%");
  main->ScratchPadField()->ScriptFormat = true;
  main->updateZoom(true, QStringLiteral("150%\tPage Width\t75%\t\t125%\t90%\t\t1\t1\t253227192\t"));
  expectZooms(std::vector<float>({1.5f, 1.5f, pageWidth(507), 0.75f, 1.0f, 1.25f, 1.0f, 1.0f}));
  EXPECT_EQ(main->fileScriptZoom, QStringLiteral("Page Width"));
  EXPECT_EQ(main->fileTitlePageZoom, QStringLiteral("125%"));
  EXPECT_EQ(main->fileScratchPadZoom, QStringLiteral("90%"));
  EXPECT_EQ(main->fileScratchPadScriptZoom, QString());
  // A resize refits the project's page-width script; the percent zooms stay.
  main->updateZoom(false, QString());
  expectZooms(std::vector<float>({1.5f, 1.5f, pageWidth(507), 0.75f, 1.0f, 1.25f, 1.0f, 1.0f}));
  main->ScratchPadField()->ScriptFormat = false;
  main->NewFile();
  EXPECT_TRUE(main->fileScriptZoom.isEmpty());
  EXPECT_TRUE(main->fileTitlePageZoom.isEmpty());
  EXPECT_TRUE(main->fileScratchPadZoom.isEmpty());
  expectZooms(std::vector<float>({1.0f, 1.0f, 1.1f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f}));
}

// Opened from its file, a project's "125%" for the script wins over a "Page Width" setting and
// stays through resizes; a project's "Page Width" is refitted at every step, and a view zoomed by
// percent is not touched by them.
TEST_F(Zoom, AProjectsOwnZoomWinsOverTheSettingAndSurvivesResizes) {
  QDir dir(folders->documents());
  auto saveWith = [&](const char* scriptZoom, const QString& name) {
    setting("ScriptZoom", scriptZoom);
    setting("NotesZoom", "150%");
    QString error;
    const QString file = dir.filePath(name);
    EXPECT_TRUE(Methods::WriteProjectFile(file, &error)) << error.toStdString();
    return file;
  };
  const QString percent = saveWith("125%", QStringLiteral("Percent.twk"));
  const QString fitted = saveWith("Page Width", QStringLiteral("Fitted.twk"));
  CanvasField* script = main->ScriptField();

  setting("ScriptZoom", "Page Width");
  Methods::OpenOutline(percent, QStringLiteral("Menu"));
  EXPECT_EQ(main->fileScriptZoom, QStringLiteral("125%"));
  EXPECT_FLOAT_EQ(script->Zoom, 1.25f);
  view(1);
  for (const QSize size : {QSize(900, 600), QSize(1000, 700), QSize(820, 560)}) {
    resizeTo(size.width(), size.height());
    EXPECT_FLOAT_EQ(script->Zoom, 1.25f) << size.width();
  }

  setting("ScriptZoom", "100%");
  Methods::OpenOutline(fitted, QStringLiteral("Menu"));
  EXPECT_EQ(main->fileScriptZoom, QStringLiteral("Page Width"));
  view(1);
  EXPECT_FLOAT_EQ(script->Zoom, pageWidth(script->width()));
  EXPECT_FLOAT_EQ(main->NotesField()->Zoom, 1.5f);
  for (const QSize size : {QSize(1000, 700), QSize(780, 525)}) {
    resizeTo(size.width(), size.height());
    EXPECT_FLOAT_EQ(script->Zoom, pageWidth(script->width())) << size.width();
    EXPECT_FLOAT_EQ(main->NotesField()->Zoom, 1.5f);
  }
}

// The title page at page width follows the window while it shows, where the script editor's
// page is hidden and keeps its old size: it takes the width the script editor would have.
TEST_F(Zoom, TheTitlePageRefitsWhileTheScriptPageIsHidden) {
  setting("TitlePageZoom", "Page Width");
  view(4);
  main->updateZoom(true, QString());
  CanvasField* tp = main->TPField();
  CanvasField* script = main->ScriptField();
  // The divider is closed on the title page: the views take the whole window.
  const int hidden = script->width();
  ASSERT_GT(tp->width(), hidden);
  EXPECT_FLOAT_EQ(tp->Zoom, pageWidth(tp->width()));
  resizeTo(1000, 700);
  ASSERT_EQ(script->width(), hidden);  // its page is not in front: not resized
  EXPECT_FLOAT_EQ(tp->Zoom, pageWidth(tp->width()));
}

// Only page-width editors refit on a resize; the others keep their layout, and the focus goes
// back to the editor that had it.
TEST_F(Zoom, ARefitWithoutPageWidthChangesNoZoomAndKeepsTheFocus) {
  view(2);
  main->NotesField()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField.data(), main->NotesField());
  main->ScriptField()->setZoom(1.5f);
  main->NotesField()->setZoom(0.5f);
  const std::vector<float> before = zooms();
  main->updateZoom(false, QString());
  EXPECT_EQ(zooms(), before);
  EXPECT_EQ(QApplication::focusWidget(), main->NotesField());
  EXPECT_EQ(shownZoom(), QStringLiteral("50%"));
  // Zooming every view hands the focus from editor to editor; it ends where it was.
  setting("ScriptZoom", "Page Width");
  main->updateZoom(true, QString());
  EXPECT_EQ(QApplication::focusWidget(), main->NotesField());
}

// A view hidden through a resize is laid out for the new size when it is next shown, once.
TEST_F(Zoom, AViewShownAfterAResizeIsLaidOutForTheNewSizeOnce) {
  EXPECT_FALSE(main->resizeDict.has_value());
  main->checkResize();
  EXPECT_FALSE(main->resizeDict.has_value());  // never resized: nothing to do
  view(0);
  resizeTo(1000, 700);
  ASSERT_TRUE(main->resizeDict.has_value());
  EXPECT_TRUE(main->resizeDict->value(0));
  for (int v = 1; v <= 5; ++v) EXPECT_FALSE(main->resizeDict->value(v, true)) << v;
  const int before = main->NotesField()->width();
  view(2);
  EXPECT_TRUE(main->resizeDict->value(2));
  EXPECT_GT(main->NotesField()->width(), before);
  view(0);
  view(2);
  EXPECT_TRUE(main->resizeDict->value(2));
  EXPECT_FALSE(main->resizeDict->value(1));
}

}  // namespace
