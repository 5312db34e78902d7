#include "dialogs/NamesWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTabWidget>
#include <QToolButton>

#include "app/Methods.h"
#include "app/Pictures.h"
#include "app/UtilityModule.h"
#include "controls/ListBox.h"
#include "controls/ListBoxRows.h"
#include "controls/PagePanel.h"
#include "dialogs/DialogKit.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "names/NamesFavorites.h"
#include "names/NamesQuery.h"
#include "platform/RuntimeException.h"
#include "undo/UndoableListbox.h"

const QString NamesWindow::kConnection = QStringLiteral("names");

namespace {

QPointer<NamesWindow>& openWindow() {
  static QPointer<NamesWindow> window;
  return window;
}

void note(const QString& title, const QString& message, const QString& explanation, QWidget* parent) {
  Methods::showMsgBox(title, message, explanation, 0, QStringLiteral("&OK"), parent, false);
}

QComboBox* menu(QWidget* parent, const char* name, const QStringList& rows, const QRect& r) {
  auto* m = new QComboBox(parent);
  m->setObjectName(QString::fromLatin1(name));
  m->addItems(rows);
  m->setGeometry(r);
  DialogKit::setPixelFont(m, 12);
  return m;
}

// Column widths as "20%,60,22%,*": pixels, shares of the list's width, or what is left.
void setWidths(ListBox* list, const QStringList& widths) {
  const int total = list->viewport()->width() > 0 ? list->width() - 2 * list->frameWidth() : list->width();
  QList<int> px;
  int used = 0, stars = 0;
  for (const QString& w : widths) {
    int v = -1;
    if (w == QLatin1String("*"))
      ++stars;
    else if (w.endsWith(QLatin1Char('%')))
      v = total * w.chopped(1).toInt() / 100;
    else
      v = w.toInt();
    px << v;
    if (v > 0) used += v;
  }
  for (int c = 0; c < px.size(); ++c) list->setColumnWidth(c, px[c] >= 0 ? px[c] : std::max(20, (total - used) / stars));
}

ListBox* nameList(QWidget* parent, const char* name, const QStringList& headings, const QStringList& widths,
                  const QRect& r) {
  auto* list = new ListBox(int(headings.size()), parent);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(r);
  list->listModel()->setHorizontalHeaderLabels(headings);
  list->header()->setSectionResizeMode(QHeaderView::Fixed);
  list->header()->setStretchLastSection(false);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list->setDragEnabled(false);
  DialogKit::setPixelFont(list, 12);
  setWidths(list, widths);
  return list;
}

QToolButton* deleteButton(QWidget* parent, const char* name, const QRect& r) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(r);
  b->setIcon(QIcon(QPixmap::fromImage(Pictures::Catalogue::shared().picture(QStringLiteral("RemoveImage")))));
  b->setToolTip(QStringLiteral("Delete Selected Name"));
  b->setFocusPolicy(Qt::NoFocus);
  b->setEnabled(false);
  return b;
}

QSqlDatabase namesDb() {
  return QSqlDatabase::contains(NamesWindow::kConnection) ? QSqlDatabase::database(NamesWindow::kConnection, false)
                                                          : QSqlDatabase();
}

int originOf(const QComboBox* m) { return m->currentIndex() > 0 ? m->currentData().toInt() : 0; }

// The main window's hooks reach the wizard only while it is open; they are chained once.
void hookMainWindow() {
  static QPointer<OutlineWindow> hooked;
  if (!OutlineWindow::exists()) return;
  OutlineWindow* main = OutlineWindow::instance();
  if (hooked == main) return;
  hooked = main;
  main->closeToolWindows = [others = std::move(main->closeToolWindows)] {
    if (Methods::namesOpen && NamesWindow::exists()) NamesWindow::instance()->close();
    if (others) others();
  };
  main->updateToolWindows = [others = std::move(main->updateToolWindows)](int view) {
    if (Methods::namesOpen && NamesWindow::exists()) NamesWindow::instance()->UpdateControls(view);
    if (others) others(view);
  };
  main->showToolWindows = [others = std::move(main->showToolWindows)](bool show) {
    if (Methods::namesOpen && NamesWindow::exists()) NamesWindow::instance()->setVisible(show);
    if (others) others(show);
  };
}

}  // namespace

