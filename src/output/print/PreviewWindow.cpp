#include "output/print/PreviewWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QWheelEvent>

#include "app/Methods.h"
#include "controls/PicCanvas.h"
#include "controls/StatusBarClass.h"
#include "dialogs/DialogKit.h"
#include "dialogs/FieldEditShortcuts.h"
#include "dialogs/LayoutWindow.h"
#include "editor/CanvasField.h"
#include "editor/LayoutUnits.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PrintModule.h"
#include "output/print/PrintRun.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

namespace {

QPointer<PreviewWindow>& previewSlot() {
  static QPointer<PreviewWindow> w;
  return w;
}

constexpr double kMinZoom = 0.25;
constexpr double kMaxZoom = 3.0;
constexpr int kPageWidthRow = 6;

// The number a text begins with (blanks skipped), 0 when it begins with none: "200%" gives 200.
double leadingNumber(const QString& text) {
  static const QRegularExpression number(QStringLiteral("^\\s*([0-9]+(\\.[0-9]*)?|\\.[0-9]+)"));
  const QRegularExpressionMatch m = number.match(text);
  return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

// A magnifying glass with a plus, its hot spot at the centre of the lens.
QCursor magnifierCursor() {
  static const QCursor cursor = [] {
    QPixmap pic(20, 20);
    pic.fill(Qt::transparent);
    QPainter g(&pic);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(12, 12, 18, 18);
    g.drawEllipse(QRectF(2, 2, 11, 11));
    g.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    g.drawLine(12, 12, 18, 18);
    g.setBrush(Qt::white);
    g.drawEllipse(QRectF(2, 2, 11, 11));
    g.setPen(QPen(Qt::black, 1.5));
    g.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
    g.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
    g.end();
    return QCursor(pic, 7, 7);
  }();
  return cursor;
}

}  // namespace

PreviewWindow* PreviewWindow::instance() {
  QPointer<PreviewWindow>& w = previewSlot();
  if (!w) w = new PreviewWindow();
  return w;
}

bool PreviewWindow::exists() { return !previewSlot().isNull(); }

PreviewWindow::~PreviewWindow() = default;

PreviewWindow::PreviewWindow() : QWidget(nullptr, Qt::Window) {
  setObjectName(QStringLiteral("PreviewWindow"));
  setWindowTitle(QStringLiteral("Print Preview"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  setMinimumSize(780, 525);
  resize(780, 525);
  toolbar_ = new KillerToolBar(this);
  toolbar_->setObjectName(QStringLiteral("PreviewToolbar"));
  toolbar_->setGeometry(0, 0, 780, 36);
  canvas_ = new picCanvas(this);
  canvas_->setObjectName(QStringLiteral("previewCanvas"));
  canvas_->setGeometry(0, 36, 780, 462);
  vBar_ = new QScrollBar(Qt::Vertical, this);
  vBar_->setObjectName(QStringLiteral("vScrollbar"));
  vBar_->setGeometry(812, 45, 19, 462);
  hBar_ = new QScrollBar(Qt::Horizontal, this);
  hBar_->setObjectName(QStringLiteral("hScrollbar"));
  hBar_->setGeometry(0, 563, 780, 19);
  for (QScrollBar* bar : {vBar_, hBar_}) {
    bar->setRange(0, 100);
    bar->setSingleStep(1);
    bar->setPageStep(20);
    bar->setValue(0);
    bar->setTracking(true);
  }
  status_ = new StatusBarClass(this);
  status_->setObjectName(QStringLiteral("statusBar"));
  status_->setGeometry(0, 525 - 27, 780, 27);
  zoomMenu_ = new QComboBox(this);
  zoomMenu_->setObjectName(QStringLiteral("ZoomMenu"));
  for (const char* row : {"25%", "50%", "75%", "100%", "125%", "150%", "Page Width"})
    zoomMenu_->addItem(QLatin1String(row));
  // A typed zoom is applied on Return; the box never adds it as a row nor completes it.
  zoomMenu_->setEditable(true);
  zoomMenu_->setInsertPolicy(QComboBox::NoInsert);
  zoomMenu_->setCompleter(nullptr);
  // Qt would also take the text as a chosen row when the field loses the focus (each update
  // gives the focus to the page), which would end the fit-page mode a typed zoom keeps.
  disconnect(zoomMenu_->lineEdit(), &QLineEdit::editingFinished, zoomMenu_, nullptr);
  zoomMenu_->setToolTip(QStringLiteral("Zoom"));
  // An I-beam over the text that takes a typed zoom, the arrow over the rest of the box.
  zoomMenu_->setCursor(Qt::ArrowCursor);
  zoomMenu_->lineEdit()->setCursor(Qt::IBeamCursor);
  // Keys reach the box or, when sent to it, its text field: both are watched.
  zoomMenu_->installEventFilter(this);
  zoomMenu_->lineEdit()->installEventFilter(this);
  staticText1_ = new QLabel(QStringLiteral("Page"), this);
  staticText1_->setObjectName(QStringLiteral("StaticText1"));
  // The page entry: at most three digits, Return and Tab raised to the window.
  gotoField_ = DialogKit::lineField(this, "GotoField", QRect(-47, 13, 48, 22), 3);
  gotoField_->DigitOnly = true;
  gotoField_->AcceptTabs = true;
  gotoField_->Undoable = false;
  gotoField_->KeyDown = [this](CanvasField*, const QString& key) { GotoField_KeyDown(key); };
  // The main window and its menus are hidden while the preview shows: the field's Edit keys are
  // the preview's own.
  FieldEditShortcuts::install(this, nullptr);
  // The page keys go to the window, not to the zoom menu or the page field, until they are clicked.
  zoomMenu_->setFocusPolicy(Qt::ClickFocus);
  gotoField_->setFocusPolicy(Qt::ClickFocus);
  setFocusPolicy(Qt::StrongFocus);

  toolbar_->Action = [this](KillerToolBar*, const QString& name, const QString&) { PreviewToolbar_Action(name); };
  // A button's help tag shows at the pointer as it enters the button; an empty text hides it.
  toolbar_->HelpTagText = [](KillerToolBar*, const QString& text) {
    if (text.isEmpty())
      QToolTip::hideText();
    else
      QToolTip::showText(QCursor::pos(), text);
  };
  toolbar_->MouseEnter = [this](KillerToolBar*) { toolbar_->setCursor(Qt::ArrowCursor); };
  toolbar_->MouseExit = [](KillerToolBar*) { QToolTip::hideText(); };
  connect(vBar_, &QScrollBar::valueChanged, this, [this] { vScrollbar_ValueChanged(); });
  connect(hBar_, &QScrollBar::valueChanged, this, [this] { hScrollbar_ValueChanged(); });
  connect(zoomMenu_, QOverload<int>::of(&QComboBox::activated), this, [this] { ZoomMenu_Change(); });
  // A click on the page zooms in, a contextual click out.
  canvas_->installEventFilter(this);
  canvas_->MouseEnter = [this](Canvas*) { canvas_->setCursor(magnifierCursor()); };
  canvas_->MouseExit = [this](Canvas*) { canvas_->setCursor(Qt::ArrowCursor); };
  resizedTimer_ = new QTimer(this);
  resizedTimer_->setSingleShot(true);
  resizedTimer_->setInterval(60);
  connect(resizedTimer_, &QTimer::timeout, this, [this] { Event_Resized(); });
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == canvas_ && event->type() == QEvent::MouseButtonPress) {
    magnify(static_cast<QMouseEvent*>(event)->button() != Qt::RightButton);
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (watched == zoomMenu_ || watched == zoomMenu_->lineEdit()) return ZoomMenu_KeyDown(key);
  return QWidget::eventFilter(watched, event);
}

double PreviewWindow::fitPageZoom() const {
  const int room = height() - toolbar_->height() - status_->height();
  return double(room) / double(PrintModule::layout().page.pageHeight + 40);
}

void PreviewWindow::setZoom(double zoom) {
  double next = zoom;
  if (zoom < kMinZoom || zoom > kMaxZoom) {
    const double bound = zoom < kMinZoom ? kMinZoom : kMaxZoom;
    // Already at the bound: nothing changes and nothing is drawn again.
    if (zoomRatio == bound) return;
    next = bound;
  }
  zoomRatio = next;
  pagesViewed = 1;
  toolbar_->SelectButton(QStringLiteral("Single"), true, false);
  toolbar_->SelectButton(QStringLiteral("Double"), false, false);
  if (!fitPage) toolbar_->SelectButton(QStringLiteral("FitPage"), false, false);
  if (!fitWidth) toolbar_->SelectButton(QStringLiteral("FitWidth"), false, false);
  Update();
}

void PreviewWindow::magnify(bool zoomIn) {
  if (pagesViewed == 2) {
    pagesViewed = 1;
    fitPage = true;
    fitWidth = false;
    toolbar_->SelectButton(QStringLiteral("Single"), true, false);
    toolbar_->SelectButton(QStringLiteral("Double"), false, false);
    toolbar_->SelectButton(QStringLiteral("FitPage"), true, false);
    toolbar_->SelectButton(QStringLiteral("FitWidth"), false, false);
    toolbar_->EnableButton(QStringLiteral("FitPage"), true, false);
    toolbar_->EnableButton(QStringLiteral("FitWidth"), true, false);
    setZoom(double(canvas_->height()) / double(PrintModule::layout().page.pageHeight + 40));
    return;
  }
  fitPage = fitWidth = false;
  setZoom(zoomRatio + (zoomIn ? 0.25 : -0.25));
}

void PreviewWindow::Update() {
  TW_TRAIL("PreviewWindow.update");
  PrintModule::RunState& s = PrintModule::state();
  if (s.openingPreview || updating) return;
  ScopedFlag busy(updating);
  const output::layout::ModuleLayout& l = PrintModule::layout();
  if (pagesViewed == 2)
    zoomRatio = std::min(double(canvas_->width()) / (l.page.pageWidth * 2 + 50), double(canvas_->height()) / (l.page.pageHeight + 40));
  PrintModule::updatePreview();
  const bool atStart = currentPage <= 1;
  toolbar_->EnableButton(QStringLiteral("First"), !atStart, false);
  toolbar_->EnableButton(QStringLiteral("Previous"), !atStart, false);
  toolbar_->EnableButton(QStringLiteral("ZoomIn"), zoomRatio != kMaxZoom, false);
  toolbar_->EnableButton(QStringLiteral("ZoomOut"), zoomRatio != kMinZoom, false);
  const bool more = currentPage + pagesViewed - 1 < pageCount;
  toolbar_->EnableButton(QStringLiteral("Next"), more, false);
  toolbar_->EnableButton(QStringLiteral("Last"), more, false);
  toolbar_->EnableButton(QStringLiteral("Double"), pageCount > 1, false);
  updateStatusBar();
  toolbar_->Update();
}

void PreviewWindow::updateStatusBar() {
  zoomValue = int(zoomRatio * 100);
  status_->resetSections(false);
  status_->setLabel(QStringLiteral("  Page %1 of %2").arg(currentPage).arg(pageCount), 0);
  status_->addSection(QString::number(zoomValue) + QLatin1Char('%'), 1, 50, true, false, false, QString(), false,
                      QString(), QString(), false);
  gotoField_->setText(QString::number(currentPage), false);
  // The zoom box takes its text after the current event, as the box may be what raised it.
  if (OutlineWindow::exists())
    OutlineWindow::instance()->runGlitchTimer(QStringLiteral("ZoomPreview"));
  else
    showZoomValue();
  canvas_->setFocus(Qt::OtherFocusReason);
}

void PreviewWindow::showZoomValue() {
  const QSignalBlocker quiet(zoomMenu_);
  zoomMenu_->setEditText(QString::number(zoomValue) + QLatin1Char('%'));
}

void PreviewWindow::choosePageWidth() {
  {
    const QSignalBlocker quiet(zoomMenu_);
    zoomMenu_->setCurrentIndex(kPageWidthRow);
  }
  ZoomMenu_Change();
}

void PreviewWindow::ZoomMenu_Change() {
  TW_TRAIL("PreviewWindow.ZoomMenu.Change");
  if (pagesViewed == 2) {
    pagesViewed = 1;
    toolbar_->SelectButton(QStringLiteral("Single"), true, false);
    toolbar_->SelectButton(QStringLiteral("Double"), false, false);
    toolbar_->EnableButton(QStringLiteral("FitPage"), true, false);
    toolbar_->EnableButton(QStringLiteral("FitWidth"), true, false);
  }
  if (zoomMenu_->currentText() == QLatin1String("Page Width")) {
    fitPage = false;
    fitWidth = true;
    setZoom(double(width()) / double(PrintModule::layout().page.pageWidth + 50));
    return;
  }
  fitPage = fitWidth = false;
  setZoom(leadingNumber(zoomMenu_->currentText()) / 100.0);
}

bool PreviewWindow::ZoomMenu_KeyDown(int key) {
  TW_TRAIL("PreviewWindow.ZoomMenu.KeyDown");
  if (key == Qt::Key_Tab) {
    gotoField_->setFocus(Qt::TabFocusReason);
    return true;
  }
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
  if (pagesViewed == 2) {
    pagesViewed = 1;
    toolbar_->SelectButton(QStringLiteral("Single"), true, false);
    toolbar_->SelectButton(QStringLiteral("Double"), false, false);
    toolbar_->EnableButton(QStringLiteral("FitPage"), true, false);
    toolbar_->EnableButton(QStringLiteral("FitWidth"), true, false);
  }
  if (zoomMenu_->currentText() == QLatin1String("Page Width")) {
    choosePageWidth();
    return true;
  }
  // A typed zoom leaves the fit-page mode as it was: the next resize fits the page again.
  fitWidth = false;
  setZoom(leadingNumber(zoomMenu_->currentText()) / 100.0);
  return true;
}

void PreviewWindow::GotoField_KeyDown(const QString& key) {
  if (key == QLatin1String("\t")) {
    zoomMenu_->setFocus(Qt::TabFocusReason);
    return;
  }
  if (key != QLatin1String("\r") && key != QString(QChar(3))) return;
  const int page = int(leadingNumber(gotoField_->Text));
  if (page >= 1 && page <= pageCount) currentPage = page;
  Update();
}

void PreviewWindow::PreviewToolbar_Action(const QString& name) {
  TW_TRAIL("PreviewWindow.toolbarAction");
  auto is = [&](const char* n) { return name == QLatin1String(n); };
  if (is("Close")) {
    close();
  } else if (is("Print")) {
    PrintModule::state().doPrint = true;
    close();
  } else if (is("Setup")) {
    Methods::showWindow(LayoutWindow::instance(), true);
    PrintModule::updateSettings(true);
  } else if (is("Single")) {
    toolbar_->SelectButton(QStringLiteral("Single"), true, false);
    toolbar_->SelectButton(QStringLiteral("Double"), false, false);
    toolbar_->SelectButton(QStringLiteral("FitPage"), true, false);
    toolbar_->SelectButton(QStringLiteral("FitWidth"), false, false);
    fitPage = true;
    fitWidth = false;
    toolbar_->EnableButton(QStringLiteral("FitPage"), true, false);
    toolbar_->EnableButton(QStringLiteral("FitWidth"), true, false);
    pagesViewed = 1;
    Update();
  } else if (is("Double")) {
    toolbar_->SelectButton(QStringLiteral("Single"), false, false);
    toolbar_->SelectButton(QStringLiteral("Double"), true, false);
    fitPage = fitWidth = false;
    toolbar_->EnableButton(QStringLiteral("FitPage"), false, false);
    toolbar_->EnableButton(QStringLiteral("FitWidth"), false, false);
    pagesViewed = 2;
    Update();
  } else if (is("First")) {
    resetScroll();
    currentPage = 1;
    Update();
  } else if (is("Previous")) {
    resetScroll();
    // By the pages shown while that stays in the document, else one page towards its start.
    if (currentPage - pagesViewed >= 1) {
      currentPage -= pagesViewed;
      Update();
    } else if (currentPage > 1) {
      currentPage -= 1;
      Update();
    }
  } else if (is("Next")) {
    resetScroll();
    if (currentPage + pagesViewed <= pageCount) {
      currentPage += pagesViewed;
      Update();
    } else if (currentPage < pageCount) {
      currentPage += 1;
      Update();
    }
  } else if (is("Last")) {
    resetScroll();
    currentPage = pageCount;
    Update();
  } else if (is("FitPage")) {
    fitWidth = false;
    fitPage = true;
    setZoom(fitPageZoom());
  } else if (is("FitWidth")) {
    toolbar_->SelectButton(QStringLiteral("FitPage"), false, false);
    toolbar_->SelectButton(QStringLiteral("FitWidth"), true, false);
    choosePageWidth();
  } else if (is("ZoomIn") || is("ZoomOut")) {
    magnify(is("ZoomIn"));
  } else if (is("FullScreen")) {
    if (isFullScreen())
      showNormal();
    else
      showFullScreen();
  }
}

void PreviewWindow::vScrollbar_ValueChanged() {
  if (PrintModule::state().noRenderPreview || !vBar_->isEnabled()) return;
  const QImage& pic = PrintModule::state().previewPic;
  if (pagesViewed == 1 && pic.height() > canvas_->height() - 20) {
    PrintModule::refreshPreview();
    return;
  }
  const int value = vBar_->value();
  if (value < 1 || value > pageCount) return;
  currentPage = pagesViewed == 2 && value == currentPage + 1 && value < pageCount ? value + 1 : value;
  Update();
}

void PreviewWindow::hScrollbar_ValueChanged() {
  if (hBar_->isEnabled()) PrintModule::refreshPreview();
}

void PreviewWindow::resetScroll() {
  const int room = height() - toolbar_->height() - status_->height() - 20;
  if (room >= PrintModule::state().previewPic.height()) return;
  ScopedFlag quiet(PrintModule::state().noRenderPreview);
  vBar_->setValue(vBar_->minimum());
}

bool PreviewWindow::Event_MouseWheel(int, int, int, int deltaY) {
  // A sideways swipe has no vertical amount: it neither pages nor scrolls.
  if (deltaY == 0) return true;
  const int room = height() - toolbar_->height() - status_->height() - 20;
  if (PrintModule::state().previewPic.height() < room)
    vBar_->setValue(vBar_->value() + (deltaY > 0 ? vBar_->singleStep() : -vBar_->singleStep()));
  else
    vBar_->setValue(vBar_->value() + deltaY * vBar_->singleStep());
  return true;
}

void PreviewWindow::wheelEvent(QWheelEvent* event) {
  // A wheel turned towards the user moves down the page, as the bar's arrow does.
  const int notches = -event->angleDelta().y() / 120;
  if (notches != 0) Event_MouseWheel(0, 0, 0, notches);
  event->accept();
}

void PreviewWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int W = width(), H = height();
  const QSize old = event->oldSize().isValid() ? event->oldSize() : QSize(780, 525);
  const int dw = W - old.width(), dh = H - old.height();
  toolbar_->setGeometry(0, 0, W, toolbar_->height());
  status_->setGeometry(0, H - status_->height(), W, status_->height());
  canvas_->resize(std::max(1, canvas_->width() + dw), std::max(1, canvas_->height() + dh));
  QRect v = vBar_->geometry();
  if (vLocks.right) v.moveLeft(v.left() + dw);
  if (vLocks.top && vLocks.bottom) v.setHeight(v.height() + dh);
  vBar_->setGeometry(v);
  QRect h = hBar_->geometry();
  if (hLocks.bottom) h.moveTop(h.top() + dh);
  if (hLocks.left && hLocks.right) h.setWidth(h.width() + dw);
  hBar_->setGeometry(h);
  // The size a window takes as it first shows is no resize by the user: the opening fits it.
  if (!isVisible()) return;
  Event_Resizing();
  resizedTimer_->start();
}

void PreviewWindow::Event_Resizing() {
  TW_TRAIL("PreviewWindow.Resizing");
  toolbar_->resizing = true;
  Update();
}

void PreviewWindow::Event_Resized() {
  TW_TRAIL("PreviewWindow.Resized");
  toolbar_->resizing = false;
  toolbar_->update();
  // A resize that ends after the preview closed has nothing to fit: the pictures may be a print's.
  if (!isVisible()) return;
  if (fitWidth)
    choosePageWidth();
  else if (fitPage)
    setZoom(fitPageZoom());
  else
    Update();
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_Right) {
    PreviewToolbar_Action(QStringLiteral("Next"));
    return;
  }
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_Left) {
    PreviewToolbar_Action(QStringLiteral("Previous"));
    return;
  }
  QWidget::keyPressEvent(event);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  resizedTimer_->stop();
  toolbar_->resizing = false;
  // The main window shows at once, so the program does not take the preview for its last window;
  // the print wizard comes back from the deferred action and prints on activation when the
  // preview's Print asked for it.
  if (OutlineWindow::exists()) {
    OutlineWindow* main = OutlineWindow::instance();
    main->show();
    main->runGlitchTimer(QStringLiteral("PrintPreview"));
  }
}
