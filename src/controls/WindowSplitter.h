#pragma once
// The divider between the main window's view panel (before it, on the left) and its list panel
// (after it, on the right). Dragging moves it; docking collapses the list side against the right
// edge. Position is the divider's left edge. SplitterMoved follows every change of position or
// docked state, the program's own Dock, Undock and Position included; a call that changes
// neither raises nothing. The host draws the divider in its Paint event.

#include <QSplitter>
#include <QSplitterHandle>
#include <functional>

class WindowSplitter;

class WindowSplitterHandle : public QSplitterHandle {
 public:
  WindowSplitterHandle(Qt::Orientation orientation, WindowSplitter* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  WindowSplitter* owner_;
};

class WindowSplitter : public QSplitter {
  Q_OBJECT
 public:
  explicit WindowSplitter(QWidget* parent = nullptr);
  ~WindowSplitter() override { blockSignals(true); }

  // Attaches a control to the left (true) or the right side.
  void AddControl(QWidget* control, bool beforeSplitter);

  int Position() const;
  void setPosition(int position);
  int Left() const { return Position(); }
  // Only the list side (before false) docks.
  void Dock(bool before);
  void Undock();
  bool IsDocked() const;
  bool Enabled() const;
  void setEnabled(bool enabled);
  QString HelpTag() const { return helpTag_; }
  void setHelpTag(const QString& tag) { helpTag_ = tag; }

  int DoubleClickAction = 2;  // 2: a double-click docks or undocks; 0: nothing
  int WinStyle = 0;
  // Settings the layout gives; the divider keeps them for whoever asks.
  int MinBeforeArea = -1;
  int MinAfterArea = 0;
  bool CarbonLiveMove = true;
  bool ClassicLiveMove = false;
  bool WinLiveMove = false;
  bool DockBefore = false;
  int DockBeforeSize = 40;
  bool DockAfter = true;
  int DockAfterSize = 40;
  int MacStyle = 3;
  int MacFailStyle = 0;
  int LinuxStyle = 0;

  // Events raised to the host; an unset slot does nothing.
  std::function<void(WindowSplitter*)> Open;
  std::function<void(WindowSplitter*)> InitialPosition;
  std::function<void(WindowSplitter*, int, int)> SplitterMoved;
  std::function<bool(WindowSplitter*, int x, int y)> MouseDown;
  std::function<void(WindowSplitter*, QPainter& g, bool)> Paint;
  std::function<void(WindowSplitter*)> MouseEnter;
  std::function<void(WindowSplitter*)> MouseExit;

  // Raises Open and then InitialPosition, once; the host calls it when its window opens.
  void openAndPlace();
  // The divider's own widget (its drawing, mouse and help tag).
  WindowSplitterHandle* divider() const;

 protected:
  QSplitterHandle* createHandle() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class WindowSplitterHandle;
  void noteMove();
  void applySizes(int position);

  bool opened_ = false;
  int lastPosition_ = -1;
  bool lastDocked_ = false;
  int undockedSide_ = 257;  // width of the list side, divider included, before docking
  QString helpTag_;
};
