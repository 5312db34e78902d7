// The keyboard timer of the main window, ten times a second: a second launch's request to come to
// the front, the modified mark, a failed update check's message once its window has closed, and
// the element shortcut list while Command is held in a screenplay editor. The key chords that no
// menu carries are window shortcuts: they act on the key press itself, so a short tap is never
// missed between two ticks, and a held key repeats at the keyboard's own rate.
#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Folders.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

void OutlineWindow::KeyboardTimer_Action(WindowTimer*) {
  TW_TRAIL("OutlineWindow.K-Timer");
  // A second launch leaves an empty "btf.tmp" in the preferences folder and quits.
  const QString prefs = platform::specialFolder(platform::SpecialFolder::Preferences);
  if (!prefs.isEmpty() && QFileInfo(prefs).isDir()) {
    const QString signal = QDir(prefs).filePath(QStringLiteral("btf.tmp"));
    const QFileInfo info(signal);
    if (info.exists() && info.isWritable() && QFile::remove(signal)) UtilityModule::BringToFront(this);
  }
  Methods::setProxyIcon(false);
  // The update window reports its own failure only once it has closed, and only once.
  if (Methods::UpdateError && !Methods::updateOpen) {
    Methods::UpdateError = false;
    UtilityModule::DisplayMessage(QStringLiteral("Update Connection Unavailable."),
                                  QStringLiteral("Please ensure you are connected to the internet and try again."),
                                  this);
  }
  // While Command is held in a screenplay editor the status bar lists the element shortcuts; the
  // editor applies a digit typed meanwhile on its own key press.
  Methods::ControlFlag = Keyboard::AsyncCommandKey();
  CanvasField* working = CanvasFieldGlobals::WorkingCanvasField.data();
  if (Methods::ControlFlag && !SKDisplayed && working &&
      (working == scriptField_ || working == scratchPadField_) && working->ScriptFormat) {
    Methods::setStatusBar(working->getShortcuts());
    SKDisplayed = true;
  }
  if (SKDisplayed && !Methods::ControlFlag) {
    SKDisplayed = false;
    Methods::ShowStatusBar(true);
  }
}

void OutlineWindow::bindKeyChords() {
  // The list a row move acts on: the step list's first and last rows whichever list shows; the
  // previous and next rows of the list on show.
  auto moveRow = [this](bool toEnd, bool step) {
    if (!Methods::Controls || !OutlineWindowActive) return;
    const int panel = listPanel_->Value();
    ListBox* list = nullptr;
    if (toEnd)
      list = outlineList_;
    else if (panel == 0)
      list = outlineList_;
    else if (panel == 1)
      list = glossaryList_;
    else if (panel == 3)
      list = scratchPadList_;
    if (!list) return;
    // The step list and the scratch pad record the move for undo.
    if (panel == 0 || (!toEnd && panel == 3)) {
      ChangeSignal = true;
      SaveData();
    }
    const int index = list->ListIndex();
    const int last = list->ListCount() - 1;
    int target = index;
    if (toEnd)
      target = step ? last : 0;
    else if (step && index < last)
      target = index + 1;
    else if (!step && index > 0)
      target = index - 1;
    if (target == index || target < 0) return;
    Methods::Play(QStringLiteral("console"));
    list->setListIndex(target);
  };
  auto switchView = [this](int delta) {
    if (!Methods::Controls || !OutlineWindowActive) return;
    const int view = tabsPanel_->Value();
    int next = view + delta;
    if (delta < 0 && view < 1) next = 5;
    if (delta > 0 && view >= 5) next = 0;
    tabsPanel_->setValue(next);
  };
  const struct {
    const char* name;
    QKeySequence keys;
    std::function<void()> run;
  } chords[] = {
      {"FirstRowKey", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Left), [moveRow] { moveRow(true, false); }},
      {"LastRowKey", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Right), [moveRow] { moveRow(true, true); }},
      {"PreviousRowKey", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Up), [moveRow] { moveRow(false, false); }},
      {"NextRowKey", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Down), [moveRow] { moveRow(false, true); }},
      {"HighlightKey", QKeySequence(Qt::CTRL | Qt::Key_F8), [this] { toggleHighlight(); }},
      {"HelpKey", QKeySequence(Qt::Key_F1),
       [this] {
         if (Methods::Controls && OutlineWindowActive) Methods::showHelpFile();
       }},
      {"PreviousViewKey", QKeySequence(Qt::ALT | Qt::Key_Left), [switchView] { switchView(-1); }},
      {"NextViewKey", QKeySequence(Qt::ALT | Qt::Key_Right), [switchView] { switchView(1); }},
  };
  for (const auto& c : chords) {
    auto* action = new QAction(this);
    action->setObjectName(QString::fromLatin1(c.name));
    action->setShortcut(c.keys);
    action->setShortcutContext(Qt::WindowShortcut);
    addAction(action);
    connect(action, &QAction::triggered, this, c.run);
  }
}
