#include "dialogs/ExportWindow.h"

#include <QCheckBox>
#include <QPointer>

#include "dialogs/DialogKit.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/OutputPages.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<ExportWindow>& openDialog() {
  static QPointer<ExportWindow> dialog;
  return dialog;
}

}  // namespace

ExportWindow* ExportWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](ExportWindow* dialog) { dialog->Event_Open(); });
}

bool ExportWindow::exists() { return !openDialog().isNull(); }

ExportWindow::ExportWindow(QWidget* parent) : OutputWizard(Module::Export, parent) {}

void ExportWindow::exportOutput() {
  TW_TRAIL("ExportWindow.export");
  const QString prefix = kind() == QLatin1String("TitlePage") ? QStringLiteral("TitlePage") : QStringLiteral("Outline");
  static const std::pair<const char*, const char*> kFormats[] = {
      {"text", "TXT"}, {"rtf", "RTF"}, {"html", "HTML"}, {"pdf", "PDF"}};
  for (const auto& [key, suffix] : kFormats) {
    if (!dictionary().has(key)) continue;
    const QString action = prefix + QLatin1String(suffix);
    if (!ExportModule::getExportFile(action)) continue;
    // On the Options page of an HTML export the box below the pages is the split choice.
    if (prefix == QLatin1String("Outline") && dictionary().has("html"))
      ExportModule::splitHTML() = checkAllCheckbox->isChecked();
    if (OutlineWindow::exists()) OutlineWindow::instance()->runGlitchTimer(action);
    return;
  }
}
