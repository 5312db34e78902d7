#include "dialogs/FontWindow.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolTip>
#include <cmath>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/CustomSlider.h"
#include "controls/PagePanel.h"
#include "dialogs/DialogKit.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "undo/UndoStack.h"

namespace {

QPointer<FontWindow>& openDialog() {
  static QPointer<FontWindow> dialog;
  return dialog;
}

const char* const kSizes[] = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24"};
const char* const kViews[] = {"Outline", "Script", "Notes", "Glossary", "Title Page", "Scratch Pad"};

OutlineWindow* mainWindow() { return OutlineWindow::exists() ? OutlineWindow::instance() : nullptr; }

CanvasField* editorOf(OutlineWindow* main, int view) {
  switch (view) {
    case 0: return main->SceneField();
    case 1: return main->ScriptField();
    case 2: return main->NotesField();
    case 3: return main->GlossaryField();
    case 4: return main->TPField();
    case 5: return main->ScratchPadField();
    default: return nullptr;
  }
}

}  // namespace

FontWindow* FontWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](FontWindow* w) { w->Event_Open(); });
}

bool FontWindow::exists() { return !openDialog().isNull(); }

double FontWindow::zoomNumber(const QString& text) {
  static const QRegularExpression leading(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
  const QRegularExpressionMatch m = leading.match(QString(text).remove(QLatin1Char('%')));
  return m.hasMatch() ? m.captured(0).toDouble() : 0;
}

FontWindow::FontWindow(QWidget* parent) : PaletteHidingDialog(parent) {
  DialogKit::frameDialog(this, "FontWindow", QStringLiteral("Font & View Options"), 398, 298);
  setModal(true);
  PreviewCanvas = new CanvasField(this);
  PreviewCanvas->setObjectName(QStringLiteral("PreviewCanvas"));
  PreviewCanvas->setGeometry(15, 46, 368, 125);
  PreviewCanvas->ReadOnly = true;
  PreviewCanvas->Multiline = true;
  PreviewCanvas->Padding = 15;
  PreviewCanvas->PrintWrap = true;
  PreviewCanvas->borderLeft = PreviewCanvas->borderRight = PreviewCanvas->borderTop = PreviewCanvas->borderBottom = true;
  PreviewCanvas->AllowSelection = false;
  PreviewCanvas->Undoable = false;
  PreviewCanvas->ScriptFormat = false;
  PreviewCanvas->PageView = false;
  PreviewCanvas->TextFont.clear();
  PreviewCanvas->TextSize = 0;
  // Only looked at: the keyboard stays with the menus and the slider.
  PreviewCanvas->setFocusPolicy(Qt::NoFocus);

  ViewLabel = DialogKit::label(this, "ViewLabel", QStringLiteral("Script View: Magnification 100%"), {15, 14, 276, 20});
  FontMenu = new QComboBox(this);
  FontMenu->setObjectName(QStringLiteral("FontMenu"));
  FontMenu->setGeometry(62, 187, 211, 20);
  DialogKit::setPixelFont(FontMenu, 12);
  StaticText1 = DialogKit::label(this, "StaticText1", QStringLiteral("Font:"), {15, 188, 42, 20});
  SizeMenu = new QComboBox(this);
  SizeMenu->setObjectName(QStringLiteral("SizeMenu"));
  SizeMenu->setGeometry(333, 187, 50, 20);
  DialogKit::setPixelFont(SizeMenu, 12);
  for (const char* size : kSizes) SizeMenu->addItem(QString::fromLatin1(size), QString::fromLatin1(size));
  SizeMenu->setCurrentIndex(4);
  StaticText2 = DialogKit::label(this, "StaticText2", QStringLiteral("Size:"), {291, 188, 42, 20});
  ZoomSlider = new CustomSlider(Qt::Horizontal, this);
  ZoomSlider->setObjectName(QStringLiteral("ZoomSlider"));
  ZoomSlider->setGeometry(62, 229, 321, 28);
  ZoomSlider->setRange(50, 300);
  ZoomSlider->setValue(100);
  ZoomSlider->setSingleStep(1);
  ZoomSlider->setPageStep(1);
  ZoomSlider->setLiveScroll(true);
  ZoomSlider->AllowAbort = false;
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {315, 261, 68, 20}, 12);
  OKButton->setDefault(true);
  CancelButton = DialogKit::button(this, "CancelButton", QStringLiteral("&Cancel"), {235, 261, 68, 20}, 12);
  ZoomText = DialogKit::label(this, "ZoomText", QStringLiteral("Zoom:"), {15, 229, 42, 20});
  setTabOrder(FontMenu, SizeMenu);
  setTabOrder(SizeMenu, ZoomSlider);
  setTabOrder(ZoomSlider, OKButton);
  setTabOrder(OKButton, CancelButton);

  connect(FontMenu, &QComboBox::currentIndexChanged, this, [this] { FontMenu_Change(); });
  connect(SizeMenu, &QComboBox::currentIndexChanged, this, [this] { SizeMenu_Change(); });
  ZoomSlider->ValueChanged = [this] { ZoomSlider_ValueChanged(); };
  connect(OKButton, &QPushButton::clicked, this, &FontWindow::OKButton_Action);
  connect(CancelButton, &QPushButton::clicked, this, &FontWindow::CancelButton_Action);
}

