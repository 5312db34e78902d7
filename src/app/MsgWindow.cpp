#include "app/MsgWindow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "controls/BoxFit.h"
#include "editor/CanvasFieldGlobals.h"

namespace {
MsgWindow* theWindow = nullptr;
constexpr int kWidth = 400, kHeight = 147, kExplanationHeight = 54;
constexpr int kColumnLeft = 84, kColumn = 296, kRightMargin = 20, kButtonGap = 12;

QFont pixelFont(int pixels, bool bold = false) {
  QFont font = QApplication::font();
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}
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

MsgWindow::MsgWindow() : QDialog(nullptr, boxFlags()) {
  setFixedSize(kWidth, kHeight);
  setWindowTitle(QStringLiteral("WindowTitle"));
  IconCanvas = new QLabel(this);
  IconCanvas->setGeometry(18, 19, 46, 46);
  IconCanvas->setAlignment(Qt::AlignCenter);
  // Sizes are those of the layout, in pixels as everywhere in the program.
  TitleText = new QLabel(this);
  TitleText->setGeometry(kColumnLeft, 14, kColumn, 20);
  TitleText->setFont(pixelFont(12, true));
  TitleText->setTextFormat(Qt::PlainText);
  // A title too long for the widest box wraps rather than being cut.
  TitleText->setWordWrap(true);
  TitleText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TitleText->setText(QStringLiteral("DialogTitle"));
  ExplanationText = new QLabel(this);
  ExplanationText->setGeometry(kColumnLeft, 44, kColumn, kExplanationHeight);
  ExplanationText->setFont(pixelFont(12));
  ExplanationText->setWordWrap(true);
  ExplanationText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  ExplanationText->setTextFormat(Qt::PlainText);
  ExplanationText->setText(QStringLiteral("DialogExplanation"));
  Button1 = new QPushButton(QStringLiteral("&OK"), this);
  Button1->setGeometry(290, 110, 90, 20);
  Button1->setFont(pixelFont(13));
  Button1->setDefault(true);
  Button1->setAutoDefault(true);
  Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
  Button2->setGeometry(188, 110, 90, 20);
  Button2->setFont(pixelFont(12));
  Button2->setAutoDefault(false);
  setTabOrder(Button1, Button2);
  connect(Button1, &QPushButton::clicked, this, &MsgWindow::Button1_Action);
  connect(Button2, &QPushButton::clicked, this, &MsgWindow::Button2_Action);
  // A message ends any completion in progress.
  CanvasFieldGlobals::ACOff();
}

Qt::WindowFlags MsgWindow::boxFlags() {
  // A title bar without a close box: a button is the only way out.
  return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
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

void MsgWindow::fitToTexts() {
  using namespace BoxFit;
  const bool two = !Button2->isHidden();
  const QSize first = controlSize(Button1, QSize(90, 20));
  const QSize second = controlSize(Button2, QSize(90, 20));
  // The text column: the layout's width, wider for a title on one line, a long word or the buttons.
  const int widest = widestBox(this) - kColumnLeft - kRightMargin;
  int column = std::max({kColumn, lineWidth(TitleText), widestWord(ExplanationText),
                         first.width() + (two ? kButtonGap + second.width() : 0)});
  column = std::min(column, std::max(kColumn, widest));
  const int right = kColumnLeft + column;
  const int titleHeight = std::max(20, heightAt(TitleText, column));
  TitleText->setGeometry(kColumnLeft, 14, column, titleHeight);
  const int explanationTop = 14 + titleHeight + 10;
  const int explanationHeight = std::max(kExplanationHeight, heightAt(ExplanationText, column));
  ExplanationText->setGeometry(kColumnLeft, explanationTop, column, explanationHeight);
  const int buttonsTop = explanationTop + explanationHeight + 12;
  const int buttonsHeight = std::max(first.height(), second.height());
  Button1->setGeometry(right - first.width(), buttonsTop, first.width(), buttonsHeight);
  Button2->setGeometry(Button1->x() - kButtonGap - second.width(), buttonsTop, second.width(), buttonsHeight);
  resizeBox(this, QSize(right + kRightMargin, buttonsTop + buttonsHeight + 17).expandedTo(QSize(kWidth, kHeight)));
}

void MsgWindow::setVisible(bool visible) {
  if (visible) fitToTexts();
  QDialog::setVisible(visible);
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

// A close from outside (the window manager, a program's close) answers as the cancel button, or as
// the only button when that one is hidden: the box never stays up waiting for nothing.
void MsgWindow::reject() {
  if (!Button2->isHidden())
    Button2_Action();
  else
    Button1_Action();
}

// Escape is the cancel button's key, so it does nothing while that button is hidden.
void MsgWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && Button2->isHidden()) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}
