#include "spelling/ResumeWindow.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "dialogs/DialogKit.h"
#include "spelling/SpellCheckWindow.h"

namespace {

QPointer<ResumeWindow>& openDialog() {
  static QPointer<ResumeWindow> dialog;
  return dialog;
}

bool reCheck() {
  return SpellCheckWindow::exists() && SpellCheckWindow::instance()->spellAction == QLatin1String("reCheck");
}

}  // namespace

ResumeWindow* ResumeWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](ResumeWindow* d) { d->Event_Open(); });
}

void ResumeWindow::closeInstance() {
  if (ResumeWindow* d = openDialog().data()) {
    openDialog().clear();
    d->hide();
    d->deleteLater();
  }
}

ResumeWindow::ResumeWindow(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ResumeWindow"));
  setWindowTitle(QStringLiteral("Spell Check Options"));
  // A movable modal frame without a close box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(325, 242);

  GroupBox1 = new QGroupBox(this);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(23, 71, 282, 111);
  DialogKit::setPixelFont(GroupBox1, 12);
  // The radio buttons' places are given in the window; they sit in the group.
  RadioButton1 = DialogKit::radio(GroupBox1, "RadioButton1", QStringLiteral("Resume from Beginning of Text"),
                                  {44 - 23, 92 - 71, 252, 20});
  RadioButton2 = DialogKit::radio(GroupBox1, "RadioButton2", QStringLiteral("Resume from Current Position"),
                                  {44 - 23, 118 - 71, 252, 20});
  RadioButton3 = DialogKit::radio(GroupBox1, "RadioButton3", QStringLiteral("Cancel Spell Check"),
                                  {45 - 23, 144 - 71, 237, 20});
  RadioButton1->setChecked(true);
  StaticText1 = DialogKit::label(
      this, "StaticText1",
      QStringLiteral("Text has been changed since the spell check began.  Please select where to continue from:"),
      {23, 14, 282, 51});
  StaticText1->setWordWrap(true);
  StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {237, 202, 68, 20});
  OKButton->setDefault(true);
  OKButton->setAutoDefault(true);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  setTabOrder(RadioButton1, RadioButton2);
  setTabOrder(RadioButton2, RadioButton3);
  setTabOrder(RadioButton3, OKButton);
}

void ResumeWindow::Event_Open() {
  if (!reCheck()) return;
  StaticText1->setText(QStringLiteral("Tellwick has finished checking from the original caret position. If you want "
                                      "to continue, please select from the choices below:"));
  const MainWindowHost* main = MainWindowHost::current();
  const bool pad = main && main->TabsPanel()->Value() == 5;
  RadioButton1->setText(pad ? QStringLiteral("Spell Check from Start of Current Note?")
                            : QStringLiteral("Spell Check from Start of Current Step?"));
  RadioButton2->setText(pad ? QStringLiteral("Spell Check from First Category?")
                            : QStringLiteral("Spell Check from Start of Outline?"));
}

void ResumeWindow::OKButton_Action() {
  if (RadioButton1->isChecked() || (RadioButton2->isChecked() && reCheck()))
    Methods::NewSearch = true;
  else if (RadioButton3->isChecked())
    cancelCheck = true;
  hide();
}
