#include "dialogs/ImportWindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/PicCanvas.h"
#include "controls/PreferencePane.h"
#include "editor/CanvasFieldGlobals.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FileDialogs.h"
#include "platform/RuntimeException.h"

namespace {
QPointer<ImportWindow> openDialog;
}

ImportWindow* ImportWindow::instance() {
  if (!openDialog) openDialog = new ImportWindow(OutlineWindow::exists() ? OutlineWindow::instance() : nullptr);
  return openDialog;
}

ImportWindow* ImportWindow::existing() { return openDialog; }

ImportWindow::ImportWindow(QWidget* parent)
    : PaletteHidingDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("ImportWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Import Options"));
  setModal(true);
  setFixedSize(425, 322);

  headerCanvas_ = new picCanvas(this);
  headerCanvas_->setObjectName(QStringLiteral("headerCanvas"));
  headerCanvas_->setGeometry(0, 0, 425, 35);

  upgradeCanvas_ = new PreferencePane(this);
  upgradeCanvas_->setObjectName(QStringLiteral("upgradeCanvas"));
  upgradeCanvas_->setGeometry(10, 45, 405, 200);
  upgradeCanvas_->setMaximumHeight(200);
  upgradeCanvas_->Open = [this](PreferencePane* pane) { upgradeCanvas_Open(pane); };
  upgradeCanvas_->KeyDown = [this](PreferencePane* pane, const QString& key) { upgradeCanvas_KeyDown(pane, key); };

  fileTypeMenu_ = new QComboBox(this);
  fileTypeMenu_->setObjectName(QStringLiteral("FileTypeMenu"));
  fileTypeMenu_->setGeometry(84, 255, 145, 20);
  fileTypeMenu_->addItems({QStringLiteral("Plain Text"), QStringLiteral("Rich Text")});

  encodingMenu_ = new QComboBox(this);
  encodingMenu_->setObjectName(QStringLiteral("EncodingMenu"));
  encodingMenu_->setGeometry(84, 287, 145, 20);
  encodingMenu_->addItems({QStringLiteral("Mac Roman"), QStringLiteral("Windows Latin1"), QStringLiteral("ASCII"),
                           QStringLiteral("UTF-8")});
  // Linux's own text encoding is UTF-8: it comes preselected.
  encodingMenu_->setCurrentIndex(3);

  cancelButton_ = new QPushButton(QStringLiteral("&Cancel"), this);
  cancelButton_->setObjectName(QStringLiteral("CancelButton"));
  cancelButton_->setGeometry(267, 287, 68, 20);
  importButton_ = new QPushButton(QStringLiteral("&Import"), this);
  importButton_->setObjectName(QStringLiteral("ImportButton"));
  importButton_->setGeometry(347, 287, 68, 20);
  importButton_->setDefault(true);
  for (QPushButton* b : {cancelButton_, importButton_}) {
    QFont f = b->font();
    f.setPixelSize(13);
    b->setFont(f);
  }

  staticText1_ = new QLabel(QStringLiteral("Encoding:"), this);
  staticText1_->setGeometry(10, 286, 70, 20);
  staticText2_ = new QLabel(QStringLiteral("File Type:"), this);
  staticText2_->setGeometry(10, 256, 70, 20);

  setTabOrder(upgradeCanvas_, fileTypeMenu_);
  setTabOrder(fileTypeMenu_, encodingMenu_);
  setTabOrder(encodingMenu_, importButton_);
  setTabOrder(importButton_, cancelButton_);

  connect(importButton_, &QPushButton::clicked, this, [this] { ImportButton_Action(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  connect(fileTypeMenu_, &QComboBox::currentIndexChanged, this, [this] { FileTypeMenu_Change(); });
}

ImportWindow::~ImportWindow() = default;

void ImportWindow::upgradeCanvas_Open(PreferencePane* pane) {
  TW_TRAIL("ImportWindow.importOpen");
  drawHeader();
  auto section = std::make_shared<PreferencePaneSection>(
      QStringLiteral("import"), QStringLiteral("Import As..."), pane->width(),
      QStringList{QStringLiteral("r|outline|New Outline|Import a file as an outline.|1"),
                  QStringLiteral("r|script|New Script|Import a file as a script.|0"),
                  QStringLiteral("c|split|Split Into Steps|Analyze document and split into steps.|1")});
  pane->AddSection(section);
  pane->openSection(0, true);
}

void ImportWindow::upgradeCanvas_KeyDown(PreferencePane*, const QString& key) {
  if (key == QString(QChar(13)) || key == QString(QChar(3))) importButton_->click();
}

void ImportWindow::drawHeader() {
  TW_TRAIL("ImportWindow.drawHeader");
  QImage pic(headerCanvas_->size(), QImage::Format_ARGB32_Premultiplied);
  pic.fill(Qt::white);
  const int w = pic.width(), h = pic.height();
  QPainter g(&pic);
  UtilityModule::DrawGradient(g, 0, h, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), -1, 0);
  g.setPen(Qt::black);
  g.drawLine(0, h - 1, w, h - 1);
  QFont font(Methods::DisplayTextFont.isEmpty() ? QFont().family() : Methods::DisplayTextFont);
  if (Methods::DisplayTextSize > 0) font.setPixelSize(Methods::DisplayTextSize);
  font.setBold(true);
  g.setFont(font);
  const QString text = QStringLiteral("Choose from the options below and click Import.");
  const QFontMetricsF metrics(font);
  const int x = int(w / 2.0 - metrics.horizontalAdvance(text) / 2.0);
  const int y = int(h / 2.0 + metrics.ascent() / 2.0);
  g.setPen(QColor(14, 48, 158));
  for (const QPoint& d : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)}) g.drawText(x + d.x(), y + d.y(), text);
  g.setPen(Qt::white);
  g.drawText(x, y, text);
  g.end();
  headerCanvas_->setPic(pic);
  headerCanvas_->update();
}

