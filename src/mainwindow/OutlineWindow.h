#pragma once
// The main window: the hub of the open project. It shows one of six views (Outline, Script,
// Notes, Glossary, Title Page, Scratch Pad) in the view panel at the left and one of four lists
// (steps, glossary, scenes, scratch pad) in the list panel at the right, with a divider between
// them, the main toolbar and the view tab strip above and the status bar below. It runs deferred
// actions one at a time and polls for a second launch's signal.
//
// Controls are placed in the window's content coordinates with locked edges (see Anchors); the
// content area, not the frame with its menu bar, is what the window's Width and Height mean.

#include <QColor>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/CrashReport.h"
#include "app/EditorPort.h"
#include "app/MainWindowHost.h"
#include "editor/CanvasFieldHost.h"
#include "editor/charProps.h"
#include "dialogs/ScratchPadWindow.h"
#include "mainwindow/ScratchPad.h"
#include "mainwindow/MenuBar.h"
#include "mainwindow/StyledReplace.h"
#include "undo/UndoWindow.h"
#include "undo/UndoableListbox.h"

class Canvas;
class QAction;
class CanvasField;
class CanvasFieldPort;
class HPSocket;
class HorizontalScrollBar;
class KillerToolBar;
class ListBox;
class PagePanel;
class PanelTabClass;
class QMenu;
class QPainter;
class Ruler;
class StatusBarClass;
class VerticalScrollbar;
class WindowSplitter;
class WindowThread;
class DictionaryLoader;
class WindowTimer;
struct ProjectViews;

class OutlineWindow : public QMainWindow, public UndoWindow, public CanvasFieldHost, public MainWindowHost {
  Q_OBJECT
 public:
  static OutlineWindow* instance();
  static bool exists();
  // Ends the one instance (tests; program end).
  static void destroy();

  // Edges a control keeps its distance to when its container changes size.
  enum Lock { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

  // Size of the content area (the window without its frame and menu bar).
  int contentWidth() const;
  int contentHeight() const;
  // Makes the content area this size.
  void resizeContent(int width, int height);
  // A control's rectangle in content coordinates, also for controls on a panel page.
  QRect windowRect(const QWidget* control) const;

  // ---- Controls, in the order the window creates them ----
  KillerToolBar* topToolbar() const { return topToolbar_; }
  StatusBarClass* StatusBar() const override { return statusBar_; }
  PagePanel* TabsPanel() const override { return tabsPanel_; }
  Canvas* StepCanvas() const { return stepCanvas_; }
  CanvasField* TitleField() const { return titleField_; }
  Canvas* ACIcon() const { return acIcon_; }
  CanvasField* SceneField() const { return sceneField_; }
  VerticalScrollbar* OutlineScrollbar() const { return outlineScrollbar_; }
  Ruler* ScriptRuler() const { return scriptRuler_; }
  CanvasField* ScriptField() const { return scriptField_; }
  VerticalScrollbar* ScriptvScrollbar() const { return scriptvScrollbar_; }
  HorizontalScrollBar* ScripthScrollbar() const { return scripthScrollbar_; }
  Canvas* SpiralCanvas() const { return spiralCanvas_; }
  CanvasField* NotesField() const { return notesField_; }
  Canvas* EdgeCanvas() const { return edgeCanvas_; }
  VerticalScrollbar* NotesScrollbar() const { return notesScrollbar_; }
  Ruler* TPRuler() const { return tpRuler_; }
  CanvasField* TPField() const { return tpField_; }
  VerticalScrollbar* TPvScrollbar() const { return tpvScrollbar_; }
  HorizontalScrollBar* TPhScrollbar() const { return tphScrollbar_; }
  CanvasField* GlossaryField() const { return glossaryField_; }
  VerticalScrollbar* GlossaryScrollbar() const { return glossaryScrollbar_; }
  CanvasField* ScratchPadField() const { return scratchPadField_; }
  HorizontalScrollBar* ScratchPadhScrollbar() const { return scratchPadhScrollbar_; }
  VerticalScrollbar* ScratchPadvScrollbar() const { return scratchPadvScrollbar_; }
  Canvas* ScratchPadHeader() const { return scratchPadHeader_; }
  // The list panel beside the views: 0 the step list, 1 the glossary, 2 the scenes, 3 the scratch pad.
  PagePanel* ListPanel() const override { return listPanel_; }
  UndoableListbox* OutlineList() const override { return outlineList_; }
  ListBox* SceneList() const { return sceneList_; }
  ListBox* GlossaryList() const override { return glossaryList_; }
  KillerToolBar* bottomToolbar() const { return bottomToolbar_; }
  UndoableListbox* ScratchPadList() const override { return scratchPadList_; }
  CanvasField* SPTitleField() const { return spTitleField_; }
  KillerToolBar* ScratchPadToolbar() const { return scratchPadToolbar_; }
  WindowTimer* KeyboardTimer() const { return keyboardTimer_; }
  WindowTimer* AutoSaveTimer() const { return autoSaveTimer_; }
  WindowTimer* GlitchTimer() const { return glitchTimer_; }
  WindowThread* startUpThread() const { return startUpThread_; }
  WindowSplitter* WindowSplitter1() const { return windowSplitter_; }
  WindowThread* spellThread() const { return spellThread_; }
  HPSocket* HPSocket1() const override { return hpSocket_; }
  WindowThread* SceneListThread() const { return sceneListThread_; }
  WindowTimer* SceneListTimer() const { return sceneListTimer_; }
  WindowTimer* sluglineTimer() const { return sluglineTimer_; }
  PanelTabClass* panelToolbar() const { return panelToolbar_; }

