// The main window's controls: where each sits at the layout's size of 780 by 525, which window
// edges it keeps its distance to, and the geometry operations that follow the window's size.
#include <algorithm>

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QResizeEvent>

#include "app/App.h"
#include "app/FullScriptStatus.h"
#include "mainwindow/CanvasFieldPort.h"
#include "app/HPSocket.h"
#include "app/Methods.h"
#include "controls/Canvas.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/PanelTabClass.h"
#include "controls/StatusBarClass.h"
#include "controls/WindowSplitter.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditorScrollBars.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/WindowMembers.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

namespace {

constexpr int kDesignWidth = 780;
constexpr int kDesignHeight = 525;
constexpr int L = OutlineWindow::LockLeft;
constexpr int T = OutlineWindow::LockTop;
constexpr int R = OutlineWindow::LockRight;
constexpr int B = OutlineWindow::LockBottom;

// Alignment codes of the editors' paragraphs and page headers.
constexpr int kAlignLeft = 0;
constexpr int kAlignRight = 2;

// The settings in which the window's editors differ; a layout names only where an editor departs
// from these.
struct EditorLayout {
  const char* font = "Arial";
  bool multiline = true;
  bool acceptTabs = true;
  bool readOnly = false;
  bool allowOverType = true;
  bool smartReplace = true;
  bool autoCompletable = false;
  bool scriptFormat = false;
  // Laid out on pages, with page breaks, a header and a footer.
  bool pageView = false;
  bool hasHeader = false;
  const char* header = "";
  int hAlignment = kAlignLeft;
  int limit = 0;  // most characters; 0 for no limit
  bool centerVertical = false;
  int leftMargin = 0;
  int padding = 0;
  int borderOffset = 0;
  int minWrapWidth = 0;
  // The undo, edit, style and spelling items of the context menu.
  bool menus = true;
  bool alignmentMenu = true;
  bool borderLeft = true;
  bool borderRight = true;
  bool borderTop = true;
};

// A one-line title of at most this many characters.
constexpr int kTitleLimit = 300;
// The page header of the paged editors: the page number at the right.
constexpr const char* kPageNumberHeader = "<Page>.";

void applyEditorLayout(CanvasField* f, const EditorLayout& e) {
  f->TextFont = QString::fromLatin1(e.font);
  f->Multiline = e.multiline;
  f->ReadOnly = e.readOnly;
  f->AcceptTabs = e.acceptTabs;
  f->AllowOverType = e.allowOverType;
  f->SmartReplace = e.smartReplace;
  f->AutoCompletable = e.autoCompletable;
  f->ScriptFormat = e.scriptFormat;
  f->PageView = e.pageView;
  f->PrintWrap = e.pageView;
  f->ShowPageBreak = e.pageView;
  f->hasHeader = e.hasHeader;
  f->hasFooter = e.hasHeader;
  f->Header = QString::fromUtf8(e.header);
  f->HAlignment = e.hAlignment;
  f->Limit = e.limit;
  f->CenterVertical = e.centerVertical;
  f->LeftMargin = e.leftMargin;
  f->Padding = e.padding;
  f->BorderOffset = e.borderOffset;
  f->MinWrapWidth = e.minWrapWidth;
  f->UndoRedoMenu = e.menus;
  f->EditMenu = e.menus;
  f->StyleMenu = e.menus;
  f->spellMenu = e.menus;
  f->AlignmentMenu = e.alignmentMenu;
  f->borderLeft = e.borderLeft;
  f->borderRight = e.borderRight;
  f->borderTop = e.borderTop;
  // Common to every editor of the window.
  f->TextSize = 12;
  f->Zoom = 1.0f;
  f->Styled = true;
  f->Undoable = true;
  f->AllowSelection = true;
  f->ContextMenu = true;
  f->borderBottom = true;
}

}  // namespace

// ---- Anchors ----

QPoint OutlineWindow::containerOrigin(const QWidget* container) const {
  if (container == content_) return {0, 0};
  if (container && container->parentWidget() == tabsPanel_) return {0, 50};
  if (container && container->parentWidget() == listPanel_) return {532, 50};
  return {0, 0};
}

void OutlineWindow::place(QWidget* control, QWidget* container, const QRect& rect, int locks) {
  control->setParent(container);
  Anchor a;
  a.control = control;
  a.locks = locks;
  const QPoint origin = containerOrigin(container);
  const QRect local = rect.translated(-origin);
  a.left = local.x();
  a.top = local.y();
  a.width = local.width();
  a.height = local.height();
  anchors_[control] = a;
  captureAnchor(anchors_[control]);
  control->setGeometry(local);
}

