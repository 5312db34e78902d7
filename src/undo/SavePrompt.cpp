#include "undo/SavePrompt.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/Methods.h"
#include "editor/CanvasFieldGlobals.h"

namespace {

SavePrompt* theInstance = nullptr;

// The 64 by 64 application icon: "OSXIcon64x64.png" of the resources, else the program's icon.
QPixmap OSIcon64x64() {
  static QPixmap icon;
  if (icon.isNull() && !Methods::MacResourcesFolder.isEmpty())
    icon.load(QDir(Methods::MacResourcesFolder).filePath(QStringLiteral("OSXIcon64x64.png")));
  if (icon.isNull()) return QApplication::windowIcon().pixmap(64, 64);
  return icon;
}

QFont systemFont(int points, bool bold = false) {
  QFont font = QApplication::font();
  font.setPointSize(points);
  font.setBold(bold);
  return font;
}

}  // namespace

SavePrompt::SavePrompt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Tellwick"));
  setFixedSize(440, 135);
  Canvas1 = new QLabel(this);
  Canvas1->setGeometry(20, 23, 64, 64);
  Canvas1->setAlignment(Qt::AlignCenter);
  Canvas1->setPixmap(OSIcon64x64());
  PromptText = new QLabel(this);
  PromptText->setGeometry(102, 24, 318, 36);
  PromptText->setFont(systemFont(13, true));
  PromptText->setWordWrap(true);
  PromptText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PromptText->setTextFormat(Qt::PlainText);
  Save = new QPushButton(QStringLiteral("&Save"), this);
  Save->setGeometry(352, 95, 68, 20);
  Save->setFont(systemFont(13));
  Save->setDefault(true);
  Cancel = new QPushButton(QStringLiteral("&Cancel"), this);
  Cancel->setGeometry(272, 95, 68, 20);
  Cancel->setFont(systemFont(13));
  Cancel->setAutoDefault(false);
  // The caption has no access letter: "Don't Save" is written without one.
  DontSave = new QPushButton(QStringLiteral("Don't Save"), this);
  DontSave->setGeometry(101, 95, 90, 20);
  DontSave->setFont(systemFont(13));
  DontSave->setAutoDefault(false);
  StaticText1 = new QLabel(QStringLiteral("If you don't save, your changes will be lost."), this);
  StaticText1->setGeometry(102, 62, 318, 20);
  StaticText1->setFont(systemFont(11));
  StaticText1->setTextFormat(Qt::PlainText);
  setTabOrder(Save, Cancel);
  setTabOrder(Cancel, DontSave);
  connect(Save, &QPushButton::clicked, this, &SavePrompt::Save_Action);
  connect(Cancel, &QPushButton::clicked, this, &SavePrompt::Cancel_Action);
  connect(DontSave, &QPushButton::clicked, this, &SavePrompt::DontSave_Action);
}

SavePrompt::~SavePrompt() {
  if (theInstance == this) theInstance = nullptr;
}

SavePrompt* SavePrompt::instance() {
  if (!theInstance) theInstance = new SavePrompt;
  return theInstance;
}

bool SavePrompt::exists() { return theInstance != nullptr; }

void SavePrompt::closeInstance() {
  if (!theInstance) return;
  SavePrompt* prompt = theInstance;
  theInstance = nullptr;
  prompt->hide();
  delete prompt;
}

void SavePrompt::showEvent(QShowEvent* event) {
  if (!opened_) {
    opened_ = true;
    // A question ends any completion in progress in the editors.
    CanvasFieldGlobals::ACOff();
  }
  QDialog::showEvent(event);
}

void SavePrompt::Save_Action() {
  ButtonPressed = 0;
  hide();
  done(QDialog::Accepted);
}

void SavePrompt::DontSave_Action() {
  ButtonPressed = 1;
  hide();
  done(QDialog::Accepted);
}

void SavePrompt::Cancel_Action() {
  ButtonPressed = 2;
  hide();
  done(QDialog::Rejected);
}

// Escape, and any other way out but the buttons, answers Cancel.
void SavePrompt::reject() { Cancel_Action(); }

void SavePrompt::showModal() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
  setWindowModality(Qt::ApplicationModal);
  exec();
}
