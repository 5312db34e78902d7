#pragma once
// The program's own styled, page-formatted text editor. Nearly every editable text of the program
// is one of these. It keeps its text as `Text` (a carriage return ends a paragraph) and `props`,
// one shared style record per character at the character's 1-based position (slot 0 unused);
// the format of a paragraph sits on the record of the break that opens it.
//
// The text model, the style string and the set-up work without a window: a host (or a test)
// sets the configuration, fills the event slots, calls Event_Open() and then loads text.
// Showing the widget runs Event_Open() itself when the host has not.
//
// Events to the host are std::function slots named after the event; an empty slot is skipped and
// costs nothing. The control passes itself as the first argument; only KeyNotValid answers.

#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "editor/ChangeAction.h"
#include "editor/charProps.h"
#include "editor/lineProps.h"
#include "undo/UndoableAction.h"

class CanvasFieldTimer;
class typingTimer;
class VerticalScrollbar;
class HorizontalScrollBar;
class Ruler;
class QMenu;
class QAction;
class UndoStack;
class QPainter;
class QTimer;
class QMimeData;

// The format table of the eight screenplay elements, keyed like the preference keys
// ("SlugReturn", "DialogueLM"): LM and RM hold inch texts, the others integers. Keeps the order
// in which its entries were first put.
class ElementDictionary {
 public:
  void insert(const QString& key, const QVariant& value);
  bool contains(const QString& key) const { return values_.contains(key); }
  QVariant value(const QString& key) const { return values_.value(key); }
  const QStringList& keys() const { return keys_; }
  int count() const { return int(keys_.size()); }
  void clear();

 private:
  QStringList keys_;
  QHash<QString, QVariant> values_;
};

struct ParenthesesSnapshot;
class CanvasField : public QWidget, public UndoProvider {
  friend class VerticalScrollbar;
  friend class HorizontalScrollBar;
  friend class Ruler;
  friend struct CompletionAccess;

 public:
  explicit CanvasField(QWidget* parent = nullptr);
  ~CanvasField() override;

  // ---- Events raised to the host window, in their declared order ----
  using Event = std::function<void(CanvasField*)>;
  Event DoubleClickAction;
  Event TextChange;
  Event SelChange;
  Event Open;
  Event GotFocus;
  std::function<void(CanvasField*, const QString& key)> KeyDown;
  Event LostFocus;
  std::function<void(CanvasField*, QPainter& g)> Paint;
  std::function<void(CanvasField*, int X, int Y)> MouseDown;
  Event MouseEnter;
  std::function<void(CanvasField*, int X, int Y)> MouseMove;
  std::function<void(CanvasField*, int X, int Y)> MouseUp;
  Event SetControls;
  Event MouseExit;
  std::function<void(CanvasField*, int X, int Y)> MouseDrag;
  std::function<void(CanvasField*, const QString& name)> UpdateField;
  std::function<void(CanvasField*, const QString& itemText)> MenuAction;
  std::function<void(CanvasField*, const QString& pageInfo)> UpdateStatusBar;
  Event ChangeField;
  Event FieldModified;
  std::function<void(CanvasField*, const QString& menuText)> UndoAction;
  Event SingleClick;
  std::function<bool(CanvasField*, const QString& key)> KeyNotValid;

  // ---- Framework hooks ----
  // Set-up: raises SetControls, fills in every setting left unset, raises Open. Runs once.
  void Event_Open();
  bool isOpened() const { return opened_; }
  void Event_MouseEnter();
  void Event_MouseExit();
  void Event_MouseMove(int X, int Y);
  bool Event_MouseDown(int X, int Y);
  void Event_MouseDrag(int X, int Y);
  void Event_MouseUp(int X, int Y);
  // Text dropped onto the control from outside goes in at the caret as one "Insert" step.
  void Event_DropObject(const QMimeData* data);
  void Event_GotFocus();
  void Event_LostFocus();
  bool Event_KeyDown(const QString& key);
  void Event_Paint(QPainter& g);

  // ---- UndoProvider ----
  void Undo(const UndoableActionRef& action) override;
  void FireModifiedEvent(const UndoableActionRef& action, const QString& menuText) override;
  void EndCurrentAction() override;
  QString ClassName() const override { return QStringLiteral("UndoableCanvasField"); }

  // ---- Search and live spelling ----
  // Replaces every occurrence of `find` in the text as one undo step "Replace All" and tells the
  // writer how many were replaced or that there were none. The replacement takes the character
  // style of the first character it replaces and the letter case of what it replaces. `caller`
  // ("Find" or "Spell") chooses the window the result box stands over.
  void replaceAll(const QString& find, const QString& replacement, bool wholeWord, bool matchCase,
                  const QString& caller);
  // The first position of the word at `position` (0: the caret) by the break characters; when the
  // caret stands before a break inside the text, the next word's. 0 when none follows.
  int getWordStart(int position);
  // The first break character at or after `position`; the text's length plus one when none.
  int getWordEnd(int position);
  // Marks the words of one display line (`text`, starting at `first`) that the spelling engine
  // does not know; called as the line is drawn.
  void checkSpelling(const QString& text, int first);
  // Re-checks the visible lines (and the line above) after the word lists changed; draws nothing.
  void spellUpdate();
  // Finds the word at the caret for the contextual menu: true when the engine does not know it,
  // its suggestions then worked out. setWord only finds it.
  bool isMisspelled();
  void setWord();
  // A chosen suggestion in the letter case of the selected word it replaces.
  QString getReplace(const QString& replacement);
  // The whole text replaced for styling by its caller, without drawing; updateText then shows it
  // from the first line.
  void setTextForStyle(const QString& text);
  void updateText();

  // ---- Text model ----
  // Highest index of props (-1 before the first createProps).
  int propsUBound() const { return int(props.size()) - 1; }
  // The one road of text into the editor at the caret: replaces the selection (or, typed in
  // overtype, the character at the caret), gives pasted text smart spaces, refuses typed text
  // over `Limit`, re-wraps, redraws and raises TextChange. Callers set the one-shot flags
  // (KeyPress, pasting, noRenderAction, NoSpaceAfter, DragInsert) just before the call.
  void addText(const QString& text);
  // Remove the character before / after the caret, or the selection; raise TextChange. A
  // paragraph join keeps the first paragraph's format. Delete with `Cutting` applies the
  // smart-space rules and reports in `space`, `RemoveDirection` and `AddSpace`.
  void Backspace();
  void Delete();
  // Removes the selection as one undoable step named "Cut", "Clear", "Delete Scene" or "Delete
  // Scene Card" (any other name records "Delete"); then gives the editor the focus.
  void ClearSelection(const QString& actionName);
  // Nearest paragraph break at or before a position (1 when none); positions outside the text
  // are taken to its nearest end.
  int getLastBreak(int position) const;
  // First paragraph break after a position; the text length plus 1 when none.
  int getNextBreak(int position) const;
  // First position after `position` whose record is a paragraph break; text length plus 1 when
  // none or for a position of 0 or less.
  int getBreakAfter(int position) const;
  // The number of characters the user may edit.
  int EditableTextLength() const;