void OutlineWindow::captureAnchor(Anchor& a) const {
  const QWidget* container = a.control ? a.control->parentWidget() : nullptr;
  const QSize ref = referenceSizes_.value(container, QSize(kDesignWidth, kDesignHeight));
  a.right = ref.width() - (a.left + a.width);
  a.bottom = ref.height() - (a.top + a.height);
}

void OutlineWindow::applyAnchors(QWidget* container) {
  const int cw = container->width(), ch = container->height();
  for (auto& [widget, a] : anchors_) {
    if (!a.control || a.control->parentWidget() != container) continue;
    int x = a.left, w = a.width, y = a.top, h = a.height;
    if ((a.locks & LockLeft) && (a.locks & LockRight))
      w = cw - a.left - a.right;
    else if (a.locks & LockRight)
      x = cw - a.right - a.width;
    if ((a.locks & LockTop) && (a.locks & LockBottom))
      h = ch - a.top - a.bottom;
    else if (a.locks & LockBottom)
      y = ch - a.bottom - a.height;
    a.control->setGeometry(x, y, std::max(w, 0), std::max(h, 0));
  }
}

int OutlineWindow::locksOf(const QWidget* control) const {
  const auto it = anchors_.find(control);
  return it == anchors_.end() ? 0 : it->second.locks;
}

void OutlineWindow::setLocks(QWidget* control, int locks) {
  const auto it = anchors_.find(control);
  if (it != anchors_.end()) it->second.locks = locks;
}

QWidget* OutlineWindow::makePage(PagePanel* panel, const QSize& size) {
  auto* page = new QWidget;
  page->resize(size);
  referenceSizes_[page] = size;
  page->installEventFilter(this);
  panel->addWidget(page);
  return page;
}

bool OutlineWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    if (auto* w = qobject_cast<QWidget*>(watched); w && (w == content_ || referenceSizes_.contains(w)))
      applyAnchors(w);
  }
  return QMainWindow::eventFilter(watched, event);
}

QRect OutlineWindow::windowRect(const QWidget* control) const {
  if (!control) return {};
  if (control == windowSplitter_) {
    // The divider's own strip between the two panels.
    const QRect strip = windowSplitter_->geometry();
    return {windowSplitter_->Position(), strip.y(), windowSplitter_->handleWidth(), strip.height()};
  }
  return QRect(control->mapTo(content_, QPoint(0, 0)), control->size());
}

int OutlineWindow::contentWidth() const { return content_->width(); }

int OutlineWindow::contentHeight() const { return content_->height(); }

void OutlineWindow::resizeContent(int width, int height) {
  width = std::max(width, kDesignWidth);
  height = std::max(height, kDesignHeight);
  // The frame adds the menu bar above the content area.
  const int extra = this->height() - content_->height();
  resize(width, height + std::max(extra, 0));
  content_->resize(width, height);
}

QRect OutlineWindow::placeWindow(const QString& settings, const QSize& frame, const QList<QRect>& screens) {
  const QStringList parts = settings.split(QLatin1Char(':'));
  auto field = [&](int i, int fallback) {
    bool ok = false;
    const int v = i < parts.size() ? parts[i].trimmed().toInt(&ok) : fallback;
    return ok ? v : fallback;
  };
  // A missing or unreadable field counts as 0.
  int top = field(0, 0), left = field(1, 0);
  QRect area = screens.isEmpty() ? QRect(0, 0, 1024, 768) : screens.first();
  if (top >= 0 && left >= 0) {
    // A place on a screen no longer attached is centred on the main screen instead.
    bool onScreen = screens.isEmpty();
    for (const QRect& s : screens) {
      if (s.contains(left, top)) {
        area = s;
        onScreen = true;
        break;
      }
    }
    if (!onScreen) top = left = -1;
  }
  // Never larger than the screen: the editors build their pictures at the window's size, and a
  // damaged setting must not make them gigabytes large.
  const int width =
      std::clamp(field(2, kDesignWidth), kDesignWidth, std::max(kDesignWidth, area.width() - frame.width()));
  const int height =
      std::clamp(field(3, kDesignHeight), kDesignHeight, std::max(kDesignHeight, area.height() - frame.height()));
  // A negative place centres the window; any place keeps the whole window, or its top left, on
  // the screen.
  auto place = [](int stored, int start, int room, int size) {
    const int wanted = stored < 0 ? start + (room - size) / 2 : stored;
    return std::clamp(wanted, start, std::max(start, start + room - size));
  };
  return {place(left, area.left(), area.width(), width + frame.width()),
          place(top, area.top(), area.height(), height + frame.height()), width, height};
}

