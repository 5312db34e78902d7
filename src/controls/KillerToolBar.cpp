#include "controls/KillerToolBar.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QtDebug>
#include <cmath>

#include "controls/KTBWindow.h"
#include "platform/RuntimeException.h"

namespace {

int cut(double v) { return int(std::trunc(v)); }

QImage blankPicture() {
  QImage p(1, 1, QImage::Format_ARGB32);
  p.fill(Qt::transparent);
  return p;
}

QFontMetrics system11() { return QFontMetrics(KTBStyleFudge::systemFont(11)); }

}  // namespace

const QStringList& KillerToolBar::styleNames() {
  static const QStringList names{QStringLiteral("Big Icons with Labels"), QStringLiteral("Small Icons with Labels"),
                                 QStringLiteral("Big Icons"), QStringLiteral("Small Icons"),
                                 QStringLiteral("Labels Only")};
  return names;
}

KillerToolBar::KillerToolBar(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(false);
  setAttribute(Qt::WA_OpaquePaintEvent);
  ButtonStyle = std::make_shared<KTBStyleFudge>();  // a bar is never drawn without a style
  SetToolbarStyle(Captions);
}

KillerToolBar::~KillerToolBar() = default;

void KillerToolBar::Event_Open() {
  if (opened_) return;
  opened_ = true;
  if (Open) Open(this);
  Update();
}

void KillerToolBar::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Event_Open();
}

void KillerToolBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Update();
}

void KillerToolBar::append(KTBList entry) {
  entry.Index = entry.DefaultIndex = int(ButtonsAvail.size());
  entry.DefaultVisible = entry.Visible;
  ButtonsAvail.append(entry);
  Update();
}

void KillerToolBar::addButton(const QString& name, const QString& caption) {
  KTBList b;
  b.Name = name;
  b.Caption = caption;
  b.HelpTag = caption;
  append(b);
}

void KillerToolBar::Setup(const QString& name, int viewStyle, bool isPreference, int iconSize) {
  TW_TRAIL("KToolbar.Setup");
  Name = name;
  if (!ButtonStyle) ButtonStyle = std::make_shared<KTBStyleFudge>();
  DefaultStyle = viewStyle >= 1 && viewStyle <= 4 ? viewStyle : 0;
  IsPreference = isPreference;
  IconSize = iconSize > 0 ? iconSize : 16;
  SetToolbarStyle(DefaultStyle);
}

void KillerToolBar::Setup(const QString& name, int left, int top, int width, int barHeight, bool vertical,
                          std::shared_ptr<KTBStyle> buttonStyle, int viewStyle, bool isPreference, int iconSize) {
  TW_TRAIL("KToolbar.Setup");
  Vertical = vertical;
  ButtonStyle = std::move(buttonStyle);
  setGeometry(left, top, width, height());
  Setup(name, viewStyle, isPreference, iconSize);
  SetBarHeight(barHeight);
}

void KillerToolBar::CreateButton(const QString& name, const QString& caption, const QString& helpTag,
                                 const QImage& icon, bool visible, bool enabled, QMenu* menu, bool sticky) {
  KTBList b;
  b.Name = name;
  b.Caption = caption;
  b.HelpTag = helpTag;
  b.Icon = icon.isNull() ? QImage() : icon.convertToFormat(QImage::Format_ARGB32);
  b.Icon16 = b.Icon.isNull() || b.Icon.width() == 16
                 ? b.Icon
                 : b.Icon.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  b.Visible = visible;
  b.Enabled = enabled;
  b.Menu = menu;
  b.Sticky = sticky;
  append(b);
}

void KillerToolBar::CreateSpacer(bool visible) {
  KTBList b;
  b.Caption = QStringLiteral("----");
  b.Icon = b.IconMask = b.Icon16 = b.IconMask16 = blankPicture();
  b.Visible = visible;
  b.IsSpace = true;
  append(b);
}

