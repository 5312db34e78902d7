#include "dialogs/AutoSaveWindow.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QPointer>
#include <QLabel>
#include <QPushButton>

#include "app/App.h"
#include "controls/BoxFit.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"

namespace {
PrefContainer* prefs() { return App::prefs(); }

QPointer<AutoSaveWindow>& openDialog() {
  static QPointer<AutoSaveWindow> dialog;
  return dialog;
}

constexpr int kWidth = 383, kHeight = 153, kLeft = 20, kContent = 349, kRightMargin = 14, kButtonGap = 12;
// The question is 6 pixels narrower than the check boxes and buttons.
constexpr int kMessageInset = 6;
}  // namespace

AutoSaveWindow* AutoSaveWindow::instance() {
  if (!openDialog()) {
    OutlineWindow* main = OutlineWindow::exists() ? OutlineWindow::instance() : nullptr;
    const QString name = main && !main->Document.isEmpty() ? QFileInfo(main->Document).fileName()
                                                          : QStringLiteral("Untitled Project");
    openDialog() = new AutoSaveWindow(name, main);
    openDialog()->setAttribute(Qt::WA_DeleteOnClose);
  }
  return openDialog().data();
}

bool AutoSaveWindow::exists() { return !openDialog().isNull(); }

AutoSaveWindow::AutoSaveWindow(const QString& name, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setWindowTitle(QStringLiteral("Auto-Save"));
  setModal(true);
  setFixedSize(kWidth, kHeight);
  // The layout's places, in its tab order.
  YesButton = new QPushButton(QStringLiteral("&Save"), this);
  YesButton->setGeometry(279, 117, 90, 20);
  YesButton->setDefault(true);
  NoButton = new QPushButton(QStringLiteral("&Don't Save"), this);
  NoButton->setGeometry(177, 117, 90, 20);
  NoButton->setAutoDefault(false);
  StaticText1 = new QLabel(QStringLiteral("Do you want to save \"") + name + QStringLiteral("\"?"), this);
  StaticText1->setGeometry(kLeft, 20, 343, 37);
  StaticText1->setTextFormat(Qt::PlainText);
  StaticText1->setWordWrap(true);
  StaticText1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  askCheckbox = new QCheckBox(QStringLiteral("Ask before Auto-Save"), this);
  askCheckbox->setGeometry(kLeft, 69, 349, 20);
  askCheckbox->setChecked(App::prefBoolean(QStringLiteral("askAutoSave"), true));
  autoSaveCheckbox = new QCheckBox(QStringLiteral("Turn off Auto-Save"), this);
  autoSaveCheckbox->setGeometry(kLeft, 91, 349, 20);
  connect(YesButton, &QPushButton::clicked, this, &AutoSaveWindow::YesButton_Action);
  connect(NoButton, &QPushButton::clicked, this, &AutoSaveWindow::NoButton_Action);
}

void AutoSaveWindow::fitToTexts() {
  using namespace BoxFit;
  const QSize save = controlSize(YesButton, QSize(90, 20));
  const QSize dontSave = controlSize(NoButton, QSize(90, 20));
  const QSize ask = controlSize(askCheckbox, QSize(0, 20));
  const QSize turnOff = controlSize(autoSaveCheckbox, QSize(0, 20));
  // The right edge of the content: the layout's, further out for the question on one line (a
  // long file name), the check boxes or the buttons.
  const int widest = widestBox(this) - kLeft - kRightMargin;
  int content = std::max({kContent, lineWidth(StaticText1) + kMessageInset, ask.width(), turnOff.width(),
                          dontSave.width() + kButtonGap + save.width()});
  content = std::min(content, std::max(kContent, widest));
  const int right = kLeft + content;
  const int messageWidth = content - kMessageInset;
  const int messageHeight = std::max(37, heightAt(StaticText1, messageWidth));
  StaticText1->setGeometry(kLeft, 20, messageWidth, messageHeight);
  askCheckbox->setGeometry(kLeft, 20 + messageHeight + 12, content, ask.height());
  autoSaveCheckbox->setGeometry(kLeft, askCheckbox->geometry().bottom() + 1 + 2, content, turnOff.height());
  const int buttonsTop = autoSaveCheckbox->geometry().bottom() + 1 + 6;
  const int buttonsHeight = std::max(save.height(), dontSave.height());
  YesButton->setGeometry(right - save.width(), buttonsTop, save.width(), buttonsHeight);
  NoButton->setGeometry(YesButton->x() - kButtonGap - dontSave.width(), buttonsTop, dontSave.width(),
                              buttonsHeight);
  resizeBox(this, QSize(right + 14, buttonsTop + buttonsHeight + 16).expandedTo(QSize(kWidth, kHeight)));
}

void AutoSaveWindow::setVisible(bool visible) {
  if (visible) fitToTexts();
  QDialog::setVisible(visible);
}

void AutoSaveWindow::YesButton_Action() {
  // The save runs once the question is gone.
  answered_ = true;
  if (OutlineWindow::exists()) OutlineWindow::instance()->runGlitchTimer(QStringLiteral("autoSave"));
  accept();
}

void AutoSaveWindow::NoButton_Action() {
  answered_ = true;
  if (!autoSaveCheckbox->isChecked() && OutlineWindow::exists()) OutlineWindow::instance()->AutoSaveTimer()->setMode(TimerMode::Multiple);
  reject();
}

void AutoSaveWindow::done(int result) {
  // Escape or the close box answer Don't Save, so the timer never stays off by accident.
  if (!answered_) {
    answered_ = true;
    if (!autoSaveCheckbox->isChecked() && OutlineWindow::exists()) OutlineWindow::instance()->AutoSaveTimer()->setMode(TimerMode::Multiple);
  }
  // The check boxes are stored however the question ends.
  if (!stored_) {
    stored_ = true;
    if (PrefContainer* p = prefs()) {
      p->PutBoolean(QStringLiteral("askAutoSave"), askCheckbox->isChecked());
      if (autoSaveCheckbox->isChecked()) p->PutBoolean(QStringLiteral("AutoSave"), false);
    }
  }
  QDialog::done(result);
}