// ---- Construction ----

void OutlineWindow::Layout() {
  buildFileMenu();
  buildEditMenu();
  buildToolsMenu();
  setWindowTitle(QStringLiteral("Tellwick"));
  content_ = new QWidget(this);
  content_->setMinimumSize(kDesignWidth, kDesignHeight);
  content_->setMaximumSize(32000, 32000);
  content_->resize(kDesignWidth, kDesignHeight);
  referenceSizes_[content_] = QSize(kDesignWidth, kDesignHeight);
  content_->installEventFilter(this);
  setCentralWidget(content_);
  setMaximumSize(32000, 32000);
  resize(kDesignWidth, kDesignHeight + menuBar()->sizeHint().height());
  setAttribute(Qt::WA_DeleteOnClose, false);
}

void OutlineWindow::CreateControls() {
  _CreateControls0();
  _CreateControls1();
}

void OutlineWindow::configureList(ListBox* list) {
  QFont f = list->font();
  f.setPointSize(12);
  list->setFont(f);
  list->setHeaderHidden(true);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setFocusPolicy(Qt::StrongFocus);
  list->setAttribute(Qt::WA_MacShowFocusRect, false);
}

CanvasField* OutlineWindow::makeEditor(const QString& name, QWidget* page, const QRect& rect, int locks) {
  auto* field = new CanvasField;
  field->setObjectName(name);
  place(field, page, rect, locks);
  return field;
}