  // ---- Clipboard and the Edit menu ----
  // The selection to the system clipboard (plain text) and to the styled clipboard.
  virtual void Copy();
  // The system clipboard's text at the caret as one undoable "Paste" step: the program's own
  // copy with its styles (PasteStyled), anything else cleaned and inserted as plain text.
  void Paste();
  void PasteStyled(const QString& text);
  // "Paste As Script": text from other programs into a screenplay editor, each line classified
  // as a screenplay element and pasted through the styled paste as one undoable step.
  void pasteScript();
  // The cleaned plain text into the styled clipboard (and back onto the system clipboard) as
  // classified screenplay paragraphs.
  void parseText(const QString& text);
  // Clipboard text from another program as paste as script reads it: line ends of every kind as
  // CR, en dashes as hyphens, tabs as ten spaces, control characters and half surrogate pairs
  // removed.
  static QString cleanScriptPasteText(const QString& raw);
  // One paragraph format of the field's element settings.
  struct ScriptLineFormat {
    int alignment = 0, spaceBefore = 0, lineSpacing = 0;
  };
  // The styled clipboard that a cleaned text gives: each paragraph opened by a CR that carries
  // its element and format, one closing CR, one record per character. `style` gives the
  // characters' style; `onLine` runs once per line.
  struct ScriptClip {
    QString text;
    charPropsArray props;
  };
  static ScriptClip buildScriptClip(const QString& text, const charProps& style,
                                    const std::function<ScriptLineFormat(int)>& formatOf,
                                    const std::function<void()>& onLine = {});
  void Cut();
  void Clear();
  // Enabling of Cut, Copy, Paste, Clear and Select All for this editor, and their handlers
  // (each answers false: not handled further).
  void Event_EnableMenuItems();
  bool _EditCut_Action();
  bool _EditCopy_Action();
  bool _EditPaste_Action();
  bool _EditClear_Action();
  bool _EditSelectAll_Action();
  // The menu bar's "EditCut", "EditCopy", "EditPaste", "EditClear" and "EditSelectAll" items.
  static void setEditMenuItems(QAction* cut, QAction* copy, QAction* paste, QAction* clear, QAction* selectAll);
  // Fitting text for a one-line page-view editor: the longest leading part that fits the line.
  QString chopText(const QString& text);
  // Puts a text from a dialog, palette, menu or drop at the selection as one undoable step named
  // `actionName` ("Insert" when empty); `focus` gives the editor the keyboard focus afterwards.
  void Insert(const QString& text, const QString& actionName, bool focus);
  // Replaces the whole text with a plain text in the field's default style; records no undo.
  void setText(const QString& text, bool fullRedraw);
  // Ends a text drag dropped with Command held: a copy of the dragged text at the drop point.
  void insertSelection();

  // ---- Style string ----
  QString getStyle() const;
  void setTextAndStyle(const QString& text, const QString& style);

  // ---- Selection ----
  // Selects length characters from start, clamped to the text; nothing for length 0 or less.
  void setSelection(int start, int length, bool redraw);

  // ---- Outline steps in one script (full-content mode) ----
  // The step of a position (0: SelStart); 1 outside the text, the last character's step just
  // past its end.
  int getStepNumber(int position) const;
  bool isStepEnd(int position) const;
  bool isEmptyStep(int position) const;
  // A step's script text without its end marker; "\0" when no character carries the step.
  QString getStepText(int step) const;
  // Notes the outline step of a position (0: SelStart) as edited.
  void saveStepChanges(int position);
  // Notes the steps whose style strings hold the format of the paragraph break at a position.
  void saveParagraphStepChanges(int breakPosition);
  bool multiStepSelection() const;
  bool hasStepEndMarkers() const { return !stepBreakProps.isEmpty(); }
  // Before an edit replaces the selection: keeps a copy of every step end marker inside it.
  void saveStepMarkers(const charPropsRef& paragraphProps);
  // After the edit: puts the kept markers back at the caret, then `followingText` in the step
  // where the selection ended; extends `editAction` by what it inserted.
  void addStepMarkers(const ChangeActionRef& editAction, bool caretBack, bool restartAutoComplete,
                      const QString& followingText, int caretPos, int newParagraphIndex,
                      const charPropsRef& newParagraphProps);
  // Loads one step of the whole script (steps 1 to stepCount in order); the last call lays the
  // text out and puts the caret at caretPosition.
  void setStepTextAndStyle(const QString& text, const QString& style, int stepNumber, int stepCount,
                           int caretPosition);
  // Replaces the whole script by one step's text as one undoable step ("Script Mode Change" for
  // kind 1, else "Scene Mode Change").
  void restoreStepMode(const QString& text, const QString& style, int caretPosition, int kind);
  // Style strings of one step and of the selection, positions counted from their first character.
  QString getStepStyle(int step) const;
  QString getStyleSelected() const;

  // ---- Scenes ----
  // The number of the scene whose heading's format record is at a position; 0 for none.
  int getSceneNumber(int position) const;
  int getPreviousSceneStart(int position) const;
  int getNextSceneStart(int position) const;
  // Selects the scene around a position (0: SelStart); quiet neither scrolls nor draws.
  void selectScene(int position, bool quiet);
  // Moves the scene at scenePosition in front of the scene at targetPosition (the text length:
  // to the end) as one undoable step; view 1 names it "Move Scene", others "Move Scene Card".
  void moveScene(int scenePosition, int targetPosition, int viewNumber);
  void setSceneNumbering(bool left, bool right);
  // Puts the caret at caretPosition (sceneStart when 0 or less) and, with "SlugAnimation" on,
  // fades the heading line in and out on the host's slug-line timer.
  void gotoScene(int sceneStart, int caretPosition);
  // One frame of the heading animation; the slug-line timer's action.
  void drawSlugLinePic();
  void resetSlugTimer();
  // Frame period in milliseconds for a "slugAnimationSpeed" value, kept within the table's range.
  static int slugAnimationPeriod(int speed);
  // A slug-line timer of the host's, whose timeout the host connects to drawSlugLinePic; the
  // editor sets its period and starts and stops it. Without one, the main window's script editor
  // runs the main window's slug-line timer, and any other editor shows no frames.
  QPointer<QTimer> sluglineTimer;

  // ---- Set-up and reset ----
  void reset();

  // ---- Element formats ----
  int getSpaceBefore(int element) const;
  int getAlignment(int element) const;
  int getLineSpacing(int element) const;
  QString getElementLM(int element) const;
  QString getElementRM(int element) const;
  // Alignment (0 left, 1 centre, 2 right, 3 justified) of the caret's paragraph or of every
  // paragraph the selection reaches into, as one undo step "Alignment Change".
  virtual void setAlignment(int alignment);
  // Element 0 to 7 with its format for the caret's or the selected paragraphs, as one undo step
  // "Element Change"; a negative element is General, one above 7 is refused.
  virtual void setElement(int element);
  // Line spacing code (0 single, 1 one and a half, 2 double) of the caret's or the selected
  // paragraphs, as one undo step "Line Spacing"; the caret paragraph's own value changes nothing.
  virtual void setLineSpacing(int spacing);
  // Font and size of the whole field, as one undo step "Font Change".
  void setFontAndSize(const QString& font, int size);
  // Blank lines before the caret's paragraph or every paragraph the selection touches, as one
  // undo step "Space Before"; a value equal to the caret paragraph's changes nothing.
  virtual void setSpaceBefore(int value);
  // The left or right indent in inches of the caret's or the selected paragraphs, as one undo
  // step "Paragraph Indent"; a selection ending just after a break leaves the next paragraph.
  virtual void setLM(float inches);
  virtual void setRM(float inches);
  // After the element settings change (the new table in elementDict, the old one still in the
  // preference store): paragraphs still at an element's old value, or all with forceAll, take
  // its new one in the step rows' style strings or in styleText, and the editor is re-loaded
  // with its caret and selection kept. One "Format Elements" undo step when asked for.
  virtual void updateElements(bool forceAll, bool recordUndo, const QString& styleText);
  // The paragraphs from the break at `start` up to the break at `end` become Parenthetical, their
  // trimmed text between "(" and ")", as one undo step "Element Change". A failure puts the text,
  // records, selection and flags back as they were.
  virtual void addParenthetical(int start, int end);
  // The paragraphs of the range take `element` and lose the "(" that opens and the ")" that closes
  // their trimmed text, as one undo step "Element Change"; the caret stays at its letter.
  virtual void removeParenthetical(int element, int start, int end);
  // Text drags: the paragraph format at a break ("firstSelection", "lastSelection" or
  // "lastElement" when `position` is 0 or less) copied into `format`, returning its element; the
  // speaker of the dialogue at `position` (its Character paragraph's text, "" when none); and the
  // parentheses of the dragged range, which travel with the words or stay at the source.
  virtual int dragTextSetBreakProps(const QString& which, charProps& format, int position);
  virtual QString getCharacterName(int position, charProps& format, int endPosition);
  virtual void dragTextParenthetical(bool& tookSpaceBefore, bool& tookSpaceAfter, bool& ownParagraph,
                                     bool& wrapped, bool& keepFormat, int dropElement);
  // The status text of what Tab and Return give at the caret; an element's name.
  virtual QString getElementInfo();
  virtual QString getElementAsString(int element) const;
  // The element shortcut keys for the status bar: "[0] General [1] Scene Heading ...".
  virtual QString getShortcuts() const;
  static QString elementPrefix(int element);  // "General", "Slug", ... "" outside 0-7
  // The number an inch text begins with ("1.25in" 1.25); 0 when it begins with none.
  static double leadingNumber(const QString& text);
  // Inches as text to pixels at the screen resolution and the field's zoom, fraction dropped.
  int inchPixels(const QString& inches) const;

