#include "dialogs/WordCountWindow.h"

#include <QLabel>
#include <QPushButton>

#include "controls/Canvas.h"

namespace {

// The rows' tops: the selection, the selected step's three, the project's three.
constexpr int kSelectedTop = 49;
constexpr int kStepTops[] = {83, 108, 133};
constexpr int kProjectTops[] = {167, 192, 217};
constexpr int kCaptionLeft = 26, kWordsLeft = 136, kCharactersLeft = 226, kNumberWidth = 88, kRowHeight = 20;

QLabel* caption(QWidget* parent, const QString& text, int top) {
  auto* label = new QLabel(text, parent);
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(kCaptionLeft, top, 108, kRowHeight);
  return label;
}

QLabel* number(QWidget* parent, int left, int top) {
  auto* label = new QLabel(QStringLiteral("0"), parent);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  label->setGeometry(left, top, kNumberWidth, kRowHeight);
  return label;
}

}  // namespace

WordCountWindow::WordCountWindow(QWidget* parent)
    : PaletteHidingDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("WordCountWindow"));
  setWindowTitle(QStringLiteral("Word Count"));
  setModal(true);
  setFixedSize(330, 290);

  Canvas1 = new Canvas(this);
  Canvas1->setGeometry(14, 17, 302, 226);
  Canvas1->Paint = [this](Canvas*, QPainter& g) {
    if (!picture_.isNull()) g.drawImage(0, 0, picture_);
  };

  // The labels lie over the canvas, so they come after it.
  caption(this, QStringLiteral("Selected Text:"), kSelectedTop);
  OStepLabel = caption(this, QStringLiteral("Outline Step:"), kStepTops[0]);
  SStepLabel = caption(this, QStringLiteral("Script Step:"), kStepTops[1]);
  NStepLabel = caption(this, QStringLiteral("Notes Step:"), kStepTops[2]);
  caption(this, QStringLiteral("Full Outline:"), kProjectTops[0]);
  caption(this, QStringLiteral("Full Script:"), kProjectTops[1]);
  caption(this, QStringLiteral("Full Notes:"), kProjectTops[2]);

  SelectedWords = number(this, kWordsLeft, kSelectedTop);
  OStepWords = number(this, kWordsLeft, kStepTops[0]);
  SStepWords = number(this, kWordsLeft, kStepTops[1]);
  NStepWords = number(this, kWordsLeft, kStepTops[2]);
  OutlineWords = number(this, kWordsLeft, kProjectTops[0]);
  ScriptWords = number(this, kWordsLeft, kProjectTops[1]);
  NotesWords = number(this, kWordsLeft, kProjectTops[2]);
  SelectedCharacters = number(this, kCharactersLeft, kSelectedTop);
  OStepCharacters = number(this, kCharactersLeft, kStepTops[0]);
  SStepCharacters = number(this, kCharactersLeft, kStepTops[1]);
  NStepCharacters = number(this, kCharactersLeft, kStepTops[2]);
  OutlineCharacters = number(this, kCharactersLeft, kProjectTops[0]);
  ScriptCharacters = number(this, kCharactersLeft, kProjectTops[1]);
  NotesCharacters = number(this, kCharactersLeft, kProjectTops[2]);

  // The table is white whatever the desktop's colours: its texts stay black on it.
  for (QLabel* label : findChildren<QLabel*>()) {
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(p);
  }

  OKButton = new QPushButton(QStringLiteral("&OK"), this);
  OKButton->setObjectName(QStringLiteral("OKButton"));
  OKButton->setGeometry(226, 254, 90, 22);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
}

void WordCountWindow::drawPic() { Canvas1->update(); }
