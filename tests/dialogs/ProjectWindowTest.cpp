// Options > Project Info over the real main window: what OK, Cancel and the close box leave in the
// project's texts, the fields' Return and Tab moves, the wheel and the dialog's own undo.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>

#include "../mainwindow/MainWindowFixture.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "dialogs/ProjectWindow.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"

namespace {

using mainwindowtest::MainWindowTest;

QString* const kGlobals[] = {&Methods::ProjectTitle, &Methods::Author, &Methods::CreationDate, &Methods::Copyright,
                            &Methods::Genre,        &Methods::Theme,  &Methods::Logline};

class ProjectWindowTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    const char* values[] = {"Night Train", "A. Writer", "May 2026", "2026", "Thriller", "Trust", "Two strangers."};
    for (int i = 0; i < 7; ++i) *kGlobals[i] = QString::fromLatin1(values[i]);
    Methods::ProjectModified = false;
  }
  void TearDown() override {
    if (ProjectWindow::exists()) delete ProjectWindow::instance();
    for (QString* g : kGlobals) g->clear();
    Keyboard::clear();
    MainWindowTest::TearDown();
  }
  ProjectWindow* open() {
    w = ProjectWindow::instance();
    w->show();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    return w;
  }
  QStringList globals() const {
    QStringList out;
    for (QString* g : kGlobals) out << *g;
    return out;
  }
  void typeInto(CanvasField* f, const QString& text) {
    f->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    f->setSelection(1, int(f->Text.size()), true);
    QTest::keyClick(f, Qt::Key_Backspace);
    QTest::keyClicks(f, text);
  }
  void gone() {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  ProjectWindow* w = nullptr;
};

TEST_F(ProjectWindowTest, TheMenuCommandOpensItLoadedWithTheTitleFocused) {
  QStringList shown;
  QWidget* focused = nullptr;
  testsupport::whenModal([&](QWidget* dialog) {
    auto* d = qobject_cast<ProjectWindow*>(dialog);
    ASSERT_NE(d, nullptr);
    for (CanvasField* f : d->fields()) shown << f->Text;
    focused = QApplication::focusWidget();
    EXPECT_EQ(focused, d->TitleField);
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Project Info"));
    EXPECT_EQ(d->size(), QSize(450, 460));
    QTest::mouseClick(d->CancelButton, Qt::LeftButton);
  });
  item("OptionsProjectInfo")->trigger();
  settle();
  EXPECT_EQ(shown, globals());
  gone();
  EXPECT_FALSE(ProjectWindow::exists());
}