void ImportWindow::FileTypeMenu_Change() { encodingMenu_->setEnabled(fileTypeMenu_->currentIndex() <= 0); }

void ImportWindow::CancelButton_Action() { close(); }

void ImportWindow::ImportButton_Action() {
  TW_TRAIL("ImportWindow.ImportButton.Action");
  QString mode;
  for (const auto& section : upgradeCanvas_->Sections) {
    for (const auto& item : section->Items) {
      if (item->isRadio()) {
        if (item->Value) mode = item->Name;
      } else {
        ImportModule::splitImportData = item->Value;
      }
    }
  }
  if (Methods::ProjectModified) {
    switch (Methods::SaveChanges(QStringLiteral("Do you want to save changes first?"))) {
      case 0:
        // The import replaces the project: it goes on only once the project is safely saved.
        if (!OutlineWindow::instance()->SaveFile(false)) return;
        break;
      case 1: break;
      default: return;
    }
  }
  platform::FileDialogRequest request;
  request.parent = this;
  request.folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (request.folder.isEmpty() || !QFileInfo(request.folder).isDir()) request.folder = Methods::UserFolder;
  if (fileTypeMenu_->currentIndex() == 0)
    request.filter = QStringLiteral("Plain Text File (*.txt)");
  else if (fileTypeMenu_->currentIndex() == 1)
    request.filter = QStringLiteral("Rich Text Format (*.rtf)");
  ImportModule::importFile = platform::getOpenFileName(request);
  if (ImportModule::importFile.isEmpty() || !QFileInfo::exists(ImportModule::importFile)) return;
  ImportModule::importOutline = mode.compare(QLatin1String("outline"), Qt::CaseInsensitive) == 0;
  ImportModule::importEncoding = encodingMenu_->currentText();
  if (fileTypeMenu_->currentText() == QLatin1String("Plain Text"))
    ImportModule::importFileType = QStringLiteral("TXT");
  else if (fileTypeMenu_->currentText() == QLatin1String("Rich Text"))
    ImportModule::importFileType = QStringLiteral("RTF");
  OutlineWindow::instance()->runGlitchTimer(QStringLiteral("Import"));
}