// ---- Making and finding the window ----

NamesWindow* NamesWindow::instance() {
  QPointer<NamesWindow>& slot = openWindow();
  if (!slot) {
    hookMainWindow();
    slot = new NamesWindow(DialogKit::mainWindowOrNull());
    QPointer<NamesWindow> made = slot;
    slot->show();
    slot->Event_Open();
    if (!made) return nullptr;
  }
  return slot.data();
}

bool NamesWindow::exists() { return !openWindow().isNull(); }

NamesWindow::NamesWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("NamesWindow"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("Character Name Wizard"));
  setFixedSize(644, 381);
  buildControls();
}

NamesWindow::~NamesWindow() {
  if (!closed_) {
    closed_ = true;
    try {
      Event_Close();
    } catch (...) {
    }
  }
}

void NamesWindow::buildControls() {
  // The tab panel is drawn first; the pages' controls lie over it as the window's own children,
  // at the window coordinates of the layout, and show with their page.
  OptionPanel = new QTabWidget(this);
  OptionPanel->setObjectName(QStringLiteral("OptionPanel"));
  OptionPanel->setGeometry(14, 14, 616, 284);
  DialogKit::setPixelFont(OptionPanel, 12);
  for (const char* caption : {"First Names", "Last Names", "Create Name", "Favorites"})
    OptionPanel->addTab(new QWidget, QString::fromLatin1(caption));

  auto on = [this](int page, QWidget* w) {
    pages_[page] << w;
    return w;
  };
  const QString hint = QStringLiteral("Type the first few letters and adjust search options to filter results.");
  const QStringList genders = {QStringLiteral("Both"), QStringLiteral("Male"), QStringLiteral("Female")};
  const QStringList showAll = {QStringLiteral("Show All")};
  auto field = [this](const char* name, const QRect& r) {
    CanvasField* f = DialogKit::lineField(this, name, r, 50);
    f->Padding = 10;
    f->CenterVertical = true;
    f->borderLeft = f->borderTop = f->borderRight = f->borderBottom = true;
    f->AllowOverType = true;
    f->SmartReplace = true;
    f->ContextMenu = true;
    f->EditMenu = true;
    return f;
  };

  on(0, DialogKit::label(this, "StaticText3", hint, {30, 52, 458, 20}));
  on(0, DialogKit::label(this, "StaticText1", QStringLiteral("Gender:"), {30, 84, 55, 20}));
  FirstNameGenderMenu = menu(this, "FirstNameGenderMenu", genders, {88, 84, 90, 20});
  on(0, FirstNameGenderMenu);
  on(0, DialogKit::label(this, "StaticText2", QStringLiteral("Origin:"), {190, 84, 42, 20}));
  FirstNameOriginMenu = menu(this, "FirstNameOriginMenu", showAll, {237, 84, 116, 20});
  on(0, FirstNameOriginMenu);
  FirstNameFindField = field("FirstNameFindField", {365, 83, 79, 22});
  on(0, FirstNameFindField);
  FirstNameFindMenu = menu(this, "FirstNameFindMenu", {QStringLiteral("Name Starts With"), QStringLiteral("Meaning Contains")},
                           {456, 84, 158, 20});
  on(0, FirstNameFindMenu);
  FirstNameListbox = nameList(this, "FirstNameListbox", {"Name", "Gender", "Origin", "Meaning"},
                              {"20%", "60", "22%", "*"}, {30, 126, 584, 153});
  on(0, FirstNameListbox);

  on(1, DialogKit::label(this, "StaticText4", hint, {30, 52, 458, 20}));
  on(1, DialogKit::label(this, "StaticText5", QStringLiteral("Origin:"), {30, 84, 42, 20}));
  LastNameOriginMenu = menu(this, "LastNameOriginMenu", showAll, {84, 84, 140, 20});
  on(1, LastNameOriginMenu);
  on(1, DialogKit::label(this, "StaticText6", QStringLiteral("Last name starts with:"), {238, 84, 139, 20}));
  LastNameFindField = field("LastNameFindField", {384, 84, 230, 22});
  on(1, LastNameFindField);
  LastNameListbox = nameList(this, "LastNameListbox", {"Name", "Origin"}, {"50%", "50%"}, {30, 126, 584, 153});
  on(1, LastNameListbox);

  on(2, DialogKit::label(this, "StaticText8", QStringLiteral("Gender:"), {30, 54, 55, 20}));
  RandomNameGenderMenu = menu(this, "RandomNameGenderMenu", genders, {88, 54, 85, 20});
  on(2, RandomNameGenderMenu);
  on(2, DialogKit::label(this, "StaticText9", QStringLiteral("First Origin:"), {184, 54, 74, 20}));
  FirstNameRandomOriginMenu = menu(this, "FirstNameRandomOriginMenu", showAll, {265, 54, 105, 20});
  on(2, FirstNameRandomOriginMenu);
  on(2, DialogKit::label(this, "StaticText10", QStringLiteral("Last Origin:"), {384, 54, 74, 20}));
  LastNameRandomOriginMenu = menu(this, "LastNameRandomOriginMenu", showAll, {463, 54, 105, 20});
  on(2, LastNameRandomOriginMenu);
  CreateNameButton = DialogKit::button(this, "CreateNameButton", QStringLiteral("Go"), {578, 54, 35, 20}, 12);
  on(2, CreateNameButton);
  RandomNameListbox = nameList(this, "RandomNameListbox", {"Name", "Gender", "First Name Origin", "Last Name Origin"},
                               {"*", "60", "27%", "27%"}, {30, 90, 584, 192});
  on(2, RandomNameListbox);

  FavoritesMaleListbox = nameList(this, "FavoritesMaleListbox", {"Male"}, {"100%"}, {32, 59, 115, 194});
  DeleteMaleButton = deleteButton(this, "DeleteMaleButton", {122, 262, 24, 22});
  FavoritesFemaleListbox = nameList(this, "FavoritesFemaleListbox", {"Female"}, {"100%"}, {158, 59, 115, 194});
  DeleteFemaleButton = deleteButton(this, "DeleteFemaleButton", {249, 262, 24, 22});
  FavoritesLastNameListbox = nameList(this, "FavoritesLastNameListbox", {"Last Name"}, {"100%"}, {285, 59, 133, 194});
  DeleteLastNameButton = deleteButton(this, "DeleteLastNameButton", {394, 262, 24, 22});
  FavoritesRandomLIstbox = nameList(this, "FavoritesRandomLIstbox", {"Random Names"}, {"100%"}, {430, 59, 184, 194});
  DeleteRandomButton = deleteButton(this, "DeleteRandomButton", {590, 262, 24, 22});
  for (QWidget* w : std::initializer_list<QWidget*>{FavoritesMaleListbox, DeleteMaleButton, FavoritesFemaleListbox,
                                                    DeleteFemaleButton, FavoritesLastNameListbox, DeleteLastNameButton,
                                                    FavoritesRandomLIstbox, DeleteRandomButton})
    on(3, w);

  DialogKit::label(this, "StaticText7", QStringLiteral("Selected Name:"), {14, 312, 100, 20});
  NameField = field("NameField", {119, 311, 204, 22});
  AddToFavoritesButton =
      DialogKit::button(this, "AddToFavoritesButton", QStringLiteral("Add to Favorites"), {338, 312, 120, 20}, 12);
  AddToACButton = DialogKit::button(this, "AddToACButton", QStringLiteral("Add to Auto-Complete"), {470, 312, 160, 20}, 12);
  InsertButton = DialogKit::button(this, "InsertButton", QStringLiteral("&Insert"), {562, 346, 68, 20}, 13);
  InsertButton->setDefault(true);

  // ---- Events ----
  connect(OptionPanel, &QTabWidget::currentChanged, this, [this] { OptionPanel_Change(); });
  for (QComboBox* m : {FirstNameGenderMenu, FirstNameOriginMenu, FirstNameFindMenu})
    connect(m, &QComboBox::currentIndexChanged, this, [this] { UpdateFirstNames(); });
  connect(LastNameOriginMenu, &QComboBox::currentIndexChanged, this, [this] { UpdateLastNames(); });
  FirstNameFindField->TextChange = [this](CanvasField*) { UpdateFirstNames(); };
  LastNameFindField->TextChange = [this](CanvasField*) { UpdateLastNames(); };
  for (QComboBox* m : {RandomNameGenderMenu, FirstNameRandomOriginMenu, LastNameRandomOriginMenu})
    connect(m, &QComboBox::currentIndexChanged, this, [this] { CreateRandomName(); });
  connect(CreateNameButton, &QPushButton::clicked, this, [this] { CreateRandomName(); });
  const std::pair<ListBox*, QToolButton*> lists[] = {
      {FirstNameListbox, nullptr},         {LastNameListbox, nullptr},
      {RandomNameListbox, nullptr},        {FavoritesMaleListbox, DeleteMaleButton},
      {FavoritesFemaleListbox, DeleteFemaleButton}, {FavoritesLastNameListbox, DeleteLastNameButton},
      {FavoritesRandomLIstbox, DeleteRandomButton}};
  for (const auto& [list, button] : lists) {
    ListBox* l = list;
    QToolButton* b = button;
    connect(l->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this, l, b] { listChanged(l, b); });
    l->CellBackgroundPaint = [l](QPainter& g, int row, int) {
      if (row >= l->ListCount()) return true;
      const QSize cell = ListBox::cellSize(g);
      if (row % 2 == 0) g.fillRect(QRect(QPoint(0, 0), cell), QColor(232, 235, 255));
      if (l->selectionModel()->isRowSelected(row, QModelIndex())) {
        const int height = OutlineWindow::exists() && OutlineWindow::instance()->OutlineList()
                               ? OutlineWindow::instance()->OutlineList()->rowheight
                               : cell.height() - 1;
        UtilityModule::DrawGradient(g, 0, height, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), -1,
                                    0);
      }
      return true;
    };
    l->CellTextPaint = [l](QPainter& g, int row, int, int, int) {
      if (row < l->ListCount() && l->selectionModel()->isRowSelected(row, QModelIndex())) g.setPen(Qt::white);
      return false;
    };
    if (b) connect(b, &QToolButton::clicked, this, [this, l] { deleteSelected(l); });
  }
  connect(AddToFavoritesButton, &QPushButton::clicked, this, [this] { AddToFavoritesButton_Action(); });
  connect(AddToACButton, &QPushButton::clicked, this, [this] { AddToACButton_Action(); });
  connect(InsertButton, &QPushButton::clicked, this, [this] { InsertButton_Action(); });
  // An editor of the main window that gets the focus becomes the target.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!Methods::namesOpen || !OutlineWindow::exists()) return;
    OutlineWindow* main = OutlineWindow::instance();
    auto* f = dynamic_cast<CanvasField*>(now);
    if (!f) return;
    if (f == main->TitleField() || f == main->SceneField()) {
      CurrentField = f;
      UpdateControls(main->TabsPanel()->Value());
    } else if (f == main->ScriptField() || f == main->NotesField() || f == main->TPField() ||
               f == main->ScratchPadField()) {
      CurrentField = f;
    }
  });
  showPage(0);
}

