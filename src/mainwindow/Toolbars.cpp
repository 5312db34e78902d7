// The main window's two toolbars: the top toolbar with the writer's quickest commands, and the
// step console under the step list. Both are built when the window creates its controls and run
// their commands only once the window is ready, writing the editors back into their step first.
#include <QAction>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QGuiApplication>
#include <QToolTip>

#include "app/App.h"
#include "app/Methods.h"
#include "app/Pictures.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/ToolbarLayout.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/MenuCommands.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

// The writer's customisation of the bar from the last session; a damaged one is left unused.
void restoreLayout(KillerToolBar* bar) {
  const PrefContainer* p = App::prefs();
  if (!p) return;
  const QString layout = p->GetString(ToolbarLayout::prefName(bar->Name));
  if (!layout.isEmpty()) ToolbarLayout::apply(*bar, layout);
}

QString latin(const char* s) { return QString::fromLatin1(s); }

// A 16-pixel swatch with a one-pixel see-through frame, filled with the colour.
QImage swatch(const QColor& color) {
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::transparent);
  for (int y = 1; y < 15; ++y)
    for (int x = 1; x < 15; ++x) picture.setPixelColor(x, y, color);
  return picture;
}

QImage icon(const char* name) {
  return Pictures::stripIcon(Pictures::Catalogue::shared().picture(QString::fromLatin1(name)));
}

void showTag(KillerToolBar* bar, const QString& text) {
  bar->setToolTip(text);
  if (text.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(QCursor::pos(), text, bar);
}

}  // namespace

// ---- Top toolbar ----

void OutlineWindow::topToolbar_Open(KillerToolBar* bar) {
  TW_TRAIL("OutlineWindow.openTopToolbar");
  const QImage textColour = swatch(QColor(0, 0, 0));
  bar->Setup(QStringLiteral("Top Toolbar"), KillerToolBar::LargeIcons, true, 16);
  createHighlightMenu();
  struct Button {
    const char* name;
    const char* caption;
    const char* picture;  // null: a spacer
    bool sticky;
  };
  const Button buttons[] = {
      {"new", "New Project", "newdoc", false},
      {"open", "Open Project", "opendoc", false},
      {"save", "Save Project", "savedoc", false},
      {"print", "Print", "printer", false},
      {nullptr, nullptr, nullptr, false},
      {"cut", "Cut", "cut", false},
      {"copy", "Copy", "copy", false},
      {"paste", "Paste", "paste", false},
      {nullptr, nullptr, nullptr, false},
      {"spellcheck", "Check Spelling", "spellcheck", false},
      {"thesaurus", "Thesaurus", "thesaurus", false},
      {"find", "Find & Replace", "find", false},
      {nullptr, nullptr, nullptr, false},
      {"undo", "Undo", "undo", false},
      {"redo", "Redo", "redo", false},
      {nullptr, nullptr, nullptr, false},
      {"bold", "Bold", "bold", true},
      {"italic", "Italic", "italic", true},
      {"underline", "Underline", "underline", true},
      {"color", "Text Color", "", false},
      {"case", "Toggle Case", "togglecase", false},
      {"strikeout", "Strikeout", "strikeout", true},
      {nullptr, nullptr, nullptr, false},
      {"left", "Left Alignment", "leftalign", true},
      {"center", "Center Alignment", "centeralign", true},
      {"right", "Right Alignment", "rightalign", true},
      {"justified", "Justified Alignment", "justifyalign", true},
      {nullptr, nullptr, nullptr, false},
      {"highlight", "Highlight", "", false},
      {"splitscreen", "Split Screen", "splitscreen", true},
  };
  for (const Button& b : buttons) {
    if (!b.name) {
      bar->CreateSpacer(true);
      continue;
    }
    QImage picture;
    if (b.name == std::string_view("color"))
      picture = textColour;
    else if (b.name == std::string_view("highlight"))
      picture = swatch(App::prefColor(QStringLiteral("HighlightColor"), QColor(253, 227, 192)));
    else
      picture = icon(b.picture);
    const QString caption = latin(b.caption);
    bar->CreateButton(latin(b.name), caption, caption, picture, true, true,
                      b.name == std::string_view("highlight") ? highlightMenu : nullptr, b.sticky);
  }
  // The swatch pictures stand behind the buttons' own colours.
  bar->setButtonColor(QStringLiteral("highlight"), App::prefColor(QStringLiteral("HighlightColor"), QColor(253, 227, 192)),
                      false);
  bar->EnableButton(QStringLiteral("paste"), !QGuiApplication::clipboard()->text().isEmpty(), true);
  // Nothing to undo, redo, cut or copy yet.
  for (const char* off : {"undo", "redo", "cut", "copy"}) bar->EnableButton(latin(off), false, false);
  bar->SelectButton(QStringLiteral("splitscreen"), true, false);
  setColorTB(titleField_ ? titleField_->SelColor : QColor(0, 0, 0));
  restoreLayout(bar);
  bar->Update();
}

