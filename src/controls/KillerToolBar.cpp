#include "controls/KillerToolBar.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>

KillerToolBar::KillerToolBar(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
}

void KillerToolBar::Event_Open() {
  if (opened_) return;
  opened_ = true;
  if (Open) Open(this);
  layoutButtons();
}

void KillerToolBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Event_Open();
}

void KillerToolBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  layoutButtons();
}

void KillerToolBar::addButton(const QString& name, const QString& caption) {
  Button b;
  b.name = name;
  b.caption = caption;
  b.helpTag = caption;
  buttons_.append(b);
  layoutButtons();
}

void KillerToolBar::Setup(const QString& name, int viewStyle, bool isPreference, int iconSize) {
  Name = name;
  ViewStyleValue = viewStyle >= 1 && viewStyle <= 4 ? viewStyle : LargeIconsCaptions;
  IsPreference = isPreference;
  IconSize = iconSize > 0 ? iconSize : 16;
  layoutButtons();
}

void KillerToolBar::CreateButton(const QString& name, const QString& caption, const QString& helpTag,
                                 const QImage& icon, bool visible, bool enabled, QMenu* menu, bool sticky) {
  Button b;
  b.name = name;
  b.caption = caption;
  b.helpTag = helpTag;
  b.icon = icon;
  b.visible = visible;
  b.enabled = enabled;
  b.menu = menu;
  b.sticky = sticky;
  buttons_.append(b);
  layoutButtons();
}

void KillerToolBar::Setup(const QString& name, int left, int top, int width, int barHeight, bool vertical,
                          std::shared_ptr<KTBStyle> buttonStyle, int viewStyle, bool isPreference, int iconSize) {
  Vertical = vertical;
  ButtonStyle = std::move(buttonStyle);
  setGeometry(left, top, width, height());
  Setup(name, viewStyle, isPreference, iconSize);
  SetBarHeight(barHeight);
}

void KillerToolBar::SetBarHeight(int barHeight) {
  int h = barHeight;
  if (!Vertical) {
    h = ViewStyleValue == SmallIcons || ViewStyleValue == Captions ? 26 : (ViewStyleValue == LargeIcons ? 34 : 48);
    if (Name == QLatin1String("Main Toolbar")) h = 36;
  }
  resize(width(), std::max(h, 1));
}

void KillerToolBar::CreateControl(const QString& name, const QString& caption, const QString& helpTag, bool visible,
                                  QWidget* control, bool) {
  if (control) {
    control->setParent(this);
    control->hide();
  }
  Button b;
  b.name = name;
  b.caption = caption;
  b.helpTag = helpTag;
  b.visible = visible;
  b.control = control;
  buttons_.append(b);
  layoutButtons();
}

void KillerToolBar::CreateSpacer(bool visible) {
  Button b;
  b.isSpace = true;
  b.caption = QStringLiteral("----");
  b.visible = visible;
  buttons_.append(b);
  layoutButtons();
}

QStringList KillerToolBar::buttonNames() const {
  QStringList names;
  for (const Button& b : buttons_)
    if (!b.isSpace) names.append(b.name);
  return names;
}

QStringList KillerToolBar::overflowButtons() const {
  QStringList names;
  for (int i : overflow_) names.append(buttons_[i].name);
  return names;
}

void KillerToolBar::chooseOverflow(const QString& name) {
  for (int i : overflow_)
    if (buttons_[i].name == name && buttons_[i].enabled) activate(i);
}

void KillerToolBar::activate(int i) {
  Button& b = buttons_[i];
  if (b.sticky && IsPreference) {
    b.selected = !b.selected;
    repaint();
  }
  if (Action) Action(this, b.name, b.caption);
}

int KillerToolBar::indexOf(const QString& name) const {
  for (int i = 0; i < buttons_.size(); ++i)
    if (buttons_[i].name == name) return i;
  return -1;
}

void KillerToolBar::EnableButton(const QString& name, bool enabled, bool refresh) {
  const int i = indexOf(name);
  if (i < 0 || buttons_[i].enabled == enabled) return;
  buttons_[i].enabled = enabled;
  if (refresh) repaint();
}

bool KillerToolBar::ButtonEnabled(const QString& name) const {
  const int i = indexOf(name);
  return i >= 0 && buttons_[i].enabled;
}

