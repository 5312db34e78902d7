#pragma once
// The program's toolbar: a row of named buttons, each with a caption, a help tag, an icon, an
// enabled and a selected (pressed) state and, for a colour button, a swatch; spacers leave gaps
// between groups. It shows icons, captions or both, and buttons for which the bar is too narrow go
// into a "»" menu at its right end. The host fills the toolbar in its Open event and answers
// Action when a button is clicked or chosen.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class QMenu;

// The drawing style a toolbar's buttons follow.
class KTBStyle {
 public:
  virtual ~KTBStyle() = default;
};
// The style of the program's own toolbars.
class KTBStyleFudge : public KTBStyle {};

class KillerToolBar : public QWidget {
  Q_OBJECT
 public:
  struct Button {
    QString name;
    QString caption;
    bool enabled = true;
    bool selected = false;
    QColor swatch;  // invalid: no swatch
    QMenu* menu = nullptr;
    QString helpTag;
    QImage icon;          // null: the caption shows instead
    bool sticky = false;  // stays pressed until clicked again
    bool isSpace = false;
    bool visible = true;
    QWidget* control = nullptr;  // a control item: the widget placed in the bar
  };
  // How buttons show: 0 large icons with captions, 1 small icons with captions, 2 large icons,
  // 3 small icons, 4 captions only.
  enum ViewStyle { LargeIconsCaptions = 0, SmallIconsCaptions = 1, LargeIcons = 2, SmallIcons = 3, Captions = 4 };

  explicit KillerToolBar(QWidget* parent = nullptr);

  // Events raised to the host; an unset slot does nothing.
  std::function<void(KillerToolBar*)> Open;
  std::function<void(KillerToolBar*, const QString& text)> HelpTagText;
  std::function<void(KillerToolBar*, const QString& name, const QString& caption)> Action;
  std::function<void(KillerToolBar*)> MouseEnter;
  std::function<void(KillerToolBar*)> MouseExit;

  // Raises Open once.
  void Event_Open();

  void addButton(const QString& name, const QString& caption);
  // Names the bar and sets how it shows its buttons. With isPreference a click on an enabled
  // sticky button flips its selected state before Action is raised.
  void Setup(const QString& name, int viewStyle, bool isPreference, int iconSize);
  // Appends a button; a sticky one stays pressed until clicked again.
  void CreateButton(const QString& name, const QString& caption, const QString& helpTag, const QImage& icon,
                    bool visible, bool enabled, QMenu* menu, bool sticky);
  // Appends a gap between two groups of buttons.
  void CreateSpacer(bool visible);
  // Names and places the bar, with its button style; a horizontal bar named "Main Toolbar" is
  // 36 pixels high.
  void Setup(const QString& name, int left, int top, int width, int barHeight, bool vertical,
             std::shared_ptr<KTBStyle> buttonStyle, int viewStyle, bool isPreference, int iconSize);
  void SetBarHeight(int barHeight);
  // Appends an item that places a control of the host window in the bar (hidden until placed).
  void CreateControl(const QString& name, const QString& caption, const QString& helpTag, bool visible,
                     QWidget* control, bool stretch);
  bool Vertical = false;
  std::shared_ptr<KTBStyle> ButtonStyle;
  QString Name;
  int ViewStyleValue = Captions;
  bool IsPreference = false;
  int IconSize = 16;
  // The buttons that did not fit, as the "»" menu offers them (names).
  QStringList overflowButtons() const;
  // Chooses a button from the "»" menu, as a person's choice does.
  void chooseOverflow(const QString& name);
  // Sets the enabled state of the first button of that name; redraws at once when asked and it changed.
  void EnableButton(const QString& name, bool enabled, bool refresh);
  bool ButtonEnabled(const QString& name) const;
  // Sets the selected state of the first button of that name; update lays out and redraws at once.
  void SelectButton(const QString& name, bool selected, bool update);
  bool ButtonSelected(const QString& name) const;
  void setButtonColor(const QString& name, const QColor& color, bool update);
  void setButtonMenu(const QString& name, QMenu* menu);
  // Lays the toolbar out again and redraws it.
  void Update();
  // The owner window is inactive (true) or active again; redraws.
  void LostFocus(bool lost);

  bool hasLostFocus = false;
  bool IsSelected = false;
  bool NoCustomize = false;
  bool SmallIcon = false;
  bool resizing = false;

  int buttonCount() const { return int(buttons_.size()); }
  // The buttons, spacers left out, by name in their order.
  QStringList buttonNames() const;
  const Button& button(int index) const { return buttons_[index]; }
  // The cell of a button in the toolbar's coordinates; empty when there is no such button.
  QRect buttonRect(const QString& name) const;
  // How often the toolbar drew itself; tests use it to see whether a change redrew at once.
  int paintCount() const { return paintCount_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  int indexOf(const QString& name) const;
  int buttonAt(const QPoint& p) const;
  void layoutButtons();
  // A click or a choice on an enabled button: sticky flip, then Action.
  void activate(int index);
  QRect overflowRect() const;

  QVector<Button> buttons_;
  QVector<QRect> rects_;
  QVector<int> overflow_;
  QMenu* overflowMenu_ = nullptr;
  int pressed_ = -1;
  int hovered_ = -1;
  bool opened_ = false;
  int paintCount_ = 0;
};
