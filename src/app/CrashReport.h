#pragma once
// The crash report written to "Error.log" when a failure reaches the handler of last resort.

#include <QDateTime>
#include <QString>
#include <optional>

#include "platform/RuntimeException.h"

namespace CrashReport {

// State of the editor that had the keyboard focus.
struct EditorState {
  QString field;
  int selStart = 0, currentLine = 0, selLength = 0, startLine = 0, endLine = 0;
  int textLength = 0, propsUbound = 0, lines = 0, pages = 0;
  int firstLine = 0, lastLine = 0, linesPerScreen = 0;
  bool pageView = false;
  bool hasScrollBar = false;
  int scrollValue = 0, scrollMax = 0;
  float zoom = 1;
  QString font;
  int size = 0, width = 0, height = 0;
};

// What the report tells of the program at the moment of the failure.
struct ProgramState {
  int steps = 0, scenes = 0;
  qint64 outlineTotal = 0, scriptTotal = 0, notesTotal = 0;
  int view = 0;
  std::optional<EditorState> editor;
  int screenWidth = 0, screenHeight = 0;
  int outlineIndex = -1, sceneIndex = -1;
  bool fullContentMode = false;
};

// The sentence every unhandled failure's message ends with.
QString supportSentence();

// "Nil Object Exception", "Out of Bounds", ... or "" for kinds without a label.
QString kindLabel(platform::ExceptionKind kind);

// Reads the state of the running program without creating any window.
ProgramState gatherProgramState();

// The report, lines in order, each ended by "\n".
QString build(const QDateTime& created, const QString& kindLabel, const QString& message, const ProgramState& state);

// Adds the report to the log at `path`: an old log over 10,000 characters is dropped first. The
// file is replaced atomically, so a failed write leaves the old log as it was. False on failure.
bool appendToLog(const QString& path, const QString& report);

}  // namespace CrashReport
