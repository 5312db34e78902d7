#pragma once
// The view tab strip: a row of tabs, each bound to a page of a page panel. A click on a tab
// selects it and turns its panel to its page; setTab marks a tab without touching the panel.

#include <QImage>
#include <QPointer>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class PagePanel;

// One tab: its pictures in the selected and the plain look, its place and its page.
class pTabClass {
 public:
  // Builds the tab's two pictures (78 by 20, or 104 by 30 when large) with the caption centred.
  pTabClass& NewTab(const QString& text, PagePanel* panel, int index, bool large);
  int x = 0;
  int y = 0;
  QImage ImageSelected;
  QImage ImageOff;
  QString Text;
  bool Selected = false;
  QPointer<PagePanel> BoundTo;
  int Index = 0;
};

class PanelTabClass : public QWidget {
  Q_OBJECT
 public:
  explicit PanelTabClass(QWidget* parent = nullptr);

  QVector<pTabClass> Tabs;
  bool FirstRun = false;

  // Raised once, when the strip opens and before its first paint.
  std::function<void(PanelTabClass*)> Open;
  // A double click on a tab, after its first click has turned the panel to the tab's page.
  std::function<void(PanelTabClass*, int tab)> DoubleClick;
  void Event_Open();

  // Marks the tab of that index (none when out of range) and redraws; the panel is left alone.
  void setTab(int index);
  // Gives the tab of that index a new caption and new pictures (small ones) and redraws; an
  // index out of range changes nothing.
  void changeTitle(int index, const QString& caption);
  // The selected tab's index; -1 when none is marked.
  int selectedTab() const;
  // The tab under a point of the strip; -1 when none.
  int tabAt(const QPoint& point) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void placeTabs();
  bool opened_ = false;
};