void KillerToolBar::SelectButton(const QString& name, bool selected, bool update) {
  const int i = indexOf(name);
  if (i < 0) return;
  buttons_[i].selected = selected;
  if (update) Update();
}

bool KillerToolBar::ButtonSelected(const QString& name) const {
  const int i = indexOf(name);
  return i >= 0 && buttons_[i].selected;
}

void KillerToolBar::setButtonColor(const QString& name, const QColor& color, bool update) {
  const int i = indexOf(name);
  if (i < 0) return;
  buttons_[i].swatch = color;
  if (update) repaint();
}

void KillerToolBar::setButtonMenu(const QString& name, QMenu* menu) {
  const int i = indexOf(name);
  if (i >= 0) buttons_[i].menu = menu;
}

void KillerToolBar::Update() {
  layoutButtons();
  repaint();
}

void KillerToolBar::LostFocus(bool lost) {
  hasLostFocus = lost;
  update();
}

QRect KillerToolBar::buttonRect(const QString& name) const {
  const int i = indexOf(name);
  return i >= 0 && i < rects_.size() ? rects_[i] : QRect();
}

QRect KillerToolBar::overflowRect() const {
  return overflow_.isEmpty() ? QRect() : QRect(width() - 18, 3, 16, std::max(height() - 6, 10));
}

void KillerToolBar::layoutButtons() {
  rects_.clear();
  overflow_.clear();
  const QFontMetrics fm(font());
  const bool icons = ViewStyleValue != Captions;
  const bool captions = ViewStyleValue == Captions || ViewStyleValue == LargeIconsCaptions ||
                        ViewStyleValue == SmallIconsCaptions;
  const int cellHeight = std::max(height() - 6, 10);
  int x = 4;
  for (const Button& b : buttons_) {
    if (!b.visible) {
      rects_.append(QRect());
      continue;
    }
    int w = 0;
    if (b.isSpace) {
      w = 8;
    } else if (b.control) {
      w = std::max(b.control->sizeHint().width(), 20);
    } else {
      const bool drawsIcon = icons && (!b.icon.isNull() || b.swatch.isValid());
      const bool drawsCaption = captions || !drawsIcon;
      if (drawsIcon) w = std::max(w, IconSize + 8);
      if (drawsCaption) w = std::max(w, fm.horizontalAdvance(b.caption) + (b.swatch.isValid() && !drawsIcon ? 26 : 14));
    }
    rects_.append(QRect(x, 3, w, cellHeight));
    x += w + 3;
  }
  // What does not fit goes into the "»" menu, which takes the end of the bar.
  if (x > width() && width() > 0) {
    const int room = width() - 22;
    for (int i = 0; i < rects_.size(); ++i) {
      if (rects_[i].isNull() || rects_[i].right() < room) continue;
      if (!buttons_[i].isSpace && !buttons_[i].control) overflow_.append(i);
      rects_[i] = QRect();
    }
  }
  // Control items sit in their cells, centred on the bar's middle.
  for (int i = 0; i < buttons_.size(); ++i) {
    QWidget* c = buttons_[i].control;
    if (!c) continue;
    if (rects_[i].isNull()) {
      c->hide();
      continue;
    }
    const int h = std::min(c->sizeHint().height(), cellHeight);
    c->setGeometry(rects_[i].x(), 3 + (cellHeight - h) / 2, rects_[i].width(), h);
    c->show();
    c->raise();
  }
}

int KillerToolBar::buttonAt(const QPoint& p) const {
  for (int i = 0; i < rects_.size(); ++i)
    if (!buttons_[i].isSpace && !buttons_[i].control && rects_[i].contains(p)) return i;
  return -1;
}