  // ---- Layout and drawing (the parts the model and the set-up rely on) ----
  void redrawField(bool full);
  // Sets or clears the hint drawn across an empty editor outside print-wrap view.
  void showWaterMark(const QString& text);
  // One render pass: brings textpic, the per-line records and the line cache up to date for the
  // lines on screen; draws nothing on screen. `all` asks a typing pass for a full pass later.
  void renderText(bool all);
  // Compose bgPic (text; text with caret; selection) and ask for a repaint; paintEvent copies it.
  void drawTextPic();
  void drawCaretPic();
  void drawSelPic();
  void drawPage(const QImage& pic, bool caret);
  // Shows the right composition after a change and reports the page to the host.
  void SetPic();
  // Render again (every line when `full`), place the caret and show the result.
  void refreshField(bool full);
  // The x at which a page picture sits in the control (page view), or the source offset's twin.
  int setOffsets(int pictureWidth);
  // True for a display line on screen, the partly shown lines just above and below included.
  bool lineVisible(int line) const;
  // Places the caret in pixels (XPos, YPos) from currentline and charPos, takes the typing style
  // at it and keeps it in view sideways.
  void setCaret();
  // After an edit: the caret line and place from SelStart, scrolled into view, the text drawn and
  // the caret placed with the style there.
  void showCaretAfterEdit();
  // After an insertion or removal has been wrapped: the caret at SelStart with nothing selected,
  // scrolled into view and drawn unless `render` is off, and the change raised.
  void redrawAfterEdit(bool render = true);
  // SelStart from currentline and charPos.
  void GetSelStart();
  void createFontArrays();
  // "Page n of m" for the status bar, n the caret's page when the caret is in view, else the
  // top line's; sets Page. Empty outside a multi-line print-wrap editor.
  QString getPageInfo();
  // Scrolls to the first line of a page through the vertical scroll bar; a page outside 0 to
  // Pages, or an editor without pages or bar, does nothing.
  void gotoPage(int page);
  // What the page view draws around a page's lines, worked out once for drawing and for anyone
  // who reads the pages: a label's text and where its baseline starts.
  struct PageLabel {
    QString text;
    int x = 0, y = 0;
    bool bold = false;
  };
  // A laid-out page as the page view shows it: header and footer lines, the labels above and
  // below its text (positions with the page's top and last baseline at 0) and its display lines
  // without their carriage returns. Empty for a page that does not exist.
  struct PageContents {
    QString header, footer;
    QList<PageLabel> top, bottom;
    QStringList lines;
  };
  PageContents pageContents(int page);
  // Moves this editor's open completion list under its caret; nothing when another owns it.
  void rePosAC();

  // ---- Width tables, page geometry and view modes ----
  // Width of the character at a position in its own style; 0 outside the text. `upper` measures
  // its upper-case form.
  int getStringWidth(int position, bool upper) const;
  int getWidth();
  int getLeftMargin() const;
  int getRightMargin() const;
  int getTopMargin() const;
  int getBottomMargin() const;
  int getHeaderOffset(bool zoomed) const;
  int getFooterOffset(bool zoomed) const;
  // Number of a display line within its page, from 1.
  int getLineOnPage(int line) const;
  // Last display line of a page; a page without a line of its own answers the last line before it.
  int getLastLineOfPage(int page) const;
  // Room in pixels at the current zoom between the bottom of a page's last line and the bottom
  // of its text area; 0 for a line that reaches past it.
  int getPageBreak(int line);
  // The height of one page at the zoom in print-wrap view, else the control's height.
  int getHeight();
  void setMargin(int left, int right, int top, int bottom, bool rewrap);
  void setPageSize(const QString& size);
  void setView(const QString& view);
  void setSize(int size);
  void setFont(const QString& name);
  void setZoom(float zoom);
  // Lays the text out again after ScriptFormat was switched; an empty text's first paragraph
  // becomes a Scene Heading in Script Mode and General outside it, and the next typing takes it.
  void setMode();
  // A one-line field shows its text as a scene heading (upper case) or as typed.
  void setFormat(bool on);
  // Another font for a dialog's field, quietly: no undo step, no scrolling, no focus.
  void updateFont(const QString& font);
  // Takes the style at the caret again after the program changed the caret's paragraph.
  void updateStyle();
  void setPadding(int padding);
  void setHeaderFooter(bool showHeader, bool showFooter);
  // Header and footer texts with their style strings: one record per character, 0-based.
  void setHTextAndStyle(const QString& text, const QString& style);
  void setFTextAndStyle(const QString& text, const QString& style);
  void Resize();
  float GetZoomValue(float zoom) const;
  // The zoom a one-line control of that height and padding takes, from its bold text height at
  // 100 % and at the asked zoom.
  static float fitZoomToHeight(float zoom, double baseHeight, double zoomedHeight, int controlHeight, int padding);
  // A pass from the page above the caret to the end of the text (after an early stop).
  void updateWrap();

  // ---- Caret keys, selection and scrolling ----
  // The caret by one character, one display line (towards the caret's x), to the line's start
  // or end. With a selection each only collapses it to its start (Left, Up, Home) or end.
  virtual void Left();
  virtual void Right();
  virtual void Up();
  virtual void Down();
  virtual void Home();
  virtual void toEnd();
  // A screen up or down through the vertical scroll bar, the caret at the first line in view.
  void PageUp();
  void PageDown();
  // Selects the word (or, with `paragraph`, the paragraph) around the caret and shows it.
  virtual void selectText(bool paragraph);
  // Drops the selection, takes the typing style at the caret again and redraws.
  virtual void DeselectText();
  // Builds seltextpic (the visible lines with the selection highlighted) and shows it; raises
  // SelChange when the selection's length changed.
  void renderSelection();
  // Selects the whole text (when selection is allowed) and gives the editor the focus.
  void SelectAll();
  // Keeps the caret line (or the selection; `line` > 0 names the line to bring in) in view by
  // setting the vertical scroll bar; refreshes Lineheight, CaretHeight, lastline, linesperscreen.
  void scrollCheck(int line);
  // YPos: the caret line's baseline in the control, counted the way lines are laid down.
  void setYPos();
  // Keeps XPos inside the shown width: XPageOffset or the horizontal scroll bar.
  void XScrollCheck();
  // Scrolls by a number of lines (mouse wheel).
  void verticalScroll(int delta);
  // The redraw after a keystroke; `force` renders every visible line again.
  void updatePic(bool force);

