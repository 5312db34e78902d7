#include "output/print/PreviewWindow.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

#include "app/Methods.h"
#include "controls/PicCanvas.h"
#include "controls/StatusBarClass.h"
#include "dialogs/LayoutWindow.h"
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
const int kZoomSteps[] = {25, 50, 75, 100, 125, 150, 200, 300};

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
  for (int z : kZoomSteps) zoomMenu_->addItem(QString::number(z) + QLatin1Char('%'), z);
  // The field shows the zoom in use, also one that fits the page rather than a step of the menu.
  zoomMenu_->setEditable(true);
  zoomMenu_->lineEdit()->setReadOnly(true);
  staticText1_ = new QLabel(QStringLiteral("Page"), this);
  staticText1_->setObjectName(QStringLiteral("StaticText1"));
  gotoField_ = new QLineEdit(this);
  gotoField_->setObjectName(QStringLiteral("GotoField"));
  gotoField_->setValidator(new QIntValidator(1, 99999, gotoField_));
  gotoField_->setFixedWidth(48);
  // The page keys go to the window, not to the zoom menu or the page field, until they are clicked.
  zoomMenu_->setFocusPolicy(Qt::ClickFocus);
  gotoField_->setFocusPolicy(Qt::ClickFocus);
  setFocusPolicy(Qt::StrongFocus);

  toolbar_->Action = [this](KillerToolBar*, const QString& name, const QString&) { PreviewToolbar_Action(name); };
  connect(vBar_, &QScrollBar::valueChanged, this, [this] { vScrollbar_ValueChanged(); });
  connect(hBar_, &QScrollBar::valueChanged, this, [this] { hScrollbar_ValueChanged(); });
  connect(zoomMenu_, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
    fitPage = fitWidth = false;
    toolbar_->SelectButton(QStringLiteral("FitPage"), false, false);
    toolbar_->SelectButton(QStringLiteral("FitWidth"), false, true);
    setZoom(zoomMenu_->itemData(index).toInt() / 100.0);
  });
  connect(gotoField_, &QLineEdit::returnPressed, this, [this] { gotoPage(gotoField_->text().toInt()); });
}

void PreviewWindow::setZoom(double zoom) {
  zoomRatio = std::clamp(zoom, kMinZoom, kMaxZoom);
  zoomValue = ::layout::toPixels(zoomRatio * 100);
  Update();
}

void PreviewWindow::fitZoom() {
  const output::layout::ModuleLayout& l = PrintModule::layout();
  const int canvasH = height() - toolbar_->height() - status_->height();
  if (fitPage && pagesViewed == 1) zoomRatio = std::clamp(double(canvasH) / double(l.page.pageHeight + 40), kMinZoom, kMaxZoom);
  if (fitWidth && pagesViewed == 1)
    zoomRatio = std::clamp(double(width() - 19 - 40) / double(std::max(1, l.page.pageWidth)), kMinZoom, kMaxZoom);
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
  const int lastShown = std::min(pageCount, currentPage + pagesViewed - 1);
  status_->setLabel(lastShown > currentPage
                        ? QStringLiteral("Pages %1-%2 of %3").arg(currentPage).arg(lastShown).arg(pageCount)
                        : QStringLiteral("Page %1 of %2").arg(currentPage).arg(pageCount),
                    0);
  zoomMenu_->setEditText(QString::number(::layout::toPixels(zoomRatio * 100 + 0.5)) + QLatin1Char('%'));
  toolbar_->Update();
}

void PreviewWindow::gotoPage(int page) {
  page = std::clamp(page, 1, std::max(1, pageCount));
  resetScroll();
  currentPage = page;
  Update();
}

void PreviewWindow::PreviewToolbar_Action(const QString& name) {
  TW_TRAIL("PreviewWindow.PreviewToolbar.Action");
  if (name == QLatin1String("Print")) {
    PrintModule::state().doPrint = true;
    close();
  } else if (name == QLatin1String("Setup")) {
    Methods::showWindow(LayoutWindow::instance(), true);
    PrintModule::updateSettings(true);
  } else if (name == QLatin1String("First")) {
    gotoPage(1);
  } else if (name == QLatin1String("Previous")) {
    gotoPage(currentPage - pagesViewed);
  } else if (name == QLatin1String("Next")) {
    gotoPage(currentPage + pagesViewed);
  } else if (name == QLatin1String("Last")) {
    gotoPage(pageCount - pagesViewed + 1);
  } else if (name == QLatin1String("Single") || name == QLatin1String("Double")) {
    pagesViewed = name == QLatin1String("Double") ? 2 : 1;
    toolbar_->SelectButton(QStringLiteral("Single"), pagesViewed == 1, false);
    toolbar_->SelectButton(QStringLiteral("Double"), pagesViewed == 2, true);
    if (pagesViewed == 1) {
      fitPage = true;
      fitWidth = false;
      toolbar_->SelectButton(QStringLiteral("FitPage"), true, false);
      toolbar_->SelectButton(QStringLiteral("FitWidth"), false, true);
      fitZoom();
    }
    Update();
  } else if (name == QLatin1String("FitPage") || name == QLatin1String("FitWidth")) {
    fitPage = name == QLatin1String("FitPage");
    fitWidth = !fitPage;
    toolbar_->SelectButton(QStringLiteral("FitPage"), fitPage, false);
    toolbar_->SelectButton(QStringLiteral("FitWidth"), fitWidth, true);
    pagesViewed = 1;
    toolbar_->SelectButton(QStringLiteral("Single"), true, false);
    toolbar_->SelectButton(QStringLiteral("Double"), false, true);
    fitZoom();
    Update();
  } else if (name == QLatin1String("ZoomIn") || name == QLatin1String("ZoomOut")) {
    const bool in = name == QLatin1String("ZoomIn");
    const int now = ::layout::toPixels(zoomRatio * 100 + 0.5);
    int next = in ? kZoomSteps[std::size(kZoomSteps) - 1] : kZoomSteps[0];
    for (int z : kZoomSteps)
      if (in ? z > now : z < now) {
        next = z;
        if (in) break;
      }
    fitPage = fitWidth = false;
    toolbar_->SelectButton(QStringLiteral("FitPage"), false, false);
    toolbar_->SelectButton(QStringLiteral("FitWidth"), false, true);
    if (pagesViewed == 2) {
      pagesViewed = 1;
      toolbar_->SelectButton(QStringLiteral("Single"), true, false);
      toolbar_->SelectButton(QStringLiteral("Double"), false, true);
    }
    setZoom(next / 100.0);
  } else if (name == QLatin1String("FullScreen")) {
    if (isFullScreen())
      showNormal();
    else
      showFullScreen();
  } else if (name == QLatin1String("Close")) {
    close();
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
  toolbar_->resizing = true;
  fitZoom();
  Update();
  toolbar_->resizing = false;
}

void PreviewWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  if (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_Right) {
    if (currentPage + pagesViewed - 1 < pageCount) PreviewToolbar_Action(QStringLiteral("Next"));
    return;
  }
  if (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_Left) {
    if (currentPage > 1) PreviewToolbar_Action(QStringLiteral("Previous"));
    return;
  }
  QWidget::keyPressEvent(event);
}

void PreviewWindow::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // The main window shows at once, so the program does not take the preview for its last window;
  // the print wizard comes back from the deferred action and prints on activation when the
  // preview's Print asked for it.
  if (OutlineWindow::exists()) {
    OutlineWindow* main = OutlineWindow::instance();
    main->show();
    main->runGlitchTimer(QStringLiteral("PrintPreview"));
  }
}
