#include "dialogs/TipWindow.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "controls/Canvas.h"

namespace {

TipWindow* theWindow = nullptr;

// One tip a line, in the order they are shown.
const char kTips[] =
    "Give every scene a want and an obstacle. A character who gets what they ask for at once leaves the "
    "audience nothing to wait for, so put something in the way before the scene is over.\n"
    "Each step of the outline holds a title, an outline, a script and notes of its own. Write the outline "
    "first, then turn it into script: the step list shows at a glance which of the three are written.\n"
    "Press Ctrl+K to add a step after the current one and Ctrl+L to delete it. Ctrl+D copies the whole "
    "step and Ctrl+R pastes it back in as a new step, and Undo takes any of them back.\n";

}  // namespace

TipWindow* TipWindow::instance() {
  if (!theWindow) theWindow = new TipWindow;
  return theWindow;
}

bool TipWindow::exists() { return theWindow != nullptr; }

QStringList TipWindow::builtInTips() {
  QStringList tips;
  for (const QString& line : QString::fromUtf8(kTips).split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty()) tips.append(line);
  return tips;
}

TipWindow::TipWindow()
    : PaletteHidingDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("TipWindow"));
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Tip Of The Day"));
  setModal(true);
  setFixedSize(450, 282);

  // A white card with a thin black border holds the heading and the tip.
  RoundRectangle1 = new Canvas(this);
  RoundRectangle1->setGeometry(13, 14, 424, 216);
  RoundRectangle1->Paint = [](Canvas* c, QPainter& g) {
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::white);
    g.drawRoundedRect(QRectF(c->rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  };

  QPalette black = palette();
  black.setColor(QPalette::WindowText, Qt::black);
  StaticText2 = new QLabel(QStringLiteral("Something to think about..."), this);
  StaticText2->setTextFormat(Qt::PlainText);
  StaticText2->setGeometry(107, 35, 272, 42);
  QFont heading(QStringLiteral("Times New Roman"));
  heading.setPointSize(22);
  heading.setBold(true);
  StaticText2->setFont(heading);
  StaticText2->setPalette(black);

  tipInfo = new QLabel(this);
  tipInfo->setObjectName(QStringLiteral("tipInfo"));
  tipInfo->setTextFormat(Qt::PlainText);
  tipInfo->setWordWrap(true);
  tipInfo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  tipInfo->setGeometry(35, 103, 380, 109);
  tipInfo->setPalette(black);
  const QStringList tips = builtInTips();
  if (!tips.isEmpty()) tipInfo->setText(tips.first());

  closePushButton = new QPushButton(QStringLiteral("&Close"), this);
  closePushButton->setObjectName(QStringLiteral("closePushButton"));
  closePushButton->setGeometry(369, 246, 68, 20);
  closePushButton->setDefault(true);
  connect(closePushButton, &QPushButton::clicked, this, &QDialog::accept);
}

TipWindow::~TipWindow() {
  if (theWindow == this) theWindow = nullptr;
}