void OutlineWindow::_CreateControls0() {
  topToolbar_ = new KillerToolBar;
  topToolbar_->setObjectName(QStringLiteral("topToolbar"));
  place(topToolbar_, content_, {0, 0, 785, 29}, L | T | R);
  topToolbar_->Open = [this](KillerToolBar* b) { topToolbar_Open(b); };
  topToolbar_->HelpTagText = [this](KillerToolBar* b, const QString& t) { topToolbar_HelpTagText(b, t); };
  topToolbar_->Action = [this](KillerToolBar* b, const QString& n, const QString& c) { topToolbar_Action(b, n, c); };
  topToolbar_->MouseExit = [this](KillerToolBar* b) { topToolbar_MouseExit(b); };
  topToolbar_->MouseEnter = [this](KillerToolBar* b) { topToolbar_MouseEnter(b); };

  statusBar_ = new StatusBarClass;
  statusBar_->setObjectName(QStringLiteral("StatusBar"));
  statusBar_->setMinimumHeight(0);
  // Below the visible area until the start-up sequence puts it at the bottom edge.
  place(statusBar_, content_, {339, 642, 404, 15}, R);
  // A clickable section's help tag stands in the general label while the mouse is over it.
  statusBar_->HelpTagText = [](StatusBarClass*, const QString& text) { Methods::setStatusBar(text); };
  statusBar_->HelpTagEnd = [](StatusBarClass*) { Methods::ShowStatusBar(true); };
  statusBar_->MouseClick = [this](StatusBarClass* b, const QString& l, const QString& t) { StatusBar_MouseClick(b, l, t); };
  Methods::fullScriptStep() = [window = QPointer<OutlineWindow>(this)]() -> std::optional<int> {
    if (!window || !window->scriptField_ || !window->scriptField_->FullContentMode) return std::nullopt;
    // The scene list follows the caret; its fourth column holds each scene's step.
    const int row = window->sceneList_->ListIndex();
    return row >= 0 ? window->sceneList_->Cell(row, 3).toInt() : 0;
  };

  // The two panels sit in the divider's control, which gives each its share of the width.
  windowSplitter_ = new WindowSplitter;
  windowSplitter_->setObjectName(QStringLiteral("WindowSplitter1"));
  place(windowSplitter_, content_, {0, 50, 780, 464}, L | T | R | B);

  tabsPanel_ = new PagePanel;
  tabsPanel_->setObjectName(QStringLiteral("TabsPanel"));
  tabsPanel_->resize(523, 464);
  QWidget* view[6];
  for (QWidget*& page : view) page = makePage(tabsPanel_, {523, 464});
  tabsPanel_->BeforeChange = [this](PagePanel*) {
    switchWorking_ = CanvasFieldGlobals::WorkingCanvasField.data();
    switchActiveField_ = ActiveField;
  };
  tabsPanel_->Change = [this](PagePanel* p) { TabsPanel_Change(p); };

  stepCanvas_ = new Canvas;
  stepCanvas_->setObjectName(QStringLiteral("StepCanvas"));
  place(stepCanvas_, view[0], {0, 50, 40, 40}, L | T);
  stepCanvas_->Paint = [this](Canvas* c, QPainter& g) { StepCanvas_Paint(c, g); };

  titleField_ = makeEditor(QStringLiteral("TitleField"), view[0], {40, 50, 447, 40}, L | T | R);
  applyEditorLayout(titleField_, {.multiline = false,
                                  .autoCompletable = true,
                                  .limit = kTitleLimit,
                                  .centerVertical = true,
                                  .leftMargin = 13,
                                  .padding = 10,
                                  .borderOffset = 10,
                                  .alignmentMenu = false,
                                  .borderRight = false});

  acIcon_ = new Canvas;
  acIcon_->setObjectName(QStringLiteral("ACIcon"));
  acIcon_->setHelpTag(QStringLiteral("Show Step Title List"));
  place(acIcon_, view[0], {487, 50, 20, 40}, T | R);
  acIcon_->MouseDown = [this](Canvas* c, int x, int y) { return ACIcon_MouseDown(c, x, y); };
  acIcon_->MouseEnter = [this](Canvas* c) { ACIcon_MouseEnter(c); };
  acIcon_->Paint = [this](Canvas* c, QPainter& g) { ACIcon_Paint(c, g); };

  sceneField_ = makeEditor(QStringLiteral("SceneField"), view[0], {0, 90, 507, 410}, L | T | R);
  applyEditorLayout(sceneField_, {.padding = 10, .minWrapWidth = 200});
  outlineScrollbar_ = new VerticalScrollbar;
  outlineScrollbar_->setObjectName(QStringLiteral("OutlineScrollbar"));
  place(outlineScrollbar_, view[0], {507, 50, 16, 450}, T | R);

  scriptRuler_ = new Ruler;
  scriptRuler_->setObjectName(QStringLiteral("ScriptRuler"));
  place(scriptRuler_, view[1], {0, 50, 507, 16}, L | T | R);
  scriptField_ = makeEditor(QStringLiteral("ScriptField"), view[1], {0, 66, 507, 418}, L | T | R);
  applyEditorLayout(scriptField_, {.font = "Courier",
                                   .autoCompletable = true,
                                   .scriptFormat = true,
                                   .pageView = true,
                                   .hasHeader = true,
                                   .header = kPageNumberHeader,
                                   .hAlignment = kAlignRight,
                                   .borderOffset = 10});
  scriptvScrollbar_ = new VerticalScrollbar;
  scriptvScrollbar_->setObjectName(QStringLiteral("ScriptvScrollbar"));
  place(scriptvScrollbar_, view[1], {507, 50, 16, 450}, T | R);
  scriptvScrollbar_->ValueChanged = [this](VerticalScrollbar* bar) { ScriptvScrollbar_ValueChanged(bar); };
  scripthScrollbar_ = new HorizontalScrollBar;
  scripthScrollbar_->setObjectName(QStringLiteral("ScripthScrollbar"));
  place(scripthScrollbar_, view[1], {0, 484, 507, 16}, L | R);

  spiralCanvas_ = new Canvas;
  spiralCanvas_->setObjectName(QStringLiteral("SpiralCanvas"));
  place(spiralCanvas_, view[2], {0, 50, 51, 450}, T);
  spiralCanvas_->Paint = [this](Canvas* c, QPainter& g) { SpiralCanvas_Paint(c, g); };
  notesField_ = makeEditor(QStringLiteral("NotesField"), view[2], {51, 50, 445, 450}, L | T | R);
  applyEditorLayout(notesField_, {.acceptTabs = false, .minWrapWidth = 200, .borderLeft = false, .borderRight = false});
  edgeCanvas_ = new Canvas;
  edgeCanvas_->setObjectName(QStringLiteral("EdgeCanvas"));
  place(edgeCanvas_, view[2], {496, 50, 11, 450}, T | R);
  edgeCanvas_->Paint = [this](Canvas* c, QPainter& g) { EdgeCanvas_Paint(c, g); };
  notesScrollbar_ = new VerticalScrollbar;
  notesScrollbar_->setObjectName(QStringLiteral("NotesScrollbar"));
  place(notesScrollbar_, view[2], {507, 50, 16, 450}, T | R);

  tpRuler_ = new Ruler;
  tpRuler_->setObjectName(QStringLiteral("TPRuler"));
  place(tpRuler_, view[4], {0, 50, 507, 16}, L | T | R);
  tpField_ = makeEditor(QStringLiteral("TPField"), view[4], {0, 66, 507, 418}, L | T | R);
  applyEditorLayout(tpField_, {.font = "Courier",
                               .acceptTabs = false,
                               .pageView = true,
                               .hAlignment = kAlignRight,
                               .borderOffset = 10});
  tpvScrollbar_ = new VerticalScrollbar;
  tpvScrollbar_->setObjectName(QStringLiteral("TPvScrollbar"));
  place(tpvScrollbar_, view[4], {507, 50, 16, 450}, T | R);
  tphScrollbar_ = new HorizontalScrollBar;
  tphScrollbar_->setObjectName(QStringLiteral("TPhScrollbar"));
  place(tphScrollbar_, view[4], {0, 484, 507, 16}, L | R);

  glossaryField_ = makeEditor(QStringLiteral("GlossaryField"), view[3], {0, 50, 507, 450}, L | T | R);
  applyEditorLayout(glossaryField_, {.acceptTabs = false,
                                     .readOnly = true,
                                     .allowOverType = false,
                                     .smartReplace = false,
                                     .padding = 10,
                                     .minWrapWidth = 200,
                                     .menus = false,
                                     .alignmentMenu = false});
  glossaryScrollbar_ = new VerticalScrollbar;
  glossaryScrollbar_->setObjectName(QStringLiteral("GlossaryScrollbar"));
  place(glossaryScrollbar_, view[3], {507, 50, 16, 450}, T | R);

  scratchPadField_ = makeEditor(QStringLiteral("ScratchPadField"), view[5], {0, 87, 507, 397}, L | T | R);
  applyEditorLayout(scratchPadField_,
                    {.header = kPageNumberHeader, .hAlignment = kAlignRight, .padding = 15, .borderTop = false});
  scratchPadhScrollbar_ = new HorizontalScrollBar;
  scratchPadhScrollbar_->setObjectName(QStringLiteral("ScratchPadhScrollbar"));
  place(scratchPadhScrollbar_, view[5], {0, 484, 507, 16}, L | R);
  scratchPadvScrollbar_ = new VerticalScrollbar;
  scratchPadvScrollbar_->setObjectName(QStringLiteral("ScratchPadvScrollbar"));
  place(scratchPadvScrollbar_, view[5], {507, 50, 16, 450}, T | R);
  scratchPadHeader_ = new Canvas;
  scratchPadHeader_->setObjectName(QStringLiteral("ScratchPadHeader"));
  place(scratchPadHeader_, view[5], {0, 50, 507, 37}, L | T | R);

  // Scroll bars: 0 to 100; lines of 1 and pages of 20 vertically, 20 and 100 sideways.
  for (QScrollBar* bar : std::initializer_list<QScrollBar*>{outlineScrollbar_, scriptvScrollbar_, notesScrollbar_,
                                                            tpvScrollbar_, glossaryScrollbar_, scratchPadvScrollbar_}) {
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    bar->setTracking(true);
  }
  for (QScrollBar* bar : std::initializer_list<QScrollBar*>{scripthScrollbar_, tphScrollbar_, scratchPadhScrollbar_}) {
    bar->setRange(0, 100);
    bar->setSingleStep(20);
    bar->setPageStep(100);
    bar->setTracking(true);
  }

  listPanel_ = new PagePanel;
  listPanel_->setObjectName(QStringLiteral("ListPanel"));
  listPanel_->resize(248, 464);
  QWidget* list[4];
  for (QWidget*& page : list) page = makePage(listPanel_, {248, 464});
  listPanel_->Change = [this](PagePanel* p) { ListPanel_Change(p); };

  outlineList_ = new UndoableListbox(QStringLiteral("OutlineList"), 10);
  configureList(outlineList_);
  place(outlineList_, list[0], {532, 50, 248, 420}, L | T | R);
  // Step number and title show; the other eight columns are data.
  outlineList_->setColumnWidth(0, 35);
  outlineList_->setColumnWidth(1, 500);
  for (int c = 2; c < 10; ++c) outlineList_->setColumnHidden(c, true);
  outlineList_->setDragEnabled(true);
  outlineList_->Dragged = false;

  sceneList_ = new ListBox(6);
  sceneList_->setObjectName(QStringLiteral("SceneList"));
  configureList(sceneList_);
  place(sceneList_, list[2], {532, 50, 248, 450}, L | T | R);
  sceneList_->setColumnWidth(0, 75);
  sceneList_->setColumnWidth(1, 25);
  for (int c = 3; c < 6; ++c) sceneList_->setColumnHidden(c, true);
  sceneList_->header()->setSectionResizeMode(2, QHeaderView::Stretch);
  sceneList_->setDragEnabled(true);

  glossaryList_ = new ListBox(3);
  glossaryList_->setObjectName(QStringLiteral("GlossaryList"));
  configureList(glossaryList_);
  place(glossaryList_, list[1], {532, 50, 248, 450}, L | T | R);
  glossaryList_->setColumnHidden(1, true);
  glossaryList_->setColumnHidden(2, true);
  glossaryList_->header()->setStretchLastSection(true);

  outlineList_->MouseDown = [this](int x, int y) { return OutlineList_MouseDown(outlineList_, x, y); };
  outlineList_->Open = [this] { OutlineList_Open(outlineList_); };
  outlineList_->CellBackgroundPaint = [this](QPainter& g, int row, int column) {
    return OutlineList_CellBackgroundPaint(outlineList_, g, row, column);
  };
  outlineList_->Change = [this] { OutlineList_Change(outlineList_); };
  outlineList_->DoubleClick = [this] { OutlineList_DoubleClick(outlineList_); };
  outlineList_->DragReorderRows = [this](int position) { return OutlineList_DragReorderRows(outlineList_, position); };
  outlineList_->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
    return OutlineList_CellTextPaint(outlineList_, g, row, column, x, y);
  };
  outlineList_->CompareRows = [this](int row1, int row2, int column, int& result) {
    return OutlineList_CompareRows(row1, row2, column, result);
  };
  outlineList_->HeaderPressed = [this](int column) { return OutlineList_HeaderPressed(column); };
  connect(glossaryList_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { GlossaryList_Change(glossaryList_); });
  glossaryList_->CellBackgroundPaint = [this](QPainter& g, int row, int column) {
    return GlossaryList_CellBackgroundPaint(glossaryList_, g, row, column);
  };
  glossaryList_->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
    return GlossaryList_CellTextPaint(glossaryList_, g, row, column, x, y);
  };
  GlossaryList_Open(glossaryList_);
}

