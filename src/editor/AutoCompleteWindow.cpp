#include "editor/AutoCompleteWindow.h"

#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

#include "app/App.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/SelectedRowDelegate.h"
#include "editor/AutoComplete.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

using namespace CanvasFieldGlobals;

namespace {

namespace Char = Keyboard::Char;

QPointer<AutoCompleteWindow> theWindow;

void hideWindow() {
  if (theWindow) theWindow->hide();
}

}  // namespace

AutoCompleteWindow::AutoCompleteWindow()
    : QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameShape(QFrame::Box);
  setWindowTitle(QStringLiteral(" Auto-Complete"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSpacing(1);
  title = new QLabel(QStringLiteral(" Auto-Complete"), this);
  title->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  ACListbox = new QListWidget(this);
  ACListbox->setFocusPolicy(Qt::NoFocus);
  ACListbox->setSelectionMode(QAbstractItemView::SingleSelection);
  ACListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ACListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ACListbox->setItemDelegate(new SelectedRowDelegate(ACListbox));
  QFont font = ACListbox->font();
  font.setBold(true);
  font.setPointSize(12);
  ACListbox->setFont(font);
  layout->addWidget(title);
  layout->addWidget(ACListbox);
  connect(ACListbox, &QListWidget::currentRowChanged, this, [this](int row) { rowChanged(row); });
  // A click completes once the list has finished with it: completing refills the very list.
  connect(
      ACListbox, &QAbstractItemView::clicked, this,
      [this](const QModelIndex& index) {
        settingAC = true;
        complete(index.row());
      },
      Qt::QueuedConnection);
}

AutoCompleteWindow* AutoCompleteWindow::instance() {
  if (!theWindow) {
    theWindow = new AutoCompleteWindow;
    closeACWindow = hideWindow;
  }
  return theWindow;
}

bool AutoCompleteWindow::exists() { return !theWindow.isNull(); }

void AutoCompleteWindow::rowChanged(int row) {
  if (!ACElements && !settingAC && row >= 0) updateAC(row);
}

void AutoCompleteWindow::checkField() {
  TW_TRAIL("AutoCompleteWindow.checkField");
  if (!ACField && defaultACField) ACField = defaultACField();
}

void AutoCompleteWindow::applyElement(int k) {
  CanvasField* field = ACField.data();
  if (!field || k < 0 || k > 7) return;
  if (k != field->SelElement || (k == 4 && field->Text.isEmpty())) field->setElement(k);
}

void AutoCompleteWindow::complete(int index) {
  TW_TRAIL("AutoCompleteWindow.complete");
  checkField();
  CanvasField* field = ACField.data();
  if (!field || index < 0 || index >= ACListbox->count()) return;
  if (ACElements) {
    applyElement(index);
    ACOff();
    return;
  }
  ACText = ACListbox->item(index)->text().mid(std::max(ACLength, 1) - 1);
  AutoComplete::tabAC(*field);
  if (!field->Multiline && field->SlugFormat) {
    if (ACBreak >= 0) field->callFieldChange();
    ACOff();
  }
}

void AutoCompleteWindow::updateAC(int index) {
  TW_TRAIL("AutoCompleteWindow.updateAC");
  checkField();
  if (!ACField || index < 0 || index >= ACListbox->count()) return;
  ACText = ACListbox->item(index)->text().mid(std::max(ACLength, 1) - 1);
  ACField->refreshField(false);
}

void AutoCompleteWindow::setIndex(const QString& key) {
  TW_TRAIL("AutoCompleteWindow.setIndex");
  const int element = getElementIndex(key);
  checkField();
  CanvasField* field = ACField.data();
  auto focusBack = [field] {
    if (field && field->focusPolicy() != Qt::NoFocus) field->setFocus(Qt::OtherFocusReason);
  };
  const ushort c = key.size() == 1 ? key.at(0).unicode() : 0;
  const int row = ACListbox->currentRow();
  const int rows = ACListbox->count();
  if (c == Char::Return) {
    if (ACElements) {
      // No highlighted row names no element: nothing changes.
      applyElement(row);
      ACOff();
    } else if (field) {
      AutoComplete::enterAC(*field);
    }
  } else if (c == Char::Tab) {
    if (ACElements)
      ACOff();
    else if (field)
      AutoComplete::tabAC(*field);
  } else if (ACElements && element >= 0) {
    applyElement(element);
    Methods::ShowStatusBar(true);
    ACOff();
  } else if (c == Char::Up || c == Char::PageUp) {
    if (row - 1 >= 0)
      ACListbox->setCurrentRow(row - 1);
    else
      focusBack();
  } else if (c == Char::Down || c == Char::PageDown) {
    if (row + 1 <= rows - 1)
      ACListbox->setCurrentRow(row + 1);
    else
      focusBack();
  } else if (ACElements) {
    ACOff();
  } else {
    focusBack();
  }
}

void CanvasFieldGlobals::showACWin(int x, int y, int preferredWidth, bool moveOnly) {
  TW_TRAIL("CanvasFieldGlobals.showACWin");
  AutoCompleteWindow* w = AutoCompleteWindow::instance();
  QListWidget* list = w->ACListbox;
  const QFontMetrics fm(list->font());
  int widest = 0;
  if (!moveOnly) {
    // The program moves the highlight here: the suggestion stays as its routine made it.
    ScopedFlag programmatic(settingAC);
    list->clear();
    for (const QString& row : ACList) {
      list->addItem(row);
      widest = std::max(widest, fm.horizontalAdvance(row));
    }
    list->setCurrentRow(ACList.isEmpty() ? -1 : 0);
  }
  // Offsets from the top-left corner of the owning editor's window, never left of its left edge.
  QWidget* host = ACField ? ACField->window() : nullptr;
  const QPoint origin = host ? host->mapToGlobal(QPoint(0, 0)) : QPoint(0, 0);
  w->move(origin.x() + std::max(x, 0), origin.y() + y);
  if (moveOnly) return;

  const int h = int(std::max<qsizetype>(ACList.size() - 1, 0)) * fm.height() + 20;
  if (h <= 100) {
    list->setFixedHeight(h);
  } else {
    list->setFixedHeight(100);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  }
  const int wide = widest + 50;
  int width = 150;
  if (preferredWidth >= 150 && preferredWidth <= 300)
    width = preferredWidth;
  else if (wide >= 150 && wide <= 300)
    width = wide;
  else if (preferredWidth > 300 || wide > 300)
    width = 300;
  w->setFixedWidth(width);
  if (ACElements)
    w->title->setText(QStringLiteral(" Element Choices"));
  else if (ACCharacterNames)
    w->title->setText(QStringLiteral(" Character Choices"));
  else
    w->title->setText(QStringLiteral(" Auto-Complete"));  // as a freshly opened window reads
  w->setWindowTitle(w->title->text());
  // As tall as the title and the rows: nothing stretches the title.
  w->setFixedHeight(w->layout()->sizeHint().height());

  CanvasField* field = ACField.data();
  if (field && width <= field->width()) {
    // Opening (again): a close still waiting for its turn must not take this window away.
    if (cancelCloseAC) cancelCloseAC();
    if (!w->isVisible()) w->show();
    ACOpen = true;
  } else if (field) {
    w->hide();
    ACOpen = false;
  }
}