void NamesWindow::showPage(int page) {
  for (int p = 0; p < 4; ++p)
    for (QWidget* w : pages_[p]) {
      w->setVisible(p == page);
      if (p == page) w->raise();
    }
}

// ---- Opening and closing ----

void NamesWindow::Event_Open() {
  TW_TRAIL("NamesWindow.Open");
  CanvasFieldGlobals::ACOff();
  activateWindow();
  // Windows that work on the same text close: Find, Thesaurus, spelling.
  for (QWidget* w : QApplication::topLevelWidgets()) {
    const QString name = w->objectName();
    if (w != this && w->isVisible() &&
        (name == QLatin1String("FindWindow") || name == QLatin1String("ThesWindow") ||
         name == QLatin1String("ThesaurusWindow") || name == QLatin1String("SpellCheckWindow")))
      w->close();
  }
  Methods::namesOpen = true;
  LoadFavorites();
  FirstNameFindField->setFocus(Qt::OtherFocusReason);
  if (OutlineWindow::exists()) UpdateControls(OutlineWindow::instance()->TabsPanel()->Value());
  const QString path = Methods::NamesDB.DatabaseFile;
  if (!path.isEmpty() && QFileInfo(path).isFile()) {
    int code = 0;
    QString error;
    if (NamesQuery::openReadOnly(kConnection, path, &code, &error)) {
      PopulateMenus();
    } else {
      note(QStringLiteral("Could not connect to database."),
           QStringLiteral("Could not connect to database - Error: ") + QString::number(code),
           error + QChar(13) + QChar(13) + QStringLiteral("Please contact Pellmoor Support."), this);
    }
  } else {
    note(QStringLiteral("Could not connect to database."), QStringLiteral("Could not connect to database."),
         QStringLiteral("Please contact Pellmoor Support."), this);
    close();
  }
}

