#include "dialogs/PrintWindow.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/App.h"
#include "dialogs/DialogKit.h"
#include "output/PrintModule.h"
#include "output/print/PrintRun.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<PrintWindow>& openDialog() {
  static QPointer<PrintWindow> dialog;
  return dialog;
}

}  // namespace

namespace PrintModule {

output::OutputOptions storedOptions(const QString& kind) {
  output::OutputOptions options;
  const bool outline = kind == QLatin1String("Outline");
  if (outline || kind == QLatin1String("Script") || kind == QLatin1String("Notes")) {
    const QString flags = App::prefString(QStringLiteral("PrintOutline"), QStringLiteral("100110100010"));
    for (int position = 1; position <= 12 && position <= flags.size(); ++position) {
      if (flags.at(position - 1).digitValue() <= 0) continue;
      options.set(position == 2 && !outline ? QStringLiteral("titlecontent") : optionKey(position));
    }
  }
  options.color = App::prefs() ? App::prefs()->GetColor(QStringLiteral("PrintColor")) : QColor(0, 0, 0);
  options.colorSet = true;
  return options;
}

}  // namespace PrintModule

PrintWindow* PrintWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](PrintWindow* dialog) { dialog->Event_Open(); });
}

bool PrintWindow::exists() { return !openDialog().isNull(); }

PrintWindow::PrintWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PrintWindow"));
  setWindowTitle(QStringLiteral("Print"));
  auto* layout = new QVBoxLayout(this);
  auto* group = new QButtonGroup(this);
  OutlineRadio = new QRadioButton(QStringLiteral("&Outline"), this);
  ScriptRadio = new QRadioButton(QStringLiteral("&Script"), this);
  NotesRadio = new QRadioButton(QStringLiteral("&Notes"), this);
  TitlePageRadio = new QRadioButton(QStringLiteral("&Title Page"), this);
  const std::pair<QRadioButton*, const char*> kinds[] = {
      {OutlineRadio, "Outline"}, {ScriptRadio, "Script"}, {NotesRadio, "Notes"}, {TitlePageRadio, "TitlePage"}};
  for (const auto& [radio, kind] : kinds) {
    radio->setObjectName(QLatin1String(kind) + QStringLiteral("Radio"));
    group->addButton(radio);
    layout->addWidget(radio);
    connect(radio, &QRadioButton::toggled, this, [this, k = QString::fromLatin1(kind)](bool on) {
      if (on) chooseKind(k);
    });
  }
  optionsCanvas = new QWidget(this);
  optionsCanvas->setObjectName(QStringLiteral("optionsCanvas"));
  layout->addWidget(optionsCanvas);
  auto* buttons = new QHBoxLayout;
  CancelButton = new QPushButton(QStringLiteral("Cancel"), this);
  PreviewButton = new QPushButton(QStringLiteral("Pre&view"), this);
  PrintButton = new QPushButton(QStringLiteral("&Print"), this);
  CancelButton->setObjectName(QStringLiteral("CancelButton"));
  PreviewButton->setObjectName(QStringLiteral("PreviewButton"));
  PrintButton->setObjectName(QStringLiteral("PrintButton"));
  buttons->addWidget(CancelButton);
  buttons->addStretch();
  buttons->addWidget(PreviewButton);
  buttons->addWidget(PrintButton);
  layout->addLayout(buttons);
  PrintButton->setDefault(true);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  connect(PrintButton, &QPushButton::clicked, this, [this] { print(); });
  connect(PreviewButton, &QPushButton::clicked, this, [this] { printPreview(); });
}

void PrintWindow::Event_Open() {
  TW_TRAIL("PrintWindow.Open");
  PrintModule::output().action = QStringLiteral("Outline");
  OutlineRadio->setChecked(true);
  setValues();
}

void PrintWindow::chooseKind(const QString& kind) {
  PrintModule::output().action = kind;
  if (kind != QLatin1String("TitlePage")) setValues();
}

void PrintWindow::setValues() {
  TW_TRAIL("PrintWindow.setValues");
  output::OutputAssembly& m = PrintModule::output();
  m.options = PrintModule::storedOptions(m.action);
  // Every step of the outline is printed.
  m.ticks.clear();
}

void PrintWindow::print() {
  TW_TRAIL("PrintWindow.print");
  PrintModule::state().printPreview = false;
  hide();
  if (PrintModule::output().action == QLatin1String("TitlePage"))
    PrintModule::printTitlePage();
  else
    PrintModule::printOutline();
}

void PrintWindow::printPreview() {
  TW_TRAIL("PrintWindow.printPreview");
  PrintModule::state().printPreview = true;
  hide();
  if (PrintModule::output().action == QLatin1String("TitlePage"))
    PrintModule::printTitlePage();
  else
    PrintModule::printOutline();
}

void PrintWindow::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // The preview's Print closes the preview; the print window prints when it comes back.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && PrintModule::state().doPrint) {
    PrintModule::state().doPrint = false;
    print();
  }
}
