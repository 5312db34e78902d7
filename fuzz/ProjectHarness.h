#pragma once
// The set-up shared by the fuzz targets that open project files: an offscreen application with
// preferences, a host for the lists' undo history, and the views a project is read into.
#include <QApplication>
#include <QWidget>

#include "app/App.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "platform/Cipher.h"
#include "project/ProjectFile.h"
#include "project/ProjectReader.h"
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

enum class Editors {
  // Lists only: the readers skip a missing editor, so every section decoder runs and hundreds of
  // inputs a second get through. The editors' own reading of texts and styles has its own target.
  None,
  // One editor of each kind the decoders treat differently, so the file's values reach the layout
  // code as well. Each input then measures fonts afresh: a few inputs a second.
  Layout,
};

inline ProjectViews* makeProjectViews(int* argc, char*** argv, Editors editors) {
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
  if (editors == Editors::None) return views;
  views->TitleField = editor(host, false);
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

// A fuzz input as a project file: one starting with "B" is a body, wrapped in a valid envelope so
// that the section decoders are reached as well as the envelope checks; any other is the file.
inline QByteArray projectFile(const uint8_t* data, size_t size) {
  QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
  if (!bytes.startsWith('B')) return bytes;
  const QByteArray sep = ProjectFile::kSeparator.toLatin1();
  return lengthPrefixed(ProjectFile::header(ProjectFile::programVersion()).toUtf8() + sep + sep +
                        platform::Encrypt(bytes.mid(1), ProjectFile::filePassword(), 0));
}

// Drops the undo history a read left in the host window, so runs do not pile it up.
inline void resetUndo(const ProjectViews& views) {
  if (auto* host = dynamic_cast<UndoWindow*>(views.OutlineList->window())) host->ResetUndo();
}

// One input: opened as a project file, it must leave no flag of a read in progress behind, and
// whatever was read must write out again.
inline void openOneInput(const uint8_t* data, size_t size, ProjectViews& views) {
  ProjectReader::openBytes(projectFile(data, size), QStringLiteral("Menu"), views);
  if (Methods::ProcessingData || Methods::loadingFile) __builtin_trap();
  (void)ProjectReader::sections(views);
  resetUndo(views);
}

}  // namespace fuzzharness
