#include "editor/AutoCompleteWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QVBoxLayout>

#include "editor/CanvasFieldGlobals.h"
#include "platform/RuntimeException.h"

namespace {
QPointer<AutoCompleteWindow> theWindow;
void hideWindow() {
  if (theWindow) theWindow->hide();
}
}  // namespace

AutoCompleteWindow::AutoCompleteWindow()
    : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameShape(QFrame::Box);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  title = new QLabel(this);
  ACListbox = new QListWidget(this);
  ACListbox->setFocusPolicy(Qt::NoFocus);
  ACListbox->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(title);
  layout->addWidget(ACListbox);
}

AutoCompleteWindow* AutoCompleteWindow::instance() {
  if (!theWindow) {
    theWindow = new AutoCompleteWindow;
    CanvasFieldGlobals::closeACWindow = hideWindow;
  }
  return theWindow;
}

void CanvasFieldGlobals::showACWin(int x, int y, int width, bool keep) {
  TW_TRAIL("CanvasFieldGlobals.showACWin");
  AutoCompleteWindow* w = AutoCompleteWindow::instance();
  if (!keep) {
    w->ACListbox->clear();
    w->ACListbox->addItems(ACList);
    w->ACListbox->setCurrentRow(ACList.isEmpty() ? -1 : 0);
  }
  w->title->setText(ACElements ? QStringLiteral(" Element Choices") : QStringLiteral(" Character Choices"));
  if (width <= 0) {
    const QFontMetrics fm(w->ACListbox->font());
    for (const QString& row : ACList) width = std::max(width, fm.horizontalAdvance(row) + 24);
    width = std::clamp(width, 150, 300);
  }
  const int rowHeight = std::max(w->ACListbox->sizeHintForRow(0), 1);
  w->ACListbox->setFixedHeight(rowHeight * int(std::max<qsizetype>(ACList.size(), 1)) + 4);
  w->setFixedWidth(width);
  w->adjustSize();
  w->move(x, y);
  w->show();
  ACOpen = true;
}
