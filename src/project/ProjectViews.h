#pragma once
// What the project file writes from and reads into: the main window's lists and editors and the
// few window properties that travel with a project. The codecs work on this alone, so they run
// on bare lists and editors as well as on the window; a missing editor (null) is skipped.

#include <QColor>
#include <QString>

class CanvasField;
class ListBox;
class UndoableListbox;

struct ProjectViews {
  UndoableListbox* OutlineList = nullptr;
  ListBox* GlossaryList = nullptr;
  ListBox* SceneList = nullptr;
  UndoableListbox* ScratchPadList = nullptr;

  CanvasField* TitleField = nullptr;
  CanvasField* SceneField = nullptr;
  CanvasField* ScriptField = nullptr;
  CanvasField* NotesField = nullptr;
  CanvasField* GlossaryField = nullptr;
  CanvasField* TPField = nullptr;
  CanvasField* ScratchPadField = nullptr;
  CanvasField* SPTitleField = nullptr;

  // Window properties.
  int ActiveField = 0;  // 1 title, 2 outline, 3 script, 4 notes, 5 glossary, 6 title page, 7 scratch pad
  int TabsPanel = 0;    // the view shown: 0 Outline ... 5 Scratch Pad
  int ListPanel = 0;    // the list shown: 0 steps, 1 glossary, 2 scenes, 3 scratch pad
  CanvasField* focusField = nullptr;  // the editor to take the focus once the project is shown
  QString ScratchPadFont, ScratchPadScriptFont;
  int ScratchPadFontSize = 12, ScratchPadScriptFontSize = 12;
  QString fileScriptZoom, fileTitlePageZoom, fileScratchPadZoom, fileScratchPadScriptZoom;
  int currentScratchPadIndex = -1;
  QColor highlightButtonColor;  // the swatch of the toolbar's "highlight" button
  // An old Frambrook file was read: the step title's typing style goes back to plain bold black.
  bool resetTitleTypingStyle = false;
};