  // ---- Key dispatch and its services ----
  // Command keys: style toggles, zoom, a pending element shortcut, then selection, word deletion
  // and word moves.
  void ControlKeys(const QString& key);
  // Command+Shift in a script editor: an element shortcut digit or the keypad zoom. True when it
  // acted, so that the keystroke acts once.
  bool checkKeyCode();
  // 10 to 21 while F1 to F12 is held, else 0.
  static int checkFunctionKeys();
  void setShortCut(int index);
  static bool navigationKey(const QString& key);
  // Shift with a navigation key extends or shrinks the selection from its anchor.
  bool shiftKeys(const QString& key);
  // Command with an arrow, Home or End: words, paragraphs, the text's ends.
  bool ControlArrows(const QString& key);
  // Command with Backspace or Delete: the word (with Shift the paragraph) before or after.
  bool ControlDelete(const QString& key);
  QString autoCapitalize(const QString& key);
  // The steps of Event_KeyDown, in the order it takes them.
  struct KeyStroke;
  // The digit-only and read-only filters: the dispatcher's answer for a key that goes no further.
  std::optional<bool> filterKey(const QString& key);
  // Function keys, Command keys and Shift selection; the key made plain (Enter as Return, capitals).
  void dispatchCommandKeys(KeyStroke& K);
  void extensionAndSpaceRules(KeyStroke& K);
  // Return, Tab and the completion list's keys in a one-line editor.
  void oneLineFieldKeys(KeyStroke& K);
  // The element chooser, parentheticals, element switching, deletion and typing rules of a script.
  void scriptKeyRules(KeyStroke& K);
  bool scriptRulesTakeKey(const KeyStroke& K, bool parenthetical);
  // The key's own action: a caret key, deletion, the overtype switch or typing.
  void performKey(const QString& key);
  void eraseKey(bool backwards);
  void typeKey(const QString& key);
  void finishKeyStroke(const KeyStroke& K);
  bool ValidInput(const QString& key);
  // Bold, italic, underline and strike-out of the typing style flipped, and of the selected
  // characters set to the new value, as one undo step; refused in read-only and unstyled fields.
  virtual void ToggleSelectionBold();
  virtual void ToggleSelectionItalic();
  virtual void ToggleSelectionUnderline();
  virtual void ToggleSelectionStrikeOut();
  // The colour of the typing style and of the selected characters, one undo step "Text Color".
  virtual void SetSelColor(const QColor& color);
  // The selected characters lose bold, italic, underline, strike-out and colour, one undo step
  // "Plain Text"; nothing selected changes and records nothing.
  void PlainText();
  // Flips the letter case of every selected character, keeping each character's formats and the
  // selection, as one undo step "Toggle Case".
  virtual void ToggleCase();
  // A case command's converted text, with, per character, its character's index in the
  // selected text (a few case forms are longer than their character).
  struct CaseConversion {
    QString text;
    QList<int> source;  // per character of text: its character's index in the selected text
  };
  // Uppercase, Lowercase and Titlecase of the selection, each one undo step of that name.
  void Uppercase();
  void Lowercase();
  void Titlecase();
  // Title case as Titlecase makes it: "rock-n-roll (live)" gives "Rock-N-Roll (Live)".
  static QString titleCaseText(const QString& text);
  // Bold (0), italic (1), underline (2) or strike-out (3) of the typing style and the selection.
  void toggleSelectionStyle(int which, bool& selFlag, bool& remembered);
  // The frame of every style command: `typingStyle` sets the new typing style, `change` writes
  // it into each selected record (paragraph breaks after the first too when `breaksToo`), one
  // "StyleAction" records the change, and the text is laid out and redrawn.
  void applySelectionStyle(const QString& menuText, bool colour, bool breaksToo, const std::function<void()>& typingStyle,
                           const std::function<void(charProps&)>& change);
  // The style the selected characters share, into SelBold ... SelStrikeOut.
  virtual void checkStyle();
  // Puts the caret at a position and shows it; `focus` gives the field the keyboard focus too.
  void updateCharPos(int position, bool focus);
  // Applies a selection worked out by the keyboard: selects, puts the caret at the anchor's
  // column and line, brings the moving end ("Left" its first line, "Right" its last) into view.
  void updateSelection(int start, int length, bool redraw, int newCharPos, int newLine, const QString& side);
  // The text of a display line, its closing carriage return or wrapping space included; the last
  // line's for a line past the end.
  QString getTextOnLine(int line) const;

  // ---- Mouse ----
  // The shift-click: extends or replaces the selection from the old one; true only when the
  // press lies at the old start (the press is then tracked further).
  bool MouseSelect(int oldStart, int oldLength);
  // Sets currentline and charPos from a point on the control; false when a visible line has no
  // vertical band in the layout tables.
  bool pointToCharPos(int x, int y);
  // The control x of the text picture's x 0, as the composition draws it.
  int pictureOriginX();
  // Moves dragged text (a drag of the selection released without Command) to the drop point.
  void dragText();
  // Repeats the drag pass while the button rests in a scroll zone.
  QPointer<QTimer> autoScrollTimer;

  // ---- Caret blink, focus and horizontal placement ----
  // Switches the caret blink on (repeating) or off and redraws the field accordingly.
  void setTimer(bool on);
  // Gives the field the focus and shows its caret, scrolled into view.
  void setFieldFocus();
  // Raises ChangeField on behalf of another component.
  void callFieldChange();
  // The x, in page pixels, where the text of the caret's display line begins, by the format of
  // the paragraph that holds the character before `position`.
  int getXOffset(int position);
  // Scrolls sideways by a number of the horizontal scroll bar's line steps.
  void horizontalScroll(int steps);
  // Back to the top when the caret line is the first line below the view.
  void resetScroll();

  // ---- Break characters, fitting and line look-up ----
  static bool isBreak(const QString& character);
  static bool isSplit(const QString& character);
  bool checkWidth(int line, const QString& text);
  // The width `text` takes typed at the caret, in the typing style, measured as it is drawn.
  double typedWidth(const QString& text) const;

  // =====================================================================================
  // Properties. Configuration ("layout") properties are set by the host before Event_Open.
  // =====================================================================================

  // ---- Text and style model ----
  QString Text;
  charPropsArray props;
  QString TextFont;
  int TextSize = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  QColor TextColor{0, 0, 0};
  bool Styled = false;
  int DefaultAlignment = 0;
  int DefaultElement = 0;
  bool ScriptFormat = false;
  ElementDictionary elementDict;
  bool FullContentMode = false;
  QString watermark;
  int Limit = 0;  // most characters of the text; 0 for no limit

  // ---- Caret and selection ----
  int SelStart = 0;
  int SelLength = 0;
  QString SelText;
  bool TextSelected = false;
  int currentline = 0;
  int originalselstart = 0;
  int startline = 0;
  int endline = 0;
  bool cursorOn = false;
  int timercounter = 0;
  CanvasFieldTimer* myTimer = nullptr;
  bool NoSelChange = false;
  int lastselstart = 0;

  // ---- Selection style ----
  bool SelBold = false;
  bool SelItalic = false;
  bool SelUnderline = false;
  bool SelStrikeOut = false;
  QColor SelColor{0, 0, 0};
  int SelAlignment = 0;
  int SelElement = 0;
  int SelSpaceBefore = 0;
  int SelLineSpacing = 0;
  QString SelLM;
  QString SelRM;

  // ---- Display lines and wrapping ----
  int lines = 0;
  int updateWrapPos = 0;
  bool Multiline = false;
  bool PrintWrap = false;
  int MinWrapWidth = 0;
  int Padding = 0;
  bool CenterVertical = false;
  bool SmartBreaks = false;

  // ---- Zoom ----
  float Zoom = 0;

  // ---- Page view, page size and margins ----
  bool PageView = false;
  bool ShowPageBreak = false;
  int PageWidth = 0;
  int PageHeight = 0;
  int LeftMargin = 0;
  int RightMargin = 0;
  int TopMargin = 0;
  int BottomMargin = 0;
  int DefaultTopMargin = 0;
  int BorderOffset = 0;
  int Pages = 0;

  // ---- Page header and footer ----
  bool hasHeader = false;
  bool hasFooter = false;
  bool ShowHeader = false;
  bool ShowFooter = false;
  QString Header;
  QString Footer;
  charPropsArray HeaderProps;
  charPropsArray FooterProps;
  bool HOnFirstPage = false;
  bool FOnFirstPage = false;
  int HFirstPage = 0;
  int HLM = 0;
  int HRM = 0;
  int FLM = 0;
  int FRM = 0;
  int HFontSize = 0;
  int FFontSize = 0;
  int HAlignment = 0;
  int FAlignment = 0;

