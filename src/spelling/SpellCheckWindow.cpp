// The spelling window itself: its controls, its one instance, opening and closing, the panes, and
// the main window's hooks it answers.
#include "spelling/SpellCheckWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWheelEvent>

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "dialogs/DialogKit.h"
#include "dialogs/FindWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ToolWindows.h"
#include "platform/RuntimeException.h"
#include "spelling/SpellingModule.h"
#include "spelling/ThesWindow.h"
#include "spelling/Thesaurus.h"
#include "undo/UndoableListbox.h"

namespace {

QPointer<SpellCheckWindow>& openWindow() {
  static QPointer<SpellCheckWindow> window;
  return window;
}

// The pane layers start below the tab bar; their controls keep their window positions.
constexpr int kLayerTop = 40;

// Pauses an open check when the writer goes back to one of the main window's editors: a click
// or the keyboard coming to it. The walk's own moves (Methods::searching) never pause it.
class BackToTextFilter : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::MouseButtonPress) && Methods::SpellOpen &&
        !Methods::searching && SpellCheckWindow::exists())
      SpellCheckWindow::instance()->resume();
    return QObject::eventFilter(watched, event);
  }
};

void pauseOpenCheck() {
  if (Methods::SpellOpen && SpellCheckWindow::exists()) SpellCheckWindow::instance()->resume();
}

}  // namespace

// ---- Making and finding the window ----

SpellCheckWindow* SpellCheckWindow::instance() {
  return DialogKit::openOnce(openWindow(), [](SpellCheckWindow* w) { w->UndoWindow::Event_Open(); });
}

bool SpellCheckWindow::exists() { return !openWindow().isNull(); }

void SpellCheckWindow::attach(OutlineWindow& main) {
  main.commandWindows[QStringLiteral("SpellCheckWindow")] = [] { instance()->showOverMainWindow(); };
  ToolWindows::pauseSpellCheck = [] { pauseOpenCheck(); };
  main.updateToolWindows = [others = std::move(main.updateToolWindows)](int view) {
    if (Methods::SpellOpen && exists()) instance()->updateControls(view);
    if (others) others(view);
  };
  main.showToolWindows = [others = std::move(main.showToolWindows)](bool show) {
    if (Methods::SpellOpen && exists()) {
      SpellCheckWindow* w = instance();
      // Minimising stands for the writer leaving the check: a running one pauses.
      if (!show && w->StartButton->text() == QLatin1String("&Close")) {
        Methods::noWindowUpdate = true;
        w->resume();
      }
      w->setVisible(show);
    }
    if (others) others(show);
  };
  main.closeToolWindows = [others = std::move(main.closeToolWindows)] {
    if (Methods::SpellOpen && exists()) instance()->close();
    if (others) others();
  };
  auto* filter = new BackToTextFilter(&main);
  for (CanvasField* f : {main.TitleField(), main.SceneField(), main.ScriptField(), main.NotesField(), main.TPField(),
                         main.ScratchPadField(), main.SPTitleField()}) {
    f->installEventFilter(filter);
    // An undo or redo in the text is the writer's own change too.
    f->UndoAction = [before = std::move(f->UndoAction)](CanvasField* e, const QString& text) {
      if (before) before(e, text);
      if (!Methods::searching) pauseOpenCheck();
    };
  }
}

SpellCheckWindow::SpellCheckWindow(QWidget* parent)
    : FloatingWindow(parent, QStringLiteral(" Spell Check"), QSize(518, 292), 0) {
  setObjectName(QStringLiteral("SpellCheckWindow"));
  buildControls();
  Open = [this] { Event_Open(); };
  Close = [this] { Event_Close(); };
  SpellingModule::suggestionListHook = [this](const QStringList& rows) { fillSuggestions(rows); };
  SpellingModule::spellWindowHook = [this]() -> QWidget* { return this; };
  SpellingModule::spellInfoFieldHook = [this] { return infoField; };
  SpellingModule::learnHook = [this](const QString& word) {
    userList->AddRow(word.trimmed());
    userList->Sort();
    updateList();
  };
  ToolWindows::closeSpellWindow = [this] { close(); };
  ToolWindows::setSpellFieldMenu = [this](int index) { setFieldMenu(index); };
  ToolWindows::checkSelected = [this](const QString& word) { checkSelected(word); };
  ToolWindows::spellFromStart = [this] { chooseStart(); };
}