void OutlineWindow::_CreateControls1() {
  QWidget* stepPage = listPanel_->widget(0);
  QWidget* notesPage = listPanel_->widget(3);

  bottomToolbar_ = new KillerToolBar;
  bottomToolbar_->setObjectName(QStringLiteral("bottomToolbar"));
  place(bottomToolbar_, stepPage, {532, 470, 249, 29}, L | R);
  bottomToolbar_->Open = [this](KillerToolBar* b) { bottomToolbar_Open(b); };
  bottomToolbar_->HelpTagText = [this](KillerToolBar* b, const QString& t) { bottomToolbar_HelpTagText(b, t); };
  bottomToolbar_->MouseExit = [this](KillerToolBar* b) { bottomToolbar_MouseExit(b); };

  scratchPadList_ = new UndoableListbox(QStringLiteral("ScratchPadList"), 3);
  configureList(scratchPadList_);
  place(scratchPadList_, notesPage, {532, 50, 248, 405}, L | T | R);
  // The title shows; the note's text and style string are data.
  scratchPadList_->setColumnHidden(1, true);
  scratchPadList_->setColumnHidden(2, true);
  scratchPadList_->header()->setStretchLastSection(true);
  scratchPadList_->Hierarchical = true;
  scratchPadList_->setDragEnabled(true);
  scratchPadList_->MouseDown = [this](int x, int y) { return ScratchPadList_MouseDown(scratchPadList_, x, y); };

  spTitleField_ = makeEditor(QStringLiteral("SPTitleField"), notesPage, {532, 455, 248, 24}, L | R);
  applyEditorLayout(spTitleField_, {.font = "System",
                                    .multiline = false,
                                    .limit = kTitleLimit,
                                    .centerVertical = true,
                                    .padding = 10,
                                    .menus = false,
                                    .alignmentMenu = false});
  spTitleField_->Styled = false;
  spTitleField_->ContextMenu = false;

  scratchPadToolbar_ = new KillerToolBar;
  scratchPadToolbar_->setObjectName(QStringLiteral("ScratchPadToolbar"));
  place(scratchPadToolbar_, notesPage, {532, 479, 248, 21}, L | R);
  scratchPadToolbar_->Open = [this](KillerToolBar* b) { ScratchPadToolbar_Open(b); };
  scratchPadToolbar_->HelpTagText = [this](KillerToolBar* b, const QString& t) { ScratchPadToolbar_HelpTagText(b, t); };

  keyboardTimer_ = new WindowTimer(this, QStringLiteral("KeyboardTimer"), TimerMode::Multiple, 100);
  keyboardTimer_->Action = [this](WindowTimer* t) { KeyboardTimer_Action(t); };
  autoSaveTimer_ = new WindowTimer(this, QStringLiteral("AutoSaveTimer"), TimerMode::Off, 600000);
  autoSaveTimer_->Action = [this](WindowTimer* t) { AutoSaveTimer_Action(t); };
  glitchTimer_ = new WindowTimer(this, QStringLiteral("GlitchTimer"), TimerMode::Off, 1);
  glitchTimer_->Action = [this](WindowTimer* t) { GlitchTimer_Action(t); };
  startUpThread_ = new WindowThread(this, QStringLiteral("startUpThread"));
  startUpThread_->RunHandler = [this](WindowThread* t) { startUpThread_Run(t); };

  windowSplitter_->AddControl(tabsPanel_, true);
  windowSplitter_->AddControl(listPanel_, false);
  windowSplitter_->setSizes({523, 248});
  windowSplitter_->MinBeforeArea = -1;
  windowSplitter_->MinAfterArea = 0;
  windowSplitter_->DockAfterSize = 40;
  windowSplitter_->DockBeforeSize = 40;
  windowSplitter_->DoubleClickAction = 2;
  windowSplitter_->WinStyle = 0;
  windowSplitter_->SplitterMoved = [this](WindowSplitter* s, int a, int b) { WindowSplitter1_SplitterMoved(s, a, b); };
  windowSplitter_->Open = [this](WindowSplitter* s) { WindowSplitter1_Open(s); };
  windowSplitter_->MouseDown = [this](WindowSplitter* s, int x, int y) { return WindowSplitter1_MouseDown(s, x, y); };
  windowSplitter_->Paint = [this](WindowSplitter* s, QPainter& g, bool b) { WindowSplitter1_Paint(s, g, b); };
  windowSplitter_->MouseEnter = [this](WindowSplitter* s) { WindowSplitter1_MouseEnter(s); };
  windowSplitter_->MouseExit = [this](WindowSplitter* s) { WindowSplitter1_MouseExit(s); };
  windowSplitter_->InitialPosition = [this](WindowSplitter* s) { WindowSplitter1_InitialPosition(s); };

  spellThread_ = new WindowThread(this, QStringLiteral("spellThread"));
  spellThread_->RunHandler = [this](WindowThread* t) { spellThread_Run(t); };
  hpSocket_ = new HPSocket(this);
  sceneListThread_ = new WindowThread(this, QStringLiteral("SceneListThread"));
  sceneListThread_->RunHandler = [this](WindowThread* t) { SceneListThread_Run(t); };
  sceneListTimer_ = new WindowTimer(this, QStringLiteral("SceneListTimer"), TimerMode::Off, 1000);
  sluglineTimer_ = new WindowTimer(this, QStringLiteral("sluglineTimer"), TimerMode::Off, 65);
  sluglineTimer_->Action = [this](WindowTimer* t) { sluglineTimer_Action(t); };

  panelToolbar_ = new PanelTabClass;
  panelToolbar_->setObjectName(QStringLiteral("panelToolbar"));
  place(panelToolbar_, content_, {0, 29, 780, 21}, L | R);
  panelToolbar_->Open = [this](PanelTabClass* strip) { panelToolbar_Open(strip); };

  bindEditors();
  bindRulers();
  // The keyboard focus order of the layout: views, lists, then the scratch pad's title.
  QWidget* const order[] = {titleField_,           sceneField_,           outlineScrollbar_, outlineList_,
                            scriptField_,          scripthScrollbar_,     scriptvScrollbar_, notesField_,
                            notesScrollbar_,       glossaryField_,        glossaryScrollbar_, tpField_,
                            tphScrollbar_,         tpvScrollbar_,         scratchPadField_,  scratchPadhScrollbar_,
                            scratchPadvScrollbar_, glossaryList_,         sceneList_,        scratchPadList_,
                            spTitleField_};
  for (size_t i = 1; i < std::size(order); ++i)
    QWidget::setTabOrder(order[i - 1], order[i]);
  // The toolbars and the tab strip fill themselves now, so that their buttons exist before the
  // window first shows.
  topToolbar_->Event_Open();
  bottomToolbar_->Event_Open();
  scratchPadToolbar_->Event_Open();
  panelToolbar_->Event_Open();
  // The view shown at start is a page change like any other: its tab is marked.
  panelToolbar_->setTab(tabsPanel_->Value());
  outlineList_->Event_Open();
  scratchPadList_->Event_Open();
}

