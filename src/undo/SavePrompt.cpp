#include "undo/SavePrompt.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "app/Methods.h"
#include "controls/BoxFit.h"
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

// The interface font at a size of the layout, in pixels as everywhere in the program.
QFont systemFont(int pixels, bool bold = false) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

constexpr int kWidth = 440, kHeight = 135, kColumnLeft = 102, kColumn = 318, kRightMargin = 20, kButtonGap = 12;

}  // namespace

SavePrompt::SavePrompt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Tellwick"));
  setFixedSize(kWidth, kHeight);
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
  StaticText1->setWordWrap(true);
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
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

void SavePrompt::fitToTexts() {
  using namespace BoxFit;
  const QSize save = controlSize(Save, QSize(68, 20));
  const QSize cancel = controlSize(Cancel, QSize(68, 20));
  const QSize dontSave = controlSize(DontSave, QSize(90, 20));
  // The text column: the layout's width, wider for the explanation on one line, a long word in
  // the question or the three buttons side by side.
  const int buttons = (DontSave->x() - kColumnLeft) + dontSave.width() + 2 * kButtonGap + cancel.width() + save.width();
  const int widest = widestBox(this) - kColumnLeft - kRightMargin;
  int column = std::max({kColumn, lineWidth(StaticText1), widestWord(PromptText), buttons});
  column = std::min(column, std::max({kColumn, widest, buttons}));
  const int right = kColumnLeft + column;
  const int promptHeight = std::max(36, heightAt(PromptText, column));
  PromptText->setGeometry(kColumnLeft, 24, column, promptHeight);
  const int lineTop = 24 + promptHeight + 2;
  const int lineHeight = std::max(20, heightAt(StaticText1, column));
  StaticText1->setGeometry(kColumnLeft, lineTop, column, lineHeight);
  const int buttonsTop = std::max(lineTop + lineHeight + 13, Canvas1->geometry().bottom() + 1 + 8);
  const int buttonsHeight = std::max({save.height(), cancel.height(), dontSave.height()});
  Save->setGeometry(right - save.width(), buttonsTop, save.width(), buttonsHeight);
  Cancel->setGeometry(Save->x() - kButtonGap - cancel.width(), buttonsTop, cancel.width(), buttonsHeight);
  DontSave->setGeometry(DontSave->x(), buttonsTop, dontSave.width(), buttonsHeight);
  BoxFit::resizeBox(this, QSize(right + kRightMargin, buttonsTop + buttonsHeight + 20).expandedTo(QSize(kWidth, kHeight)));
}

void SavePrompt::setVisible(bool visible) {
  if (visible) fitToTexts();
  QDialog::setVisible(visible);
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
