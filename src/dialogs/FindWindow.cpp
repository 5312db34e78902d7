// The Find window itself: its controls, its one instance, opening and closing, the tab change,
// and the main window's hooks it answers.
#include "dialogs/FindWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "dialogs/DialogKit.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ToolWindows.h"

namespace {

QPointer<FindWindow>& openWindow() {
  static QPointer<FindWindow> window;
  return window;
}

// The tab layers start below the tab bar; their controls keep their window positions.
constexpr int kLayerTop = 40;

}  // namespace

// ---- Making and finding the window ----

FindWindow* FindWindow::instance() {
  return DialogKit::openOnce(openWindow(), [](FindWindow* w) { w->UndoWindow::Event_Open(); });
}

bool FindWindow::exists() { return !openWindow().isNull(); }

void FindWindow::showPane(int pane) {
  FindWindow* w = instance();
  if (w->FindPanel->currentIndex() != pane)
    w->FindPanel->setCurrentIndex(pane);
  else
    w->FindPanel_Change();
  w->showOverMainWindow();
  if (pane == 1) w->GotoMenu->setFocus(Qt::OtherFocusReason);
}

void FindWindow::attach(OutlineWindow& main) {
  main.commandWindows[QStringLiteral("FindWindow")] = [] { showPane(0); };
  main.commandWindows[QStringLiteral("FindWindow.GoTo")] = [] { showPane(1); };
  main.updateToolWindows = [others = std::move(main.updateToolWindows)](int view) {
    if (Methods::FindOpen) instance()->updateControls(view);
    if (others) others(view);
  };
  main.showToolWindows = [others = std::move(main.showToolWindows)](bool show) {
    if (Methods::FindOpen) {
      // The view change that minimising may bring leaves the hidden window as it is.
      if (!show) Methods::noWindowUpdate = true;
      instance()->setVisible(show);
    }
    if (others) others(show);
  };
  main.closeToolWindows = [others = std::move(main.closeToolWindows)] {
    if (Methods::FindOpen) instance()->close();
    if (others) others();
  };
  main.refreshGotoList = [] {
    if (!Methods::FindOpen) return;
    FindWindow* w = instance();
    if (w->FindPanel->currentIndex() != 1) return;
    if (w->GotoStepRadioButton->isChecked())
      w->fillSteps();
    else
      w->fillPages();
  };
}

FindWindow::FindWindow(QWidget* parent)
    : FloatingWindow(parent, QStringLiteral(" Find & Replace"), QSize(452, 225), 0) {
  setObjectName(QStringLiteral("FindWindow"));
  buildControls();
  Open = [this] { Event_Open(); };
  Close = [this] { Event_Close(); };
  ToolWindows::findWindow = [this]() -> QWidget* { return this; };
  ToolWindows::findField = [this] { return FindField; };
  ToolWindows::setReplaceButtonEnabled = [this](bool on) { ReplaceButton->setEnabled(on); };
  ToolWindows::setStartOverButtonEnabled = [this](bool on) { StartOverButton->setEnabled(on); };
  ToolWindows::editorSelectionChanged = [this](CanvasField* editor) {
    if (editor && editor->TextSelected && ReplaceButton->isEnabled() &&
        editor->SelText.compare(FindField->Text, Qt::CaseInsensitive) != 0)
      ReplaceButton->setEnabled(false);
  };
}

FindWindow::~FindWindow() {
  // A window that never closed (deleted with its parent) still leaves the run's state sound.
  if (Methods::FindOpen && openWindow() == this) Methods::FindOpen = false;
  ToolWindows::findWindow = nullptr;
  ToolWindows::findField = nullptr;
  ToolWindows::setReplaceButtonEnabled = nullptr;
  ToolWindows::setStartOverButtonEnabled = nullptr;
  ToolWindows::editorSelectionChanged = nullptr;
}