SpellCheckWindow::~SpellCheckWindow() {
  // A window deleted without closing (the program ending) still leaves the run's state sound.
  if (Methods::SpellOpen && openWindow() == this) Methods::SpellOpen = false;
  // A closed window is deleted later: a newer one may already own the hooks.
  if (openWindow() && openWindow() != this) return;
  SpellingModule::suggestionListHook = nullptr;
  SpellingModule::spellWindowHook = nullptr;
  SpellingModule::spellInfoFieldHook = nullptr;
  SpellingModule::learnHook = nullptr;
  ToolWindows::closeSpellWindow = nullptr;
  ToolWindows::setSpellFieldMenu = nullptr;
  ToolWindows::checkSelected = nullptr;
  ToolWindows::spellFromStart = nullptr;
}

void SpellCheckWindow::buildControls() {
  spellPanel = new QTabWidget(this);
  spellPanel->setObjectName(QStringLiteral("spellPanel"));
  spellPanel->setGeometry(11, 6, 495, 274);
  DialogKit::setPixelFont(spellPanel, 12);
  for (const char* tab : {"Spell Check", "User Dictionary", "Thesaurus"})
    spellPanel->addTab(new QWidget, QString::fromLatin1(tab));

  auto layer = [this](const char* name) {
    auto* w = new QWidget(this);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(0, kLayerTop, width(), height() - kLayerTop);
    w->raise();
    return w;
  };
  checkLayer_ = layer("CheckLayer");
  userLayer_ = layer("UserLayer");
  thesLayer_ = layer("ThesaurusLayer");
  auto at = [](int left, int top, int width, int height) { return QRect(left, top - kLayerTop, width, height); };
  auto editor = [&](QWidget* on, const char* name, const QRect& r) {
    CanvasField* f = DialogKit::lineField(on, name, r, 30);
    f->ContextMenu = f->EditMenu = f->UndoRedoMenu = true;
    f->Undoable = f->SmartReplace = true;
    f->Padding = 10;
    f->borderLeft = f->borderTop = f->borderRight = f->borderBottom = true;
    f->liveSpell = f->spellMenu = false;
    return f;
  };
  auto list = [&](QWidget* on, const char* name, const QRect& r) {
    auto* l = new ListBox(1, on);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(r);
    DialogKit::setPixelFont(l, 12);
    l->setHeaderHidden(true);
    l->setRootIsDecorated(false);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l->setAttribute(Qt::WA_MacShowFocusRect, false);
    l->CellBackgroundPaint = [this, l](QPainter& g, int row, int) { return paintRow(l, g, row); };
    l->CellTextPaint = [l](QPainter& g, int row, int, int, int) {
      if (row < l->ListCount() && row == l->ListIndex()) g.setPen(Qt::white);
      return false;
    };
    return l;
  };

  // ---- Spell Check ----
  statusStatic = DialogKit::label(checkLayer_, "statusStatic", QString(), at(26, 43, 124, 20));
  misspelledStatic = DialogKit::label(checkLayer_, "misspelledStatic", QString(), at(163, 43, 202, 20));
  changeStatic = DialogKit::label(checkLayer_, "changeStatic", QStringLiteral("Change to:"), at(26, 74, 100, 20));
  suggestionField = editor(checkLayer_, "suggestionField", at(162, 74, 203, 24));
  suggestionField->ReadOnly = true;
  // The word label reads access keys, as a caption does: "&&" shows one ampersand.
  misspelledStatic->setBuddy(suggestionField);
  suggestionStatic = DialogKit::label(checkLayer_, "suggestionStatic", QStringLiteral("Suggestions:"), at(26, 112, 82, 18));
  suggestionList = list(checkLayer_, "suggestionList", at(162, 114, 203, 146));
  radioBox = new QGroupBox(QStringLiteral("Start From"), checkLayer_);
  radioBox->setObjectName(QStringLiteral("radioBox"));
  radioBox->setGeometry(at(25, 150, 125, 74));
  DialogKit::setPixelFont(radioBox, 12);
  startRadioButton = DialogKit::radio(radioBox, "startRadioButton", QStringLiteral("Step 1"), {33 - 25, 173 - 150, 108, 20});
  stepRadioButton =
      DialogKit::radio(radioBox, "stepRadioButton", QStringLiteral("Current Step"), {33 - 25, 195 - 150, 108, 23});
  startRadioButton->setChecked(true);
  fieldMenu = new QComboBox(checkLayer_);
  fieldMenu->setObjectName(QStringLiteral("fieldMenu"));
  fieldMenu->setGeometry(at(26, 238, 124, 20));
  DialogKit::setPixelFont(fieldMenu, 12);
  fieldMenu->addItems({QStringLiteral("Outline"), QStringLiteral("Script"), QStringLiteral("Notes"),
                       QStringLiteral("Title Page"), QStringLiteral("Scratch Pad")});
  auto command = [&](const char* name, const char* caption, int top) {
    QPushButton* b = DialogKit::button(checkLayer_, name, QString::fromLatin1(caption), at(383, top, 105, 20));
    b->setEnabled(false);
    return b;
  };
  IgnoreButton = command("IgnoreButton", "&Ignore", 44);
  IgnoreButton->setDefault(true);
  IgnoreAllButton = command("IgnoreAllButton", "Ignore &All", 83);
  ReplaceButton = command("ReplaceButton", "&Replace", 122);
  ReplaceAllButton = command("ReplaceAllButton", "Replace &All", 160);
  LearnButton = command("LearnButton", "&Learn", 199);
  StartButton = command("StartButton", "&Start", 239);
  StartButton->setEnabled(true);
  StartButton->setDefault(true);

  // ---- User Dictionary ----
  newWordField = editor(userLayer_, "newWordField", at(24, 46, 239, 24));
  userList = list(userLayer_, "userList", at(24, 80, 239, 146));
  userList->setSortedColumn(0);
  AddButton = DialogKit::button(userLayer_, "AddButton", QStringLiteral("&Add Word"), at(25, 241, 110, 20));
  DeleteButton = DialogKit::button(userLayer_, "DeleteButton", QStringLiteral("&Delete Word"), at(153, 241, 110, 20));
  AddButton->setEnabled(false);
  DeleteButton->setEnabled(false);
  titleStatic = DialogKit::label(userLayer_, "titleStatic", QStringLiteral("Build your own dictionary"), at(285, 47, 201, 20), 13);
  QFont bold = titleStatic->font();
  bold.setBold(true);
  titleStatic->setFont(bold);
  infoStatic = DialogKit::label(
      userLayer_, "infoStatic",
      QStringLiteral("This is where all the \"learned\" words are stored when spell checking your outline.  You can "
                     "also add or delete words to your dictionary at any time.\n\nThis feature is handy if you often "
                     "use slang terms or foreign words which would not normally be included in a dictionary."),
      at(285, 80, 206, 146), 11);
  infoStatic->setWordWrap(true);
  infoStatic->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // ---- Thesaurus ----
  ThesWindow::makeInfoField(thesLayer_, at(24, 44, 454, 223), infoField, infoScrollbar);
  infoField->DoubleClickAction = [this](CanvasField*) { infoField_DoubleClickAction(); };
  userLayer_->hide();
  thesLayer_->hide();

  for (CanvasField* f : {suggestionField, newWordField, infoField}) f->Event_Open();

  QWidget* order[] = {suggestionField, suggestionList, startRadioButton, stepRadioButton, fieldMenu, IgnoreButton,
                      IgnoreAllButton, ReplaceButton, ReplaceAllButton, LearnButton, StartButton,
                      newWordField, userList, AddButton, DeleteButton, infoField, infoScrollbar};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(spellPanel, &QTabWidget::currentChanged, this, [this] { spellPanel_Change(); });
  suggestionField->TextChange = [this](CanvasField*) { suggestionField_TextChange(); };
  connect(suggestionList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { suggestionList_Change(); });
  connect(startRadioButton, &QRadioButton::clicked, this, [this] { startRadioButton_Action(); });
  connect(stepRadioButton, &QRadioButton::clicked, this, [this] { stepRadioButton_Action(); });
  connect(fieldMenu, &QComboBox::activated, this, [this] { fieldMenu_Change(); });
  connect(IgnoreButton, &QPushButton::clicked, this, [this] { IgnoreButton_Action(); });
  connect(IgnoreAllButton, &QPushButton::clicked, this, [this] { IgnoreAllButton_Action(); });
  connect(ReplaceButton, &QPushButton::clicked, this, [this] { ReplaceButton_Action(); });
  connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { ReplaceAllButton_Action(); });
  connect(LearnButton, &QPushButton::clicked, this, [this] { LearnButton_Action(); });
  connect(StartButton, &QPushButton::clicked, this, [this] { StartButton_Action(); });
  newWordField->TextChange = [this](CanvasField*) { newWordField_TextChange(); };
  newWordField->KeyDown = [this](CanvasField*, const QString& key) { newWordField_KeyDown(key); };
  connect(userList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { userList_Change(); });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButton_Action(); });
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButton_Action(); });
}