void OutlineWindow::topToolbar_HelpTagText(KillerToolBar* bar, const QString& text) {
  QString tag = text;
  if (text == QLatin1String("Undo") && uMgr.HasUndo())
    tag = EditUndo()->text();
  else if (text == QLatin1String("Redo") && uMgr.HasRedo())
    tag = EditRedo()->text();
  else if (text == QLatin1String("Highlight"))
    tag = tabsPanel_->Value() == 4 ? QString() : QStringLiteral("Highlight Step");
  showTag(bar, tag);
}

void OutlineWindow::topToolbar_MouseEnter(KillerToolBar* bar) {
  // The step title is one line: it has no alignment of its own to offer.
  if (CanvasFieldGlobals::WorkingCanvasField.data() != titleField_) return;
  for (const char* name : {"center", "right", "justified"})
    if (bar->ButtonEnabled(latin(name))) bar->EnableButton(latin(name), false, true);
}

void OutlineWindow::topToolbar_MouseExit(KillerToolBar* bar) {
  if (CanvasFieldGlobals::WorkingCanvasField.data() == titleField_)
    for (const char* name : {"center", "right", "justified"})
      if (!bar->ButtonEnabled(latin(name))) bar->EnableButton(latin(name), true, true);
  showTag(bar, QString());
}

void OutlineWindow::topToolbar_Action(KillerToolBar* bar, const QString& name, const QString&) {
  TW_TRAIL("OutlineWindow.topToolbarAction");
  if (!Methods::Controls) return;
  SaveData();
  CanvasField* editor = CanvasFieldGlobals::WorkingCanvasField.data();
  const auto is = [&name](const char* n) { return name == QLatin1String(n); };
  if (is("new")) {
    CanvasFieldGlobals::ACOff();
    // The unsaved project goes only once it is on disk, or when the writer lets it go.
    if (offerToSave(QStringLiteral("Do you want to save changes first?"))) runGlitchTimer(QStringLiteral("NewFile"));
  } else if (is("open")) {
    CanvasFieldGlobals::ACOff();
    OpenFile(QString(), QStringLiteral("Toolbar"), false);
  } else if (is("save")) {
    CanvasFieldGlobals::ACOff();
    SaveFile(false);
  } else if (is("print")) {
    showCommandWindow(QStringLiteral("PrintWindow"));
  } else if ((is("cut") || is("copy")) && editor && SelectedText) {
    if (is("cut"))
      editor->Cut();
    else
      editor->Copy();
    checkClipBoard();
  } else if (is("paste") && editor) {
    const QString clip = QGuiApplication::clipboard()->text();
    const bool ownCopy = !clip.isEmpty() && clip == CanvasFieldGlobals::clipText;
    if (!ownCopy && editor->ScriptFormat && App::prefBoolean(QStringLiteral("scriptPaste"), true))
      editor->pasteScript();
    else
      editor->Paste();
  } else if (is("spellcheck")) {
    showSpell();
  } else if (is("thesaurus")) {
    showThesaurus();
  } else if (is("find")) {
    showFind(0);
  } else if (is("undo")) {
    uMgr.Undo();
  } else if (is("redo")) {
    uMgr.Redo();
  } else if (is("bold") && editor) {
    editor->ToggleSelectionBold();
  } else if (is("italic") && editor) {
    editor->ToggleSelectionItalic();
  } else if (is("underline") && editor) {
    editor->ToggleSelectionUnderline();
  } else if (is("color") && editor) {
    QColor picked = ColorTBColor;
    const bool confirmed = MenuCommands::colorPickerHook
                               ? MenuCommands::colorPickerHook(picked)
                               : (picked = QColorDialog::getColor(ColorTBColor, this, QStringLiteral("Select a Text Color")))
                                     .isValid();
    if (confirmed) setColorTB(picked);
    // A cancelled picker applies the colour the button already shows.
    editor->SetSelColor(ColorTBColor);
  } else if (is("case") && editor) {
    editor->ToggleCase();
  } else if (is("strikeout") && editor) {
    editor->ToggleSelectionStrikeOut();
  } else if ((is("left") || is("center") || is("right") || is("justified")) && editor) {
    // The toolbar has flipped the clicked button; a second click on a selected one goes back to left.
    int alignment = 0;
    if (is("center") && bar->ButtonSelected(name)) alignment = 1;
    if (is("right") && bar->ButtonSelected(name)) alignment = 2;
    if (is("justified") && bar->ButtonSelected(name)) alignment = 3;
    editor->setAlignment(alignment);
    const char* const buttons[] = {"left", "center", "right", "justified"};
    for (int i = 0; i < 4; ++i) bar->SelectButton(latin(buttons[i]), i == alignment, true);
  } else if (is("splitscreen")) {
    if (windowSplitter_->IsDocked()) {
      windowSplitter_->Undock();
      if (windowSplitter_->Position() < 100) windowSplitter_->setPosition(width() - 258);
    } else {
      windowSplitter_->Dock(false);
    }
  } else {
    // The highlight drop-down's tags; a command whose condition failed does nothing there.
    setHighlight(name);
  }
}