void KillerToolBar::CreateControl(const QString& name, const QString& caption, const QString& helpTag, bool visible,
                                  QWidget* control, bool stretch) {
  if (control) {
    control->setParent(this);
    control->hide();
  }
  KTBList b;
  b.Name = name;
  b.Caption = caption;
  b.HelpTag = helpTag;
  b.Icon = b.IconMask = b.Icon16 = b.IconMask16 = blankPicture();
  b.Visible = visible;
  b.RectControl = control;
  b.Stretch = stretch;
  b.DefaultWidth = control ? control->sizeHint().width() : 0;
  append(b);
}

void KillerToolBar::SetToolbarStyle(int style) {
  TW_TRAIL("KToolbar.SetToolbarStyle");
  if (style == 5) {
    CustomizeToolbar();
    return;
  }
  if (style < 0 || style > 4) return;
  useCaption_ = style <= 1;
  useIcon_ = style <= 3;
  SmallIcon = style == 1 || style == 3;
  ToolbarStyle = style;
  hovered_ = pressed_ = -1;
  Update();
}

void KillerToolBar::CustomizeToolbar() {
  TW_TRAIL("KToolbar.CustomizeToolbar");
  auto* w = new KTBWindow(window());
  w->setWindowTitle(QStringLiteral("Customize ") + Name);
  w->Owner = this;
  {
    // Adding rows selects none in the original popup: the first row must not restyle the bar.
    const QSignalBlocker quiet(w->ToolBarStyle);
    for (const QString& s : styleNames()) w->ToolBarStyle->addItem(s);
    w->ToolBarStyle->setCurrentIndex(-1);
  }
  w->ToolBarStyle->setCurrentIndex(ToolbarStyle);
  w->Initialize();
  w->show();
}

void KillerToolBar::SetBarHeight(int barHeight) {
  int h = barHeight;
  if (!Vertical) {
    const int gap = ButtonStyle ? ButtonStyle->GetButtonGap() : 8;
    const bool under = ButtonStyle ? ButtonStyle->GetCaptionsUnder() : true;
    const int bh = GetButtonHeight();
    if (!UseIcon())
      h = 3 * gap - 3;
    else if (SmallIcon)
      h = gap + 16;
    else if (under && UseCaption())
      h = cut(bh + 1.5 * gap + QFontMetrics(KTBStyleFudge::systemFont(11)).height() - 1);
    else if (under)
      h = bh + 2 * gap - 3;
    else
      h = bh + gap;
    if (Name.compare(QLatin1String("Bottom toolbar"), Qt::CaseInsensitive) == 0) h += 1;
    if (Name.compare(QLatin1String("Main Toolbar"), Qt::CaseInsensitive) == 0) h = 36;
  }
  resize(width(), std::max(h, 1));
}

int KillerToolBar::GetButtonHeight() const {
  int h = 0;
  for (const KTBList& e : ButtonsAvail) h = std::max(h, e.Icon.height());
  return h;
}

int KillerToolBar::GetAvailableButtonWidth(const KTBList& entry, const QImage& picture, int gap) const {
  const QFontMetrics fm = system11();
  const int cap = fm.horizontalAdvance(entry.Caption);
  const bool under = ButtonStyle ? ButtonStyle->GetCaptionsUnder() : true;
  int w;
  if (entry.RectControl) {
    const int cw = entry.DefaultWidth > 0 ? entry.DefaultWidth : entry.RectControl->sizeHint().width();
    if (!UseIcon())
      w = cap + 2 * gap;
    else if (UseCaption() && SmallIcon)
      w = 3 * gap + cap + cw;
    else
      w = std::max(cw, UseCaption() ? cap : 0) + 2 * gap;
  } else if (UseIcon() && UseCaption() && !SmallIcon && under) {
    w = std::max(cap, picture.width()) + 3 * gap;
  } else if (UseIcon() && UseCaption()) {
    w = cut(picture.width() + 1.5 * gap + cap + gap);
  } else if (UseIcon()) {
    w = picture.width() + 2 * gap;
  } else {
    w = cap + 2 * gap;
  }
  if (entry.Menu && ButtonStyle) w += ButtonStyle->GetDropDownWidth();
  return w;
}

