#include "dialogs/AutoSaveWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/App.h"
#include "controls/BoxFit.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"

namespace {
PrefContainer* prefs() { return App::prefs(); }

constexpr int kWidth = 383, kHeight = 153, kLeft = 20, kContent = 349, kRightMargin = 14, kButtonGap = 12;
// The question is 6 pixels narrower than the check boxes and buttons.
constexpr int kMessageInset = 6;
}  // namespace

AutoSaveWindow::AutoSaveWindow(const QString& name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Auto-Save"));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  // The layout's places, in its tab order.
  SaveButton = new QPushButton(QStringLiteral("&Save"), this);
  SaveButton->setGeometry(279, 117, 90, 20);
  SaveButton->setDefault(true);
  DontSaveButton = new QPushButton(QStringLiteral("&Don't Save"), this);
  DontSaveButton->setGeometry(177, 117, 90, 20);
  DontSaveButton->setAutoDefault(false);
  Message = new QLabel(QStringLiteral("Do you want to save \"") + name + QStringLiteral("\"?"), this);
  Message->setGeometry(kLeft, 20, 343, 37);
  Message->setTextFormat(Qt::PlainText);
  Message->setWordWrap(true);
  Message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  AskCheck = new QCheckBox(QStringLiteral("Ask before Auto-Save"), this);
  AskCheck->setGeometry(kLeft, 69, 349, 20);
  AskCheck->setChecked(App::prefBoolean(QStringLiteral("askAutoSave"), true));
  TurnOffCheck = new QCheckBox(QStringLiteral("Turn off Auto-Save"), this);
  TurnOffCheck->setGeometry(kLeft, 91, 349, 20);
  connect(SaveButton, &QPushButton::clicked, this, &AutoSaveWindow::Save_Action);
  connect(DontSaveButton, &QPushButton::clicked, this, &AutoSaveWindow::DontSave_Action);
}

void AutoSaveWindow::fitToTexts() {
  using namespace BoxFit;
  const QSize save = controlSize(SaveButton, QSize(90, 20));
  const QSize dontSave = controlSize(DontSaveButton, QSize(90, 20));
  const QSize ask = controlSize(AskCheck, QSize(0, 20));
  const QSize turnOff = controlSize(TurnOffCheck, QSize(0, 20));
  // The right edge of the content: the layout's, further out for the question on one line (a
  // long file name), the check boxes or the buttons.
  const int widest = widestBox(this) - kLeft - kRightMargin;
  int content = std::max({kContent, lineWidth(Message) + kMessageInset, ask.width(), turnOff.width(),
                          dontSave.width() + kButtonGap + save.width()});
  content = std::min(content, std::max(kContent, widest));
  const int right = kLeft + content;
  const int messageWidth = content - kMessageInset;
  const int messageHeight = std::max(37, heightAt(Message, messageWidth));
  Message->setGeometry(kLeft, 20, messageWidth, messageHeight);
  AskCheck->setGeometry(kLeft, 20 + messageHeight + 12, content, ask.height());
  TurnOffCheck->setGeometry(kLeft, AskCheck->geometry().bottom() + 1 + 2, content, turnOff.height());
  const int buttonsTop = TurnOffCheck->geometry().bottom() + 1 + 6;
  const int buttonsHeight = std::max(save.height(), dontSave.height());
  SaveButton->setGeometry(right - save.width(), buttonsTop, save.width(), buttonsHeight);
  DontSaveButton->setGeometry(SaveButton->x() - kButtonGap - dontSave.width(), buttonsTop, dontSave.width(),
                              buttonsHeight);
  resizeBox(this, QSize(right + 14, buttonsTop + buttonsHeight + 16).expandedTo(QSize(kWidth, kHeight)));
}

void AutoSaveWindow::setVisible(bool visible) {
  if (visible) fitToTexts();
  QDialog::setVisible(visible);
}

void AutoSaveWindow::Save_Action() {
  // The save runs once the question is gone.
  answered_ = true;
  if (OutlineWindow::exists()) OutlineWindow::instance()->runGlitchTimer(QStringLiteral("autoSave"));
  accept();
}

void AutoSaveWindow::DontSave_Action() {
  answered_ = true;
  if (!TurnOffCheck->isChecked() && OutlineWindow::exists()) OutlineWindow::instance()->AutoSaveTimer()->setMode(TimerMode::Multiple);
  reject();
}

void AutoSaveWindow::done(int result) {
  // Escape or the close box answer Don't Save, so the timer never stays off by accident.
  if (!answered_) {
    answered_ = true;
    if (!TurnOffCheck->isChecked() && OutlineWindow::exists()) OutlineWindow::instance()->AutoSaveTimer()->setMode(TimerMode::Multiple);
  }
  // The check boxes are stored however the question ends.
  if (!stored_) {
    stored_ = true;
    if (PrefContainer* p = prefs()) {
      p->PutBoolean(QStringLiteral("askAutoSave"), AskCheck->isChecked());
      if (TurnOffCheck->isChecked()) p->PutBoolean(QStringLiteral("AutoSave"), false);
    }
  }
  QDialog::done(result);
}