  // ---- Continued labels ----
  bool showDBottom = false;
  bool showDTop = false;
  bool showSBottom = false;
  bool showSTop = false;
  bool numberContinueds = false;
  QString DBottomLabel;
  QString DTopLabel;
  QString SBottomLabel;
  QString STopLabel;

  // ---- Scrolling, scroll bars and ruler (owned by the host) ----
  QPointer<VerticalScrollbar> myVerticalScrollbar;
  QPointer<HorizontalScrollBar> myHorizontalScrollbar;
  QPointer<Ruler> myRuler;
  int firstline = 0;
  int lastline = 0;
  int linesperscreen = 0;

  // ---- Pictures, colours and drawing state ----
  QImage textpic;
  QImage bgPic;
  bool updateBackground = false;
  QColor BackColor{0, 0, 0};
  QColor BorderColor{0, 0, 0};
  QColor bgColor{0, 0, 0};
  bool borderLeft = true;
  bool borderRight = true;
  bool borderTop = true;
  bool borderBottom = true;
  bool dataChange = false;
  int lastCurrentLine = 0;
  bool selChangeUpdate = false;
  bool rulerUpdate = false;

  // ---- Keyboard input and typing ----
  bool ReadOnly = false;
  bool AcceptTabs = true;  // Tab is typed into the editor rather than moving the focus on
  bool DigitOnly = false;  // only digits and the editing keys are taken
  bool upperOnly = false;  // every typed key in capitals
  bool AllowSelection = false;
  bool OverType = false;
  bool AllowOverType = false;
  bool SmartReplace = false;
  bool typing = false;
  bool updateTyping = false;
  typingTimer* myTypingTimer = nullptr;
  bool NoSpaceAfter = false;
  bool Cutting = false;
  bool controlKey = false;

  // ---- Mouse and clicks ----
  bool selectClickable = false;
  bool NoUpdate = false;

  // ---- Contextual menu ----
  bool ContextMenu = false;
  bool EditMenu = false;
  bool UndoRedoMenu = false;
  bool StyleMenu = false;
  bool AlignmentMenu = false;
  bool spellMenu = false;
  bool FontMenu = false;
  bool FontSizeMenu = false;
  QStringList CustomMenu;  // from index 0; "Title>Item:Item" makes a submenu
  // Builds the contextual menu into Menu: the spelling form when `misspelled` and a word is at
  // the caret, else the editing form.
  void BuildMenu(bool misspelled);
  // The contextual menu built, its entries enabled and checked, popped up at the pointer and the
  // choice carried out; nothing without ContextMenu or when the menu would be empty.
  void OpenMenu(bool misspelled);
  // The entries' enabled and checked states from the field, its window's history and the clipboard.
  void setMenuStates();
  // Carries out one entry of the menu, then tells the host (MenuAction) and raises SelChange.
  void runMenuEntry(QAction* entry, bool misspelled);
  // The text an entry is known by ("-" for a separator).
  static QString menuEntryText(const QAction* entry);
  // The menu as last built (none before the first contextual click).
  QMenu* contextMenu() const { return Menu; }

  // ---- Autocomplete ----
  bool AutoCompletable = false;
  bool SlugFormat = false;
  bool showACWindow = false;
  bool noFieldChange = false;

  // ---- Spelling ----
  bool liveSpell = false;
  bool updateSpell = false;
  bool useCustomFont = false;  // the first full stop of each line in the system font
  int spellSelStart = 0;
  QString spellWord;
  int spellLength = 0;

  // ---- Scene numbers and the floating scene heading ----
  bool sceneNumberLeft = false;
  bool sceneNumberRight = false;
  bool sceneNumberBold = false;
  float sceneNumberLM = 0;
  float sceneNumberRM = 0;
  int slugStartPos = 0;
  QString sluglineText;
  int sluglineXPos = 0;
  int sluglineYPos = 0;
  QImage sluglinePic;
  int sluglineCanvasYPos = 0;
  QList<QImage> sluglinePics;
  int lastSlugIndex = 0;
  int slugSceneLeftX = 0;
  int slugSceneRightX = 0;
  QString slugSceneNumber;

  // ---- Outline steps (full-content mode) ----
  QMap<int, bool> stepsEdited;  // step numbers edited in the control
  bool showStepMarker = false;  // a dotted separator above each step's first line
  bool EmptyStepHighlight = false;  // every empty step shows its bar, not only the caret's
  bool saveAllSteps = false;

  // ---- Undo ----
  bool Undoable = false;
  bool updatingElements = false;

 protected:
  // ---- Text model ----
  // Resets props to the single record of an empty text; flag 1 takes the selection style.
  void createProps(int flag);
  // Brings props back into step after Text changed ("add" or "delete").
  void buildCharProps(const QString& inserted, const QString& action);
  // The steps of buildCharProps, in the order it takes them.
  struct CharPropsEdit;
  void findInsertionFormat(CharPropsEdit& B);
  void keepBreakElementOnDelete(CharPropsEdit& B);
  void removeSelectedRecords(const CharPropsEdit& B);
  void addInsertedRecords(const CharPropsEdit& B, const QString& inserted);
  void removeDeletedRecord(const CharPropsEdit& B);
  void keepFirstRecord(const CharPropsEdit& B);
  // buildCharProps("add") for text a loader put in: the records belong to no keystroke, so an
  // open typing record does not collect them.
  void buildLoadedCharProps(const QString& inserted);
  // A scene heading break: a paragraph break whose record opens a Scene Heading paragraph.
  bool isSceneHeadingBreak(int position) const;
  // Asks the main window, when there is one, for a new scene list.
  void requestSceneListUpdate();
  // Starts the slug-line timer repeating with a period in milliseconds, or stops it (0).
  void runSlugTimer(int period);

  // ---- Set-up ----
  void resetForData();
  void resetView();

  // ---- Selection ----
  QString getSelection(int line, int lineStart) const;

  // ---- Layout ----
  // Breaks Text into display lines and pages from the page above the caret (all of it when
  // Pages is 0), measuring at least to the end of the paragraph that holds `position`.
  void wrapText(const QString& mode, const QString& addedText, bool shiftLineCache, int position);
  // The steps of the wrap pass, in the order it takes them.
  struct WrapPassState;
  void enterWrapPass(WrapPassState& W, int position);
  void findWrapStart(WrapPassState& W);
  void setWrapWidths(WrapPassState& W);
  void replayKeepTogether(WrapPassState& W);
  void replaySentenceStart(WrapPassState& W);
  void wrapLines(WrapPassState& W);
  void takeBackForcedBreak(WrapPassState& W);
  bool stopAtPageStart(WrapPassState& W);
  void noteLineStart(WrapPassState& W, int position);
  void measureCharacter(WrapPassState& W);
  void endMeasuredParagraph(WrapPassState& W);
  void breakMeasuredLine(WrapPassState& W);
  void walkRecordedCharacter(WrapPassState& W);
  void remeasureFromStaleBreak(WrapPassState& W);
  void stepToNextPage(WrapPassState& W);
  bool moveBreakBack(WrapPassState& W, int& F, int& P);
  int smartBreakRule(const WrapPassState& W, int L) const;
  void completeWrapPass(WrapPassState& W);
  void numberSceneHeadings();
  void rekeyLineCache(const QString& mode);
  int getStartWrap() const;
  int getLine(int position) const;
  void setCharPos();
  // The first line at or above `line` from which the view is filled; left in newScrollValue.
  void validScroll(int line);
  void createPic(QImage& pic, int width, int height);
  void createBGPic(bool force);