// ---- Step console ----

void OutlineWindow::bottomToolbar_Open(KillerToolBar* bar) {
  TW_TRAIL("OutlineWindow.openBottomToolbar");
  bar->Setup(QStringLiteral("Bottom Toolbar"), KillerToolBar::LargeIcons, true, 16);
  const char* const buttons[][3] = {{"home", "First Step", "first"},    {"back", "Step Back", "back"},
                                    {"add", "Add Step", "add"},         {"delete", "Delete Step", "delete"},
                                    {"forward", "Step Forward", "forward"}, {"end", "Last Step", "last"},
                                    {nullptr, nullptr, nullptr},
                                    {"up", "Move Step Up", "up"},       {"down", "Move Step Down", "down"}};
  for (const auto& b : buttons) {
    if (!b[0]) {
      bar->CreateSpacer(true);
      continue;
    }
    bar->CreateButton(latin(b[0]), latin(b[1]), latin(b[1]), icon(b[2]), true, true, nullptr, false);
  }
  restoreLayout(bar);
  bar->Update();
}

void OutlineWindow::bottomToolbar_HelpTagText(KillerToolBar* bar, const QString& text) {
  QString tag = text;
  if (tabsPanel_->Value() == 4)
    tag.clear();
  else if ((text == QLatin1String("Move Step Up") || text == QLatin1String("Move Step Down")) && listPanel_->Value() != 0)
    tag.clear();
  showTag(bar, tag);
}

void OutlineWindow::bottomToolbar_MouseExit(KillerToolBar* bar) { showTag(bar, QString()); }

void OutlineWindow::bottomToolbar_Action(KillerToolBar*, const QString& name, const QString&) {
  TW_TRAIL("OutlineWindow.bottomToolbarAction");
  if (!Methods::Controls) return;
  SaveData();
  const auto is = [&name](const char* n) { return name == QLatin1String(n); };
  if (is("add") || is("delete")) {
    if (!stepViewShowing()) return;
    // Beside the full script the buttons act on its scenes.
    if (listPanel_->Value() == 2) {
      if (is("add"))
        addScene();
      else
        deleteScene(true);
      return;
    }
    if (is("add"))
      addStep();
    else
      deleteStep();
    return;
  }
  const int i = outlineList_->ListIndex();
  const int n = outlineList_->ListCount();
  const auto select = [this](int row) {
    Methods::Play(QStringLiteral("console"));
    outlineList_->setListIndex(row);
  };
  if (is("home")) {
    ChangeSignal = true;
    if (i != 0 && n > 0) select(0);
  } else if (is("back")) {
    ChangeSignal = true;
    if (i > 0) select(i - 1);
  } else if (is("forward")) {
    ChangeSignal = true;
    if (i < n - 1)
      select(i + 1);
    else
      outlineList_->setListIndex(i);
  } else if (is("end")) {
    ChangeSignal = true;
    if (i != n - 1 && n > 0) select(n - 1);
  } else if (is("up") || is("down")) {
    if (listPanel_->Value() != 0) return;
    const int target = is("up") ? i - 1 : i + 1;
    if (i < 0 || target < 0 || target >= n) return;
    {
      ScopedFlag processing(Methods::ProcessingData, true, Methods::ProcessingData);
      Methods::Play(QStringLiteral("rattle"));
      outlineList_->uMoveRow(i, target, is("up") ? QStringLiteral("Move Step Up") : QStringLiteral("Move Step Down"), -1);
      // The rows sort by their numbers: swapping the numbers swaps the rows.
      outlineList_->setCell(i, 0, QString::number(target + 1) + QLatin1Char('.'));
      outlineList_->setCell(target, 0, QString::number(i + 1) + QLatin1Char('.'));
      outlineList_->Sort();
    }
    outlineList_->setListIndex(outlineList_->ListIndex());
    setStepCanvas(outlineList_->ListIndex() + 1);
  }
}
