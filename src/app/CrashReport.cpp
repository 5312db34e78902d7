#include "app/CrashReport.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>

#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditorScrollBars.h"
#include "platform/System.h"
#include "platform/WholeFile.h"

namespace CrashReport {

namespace {
const QString kSeparator = QString(55, QLatin1Char('-'));
constexpr qsizetype kMaxKeptLog = 10000;
}  // namespace

QString supportSentence() {
  return QStringLiteral("If you continue to receive this message, please contact Pellmoor Support.");
}

QString kindLabel(platform::ExceptionKind kind) {
  using K = platform::ExceptionKind;
  switch (kind) {
    case K::NilObject: return QStringLiteral("Nil Object Exception");
    case K::OutOfBounds: return QStringLiteral("Out of Bounds");
    case K::TypeMismatch: return QStringLiteral("Type Mismatch");
    case K::IllegalCast: return QStringLiteral("IllegalCastException");
    case K::KeyNotFound: return QStringLiteral("KeyNotFoundException");
    case K::OutOfMemory: return QStringLiteral("OutOfMemoryException");
    case K::StackOverflow: return QStringLiteral("StackOverflowException");
    case K::UnsupportedFormat: return QStringLiteral("UnsupportedFormatException");
    case K::ShellNotRunning: return QStringLiteral("ShellNotRunningException");
    case K::Runtime:
    case K::IO: break;
  }
  return {};
}

ProgramState gatherProgramState() {
  ProgramState s;
  s.steps = Methods::Steps;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    s.screenWidth = screen->geometry().width();
    s.screenHeight = screen->geometry().height();
  }
  // Only a main window that already exists is read: the report must never create one.
  if (const MainWindowHost* main = MainWindowHost::current()) main->fillCrashState(s);
  if (const CanvasField* f = CanvasFieldGlobals::WorkingCanvasField.data()) {
    EditorState e;
    e.field = f->objectName();
    e.selStart = f->SelStart;
    e.currentLine = f->currentline;
    e.selLength = f->SelLength;
    e.startLine = f->startline;
    e.endLine = f->endline;
    e.textLength = int(f->Text.size());
    e.propsUbound = int(f->props.size()) - 1;
    e.lines = f->lines;
    e.pages = f->Pages;
    e.firstLine = f->firstline;
    e.lastLine = f->lastline;
    e.linesPerScreen = f->linesperscreen;
    e.pageView = f->PageView;
    if (const VerticalScrollbar* bar = f->myVerticalScrollbar.data()) {
      e.hasScrollBar = true;
      e.scrollValue = bar->value();
      e.scrollMax = bar->maximum();
    }
    e.zoom = f->Zoom;
    e.font = f->TextFont;
    e.size = f->TextSize;
    e.width = f->width();
    e.height = f->height();
    s.editor = e;
  }
  return s;
}

QString build(const QDateTime& created, const QString& kind, const QString& message, const ProgramState& s) {
  QString r;
  r.reserve(2048);
  auto line = [&](const char* label, int tabs, const QString& value) {
    r += QLatin1String(label);
    r += QString(tabs, QLatin1Char('\t'));
    r += value;
    r += QLatin1Char('\n');
  };
  auto num = [](qint64 v) { return QString::number(v); };
  auto separator = [&] { r += kSeparator + QLatin1Char('\n'); };

  line("Report Created:", 2, platform::longDate(created) + QStringLiteral(" at ") + platform::longTime(created));
  line("Version:", 3, platform::versionText());
  r += UtilityModule::GetSystemInformation();
  separator();
  line("Steps:", 2, num(s.steps));
  line("Scenes:", 2, num(s.scenes));
  line("Outline:", 2, num(s.outlineTotal));
  line("Script:", 2, num(s.scriptTotal));
  line("Notes:", 2, num(s.notesTotal));
  line("View:", 2, num(s.view));
  separator();
  if (s.editor) {
    const EditorState& e = *s.editor;
    line("Field:", 3, e.field);
    line("Selstart:", 2, num(e.selStart));
    line("Currentline:", 2, num(e.currentLine));
    line("Sellength:", 2, num(e.selLength));
    line("Startline:", 2, num(e.startLine));
    line("Endline:", 2, num(e.endLine));
    line("len(text):", 2, num(e.textLength));
    line("ubound(props):", 2, num(e.propsUbound));
    line("Lines:", 3, num(e.lines));
    line("Pages:", 3, num(e.pages));
    line("Firstline:", 2, num(e.firstLine));
    line("Lastline:", 2, num(e.lastLine));
    line("Lines p/screen:", 2, num(e.linesPerScreen));
    line("PageView:", 2, e.pageView ? QStringLiteral("1") : QStringLiteral("0"));
    if (e.hasScrollBar) {
      line("Scroll Value:", 2, num(e.scrollValue));
      line("Scroll Max:", 2, num(e.scrollMax));
    }
    line("Zoom:", 3, QString::number(double(e.zoom), 'g', 7));
    line("Font:", 3, e.font);
    line("Size:", 3, num(e.size));
    line("Field Width:", 2, num(e.width));
    line("Field Height:", 2, num(e.height));
  }
  line("Screen Width:", 2, num(s.screenWidth));
  line("Screen Height:", 2, num(s.screenHeight));
  line("Outline Index:", 2, num(s.outlineIndex));
  line("Scene Index:", 2, num(s.sceneIndex));
  line("Full Content Mode:", 2, UtilityModule::GetBooleanStringFromValue(s.fullContentMode));
  separator();
  r += QStringLiteral("*** ") + kind + QStringLiteral(" ***\n");
  r += QStringLiteral("Error Message: ") + message + QLatin1Char('\n');
  separator();
  return r;
}

bool appendToLog(const QString& path, const QString& report) {
  if (path.isEmpty()) return false;
  QString kept;
  QFile old(path);
  if (old.exists()) {
    if (!old.open(QIODevice::ReadOnly)) return false;  // never replace a log we could not read
    kept = QString::fromUtf8(old.readAll());
    old.close();
    if (kept.size() > kMaxKeptLog) kept.clear();
  }
  return platform::writeWholeFile(path, (kept + report).toUtf8());
}

}  // namespace CrashReport
