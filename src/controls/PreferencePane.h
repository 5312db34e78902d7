#pragma once
// The option pane of the export, print and import dialogs: a stack of titled, collapsible sections
// of radio and check options, built from option strings "kind|key|title|description|value" (kind
// "c" in either case a check item, any other a radio item; value "1" on). The pane paints into one
// picture, routes the mouse to the section under the pointer and keys to the section with the
// focus, reports a chosen radio option through itemSelection and hands every value back.

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class PreferencePane;
class PreferencePaneSection;
class QPainter;

// An item's on/off state: empty until set, and empty reads as off.
class OptionValue {
 public:
  OptionValue() = default;
  OptionValue(bool on) : value_(on) {}  // NOLINT: reads as a Boolean on purpose
  operator bool() const { return value_.value_or(false); }  // NOLINT
  bool isSet() const { return value_.has_value(); }
  // The value as the pane's data dictionary holds it: an invalid variant while empty.
  QVariant toVariant() const { return value_ ? QVariant(*value_) : QVariant(); }

 private:
  std::optional<bool> value_;
};

class PreferencePaneItem {
 public:
  explicit PreferencePaneItem(const QString& key);
  virtual ~PreferencePaneItem() = default;
  PreferencePaneItem(const PreferencePaneItem&) = delete;
  PreferencePaneItem& operator=(const PreferencePaneItem&) = delete;

  virtual bool isRadio() const { return false; }

  QString Name;
  QString Title;
  QString Description;
  QString Type;
  OptionValue Value;
  bool HasFocus = false;
  PreferencePaneSection* ParentSection = nullptr;
  int width = 0;
  bool Pressed = false;
  bool colorPicker = false;
  QColor colorValue{0, 0, 0};
  // The item whose on state locks this check item; -1 none.
  int linkedParent = -1;
  // Non-radio items that this radio item switches off with the section's other radio items.
  QList<int> linked;

  int ControlHeight() { return Event_Height(); }
  // Fills the band, draws the item at `top` and moves `top` below it.
  void Draw(QPainter& g, int& top, int paneWidth);
  void CallKeyDown(const QString& key) { Event_KeyDown(key); }
  void CallMouseDown(int x, int y) { Event_MouseDown(x, y); }
  void CallMouseMove(int x, int y) { Event_MouseMove(x, y); }
  void CallMouseUp(int x, int y) { Event_MouseUp(x, y); }
  void Refresh();
  void ClearFocus();
  void SetFocus();

 protected:
  virtual int Event_Height() { return 0; }
  virtual void Event_Paint(QPainter&, int, int) {}
  virtual void Event_KeyDown(const QString&) {}
  virtual void Event_MouseDown(int, int) {}
  virtual void Event_MouseUp(int, int) {}
  virtual void Event_MouseMove(int, int) {}
  virtual void Event_LostFocus() {}
  virtual void Event_GotFocus() {}

  // The picture both kinds draw: the band, the state picture at `stateCorner`, title and
  // description; the radio kind adds its swatch.
  void drawPic(QPainter& g, int top, const QImage& state, QPoint stateCorner, bool swatch);

 public:
  QImage itemPic;
};

class radioItem : public PreferencePaneItem {
 public:
  using PreferencePaneItem::PreferencePaneItem;
  bool isRadio() const override { return true; }

 protected:
  int Event_Height() override { return 50; }
  void Event_Paint(QPainter& g, int top, int paneWidth) override;
  void Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
};

class checkItem : public PreferencePaneItem {
 public:
  using PreferencePaneItem::PreferencePaneItem;

 protected:
  int Event_Height() override { return 50; }
  void Event_Paint(QPainter& g, int top, int paneWidth) override;
  void Event_MouseDown(int x, int y) override;
  void Event_MouseUp(int x, int y) override;
};

class PreferencePaneSection {
 public:
  PreferencePaneSection(const QString& name, const QString& title, int width, const QStringList& items);

  static constexpr int kHeaderHeight = 22;

  QString Title;
  QList<std::shared_ptr<PreferencePaneItem>> Items;
  bool Visible = false;  // open: the items show
  PreferencePane* ParentPreferencePane = nullptr;
  bool HasFocus = false;
  QString Name;
  int Width = 0;
  bool enabled = true;

  int Count() const { return int(Items.size()); }
  int Height();
  void Draw(QPainter& g, int& y, int width);
  // x from the pane's left, y from the section's top.
  void MouseDown(int x, int y);
  void MouseMove(int x, int y);
  void MouseUp(int x, int y);
  void KeyDown(const QString& key);
  void AddItem(std::shared_ptr<PreferencePaneItem> item);
  void Refresh();
  void DeleteAllItems() { Items.clear(); }
  void ClearFocus();
  void SetFocus() { HasFocus = true; }
  QVariantMap GetData() const;

 private:
  void DrawHeader(QPainter& g, int& y, int width);
  // The item under section-relative y and its top; null in the header or below the items.
  PreferencePaneItem* itemAt(int y, int* top);
  int CachedHeight = 0;
};

class PreferencePane : public QWidget {
  Q_OBJECT
 public:
  explicit PreferencePane(QWidget* parent = nullptr);

  QList<std::shared_ptr<PreferencePaneSection>> Sections;
  QImage panePic;

  void AddSection(std::shared_ptr<PreferencePaneSection> section);
  void DeleteAllSections() { Sections.clear(); }
  // Opens a section (counted from 0), with closeOthers the only open one; redraws in any case.
  void openSection(int index, bool closeOthers);
  void ClearFocus();
  // Section name -> (item key -> value, and "color" for a swatch item).
  QVariantMap GetData() const;
  void initialize();
  void RefreshPic();
  void Update();
  void flagSelection(const QString& key, bool value);

  // Raised once while the pane opens, before its first section opens: a host may fill it here.
  std::function<void(PreferencePane*)> Open;
  // After every paint of the pane, with the painter on the control.
  std::function<void(PreferencePane*, QPainter&)> Paint;
  // A radio item was chosen.
  std::function<void(PreferencePane*, const QString& key, bool value)> itemSelection;
  // After a key reached the section with the focus: its text, or the editing key's character.
  std::function<void(PreferencePane*, const QString& key)> KeyDown;

  // Where a section's header and an open section's item lie, in the pane's coordinates.
  QRect titleRect(int section);
  QRect itemRect(int section, int item);

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Event_Open();
  void InitImages();
  void CalculateTotalHeight();
  void DrawControl(QPainter& g, int width);
  // The section under pane y and its top.
  PreferencePaneSection* sectionAt(int y, int* top);

  int myWidth = 0;
  int myHeight = 0;
  int TotalHeight = 0;
  bool opened_ = false;
  QPainter* painting_ = nullptr;  // the paint event's painter while one is under way
  bool picFresh_ = false;
};