int KillerToolBar::GetAvailableButtonHeight(const KTBList& entry, const QImage& picture, int gap) const {
  const int sg = ButtonStyle ? ButtonStyle->GetButtonGap() : 8;
  const int line = system11().height();
  if (entry.RectControl) return entry.RectControl->sizeHint().height() + 2 * gap + (UseCaption() ? line : 0);
  if (!UseIcon()) return 3 * gap - 3;
  if (SmallIcon) return UseCaption() ? std::max(gap + 16, line + gap) : gap + 16;
  if (UseCaption()) return cut(picture.height() + 1.5 * gap + line - 1);
  return GetButtonHeight() + 2 * sg - 3;
}

void KillerToolBar::ReplaceArrayItem(int from, int to) {
  TW_TRAIL("KToolbar.ReplaceArrayItem");
  const int n = int(ButtonsAvail.size());
  if (from < 0 || from >= n || to < 0 || to >= n)
    throw platform::OutOfBoundsException(QStringLiteral("Out of bounds: %1 to %2 of %3").arg(from).arg(to).arg(n));
  KTBList e = ButtonsAvail.takeAt(from);
  ButtonsAvail.insert(to, e);
  for (int i = 0; i < ButtonsAvail.size(); ++i) ButtonsAvail[i].Index = i;
}

void KillerToolBar::DrawGradient(QPainter& g, int x, int y, int w, int h, const QColor& c1, const QColor& c2) {
  for (int k = 0; k <= h; ++k) {
    const double r = h == 0 ? 0 : double(k) / h;  // a flat bar has one row in the top colour
    auto mix = [&](int a, int b) { return cut(a * (1 - r) + b * r); };
    KTBStyleFudge::line(g, x, y + k, x + w, y + k,
                        QColor(mix(c2.red(), c1.red()), mix(c2.green(), c1.green()), mix(c2.blue(), c1.blue())));
  }
}

void KillerToolBar::DrawMultiLineText(QPainter& g, const QString& s, int x, int y, int ww, int bw) {
  const QFontMetrics fm(g.font());
  QStringList lines;
  QString current;
  for (const QString& word : s.split(QLatin1Char(' '))) {
    const QString candidate = current + QLatin1Char(' ') + word;
    if (fm.horizontalAdvance(candidate) < ww) {
      current = candidate;
    } else {
      if (!current.trimmed().isEmpty()) lines << current.trimmed();
      current = word;
    }
  }
  if (!current.trimmed().isEmpty()) lines << current.trimmed();
  int baseline = y;
  for (int i = int(lines.size()) - 1; i >= 0; --i) {
    g.drawText(x + cut((bw - fm.horizontalAdvance(lines[i])) / 2.0), baseline, lines[i]);
    baseline -= fm.boundingRect(QRect(0, 0, std::max(ww, 1), 10000), Qt::TextWordWrap, lines[i]).height();
  }
}

void KillerToolBar::Update() {
  TW_TRAIL("KToolbar.Update");
  ButtonsUsed.clear();
  const int gap = ButtonStyle && Name == QLatin1String("Character Toolbar") ? ButtonStyle->GetButtonGap() : 7;
  const int spacer = ButtonStyle ? ButtonStyle->GetSpacerWidth() : 8;
  int pos = 0;
  int stretchUsed = -1;
  for (int i = 0; i < ButtonsAvail.size(); ++i) {
    const KTBList& e = ButtonsAvail[i];
    if (!e.Visible) {
      if (e.RectControl) e.RectControl->hide();
      continue;
    }
    KTBButton b;
    if (e.IsSpace) {
      b = Vertical ? KTBButton(0, pos, width(), spacer, i) : KTBButton(pos, 0, spacer, height(), i);
    } else {
      b.Name = e.Name;
      b.Caption = e.Caption;
      b.HelpTag = e.HelpTag;
      b.Icon = SmallIcon ? e.Icon16 : e.Icon;
      b.IconMask = SmallIcon ? e.IconMask16 : e.IconMask;
      b.Enabled = e.Enabled;
      b.Selected = e.Selected;
      b.Menu = e.Menu;
      b.RectControl = e.RectControl;
      b.buttonColor = e.buttonColor;
      b.IndexAvail = i;
      if (Vertical) {
        b.x = 0;
        b.y = pos;
        b.Width = width();
        b.Height = GetAvailableButtonHeight(e, b.Icon, gap);
      } else {
        b.x = pos;
        b.y = 0;
        b.Width = GetAvailableButtonWidth(e, b.Icon, gap);
        b.Height = height();
      }
      if (e.Stretch && e.RectControl) stretchUsed = int(ButtonsUsed.size());
    }
    pos += Vertical ? b.Height : b.Width;
    ButtonsUsed.append(b);
  }
  // The stretchable control takes what the bar has left over.
  if (stretchUsed >= 0 && !Vertical && pos < width()) {
    const int extra = width() - pos;
    ButtonsUsed[stretchUsed].Width += extra;
    for (int k = stretchUsed + 1; k < ButtonsUsed.size(); ++k) ButtonsUsed[k].x += extra;
  }
  if (pressed_ >= ButtonsUsed.size()) pressed_ = -1;
  if (hovered_ >= ButtonsUsed.size()) hovered_ = -1;
  refreshToolbar();
}