  QMenu* FileMenu() const override { return fileMenu_; }
  QMenu* EditMenu() const { return editMenu_; }

  // The editor of a view as the application services see it; null while the view has none.
  EditorPort* editorPort(EditorRole role) const override;
  // Puts another port in the view editor's place; null puts the editor's own back.
  void setEditorPort(EditorRole role, EditorPort* port);

  // ---- Window state ----
  // The file of the open project; empty while the project was never saved.
  QString Document;
  // The editor that last had the focus: 1 step title, 2 outline text, 3 script, 4 notes,
  // 5 glossary, 6 title page, 7 scratch pad; 0 until one has.
  int ActiveField = 0;
  bool SelectedText = false;
  bool StyleBold = false;
  bool StyleItalic = false;
  bool StyleUnderline = false;
  QColor StyleColor{0, 0, 0};
  bool ChangeSignal = false;
  QColor ColorTBColor{0, 0, 0};
  bool ShowHighlights = false;
  // The deferred action queued last and not yet run; empty when none waits.
  QString GlitchAction;
  bool OutlineWindowActive = false;
  bool IconsVisible = false;
  // The Title Page view's own layout is in force (list side docked away).
  bool TitlePage = false;
  // The next page change of the list panel is the view switch's own.
  bool PanelChange = false;
  bool SKDisplayed = false;
  // The view the previous view switch showed.
  int lastTabIndex = 0;
  bool consoleEnabled = false;
  charPropsArray styleProps;
  bool dockSplitterLeft = false;
  QMenu* highlightMenu = nullptr;
  bool loadingDictionary = false;
  // Which views' editors are laid out for the present size; none before the first resize.
  std::optional<QHash<int, bool>> resizeDict;
  QMenu* addMenu = nullptr;
  QMenu* editMenu = nullptr;
  bool askAutoSave = false;
  bool settingScriptMode = false;
  int currentScene = 0;
  int lastStepNum = 0;
  int currentScratchPadIndex = 0;
  QString ScratchPadFont;
  int ScratchPadFontSize = 0;
  QString ScratchPadScriptFont;
  int ScratchPadScriptFontSize = 0;
  QString fileScriptZoom;
  QString fileTitlePageZoom;
  QString fileScratchPadZoom;
  QString fileScratchPadScriptZoom;
  QMenu* exportMenu = nullptr;
  int lastSceneListUpdateTextCount = 0;
  bool doubleClickModeChange = false;
  bool dragReorderScenes = false;

  // Hook of the script editor's floating scene-heading animation: each tick of sluglineTimer
  // asks the script editor to draw its next frame through it. Unset, a tick does nothing.
  std::function<void(CanvasField* script)> drawSlugLineFrame;

  // The open tool windows (find, spelling, symbols, names) follow the view shown; each calls its
  // own re-targeting from here while it is open.
  std::function<void(int view)> updateToolWindows;
  // Hides (false) or shows again (true) the open tool windows when the window is minimised or
  // restored; the completion popup is among them.
  std::function<void(bool show)> showToolWindows;
  // The Find window's Go To panel refills its step or page list through it while it shows.
  std::function<void()> refreshGotoList;

  // ---- Construction steps ----
  void Layout();
  void CreateControls();
  void _CreateControls0();
  void _CreateControls1();
  void AddMenuHandlers();
  // The handler registered under a menu item's name; empty when none is.
  std::function<bool()> menuHandler(const QString& itemName) const;

  // ---- Geometry ----
  // Start geometry of the panels and the status bar and the bottom locks, once at start-up.
  void setControls();
  // Lays out the shown view's editors for the present size; the others wait for checkResize.
  void resizeFields();
  // Puts the panels and the divider back to one top and height; nothing to do on this platform.
  void checkControls();
  // Shows or hides the script and title-page rulers and stores "ShowRuler".
  void ToggleRuler();
  void panelToolbar_Open(PanelTabClass* strip);
  // Lays out the shown view's editors when the last resize left them out.
  void checkResize();
  // The lock set of a control; 0 for a control the window does not place.
  int locksOf(const QWidget* control) const;
  // Changes a control's locks, keeping its present distances to its container's edges.
  void setLocks(QWidget* control, int locks);

  // ---- View switching ----
  void TabsPanel_Change(PagePanel* panel);
  void ListPanel_Change(PagePanel* panel);
  void showTitlePage();

