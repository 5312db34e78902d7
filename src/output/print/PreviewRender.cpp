// The preview's side of a print run: opening the preview window, rendering the shown pages into
// the page pictures when the page, zoom or view changed, composing the canvas and fitting the
// scroll bars.
#include <QComboBox>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include "app/App.h"
#include "app/Pictures.h"
#include "controls/PicCanvas.h"
#include "controls/StatusBarClass.h"
#include "dialogs/PrintWindow.h"
#include "editor/CanvasField.h"
#include "editor/LayoutUnits.h"
#include "mainwindow/OutlineWindow.h"
#include "output/PageDevice.h"
#include "output/PrintModule.h"
#include "output/print/PreviewDevice.h"
#include "output/print/PreviewWindow.h"
#include "output/print/PrintRun.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"

namespace PrintModule {

using ::layout::toPixels;

// Places the preview, builds its toolbar once and shows the first page, without showing it.
static void setUpPreview(PreviewWindow* w);

void showPreview() {
  TW_TRAIL("PrintModule.showPreview");
  RunState& s = state();
  // Nothing renders from the events the set-up raises; a failure leaves the flag lowered.
  ScopedFlag opening(s.openingPreview);
  // A failure part-way leaves no half-built preview behind; the wizard and the main window are
  // hidden only once the preview is ready, so they are still there to report it over.
  const bool existed = PreviewWindow::exists();
  PreviewWindow* w = PreviewWindow::instance();
  try {
    setUpPreview(w);
  } catch (...) {
    if (!existed && PreviewWindow::exists()) delete PreviewWindow::instance();
    throw;
  }
  // The preview's opening: the wizard's modal run ends, the main window steps aside.
  if (PrintWindow::exists()) PrintWindow::instance()->hide();
  if (OutlineWindow::exists()) OutlineWindow::instance()->hide();
  w->show();
  w->raise();
  w->activateWindow();
  w->setFocus();
  w->StaticText1()->update();
  w->GotoField()->update();
}

static void setUpPreview(PreviewWindow* w) {
  RunState& s = state();
  const bool maximized = App::prefBoolean(QStringLiteral("maximized"), false);
  if (maximized) {
    const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->geometry() : QRect(0, 0, 1024, 768);
    w->move(toPixels(screen.width() / 2.0 - w->width() / 2.0), toPixels(screen.height() / 2.0 - w->height() / 2.0));
    w->resize(780, 525);
  } else if (OutlineWindow::exists()) {
    const OutlineWindow* main = OutlineWindow::instance();
    w->setGeometry(main->geometry());
  }
  w->currentPage = 1;
  w->pagesViewed = 1;
  w->pageCount = 1;
  w->zoomRatio = double(w->height() - 63) / double(layout().page.pageHeight + 40);
  w->fitPage = true;
  w->fitWidth = false;
  w->toolbarStyle = std::make_shared<KTBStyleFudge>();
  KillerToolBar* bar = w->PreviewToolbar();
  if (bar->buttonCount() == 0) {
    bar->Setup(QStringLiteral("Main Toolbar"), 0, 0, bar->width(), 0, false, w->toolbarStyle, 2, true, 22);
    struct Item {
      const char* kind;  // "b" button, "s" spacer, "c" control
      const char* name;
      const char* caption;
      const char* help;
      QImage& (*picture)();
      bool sticky;
      QWidget* control;
    };
    const Item items[] = {
        {"b", "Print", "Print", "Print", Pictures::printerpreview, false, nullptr},
        {"b", "Setup", "Page Setup", "Page Setup", Pictures::cog, false, nullptr},
        {"s", "", "", "", nullptr, false, nullptr},
        {"b", "First", "First", "First Page", Pictures::firstIcon, false, nullptr},
        {"b", "Previous", "Previous", "Previous Page", Pictures::backIcon, false, nullptr},
        {"b", "Next", "Next", "Next Page", Pictures::forwardIcon, false, nullptr},
        {"b", "Last", "Last", "Last Page", Pictures::lastIcon, false, nullptr},
        {"s", "", "", "", nullptr, false, nullptr},
        {"b", "Single", "Single Page", "Single Page View", Pictures::singlepage, true, nullptr},
        {"b", "Double", "Two Page", "Two Page View", Pictures::doublepage, true, nullptr},
        {"s", "", "", "", nullptr, false, nullptr},
        {"b", "FitPage", "Fit Page", "Full Page View", Pictures::fullpageicon, true, nullptr},
        {"b", "FitWidth", "Fit Width", "Page Width View", Pictures::pagewidthicon, true, nullptr},
        {"s", "", "", "", nullptr, false, nullptr},
        {"c", "ZoomMenu", "Zoom", "Zoom", nullptr, false, w->ZoomMenu()},
        {"b", "ZoomIn", "Zoom In", "Zoom In", Pictures::zoomin, false, nullptr},
        {"b", "ZoomOut", "Zoom Out", "Zoom Out", Pictures::zoomout, false, nullptr},
        {"b", "FullScreen", "Full Screen", "Full Screen View", Pictures::fullscreenicon, true, nullptr},
        {"s", "", "", "", nullptr, false, nullptr},
        {"c", "text1", "Goto Page", "Goto Page", nullptr, false, w->StaticText1()},
        {"c", "GotoField", "Goto Page", "Goto Page", nullptr, false, w->GotoField()},
        {"s", "", "", "", nullptr, false, nullptr},
        {"b", "Close", "Close", "Close Print Peview", Pictures::closepreview, false, nullptr},
    };
    for (const Item& it : items) {
      const QString name = QLatin1String(it.name);
      if (it.kind[0] == 's')
        bar->CreateSpacer(true);
      else if (it.kind[0] == 'c')
        bar->CreateControl(name, QLatin1String(it.caption), QLatin1String(it.help), true, it.control, false);
      else
        bar->CreateButton(name, QLatin1String(it.caption), QLatin1String(it.help), Pictures::stripIcon(it.picture()), true, true, nullptr,
                          it.sticky);
    }
  }
  if (maximized) w->showMaximized();
  for (const char* name : {"Double", "FitWidth", "FullScreen"}) bar->SelectButton(QLatin1String(name), false, false);
  bar->SelectButton(QStringLiteral("Single"), true, true);
  bar->SelectButton(QStringLiteral("FitPage"), true, true);
  s.openingPreview = false;
  w->Update();
}

void updatePreview() {
  TW_TRAIL("PrintModule.updatePreview");
  RunState& s = state();
  if (s.openingPreview) return;
  PreviewWindow* w = PreviewWindow::instance();
  const output::layout::ModuleLayout& l = layout();
  s.zoomRatio = w->zoomRatio;
  {
    // The zoomed size keeps its fraction.
    const output::layout::SizedFont unzoomed = output::layout::sizedFont(l.font, l.size);
    const int w1 = toPixels(QFontMetricsF(unzoomed.font).horizontalAdvance(QLatin1String(kSampleText)) * unzoomed.scale);
    const output::layout::SizedFont zoomed = output::layout::sizedFont(l.font, l.size * s.zoomRatio);
    const double w2 = toPixels(QFontMetricsF(zoomed.font).horizontalAdvance(QLatin1String(kSampleText)) * zoomed.scale);
    const double grown = w1 > 0 ? w2 / w1 : s.zoomRatio;
    s.widthZoomRatio = grown < s.zoomRatio ? s.zoomRatio : grown;
  }
  const int pw = toPixels(l.page.pageWidth * s.widthZoomRatio), ph = toPixels(l.page.pageHeight * s.zoomRatio);
  const bool changed = s.forcePreview || s.lastCurrentPage != w->currentPage || s.lastZoomRatio != w->zoomRatio ||
                       s.lastPagesViewed != w->pagesViewed;
  if (s.previewPic.isNull() || changed) {
    s.previewPic = pagePicture(pw, ph);
    s.previewPic2 = pagePicture(pw, ph);
    if (s.previewPic.isNull() || s.previewPic2.isNull()) throw platform::OutOfMemoryException(QStringLiteral("No preview picture could be made."));
  }
  if (changed) runPrint(w->currentPage, w->pagesViewed);
  s.lastCurrentPage = w->currentPage;
  s.lastZoomRatio = w->zoomRatio;
  s.lastPagesViewed = w->pagesViewed;
  setScrollbars();
  refreshPreview();
}

void refreshPreview() {
  TW_TRAIL("PrintModule.refreshPreview");
  const RunState& s = state();
  PreviewWindow* w = PreviewWindow::instance();
  picCanvas* canvas = w->previewCanvas();
  const int W = std::max(1, canvas->width()), H = std::max(1, canvas->height());
  QImage picture(W, H, QImage::Format_RGB32);
  if (picture.isNull()) throw platform::OutOfMemoryException(QStringLiteral("No canvas picture could be made."));
  const int pw = s.previewPic.width(), ph = s.previewPic.height();
  {
    QPainter g(&picture);
    g.fillRect(0, 0, W, H, QColor(111, 139, 169));
    g.setPen(QPen(QColor(0, 0, 0), 1));
    int y = 15;
    if (!w->vScrollbar()->isHidden() && H - 20 < ph)
      y = 15 - w->vScrollbar()->value();
    else if (ph < H - 20)
      y = toPixels((H - ph) / 2.0);
    int x = 15;
    if (w->pagesViewed == 2)
      x = toPixels(W / 2.0 - 10 - pw);
    else if (!w->hScrollbar()->isHidden())
      x = 15 - w->hScrollbar()->value();
    else if (pw < W - 20)
      x = toPixels((W - pw) / 2.0);
    auto page = [&](const QImage& pic, int px) {
      g.drawImage(px, y, pic);
      g.setBrush(Qt::NoBrush);
      g.drawRect(px, y, pw, ph);
      g.fillRect(px + pw, y + 4, 4, ph, QColor(0, 0, 0));
      g.fillRect(px + 4, y + ph, pw, 4, QColor(0, 0, 0));
    };
    page(s.previewPic, x);
    if (w->pagesViewed == 2) page(s.previewPic2, toPixels(W / 2.0 + 10));
    g.setPen(QPen(QColor(128, 128, 128), 1));
    g.drawRect(0, 0, W - 1, H - 1);
  }
  canvas->setPic(picture);
  canvas->update();
}

void setScrollbars() {
  TW_TRAIL("PrintModule.setScrollbars");
  RunState& s = state();
  PreviewWindow* w = PreviewWindow::instance();
  QScrollBar* vBar = w->vScrollbar();
  QScrollBar* hBar = w->hScrollbar();
  picCanvas* canvas = w->previewCanvas();
  const int W = w->width(), H = w->height();
  const int toolbarH = w->PreviewToolbar()->height(), statusH = w->statusBar()->height();
  const int vw = vBar->width(), hh = hBar->height();
  const int pw = s.previewPic.width(), ph = s.previewPic.height();
  int availW = W - 20, availH = H - toolbarH - statusH - 20;
  bool vShown = false, hShown = false;
  auto vTest = [&] {
    if (w->pagesViewed < w->pageCount || availH < ph) {
      vShown = true;
      availW -= vw;
    }
  };
  vTest();
  if (w->pagesViewed == 1 && availW < pw) {
    hShown = true;
    availH -= hh;
  }
  if (hShown && !vShown) vTest();
  const int top = canvas->y();
  // A range change can move the bar's value; that is not the user paging either.
  ScopedFlag quiet(s.noRenderPreview);
  if (vShown) {
    canvas->resize(W - vw, canvas->height());
    vBar->setGeometry(W - vw, top, vw, H - toolbarH - statusH);
    w->vLocks = {false, true, true, true};
    vBar->setVisible(true);
    vBar->setEnabled(true);
    // At exact equality the page fits: the bar pages.
    if (ph <= availH) {
      vBar->setRange(1, std::max(1, w->pageCount));
      vBar->setSingleStep(w->pagesViewed);
      vBar->setPageStep(10 * w->pagesViewed);
      vBar->setValue(w->currentPage);
    } else {
      vBar->setRange(1, ph - availH);
      vBar->setSingleStep(toPixels(s.zoomRatio * layout().lineHeight));
      vBar->setPageStep(toPixels(layout().lineHeight * s.zoomRatio * 10));
    }
  } else {
    vBar->move(W, vBar->y());
    canvas->resize(W, canvas->height());
    w->vLocks = {};
    vBar->setVisible(false);
    vBar->setEnabled(false);
    vBar->setMinimum(1);
  }
  if (hShown) {
    canvas->resize(canvas->width(), H - toolbarH - statusH - hh);
    hBar->setGeometry(0, top + canvas->height(), canvas->width(), hh);
    w->hLocks = {true, false, true, true};
    hBar->setVisible(true);
    hBar->setEnabled(true);
    hBar->setRange(1, std::max(1, pw - availW));
    hBar->setSingleStep(toPixels(10 * s.widthZoomRatio));
    hBar->setPageStep(toPixels(pw / 5.0));
  } else {
    hBar->move(hBar->x(), H);
    canvas->resize(canvas->width(), H - toolbarH - statusH);
    w->hLocks = {};
    hBar->setVisible(false);
    hBar->setEnabled(false);
    hBar->setMinimum(1);
  }
}

}  // namespace PrintModule
