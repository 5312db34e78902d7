// The Go To tab: a step or a page by its number, chosen from the list or typed into the box.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <limits>

#include "controls/PagePanel.h"
#include "dialogs/FindWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

namespace Char = Keyboard::Char;

OutlineWindow* mainWindow() { return OutlineWindow::exists() ? OutlineWindow::instance() : nullptr; }

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

// The list's entries 1 to n; the first is selected without jumping and the box left empty.
// Without entries the box keeps what it holds.
void fill(FindWindow& w, int n) {
  QComboBox* box = w.GotoMenu;
  const QString kept = box->currentText();
  box->clear();
  QStringList numbers;
  numbers.reserve(std::max(n, 0));
  for (int k = 1; k <= n; ++k) numbers << QString::number(k);
  box->addItems(numbers);
  if (n >= 1) {
    {
      const ScopedFlag quiet(w.settingIndex, true, false);
      box->setCurrentIndex(0);
    }
    box->setEditText(QString());
  } else {
    box->setEditText(kept);
  }
  box->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void FindWindow::fillSteps() {
  TW_TRAIL("FindWindow.fillSteps");
  const OutlineWindow* main = mainWindow();
  fill(*this, main ? main->OutlineList()->ListCount() : 0);
}

void FindWindow::fillPages() {
  TW_TRAIL("FindWindow.fillPages");
  const OutlineWindow* main = mainWindow();
  CanvasField* editor = nullptr;
  if (main) {
    switch (main->TabsPanel()->Value()) {
      case 1: editor = main->ScriptField(); break;
      case 4: editor = main->TPField(); break;
      case 5:
        if (main->ScratchPadField()->ScriptFormat) editor = main->ScratchPadField();
        break;
      default: break;
    }
  }
  if (editor) field = editor;
  fill(*this, editor ? editor->Pages : 0);
}

void FindWindow::jumpTo(int target) {
  TW_TRAIL("FindWindow.jumpTo");
  OutlineWindow* main = mainWindow();
  if (!main) return;
  if (GotoStepRadioButton->isChecked()) {
    UndoableListbox* list = main->OutlineList();
    if (target < 0 || target > list->ListCount() - 1) return;
    if (target == list->ListIndex()) return;
    main->ChangeSignal = true;
    list->setListIndex(target);
    return;
  }
  if (field && target > 0) field->gotoPage(target);
}

int FindWindow::gotoNumber() const {
  // The number the text begins with; none reads as 0. Past 32 bits it names nothing.
  const QString text = GotoMenu->currentText();
  qint64 value = 0;
  for (const QChar c : text) {
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
    value = value * 10 + (c.unicode() - '0');
    if (value > std::numeric_limits<qint32>::max()) return -1;
  }
  return int(value);
}

void FindWindow::GotoButton_Action() {
  const int number = gotoNumber();
  if (number < 0) return;
  jumpTo(GotoStepRadioButton->isChecked() ? number - 1 : number);
}

void FindWindow::GotoMenu_Change() {
  if (settingIndex) return;
  GotoButton_Action();
}

bool FindWindow::GotoMenu_KeyDown(const QString& key) {
  if (is(key, Char::Return) || is(key, Char::Enter)) {
    GotoButton->click();
    return true;
  }
  return is(key, Char::Tab);
}

bool FindWindow::Event_KeyDown(const QString& key) {
  if (FindPanel->currentIndex() != 1 || key.isEmpty()) return false;
  if (is(key, Char::Return) || is(key, Char::Enter)) {
    GotoButton_Action();
    return true;
  }
  const ushort code = key.at(0).unicode();
  if (code < '0' || code > '9') {
    static const ushort kEditing[] = {Char::Backspace, Char::Left, Char::Right, Char::Home, Char::End, Char::Delete};
    return std::find(std::begin(kEditing), std::end(kEditing), code) == std::end(kEditing);
  }
  return GotoMenu->currentText().size() >= 3;
}

bool FindWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter) {
    const bool step = GotoStepRadioButton->isChecked();
    if (watched == GotoButton) GotoButton->setToolTip(step ? QStringLiteral("Goto Step") : QStringLiteral("Goto Page"));
    if (watched == GotoMenu)
      GotoMenu->setToolTip(step ? QStringLiteral("Select Step Number") : QStringLiteral("Select Page Number"));
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // Command keys are the Edit menu's (copy, paste, select all); Tab moves on outside the box.
  if (key->modifiers() & Qt::ControlModifier) return false;
  const QString text = Keyboard::keyText(*key);
  if (watched == GotoMenu || watched == GotoMenu->lineEdit()) {
    if (GotoMenu_KeyDown(text)) return true;
    return Event_KeyDown(text);
  }
  // The choices and the Go button: Return and Enter jump from them too.
  if (is(text, Char::Return) || is(text, Char::Enter)) return Event_KeyDown(text);
  return false;
}
