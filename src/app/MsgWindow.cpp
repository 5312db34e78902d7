#include "app/MsgWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "editor/CanvasFieldGlobals.h"

namespace {
MsgWindow* theWindow = nullptr;
constexpr int kWidth = 400, kHeight = 147, kExplanationHeight = 54;
}  // namespace

MsgWindow* MsgWindow::instance() {
  if (!theWindow) theWindow = new MsgWindow;
  return theWindow;
}

bool MsgWindow::exists() { return theWindow != nullptr; }

void MsgWindow::closeInstance() {
  if (!theWindow) return;
  MsgWindow* window = theWindow;
  theWindow = nullptr;
  window->hide();
  delete window;
}

MsgWindow::MsgWindow() : QDialog(nullptr) {
  setFixedSize(kWidth, kHeight);
  IconCanvas = new QLabel(this);
  IconCanvas->setGeometry(18, 19, 46, 46);
  IconCanvas->setAlignment(Qt::AlignCenter);
  TitleText = new QLabel(this);
  TitleText->setGeometry(84, 14, 296, 20);
  QFont bold = TitleText->font();
  bold.setBold(true);
  TitleText->setFont(bold);
  TitleText->setTextFormat(Qt::PlainText);
  ExplanationText = new QLabel(this);
  ExplanationText->setGeometry(84, 44, 296, kExplanationHeight);
  ExplanationText->setWordWrap(true);
  ExplanationText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ExplanationText->setTextFormat(Qt::PlainText);
  Button1 = new QPushButton(QStringLiteral("&OK"), this);
  Button1->setGeometry(290, 110, 90, 20);
  Button1->setDefault(true);
  Button1->setAutoDefault(true);
  Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Button2->setGeometry(188, 110, 90, 20);
  Button2->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &MsgWindow::Button1_Action);
  connect(Button2, &QPushButton::clicked, this, &MsgWindow::Button2_Action);
  // A message ends any completion in progress.
  CanvasFieldGlobals::ACOff();
}

MsgWindow::~MsgWindow() {
  if (theWindow == this) theWindow = nullptr;
}

void MsgWindow::setIcon(const QString& name) {
  icon = name;
  QStyle::StandardPixmap which;
  if (name == QLatin1String("Caution"))
    which = QStyle::SP_MessageBoxWarning;
  else if (name == QLatin1String("Note"))
    which = QStyle::SP_MessageBoxInformation;
  else if (name == QLatin1String("Stop"))
    which = QStyle::SP_MessageBoxCritical;
  else {
    IconCanvas->clear();
    return;
  }
  IconCanvas->setPixmap(style()->standardIcon(which, nullptr, this).pixmap(46, 46));
}

void MsgWindow::fitExplanation() {
  const int needed = std::max(kExplanationHeight, ExplanationText->heightForWidth(296));
  const int extra = needed - kExplanationHeight;
  ExplanationText->setGeometry(84, 44, 296, needed);
  Button1->move(290, 110 + extra);
  Button2->move(188, 110 + extra);
  setFixedSize(kWidth, kHeight + extra);
}

void MsgWindow::Button1_Action() {
  ButtonPressed = 0;
  hide();
  done(QDialog::Accepted);
}

void MsgWindow::Button2_Action() {
  ButtonPressed = 1;
  hide();
  done(QDialog::Rejected);
}

// Escape answers as the cancel button does, also when only one button shows.
void MsgWindow::reject() { Button2_Action(); }