void FindWindow::buildControls() {
  FindPanel = new QTabWidget(this);
  FindPanel->setObjectName(QStringLiteral("FindPanel"));
  FindPanel->setGeometry(9, 8, 434, 209);
  DialogKit::setPixelFont(FindPanel, 12);
  FindPanel->addTab(new QWidget, QStringLiteral("Find / Replace"));
  FindPanel->addTab(new QWidget, QStringLiteral("Go To"));

  auto layer = [this](const char* name) {
    auto* w = new QWidget(this);
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(0, kLayerTop, width(), height() - kLayerTop);
    w->raise();
    return w;
  };
  findLayer_ = layer("FindLayer");
  gotoLayer_ = layer("GotoLayer");
  // Places in window coordinates, on a layer.
  auto at = [](int left, int top, int width, int height) { return QRect(left, top - kLayerTop, width, height); };
  auto textField = [&](const char* name, int top) {
    CanvasField* f = DialogKit::lineField(findLayer_, name, at(117, top, 204, 22), 50);
    f->ContextMenu = f->UndoRedoMenu = f->EditMenu = true;
    f->Undoable = true;
    f->AllowOverType = f->SmartReplace = true;
    f->AcceptTabs = true;
    f->borderTop = f->borderBottom = f->borderLeft = f->borderRight = true;
    f->BorderOffset = 0;
    f->Padding = 10;
    return f;
  };
  auto label = [&](const char* name, const char* text, int top) {
    return DialogKit::label(findLayer_, name, QString::fromLatin1(text), at(21, top, 84, 16), 0);
  };
  auto button = [&](QWidget* on, const char* name, const char* caption, int left, int top, int width) {
    return DialogKit::button(on, name, QString::fromLatin1(caption), at(left, top, width, 20));
  };

  StaticText2 = label("StaticText2", "Find what:", 51);
  FindField = textField("FindField", 49);
  StaticText3 = label("StaticText3", "Replace with:", 86);
  ReplaceField = textField("ReplaceField", 84);
  StaticText1 = label("StaticText1", "Search in:", 121);
  FieldMenu = new QComboBox(findLayer_);
  FieldMenu->setObjectName(QStringLiteral("FieldMenu"));
  FieldMenu->setGeometry(at(117, 118, 204, 20));
  DialogKit::setPixelFont(FieldMenu, 12);
  FieldMenu->addItems({QStringLiteral("Outline"), QStringLiteral("Script"), QStringLiteral("Notes"),
                       QStringLiteral("Title Page"), QStringLiteral("Scratch Pad")});
  FieldMenu->setCurrentIndex(0);
  StartRadioButton = DialogKit::radio(findLayer_, "StartRadioButton", QStringLiteral("Search From Step 1"), at(137, 156, 189, 20));
  StepRadioButton = DialogKit::radio(findLayer_, "StepRadioButton", QStringLiteral("Search From Current Step"), at(137, 183, 198, 20));
  StartRadioButton->setChecked(true);
  FindButton = button(findLayer_, "FindButton", "&Find Next", 338, 47, 90);
  ReplaceButton = button(findLayer_, "ReplaceButton", "&Replace", 338, 92, 90);
  ReplaceAllButton = button(findLayer_, "ReplaceAllButton", "Replace &All", 338, 136, 90);
  StartOverButton = button(findLayer_, "StartOverButton", "&Start Over", 338, 180, 90);
  StartOverButton->setToolTip(QStringLiteral("Reset and Start Again!"));
  for (QPushButton* b : {FindButton, ReplaceButton, ReplaceAllButton, StartOverButton}) b->setEnabled(false);
  wholeWordCheckbox = DialogKit::check(findLayer_, "wholeWordCheckbox", QStringLiteral("Whole Words"), at(21, 156, 107, 20));
  wholeWordCheckbox->setChecked(true);
  caseCheckBox = DialogKit::check(findLayer_, "caseCheckBox", QStringLiteral("Match Case"), at(21, 183, 107, 20));

  GroupBox1 = new QGroupBox(gotoLayer_);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(at(21, 44, 100, 100));
  DialogKit::setPixelFont(GroupBox1, 12);
  // The two choices sit in the frame; their places are the window's less the frame's.
  GotoStepRadioButton = DialogKit::radio(GroupBox1, "GotoStepRadioButton", QStringLiteral("Step"), {43 - 21, 69 - 44, 70, 20});
  GotoStepRadioButton->setChecked(true);
  GotoPageRadioButton = DialogKit::radio(GroupBox1, "GotoPageRadioButton", QStringLiteral("Page"), {43 - 21, 101 - 44, 70, 20});
  GotoButton = button(gotoLayer_, "GotoButton", "&Goto", 286, 63, 68);
  GotoButton->setDefault(true);
  GotoMenu = new QComboBox(gotoLayer_);
  GotoMenu->setObjectName(QStringLiteral("GotoMenu"));
  GotoMenu->setGeometry(at(148, 63, 119, 22));
  DialogKit::setPixelFont(GotoMenu, 12);
  GotoMenu->setEditable(true);
  GotoMenu->setCompleter(nullptr);
  GotoMenu->setInsertPolicy(QComboBox::NoInsert);
  GotoMenu->setEditText(QString());
  gotoLayer_->hide();
  // Opened now: the texts kept from the last opening go in before the window first shows.
  FindField->Event_Open();
  ReplaceField->Event_Open();

  QWidget* order[] = {FindField, ReplaceField, FieldMenu, StartRadioButton, StepRadioButton,
                      FindButton, ReplaceButton, ReplaceAllButton, StartOverButton, wholeWordCheckbox,
                      caseCheckBox, GotoStepRadioButton, GotoPageRadioButton, GotoMenu, GotoButton};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(FindPanel, &QTabWidget::currentChanged, this, [this] { FindPanel_Change(); });
  FindField->GotFocus = [this](CanvasField*) { FindField_GotFocus(); };
  FindField->TextChange = [this](CanvasField*) { FindField_TextChange(); };
  FindField->KeyDown = [this](CanvasField*, const QString& key) { FindField_KeyDown(key); };
  ReplaceField->GotFocus = [this](CanvasField*) { ReplaceField_GotFocus(); };
  ReplaceField->KeyDown = [this](CanvasField*, const QString& key) { ReplaceField_KeyDown(key); };
  connect(FieldMenu, &QComboBox::currentIndexChanged, this, [this] { FieldMenu_Change(); });
  connect(StartRadioButton, &QRadioButton::clicked, this, [this] { StartRadioButton_Action(); });
  connect(StepRadioButton, &QRadioButton::clicked, this, [this] { StepRadioButton_Action(); });
  connect(FindButton, &QPushButton::clicked, this, [this] { FindButton_Action(); });
  connect(ReplaceButton, &QPushButton::clicked, this, [this] { ReplaceButton_Action(); });
  connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { ReplaceAllButton_Action(); });
  connect(StartOverButton, &QPushButton::clicked, this, [this] { StartOverButton_Action(); });
  connect(wholeWordCheckbox, &QCheckBox::clicked, this, [this] { optionCheckbox_Action(); });
  connect(caseCheckBox, &QCheckBox::clicked, this, [this] { optionCheckbox_Action(); });
  connect(GotoStepRadioButton, &QRadioButton::clicked, this, [this] { fillSteps(); });
  connect(GotoPageRadioButton, &QRadioButton::clicked, this, [this] { fillPages(); });
  connect(GotoButton, &QPushButton::clicked, this, [this] { GotoButton_Action(); });
  connect(GotoMenu, &QComboBox::activated, this, [this] { GotoMenu_Change(); });
  for (QObject* o : std::initializer_list<QObject*>{GotoMenu, GotoMenu->lineEdit(), GotoButton, GotoStepRadioButton,
                                                    GotoPageRadioButton})
    o->installEventFilter(this);
}