void KillerToolBar::refreshToolbar() {
  TW_TRAIL("KToolbar.RefreshToolbar");
  PrepareBuffer();
  PrepareButtons(0, 0, width(), height());
  if (!ButtonsUsed.isEmpty()) {
    const KTBButton& last = ButtonsUsed.last();
    LastButtonEnd = Vertical ? last.y + last.Height : last.x + last.Width;
  }
  if (isVisible()) repaint();
}

void KillerToolBar::PrepareBuffer() {
  const QSize size(std::max(width(), 1), std::max(height(), 1));
  if (gBuffer.size() != size) {
    gBuffer = QImage(size, QImage::Format_ARGB32);
    if (gBuffer.isNull()) {
      // Out of memory for the picture: this paint is skipped, the program goes on.
      qWarning("KillerToolBar: no %dx%d buffer picture, paint skipped", size.width(), size.height());
      return;
    }
  }
  gBuffer.fill(Qt::white);
  if (ButtonStyle) {
    QPainter g(&gBuffer);
    ButtonStyle->ToolbarBackground(g, *this);
  }
  lastWidth = width();
}

void KillerToolBar::PrepareButtons(int, int, int, int) {
  overflow_.clear();
  fits_.fill(false, ButtonsUsed.size());
  if (gBuffer.isNull() || !ButtonStyle) return;
  QPainter g(&gBuffer);
  const int length = barLength();
  int end = 0;
  for (const KTBButton& b : ButtonsUsed) end = Vertical ? b.y + b.Height : b.x + b.Width;
  hasMore = end > length;
  int room = length - (hasMore ? ButtonStyle->GetMoreArrowWidth(g) : 0);
  for (int i = 0; i < ButtonsUsed.size(); ++i) {
    KTBButton& b = ButtonsUsed[i];
    const int bEnd = Vertical ? b.y + b.Height : b.x + b.Width;
    if (bEnd > room) {
      if (b.RectControl) b.RectControl->hide();
      if (!b.IsSpace && !b.RectControl) overflow_.append(b.IndexAvail);
      // Once one entry goes to the menu, every later one goes too.
      room = -1;
      continue;
    }
    fits_[i] = true;
    if (b.RectControl && UseIcon() && !b.RectControl->isVisible()) b.RectControl->show();
    if (i == pressed_ && down_ && b.Enabled && !hasLostFocus)
      ButtonStyle->ButtonDown(g, b, *this);
    else if (i == hovered_ && !b.IsSpace && b.Enabled && !hasLostFocus)
      ButtonStyle->ButtonOver(g, b, *this);
    else if (b.IsSpace)
      ButtonStyle->DrawSpacer(g, b, *this);
    else if (hasLostFocus || !b.Enabled)
      ButtonStyle->ButtonDisabled(g, b, *this);
    else if (b.Selected)
      ButtonStyle->ButtonSelected(g, b, *this);
    else
      ButtonStyle->ButtonNormal(g, b, *this);
  }
  if (hasMore && !ButtonsUsed.isEmpty()) ButtonStyle->DrawMoreArrow(g, ButtonsUsed.first(), *this);
  if (!UseIcon())
    for (const KTBButton& b : ButtonsUsed)
      if (b.RectControl) b.RectControl->hide();  // drawn as a labelled button
}