TEST_F(ProjectWindowTest, OkTrimsAndStoresAndMarksTheProjectEvenUnedited) {
  open();
  QTest::mouseClick(w->OKButton, Qt::LeftButton);
  gone();
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_FALSE(ProjectWindow::exists());

  Methods::ProjectModified = false;
  open();
  typeInto(w->TitleField, QStringLiteral("  Day Train \t"));
  typeInto(w->AuthorField, QStringLiteral("   "));
  w->LoglineField->setText(QStringLiteral("  One.\rTwo  words.\r"), true);
  QTest::mouseClick(w->OKButton, Qt::LeftButton);
  gone();
  EXPECT_EQ(Methods::ProjectTitle, QStringLiteral("Day Train"));
  EXPECT_EQ(Methods::Author, QString());
  EXPECT_EQ(Methods::Logline, QStringLiteral("One.\rTwo  words."));
  EXPECT_EQ(Methods::Genre, QStringLiteral("Thriller"));
  EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(ProjectWindowTest, CancelEscapeAndTheCloseBoxChangeNothing) {
  const QStringList before = globals();
  const std::pair<const char*, std::function<void(ProjectWindow*)>> ways[] = {
      {"Cancel", [](ProjectWindow* d) { QTest::mouseClick(d->CancelButton, Qt::LeftButton); }},
      {"Escape", [](ProjectWindow* d) { QTest::keyClick(d->GenreField, Qt::Key_Escape); }},
      {"close box", [](ProjectWindow* d) { d->close(); }},
  };
  for (const auto& [name, close] : ways) {
    open();
    for (CanvasField* f : w->fields()) typeInto(f, QStringLiteral("changed"));
    close(w);
    gone();
    EXPECT_FALSE(ProjectWindow::exists()) << name;
    EXPECT_EQ(globals(), before) << name;
    EXPECT_FALSE(Methods::ProjectModified) << name;
  }
}

TEST_F(ProjectWindowTest, ReturnAndTabMoveAlongTheFields) {
  open();
  struct Case {
    CanvasField* ProjectWindow::*from;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    CanvasField* ProjectWindow::*to;
  } cases[] = {
      {&ProjectWindow::TitleField, Qt::Key_Return, {}, &ProjectWindow::AuthorField},
      {&ProjectWindow::AuthorField, Qt::Key_Return, {}, &ProjectWindow::DateField},
      {&ProjectWindow::DateField, Qt::Key_Return, {}, &ProjectWindow::CopyrightField},
      {&ProjectWindow::CopyrightField, Qt::Key_Return, {}, &ProjectWindow::GenreField},
      {&ProjectWindow::GenreField, Qt::Key_Return, {}, &ProjectWindow::ThemeField},
      {&ProjectWindow::ThemeField, Qt::Key_Return, {}, &ProjectWindow::LoglineField},
      {&ProjectWindow::TitleField, Qt::Key_Tab, {}, &ProjectWindow::AuthorField},
      {&ProjectWindow::ThemeField, Qt::Key_Tab, {}, &ProjectWindow::LoglineField},
      {&ProjectWindow::ThemeField, Qt::Key_Backtab, Qt::ShiftModifier, &ProjectWindow::GenreField},
      {&ProjectWindow::LoglineField, Qt::Key_Tab, {}, &ProjectWindow::TitleField},
      {&ProjectWindow::LoglineField, Qt::Key_Backtab, Qt::ShiftModifier, &ProjectWindow::ThemeField},
      {&ProjectWindow::LoglineField, Qt::Key_Return, {}, &ProjectWindow::LoglineField},
  };
  for (const Case& c : cases) {
    CanvasField* from = w->*c.from;
    from->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const QString before = from->Text;
    QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
    QApplication::processEvents();
    Keyboard::clear();
    EXPECT_EQ(QApplication::focusWidget(), w->*c.to) << from->objectName().toStdString() << " key " << c.key;
    if (from != w->LoglineField) {
      EXPECT_EQ(from->Text, before) << "a one-line field took the key";
    }
  }
  // Return in the logline starts a new paragraph there.
  EXPECT_TRUE(w->LoglineField->Text.contains(QLatin1Char('\r')));
}

TEST_F(ProjectWindowTest, TheWheelOverTheTitleScrollsTheLogline) {
  QString longText;
  for (int i = 0; i < 40; ++i) longText += QStringLiteral("Line %1\r").arg(i);
  Methods::Logline = longText;
  open();
  VerticalScrollbar* bar = w->vScrollBar;
  ASSERT_GT(bar->maximum(), 1);
  const int before = bar->value();
  const QPoint at = w->TitleField->rect().center();
  QWheelEvent wheel(at, w->TitleField->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  // As from the window system: only such a wheel event goes on to the parent.
  QSpontaneKeyEvent::setSpontaneous(&wheel);
  QApplication::sendEvent(w->TitleField, &wheel);
  QApplication::processEvents();
  EXPECT_GT(bar->value(), before);
  EXPECT_EQ(w->TitleField->Text, QStringLiteral("Night Train"));

  // A short logline has nothing to scroll.
  delete w;
  Methods::Logline = QStringLiteral("Short.");
  open();
  const int still = w->vScrollBar->value();
  QApplication::sendEvent(w->TitleField, &wheel);
  EXPECT_EQ(w->vScrollBar->value(), still);
}

TEST_F(ProjectWindowTest, UndoAndRedoWorkInTheDialogsOwnHistory) {
  open();
  w->GenreField->setFocus(Qt::MouseFocusReason);
  QApplication::processEvents();
  QTest::keyClicks(w->GenreField, QStringLiteral("xy"));
  ASSERT_EQ(w->GenreField->Text, QStringLiteral("Thrillerxy"));
  EXPECT_TRUE(w->uMgr.HasUndo());
  QTest::keyClick(w->GenreField, Qt::Key_Z, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(w->GenreField->Text, QStringLiteral("Thriller"));
  QTest::keyClick(w->GenreField, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(w->GenreField->Text, QStringLiteral("Thrillerxy"));
}

TEST_F(ProjectWindowTest, TheDialogFontPreferenceReachesOnlyTheFields) {
  PrefContainer& prefs = *App::instance()->mPrefs;
  prefs.PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
  prefs.PutString(QStringLiteral("DSFont"), QStringLiteral("Times New Roman"));
  open();
  for (CanvasField* f : w->fields()) {
    EXPECT_EQ(f->TextFont, QStringLiteral("Times New Roman")) << f->objectName().toStdString();
    EXPECT_EQ(f->TextSize, 12);
  }
  EXPECT_NE(w->OKButton->font().family(), QStringLiteral("Times New Roman"));
}

}  // namespace