  // ---- Divider between the views and the lists ----
  void WindowSplitter1_Open(WindowSplitter* splitter);
  void WindowSplitter1_InitialPosition(WindowSplitter* splitter);
  void WindowSplitter1_SplitterMoved(WindowSplitter* splitter, int, int);
  bool WindowSplitter1_MouseDown(WindowSplitter* splitter, int x, int y);
  void WindowSplitter1_Paint(WindowSplitter* splitter, QPainter& g, bool);
  void WindowSplitter1_MouseEnter(WindowSplitter* splitter);
  void WindowSplitter1_MouseExit(WindowSplitter* splitter);
  // The divider's help text for its present state.
  QString splitterHelpText() const;
  // The divider's picture, as its Paint handler draws it.
  QImage splitterPicture(int width, int height) const;

  // ---- Window events ----
  void Event_Minimize();
  void Event_Deactivate();
  void Event_Restore();
  void Event_Maximize();
  void Event_Changed();
  void Event_MouseEnter();
  void Event_Activate();
  void Event_Resizing();
  void Event_Resized();
  bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
  void OutlineWindow_Close();
  bool OutlineWindow_CancelClose(bool quitting);
  // Menus are about to show: recomputes what they hold (after the undo window's own part).
  void OutlineWindow_EnableMenuItems();
  // "winSettings": top, left, width and height of the content area joined by ":".
  QString windowSettingsText() const;

  // ---- Timers and threads ----
  void KeyboardTimer_Action(WindowTimer* timer);
  void AutoSaveTimer_Action(WindowTimer* timer);
  void GlitchTimer_Action(WindowTimer* timer);
  void startUpThread_Run(WindowThread* thread = nullptr);
  void spellThread_Run(WindowThread* thread);
  void SceneListThread_Run(WindowThread* thread);
  void sluglineTimer_Action(WindowTimer* timer);
  // Queues a named action for the 1 ms deferred-action timer; actions run one at a time in order.
  void runGlitchTimer(const QString& action);
  // Registers what a named deferred action does.
  void setDeferredAction(const QString& action, std::function<void()> handler);

  // ---- CanvasFieldHost: what the window's editors ask of it ----
  ListBox* stepRows() const override;
  void sceneListOutOfDate() override;
  void undoEnded(CanvasField* editor) override;
  void runSlugLineTimer(CanvasField* editor, int period) override;
  QStringList pendingActions() const { return glitchQueue_; }
  void setAutoSave();
  void AutoSave();
  void stopTimers();

  // ---- Toolbars, console and status bar ----
  void topToolbar_Open(KillerToolBar* bar);
  void topToolbar_HelpTagText(KillerToolBar* bar, const QString& text);
  void topToolbar_Action(KillerToolBar* bar, const QString& name, const QString& caption);
  void topToolbar_MouseExit(KillerToolBar* bar);
  void topToolbar_MouseEnter(KillerToolBar* bar);
  void bottomToolbar_Open(KillerToolBar* bar);
  void bottomToolbar_HelpTagText(KillerToolBar* bar, const QString& text);
  void bottomToolbar_MouseExit(KillerToolBar* bar);
  void ScratchPadToolbar_Open(KillerToolBar* bar);
  void ScratchPadToolbar_HelpTagText(KillerToolBar* bar, const QString& text);
  // A click on a clickable status bar section: the element menu or the zoom menu.
  void StatusBar_MouseClick(StatusBarClass* bar, const QString& label, const QString& helpTag);
  void enableConsole(bool enabled);
  void setColorTB(const QColor& color);
  void setCutCopy(bool selection);
  void checkClipBoard();
  void createHighlightMenu();
  void createNotesMenus();

  // ---- Drawn canvases ----
  void StepCanvas_Paint(Canvas* canvas, QPainter& g);
  bool ACIcon_MouseDown(Canvas* canvas, int x, int y);
  void ACIcon_MouseEnter(Canvas* canvas);
  void ACIcon_Paint(Canvas* canvas, QPainter& g);
  void SpiralCanvas_Paint(Canvas* canvas, QPainter& g);
  void EdgeCanvas_Paint(Canvas* canvas, QPainter& g);
  void ScriptvScrollbar_ValueChanged(VerticalScrollbar* bar);
  // The content icon of a row of the step list ("Outline"), the scratch pad ("ScratchPadList")
  // or the scene list ("SceneList"); blank where no icon applies.
  QImage getRowPicture(int row, const QString& listName);