void KillerToolBar::paintEvent(QPaintEvent*) {
  ++paintCount_;
  QPainter p(this);
  if (gBuffer.size() != QSize(std::max(width(), 1), std::max(height(), 1))) {
    if (resizing && !gBuffer.isNull() && ButtonStyle) {
      // Only the uncovered strip gets the bar's background until the resize ends.
      QImage strip(std::max(width() - lastWidth, 1), std::max(height(), 1), QImage::Format_ARGB32);
      strip.fill(Qt::white);
      {
        QPainter s(&strip);
        ButtonStyle->updateBackground(s, *this, 0, strip.width());
      }
      p.drawImage(0, 0, gBuffer);
      p.drawImage(lastWidth, 0, strip);
      return;
    }
    PrepareBuffer();
    PrepareButtons(0, 0, width(), height());
  }
  if (!gBuffer.isNull()) p.drawImage(0, 0, gBuffer);
}

QStringList KillerToolBar::buttonNames() const {
  QStringList names;
  for (const KTBList& b : ButtonsAvail)
    if (!b.IsSpace) names.append(b.Name);
  return names;
}

QStringList KillerToolBar::overflowButtons() const {
  QStringList names;
  for (int i : overflow_) names.append(ButtonsAvail[i].Name);
  return names;
}

void KillerToolBar::chooseOverflow(const QString& name) {
  for (int i : overflow_)
    if (ButtonsAvail[i].Name == name && ButtonsAvail[i].Enabled) {
      activate(i);
      return;
    }
}

void KillerToolBar::activate(int i) {
  KTBList& b = ButtonsAvail[i];
  if (b.Sticky && IsPreference) {
    b.Selected = !b.Selected;
    Update();
  }
  if (Action) Action(this, b.Name, b.Caption);
}

int KillerToolBar::indexOf(const QString& name) const {
  for (int i = 0; i < ButtonsAvail.size(); ++i)
    if (ButtonsAvail[i].Name == name) return i;
  return -1;
}

void KillerToolBar::EnableButton(const QString& name, bool enabled, bool refresh) {
  const int i = indexOf(name);
  if (i < 0 || ButtonsAvail[i].Enabled == enabled) return;
  ButtonsAvail[i].Enabled = enabled;
  for (KTBButton& b : ButtonsUsed)
    if (b.IndexAvail == i) b.Enabled = enabled;
  if (refresh) refreshToolbar();
}

bool KillerToolBar::ButtonEnabled(const QString& name) const {
  const int i = indexOf(name);
  return i >= 0 && ButtonsAvail[i].Enabled;
}

void KillerToolBar::SelectButton(const QString& name, bool selected, bool update) {
  const int i = indexOf(name);
  if (i < 0) return;
  ButtonsAvail[i].Selected = selected;
  for (KTBButton& b : ButtonsUsed)
    if (b.IndexAvail == i) b.Selected = selected;
  if (update) Update();
}

bool KillerToolBar::ButtonSelected(const QString& name) const {
  const int i = indexOf(name);
  return i >= 0 && ButtonsAvail[i].Selected;
}

void KillerToolBar::setButtonColor(const QString& name, const QColor& color, bool update) {
  const int i = indexOf(name);
  if (i < 0) return;
  ButtonsAvail[i].buttonColor = color;
  for (KTBButton& b : ButtonsUsed)
    if (b.IndexAvail == i) b.buttonColor = color;
  if (update) refreshToolbar();
}

void KillerToolBar::setButtonMenu(const QString& name, QMenu* menu) {
  const int i = indexOf(name);
  if (i >= 0) ButtonsAvail[i].Menu = menu;
}

void KillerToolBar::LostFocus(bool lost) {
  hasLostFocus = lost;
  refreshToolbar();
}

QRect KillerToolBar::buttonRect(const QString& name) const {
  const int i = indexOf(name);
  for (int k = 0; k < ButtonsUsed.size(); ++k)
    if (ButtonsUsed[k].IndexAvail == i && i >= 0 && k < fits_.size() && fits_[k])
      return QRect(ButtonsUsed[k].x, ButtonsUsed[k].y, ButtonsUsed[k].Width, ButtonsUsed[k].Height);
  return {};
}

