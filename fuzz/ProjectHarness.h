#pragma once
// The set-up shared by the fuzz targets that open project files: an offscreen application with
// preferences, a host window, and the views a project is read into.
#include <QApplication>
#include <QWidget>

#include "app/App.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "project/ProjectFile.h"
#include "project/ProjectViews.h"
#include "undo/UndoWindow.h"
#include "undo/UndoableListbox.h"

namespace fuzzharness {

struct Host : QWidget, UndoWindow {};

inline CanvasField* editor(QWidget* parent, bool multiline) {
  auto* f = new CanvasField(parent);
  f->Multiline = multiline;
  f->Styled = true;
  f->TextFont = QStringLiteral("Courier");
  f->TextSize = 12;
  f->resize(400, 300);
  f->Event_Open();
  return f;
}

inline ProjectViews* makeProjectViews(int* argc, char*** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(*argc, *argv);
  App::instance()->mPrefs = App::instance()->MakePreferences();
  Methods::msgBoxHook = [](const Methods::MsgBoxRequest&) {};
  CanvasFieldGlobals::screenDPI = 72;
  auto* host = new Host;
  auto* views = new ProjectViews;
  views->OutlineList = new UndoableListbox(QStringLiteral("OutlineList"), 10, host);
  views->ScratchPadList = new UndoableListbox(QStringLiteral("ScratchPadList"), 3, host);
  views->ScratchPadList->Hierarchical = true;
  views->GlossaryList = new ListBox(1, host);
  views->SceneList = new ListBox(1, host);
  views->TitleField = editor(host, false);
  // One editor of each kind the decoders treat differently; the views' other editors stay null,
  // which the readers allow, so each run stays quick.
  views->ScriptField = editor(host, true);
  views->ScriptField->ScriptFormat = true;
  views->TPField = editor(host, true);
  views->ScratchPadField = editor(host, true);
  return views;
}

// A file: the text behind its length as four big-endian bytes.
inline QByteArray lengthPrefixed(const QByteArray& text) {
  QByteArray file(4, 0);
  const quint32 n = quint32(text.size());
  file[0] = char(n >> 24), file[1] = char(n >> 16), file[2] = char(n >> 8), file[3] = char(n);
  return file + text;
}

// Drops the undo history a read left in the host window, so runs do not pile it up.
inline void resetUndo(const ProjectViews& views) {
  if (auto* host = dynamic_cast<UndoWindow*>(views.OutlineList->window())) host->ResetUndo();
}

}  // namespace fuzzharness