void FontWindow::Event_Open() {
  // Completion and the palettes go out of the way as the dialog shows (PaletteHidingDialog).
  if (!PreviewCanvas->isOpened()) PreviewCanvas->Event_Open();
  setFonts();
  updateCanvas();
  // The keyboard starts at the first control, as the tab order runs.
  FontMenu->setFocus(Qt::OtherFocusReason);
}

void FontWindow::FontMenu_Change() {
  if (!loading_) updateCanvas();
}

void FontWindow::SizeMenu_Change() {
  if (!loading_) updateCanvas();
}

void FontWindow::ZoomSlider_ValueChanged() {
  // The slider's own change only: values the program sets while loading raise nothing.
  if (loading_) return;
  updateCanvas();
  ZoomSlider->setToolTip(QString::number(ZoomSlider->value()) + QLatin1Char('%'));
}

void FontWindow::OKButton_Action() {
  saveFonts();
  close();
}

void FontWindow::CancelButton_Action() { close(); }

void FontWindow::setFonts() {
  TW_TRAIL("FontWindow.setFonts");
  OutlineWindow* main = mainWindow();
  if (!main) return;
  const int panel = main->TabsPanel()->Value();
  currentField = editorOf(main, panel);
  if (!currentField) return;
  view = QString::fromLatin1(kViews[panel]);
  QString font;
  int size = 0;
  double zoom = 0;
  if (panel == 5 && !currentField->ScriptFormat) {
    font = main->ScratchPadFont;
    size = main->ScratchPadFontSize;
    const QString stored = !main->fileScratchPadZoom.isEmpty()
                               ? main->fileScratchPadZoom
                               : (App::prefs() ? App::prefs()->GetString(QStringLiteral("ScratchPadZoom")) : QString());
    zoom = zoomNumber(stored);
  } else {
    font = currentField->TextFont;
    size = currentField->TextSize;
    zoom = double(currentField->Zoom) * 100.0;
  }

  loading_ = true;
  FontMenu->clear();
  FontMenu->addItems(Methods::FontsArray);
  int row = Methods::FontsArray.indexOf(font);
  if (row < 0) {
    // A font that is not installed: the standard fonts stand in, in this order.
    for (int fallback : {Methods::ArialIndex, Methods::TimesIndex, Methods::SystemIndex})
      if (fallback >= 0) {
        row = fallback;
        break;
      }
  }
  if (row >= 0) FontMenu->setCurrentIndex(row);
  for (int i = 0; i < SizeMenu->count(); ++i)
    if (SizeMenu->itemData(i).toString().toInt() == size) {
      SizeMenu->setCurrentIndex(i);
      break;
    }
  // The slider keeps its range: a zoom outside it shows at the nearer end.
  ZoomSlider->Set(int(std::lround(zoom)));
  loading_ = false;

  PreviewCanvas->RightMargin = PreviewCanvas->TopMargin = PreviewCanvas->BottomMargin = 0;
  PreviewCanvas->TextFont = font;
  PreviewCanvas->TextSize = size;
  PreviewCanvas->setZoom(float(zoom / 100.0));
  const QString cr(QChar(13));
  QString sample;
  if (currentField->ScriptFormat)
    sample = QStringLiteral("INT. BAR - DAY") + cr + cr + QStringLiteral("Jack enters the bar and looks around.");
  else if (currentField->Multiline)
    sample = QStringLiteral("This is some sample text using the current settings.") + cr + cr +
             QStringLiteral("The zoom value you select does not affect print and export.");
  else
    sample = QStringLiteral("This is some sample text using the current settings.");
  PreviewCanvas->setText(sample, false);
}

