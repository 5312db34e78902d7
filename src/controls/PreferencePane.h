#pragma once
// A pane of collapsible titled sections of options: radio items (one on per section) and check
// items, each with a title and a description. Clicks and the keyboard change them.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>

class PreferencePane;

class PreferencePaneItem {
 public:
  virtual ~PreferencePaneItem() = default;
  virtual bool isRadio() const = 0;
  QString Name;
  QString Title;
  QString Description;
  bool Value = false;
};

class radioItem : public PreferencePaneItem {
 public:
  bool isRadio() const override { return true; }
};

class checkItem : public PreferencePaneItem {
 public:
  bool isRadio() const override { return false; }
};

class PreferencePaneSection {
 public:
  // Items from option strings "kind|key|title|description|default": kind "c" a check item, any
  // other a radio item; default "1" turns it on.
  PreferencePaneSection(const QString& name, const QString& title, int width, const QStringList& items);
  QString Name;
  QString Title;
  int Width = 0;
  bool Enabled = true;
  bool Open = false;
  QList<std::shared_ptr<PreferencePaneItem>> Items;
  // Turns an item on (a radio item turns the others of the section off) or a check item over.
  void click(int item);
};

class PreferencePane : public QWidget {
  Q_OBJECT
 public:
  explicit PreferencePane(QWidget* parent = nullptr);

  QList<std::shared_ptr<PreferencePaneSection>> Sections;
  void AddSection(std::shared_ptr<PreferencePaneSection> section);
  // Expands or collapses a section, counted from 0.
  void openSection(int index, bool open);

  // Raised as the pane opens, before its first section takes the focus and opens.
  std::function<void(PreferencePane*)> Open;
  // Raised with the key's text after a key has reached the section with the focus.
  std::function<void(PreferencePane*, const QString& key)> KeyDown;

  // Where an item is drawn, in the pane's coordinates; empty for a closed section.
  QRect itemRect(int section, int item) const;
  // Where a section's title bar is drawn.
  QRect titleRect(int section) const;
  // The section and item that hold the keyboard focus; -1 for none.
  int focusSection() const { return focusSection_; }
  int focusItem() const { return focusItem_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  static constexpr int kTitleHeight = 22;
  static constexpr int kItemHeight = 40;
  bool opened_ = false;
  int focusSection_ = -1;
  int focusItem_ = 0;
};
