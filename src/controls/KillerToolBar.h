#pragma once
// The program's toolbar: a row of named buttons, each with a caption, an enabled and a selected
// (pressed) state and, for a colour button, a swatch. Buttons are drawn plainly as captioned
// cells. The host fills the toolbar in its Open event and answers Action when a button is clicked.

#include <QColor>
#include <QString>
#include <QVector>
#include <QWidget>
#include <functional>

class QMenu;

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
  };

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

 private:
  int indexOf(const QString& name) const;
  int buttonAt(const QPoint& p) const;
  void layoutButtons();

  QVector<Button> buttons_;
  QVector<QRect> rects_;
  int pressed_ = -1;
  int hovered_ = -1;
  bool opened_ = false;
  int paintCount_ = 0;
};