  // ---- Rendering ----
  struct RenderPassState;
  enum class LineHandling { LeadIn, PageTop, PageFoot, Ordinary, Partial };
  // The layout of one display line as drawing and caret placement read it.
  struct LineGeometry {
    int par = 1;          // paragraph record
    bool upper = false;   // drawn and measured in capitals
    int width = 0;        // W
    int LM = 0, RM = 0;   // paragraph margins as drawn
    int textWidth = 0;    // S: the right-trimmed text
    double x0 = 0;        // where the text starts
    bool justified = false;
    double gap = 0;       // width of each space of a spread justified line; 0 when not spread
    int alignment = 0;
  };
  LineGeometry lineGeometry(int startPos, int lineNo, const QString& text);
  // Draws display line lineNo (text from textOnline) into pic with its baseline at `baseline`.
  void drawLine(QImage& pic, int startPos, int lineNo, int baseline, bool forSelection, bool drawText);
  // The steps of drawLine, in the order it takes them.
  struct LineDrawState;
  int lineSceneNumber(const LineDrawState& D);
  void fillLineSelection(LineDrawState& D);
  // The bar that stands for an outline step without script text.
  void drawEmptyStepBar(LineDrawState& D);
  // Scene numbers left and right of a scene heading's first line.
  void drawSceneNumbers(LineDrawState& D);
  void keepSlugline(const LineDrawState& D);
  void drawLineCharacters(LineDrawState& D);
  void drawMisspelledWave(LineDrawState& D, int wordStart, int fromX, double toX);
  void drawCompletionSuggestion(LineDrawState& D);
  // True when line must be drawn afresh; enters it in linesToRender.
  virtual bool doRender(int line, int start);
  int getYStart(int line);
  // The format record of the paragraph that a display line opens; 0 when the line continues one.
  int openingRecord(int line) const;
  int getlsValue(int position) const;
  bool inWord(int position);
  // Page decorations of the print-wrap view: continued labels, headers and footers.
  void drawPageTop(QImage& pic, int y, int lineStart, int line);
  void drawPageBottom(QImage& pic, int y, int pageEdge, int nextStart, int nextLine);
  void drawHeader(QImage& pic, int page, int y);
  void drawFooter(QImage& pic, int page, int y);
  // The header or footer text of a page with its placeholders filled in; recordOf receives, for
  // each character, the index of the style record it is drawn with.
  QString expandPlaceholders(const QString& text, const charPropsArray& records, int page, QList<int>& recordOf) const;
  void drawHFLine(QImage& pic, int page, int y, bool header);
  // The labels at the top of the page that display line `line` (starting at lineStart) opens,
  // the page's top at y; and at the bottom of the page before line nextLine, its last baseline
  // at y and its edge at pageEdge. `width` is the width of the picture drawn into.
  QList<PageLabel> pageTopLabels(int y, int lineStart, int line, int width) const;
  QList<PageLabel> pageBottomLabels(int y, int pageEdge, int nextStart, int nextLine, int width) const;
  void drawLabels(QImage& pic, const QList<PageLabel>& labels);
  // A page's header or footer line with its placeholders filled in; empty where none is drawn.
  // recordOf receives, for each character, the index of the style record it is drawn with.
  QString headerFooterText(int page, bool header, QList<int>* recordOf = nullptr) const;
  void loadHFText(const QString& text, const QString& style, QString& target, charPropsArray& records);
  // Whether the page that begins with display line `line` goes on with a scene.
  bool renderContinued(int line) const;
  // An element margin held as inches, in pixels at the current scale.
  int elementMarginPixels(const QString& inches) const;
  int bandRoom(bool zoomed, bool shown, int fontSize, int labelShown, int labelHidden, bool label, int margin) const;
  // The steps of renderText, in the order it takes them.
  void prepareTextPicture(RenderPassState& S);
  void measureRenderPass(RenderPassState& S);
  void placeFirstLine(RenderPassState& S);
  void renderCurrentLine(RenderPassState& S);
  bool stepToNextLine(RenderPassState& S);
  // A paragraph break that opens a real paragraph (the text's first break only when it is a CR),
  // and the paragraph space above the paragraph a break opens.
  bool opensRealParagraph(int breakPosition) const;
  int paragraphSpaceOf(int breakPosition) const;
  void renderLine(RenderPassState& S, LineHandling handling, int n, int baseline, int spaceBefore, int spacingExtra);
  void drawStepSeparator(RenderPassState& S, int lineStart, int baseline, int spaceBefore);
  void openPageTop(RenderPassState& S, int n, int baseline);
  void closePage(RenderPassState& S, int n, int& baseline, int pageBreakRoom);
  void endLastPage(RenderPassState& S);
  void drawWatermark();
  void setViewMetrics(RenderPassState& S, int lineCounter);
  void setScrollBars(const RenderPassState& S);
  void rebuildLineCache(RenderPassState& S);
  void composeText();
  // The text or selection picture composed into bgPic, as the current view shows it.
  void composeFrom(const QImage& pic);
  void composeCaret();
  void composePage(const QImage& pic, bool caret);
  void showComposition();
  // Widths from the tables: set 0 wrap, 1 screen; style 0 regular, 1 bold, 2 italic, 3 bold
  // italic underlined. Code points beyond the tables are measured once and kept.
  int charWidth(int set, int style, char32_t codePoint) const;
  int widthAt(int set, int position, bool upper) const;
  // Wrap, re-measure and show after a change of geometry; `steps` runs up to that step of it.
  void fullRelayout(int steps);
  QFont makeFont(double pixelSize, bool bold, bool italic, bool underline) const;
  int getLM(int position) const;
  int getRM(int position) const;
  void setStyle();
  // The character style at the caret into SelBold ... SelStrikeOut, by the rules of setStyle.
  void takeCaretStyle();
  void updateRuler(int position);
  void setIndent(float inches, bool left);
  // Applies `change` to the break records of the caret's or the selected paragraphs, records
  // one undo step under menuText, re-wraps and shows the result.
  void applyParagraphFormat(const QString& menuText, bool includeLast, const std::function<void(charProps&)>& change);
  // The record part of a paragraph command: closes the open typing record, applies `change` to
  // the break records from the caret paragraph's to the last selected position (that one only
  // with includeLast), records one "FormatAction" and answers the first break.
  int formatParagraphBreaks(const QString& menuText, bool includeLast, const std::function<void(charProps&)>& change);
  // The format change of setElement on the break records, and the layout after it.
  void changeParagraphElements(int element);
  // Whether setElement's switch into or out of Parenthetical went to the parentheses commands.
  bool elementChangeTakesParentheses(int element, int current);
  // The case commands' common frame: the selection converted by `convert`, formats kept by
  // source character, one undo step `menuText`, the range selected again.
  void convertSelectedCase(const std::function<CaseConversion(const QString&)>& convert, const QString& menuText);
  void afterParagraphFormat();
  // The branches of Undo, one per record class; each records the inverse and applies the record.
  struct UndoBranchFlags;
  struct PlainInsertion;
  void undoChange(const class ChangeAction& record, bool modeSwitch);
  void undoModeSwitch(const class ChangeAction& record);
  void undoDrag(const class DragAction& record);
  void undoStyle(const class StyleAction& record);
  void undoFormat(const class FormatAction& record);
  void undoElement(const class ElementAction& record);
  void undoFormatElements(const class FormatElementsAction& record);
  // Selects the run newText at p and puts oldText with the records oldStyle in its place; the
  // records' line-break flags go back only when lineBreak.
  void putBackRun(int p, const QString& newText, const QString& oldText, const charPropsArray& oldStyle,
                  bool lineBreak);
  // Caret, selection lines and redraw after an undo branch changed the text or its records.
  void undoCaretAndRedraw();
  // lastPageCount as Undo began: a branch's scroll check compares the new page count with it.
  int undoEntryPageCount = 0;
  void reloadAfterElements(const QString* style, bool selected, int start, int length);
  // The step rows of the window's host (CanvasFieldHost); none on a window without one.
  class ListBox* stepRows() const;