  // ---- Editors' events ----
  void TitleField_FieldModified(CanvasField* f);
  void TitleField_Open(CanvasField* f);
  void TitleField_TextChange(CanvasField* f);
  void TitleField_SelChange(CanvasField* f);
  void TitleField_LostFocus(CanvasField* f);
  void TitleField_GotFocus(CanvasField* f);
  void SceneField_FieldModified(CanvasField* f);
  void SceneField_TextChange(CanvasField* f);
  void SceneField_SelChange(CanvasField* f);
  void SceneField_LostFocus(CanvasField* f);
  void SceneField_GotFocus(CanvasField* f);
  void SceneField_SetControls(CanvasField* f);
  void SceneField_Open(CanvasField* f);
  void ScriptField_GotFocus(CanvasField* f);
  void ScriptField_Open(CanvasField* f);
  void ScriptField_SetControls(CanvasField* f);
  void ScriptField_FieldModified(CanvasField* f);
  void ScriptField_SelChange(CanvasField* f);
  void ScriptField_TextChange(CanvasField* f);
  void ScriptField_LostFocus(CanvasField* f);
  void NotesField_FieldModified(CanvasField* f);
  void NotesField_Paint(CanvasField* f, QPainter& g);
  void NotesField_SelChange(CanvasField* f);
  void NotesField_TextChange(CanvasField* f);
  void NotesField_LostFocus(CanvasField* f);
  void NotesField_GotFocus(CanvasField* f);
  void NotesField_SetControls(CanvasField* f);
  void NotesField_Open(CanvasField* f);
  void TPField_FieldModified(CanvasField* f);
  void TPField_LostFocus(CanvasField* f);
  void TPField_SelChange(CanvasField* f);
  void TPField_TextChange(CanvasField* f);
  void TPField_GotFocus(CanvasField* f);
  void TPField_Open(CanvasField* f);
  void TPField_SetControls(CanvasField* f);
  void GlossaryField_GotFocus(CanvasField* f);
  void GlossaryField_Open(CanvasField* f);
  void GlossaryField_SetControls(CanvasField* f);
  void TitleField_MouseDown(CanvasField* f, int x, int y);
  void TitleField_ChangeField(CanvasField* f);
  void TitleField_MenuAction(CanvasField* f, const QString& item);
  void SceneField_MouseDown(CanvasField* f, int x, int y);
  void SceneField_KeyDown(CanvasField* f, const QString& key);
  void SceneField_MenuAction(CanvasField* f, const QString& item);
  void ScriptField_MenuAction(CanvasField* f, const QString& item);
  void ScriptField_UpdateField(CanvasField* f, const QString& what);
  void ScriptField_UpdateStatusBar(CanvasField* f, const QString& pageInfo);
  void NotesField_MenuAction(CanvasField* f, const QString& item);
  void TPField_MenuAction(CanvasField* f, const QString& item);
  void TPField_UpdateField(CanvasField* f, const QString& what);
  void TPField_UpdateStatusBar(CanvasField* f, const QString& pageInfo);
  void GlossaryField_MenuAction(CanvasField* f, const QString& item);
  // The editors' own context-menu items: "Send to Scratch Pad" and "Check Glossary".
  void menuCall(CanvasField* f, const QString& item);
  // Keeps the Find window's Go To list in step with the steps while it is open.
  void updateGotoMenu();
  // The toolbar's style toggles and colour swatch, and its alignment buttons, show the editor's
  // selection.
  void updateStyleTB(CanvasField* f);
  void updateAlignmentTB(CanvasField* f);
  // Status bar sections 3 and 4: the element keys and the element at the script editor's caret.
  void showScriptElement(CanvasField* f);
  void ScratchPadField_Open(CanvasField* f);
  void ScratchPadField_GotFocus(CanvasField* f);
  void ScratchPadField_LostFocus(CanvasField* f);
  void ScratchPadField_SelChange(CanvasField* f);
  void ScratchPadField_SetControls(CanvasField* f);
  void ScratchPadField_FieldModified(CanvasField* f);
  void ScratchPadField_TextChange(CanvasField* f);

  // ---- Lists' events ----
  bool OutlineList_MouseDown(UndoableListbox* list, int x, int y);
  void OutlineList_Open(UndoableListbox* list);
  bool OutlineList_CellBackgroundPaint(UndoableListbox* list, QPainter& g, int row, int column);
  void OutlineList_Change(UndoableListbox* list);
  void OutlineList_DoubleClick(UndoableListbox* list);
  bool OutlineList_DragReorderRows(UndoableListbox* list, int newPosition);
  bool OutlineList_CellTextPaint(UndoableListbox* list, QPainter& g, int row, int column, int x, int y);
  bool OutlineList_CompareRows(int row1, int row2, int column, int& result);
  bool OutlineList_HeaderPressed(int column);
  void GlossaryList_Change(ListBox* list);
  void GlossaryList_Open(ListBox* list);
  bool GlossaryList_CellBackgroundPaint(ListBox* list, QPainter& g, int row, int column);
  bool GlossaryList_CellTextPaint(ListBox* list, QPainter& g, int row, int column, int x, int y);
  bool ScratchPadList_MouseDown(UndoableListbox* list, int x, int y);