void KillerToolBar::paintEvent(QPaintEvent*) {
  ++paintCount_;
  if (rects_.size() != buttons_.size()) layoutButtons();
  QPainter p(this);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  const QPalette pal = palette();
  QLinearGradient bg(0, 0, 0, height());
  bg.setColorAt(0, hasLostFocus ? QColor(236, 236, 236) : QColor(226, 230, 236));
  bg.setColorAt(1, hasLostFocus ? QColor(224, 224, 224) : QColor(196, 203, 212));
  p.fillRect(rect(), bg);
  p.setPen(QColor(150, 150, 150));
  p.drawLine(0, height() - 1, width(), height() - 1);
  const bool captions = ViewStyleValue == Captions || ViewStyleValue == LargeIconsCaptions ||
                        ViewStyleValue == SmallIconsCaptions;
  for (int i = 0; i < buttons_.size(); ++i) {
    const Button& b = buttons_[i];
    if (b.isSpace || b.control || rects_[i].isNull()) continue;
    const QRect r = rects_[i].adjusted(0, 0, -1, -1);
    if (b.selected || (i == pressed_ && b.enabled)) {
      p.fillRect(r, QColor(170, 182, 198));
      p.setPen(QColor(110, 120, 135));
      p.drawRect(r);
    } else if (i == hovered_ && b.enabled) {
      p.setPen(QColor(150, 160, 175));
      p.drawRect(r);
    }
    const bool enabled = b.enabled && !hasLostFocus;
    const bool drawsIcon = ViewStyleValue != Captions && (!b.icon.isNull() || b.swatch.isValid());
    QRect text = r;
    if (drawsIcon) {
      const QRect iconRect(r.center().x() - IconSize / 2 + 1, r.top() + (captions ? 2 : (r.height() - IconSize) / 2 + 1),
                           IconSize, IconSize);
      if (!b.icon.isNull()) {
        p.setOpacity(enabled ? 1.0 : 0.35);
        p.drawImage(iconRect, b.icon);
        p.setOpacity(1.0);
      }
      if (b.swatch.isValid()) {
        // A disabled colour button shows grey in place of its colour.
        const QColor shown = b.enabled ? b.swatch : QColor(128, 128, 128);
        if (b.name == QLatin1String("color"))
          p.fillRect(QRect(iconRect.left() + 2, iconRect.bottom() - 3, IconSize - 4, 4), shown);
        else if (b.icon.isNull())
          p.fillRect(iconRect.adjusted(1, 1, -1, -1), shown);
      }
      text.setTop(iconRect.bottom() + 1);
    } else if (b.swatch.isValid()) {
      p.fillRect(QRect(r.left() + 5, r.center().y() - 5, 11, 11), b.enabled ? b.swatch : QColor(128, 128, 128));
      text.setLeft(r.left() + 12);
    }
    if (captions || !drawsIcon) {
      p.setPen(enabled ? pal.color(QPalette::WindowText) : QColor(150, 150, 150));
      p.drawText(text, Qt::AlignCenter, b.caption);
    }
  }
  if (!overflow_.isEmpty()) {
    p.setPen(pal.color(QPalette::WindowText));
    p.drawText(overflowRect(), Qt::AlignCenter, QStringLiteral("\u00BB"));
  }
}

void KillerToolBar::mousePressEvent(QMouseEvent* event) {
  if (overflowRect().contains(event->position().toPoint())) {
    if (!overflowMenu_) overflowMenu_ = new QMenu(this);
    overflowMenu_->clear();
    for (int i : overflow_) {
      QAction* a = overflowMenu_->addAction(buttons_[i].caption);
      a->setEnabled(buttons_[i].enabled);
      const QString name = buttons_[i].name;
      connect(a, &QAction::triggered, this, [this, name] { chooseOverflow(name); });
    }
    overflowMenu_->popup(mapToGlobal(overflowRect().bottomLeft()));
    return;
  }
  pressed_ = buttonAt(event->position().toPoint());
  if (pressed_ >= 0 && buttons_[pressed_].enabled && buttons_[pressed_].menu) {
    const QRect cell = rects_[pressed_];
    pressed_ = -1;
    buttons_[buttonAt(cell.center())].menu->popup(mapToGlobal(cell.bottomLeft()));
    return;
  }
  update();
}

void KillerToolBar::mouseReleaseEvent(QMouseEvent* event) {
  const int i = buttonAt(event->position().toPoint());
  const int was = pressed_;
  pressed_ = -1;
  update();
  if (i >= 0 && i == was && buttons_[i].enabled) activate(i);
}

void KillerToolBar::mouseMoveEvent(QMouseEvent* event) {
  const int i = buttonAt(event->position().toPoint());
  if (i == hovered_) return;
  hovered_ = i;
  update();
  if (HelpTagText) HelpTagText(this, i >= 0 ? buttons_[i].helpTag : QString());
}

void KillerToolBar::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (MouseEnter) MouseEnter(this);
}

void KillerToolBar::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  hovered_ = -1;
  update();
  if (MouseExit) MouseExit(this);
}
