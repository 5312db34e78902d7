#include <QFileInfo>

#include "app/App.h"
#include "app/Application.h"
#include "app/Sounds.h"
#include "app/StartupProbe.h"
#include "platform/Fonts.h"
#include "project/FileTypes.h"

int main(int argc, char** argv) {
  const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
                        qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
  if (headless) {
    std::fprintf(stderr,
                 "Tellwick needs a display: run it under xvfb-run, or set QT_QPA_PLATFORM=offscreen.\n");
    return 2;
  }
  Application application(argc, argv);
  platform::installFonts();
  FileTypes::_Initialize();  // the document kinds exist before any dialog opens
  StartupProbe::installFromEnvironment();
  App* app = App::instance();
  int status = 0;
  try {
    const App::StartResult start = app->Event_Open();
    if (start.quit) {
      App::destroy();
      return start.exitCode;
    }
    // Documents handed over by the desktop arrive as arguments; only project files are taken.
    const QStringList args = application.arguments();
    for (int i = 1; i < args.size(); ++i) app->Event_OpenDocument(args[i]);
    status = application.exec();
  } catch (...) {
    Application::reportUnhandled(std::current_exception(), true);
    status = 1;
  }
  Sounds::Catalogue::shared().release();
  App::destroy();
  return status;
}
