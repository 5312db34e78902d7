#pragma once
// The program's toolbar: a row (or column) of entries - buttons with a caption, a help tag, an
// icon, enabled and selected states and, for a colour button, a swatch; spacers; embedded controls.
// Every metric and drawing step goes through its KTBStyle; the bar is composed in gBuffer and the
// paint event copies it. Entries for which the bar is too short go into a "»" menu at its end.
// The context menu switches the view style and opens the customisation window.

#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

#include "controls/KTBStyle.h"

class QMenu;

// One entry a toolbar can show.
struct KTBList {
  QString Name, Caption, HelpTag;
  QImage Icon, IconMask, Icon16, IconMask16;  // masks: null means the icon's own alpha
  bool Visible = true;
  bool Enabled = true;
  bool IsSpace = false;
  bool Selected = false;
  int Index = 0;
  int DefaultIndex = 0;
  bool DefaultVisible = true;
  QMenu* Menu = nullptr;
  QWidget* RectControl = nullptr;
  int DefaultWidth = 0;
  bool Stretch = false;
  bool Sticky = false;  // stays pressed until clicked again
  QColor buttonColor;   // invalid: no swatch
};

class KillerToolBar : public QWidget {
  Q_OBJECT
 public:
  using Button = KTBList;
  // 0 big icons with labels, 1 small icons with labels, 2 big icons, 3 small icons, 4 labels only.
  enum ViewStyle { LargeIconsCaptions = 0, SmallIconsCaptions = 1, LargeIcons = 2, SmallIcons = 3, Captions = 4 };
  static const QStringList& styleNames();

  explicit KillerToolBar(QWidget* parent = nullptr);
  ~KillerToolBar() override;

  // Events raised to the host; an unset slot does nothing.
  std::function<void(KillerToolBar*)> Open;
  std::function<void(KillerToolBar*, const QString& text)> HelpTagText;
  std::function<void(KillerToolBar*, const QString& name, const QString& caption)> Action;
  std::function<void(KillerToolBar*)> MouseEnter;
  std::function<void(KillerToolBar*)> MouseExit;

  // Raises Open once.
  void Event_Open();

  void addButton(const QString& name, const QString& caption);
  // Names the bar and sets its view style, keeping the size its window gave it; a bar without a
  // style gets the program's own.
  void Setup(const QString& name, int viewStyle, bool isPreference, int iconSize);
  // Names and places the bar, with its style; the height follows from the view style.
  void Setup(const QString& name, int left, int top, int width, int barHeight, bool vertical,
             std::shared_ptr<KTBStyle> buttonStyle, int viewStyle, bool isPreference, int iconSize);
  void CreateButton(const QString& name, const QString& caption, const QString& helpTag, const QImage& icon,
                    bool visible, bool enabled, QMenu* menu, bool sticky);
  void CreateSpacer(bool visible);
  // An entry that places a control of the host window in the bar.
  void CreateControl(const QString& name, const QString& caption, const QString& helpTag, bool visible,
                     QWidget* control, bool stretch);
  // 0-4 switch the view style; 5 opens the customisation window.
  void SetToolbarStyle(int style);
  void CustomizeToolbar();
  void SetBarHeight(int barHeight);
  int GetButtonHeight() const;
  int GetAvailableButtonWidth(const KTBList& entry, const QImage& picture, int gap) const;
  int GetAvailableButtonHeight(const KTBList& entry, const QImage& picture, int gap) const;
  // Moves entry from to position to and renumbers Index; throws OutOfBoundsException.
  void ReplaceArrayItem(int from, int to);
  // h + 1 rows from c2 (top) to c1 (row y + h), each from x to x + w.
  void DrawGradient(QPainter& g, int x, int y, int w, int h, const QColor& c1, const QColor& c2);
  // Wraps at spaces to lines under ww, the last on baseline y, each centred in bw.
  void DrawMultiLineText(QPainter& g, const QString& s, int x, int y, int ww, int bw);

  bool UseIcon() const { return useIcon_; }
  bool UseCaption() const { return useCaption_; }
  bool IsDragging() const { return false; }  // every bar is a preference bar: no drag re-ordering

  bool Vertical = false;
  std::shared_ptr<KTBStyle> ButtonStyle;
  QString Name;
  int ToolbarStyle = Captions;
  int DefaultStyle = 0;
  bool IsPreference = false;
  int IconSize = 16;
  bool hasLostFocus = false;
  bool IsSelected = false;
  bool NoCustomize = false;
  bool SmallIcon = false;
  bool resizing = false;
  bool hasMore = false;
  int lastWidth = 0;
  int LastButtonEnd = 0;
  QImage gBuffer;
  QVector<KTBList> ButtonsAvail;
  QVector<KTBButton> ButtonsUsed;

  // The buttons that did not fit, as the "»" menu offers them (names).
  QStringList overflowButtons() const;
  void chooseOverflow(const QString& name);
  void EnableButton(const QString& name, bool enabled, bool refresh);
  bool ButtonEnabled(const QString& name) const;
  void SelectButton(const QString& name, bool selected, bool update);
  bool ButtonSelected(const QString& name) const;
  void setButtonColor(const QString& name, const QColor& color, bool update);
  void setButtonMenu(const QString& name, QMenu* menu);
  // Lays the bar out for its style and size, then redraws it.
  void Update();
  // Composes the buffer and shows it at once.
  void refreshToolbar();
  void PrepareBuffer();
  void PrepareButtons(int x, int y, int w, int h);
  void LostFocus(bool lost);

  int buttonCount() const { return int(ButtonsAvail.size()); }
  QStringList buttonNames() const;
  const KTBList& button(int index) const { return ButtonsAvail[index]; }
  // The laid-out cell of a shown button; empty when hidden, in the overflow menu or unknown.
  QRect buttonRect(const QString& name) const;
  int paintCount() const { return paintCount_; }
  // The context menu as it would pop up (the caller owns it); null when the bar cannot be customised.
  QMenu* makeContextMenu();
  // The overflow arrow's room at the bar's end.
  QRect moreArrowRect();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int indexOf(const QString& name) const;
  int usedAt(const QPoint& p) const;  // laid-out button under p, spacers and controls left out
  void activate(int avail);
  void append(KTBList entry);
  int barLength() const { return Vertical ? height() : width(); }

  QVector<int> overflow_;  // ButtonsAvail indexes
  QVector<bool> fits_;     // per ButtonsUsed
  QMenu* overflowMenu_ = nullptr;
  int pressed_ = -1;  // ButtonsUsed indexes
  int hovered_ = -1;
  bool down_ = false;
  bool opened_ = false;
  bool useIcon_ = false;
  bool useCaption_ = false;
  int paintCount_ = 0;
};