void NamesWindow::Event_Close() {
  Methods::namesOpen = false;
  SaveFavorites();
  try {
    NamesQuery::close(kConnection);
  } catch (...) {
  }
}

void NamesWindow::closeEvent(QCloseEvent* event) {
  if (!closed_) {
    closed_ = true;
    Event_Close();
  }
  event->accept();
}

// ---- The main window's view ----

void NamesWindow::UpdateControls(int view) {
  TW_TRAIL("NamesWindow.updateControls");
  if (!OutlineWindow::exists()) return;
  OutlineWindow* main = OutlineWindow::instance();
  switch (view) {
    case 0:
      if (CurrentField != main->TitleField() && CurrentField != main->SceneField()) CurrentField = main->TitleField();
      InsertButton->setEnabled(true);
      InsertButton->setToolTip(CurrentField == main->TitleField() ? QStringLiteral("Insert Name into Title Field")
                                                                  : QStringLiteral("Insert Name into Scene Field"));
      break;
    case 1:
      CurrentField = main->ScriptField();
      InsertButton->setEnabled(true);
      InsertButton->setToolTip(QStringLiteral("Insert Name into Script Field"));
      break;
    case 2:
      CurrentField = main->NotesField();
      InsertButton->setEnabled(true);
      InsertButton->setToolTip(QStringLiteral("Insert Name into Notes Field"));
      break;
    case 3:
      InsertButton->setEnabled(false);
      InsertButton->setToolTip(QString());
      break;
    case 4:
      CurrentField = main->TPField();
      InsertButton->setEnabled(true);
      InsertButton->setToolTip(QStringLiteral("Insert Name into Title Page"));
      break;
    case 5:
      CurrentField = main->ScratchPadField();
      InsertButton->setEnabled(true);
      InsertButton->setToolTip(QStringLiteral("Insert Name into Scratch Pad"));
      break;
    default:
      break;
  }
}