  // ---- Scratch pad (ScratchPad*.cpp) ----
  void resetScratchPad();
  void saveScratchPad();
  void setScratchPad();
  void ToggleScratchPadField();
  void SetScratchPadFromFile(const QString& section);
  // The notes toolbar's Edit and Delete for the selected row, then the focus and the status bar.
  void updateScratchPad();
  // The first steps of updateScratchPad alone: the toolbar.
  void updateScratchPadButtons();
  // The scratch pad's list and editors as its operations take them.
  ScratchPad::Parts scratchPadParts();
  void ScratchPadList_Open(UndoableListbox* list);
  void ScratchPadList_Change(UndoableListbox* list);
  bool ScratchPadList_CellBackgroundPaint(UndoableListbox* list, QPainter& g, int row, int column);
  bool ScratchPadList_CellTextPaint(UndoableListbox* list, QPainter& g, int row, int column, int x, int y);
  void SPTitleField_KeyDown(CanvasField* f, const QString& key);
  void SPTitleField_GotFocus(CanvasField* f);
  void SPTitleField_TextChange(CanvasField* f);
  void ScratchPadField_MouseDown(CanvasField* f, int x, int y);
  void ScratchPadField_UpdateStatusBar(CanvasField* f, const QString& pageInfo);
  void ScratchPadField_MenuAction(CanvasField* f, const QString& item);
  void ScratchPadField_UpdateField(CanvasField* f, const QString& name);
  void ScratchPadField_KeyDown(CanvasField* f, const QString& key);
  void ScratchPadField_UndoAction(CanvasField* f, const QString& menuText);
  void ScratchPadHeader_Paint(Canvas* canvas, QPainter& g);
  void ScratchPadToolbar_Action(KillerToolBar* bar, const QString& name, const QString& caption);
  // Files a new note as the last of the category whose key the text begins with ("ResearchNote",
  // "Research Notes"); false when none does. An empty title becomes "New Note".
  bool addNote(const QString& category, const QString& title, const QString& text, const QString& style);
  // Moves the selected note to the end of the category's notes.
  void editNote(const QString& category);
  void deleteNote(const QString& category);
  // The new-note dialog's OK: the source editor's selection becomes a note, then is copied or cut.
  void SendToScratchPad(const ScratchPadWindow::Request& request);
  // Replaces in the selected note ("Current" with a note selected), from the selected category on
  // ("Current" with a category selected) or in every note ("All"), as one "Replace All".
  void ReplaceAllScratchPad(const QString& find, const QString& replace, bool wholeWord, bool matchCase,
                            const QString& caller, const QString& scope);

  // ---- Project-wide find and replace (ProjectFind.cpp, ProjectReplace.cpp) ----
  // Finds the next occurrence in the texts of the view searched (Methods::SearchField) from row
  // Methods::SearchStartIndex on, never wrapping, and selects it in the editor that shows it.
  void Find(const QString& findText, bool wholeWord, bool matchCase);
  // Replaces every occurrence in every step's texts of the view searched as one undoable
  // "Replace All" (the title page through its editor); caller "Find" or "Spell".
  void ReplaceAll(const QString& find, const QString& replace, bool wholeWord, bool matchCase, const QString& caller);
  // One stored text and style string rewritten, the records left in styleProps.
  StyledReplace::Result replaceStyledText(const QString& text, const QString& style, ReplaceRun& run);
  // styleProps from a text and its style string, and back.
  void setProps(const QString& text, const QString& style);
  QString getStyle() const;
  // The editor a view's search runs in (the Glossary's is the Outline's), and the view that shows
  // a searchable editor (-1 for any other).
  CanvasField* viewSearchField(int view) const;
  int searchFieldView(const CanvasField* field) const;

  // ---- Tool windows (ToolWindows.cpp) ----
  // Opens the Find window on its Find / Replace pane (0) or its Go To pane (1).
  void showFind(int pane);
  // Opens the spelling window on the view shown, or says the dictionary is loading or missing.
  void showSpell();
  // Looks up the word at the caret in the thesaurus window, or says it is loading or missing.
  void showThesaurus();
  // The thesaurus window in the command window table, and its ties to the editors and the window.
  void registerThesaurusWindow();

  // ---- Menu commands (each answers false) ----
  bool _FileSave_Action();
  bool _FileSaveAs_Action();
  bool _FileOpen_Action();
  bool _FileNew_Action();
  bool _FormatShowRuler_Action();
  bool _OptionsShowContentIcons_Action();
  bool _FileOpenFrambrookProject_Action();
  bool _FileSaveAsFrambrookProject_Action();
  bool _ToolsWordCount_Action();
  bool _EditCopyStep_Action();
  bool _EditPasteStep_Action();
  bool _FormatScriptMode_Action();
#define TW_DECLARE_MENU_COMMAND(name) bool _##name##_Action();
  TW_MENU_COMMANDS(TW_DECLARE_MENU_COMMAND)
#undef TW_DECLARE_MENU_COMMAND

  // ---- Menu bar entries by name (MenuCommands.cpp); never null once the window is built ----
#define TW_DECLARE_MENU_ENTRY(name) QAction* name() const;
  TW_MENU_ENTRIES(TW_DECLARE_MENU_ENTRY)
#undef TW_DECLARE_MENU_ENTRY
  // Brings the menu items to the state the window is in: enabled, checked and captioned (the
  // undo window's pass, the focused editor's, then the window's own).
  void refreshMenuItems();
  // Closed menus leave every command on, so its shortcut reaches the handler, which decides.
  void releaseMenuItems();
  // Whether a command's shortcut goes on: the enabling is worked out as for an open menu.
  bool shortcutOffered(QAction* action);
  // The key chords no menu carries: moving through the list on show, the view before or after,
  // the highlight toggle and the user guide (ShortcutPoller.cpp).
  void bindKeyChords();
  // Appends the program's tips, one a line, to the tip-of-the-day list.
  void loadTips();
  // Windows the menu commands open, by class name ("ImportWindow", "UpdateWindow"; the find
  // window's Go To page is "FindWindow.GoTo"): each shows its window, modally or not. A window
  // that is not registered is not opened.
  std::map<QString, std::function<void()>> commandWindows;
  // Opens a registered command window; false when none is registered.
  bool showCommandWindow(const QString& windowName);

