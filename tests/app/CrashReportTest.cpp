// The crash report and the error log.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/CrashReport.h"
#include "controls/ListBox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Folders.h"

namespace {

QString readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

void writeAll(const QString& path, const QByteArray& data) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// The line after the one that starts with `label`.
QString lineAfter(const QString& report, const QString& label) {
  const QStringList lines = report.split(QLatin1Char('\n'));
  for (int i = 0; i + 1 < lines.size(); ++i)
    if (lines[i].startsWith(label)) return lines[i + 1];
  return QStringLiteral("<missing>");
}

const QString kSeparator(55, QLatin1Char('-'));

}  // namespace

TEST(CrashReportText, KindLabels) {
  using K = platform::ExceptionKind;
  const std::pair<K, const char*> cases[] = {
      {K::NilObject, "Nil Object Exception"},   {K::OutOfBounds, "Out of Bounds"},
      {K::TypeMismatch, "Type Mismatch"},       {K::IllegalCast, "IllegalCastException"},
      {K::KeyNotFound, "KeyNotFoundException"}, {K::OutOfMemory, "OutOfMemoryException"},
      {K::StackOverflow, "StackOverflowException"}, {K::UnsupportedFormat, "UnsupportedFormatException"},
      {K::ShellNotRunning, "ShellNotRunningException"}, {K::Runtime, ""}, {K::IO, ""},
  };
  for (const auto& [kind, label] : cases) EXPECT_EQ(CrashReport::kindLabel(kind), QString::fromLatin1(label));
}

TEST(CrashReportText, LinesAndOptionalBlocks) {
  CrashReport::ProgramState state;
  state.steps = 3;
  state.outlineTotal = 12;
  state.view = 1;
  state.screenWidth = 1024;
  state.outlineIndex = -1;
  const QDateTime when(QDate(2026, 12, 16), QTime(10, 30, 0));
  const QString plain = CrashReport::build(when, QString(), QStringLiteral("boom\rA.b\rC.d\rE.f"), state);

  EXPECT_TRUE(plain.startsWith(QStringLiteral("Report Created:\t\t")));
  EXPECT_TRUE(plain.contains(QStringLiteral("\nVersion:\t\t\t")));
  EXPECT_TRUE(plain.contains(QStringLiteral("\nOS Version:\t\t")));
  EXPECT_TRUE(plain.contains(QStringLiteral("\nSteps:\t\t3\nScenes:\t\t0\nOutline:\t\t12\n")));
  EXPECT_EQ(lineAfter(plain, QStringLiteral("View:")), kSeparator);
  // No focused editor: the separator is followed directly by the screen.
  EXPECT_TRUE(plain.contains(kSeparator + QStringLiteral("\nScreen Width:\t\t1024\n")));
  EXPECT_TRUE(plain.contains(QStringLiteral("\nOutline Index:\t\t-1\n")));
  EXPECT_TRUE(plain.contains(QStringLiteral("\nFull Content Mode:\t\tNo\n")));
  EXPECT_TRUE(plain.contains(QStringLiteral("\n*** " " ***\n")));
  EXPECT_TRUE(plain.contains(QStringLiteral("\nError Message: boom\rA.b\rC.d\rE.f\n")));
  EXPECT_TRUE(plain.endsWith(kSeparator + QLatin1Char('\n')));
  EXPECT_FALSE(plain.contains(QStringLiteral("Pellmoor")));

  state.editor = CrashReport::EditorState{};
  state.editor->field = QStringLiteral("ScriptField");
  state.editor->zoom = 1.5f;
  const QString noScroll = CrashReport::build(when, QStringLiteral("Out of Bounds"), QString(), state);
  EXPECT_TRUE(noScroll.contains(QStringLiteral("\nField:\t\t\tScriptField\n")));
  EXPECT_EQ(lineAfter(noScroll, QStringLiteral("PageView:")), QStringLiteral("Zoom:\t\t\t1.5"));
  EXPECT_TRUE(noScroll.contains(QStringLiteral("\n*** Out of Bounds ***\nError Message: \n")));

  state.editor->hasScrollBar = true;
  state.editor->scrollMax = 80;
  const QString withScroll = CrashReport::build(when, QString(), QString(), state);
  EXPECT_EQ(lineAfter(withScroll, QStringLiteral("PageView:")), QStringLiteral("Scroll Value:\t\t0"));
  EXPECT_EQ(lineAfter(withScroll, QStringLiteral("Scroll Value:")), QStringLiteral("Scroll Max:\t\t80"));
}

class ErrorLog : public ::testing::Test {
 protected:
  testsupport::TempFolders folders;
  QString log() const { return QDir(folders.applicationData()).filePath(QStringLiteral("Tellwick/Error.log")); }
};

