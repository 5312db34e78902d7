#include "dialogs/ACWindow.h"

#include "dialogs/DialogKit.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/SelectColorBevel.h"
#include "controls/SelectedRowDelegate.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

using namespace CanvasFieldGlobals;

constexpr int kOptionsPage = 6;

QPointer<ACWindow>& openDialog() {
  static QPointer<ACWindow> dialog;
  return dialog;
}

// The six lists in page order: the shared list each edits.
QStringList* sharedList(int page) {
  static QStringList* const lists[6] = {&ACCharacters, &ACExtensions, &ACIntros, &ACLocations, &ACTimes, &ACTransitions};
  return page >= 0 && page < 6 ? lists[page] : nullptr;
}

// What Reset puts back, page by page (the Characters and Locations pages have nothing).
QStringList builtInRows(int page) {
  switch (page) {
    case 1:
      return {"(V.O.)", "(O.S.)", "(O.C.)", "(CONT'D)", "(SUBTITLE)"};
    case 2:
      return {"INT", "EXT", "I/E", "C.U"};
    case 4:
      return {"DAY",      "NIGHT", "MORNING",       "AFTERNOON", "EVENING",    "SUNRISE",  "SUNSET", "DUSK",
              "NEXT MORNING", "NEXT DAY", "LATER", "MOMENTS LATER", "SAME",   "CONTINUOUS", "INTERCUT"};
    case 5:
      return {"CUT TO:",       "DISSOLVE TO:", "FADE TO:",     "FADE IN:",      "FADE OUT.",  "FADE TO BLACK.", "CUT TO BLACK:",
              "JUMP CUT TO:",  "SLAM CUT TO:", "MATCH CUT TO:", "MATCH CUT:",   "INTERCUT:",  "BACK TO:"};
    default:
      return {};
  }
}

QString tagFor(const QString& verb, int page) {
  static const char* const nouns[6][5] = {
      {"Add New Character", "Delete Selected Character", "Clear Character List", "", "Alphabetize Character List"},
      {"Add New Character Extension", "Delete Selected Character Extension", "Clear Character Extension List",
       "Reset Character Extension List", "Alphabetize Character Extension List"},
      {"Add New Scene Intro", "Delete Selected Scene Intro", "Clear Scene Intro List", "Reset Scene Intro List",
       "Alphabetize Scene Intro List"},
      {"Add New Location", "Delete Selected Location", "Clear Location List", "", "Alphabetize Location List"},
      {"Add New Scene Time", "Delete Selected Scene Time", "Clear Time List", "Reset Scene Time List",
       "Alphabetize Scene Time List"},
      {"Add New Transition", "Delete Selected Transition", "Clear Transition List", "Reset Transition List",
       "Alphabetize Transition List"}};
  static const QStringList verbs = {"Add", "Delete", "Clear", "Reset", "Alpha"};
  const int v = int(verbs.indexOf(verb));
  return page >= 0 && page < 6 && v >= 0 ? QString::fromLatin1(nouns[page][v]) : QString();
}

}  // namespace

// ---- Making and finding the dialog ----

ACWindow* ACWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](ACWindow* dialog) { dialog->Event_Open(); });
}

bool ACWindow::exists() { return !openDialog().isNull(); }

ACWindow::ACWindow(QWidget* parent) : PaletteHidingDialog(parent), UndoWindow(0) {
  DialogKit::frameDialog(this, "ACWindow", QStringLiteral("Auto-Complete"), 643, 451);
  buildControls();
  // Edit > Undo and Redo of the dialog act on its own history.
  connect(new QShortcut(QKeySequence::Undo, this), &QShortcut::activated, this, [this] { uMgr.Undo(); });
  connect(new QShortcut(QKeySequence::Redo, this), &QShortcut::activated, this, [this] { uMgr.Redo(); });
}

ACWindow::~ACWindow() = default;

