// Replace All inside one editor: one pass over the text, the new text and its records built aside
// and put in place together, one undo step, then a box with the count. A run that finds nothing
// changes nothing: no record, no modified project.
#include <QApplication>

#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "editor/ChangeAction.h"
#include "mainwindow/StyledReplace.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "spelling/SpellingModule.h"
#include "undo/UndoStack.h"

namespace {

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The status bar shows progress while the run walks the text and its sections again afterwards,
// also when the run fails.
struct ProgressDisplay {
  ProgressDisplay() {
    Methods::ShowStatusBar(false);
    if (MainWindowHost* main = MainWindowHost::current()) bar = main->StatusBar();
    if (bar) bar->setMaximum(100);
  }
  ~ProgressDisplay() { Methods::ShowStatusBar(true); }
  void finish() const {
    if (bar) bar->setValue(100);
  }
  StatusBarClass* bar = nullptr;
};

// The window the result box stands over: the spelling window for its own Replace All, the
// active window (the Find window, whose button was pressed) for "Find".
QWidget* boxParent(const QString& caller, QWidget* field) {
  if (caller.compare(QLatin1String("Spell"), Qt::CaseInsensitive) == 0 && SpellingModule::spellWindowHook)
    if (QWidget* w = SpellingModule::spellWindowHook()) return w;
  if (QWidget* w = QApplication::activeWindow()) return w;
  return field->window();
}

// A full copy of a record, so that the walk never touches the records the editor shows until the
// new text is complete.
charPropsRef recordCopy(const charPropsRef& r) { return r ? std::make_shared<charProps>(*r) : nullptr; }

}  // namespace

void CanvasField::replaceAll(const QString& find, const QString& replacement, bool wholeWord, bool matchCase,
                             const QString& caller) {
  TW_TRAIL("CanvasField.replaceAll");
  auto takeFocus = [this] {
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::OtherFocusReason);
  };
  if (ReadOnly || find.isEmpty()) {
    takeFocus();
    return;
  }
  if (TextSelected) DeselectText();
  if (Undoable) EndCurrentAction();

  int count = 0;
  {
    // Held only while the text is rewritten: the text and its records change in one step, so
    // nothing waits for this run afterwards.
    const ScopedFlag scenes(Methods::updatingScenes);
    ProgressDisplay progress;
    const QString findText = UtilityModule::convertText(find);
    const QString replaceText = UtilityModule::convertText(replacement);
    const int oldLength = int(Text.size());

    ReplaceRun run(findText, replaceText, wholeWord, matchCase);
    run.progressStep = oldLength / 100.0;
    charPropsArray aside;
    aside.reserve(props.size());
    for (const charPropsRef& r : std::as_const(props)) aside.append(recordCopy(r));
    if (aside.isEmpty()) aside.append(nullptr);
    const charProps kept = props.size() > 1 && props.at(1) ? *props.at(1) : charProps();

    const StyledReplace::Walk walk = StyledReplace::replaceInText(Text, &aside, run);
    progress.finish();
    count = run.count;
    if (count > 0) {
      // The first paragraph keeps its format, its spacing included, when the walk took its
      // record away.
      auto firstParagraph = [&kept](charProps& r) {
        r.alignment = kept.alignment;
        r.element = kept.element;
        r.LM = kept.LM;
        r.RM = kept.RM;
        r.spacebefore = kept.spacebefore;
        r.linespacing = kept.linespacing;
        r.bold = r.italic = r.underline = r.strikeout = r.hasStyle = false;
        r.textcolor = QColor(0, 0, 0);
        r.isLineBreak = true;
        r.linenum = 1;
        r.stepNumber = 1;
      };
      if (aside.size() <= 1) {
        charPropsRef r = newCharProps();
        firstParagraph(*r);
        aside.append(r);
      } else if (!walk.text.isEmpty() && walk.firstRemoved) {
        firstParagraph(*aside[1]);
      }

      // A found text or a replacement that holds paragraph breaks: every paragraph break has a
      // paragraph record and no other character claims one.
      for (int p = 2; p < aside.size() && p <= walk.text.size(); ++p)
        aside[p]->isLineBreak = walk.text.at(p - 1) == QChar(13);

      auto action = std::make_shared<ChangeAction>(this, 1, QVariant(Text));
      action->menuText = QStringLiteral("Replace All");
      action->newStartPos = SelStart;
      action->oldStyle = styleCopies(1, propsUBound());

      Text = UtilityModule::convertText(walk.text);
      props = std::move(aside);
      const int newLength = int(Text.size());
      const int after = walk.lastStart + run.replaceLength;
      SelStart = after >= 1 && after <= newLength + 1 ? after : std::min(SelStart, newLength + 1);
      SelLength = 0;
      TextSelected = false;
      action->newStyle = styleCopies(1, propsUBound());
      if (Undoable) {
        action->newContents = Text;
        action->oldStartPos = SelStart;
        if (UndoStack* stack = undoStack()) stack->Record(action, QString());
      }

      // Occurrences may lie anywhere: the whole text is laid out again from its first line.
      currentline = 1;
      wrapText(QString(), QString(), false, newLength);
      currentline = getLine(SelStart);
      setCharPos();
      scrollCheck(0);
      renderText(true);
      setCaret();
      SetPic();
    }
  }

  Methods::FoundWord = false;
  QString message, explanation;
  if (count > 0) {
    Methods::ProjectModified = true;
    saveAllSteps = true;
    if (FullContentMode) requestSceneListUpdate();
    message = QStringLiteral("Replace All Complete.");
    explanation = quoted(find) + QStringLiteral(" was replaced by ") + quoted(replacement) + QLatin1Char(' ') +
                  QString::number(count) + (count == 1 ? QStringLiteral(" time.") : QStringLiteral(" times."));
  } else {
    message = QStringLiteral("Replace All Failed.");
    explanation = QStringLiteral("The text ") + quoted(find) + QStringLiteral(" could not be found.");
  }
  const bool titled = caller.compare(QLatin1String("Find"), Qt::CaseInsensitive) == 0 ||
                      caller.compare(QLatin1String("Spell"), Qt::CaseInsensitive) == 0;
  if (UtilityModule::macTargetOS() && titled)
    Methods::showMsgBox(QStringLiteral("Replace All."), message, explanation, 0, QStringLiteral("&OK"),
                        boxParent(caller, this), false);
  else
    Methods::showMsgBox(QString(), explanation, QString(), -1, QStringLiteral("&OK"), nullptr, false);
  takeFocus();
}
