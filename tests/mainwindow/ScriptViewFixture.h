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

#include "MainWindowFixture.h"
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

class ScriptViewTest : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    scriptField = main->ScriptField();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) { messages.append(r.title + QLatin1Char('|') + r.explanation); };
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    Methods::updatingScenes = false;
    Methods::noSceneChange = false;
  }

  // Gives the project these steps' scripts (step n in row n - 1), the first step selected, the
  // Outline view on show.
  void setSteps(const QList<Script>& scripts) {
    view(0);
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
  // A double click on the Script view's tab, as the writer gives it.
  void doubleClickScriptTab() {
    PanelTabClass* tabs = main->panelToolbar();
    const pTabClass& tab = tabs->Tabs.at(1);
    QTest::mouseDClick(tabs, Qt::LeftButton, {}, QPoint(tab.x + tab.ImageOff.width() / 2, tab.y + 8));
    QApplication::processEvents();
  }
  void enterFullScript() {
    view(1);
    doubleClickScriptTab();
    ASSERT_TRUE(scriptField->FullContentMode);
  }
  void trigger(const char* name) {
    QAction* action = item(name);
    ASSERT_NE(action, nullptr) << name;
    action->trigger();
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

  CanvasField* scriptField = nullptr;
  QStringList messages;
};

}  // namespace scriptview
