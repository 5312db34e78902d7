#include "dialogs/ReplaceAllWindow.h"

#include <QGroupBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "app/Methods.h"
#include "dialogs/DialogKit.h"
#include "editor/CanvasFieldGlobals.h"

namespace {
QPointer<ReplaceAllWindow>& openDialog() {
  static QPointer<ReplaceAllWindow> dialog;
  return dialog;
}
}  // namespace

ReplaceAllWindow* ReplaceAllWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](ReplaceAllWindow*) {});
}

bool ReplaceAllWindow::exists() { return !openDialog().isNull(); }

QString ReplaceAllWindow::ask() {
  Methods::showWindow(instance(), true);
  // A dialog that went away meanwhile (its parent closed) answered nothing: nothing is replaced.
  QString answer = exists() ? instance()->searchOption : QString();
  if (answer.isEmpty()) answer = QStringLiteral("Cancel");
  if (exists()) instance()->close();
  return answer;
}

void ReplaceAllWindow::closeEvent(QCloseEvent* event) {
  QDialog::closeEvent(event);
  if (!event->isAccepted()) return;
  // The next asking builds a fresh dialog, even before this one is deleted.
  if (openDialog() == this) openDialog().clear();
  deleteLater();
}

ReplaceAllWindow::ReplaceAllWindow(QWidget* parent) : QDialog(parent) {
  DialogKit::frameDialog(this, "ReplaceAllWindow", QStringLiteral("Replace All Options"), 168, 136);
  // No close box: a button is the only way out.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // A modal run deletes a delete-on-close dialog as it returns; this one must outlive its hiding
  // for the caller to read the answer, and ends when the caller closes it.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setModal(true);
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {90, 103, 68, 20}, 12);
  OKButton->setDefault(true);
  CancelButton = DialogKit::button(this, "CancelButton", QStringLiteral("&Cancel"), {10, 103, 68, 20}, 12);
  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(10, 7, 148, 84);
  // Window places 22,25 and 22,57, inside the frame at 10,7.
  CurrentRadioButton = DialogKit::radio(GroupBox1, "CurrentRadioButton", QStringLiteral("Current Note"), {12, 18, 100, 20});
  AllRadioButton = DialogKit::radio(GroupBox1, "AllRadioButton", QStringLiteral("All Notes"), {12, 50, 100, 20});
  CurrentRadioButton->setChecked(true);
  setTabOrder(OKButton, CancelButton);
  setTabOrder(CancelButton, CurrentRadioButton);
  setTabOrder(CurrentRadioButton, AllRadioButton);
  connect(OKButton, &QPushButton::clicked, this, &ReplaceAllWindow::OKButton_Action);
  connect(CancelButton, &QPushButton::clicked, this, &ReplaceAllWindow::CancelButton_Action);
}

void ReplaceAllWindow::showEvent(QShowEvent* event) {
  CanvasFieldGlobals::ACOff();
  QDialog::showEvent(event);
}

void ReplaceAllWindow::keyPressEvent(QKeyEvent* event) {
  // Cancel is not the cancel button: Escape leaves the question open.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void ReplaceAllWindow::OKButton_Action() {
  searchOption = CurrentRadioButton->isChecked() ? QStringLiteral("Current") : QStringLiteral("All");
  hide();
}

void ReplaceAllWindow::CancelButton_Action() {
  searchOption = QStringLiteral("Cancel");
  hide();
}