void ACWindow::buildControls() {
  const auto sized = DialogKit::setPixelFont;
  ACPanel = new QTabWidget(this);
  ACPanel->setObjectName(QStringLiteral("ACPanel"));
  ACPanel->setGeometry(20, 14, 603, 338);
  sized(ACPanel, 12);
  for (const char* caption : {"Characters", "Extensions", "Scene Intros", "Locations", "Times", "Transitions", "Options"})
    ACPanel->addTab(new QWidget, QString::fromLatin1(caption));

  // The pages' controls lie over the panel at their window positions and show with their page.
  int slot[7] = {};
  auto onPage = [&](QWidget* w, int page) {
    w->raise();
    if (slot[page] < 4) pageControls_[page][slot[page]++] = w;
    return w;
  };
  std::vector<QWidget*> optionControls;
  auto entry = [&](const char* name, int page, int left, int width, bool upper, int limit, bool tabs) {
    auto* f = new CanvasField(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(left, 55, width, 24);
    f->Multiline = false;
    f->TextFont = QStringLiteral("System");
    f->TextSize = 12;
    f->borderLeft = f->borderTop = f->borderRight = f->borderBottom = true;
    f->CenterVertical = true;
    f->Undoable = f->AllowSelection = f->AllowOverType = f->SmartReplace = true;
    f->upperOnly = upper;
    f->Limit = limit;
    f->AcceptTabs = tabs;
    f->setFocusPolicy(Qt::StrongFocus);
    onPage(f, page);
    return f;
  };
  auto list = [&](const char* name, int page) {
    auto* l = new QListWidget(this);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(33, 91, 577, 245);
    sized(l, 12);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    l->setHorizontalScrollBarPolicy(page == 4 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    l->setItemDelegate(new SelectedRowDelegate(l, true));
    l->setFocusPolicy(Qt::StrongFocus);
    if (!App::prefBoolean(QStringLiteral("UseDefaultSystemFont"), true) && App::prefs()) {
      QFont f = l->font();
      f.setFamily(App::prefs()->GetString(QStringLiteral("DSFont")));
      l->setFont(f);
    }
    onPage(l, page);
    connect(l, &QListWidget::currentRowChanged, this, [this, page] { listChanged(page); });
    return l;
  };
  auto label = [&](const char* name, const char* text, const QRect& r, int page) {
    QLabel* l = DialogKit::label(this, name, QString::fromLatin1(text), r);
    if (page >= 0) onPage(l, page);
    return l;
  };
  CharacterField = entry("CharacterField", 0, 33, 577, true, 70, false);
  CharacterList = list("CharacterList", 0);
  ExtensionField = entry("ExtensionField", 1, 33, 577, true, 50, false);
  ExtensionList = list("ExtensionList", 1);
  IntroField = entry("IntroField", 2, 33, 440, true, 50, true);
  StaticText1 = label("StaticText1", "Separator", {486, 57, 66, 20}, 2);
  StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  IntroSepField = entry("IntroSepField", 2, 560, 50, false, 25, true);
  IntroList = list("IntroList", 2);
  LocationField = entry("LocationField", 3, 33, 577, true, 50, false);
  LocationList = list("LocationList", 3);
  TimeField = entry("TimeField", 4, 33, 440, true, 50, false);
  StaticText2 = label("StaticText2", "Separator", {486, 57, 66, 20}, 4);
  StaticText2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  TimeSepField = entry("TimeSepField", 4, 560, 50, false, 25, true);
  TimeList = list("TimeList", 4);
  TransitionField = entry("TransitionField", 5, 33, 577, true, 70, false);
  TransitionList = list("TransitionList", 5);

  auto check = [&](const char* name, const char* caption, const QRect& r) {
    QCheckBox* c = DialogKit::check(this, name, QString::fromLatin1(caption), r);
    c->raise();
    optionControls.push_back(c);
    return c;
  };
  CharacterCheckbox = check("CharacterCheckbox", "Auto-Complete Character", {34, 50, 261, 20});
  SlugCheckbox = check("SlugCheckbox", "Auto-Complete Scene Heading", {34, 77, 261, 20});
  TransitionCheckbox = check("TransitionCheckbox", "Auto-Complete Transition", {34, 104, 261, 20});
  GuessCharacterCheckbox = check("GuessCharacterCheckbox", "Guess Next Character", {34, 131, 261, 20});
  ExtensionCheckbox = check("ExtensionCheckbox", "Tab from Character to Extension", {34, 158, 261, 20});
  SeparatorCheckbox =
      check("SeparatorCheckbox", "Automatically add Time Separator to Location Auto-Complete", {34, 185, 447, 25});
  ACWindowCheckbox = check("ACWindowCheckbox", "Show Script Auto-Complete Window", {34, 212, 261, 20});
  ColorButton = new SelectColorBevel(this);
  ColorButton->setObjectName(QStringLiteral("ColorButton"));
  ColorButton->setGeometry(34, 242, 50, 22);
  optionControls.push_back(ColorButton);
  StaticText16 = label("StaticText16", "Auto-Complete Color", {101, 242, 143, 20}, -1);
  optionControls.push_back(StaticText16);
  ResetColorButton = new QPushButton(QStringLiteral("Reset"), this);
  ResetColorButton->setObjectName(QStringLiteral("ResetColorButton"));
  ResetColorButton->setGeometry(249, 242, 58, 17);
  sized(ResetColorButton, 11);
  ResetColorButton->setToolTip(QStringLiteral("Reset Auto-Complete Color"));
  ResetColorButton->setAutoDefault(false);
  optionControls.push_back(ResetColorButton);
  Separator1 = new QFrame(this);
  Separator1->setObjectName(QStringLiteral("Separator1"));
  Separator1->setFrameShape(QFrame::HLine);
  Separator1->setGeometry(34, 281, 489, 4);
  optionControls.push_back(Separator1);
  TitleACCheckbox = check("TitleACCheckbox", "Step Title Auto-Complete", {34, 297, 261, 20});
  TitleACWindowCheckbox = check("TitleACWindowCheckbox", "Show Step Title Auto-Complete Window", {34, 319, 281, 20});
  for (QWidget* w : optionControls) w->raise();

  auto button = [&](const char* name, const char* caption, const QRect& r) {
    return DialogKit::button(this, name, QString::fromLatin1(caption), r);
  };
  AddButton = button("AddButton", "Add", {20, 363, 90, 20});
  DeleteButton = button("DeleteButton", "Delete", {122, 363, 90, 20});
  ClearButton = button("ClearButton", "Clear All", {271, 363, 90, 20});
  ResetButton = button("ResetButton", "Reset", {373, 363, 90, 20});
  AlphaButton = button("AlphaButton", "Alphabetize", {528, 363, 95, 20});
  for (QPushButton* b : {AddButton, DeleteButton, ClearButton, ResetButton, AlphaButton}) {
    b->setEnabled(false);
    b->installEventFilter(this);
  }
  CancelButton = button("CancelButton", "&Cancel", {475, 413, 68, 20});
  OKButton = button("OKButton", "&OK", {555, 413, 68, 20});
  OKButton->setDefault(true);
  Separator2 = new QFrame(this);
  Separator2->setObjectName(QStringLiteral("Separator2"));
  Separator2->setFrameShape(QFrame::HLine);
  Separator2->setGeometry(20, 394, 603, 7);

  // The Options page's controls go in the seventh slot row by their own list.
  for (QWidget* w : optionControls) w->setProperty("optionsPage", true);

  for (CanvasField* f : {CharacterField, ExtensionField, IntroField, LocationField, TimeField, TransitionField})
    f->TextChange = [this](CanvasField* field) { updateText(field); };
  const std::pair<CanvasField*, CanvasField*> partners[] = {
      {IntroField, IntroSepField}, {IntroSepField, IntroField}, {TimeField, TimeSepField}, {TimeSepField, TimeField}};
  for (const auto& [field, partner] : partners) {
    const int value = field == IntroField || field == TimeField ? 1 : 2;
    CanvasField* other = partner;
    field->KeyDown = [other](CanvasField*, const QString& key) {
      if (key.size() == 1 && (key.at(0).unicode() == Keyboard::Char::Tab || key.at(0).unicode() == Keyboard::Char::Return))
        other->setFocus(Qt::TabFocusReason);
    };
    field->GotFocus = [this, value](CanvasField* f) {
      activeField = value;
      deselect(f);
    };
  }
  ACPanel->tabBar()->installEventFilter(this);
  connect(ACPanel, &QTabWidget::currentChanged, this, [this](int page) {
    showPage(page);
    setButtons();
    setFocusToPage();
  });
  connect(AddButton, &QPushButton::clicked, this, [this] { AddButton_Action(); });
  connect(DeleteButton, &QPushButton::clicked, this, [this] { DeleteButton_Action(); });
  connect(ClearButton, &QPushButton::clicked, this, [this] { ClearButton_Action(); });
  connect(ResetButton, &QPushButton::clicked, this, [this] { ResetButton_Action(); });
  connect(AlphaButton, &QPushButton::clicked, this, [this] { AlphaButton_Action(); });
  connect(ResetColorButton, &QPushButton::clicked, this, [this] { ResetColorButton_Action(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  showPage(0);
}

bool ACWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Enter)
    if (auto* b = qobject_cast<QPushButton*>(watched)) b->setToolTip(helpTag(b));
  if (event->type() == QEvent::FocusIn && watched == ACPanel->tabBar()) {
    // The panel passes the keyboard on to its page's field; on the two-field pages to the one
    // used last.
    const int page = ACPanel->currentIndex();
    CanvasField* target = fieldOf(page);
    if (page == 2 && activeField != 1) target = IntroSepField;
    if (page == 4 && activeField != 1) target = TimeSepField;
    if (target) target->setFocus(Qt::OtherFocusReason);
  }
  return PaletteHidingDialog::eventFilter(watched, event);
}

QString ACWindow::helpTag(QPushButton* button) const {
  const int page = ACPanel->currentIndex();
  if (button == AddButton) return tagFor(QStringLiteral("Add"), page);
  if (button == DeleteButton) return tagFor(QStringLiteral("Delete"), page);
  if (button == ClearButton) return tagFor(QStringLiteral("Clear"), page);
  if (button == ResetButton) return tagFor(QStringLiteral("Reset"), page);
  if (button == AlphaButton) return tagFor(QStringLiteral("Alpha"), page);
  return QString();
}

void ACWindow::showPage(int page) {
  for (int p = 0; p < 7; ++p)
    for (QWidget* w : pageControls_[p])
      if (w) w->setVisible(p == page);
  for (QObject* child : children())
    if (auto* w = qobject_cast<QWidget*>(child); w && w->property("optionsPage").toBool())
      w->setVisible(page == kOptionsPage);
}

QListWidget* ACWindow::listOf(int page) const {
  QListWidget* const lists[6] = {CharacterList, ExtensionList, IntroList, LocationList, TimeList, TransitionList};
  return page >= 0 && page < 6 ? lists[page] : nullptr;
}

CanvasField* ACWindow::fieldOf(int page) const {
  CanvasField* const fields[6] = {CharacterField, ExtensionField, IntroField, LocationField, TimeField, TransitionField};
  return page >= 0 && page < 6 ? fields[page] : nullptr;
}

// ---- Opening, OK and Cancel ----

void ACWindow::Event_Open() {
  ACOff();
  for (int& i : lastIndex) i = -1;
  for (CanvasField* f : {CharacterField, ExtensionField, IntroField, IntroSepField, LocationField, TimeField,
                         TimeSepField, TransitionField})
    if (!f->isOpened()) f->Event_Open();
  setValues();
  fillLists();
  setButtons();
  setFonts();
  setFocusToPage();
  uMgr.Reset();
}

void ACWindow::OKButton_Action() {
  savePrefs();
  saveLists();
  Methods::ProjectModified = true;
  accept();
}

void ACWindow::CancelButton_Action() { reject(); }

// ---- The settings in and out ----

void ACWindow::setValues() {
  TW_TRAIL("ACWindow.setValues");
  PrefContainer* p = App::prefs();
  auto on = [p](const char* key) { return !p || p->GetBoolean(QString::fromLatin1(key)); };
  SlugCheckbox->setChecked(on("ACSlug"));
  TransitionCheckbox->setChecked(on("ACTransition"));
  CharacterCheckbox->setChecked(on("ACCharacter"));
  GuessCharacterCheckbox->setChecked(on("ACGuessCharacter"));
  ExtensionCheckbox->setChecked(on("ACExtension"));
  SeparatorCheckbox->setChecked(on("ACSeparator"));
  ACWindowCheckbox->setChecked(on("ACWindow"));
  ColorButton->SetColor(p ? p->GetColor(QStringLiteral("ACColor")) : ACColor);
  TitleACCheckbox->setChecked(on("TitleAC"));
  TitleACWindowCheckbox->setChecked(on("TitleACWindow"));
}

void ACWindow::fillLists() {
  TW_TRAIL("ACWindow.fillLists");
  IntroSepField->setText(ACIntroSeparator, false);
  TimeSepField->setText(ACTimeSeparator, false);
  for (int page = 0; page < 6; ++page) {
    QListWidget* l = listOf(page);
    l->addItems(*sharedList(page));
    if (l->count() > 0) l->setCurrentRow(0);
  }
}

void ACWindow::setFonts() {
  TW_TRAIL("ACWindow.setFonts");
  PrefContainer* p = App::prefs();
  if (!p || p->GetBoolean(QStringLiteral("UseDefaultSystemFont"))) return;
  const QString font = p->GetString(QStringLiteral("DSFont"));
  for (CanvasField* f : {CharacterField, ExtensionField, IntroField, IntroSepField, LocationField, TimeField,
                         TimeSepField, TransitionField})
    f->updateFont(font);
}

void ACWindow::savePrefs() {
  TW_TRAIL("ACWindow.savePrefs");
  if (PrefContainer* p = App::prefs()) {
    p->PutBoolean(QStringLiteral("ACSlug"), SlugCheckbox->isChecked());
    p->PutBoolean(QStringLiteral("ACTransition"), TransitionCheckbox->isChecked());
    p->PutBoolean(QStringLiteral("ACCharacter"), CharacterCheckbox->isChecked());
    p->PutBoolean(QStringLiteral("ACGuessCharacter"), GuessCharacterCheckbox->isChecked());
    p->PutBoolean(QStringLiteral("ACExtension"), ExtensionCheckbox->isChecked());
    p->PutBoolean(QStringLiteral("ACSeparator"), SeparatorCheckbox->isChecked());
    p->PutBoolean(QStringLiteral("ACWindow"), ACWindowCheckbox->isChecked());
    p->PutColor(QStringLiteral("ACColor"), ColorButton->GetColor());
    p->PutBoolean(QStringLiteral("TitleACWindow"), TitleACWindowCheckbox->isChecked());
    p->PutBoolean(QStringLiteral("TitleAC"), TitleACCheckbox->isChecked());
  }
  ACSlug = SlugCheckbox->isChecked();
  ACTransition = TransitionCheckbox->isChecked();
  ACCharacter = CharacterCheckbox->isChecked();
  ACGuessCharacter = GuessCharacterCheckbox->isChecked();
  ACExtension = ExtensionCheckbox->isChecked();
  useACTimeSeparator = SeparatorCheckbox->isChecked();
  ACColor = ColorButton->GetColor();
  if (!OutlineWindow::exists()) return;
  OutlineWindow* main = OutlineWindow::instance();
  main->ScriptField()->showACWindow = ACWindowCheckbox->isChecked();
  main->TitleField()->showACWindow = TitleACWindowCheckbox->isChecked();
  main->ScratchPadField()->showACWindow = ACWindowCheckbox->isChecked();
  CanvasField* title = main->TitleField();
  if (title->AutoCompletable != TitleACCheckbox->isChecked()) {
    title->AutoCompletable = TitleACCheckbox->isChecked();
    title->refreshField(false);
  }
}

void ACWindow::saveLists() {
  TW_TRAIL("ACWindow.saveLists");
  QStringList lists[6];
  for (int page = 0; page < 6; ++page) {
    QListWidget* l = listOf(page);
    for (int row = 0; row < l->count(); ++row) {
      const QString entry = l->item(row)->text().trimmed();
      if (!entry.isEmpty()) lists[page].append(entry);
    }
  }
  for (int page = 0; page < 6; ++page) *sharedList(page) = lists[page];
  ACIntroSeparator = IntroSepField->Text;
  ACTimeSeparator = TimeSepField->Text;
}

// ---- Lists and entry fields ----

void ACWindow::listChanged(int page) {
  QListWidget* l = listOf(page);
  if (l->count() > 0) {
    if (l->currentRow() < 0) {
      // A list once selected keeps a selection: the remembered row comes back.
      const int back = std::min(lastIndex[page], l->count() - 1);
      if (back >= 0) {
        l->setCurrentRow(back);
        return;
      }
    } else {
      lastIndex[page] = l->currentRow();
    }
  }
  setButtons();
  setText(l);
}

void ACWindow::setText(QListWidget* list) {
  TW_TRAIL("ACWindow.setText");
  int page = -1;
  for (int p = 0; p < 6; ++p)
    if (listOf(p) == list) page = p;
  if (CanvasField* field = fieldOf(page)) {
    if (list->currentRow() < 0 || !list->currentItem()) {
      field->reset();
      field->ReadOnly = true;
    } else {
      field->ReadOnly = false;
      field->setText(list->currentItem()->text(), false);
      if (isVisible() && ACPanel->currentIndex() == page) field->setFocus(Qt::OtherFocusReason);
    }
  }
  uMgr.Reset();
}

void ACWindow::updateText(CanvasField* field) {
  TW_TRAIL("ACWindow.updateText");
  for (int p = 0; p < 6; ++p)
    if (fieldOf(p) == field) {
      if (QListWidgetItem* item = listOf(p)->currentItem(); item && listOf(p)->currentRow() >= 0)
        item->setText(field->Text);
      return;
    }
}

void ACWindow::deselect(CanvasField* field) {
  TW_TRAIL("ACWindow.deselect");
  const int page = ACPanel->currentIndex();
  if (page != 2 && page != 4) return;
  CanvasField* const pair[2] = {page == 2 ? IntroField : TimeField, page == 2 ? IntroSepField : TimeSepField};
  for (CanvasField* f : pair)
    if (f != field) {
      f->DeselectText();
      f->drawTextPic();
    }
}

void ACWindow::setButtons() {
  TW_TRAIL("ACWindow.setButtons");
  const int page = ACPanel->currentIndex();
  QListWidget* l = listOf(page);
  const QList<QPushButton*> buttons = {AddButton, DeleteButton, ClearButton, ResetButton, AlphaButton};
  if (!l) {
    for (QPushButton* b : buttons) {
      b->setEnabled(false);
      b->setVisible(false);
    }
    return;
  }
  AddButton->setEnabled(true);
  ResetButton->setEnabled(page == 1 || page == 2 || page == 4 || page == 5);
  ClearButton->setEnabled(l->count() > 0);
  AlphaButton->setEnabled(l->count() > 0);
  DeleteButton->setEnabled(l->currentRow() >= 0);
  for (QPushButton* b : buttons) b->setVisible(true);
}

void ACWindow::setFocusToPage() {
  TW_TRAIL("ACWindow.setFocus");
  if (CanvasField* f = fieldOf(ACPanel->currentIndex())) f->setFocus(Qt::OtherFocusReason);
}

// ---- List commands ----

void ACWindow::AddButton_Action() {
  TW_TRAIL("ACWindow.Add");
  QListWidget* l = listOf(ACPanel->currentIndex());
  if (!l) return;
  l->addItem(QString());
  l->setCurrentRow(l->count() - 1);
}

void ACWindow::DeleteButton_Action() {
  TW_TRAIL("ACWindow.Delete");
  QListWidget* l = listOf(ACPanel->currentIndex());
  if (!l || l->currentRow() < 0) return;
  const int i = l->currentRow();
  delete l->takeItem(i);
  l->setCurrentRow(i >= l->count() ? i - 1 : i);
  listChanged(ACPanel->currentIndex());
}

void ACWindow::ClearButton_Action() {
  TW_TRAIL("ACWindow.ClearAll");
  QListWidget* l = listOf(ACPanel->currentIndex());
  if (!l) return;
  l->clear();
  listChanged(ACPanel->currentIndex());
}

void ACWindow::ResetButton_Action() {
  TW_TRAIL("ACWindow.Reset");
  const int page = ACPanel->currentIndex();
  QListWidget* l = listOf(page);
  if (!l) return;
  l->clear();
  const QStringList rows = builtInRows(page);
  if (rows.isEmpty()) {
    listChanged(page);
    return;
  }
  l->addItems(rows);
  if (page == 2) IntroSepField->setText(QStringLiteral(". "), false);
  if (page == 4) TimeSepField->setText(QStringLiteral(" - "), false);
  l->setCurrentRow(0);
  fieldOf(page)->setFocus(Qt::OtherFocusReason);
}

void ACWindow::AlphaButton_Action() {
  TW_TRAIL("ACWindow.Alphabetize");
  const int page = ACPanel->currentIndex();
  QListWidget* l = listOf(page);
  if (!l || l->count() == 0) return;
  l->sortItems(Qt::AscendingOrder);
  l->setCurrentRow(page == 2 ? l->count() - 1 : 0);
  listChanged(page);
}

void ACWindow::ResetColorButton_Action() { ColorButton->SetColor(QColor(128, 128, 128)); }
