#pragma once
// A project's views made of bare lists and editors, a fresh preference store, and the messages
// the file code shows.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>

#include "app/App.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "project/ProjectViews.h"
#include "undo/UndoWindow.h"
#include "undo/UndoableListbox.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace projecttest {

inline CanvasField* makeEditor(bool multiline = true, bool script = false) {
  auto* f = new CanvasField;
  f->Multiline = multiline;
  f->Styled = true;
  f->ScriptFormat = script;
  f->TextFont = QStringLiteral("Courier");
  f->TextSize = 12;
  f->resize(500, 400);
  f->Event_Open();
  return f;
}

// The undo-aware window the lists record their row changes in.
struct Host : QWidget, UndoWindow {};

struct Project {
  std::unique_ptr<Host> host{new Host};
  std::unique_ptr<UndoableListbox> outline{new UndoableListbox(QStringLiteral("OutlineList"), 10, host.get())};
  std::unique_ptr<ListBox> glossary{new ListBox(1)};
  std::unique_ptr<ListBox> scenes{new ListBox(1)};
  std::unique_ptr<UndoableListbox> pad{new UndoableListbox(QStringLiteral("ScratchPadList"), 3, host.get())};
  std::unique_ptr<CanvasField> title{makeEditor(false)}, scene{makeEditor()}, script{makeEditor(true, true)},
      notes{makeEditor()}, glossaryField{makeEditor()}, tp{makeEditor()}, padField{makeEditor()},
      padTitle{makeEditor(false)};
  ProjectViews v;

  ~Project() {
    outline.release();  // the host owns its lists
    pad.release();
  }
  Project() {
    pad->Hierarchical = true;
    v.OutlineList = outline.get();
    v.GlossaryList = glossary.get();
    v.SceneList = scenes.get();
    v.ScratchPadList = pad.get();
    v.TitleField = title.get();
    v.SceneField = scene.get();
    v.ScriptField = script.get();
    v.NotesField = notes.get();
    v.GlossaryField = glossaryField.get();
    v.TPField = tp.get();
    v.ScratchPadField = padField.get();
    v.SPTitleField = padTitle.get();
    v.ScratchPadFont = QStringLiteral("Arial");
    v.ScratchPadScriptFont = QStringLiteral("Courier");
  }
  // The rows of the step list, cells joined by "|".
  QStringList stepRows() const {
    QStringList rows;
    for (int r = 0; r < outline->ListCount(); ++r) rows << outline->rowCells(r).join(QLatin1Char('|'));
    return rows;
  }
};

// Fresh preferences and project state; collects message boxes.
class ProjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App* app = App::instance();
    app->mPrefs = app->MakePreferences();
    CanvasFieldGlobals::screenDPI = 72;
    CanvasFieldGlobals::ACCharacters.clear();
    CanvasFieldGlobals::ACExtensions.clear();
    CanvasFieldGlobals::ACIntros.clear();
    CanvasFieldGlobals::ACLocations.clear();
    CanvasFieldGlobals::ACTimes.clear();
    CanvasFieldGlobals::ACTransitions.clear();
    CanvasFieldGlobals::ACIntroSeparator.clear();
    CanvasFieldGlobals::ACTimeSeparator.clear();
    for (QString* s : {&Methods::ProjectTitle, &Methods::Author, &Methods::CreationDate, &Methods::Copyright,
                       &Methods::Genre, &Methods::Theme, &Methods::Logline})
      s->clear();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) {
      messages.append(r.message);
      details.append(r.explanation);
    };
  }
  void TearDown() override { Methods::msgBoxHook = nullptr; }
  PrefContainer& prefs() { return *App::instance()->mPrefs; }

  QStringList messages, details;
  QTemporaryDir dir;
};

}  // namespace projecttest
