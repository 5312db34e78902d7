#include "dialogs/AutoSaveWindow.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/App.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"

namespace {
PrefContainer* prefs() { return App::exists() ? App::instance()->mPrefs.get() : nullptr; }
}  // namespace

AutoSaveWindow::AutoSaveWindow(const QString& name, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Auto-Save"));
  setModal(true);
  Message = new QLabel(QStringLiteral("Do you want to save \"") + name + QStringLiteral("\"?"), this);
  AskCheck = new QCheckBox(QStringLiteral("Ask before Auto-Save"), this);
  AskCheck->setChecked(prefs() ? prefs()->GetBoolean(QStringLiteral("askAutoSave")) : true);
  TurnOffCheck = new QCheckBox(QStringLiteral("Turn off Auto-Save"), this);
  SaveButton = new QPushButton(QStringLiteral("&Save"), this);
  DontSaveButton = new QPushButton(QStringLiteral("&Don't Save"), this);
  SaveButton->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(DontSaveButton);
  buttons->addWidget(SaveButton);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Message);
  layout->addWidget(AskCheck);
  layout->addWidget(TurnOffCheck);
  layout->addLayout(buttons);
  connect(SaveButton, &QPushButton::clicked, this, &AutoSaveWindow::Save_Action);
  connect(DontSaveButton, &QPushButton::clicked, this, &AutoSaveWindow::DontSave_Action);
}

void AutoSaveWindow::Save_Action() {
  // The save runs once the question is gone.
  answered_ = true;
  if (OutlineWindow::exists()) OutlineWindow::instance()->runGlitchTimer(QStringLiteral("autoSave"));
  accept();
}

void AutoSaveWindow::DontSave_Action() {
  answered_ = true;
  if (!TurnOffCheck->isChecked() && OutlineWindow::exists()) OutlineWindow::instance()->AutoSaveTimer()->setMode(2);
  reject();
}

void AutoSaveWindow::done(int result) {
  // Escape or the close box answer Don't Save, so the timer never stays off by accident.
  if (!answered_) {
    answered_ = true;
    if (!TurnOffCheck->isChecked() && OutlineWindow::exists()) OutlineWindow::instance()->AutoSaveTimer()->setMode(2);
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
