// Switching between the six views: whatever turns the view panel's page, the rest of the window
// follows the view now shown. Every test reads the panel's page afresh, so that a switch started
// from inside this one (through the list panel's change) is the one the rest follows.
#include "app/Methods.h"
#include "controls/KillerToolBar.h"
#include "controls/PagePanel.h"
#include "controls/PanelTabClass.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"

namespace {
const char* const kFormatButtons[] = {"bold", "italic", "underline", "color", "strikeout",
                                      "left", "center", "right",     "justified"};
}

void OutlineWindow::TabsPanel_Change(PagePanel*) {
  TW_TRAIL("OutlineWindow.TabsPanel.Change");
  auto view = [this] { return tabsPanel_->Value(); };
  // The page coming to the front may have taken the focus already; the switch works from the
  // editor that had it before.
  CanvasField* working = CanvasFieldGlobals::WorkingCanvasField.data();
  if (switchActiveField_ >= 0) {
    working = switchWorking_.data();
    ActiveField = switchActiveField_;
    switchActiveField_ = -1;
  }

  if (CanvasFieldGlobals::ACOpen && view() != lastTabIndex) CanvasFieldGlobals::ACOff();

  // The view left keeps what was typed in it even when its editor never lost the focus (a window
  // that was never activated gets no focus changes).
  if (view() != lastTabIndex && !Methods::ProcessingData) saveView(lastTabIndex);

  // The open tool windows follow the view, unless minimising the window hid them just now.
  if (!Methods::noWindowUpdate && updateToolWindows) updateToolWindows(view());
  if (Methods::noWindowUpdate) Methods::noWindowUpdate = false;

  if (Methods::setViews.contains(view()) && !Methods::setViews.value(view()) && view() != lastTabIndex)
    setFieldsData(true, true);
  lastTabIndex = view();

  if (view() == 4 && !TitlePage) {
    showTitlePage();
    // The page has taken the keyboard: the toolbar below shows its style.
    working = tpField_;
  } else if (TitlePage && view() != 4) {
    TitlePage = false;
    setWindowTitle(QStringLiteral("Tellwick - ") + Methods::CurrentProject);
    windowSplitter_->setEnabled(true);
    windowSplitter_->WinStyle = 0;
    windowSplitter_->DoubleClickAction = 2;
    if (!splitterDocked) windowSplitter_->Undock();
  }

  const int p = listPanel_->Value();
  int page = -1;
  const bool full = scriptField_->FullContentMode;
  if (view() == 1 && full && p != 2)
    page = 2;
  else if (view() == 1 && !full && p == 2)
    page = 0;
  else if (view() != 1 && p == 2)
    page = 0;
  else if (view() == 3)
    page = 1;
  else if (view() == 5)
    page = 3;
  else if (p == 1 && view() != 3)
    page = 0;
  else if (p == 3 && view() != 5)
    page = 0;
  // A page already shown raises no change here, so the flag is set only for a real turn.
  if (page >= 0 && page != p) {
    PanelChange = true;
    listPanel_->setValue(page);
  }

  if (view() == 3) {
    topToolbar_->EnableButton(QStringLiteral("paste"), false, true);
    for (const char* name : kFormatButtons) topToolbar_->EnableButton(QString::fromLatin1(name), false, true);
  } else {
    if (working) {
      const std::pair<const char*, bool> styles[] = {
          {"bold", working->SelBold}, {"italic", working->SelItalic}, {"underline", working->SelUnderline}};
      for (const auto& [name, on] : styles)
        if (on && !topToolbar_->ButtonSelected(QString::fromLatin1(name)))
          topToolbar_->SelectButton(QString::fromLatin1(name), true, true);
      if (working->SelColor != ColorTBColor) setColorTB(working->SelColor);
    }
    for (const char* name : kFormatButtons) topToolbar_->EnableButton(QString::fromLatin1(name), true, true);
  }

  const QString splitscreen = QStringLiteral("splitscreen");
  if (view() == 4)
    topToolbar_->EnableButton(splitscreen, false, false);
  else if (!topToolbar_->ButtonEnabled(splitscreen))
    topToolbar_->EnableButton(splitscreen, true, false);

  const QString highlight = QStringLiteral("highlight");
  const int listPage = listPanel_->Value();
  if (view() >= 3 && view() <= 5) {
    enableConsole(false);
    topToolbar_->EnableButton(highlight, false, false);
  } else if (view() >= 0 && view() <= 2) {
    enableConsole(true);
    if (listPage == 0 && !topToolbar_->ButtonEnabled(highlight))
      topToolbar_->EnableButton(highlight, true, false);
    else if (topToolbar_->ButtonEnabled(highlight) && listPage != 0)
      topToolbar_->EnableButton(highlight, false, false);
  }

  panelToolbar_->setTab(view());
  topToolbar_->Update();

  if (!Methods::ProcessingData) {
    CanvasField* target = nullptr;
    switch (view()) {
      case 0:
        target = (titleField_->Text.isEmpty() && !sceneField_->TextSelected) || titleField_->TextSelected ||
                         ActiveField == 1
                     ? titleField_
                     : sceneField_;
        break;
      case 1: target = scriptField_; break;
      case 2: target = notesField_; break;
      case 3: target = glossaryField_; break;
      case 4: target = tpField_; break;
      case 5: target = scratchPadField_; break;
      default: break;
    }
    if (target) {
      target->setFocus(Qt::OtherFocusReason);
      // An editor that took the focus as its page came to the front raises no second GotFocus.
      if (focusWidget() == target) {
        const CanvasField* editors[] = {titleField_, sceneField_, scriptField_,    notesField_,
                                        glossaryField_, tpField_, scratchPadField_};
        for (int code = 1; code <= 7; ++code)
          if (editors[code - 1] == target) ActiveField = code;
      }
    }
  }

  // A divider dragged nearly to the left edge comes back where the views can be used.
  if (view() != 4 && windowSplitter_->Left() < 200) windowSplitter_->setPosition(contentWidth() - 258);

  UpdateListbox();
  checkResize();
  Methods::ShowStatusBar(true);
}

void OutlineWindow::ListPanel_Change(PagePanel*) {
  TW_TRAIL("OutlineWindow.ListPanel.Change");
  topToolbar_->EnableButton(QStringLiteral("highlight"), listPanel_->Value() == 0, true);
  bool switched = false;
  bool cleared = false;
  if (PanelChange) {
    // The view switch turned the list page itself: the view it shows stays, also the Title Page
    // entered from the Glossary or the Scratch Pad, whose list the switch has just put away.
    PanelChange = false;
    cleared = true;
  } else if (tabsPanel_->Value() == 4 && ActiveField != 6) {
    tabsPanel_->setValue(0);
    switched = true;
  } else {
    const int page = listPanel_->Value();
    int target = -1;
    if (page == 1)
      target = 3;
    else if (page == 3)
      target = 5;
    else if (page == 0 && tabsPanel_->Value() == 1 && scriptField_->FullContentMode)
      target = 0;
    if (target >= 0 && target != tabsPanel_->Value()) {
      tabsPanel_->setValue(target);
      switched = true;
    }
  }
  if (!switched && !cleared) topToolbar_->update();
  Methods::ShowStatusBar(true);
}