void NamesWindow::OptionPanel_Change() {
  const int page = OptionPanel->currentIndex();
  showPage(page);
  if (page == 0) FirstNameFindField->setFocus(Qt::OtherFocusReason);
  if (page == 1) LastNameFindField->setFocus(Qt::OtherFocusReason);
  AddToFavoritesButton->setEnabled(page != 3);
}

// ---- Searches ----

QString NamesWindow::EscapeSQLData(const QString& text) {
  QString out = text;
  return out.replace(QLatin1Char('\''), QStringLiteral("''"));
}

QList<QStringList> NamesWindow::firstNameRows(const QList<NamesQuery::FirstName>& names) {
  QList<QStringList> rows;
  rows.reserve(names.size());
  for (const NamesQuery::FirstName& r : names)
    rows.append({r.name, NamesQuery::genderText(r.gender), r.origin, r.meaning});
  return rows;
}

QList<QStringList> NamesWindow::lastNameRows(const QList<NamesQuery::LastName>& names) {
  QList<QStringList> rows;
  rows.reserve(names.size());
  for (const NamesQuery::LastName& r : names) rows.append({r.name, r.origin});
  return rows;
}

// Lists are filled in one block: thousands of rows added one by one cost more than a keystroke.
void NamesWindow::UpdateFirstNames() {
  TW_TRAIL("NamesWindow.UpdateFirstNames");
  const auto match =
      FirstNameFindMenu->currentIndex() == 0 ? NamesQuery::Match::NameStartsWith : NamesQuery::Match::MeaningContains;
  const QList<NamesQuery::FirstName> found =
      NamesQuery::firstNames(namesDb(), FirstNameFindField->Text, match,
                             std::max(0, FirstNameGenderMenu->currentIndex()), originOf(FirstNameOriginMenu));
  setListRows(*FirstNameListbox, firstNameRows(found));
  FirstNameListbox->scrollToTop();
}