  // ---- Whole steps: adding, deleting, the step clipboard, highlights ----
  // Adds an empty step after the selected one and selects it ("Add Step"); nothing without one.
  void addStep();
  // Deletes the selected step and selects its neighbour ("Delete Step"); the only step is emptied.
  void deleteStep();
  // Carries out a highlight menu tag: "Set", "Remove", "New Color", "Current Color",
  // "Default Color", "Show"; other texts do nothing.
  void setHighlight(const QString& choice);
  // F8: the selected step between no highlight and the default colour ("Step Highlight").
  void toggleHighlight();
  // The step console's buttons.
  void bottomToolbar_Action(KillerToolBar* bar, const QString& name, const QString& caption);
  // The selected row as Copy Step keeps it: every cell followed by a TAB.
  QString stepCopyText(int row) const;

  // ---- Rulers: a released marker sets the paragraph indent of its editor (Rulers.cpp) ----
  void ScriptRuler_MovedLeftTab(Ruler* ruler, float position, float previous);
  void ScriptRuler_MovedRightTab(Ruler* ruler, float position, float previous);
  void ScriptRuler_MouseDrag(Ruler* ruler, int x, int y);
  void ScriptRuler_MouseUp(Ruler* ruler, int x, int y);
  void ScriptRuler_DoubleClickAction(Ruler* ruler);
  void TPRuler_MovedLeftTab(Ruler* ruler, float position, float previous);
  void TPRuler_MovedRightTab(Ruler* ruler, float position, float previous);
  void TPRuler_MouseDrag(Ruler* ruler, int x, int y);
  void TPRuler_MouseUp(Ruler* ruler, int x, int y);
  void TPRuler_DoubleClickAction(Ruler* ruler);

  // ---- Script Mode and the full script (ScriptMode.cpp) ----
  // Turns the script editor's screenplay formatting over, stores it as "ScriptMode" and lays the
  // script out again; ignored while a full script's scene list is being rebuilt.
  void setMode();
  // Puts the script editor into the state its FullContentMode names: the selected step's script,
  // or every step's script joined, each followed by its step end marker. recordChange records the
  // switch for undo (and in the step view follows the step that held the caret); showScriptView
  // brings the view or its list forward; joinSteps rebuilds the joined text from the rows;
  // caretToStart and caretInStep place the caret in it; forceStepView leaves the full script,
  // writing its edits back first; changeKind 1 names the undo "Script Mode Change", others
  // "Scene Mode Change", and 8 loads a never-loaded step before joining.
  void setScriptMode(bool recordChange, bool showScriptView, bool joinSteps, bool caretToStart, bool caretInStep,
                     bool forceStepView, int changeKind);
  // Cuts the edited steps out of the full script and writes them into their rows.
  void saveStepData();
  // The script editor between the selected step and the full script, with the edits written back
  // first: a double click on the Script view's tab.
  void toggleFullScript();
  // Joins the full script afresh from the rows, the caret at the start of the selected step.
  void reloadFullScript();
  // While the scene list shows: a Scene Heading after the selected scene, or the scene at the
  // caret deleted after asking ("Delete Scene"); both only in Script Mode.
  void addScene();
  void deleteScene(bool fromConsole);

  // ---- Step views and lists ----
  // What the lists' undo asks of the views.
  void SaveData() override;
  // Writes the editors of one view back into the row they show.
  void saveView(int view);
  void setFieldsData(bool, bool) override;
  // Loads the selected step into the editors of all three step views, whichever view shows: an
  // opened project may come up in any of them, with its carets.
  void loadStepEditors();
  void resetFieldsData() override;
  void setStepCanvas(int step) override;
  void UpdateListbox() override;
  // Gives the focus to the editor ActiveField names; none for 0.
  void setFieldFocus() override;
  // The editor ActiveField names; null for 0 and values outside 1 to 7.
  CanvasField* activeFieldEditor() const;
  void setListBoxes();
  // The row of the step the step views' editors show: the selected one; with none selected the
  // one they were loaded from (Methods::CurrentStep), which becomes selected; with no step at all
  // a new step 1 when the editors hold text, else -1. Typed text always has a row to go to.
  int shownStepRow(bool holdsText);
  // The row an editor writes back into on losing the focus; -1 while a bulk operation runs.
  int stepRowForWriteBack(const CanvasField* editor);
  // The row a step view's editors (0 Outline, 1 Script, 2 Notes) were loaded from; the step on
  // show (shownStepRow) when that is not known.
  int loadedStepRow(int view, bool holdsText);
  // Writes the visible step view's editors into the row they were loaded from, when it is known.
  void storeLoadedStep();
  // Gives the step list the empty, selected step 1 a new project has, when it has no step.
  void ensureFirstStep();
  // The views' zooms from the settings, or from a project's settings section (which also gives
  // the window its per-project zooms); without applyAll only the editors at "Page Width" refit.
  void updateZoom(bool applyAll, const QString& zoomText);
  // The same on any set of editors: what a project reader applies to the views it fills.
  static void zoomViews(ProjectViews& views, bool applyAll, const QString& zoomText);
  void ToggleListbox();
  // The script editor's page settings at start-up, under the "Reset on New Project" switches.
  void setScriptField();
  // Every view's font and size from a project's font section (own or Frambrook layout), or from
  // the preferences when it is empty; a font or size the section lacks is the preference's.
  void setFonts(const QString& fontData, bool frambrookLayout);
  // The editing switches of the preferences: smart replace, overtype allowed, page breaks and
  // live spelling.
  void setFieldPrefs();
  // Fills an editor's element table with the 56 element keys of the preferences ("GeneralLM" ...
  // "ShotSK"): margins as text, the others as whole numbers; a value out of its range takes the
  // element's default, in the preferences too. Other keys stay. It neither re-wraps nor redraws.
  static void setElementDictionary(CanvasField* field);
  // Rebuilds the scene list from the script editor's text: one row per scene heading and step
  // start, the caret's row selected. position >= 1 also goes to that row's scene with the caret
  // at position; hold keeps Methods::updatingScenes set until the end.
  void updateSceneList(int position, bool hold);
  // Selects the scene list's row that holds the script editor's caret, while the list is current.
  void setSceneIndex();
  // Fills the glossary list from the glossary file among the resources and selects its first
  // term; a missing or damaged file leaves the list empty.
  void LoadGlossary();
  // Counts words and characters and shows them in the Word Count dialog.
  void wordStats();