QRect KillerToolBar::moreArrowRect() {
  if (!hasMore || !ButtonStyle) return {};
  QImage scratch(1, 1, QImage::Format_ARGB32);
  QPainter g(&scratch);
  const int aw = ButtonStyle->GetMoreArrowWidth(g);
  return Vertical ? QRect(0, height() - aw + 1, width(), aw - 1) : QRect(width() - aw + 1, 0, aw - 1, height());
}

int KillerToolBar::usedAt(const QPoint& p) const {
  for (int i = 0; i < ButtonsUsed.size(); ++i) {
    const KTBButton& b = ButtonsUsed[i];
    if (i < fits_.size() && fits_[i] && !b.IsSpace && !(b.RectControl && UseIcon()) &&
        QRect(b.x, b.y, b.Width, b.Height).contains(p))
      return i;
  }
  return -1;
}

void KillerToolBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint pos = event->position().toPoint();
  if (moreArrowRect().contains(pos)) {
    if (!overflowMenu_) overflowMenu_ = new QMenu(this);
    overflowMenu_->clear();
    for (int i : overflow_) {
      QAction* a = overflowMenu_->addAction(ButtonsAvail[i].Caption);
      a->setEnabled(ButtonsAvail[i].Enabled);
      const QString name = ButtonsAvail[i].Name;
      connect(a, &QAction::triggered, this, [this, name] { chooseOverflow(name); });
    }
    overflowMenu_->popup(event->globalPosition().toPoint());
    return;
  }
  const int i = usedAt(pos);
  if (i < 0 || !ButtonsUsed[i].Enabled) return;
  pressed_ = i;
  down_ = true;
  refreshToolbar();
  if (QMenu* menu = ButtonsUsed[i].Menu) {
    const KTBButton& b = ButtonsUsed[i];
    pressed_ = -1;
    down_ = false;
    menu->popup(mapToGlobal(QPoint(b.x, b.y + b.Height)));
    refreshToolbar();
  }
}

void KillerToolBar::mouseReleaseEvent(QMouseEvent* event) {
  const int i = usedAt(event->position().toPoint());
  const int was = pressed_;
  pressed_ = -1;
  down_ = false;
  if (was < 0) return;
  refreshToolbar();
  if (i == was && i < ButtonsUsed.size() && ButtonsUsed[i].Enabled) activate(ButtonsUsed[i].IndexAvail);
}

void KillerToolBar::mouseMoveEvent(QMouseEvent* event) {
  const int i = usedAt(event->position().toPoint());
  if (pressed_ >= 0) {
    // The held mouse leaving the pressed button shows it at rest; coming back, pressed again.
    const bool on = i == pressed_;
    if (on != down_) {
      down_ = on;
      refreshToolbar();
    }
    return;
  }
  if (i == hovered_) return;
  hovered_ = i;
  if (HelpTagText) HelpTagText(this, i >= 0 ? ButtonsUsed[i].HelpTag : QString());
  refreshToolbar();
}

void KillerToolBar::enterEvent(QEnterEvent* event) {
  QWidget::enterEvent(event);
  if (MouseEnter) MouseEnter(this);
}

void KillerToolBar::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  if (hovered_ >= 0) {
    hovered_ = -1;
    refreshToolbar();
  }
  if (MouseExit) MouseExit(this);
}

QMenu* KillerToolBar::makeContextMenu() {
  if (NoCustomize) return nullptr;
  auto* menu = new QMenu(this);
  const QStringList& names = styleNames();
  for (int s = 0; s < names.size(); ++s) {
    QAction* a = menu->addAction(names[s]);
    a->setCheckable(true);
    a->setChecked(s == ToolbarStyle);
    connect(a, &QAction::triggered, this, [this, s] { SetToolbarStyle(s); });
  }
  menu->addSeparator();
  connect(menu->addAction(QStringLiteral("Customize...")), &QAction::triggered, this, [this] { SetToolbarStyle(5); });
  return menu;
}

void KillerToolBar::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = makeContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}