bool SpellCheckWindow::paintRow(ListBox* list, QPainter& g, int row) {
  if (row >= list->ListCount()) return true;
  const QSize cell = ListBox::cellSize(g);
  if (row % 2 == 0) g.fillRect(QRect(QPoint(0, 0), cell), QColor(232, 235, 255));
  if (row == list->ListIndex()) {
    const OutlineWindow* main = OutlineWindow::exists() ? OutlineWindow::instance() : nullptr;
    const int height = main && main->OutlineList()->rowheight > 0 ? main->OutlineList()->rowheight : cell.height();
    UtilityModule::DrawGradient(g, 0, height, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), -1, 0);
  }
  return true;
}

// ---- Opening and closing ----

void SpellCheckWindow::Event_Open() {
  Methods::SpellOpen = true;
  CanvasFieldGlobals::ACOff();
  // Only windows that are open are closed: none is made just to be closed.
  if (Methods::FindOpen && FindWindow::exists()) FindWindow::instance()->close();
  if (Methods::thesOpen && ThesWindow::exists()) ThesWindow::instance()->close();
  struct Other {
    bool open;
    const std::function<void()>& close;
  };
  for (const Other& other : {Other{Methods::symbolOpen, ToolWindows::closeSymbolWindow},
                             Other{Methods::namesOpen, ToolWindows::closeNamesWindow}})
    if (other.open && other.close) other.close();
  Methods::NewSearch = true;
  Methods::SearchStartIndex = 0;
  statusStatic->setText(QStringLiteral("Ready:"));
  fillUserList();
  suggestionList->setFocus(Qt::OtherFocusReason);
}

