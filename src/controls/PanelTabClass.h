#pragma once
// The view tab strip: a row of tabs drawn from the catalogue's tab pictures, each bound to a page
// of a page panel. A press on a tab selects it and turns its panel to its page; setTab marks a tab
// without touching the panel.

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
  // Builds both pictures for the caption: size code 0 gives 78 x 20 tabs, any other 104 x 30.
  pTabClass& NewTab(const QString& text, PagePanel* panel, int index, int sizeCode);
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

  // Raised first thing when the strip opens: the owner appends its tabs there.
  std::function<void(PanelTabClass*)> Open;
  // Raised first thing on every press of the strip.
  std::function<void(PanelTabClass*)> MouseDown;
  // A double click on a tab, after its first press has turned the panel to the tab's page.
  std::function<void(PanelTabClass*, int tab)> DoubleClick;
  void Event_Open();

  // The tab when a press at (x, y) hits it, else null. Both end columns hit, so the first column
  // of a tab also hits its left neighbour.
  pTabClass* inBounds(pTabClass& tab, int x, int y);
  // Composes the whole strip and shows it.
  void drawTabs();
  // Marks the tab at that position (none when out of range) and redraws; the panel is left alone.
  void setTab(int index);
  // Gives the tab at that position a new caption and new small pictures and redraws; a position
  // out of range changes nothing.
  void changeTitle(int index, const QString& caption);
  QImage getImageOff(const QString& caption, int sizeCode);
  QImage getImageSelected(const QString& caption, int sizeCode);

  // The last marked tab; -1 when none.
  int selectedTab() const;
  // The strip as last composed (what the next paint shows).
  const QImage& lastDrawing() const { return drawing_; }
  // Handles a press at x as the strip does (tests and the double click reuse it); gives the last
  // tab hit, -1 when none.
  int press(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void compose();
  bool opened_ = false;
  QImage drawing_;
};