// ---- Geometry operations ----

void OutlineWindow::setControls() {
  TW_TRAIL("OutlineWindow.setControls");
  // The panels end at 500 and the status bar takes the bottom 25 pixels at the full width.
  Anchor& panels = anchors_[windowSplitter_];
  panels.height = 450;
  captureAnchor(panels);
  for (PagePanel* panel : {tabsPanel_, listPanel_})
    for (int i = 0; i < panel->count(); ++i) referenceSizes_[panel->widget(i)].setHeight(450);
  Anchor& bar = anchors_[statusBar_];
  bar.left = 0;
  bar.top = 500;
  bar.width = 780;
  bar.height = 25;
  bar.locks |= LockLeft;
  captureAnchor(bar);
  const QWidget* bottomLocked[] = {statusBar_,      sceneField_,       outlineScrollbar_,    scriptField_,
                                   scripthScrollbar_, scriptvScrollbar_, spiralCanvas_,        notesField_,
                                   edgeCanvas_,       notesScrollbar_,   tpField_,             tphScrollbar_,
                                   tpvScrollbar_,     outlineList_,      sceneList_,           glossaryList_,
                                   glossaryField_,    glossaryScrollbar_, bottomToolbar_,      scratchPadToolbar_,
                                   spTitleField_,     scratchPadList_,   scratchPadField_,     scratchPadhScrollbar_,
                                   scratchPadvScrollbar_};
  for (const QWidget* w : bottomLocked) {
    Anchor& a = anchors_[w];
    a.locks |= LockBottom;
    captureAnchor(a);
  }
  applyAnchors(content_);
  for (PagePanel* panel : {tabsPanel_, listPanel_})
    for (int i = 0; i < panel->count(); ++i) {
      QWidget* page = panel->widget(i);
      if (i == panel->currentIndex()) page->setGeometry(panel->contentsRect());
      applyAnchors(page);
    }
}