  // ---- Document lifecycle ----
  // Writes the project to its file, asking for one when saveAs is set, when the project has none
  // or when its file cannot be written. True only when the file on disk now holds the project.
  bool SaveFile(bool saveAs);
  // Every cell of every row, each followed by a TAB; with rowMarks two more TABs end each row.
  static QString getListboxData(const ListBox* list, bool progress, bool rowMarks);
  // Offers to save unsaved changes: true when the caller may go on (saved, or not wanted).
  bool offerToSave(const QString& question);
  // Opens a project after the save question: with the source "Recent" the path names the file,
  // any other source asks with the Open dialog. Queues "OpenFile" ("OpenFrambrookFile" for the
  // sibling format) or says the file no longer exists.
  void OpenFile(const QString& path, const QString& source, bool sibling) override;
  // Opens a sample project, copying it into the projects folder on first use.
  void OpenSampleProject(const QString& name);
  // Turns the window into a new untitled project with one empty step.
  void NewFile();
  // Closes the tool windows that work on the open project (find, spelling, thesaurus, names).
  std::function<void()> closeToolWindows;
  // How closing the window ends the program; unset: the application quits.
  static inline std::function<void()> quitApplication;

  // The crash report's view of the window.
  void fillCrashState(CrashReport::ProgramState& state) const override;
  // The services' view of the window itself.
  QMainWindow* mainWindow() override { return this; }
  QString documentFile() const override { return Document; }

  // Places the window by "top:left:width:height" (the content area); at least 780 by 525, a
  // negative top or left centres it.
  void applyWindowSettings(const QString& settings);
  // Where stored settings put the window on the screens' available areas (the primary first):
  // the frame's top left and the content area's size. The window is kept on the screen that holds
  // its stored top left (else centred on the primary one) and no larger than it, but never below
  // 780 by 525; a missing or unreadable field counts as 0;
  // `frame` is what the frame adds around the content area.
  static QRect placeWindow(const QString& settings, const QSize& frame, const QList<QRect>& screens);

 protected:
  // Whether the divider was docked when the Title Page layout was entered.
  bool splitterDocked = false;

  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Find's hit: the row selected (a closed category opened first), the occurrence selected in the
  // editor that shows it, the find window's buttons.
  void showOccurrence(int row, int column, int note, int position, int length);
  // Where a step's text begins in the full script, less one.
  int stepOffsetInScript(int row) const;
  OutlineWindow();
  ~OutlineWindow() override;

  struct Anchor {
    QPointer<QWidget> control;
    int locks = 0;
    int left = 0, top = 0, right = 0, bottom = 0, width = 0, height = 0;
  };
  // Places a control in its container at a rectangle given in content coordinates, with locks.
  void place(QWidget* control, QWidget* container, const QRect& windowRect, int locks);
  void captureAnchor(Anchor& a) const;
  void applyAnchors(QWidget* container);
  // The container's origin in content coordinates at the layout's size.
  QPoint containerOrigin(const QWidget* container) const;
  QWidget* makePage(PagePanel* panel, const QSize& size);
  CanvasField* makeEditor(const QString& name, QWidget* page, const QRect& rect, int locks);
  void configureList(ListBox* list);
  void bindEditors();
  void bindScratchPad();
  void bindFieldEvents();
  // Gives the rulers their markers and limits, binds their events and opens them.
  void bindRulers();

  void buildFileMenu();
  void buildEditMenu();
  // The Tools menu; its items reach their handlers through AddMenuHandlers.
  void buildToolsMenu();
  // Edit > Copy Step and Paste Step, the step keys and the step console's and highlight actions.
  void buildStepCommands();
  bool stepViewShowing() const;
  // Command-K (add) and Command-L (delete) in a step view: steps, or scenes beside the full script.
  void stepConsoleKey(bool add);
  // Shows the selected step in the step badge and the editors of the view on show.
  void reloadSelectedStep();
  // Format > Script Mode, the Script tab's double click and the script editor's mode undo.
  void bindScriptMode();
  // Joins every step row into the script editor (the full script) and returns the caret it got.
  int joinFullScript(int caret, bool caretInStep, bool progress);
  // The tab caption and list page that go with the script editor's state.
  void showScriptModeState();