void NamesWindow::UpdateLastNames() {
  TW_TRAIL("NamesWindow.UpdateLastNames");
  setListRows(*LastNameListbox,
              lastNameRows(NamesQuery::lastNames(namesDb(), LastNameFindField->Text, originOf(LastNameOriginMenu))));
  LastNameListbox->scrollToTop();
}

void NamesWindow::CreateRandomName() {
  TW_TRAIL("NamesWindow.CreateRandomName");
  QList<QStringList> rows;
  for (const NamesQuery::RandomName& r :
       NamesQuery::randomNames(namesDb(), std::max(0, RandomNameGenderMenu->currentIndex()),
                               originOf(FirstNameRandomOriginMenu), originOf(LastNameRandomOriginMenu)))
    rows.append({r.fullName(), r.gender, r.firstOrigin, r.lastOrigin});
  setListRows(*RandomNameListbox, rows);
  RandomNameListbox->setSortedColumn(0);
  RandomNameListbox->Sort();
}

void NamesWindow::PopulateMenus() {
  TW_TRAIL("NamesWindow.PopulateMenus");
  const QSqlDatabase db = namesDb();
  for (const NamesQuery::Origin& o : NamesQuery::origins(db, false))
    for (QComboBox* m : {FirstNameOriginMenu, FirstNameRandomOriginMenu}) {
      const QSignalBlocker quiet(m);
      m->addItem(o.description, o.id);
    }
  for (const NamesQuery::Origin& o : NamesQuery::origins(db, true))
    for (QComboBox* m : {LastNameOriginMenu, LastNameRandomOriginMenu}) {
      const QSignalBlocker quiet(m);
      m->addItem(o.description, o.id);
    }
}

// ---- The selected name ----

void NamesWindow::listChanged(ListBox* list, QToolButton* deleteButton) {
  const int row = list->ListIndex();
  const bool chosen = row >= 0 && row < list->ListCount();
  if (deleteButton) deleteButton->setEnabled(chosen);
  NameField->setText(chosen ? list->Cell(row, 0) : QString(), false);
}

bool NamesWindow::NameFieldValid() {
  TW_TRAIL("NamesWindow.NameFieldValid");
  if (!NameField->Text.trimmed().isEmpty()) return true;
  note(QStringLiteral("No Name Selected"), QStringLiteral("No Name Selected"),
       QStringLiteral("Please select a name from the list or enter a name."), this);
  return false;
}