void SpellCheckWindow::Event_Close() {
  TW_TRAIL("SpellWindow.Close");
  if (openWindow() == this) openWindow().clear();
  Methods::SpellOpen = false;
  Methods::resumeCheck = false;
  Methods::spellCheckTitle = false;
  Methods::changeIndex = false;
  Methods::searching = false;
  QString error;
  if (!SpellingModule::saveUser(&error) && !error.isEmpty())
    Methods::showMsgBox(QStringLiteral("User Dictionary Not Saved."), QStringLiteral("User Dictionary Not Saved."),
                        error, 2, QStringLiteral("&OK"), nullptr, false);
}

void SpellCheckWindow::closeEvent(QCloseEvent* event) {
  FloatingWindow::closeEvent(event);
  if (!event->isAccepted()) return;
  // The keyboard goes back to the main window, to the editor the check was in.
  if (QWidget* main = parentWidget()) {
    main->activateWindow();
    if (CanvasField* f = Methods::SearchField; f && f->isVisible()) f->setFocus(Qt::OtherFocusReason);
  }
}

void SpellCheckWindow::Event_Activate() {
  switch (spellPanel->currentIndex()) {
    case 0: suggestionField->setFocus(Qt::ActiveWindowFocusReason); break;
    case 1: newWordField->setFocus(Qt::ActiveWindowFocusReason); break;
    default: break;
  }
}

void SpellCheckWindow::wheelEvent(QWheelEvent* event) {
  TW_TRAIL("SpellWindow.MouseWheel");
  if (spellPanel->currentIndex() == 2 && infoField->myVerticalScrollbar) {
    const int lines = -event->angleDelta().y() / 40;
    if (lines != 0) infoField->verticalScroll(lines);
  }
  // Every turn counts as handled, on every pane.
  event->accept();
}

// ---- The panes ----

void SpellCheckWindow::spellPanel_Change() {
  const int pane = spellPanel->currentIndex();
  checkLayer_->setVisible(pane == 0);
  userLayer_->setVisible(pane == 1);
  thesLayer_->setVisible(pane == 2);
  if (pane == 1) {
    newWordField->setFocus(Qt::OtherFocusReason);
  } else if (pane == 2) {
    infoField->setFocus(Qt::OtherFocusReason);
    SpellingModule::checkThesaurus(suggestionField->Text.trimmed(), true);
  }
}

void SpellCheckWindow::infoField_DoubleClickAction() { SpellingModule::checkThesaurus(infoField->SelText, true); }