  QWidget* content_ = nullptr;
  std::map<const QWidget*, Anchor> anchors_;
  // Each container's reference size: the size at which its controls' rectangles hold.
  QHash<const QWidget*, QSize> referenceSizes_;
  std::map<QString, std::function<bool()>> menuHandlers_;

  KillerToolBar* topToolbar_ = nullptr;
  StatusBarClass* statusBar_ = nullptr;
  PagePanel* tabsPanel_ = nullptr;
  Canvas* stepCanvas_ = nullptr;
  CanvasField* titleField_ = nullptr;
  Canvas* acIcon_ = nullptr;
  CanvasField* sceneField_ = nullptr;
  VerticalScrollbar* outlineScrollbar_ = nullptr;
  Ruler* scriptRuler_ = nullptr;
  CanvasField* scriptField_ = nullptr;
  VerticalScrollbar* scriptvScrollbar_ = nullptr;
  HorizontalScrollBar* scripthScrollbar_ = nullptr;
  Canvas* spiralCanvas_ = nullptr;
  CanvasField* notesField_ = nullptr;
  Canvas* edgeCanvas_ = nullptr;
  VerticalScrollbar* notesScrollbar_ = nullptr;
  Ruler* tpRuler_ = nullptr;
  CanvasField* tpField_ = nullptr;
  VerticalScrollbar* tpvScrollbar_ = nullptr;
  HorizontalScrollBar* tphScrollbar_ = nullptr;
  CanvasField* glossaryField_ = nullptr;
  VerticalScrollbar* glossaryScrollbar_ = nullptr;
  CanvasField* scratchPadField_ = nullptr;
  HorizontalScrollBar* scratchPadhScrollbar_ = nullptr;
  VerticalScrollbar* scratchPadvScrollbar_ = nullptr;
  Canvas* scratchPadHeader_ = nullptr;
  PagePanel* listPanel_ = nullptr;
  UndoableListbox* outlineList_ = nullptr;
  ListBox* sceneList_ = nullptr;
  ListBox* glossaryList_ = nullptr;
  KillerToolBar* bottomToolbar_ = nullptr;
  UndoableListbox* scratchPadList_ = nullptr;
  CanvasField* spTitleField_ = nullptr;
  KillerToolBar* scratchPadToolbar_ = nullptr;
  WindowTimer* keyboardTimer_ = nullptr;
  WindowTimer* autoSaveTimer_ = nullptr;
  WindowTimer* glitchTimer_ = nullptr;
  WindowThread* startUpThread_ = nullptr;
  WindowSplitter* windowSplitter_ = nullptr;
  WindowThread* spellThread_ = nullptr;
  DictionaryLoader* spellLoader_ = nullptr;
  HPSocket* hpSocket_ = nullptr;
  WindowThread* sceneListThread_ = nullptr;
  WindowTimer* sceneListTimer_ = nullptr;
  WindowTimer* sluglineTimer_ = nullptr;
  PanelTabClass* panelToolbar_ = nullptr;

  QMenu* fileMenu_ = nullptr;
  QMenu* editMenu_ = nullptr;
  std::map<EditorRole, EditorPort*> editorPorts_;
  std::map<EditorRole, std::unique_ptr<CanvasFieldPort>> ownPorts_;
  // The save dialog for a project with this title; empty when cancelled.
  QString askForProjectFile(const QString& title);
  void registerDocumentActions();
  // Loads the selected step into the editors of one step view (0 Outline, 1 Script, 2 Notes) and
  // marks it filled; false when no step is selected.
  bool fillStepView(int view);
  // The rows the three step views were last loaded from; they follow their rows through inserts,
  // removals and sorts.
  QPersistentModelIndex loadedRows_[3];
  // Checks that the file is there, says so when it is not, and queues its reading: the one road
  // into "OpenFile" of the Open command, the recent files and the start-up openings.
  void queueOpening(const QString& file, const QString& source, bool sibling);
  // The window has been closed: no deferred action runs any more.
  bool closing_ = false;
  QStringList glitchQueue_;
  std::map<QString, std::function<void()>> deferredActions_;
  QTimer* resizedTimer_ = nullptr;
  bool shownOnce_ = false;
  // The script editor's width at the view panel's present size, also while its page is hidden.
  int scriptEditorWidth() const;
  // Brings a window made smaller than its minimum back to it: without a window manager nothing
  // else does, and the content area cannot follow. Gives up after two refusals in a row, so a
  // window manager that insists on a smaller size is not fought for ever.
  void keepMinimumSize();
  int minimumRefusals_ = 0;
  // The working editor and ActiveField as they were before the view panel turned its page.
  QPointer<CanvasField> switchWorking_;
  int switchActiveField_ = -1;
  Qt::WindowStates lastStates_;
};
