#pragma once
// The real main window with steps whose scripts are given paragraph by paragraph, for the tests
// of the script editor's switches and of the scene list.
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/PanelTabClass.h"
#include "editor/CanvasField.h"
#include "editor/StyleRecord.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace scriptview {

inline const QChar CR(13);

enum Element { General = 0, Heading = 1, Action = 2, Character = 3, Parenthetical = 4, Dialogue = 5 };

struct Para {
  int element = Action;
  QString text;
  bool bold = false;
  bool operator==(const Para& o) const { return element == o.element && text == o.text && bold == o.bold; }
};

inline void PrintTo(const Para& p, std::ostream* os) {
  *os << "{" << p.element << ", \"" << p.text.toStdString() << "\"" << (p.bold ? ", bold" : "") << "}";
}

// One style record as the program writes them: plain black text, the element's own margins.
inline QString record(int position, int element, bool lineBreak, bool bold = false) {
  return QString::number(position) + QLatin1Char('|') + QLatin1Char(bold ? '1' : '0') + QStringLiteral("00") +
         QStringLiteral("000000000") + QLatin1Char('0') + QString::number(element) + QLatin1Char(lineBreak ? '1' : '0') +
         QLatin1Char(bold ? '1' : '0') + QStringLiteral("000") + QStringLiteral("0.000.00") + stylestring::Terminator;
}

// A script's text and style string from its paragraphs.
struct Script {
  QString text, style;
};
inline Script script(std::initializer_list<Para> paragraphs) {
  Script s;
  bool first = true;
  for (const Para& p : paragraphs) {
    int at = 1;
    if (!first) {
      at = int(s.text.size()) + 1;
      s.text += CR;
    }
    s.style += record(at, p.element, true, p.bold && first);
    if (p.bold && !first && !p.text.isEmpty()) s.style += record(at + 1, p.element, false, true);
    s.text += p.text;
    first = false;
  }
  return s;
}

// The paragraphs a text and style string load as: each with its element and whether its first
// character is bold.
inline QList<Para> paragraphsOf(const QString& text, const QString& style) {
  const int L = int(text.size());
  charPropsArray props;
  for (int i = 0; i <= std::max(L, 1); ++i) props.append(newCharProps());
  stylestring::applyRecords(style, props, L, true);
  QList<Para> out;
  int start = 1;  // the paragraph's format record
  for (int i = 1; i <= L + 1; ++i) {
    if (i <= L && text.at(i - 1) != CR) continue;
    const int firstChar = start == 1 ? 1 : start + 1;
    const QString body = text.mid(firstChar - 1, i - firstChar);
    out.append({props.at(start)->element, body, firstChar <= L && !body.isEmpty() && props.at(firstChar)->bold});
    start = i;
  }
  return out;
}

class ScriptViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::loadKnownFonts();
    folders = std::make_unique<testsupport::TempFolders>();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    ASSERT_TRUE(Methods::setFolders());
    Methods::Controls = true;
    main = OutlineWindow::instance();
    main->setControls();
    main->NewFile();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    list = main->OutlineList();
    scriptField = main->ScriptField();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages.append(r.title + QLatin1Char('|') + r.explanation); };
    Methods::ProjectModified = false;
  }
  void TearDown() override {
    OutlineWindow::destroy();
    Methods::msgBoxHook = nullptr;
    Methods::ProjectModified = false;
    Methods::Controls = false;
    Methods::updatingScenes = false;
    Methods::noSceneChange = false;
    Methods::searching = false;
    Methods::setViews.clear();
    folders.reset();
    App::destroy();
  }

  // Gives the project these steps' scripts (step n in row n - 1), the first step selected, the
  // Outline view on show.
  void setSteps(const QList<Script>& scripts) {
    show(0);
    {
      ScopedFlag bulk(Methods::ProcessingData);
      list->DeleteAllRows();
      int n = 0;
      for (const Script& s : scripts) {
        const int row = list->AddRow(QString::number(++n) + QLatin1Char('.'));
        list->setCell(row, StepRow::Title, QStringLiteral("Step %1").arg(n));
        list->setCell(row, StepRow::Script, s.text);
        list->setCell(row, StepRow::ScriptStyle, s.style);
      }
      list->setListIndex(0);
    }
    Methods::Steps = list->ListCount();
    main->setFieldsData(true, true);
    main->resetFieldsData();
    main->ResetUndo();
    Methods::ProjectModified = false;
  }
  void show(int view) {
    main->TabsPanel()->setValue(view);
    QApplication::processEvents();
  }
  // A double click on the Script view's tab, as the writer gives it.
  void doubleClickScriptTab() {
    PanelTabClass* tabs = main->panelToolbar();
    const pTabClass& tab = tabs->Tabs.at(1);
    QTest::mouseDClick(tabs, Qt::LeftButton, {}, QPoint(tab.x + tab.ImageOff.width() / 2, tab.y + 8));
    QApplication::processEvents();
  }
  void enterFullScript() {
    show(1);
    doubleClickScriptTab();
    ASSERT_TRUE(scriptField->FullContentMode);
  }
  QAction* menuItem(const char* name) const { return main->menuBar()->findChild<QAction*>(QString::fromLatin1(name)); }
  void trigger(const char* name) {
    QAction* item = menuItem(name);
    ASSERT_NE(item, nullptr) << name;
    item->trigger();
    QApplication::processEvents();
  }
  // The step numbers of the script editor's characters, in order.
  QList<int> stepNumbers() const {
    QList<int> out;
    for (int p = 1; p <= int(scriptField->Text.size()); ++p) out.append(scriptField->props.at(p)->stepNumber);
    return out;
  }
  QList<Para> rowParagraphs(int row) const {
    return paragraphsOf(list->Cell(row, StepRow::Script), list->Cell(row, StepRow::ScriptStyle));
  }
  // Types at a position of the script editor through real keys.
  void typeAt(int position, const QString& text) {
    scriptField->updateCharPos(position, true);
    QApplication::processEvents();
    QTest::keyClicks(scriptField, text);
    QApplication::processEvents();
  }

  std::unique_ptr<testsupport::TempFolders> folders;
  OutlineWindow* main = nullptr;
  UndoableListbox* list = nullptr;
  CanvasField* scriptField = nullptr;
  QStringList messages;
};

}  // namespace scriptview