TEST_F(ErrorLog, OldLogsOverTenThousandCharactersAreDropped) {
  const QString path = App::errorLogPath(true);
  ASSERT_EQ(path, log());
  const QString report = QStringLiteral("Report Created:\tnew\n");

  writeAll(path, QByteArray(10000, 'a'));
  ASSERT_TRUE(CrashReport::appendToLog(path, report));
  EXPECT_EQ(readAll(path), QString(10000, QLatin1Char('a')) + report);

  writeAll(path, QByteArray(10001, 'b'));
  ASSERT_TRUE(CrashReport::appendToLog(path, report));
  EXPECT_EQ(readAll(path), report);

  ASSERT_TRUE(CrashReport::appendToLog(path, QStringLiteral("second\n")));
  EXPECT_EQ(readAll(path), report + QStringLiteral("second\n"));
}

TEST_F(ErrorLog, AnUnhandledFailureAmendsItsMessageAndLeavesOneReport) {
  OutlineWindow::destroy();
  platform::RuntimeException failure(QStringLiteral("broken\rOutlineWindow.SaveData\rOutlineWindow.SaveFile"),
                                     platform::ExceptionKind::KeyNotFound);
  EXPECT_FALSE(App::instance()->Event_UnhandledException(failure));
  EXPECT_EQ(failure.message(), QStringLiteral("broken\rOutlineWindow.SaveData\rOutlineWindow.SaveFile\r\r"
                                              "If you continue to receive this message, please contact "
                                              "Pellmoor Support."));
  EXPECT_FALSE(OutlineWindow::exists());  // the report never creates the main window

  const QString text = readAll(log());
  EXPECT_TRUE(text.startsWith(QStringLiteral("Report Created:")));
  EXPECT_EQ(text.count(QStringLiteral("Report Created:")), 1);
  EXPECT_TRUE(text.contains(QStringLiteral("*** KeyNotFoundException ***\nError Message: broken\r"
                                           "OutlineWindow.SaveData\rOutlineWindow.SaveFile\n")));
  EXPECT_FALSE(text.contains(QStringLiteral("Pellmoor")));
  // Without a main window the lists count as empty.
  EXPECT_TRUE(text.contains(QStringLiteral("\nOutline:\t\t0\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nOutline Index:\t\t-1\n")));

  platform::RuntimeException empty;
  EXPECT_FALSE(App::instance()->Event_UnhandledException(empty));
  EXPECT_EQ(empty.message(),
            QStringLiteral("\r\rIf you continue to receive this message, please contact Pellmoor Support."));
  const QString both = readAll(log());
  EXPECT_EQ(both.count(QStringLiteral("Report Created:")), 2);
  EXPECT_TRUE(both.indexOf(QStringLiteral("KeyNotFoundException")) < both.lastIndexOf(QStringLiteral("Error Message: \n")));
  App::destroy();
}

TEST_F(ErrorLog, ReadsTheMainWindowWhenOneExists) {
  OutlineWindow* main = OutlineWindow::instance();
  main->OutlineList()->AddRow(QStringLiteral("1."));
  main->OutlineList()->setCell(0, 1, QStringLiteral("Title"));
  main->OutlineList()->setCell(0, 3, QStringLiteral("Outline"));
  main->OutlineList()->setCell(0, 6, QStringLiteral("Script!"));
  main->OutlineList()->setListIndex(0);
  CrashReport::ProgramState state = CrashReport::gatherProgramState();
  EXPECT_EQ(state.outlineTotal, 12);
  EXPECT_EQ(state.scriptTotal, 7);
  EXPECT_EQ(state.outlineIndex, 0);
  EXPECT_EQ(state.sceneIndex, -1);
  OutlineWindow::destroy();
}

TEST_F(ErrorLog, NoApplicationDataFolderWritesNothingAnywhere) {
  platform::setSpecialFolderOverride(platform::SpecialFolder::ApplicationData, folders.root() + QStringLiteral("/none"));
  EXPECT_EQ(App::errorLogPath(true), QString());
  platform::RuntimeException failure(QStringLiteral("x"));
  EXPECT_FALSE(App::instance()->Event_UnhandledException(failure));
  EXPECT_FALSE(QFile::exists(QStringLiteral("Error.log")));
  EXPECT_FALSE(CrashReport::appendToLog(QString(), QStringLiteral("r")));
  App::destroy();
}

TEST_F(ErrorLog, TheFocusedEditorIsDescribed) {
  CanvasField field;
  field.setObjectName(QStringLiteral("NotesField"));
  field.Text = QStringLiteral("Hello");
  field.SelStart = 3;
  field.TextFont = QStringLiteral("Courier");
  field.TextSize = 12;
  field.Zoom = 1;
  CanvasFieldGlobals::WorkingCanvasField = &field;
  platform::RuntimeException failure(QStringLiteral("x"), platform::ExceptionKind::OutOfBounds);
  EXPECT_FALSE(App::instance()->Event_UnhandledException(failure));
  CanvasFieldGlobals::WorkingCanvasField = nullptr;
  const QString text = readAll(log());
  EXPECT_TRUE(text.contains(kSeparator + QStringLiteral("\nField:\t\t\tNotesField\nSelstart:\t\t3\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nlen(text):\t\t5\n")));
  EXPECT_TRUE(text.contains(QStringLiteral("\nFont:\t\t\tCourier\nSize:\t\t\t12\n")));
  EXPECT_EQ(lineAfter(text, QStringLiteral("PageView:")), QStringLiteral("Zoom:\t\t\t1"));
  App::destroy();
}