  // ---- Key dispatch: rules of typing, deletion and elements the dispatcher asks ----
  bool checkDelete(const QString& key);
  bool deleteAllowed(const QString& key, const QString& actionName);
  bool overtypeAllowed(const QString& key);
  // `action`, when given, is the caller's undo record of a paste, which the rules may complete.
  bool typeAllowed(const QString& text, ChangeActionRef* action = nullptr);
  // The steps of typeAllowed, in the order it takes them.
  struct TypedReplacement;
  void fitSelectionForTyping();
  bool typingRuleApplies(TypedReplacement& R);
  bool composeTypedInsertion(TypedReplacement& R);
  void spaceBeforeExtension(TypedReplacement& R);
  void putBackSpeaker(TypedReplacement& R);
  void openTypingRecord(TypedReplacement& R, ChangeActionRef* action);
  void insertTypedReplacement(TypedReplacement& R, ChangeActionRef* action);
  void showTypedReplacement(TypedReplacement& R);
  bool checkParenthetical(const QString& key);
  // The Backspace and Delete rules of checkParenthetical without a selection.
  bool parentheticalKeyRules(const QString& key);
  // The element of the paragraph that holds the selection's start / its last character.
  int getPreviousElement() const;
  int getCurrentElement() const;
  QString checkExtension();
  QString checkSpace();
  // Helpers of the typing and deletion rules.
  // The element of the last break record from `to` back to `from` (positions without a record
  // passed over); -1 when there is none.
  int lastBreakElementIn(int from, int to) const;
  // The Character paragraph that speaks the dialogue holding `last`: its break record and its
  // text. False when the walk back meets another element or the text's start first.
  bool findSpeaker(int last, int& breakPos, QString& name) const;
  // The record of a paragraph break the rules made: the element and its table formats.
  void formatRuleBreak(int position, int element, bool elementMargins);
  // The speaker's put-back paragraph: element 3 with the old Character paragraph's format.
  void formatSpeakerBreak(int position, const charProps& format);
  bool deleteSelectionRules(const QString& actionName);
  // The steps of deleteSelectionRules, in the order it takes them.
  struct SelectionDeletion;
  // The selection takes in the paragraph break after it, once per word deletion.
  void growOverNextBreak();
  int deletionElement(const SelectionDeletion& D);
  void composeDeletionReplacement(SelectionDeletion& D);
  void putSpeakerBeforeReplacement(SelectionDeletion& D);
  void replaceSelectionByRules(const SelectionDeletion& D, const QString& actionName);
  bool deleteKeyRules(const QString& key);
  // Return, Tab or an element number: starts the next paragraph (or splits this one) with the
  // element that follows, as one undo step; on an empty line asks for the element chooser.
  void changeElement(const QString& key);
  // The steps of changeElement, in the order it takes them.
  struct ElementSwitch;
  bool enterElementChange();
  bool parentheticalTookReturn();
  void chooseNewElement(ElementSwitch& X);
  void caretToParagraphEnd(const ElementSwitch& X);
  int insertElementParagraph(ElementSwitch& X);
  void showNewParagraph(int bp, bool parentheses);
  // Tab: cycles the element of an empty paragraph, turns a lone "()" into Dialogue, else
  // starts the next paragraph.
  void tabElement();
  // Where a completion list opens: just under the caret, in global coordinates.
  QPoint popupPoint() const;
  // The element chooser: opens the popup of the eight elements, or applies its highlighted row.
  void elementChooser(bool wanted);
  // The chooser's keys while it is open for this editor; true when the key was taken.
  bool elementChooserKey(const QString& key);
  // Writes an element's paragraph format (element, alignment, space before, line spacing, own
  // margins "0.00") into a record; the other fields stay.
  void writeElementFormat(charProps& record, int element) const;
  // The caret's paragraph holds no character (the selection is not looked at).
  bool caretParagraphEmpty() const;
  // The steps of moveScene, in the order it takes them.
  struct SceneMoveState;
  int selectSceneToMove(int scenePosition, int target);
  void cutAndInsertScene(SceneMoveState& M);
  void restoreMovedRecords(const SceneMoveState& M);
  void mendSceneSeams(const SceneMoveState& M);
  void showMovedScene();
  // Helpers of addParenthetical and removeParenthetical.
  void insertParenthesesText(const QString& text);
  void selectParenthesesRange(int& start, int end, int element, const ChangeActionRef& action);
  void restoreParentheses(const struct ParenthesesSnapshot& snapshot);
  // Keystroke undo records: sorts a key before its edit, opening, extending or closing the
  // "Typing" and "Delete" records of the window's history.
  void setUndo(const QString& key);
  void typed(const QString& key);
  void deleted(int position, int count, bool forward);
  // Replaces the open typing record in the history by a copy that shares no style record.
  void resaveUndo();
  void closeTypingRun();
  // Takes a refused typed key back out of the typing record.
  void takeBackKey();
  // 1 when a typed text overwrites the character at the caret, else 0.
  int overtypeCount(const QString& text) const;
  // The steps of addText, in the order it takes them.
  struct AddedText;
  void smartSpacePastedText(AddedText& A);
  // The new characters' records, built as overtype only where the text overwrites one.
  void buildAddedProps(const AddedText& A);
  // Cuts what the program inserts to the field's limit; false when nothing may go in.
  bool fitAddedTextToLimit(AddedText& A);
  void insertAddedText(const AddedText& A);
  void showAddedText();
  // The steps of ClearSelection, in the order it takes them.
  void takeSpaceBesideSelection(int current, int start, bool retain);
  void fitSelectionToParenthetical(int current, int start);
  void removeSelectionAsStep(const QString& actionName);
  // The steps of Copy, in the order it takes them.
  struct CopiedSelection;
  void keepFormatOfCopy(CopiedSelection& C);
  bool copySpeakerPrefix(CopiedSelection& C);
  void putCopyOnClipboards(const CopiedSelection& C);
  void copyPrefixRecords(const CopiedSelection& C);
  void copySelectedRecords(const CopiedSelection& C);
  // The steps of dragTextParenthetical.
  struct DraggedRun;
  void fitDraggedBrackets(DraggedRun& M, int dropElement);
  void trimDraggedSpaces(DraggedRun& M);
  void wrapDraggedRun(DraggedRun& M);
  void dragFromOpeningBracket(DraggedRun& M);
  void dragToClosingBracket(DraggedRun& M);
  // The steps of dragText, in the order it takes them (the move's state: editor/DragMove.h).
  struct DragMove;
  void beginDragMove(DragMove& M);
  // False when the analysis found that the move changes nothing and ended the drag.
  bool analyseDraggedSelection(DragMove& M);
  void fitDraggedDialogue(DragMove& M);
  void prepareDragMove(DragMove& M);
  void removeDragSource(DragMove& M);
  void insertDraggedText(DragMove& M);
  void repairDraggedFormats(DragMove& M);
  void finishDragMove(DragMove& M);
  void refuseDrop();
  // A failed move: the text and records as they were, every working flag down.
  void abandonDragMove(const DragMove& M);
  // The drop position with the caret's line and column.
  void moveDropTo(DragMove& M, int position);
  // The move's positions into the selection properties the editor's services read, and back.
  void putDragSelection(const DragMove& M);
  void takeDragSelection(DragMove& M);
  // The typing style from the character at a position that has a style of its own.
  void takeTypingStyleAt(int position);
  UndoStack* undoStack() const;
  // Style copies of the records of `count` characters from `from`.
  charPropsArray styleCopies(int from, int count) const;

  // ---- Clipboard ----
  static bool preferenceValue(const QString& name, bool fallback);
  static QString lineEndsToCR(const QString& text);
  static QString systemClipboardText();
  static bool clipboardIsOwnCopy();
  QString cleanPastedText(const QString& raw) const;
  void applyParagraphEndRules(QString& text);
  void pasteFromClipboard(bool plainOnly);
  void insertPasted(const QString& text, int startPosition, bool retain, const charPropsArray& styles);
  // One display-line walk from a first line (the rule that lays lines down the control).
  struct LineWalk {
    int last = 0;           // last line shown
    int textLines = 0;      // lines of the text walked
    int spareLines = 0;     // places below the text with a line's room left (normal view)
    int pageEndLines = 0;   // places of the last page's bottom margin (print-wrap view)
    int caretY = 0;         // baseline of `caretLine` when walked; 0 otherwise
    bool caretSeen = false;
  };
  LineWalk walkLines(int first, int caretLine);
  void applyWalk(const LineWalk& walk, int first);
  // Moves the caret to a text position (its line and column), without drawing.
  void moveCaretTo(int position);
  void lostLine(const QString& explanation);
  void collapseToSelectionStart();
  // Re-inserts the saved step end markers after an edit's text and empties the saved list.
  void putBackStepMarkers(const ChangeActionRef& action);
  // The selection gives up its first character (a bracket or break the rules keep in place).
  void leaveFirstSelectedCharacter();
  // The column search of Up and Down on currentline (text T): the column after the first
  // character whose right edge reaches x - 1.
  int columnAt(const QString& T, int x, bool up);
  void composeSelection();

