// Starts the program as main() does, on the offscreen platform with the HOME it is given, brings
// a long script into the Script view by one road, and prints every page of the script editor:
// header, top labels, lines, bottom labels, footer. A test runs it once per road and compares.
//   tw_layout_roads first <file>         a first start; the script goes into step 1, then Save as <file>
//   tw_layout_roads startup              the start-up sequence opens the last project
//   tw_layout_roads open <file>          a start without a last project, then File > Open <file>
//   tw_layout_roads startup-open <file>  the start-up opening, then File > Open <file> once more
// Exit status 0 once the pages are printed; 2 for wrong arguments, 3 when the road did not end
// with the script in the Script view.
#include <QTimer>
#include <cstdio>

#include "ScriptGenerator.h"
#include "app/App.h"
#include "app/Application.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FileDialogs.h"
#include "platform/Folders.h"
#include "platform/Fonts.h"
#include "project/FileTypes.h"

namespace {

void print(const QString& line) { std::printf("%s\n", line.toUtf8().constData()); }

QString labels(const QList<CanvasField::PageLabel>& list) {
  QStringList out;
  for (const CanvasField::PageLabel& l : list) out << QStringLiteral("%1 @%2").arg(l.text).arg(l.x);
  return out.join(QStringLiteral(" | "));
}

// Every page as the page view shows it.
void printPages(CanvasField& f) {
  print(QStringLiteral("pages %1").arg(f.Pages));
  for (int page = 1; page <= f.Pages; ++page) {
    const CanvasField::PageContents c = f.pageContents(page);
    print(QStringLiteral("== page %1").arg(page));
    print(QStringLiteral("header: ") + c.header);
    print(QStringLiteral("top: ") + labels(c.top));
    for (const QString& line : c.lines) print(QStringLiteral("  ") + line);
    print(QStringLiteral("bottom: ") + labels(c.bottom));
    print(QStringLiteral("footer: ") + c.footer);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  Application application(argc, argv);
  const QStringList args = application.arguments();
  const QString road = args.value(1);
  const QString file = args.value(2);
  if (!QStringList{QStringLiteral("first"), QStringLiteral("startup"), QStringLiteral("open"),
                   QStringLiteral("startup-open")}
           .contains(road) ||
      (road != QLatin1String("startup") && file.isEmpty()))
    return 2;
  // The build tree's resources (fonts among them), as the program finds them beside its binary.
  platform::setSpecialFolderOverride(platform::SpecialFolder::Resources, QStringLiteral(TELLWICK_BUILD_RESOURCES));
  platform::installFonts();
  FileTypes::_Initialize();
  platform::saveDialogHook = [file](const platform::FileDialogRequest&) { return file; };
  platform::openDialogHook = [file](const platform::FileDialogRequest&) { return file; };
  Methods::msgBoxHook = [](const Methods::MsgBoxRequest& r) {
    std::fprintf(stderr, "message: %s\n", r.message.toUtf8().constData());
  };

  App* app = App::instance();
  if (app->Event_Open().quit) return 1;
  if (road != QLatin1String("first")) app->mPrefs->PutBoolean(QStringLiteral("OpenLastProject"), road != QLatin1String("open"));

  int status = 0;
  // Each step waits for the start-up and the deferred actions before it.
  QStringList steps;
  if (road == QLatin1String("first")) steps << QStringLiteral("type") << QStringLiteral("save");
  if (road == QLatin1String("open") || road == QLatin1String("startup-open")) steps << QStringLiteral("open");
  steps << QStringLiteral("print");
  QTimer poll;
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!Methods::ApplicationLaunched || !OutlineWindow::exists()) return;
    OutlineWindow* main = OutlineWindow::instance();
    if (!main->pendingActions().isEmpty() || Methods::ProcessingData) return;
    const QString step = steps.takeFirst();
    if (step == QLatin1String("type")) {
      const testsupport::GeneratedScript script = testsupport::generateScript(32, 7);
      main->OutlineList()->setCell(0, 6, script.text);
      main->OutlineList()->setCell(0, 7, script.style);
      main->TabsPanel()->setValue(1);
    } else if (step == QLatin1String("save")) {
      main->menuHandler(QStringLiteral("FileSave"))();
    } else if (step == QLatin1String("open")) {
      main->menuHandler(QStringLiteral("FileOpen"))();
    } else {
      CanvasField* script = main->ScriptField();
      if (main->TabsPanel()->Value() != 1 || script->Text.isEmpty()) status = 3;
      printPages(*script);
      std::fflush(stdout);
      poll.stop();
      main->close();
    }
  });
  poll.start();
  application.exec();
  App::destroy();
  return status;
}