// An editor re-wraps its text when its own size changes: a shown editor as the window or the
// divider changes its size, a hidden one when its page next comes to the front and takes the
// panel's size. Re-wrapping here as well would lay a long script out twice for every step of a
// resize, so these two keep the record of which views are laid out for the present size.
void OutlineWindow::resizeFields() {
  TW_TRAIL("OutlineWindow.resizeFields");
  resizeDict = QHash<int, bool>();
  const int v = tabsPanel_->Value();
  if (v < 0 || v > 5) return;
  for (int view = 0; view <= 5; ++view) (*resizeDict)[view] = view == v;
}

void OutlineWindow::checkResize() {
  const int v = tabsPanel_->Value();
  if (!resizeDict || resizeDict->value(v, false)) return;
  (*resizeDict)[v] = true;
}

void OutlineWindow::checkControls() {
  // The panels and the divider share one control here, so their tops and heights never differ.
}

void OutlineWindow::ToggleRuler() {
  TW_TRAIL("OutlineWindow.ToggleRuler");
  const bool hide = anchors_[scriptRuler_].height == 16;
  const int ruler = hide ? 0 : 16;
  const int shift = hide ? -16 : 16;
  for (QWidget* w : {static_cast<QWidget*>(scriptRuler_), static_cast<QWidget*>(tpRuler_)}) {
    Anchor& a = anchors_[w];
    a.height = ruler;
    captureAnchor(a);
  }
  for (QWidget* w : {static_cast<QWidget*>(scriptField_), static_cast<QWidget*>(tpField_)}) {
    // The editor keeps its bottom: it moves its top and grows or shrinks by the ruler's height.
    Anchor& a = anchors_[w];
    a.top += shift;
    a.height -= shift;
    captureAnchor(a);
  }
  if (PrefContainer* prefs = App::prefs())
    prefs->PutBoolean(QStringLiteral("ShowRuler"), !hide);
  for (QWidget* page : {tabsPanel_->widget(1), tabsPanel_->widget(4)}) applyAnchors(page);
  for (CanvasField* f : {scriptField_, tpField_})
    if (f->isOpened()) f->refreshField(false);
  // An open completion list follows its editor's caret to the new place.
  if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField) CanvasFieldGlobals::ACField->rePosAC();
}

void OutlineWindow::panelToolbar_Open(PanelTabClass* strip) {
  const char* captions[] = {"Outline", "Script", "Notes", "Glossary", "Title Page", "Scratch Pad"};
  for (int i = 0; i < 6; ++i) {
    pTabClass tab;
    tab.NewTab(QString::fromLatin1(captions[i]), tabsPanel_, i, 0);
    strip->Tabs.append(tab);
  }
}