void FontWindow::updateCanvas() {
  TW_TRAIL("FontWindow.updateCanvas");
  ViewLabel->setText(view + QStringLiteral(" View: Magnification ") + QString::number(ZoomSlider->value()) +
                     QLatin1Char('%'));
  PreviewCanvas->TextFont = FontMenu->currentText();
  PreviewCanvas->TextSize = SizeMenu->currentText().toInt();
  PreviewCanvas->setZoom(float(ZoomSlider->value() / 100.0));
}

void FontWindow::saveFonts() {
  TW_TRAIL("FontWindow.saveFonts");
  OutlineWindow* main = mainWindow();
  if (!currentField || !main) return;
  const QString font = FontMenu->currentText();
  const int size = SizeMenu->currentText().toInt();
  const float zoom = float(ZoomSlider->value() / 100.0);
  const auto differs = [&](const CanvasField* f) { return f->TextFont != font || f->TextSize != size; };
  UndoStack& history = main->uMgr;
  const qsizetype recorded = history.actions.size();
  const bool titleChanges = view == QLatin1String("Outline") && differs(main->TitleField());
  if (view == QLatin1String("Outline")) {
    CanvasField* title = main->TitleField();
    if (titleChanges) title->setFontAndSize(font, size);
    title->setZoom(zoom);
  }
  const bool fieldChanges = differs(currentField);
  if (fieldChanges) currentField->setFontAndSize(font, size);
  // The step title's and the outline text's changes are one change for Undo and Redo.
  if (titleChanges && fieldChanges && history.actions.size() == recorded + 2) {
    const quint64 id = history.newChangeId();
    history.actions.at(recorded)->changeId = id;
    history.actions.at(recorded + 1)->changeId = id;
  }
  const QString zoomText = QString::number(ZoomSlider->value()) + QLatin1Char('%');
  currentField->setZoom(zoom);
  const bool script = currentField->ScriptFormat;
  QString key;
  if (view == QLatin1String("Outline")) {
    key = QStringLiteral("OutlineZoom");
  } else if (view == QLatin1String("Script")) {
    key = QStringLiteral("ScriptZoom");
    main->fileScriptZoom.clear();
  } else if (view == QLatin1String("Notes")) {
    key = QStringLiteral("NotesZoom");
  } else if (view == QLatin1String("Glossary")) {
    key = QStringLiteral("GlossaryZoom");
  } else if (view == QLatin1String("Title Page")) {
    key = QStringLiteral("TitlePageZoom");
    main->fileTitlePageZoom.clear();
  } else if (script) {
    key = QStringLiteral("ScratchPadScriptZoom");
    main->fileScratchPadScriptZoom.clear();
  } else {
    key = QStringLiteral("ScratchPadZoom");
    main->fileScratchPadZoom.clear();
  }
  if (PrefContainer* prefs = App::prefs()) prefs->PutString(key, zoomText);
  Methods::ShowStatusBar(true);
  if (view == QLatin1String("Scratch Pad")) {
    if (script) {
      main->ScratchPadScriptFont = font;
      main->ScratchPadScriptFontSize = size;
    } else {
      main->ScratchPadFont = font;
      main->ScratchPadFontSize = size;
    }
  }
}