// ---- Opening and closing ----

void FindWindow::Event_Open() {
  Methods::FindOpen = true;
  Methods::NewSearch = true;
  CanvasFieldGlobals::ACOff();
  // Only windows that are open are closed: none is made just to be closed.
  struct Other {
    bool open;
    const std::function<void()>& close;
  };
  for (const Other& other : {Other{Methods::SpellOpen, ToolWindows::closeSpellWindow},
                             Other{Methods::thesOpen, ToolWindows::closeThesaurusWindow},
                             Other{Methods::symbolOpen, ToolWindows::closeSymbolWindow},
                             Other{Methods::namesOpen, ToolWindows::closeNamesWindow}})
    if (other.open && other.close) other.close();
  lastIndex = 0;
  GotoStepRadioButton->setChecked(true);
  fillSteps();
  const OutlineWindow* main = OutlineWindow::exists() ? OutlineWindow::instance() : nullptr;
  updateControls(main ? main->TabsPanel()->Value() : 0);
  if (!Methods::findWord.isEmpty()) {
    FindField->setText(Methods::findWord, false);
    FindField->setSelection(1, int(FindField->Text.size()), true);
  }
  if (!Methods::replaceWord.isEmpty()) ReplaceField->setText(Methods::replaceWord, false);
  // Restoring the texts is no edit the writer could take back.
  uMgr.Reset();
}

void FindWindow::Event_Close() {
  // The closed window goes; the next use of the getter makes a new one.
  if (openWindow() == this) openWindow().clear();
  Methods::FindOpen = false;
  Methods::FoundWord = false;
  Methods::SearchStartIndex = 0;
  setSearchField(false);
  Methods::findWord = FindField->Text;
  Methods::replaceWord = ReplaceField->Text;
}

void FindWindow::Event_Activate() {
  if (FindPanel->currentIndex() == 0) FindField->setFocus(Qt::ActiveWindowFocusReason);
}

void FindWindow::FindPanel_Change() {
  switch (FindPanel->currentIndex()) {
    case 0:
      gotoLayer_->hide();
      findLayer_->show();
      FindField->setFocus(Qt::OtherFocusReason);
      setWindowTitle(QStringLiteral(" Find & Replace"));
      break;
    case 1:
      findLayer_->hide();
      gotoLayer_->show();
      GotoMenu->setFocus(Qt::OtherFocusReason);
      setWindowTitle(QStringLiteral(" Goto"));
      break;
    default:
      break;
  }
}