void NamesWindow::InsertButton_Action() {
  if (!NameFieldValid()) return;
  CanvasField* target = CurrentField.data();
  if (!target || target->ReadOnly) return;
  target->Insert(NameField->Text.trimmed(), QString(), true);
}

void NamesWindow::AddToACButton_Action() {
  if (!NameFieldValid()) return;
  const QString name = NameField->Text.trimmed().toUpper();
  bool found = false;
  for (const QString& known : CanvasFieldGlobals::ACCharacters)
    if (known.compare(name, Qt::CaseInsensitive) == 0) found = true;
  if (found) {
    note(QStringLiteral("Name Not Added"), QStringLiteral("Name Not Added"),
         QStringLiteral("The name already exists in your auto-complete character list."), this);
    return;
  }
  CanvasFieldGlobals::ACCharacters.append(name);
  // The list is saved with the project: closing must ask to save it.
  Methods::ProjectModified = true;
  note(QStringLiteral("Auto-Complete Character Names"), QStringLiteral("Auto-Complete Character Names"),
       QStringLiteral("The name has been added to your list."), this);
}

// ---- Favourites ----

QString NamesWindow::favoritesPath() {
  if (Methods::UserFolder.isEmpty()) return {};
  return QDir(Methods::UserFolder).filePath(QStringLiteral("Names.dic"));
}

void NamesWindow::AddToFavoritesButton_Action() {
  if (!NameFieldValid()) return;
  ListBox* target = nullptr;
  switch (OptionPanel->currentIndex()) {
    case 0: {
      const int row = FirstNameListbox->ListIndex();
      const bool female = row >= 0 && FirstNameListbox->Cell(row, 1).compare(QLatin1String("Male"), Qt::CaseInsensitive) != 0;
      target = female ? FavoritesFemaleListbox : FavoritesMaleListbox;
      break;
    }
    case 1:
      target = FavoritesLastNameListbox;
      break;
    case 2:
      target = FavoritesRandomLIstbox;
      break;
    default:
      return;
  }
  const QString name = NameField->Text.trimmed();
  for (int r = 0; r < target->ListCount(); ++r)
    if (target->Cell(r, 0).compare(name, Qt::CaseInsensitive) == 0) return;
  target->AddRow(name);
  target->setSortedColumn(0);
  target->Sort();
  favoritesChanged_ = true;
}

void NamesWindow::deleteSelected(ListBox* list) {
  const int row = list->ListIndex();
  if (row < 0 || row >= list->ListCount()) return;
  list->RemoveRow(row);
  favoritesChanged_ = true;
}

void NamesWindow::LoadFavorites() {
  TW_TRAIL("NamesWindow.loadFavorites");
  NamesFavorites::Lists lists;
  favoritesUnreadable_ = NamesFavorites::load(favoritesPath(), lists) == NamesFavorites::LoadResult::Unreadable;
  ListBox* const targets[] = {FavoritesMaleListbox, FavoritesFemaleListbox, FavoritesLastNameListbox,
                              FavoritesRandomLIstbox};
  for (size_t i = 0; i < lists.size(); ++i)
    for (const QString& name : lists[i]) targets[i]->AddRow(name);
}

void NamesWindow::SaveFavorites() {
  TW_TRAIL("NamesWindow.saveFavorites");
  const QString path = favoritesPath();
  if (path.isEmpty()) return;
  // A file that could not be read holds names the lists never saw: only a change replaces it.
  if (favoritesUnreadable_ && !favoritesChanged_) return;
  NamesFavorites::Lists lists;
  ListBox* const sources[] = {FavoritesMaleListbox, FavoritesFemaleListbox, FavoritesLastNameListbox,
                              FavoritesRandomLIstbox};
  for (size_t i = 0; i < lists.size(); ++i)
    for (int r = 0; r < sources[i]->ListCount(); ++r) lists[i].append(sources[i]->Cell(r, 0));
  QString error;
  if (!NamesFavorites::save(path, lists, &error)) throw platform::IOException(error);
}
