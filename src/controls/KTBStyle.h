#pragma once
// The look of a toolbar: every metric and every drawing step of KillerToolBar goes through a
// KTBStyle, so one object decides how all the program's bars look. KTBStyleFudge is the only one.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

class KillerToolBar;
class QMenu;
class QPainter;
class QWidget;

// One laid-out entry of a toolbar, in the toolbar's coordinates.
struct KTBButton {
  int x = 0, y = 0, Width = 0, Height = 0;
  QString Name, Caption, HelpTag;
  QImage Icon;      // ARGB32; may be null (nothing is drawn)
  QImage IconMask;  // greyscale: black opaque, white transparent; null: the icon's own alpha
  bool Enabled = true;
  bool Selected = false;
  bool IsSpace = false;
  bool IsDragging = false;
  QMenu* Menu = nullptr;
  QWidget* RectControl = nullptr;
  QColor buttonColor;
  int IndexAvail = -1;  // the entry of ButtonsAvail it shows

  KTBButton() = default;
  // A spacer: named "Space", enabled.
  KTBButton(int x, int y, int width, int height, int indexAvail);
};

class KTBStyle {
 public:
  virtual ~KTBStyle() = default;
  virtual void ToolbarBackground(QPainter& g, KillerToolBar& toolbar) = 0;
  virtual void ButtonNormal(QPainter& g, KTBButton& button, KillerToolBar& toolbar) = 0;
  virtual void ButtonSelected(QPainter& g, KTBButton& button, KillerToolBar& toolbar) = 0;
  virtual void ButtonDisabled(QPainter& g, KTBButton& button, KillerToolBar& toolbar) = 0;
  virtual void ButtonOver(QPainter& g, KTBButton& button, KillerToolBar& toolbar) = 0;
  virtual void ButtonDown(QPainter& g, KTBButton& button, KillerToolBar& toolbar) = 0;
  virtual int GetButtonGap() const = 0;
  virtual int GetSpacerWidth() const = 0;
  virtual void DrawSpacer(QPainter& g, KTBButton& button, KillerToolBar& toolbar) = 0;
  virtual void ButtonDrag(QPainter& g, KTBButton& button, KillerToolBar& toolbar) = 0;
  virtual int GetDropDownWidth() const = 0;
  virtual int GetMoreArrowWidth(QPainter& g) = 0;
  virtual void DrawMoreArrow(QPainter& g, KTBButton& button, KillerToolBar& toolbar) = 0;
  virtual bool GetCaptionsUnder() const = 0;
  virtual void DrawControl(QPainter& g, KTBButton& button, KillerToolBar& toolbar, bool pressed,
                           const QString& state) = 0;
  virtual void updateBackground(QPainter& g, KillerToolBar& toolbar, int left, int width) = 0;
};

class KTBStyleFudge : public KTBStyle {
 public:
  void ToolbarBackground(QPainter& g, KillerToolBar& toolbar) override;
  void ButtonNormal(QPainter& g, KTBButton& button, KillerToolBar& toolbar) override;
  void ButtonSelected(QPainter& g, KTBButton& button, KillerToolBar& toolbar) override;
  void ButtonDisabled(QPainter& g, KTBButton& button, KillerToolBar& toolbar) override;
  void ButtonOver(QPainter& g, KTBButton& button, KillerToolBar& toolbar) override;
  void ButtonDown(QPainter& g, KTBButton& button, KillerToolBar& toolbar) override;
  int GetButtonGap() const override { return 8; }
  int GetSpacerWidth() const override { return 8; }
  void DrawSpacer(QPainter& g, KTBButton& button, KillerToolBar& toolbar) override;
  void ButtonDrag(QPainter& g, KTBButton& button, KillerToolBar& toolbar) override;
  int GetDropDownWidth() const override { return 12; }
  int GetMoreArrowWidth(QPainter& g) override;
  void DrawMoreArrow(QPainter& g, KTBButton& button, KillerToolBar& toolbar) override;
  bool GetCaptionsUnder() const override { return true; }
  void DrawControl(QPainter& g, KTBButton& button, KillerToolBar& toolbar, bool pressed,
                   const QString& state) override;
  void updateBackground(QPainter& g, KillerToolBar& toolbar, int left, int width) override;

  // The 16 x 16 swatch of a colour button: a bold "A" over a colour bar, or a framed square.
  QImage createColorPic(QColor colour, bool enabled, bool withLetter);
  // Keeps factor of each channel.
  static void DarkenColorByPercent(double factor, QColor& colour);

  // Shared pixel helpers (also used by the toolbar and the status bar).
  // "System" at a pixel size.
  static QFont systemFont(int size, bool bold = false);
  // A one-pixel line including both ends, without anti-aliasing.
  static void line(QPainter& g, int x1, int y1, int x2, int y2, const QColor& colour);
  // The icon with its mask applied: grey m becomes alpha 255 - m.
  static QImage masked(const QImage& icon, const QImage& mask);

 private:
  void ButtonBackground(QPainter& g, KTBButton& button, KillerToolBar& toolbar, const QString& state);
  void DrawButton(QPainter& g, KTBButton& button, KillerToolBar& toolbar, const QImage& picture, bool pressed,
                  const QString& state);
  // Background, text settings, face: the common steps of a state.
  void drawState(QPainter& g, KTBButton& button, KillerToolBar& toolbar, const QString& bgState,
                 const QColor& textColour, const QImage& picture, bool pressed, const QString& faceState);
  static QImage washed(const KTBButton& button, const QColor& wash);
};