  // ---- Mouse passes ----
  enum class PointLine { Found, Passed, Missing };
  // The display line under y into currentline; Missing when a slot reached has no band (a drag
  // passes such slots over).
  PointLine lineAtPoint(int y, bool skipMissing);
  void keepLineInView();
  // The character of currentline under x: its index (0 for none) and which edge is nearer, or
  // whether x lies past the line's end or before its start.
  struct ColumnHit {
    bool lineKnown = false;
    int index = 0, n = 0;
    bool nearerRight = false, pastEnd = false, beforeStart = false;
    bool loneCR = false, endsWithCR = false;
    int firstLeft = 0, lastRight = 0;
  };
  ColumnHit columnAtPoint(int x);
  // The character under the pointer during a drag (not a caret gap); 0 for none.
  int dragHitIndex(int x, int y);
  bool dragPass(int& X, int Y);
  void extendDragSelection(int& X, int Y, int h);
  void trackTextDrag(int X, int Y, int h);
  bool autoScrollStep(int& X, int Y, bool selecting);
  void scheduleAutoScroll(int Y);
  void clickRelease(int X, int Y);
  void lineKeyLost(const QString& explanation);
  void dragLineLost();
  bool contextualPress = false;  // the press under way is a contextual click
  bool pressTracked = false;     // the press asked for its drag and release
  bool mouseHeld = false;
  int lastDragX = 0, lastDragY = 0;
  int lastAutoScrollTicks = 0;

  // ---- Qt event mapping ----
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

  // ---- Raising events: each does nothing while its slot is empty ----
  void raise(const Event& slot) {
    if (slot) slot(this);
  }

  // =====================================================================================
  // Working state
  // =====================================================================================

  // ---- Text and style model ----
  bool linebreak = false;  // the last insertion ended in a paragraph break
  charPropsRef space;
  QString RemoveDirection;
  bool fixedPitchFont = false;

  // ---- Caret and selection ----
  int charPos = 0;
  QString dragSelected;
  int XPos = 0;
  int YPos = 0;
  int CaretHeight = 0;
  int lenOnCurrentline = 0;
  int oldsellength = 0;
  bool SelectionVisible = false;
  QHash<int, QString> selectionDict;
  QHash<int, QString> oldSelectionDict;
  QHash<int, QImage> selLinePics;
  QHash<int, QString> seltextOnLine;
  int SelStartX = 0;

  // ---- Selection style ----
  bool lastbold = false;
  bool lastitalic = false;
  bool lastunderline = false;
  bool laststrikeout = false;
  QColor lastcolor{0, 0, 0};
  bool NoSetStyle = false;
  bool ForcesetStyle = false;
  bool resetStyle = false;

  // ---- Display lines and wrapping ----
  QList<int> nLines;  // nLines[k]: first position of line k; nLines[lines + 1]: after the text
  QHash<int, QString> textOnline;
  QHash<int, QString> temptextOnLine;
  QHash<int, linePropsRef> oldLineProps;
  QHash<int, QString> xOffset;  // line -> "x:alignment" (a spread justified line: "gap:3")
  QHash<int, QString> yOffset;  // line -> "line:top:bottom", its band for hit-testing
  int Lineheight = 0;
  int ascent = 0;
  int blanklines = 0;

  // ---- Character width tables: index k is entry k of CanvasFieldGlobals::fontArray() ----
  QList<int> regWidths;
  QList<int> boldWidths;
  QList<int> italicWidths;
  QList<int> biuWidths;
  QList<int> WrapregWidths;
  QList<int> WrapboldWidths;
  QList<int> WrapitalicWidths;
  QList<int> WrapbiuWidths;
  int bracketWidth = 0;
  std::array<QFont, 8> widthFonts;  // wrap then screen: regular, bold, italic, bold italic underlined
  mutable std::array<QHash<char32_t, int>, 8> wideWidths;

  // ---- Zoom ----
  float zoomratio = 0;
  int zoomlineheight = 0;

  // ---- Page view ----
  int Page = 0;
  QList<int> PageAtLine;      // page of each display line, from index 1
  QStringList PageStartID;    // identifier of each page's first character, from index 1; "0" at 0
  int wrappedLength = 0;      // length of Text when the last wrap pass ended
  int linesPerPage = 0;
  int lastPageCount = 0;
  int pagebottom = 0;
  int heightAvailable = 0;
  int XPageOffset = 0;
  bool NoBorder = false;

  // ---- Page header and footer ----
  int hOffset = 0;
  int fOffset = 0;
  QImage hfPic;

  // ---- Scrolling ----
  bool firstLineVisible = false;
  bool lastLineVisible = false;
  int newScrollValue = 0;

  // ---- Pictures and drawing state ----
  QImage seltextpic;
  bool Redraw = false;
  bool ForceDraw = false;
  bool NoRender = false;
  bool noRenderAction = false;
  QHash<int, int> linesToRender;
  QHash<int, QImage> picsToRender;  // picture top -> line picture drawn in the pass
  int bgPenWidth = 1;               // pen width the last drawing into bgPic left behind
  bool inPaint = false;             // composing for a paint request: no further repaint asked
  bool ownRepaint = false;          // the next paint only copies bgPic
  int lastLineCount = 0;
  int lastFirstLine = 0;

  // ---- Keyboard input and typing ----
  bool KeyPress = false;
  bool AddedKey = false;
  bool AddedAction = false;
  bool pasting = false;
  bool addbefore = false;
  bool removebefore = false;
  bool removeafter = false;
  bool addafter = false;
  bool AddSpace = false;
  bool DragInsert = false;
  bool DragRemoveBefore = false;
  bool DragRemoveAfter = false;
  bool dragCopying = false;
  bool callDeleteAllowed = false;
  // A word deletion asks the deletion rules twice; the selection grows over a following
  // paragraph break only on the first question.
  bool wordDeleting = false;
  bool grewOverBreak = false;
  QString lastInserted;              // the text the last addText put in, smart spaces included
  bool overtypedKey = false;         // the key typed() recorded overwrote a character
  bool closeTypingAfterKey = false;  // a Return ends the typing run once it is inserted
  int SKKey = 0;
  bool GotSKKey = false;
  int autoCapitalizePos = 0;
  QString autoCapitalizeChar;
  bool formatCall = false;

  // ---- Mouse and clicks ----
  int lastClickTicks = 0;
  int lastClickX = 0;
  int lastClickY = 0;
  int DoubleClicked = 0;
  int StartDragX = 0;
  int StartDragY = 0;
  bool Dragging = false;
  bool DragSelection = false;
  bool JustDragged = false;
  int oldcurrentline = 0;
  int oldselstart = 0;
  int oldcharPos = 0;
  int oldXPos = 0;
  int lastX = 0;
  int XValue = 0;
  bool ForwardSelection = false;
  bool BackwardSelection = false;
  bool contextMenuAction = false;

  // ---- Contextual menu ----
  QMenu* Menu = nullptr;
  void redrawAfterSpellingChange();

  // ---- Scene numbers ----
  QList<int> sceneNumbers;  // break position of each scene heading from index 1; index 0 holds 0
  bool updateSceneNumbers = false;

  // ---- Outline steps ----
  QString stepBreakText;
  charPropsArray stepBreakProps;  // from index 0
  bool noNewProps = false;

  // ---- Undo ----
  ChangeActionRef typingAction;
  ChangeActionRef deletingAction;

 private:
  void runSetup();
  void emptyText();  // the steps reset and resetForData share
  bool undoCall = false;
  bool opened_ = false;
};
