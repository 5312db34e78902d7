#pragma once
// The character name wizard: a floating window that looks first and last names up in the names
// database, draws random full names, keeps four lists of favourite names in "Names.dic", and puts
// the selected name into the main window's current editor or the auto-complete character list.

#include <QPointer>
#include <QWidget>

class CanvasField;
class ListBox;
namespace NamesQuery {
struct FirstName;
struct LastName;
}  // namespace NamesQuery
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;
class QToolButton;

class NamesWindow : public QWidget {
  Q_OBJECT
 public:
  explicit NamesWindow(QWidget* parent = nullptr);
  ~NamesWindow() override;

  // The open wizard; one is built and opened when there is none.
  static NamesWindow* instance();
  static bool exists();
  // The database connection the wizard reads while it is open.
  static const QString kConnection;

  // ---- Controls ----
  QTabWidget* OptionPanel;
  QComboBox* FirstNameGenderMenu;
  QComboBox* FirstNameOriginMenu;
  CanvasField* FirstNameFindField;
  QComboBox* FirstNameFindMenu;
  ListBox* FirstNameListbox;
  QComboBox* LastNameOriginMenu;
  CanvasField* LastNameFindField;
  ListBox* LastNameListbox;
  QComboBox* RandomNameGenderMenu;
  QComboBox* FirstNameRandomOriginMenu;
  QComboBox* LastNameRandomOriginMenu;
  QPushButton* CreateNameButton;
  ListBox* RandomNameListbox;
  ListBox* FavoritesMaleListbox;
  QToolButton* DeleteMaleButton;
  ListBox* FavoritesFemaleListbox;
  QToolButton* DeleteFemaleButton;
  ListBox* FavoritesLastNameListbox;
  QToolButton* DeleteLastNameButton;
  ListBox* FavoritesRandomLIstbox;
  QToolButton* DeleteRandomButton;
  CanvasField* NameField;
  QPushButton* AddToFavoritesButton;
  QPushButton* AddToACButton;
  QPushButton* InsertButton;

  // The main window's editor the Insert button writes into; none at first.
  QPointer<CanvasField> CurrentField;

  // ---- Behaviour ----
  void UpdateControls(int view);
  void UpdateFirstNames();
  void UpdateLastNames();
  void CreateRandomName();
  // The rows the first- and last-name lists show for look-up results, each its cells.
  static QList<QStringList> firstNameRows(const QList<NamesQuery::FirstName>& names);
  static QList<QStringList> lastNameRows(const QList<NamesQuery::LastName>& names);
  void PopulateMenus();
  // Single quotes doubled. Kept for callers that build SQL text; the wizard's statements bind.
  static QString EscapeSQLData(const QString& text);
  bool NameFieldValid();
  void SaveFavorites();
  void LoadFavorites();

  void OptionPanel_Change();
  void InsertButton_Action();
  void AddToACButton_Action();
  void AddToFavoritesButton_Action();
  void deleteSelected(ListBox* list);

  // The file of the favourites ("Names.dic" in the documents folder; empty when there is none).
  static QString favoritesPath();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildControls();
  void Event_Open();
  void Event_Close();
  void listChanged(ListBox* list, QToolButton* deleteButton);
  void showPage(int page);
  bool closed_ = false;
  // A favourites file that exists but could not be read is kept until the lists change.
  bool favoritesUnreadable_ = false;
  bool favoritesChanged_ = false;
  QList<QWidget*> pages_[4];
};
