#include "dialogs/OutputWizard.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <cmath>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/PicCanvas.h"
#include "controls/PreferencePane.h"
#include "dialogs/DialogKit.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "output/StoredOptions.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

constexpr int kWidth = 588;
constexpr int kHeight = 415;
const QRect kPaneRect(6, 14, 375, 314);  // inside the page panel at (190, 35)

bool isTitlePage(const QString& kind) { return kind == QLatin1String("TitlePage"); }

// The system font stands in for "System"; any other name is taken as a family.
QFont listFont(int pixels, bool system, const QString& family) {
  QFont font = QApplication::font();
  if (!system && !family.isEmpty()) font.setFamily(family);
  font.setPixelSize(pixels);
  return font;
}

}  // namespace

OutputWizard::OutputWizard(Module module, QWidget* parent) : QDialog(parent), module_(module) {
  const bool exporting = module == Module::Export;
  setObjectName(exporting ? QStringLiteral("ExportWindow") : QStringLiteral("PrintWindow"));
  setWindowTitle(exporting ? QStringLiteral("Export Wizard") : QStringLiteral("Print Wizard"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(kWidth, kHeight);
  buildControls();
}

QString& OutputWizard::kind() const { return assembly().action; }
output::OutputOptions& OutputWizard::dictionary() const { return assembly().options; }
output::OutputAssembly& OutputWizard::assembly() const {
  return module_ == Module::Export ? ExportModule::output() : PrintModule::output();
}

void OutputWizard::buildControls() {
  const bool exporting = module_ == Module::Export;
  headerCanvas = new picCanvas(this);
  headerCanvas->setObjectName(QStringLiteral("headerCanvas"));
  headerCanvas->setGeometry(0, 0, kWidth, 35);
  headerCanvas->setFocusPolicy(Qt::NoFocus);

  auto* group = new QButtonGroup(this);
  const struct {
    QRadioButton** radio;
    const char* name;
    const char* caption;
    const char* kind;
    int top, width;
  } radios[] = {{&OutlineRadioButton, "OutlineRadioButton", "Outline", "Outline", 55, 80},
                {&ScriptRadioButton, "ScriptRadioButton", "Script", "Script", 82, 80},
                {&NotesRadioButton, "NotesRadioButton", "Notes", "Notes", 109, 80},
                {&TitlePageRadioButton, "TitlePageRadioButton", "Title Page", "TitlePage", 136, 138}};
  for (const auto& r : radios) {
    *r.radio = DialogKit::radio(this, r.name, QString::fromLatin1(r.caption), {22, r.top, r.width, 20});
    group->addButton(*r.radio);
  }
  OutlineRadioButton->setChecked(true);
  // Arrow keys move the choice as a click does.
  for (const auto& r : radios)
    connect(*r.radio, &QRadioButton::toggled, this, [this, k = QString::fromLatin1(r.kind)](bool on) {
      if (on) chooseKind(k);
    });

  panel = new PagePanel(this);
  panel->setObjectName(exporting ? QStringLiteral("exportPanel") : QStringLiteral("printPanel"));
  panel->setGeometry(190, 35, 397, 341);
  QWidget* pages[3];
  for (QWidget*& page : pages) {
    page = new QWidget(panel);
    panel->addWidget(page);
  }
  auto makePane = [](QWidget* page, const char* name) {
    auto* pane = new PreferencePane(page);
    pane->setObjectName(QLatin1String(name));
    pane->setGeometry(kPaneRect);
    pane->setAttribute(Qt::WA_MacShowFocusRect, false);
    return pane;
  };
  if (exporting) formatCanvas = makePane(pages[0], "formatCanvas");

  StepListbox = new ListBox(3, pages[stepPage()]);
  StepListbox->setObjectName(QStringLiteral("StepListbox"));
  StepListbox->setGeometry(kPaneRect);
  StepListbox->setHeaderHidden(true);
  StepListbox->header()->setSectionResizeMode(QHeaderView::Fixed);
  StepListbox->header()->setStretchLastSection(false);
  StepListbox->setColumnWidth(0, 25);
  StepListbox->setColumnWidth(1, 30);
  StepListbox->setColumnWidth(2, 320);
  StepListbox->setDragEnabled(false);
  StepListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  StepListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StepListbox->setColumnType(0, ListBox::TypeCheckbox);
  StepListbox->setFont(listFont(12, App::prefBoolean(QStringLiteral("UseDefaultSystemFont"), true),
                                App::prefString(QStringLiteral("DSFont"), QStringLiteral("Arial"))));
  StepListbox->CellBackgroundPaint = [this](QPainter& g, int row, int column) {
    return StepListbox_CellBackgroundPaint(g, row, column);
  };
  StepListbox->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
    return StepListbox_CellTextPaint(g, row, column, x, y);
  };
  connect(StepListbox->listModel(), &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
    if (!item->isCheckable()) return;
    syncTicks();
    if (!settingTicks_) StepListbox_CellAction(item->row(), item->column());
  });

  optionsCanvas = makePane(pages[exporting ? 2 : 1], "optionsCanvas");

  BackButton = DialogKit::button(this, "BackButton", QStringLiteral("&Back"), {423, 380, 68, 20});
  BackButton->setEnabled(false);
  NextButton = DialogKit::button(this, "NextButton", QStringLiteral("&Next"), {503, 380, 68, 20});
  NextButton->setDefault(true);
  ClosePushButton = DialogKit::button(this, "ClosePushButton", QStringLiteral("&Close"), {22, 380, 68, 20});
  checkAllCheckbox = DialogKit::check(this, "checkAllCheckbox", QStringLiteral("Check All"), {196, 380, 215, 20});
  checkAllCheckbox->setEnabled(false);
  checkAllCheckbox->hide();
  if (!exporting) {
    PreviewButton = DialogKit::button(this, "PreviewButton", QStringLiteral("&Preview"), {102, 380, 68, 20});
    PreviewButton->setEnabled(false);
  }

  setTabOrder(OutlineRadioButton, ScriptRadioButton);
  setTabOrder(ScriptRadioButton, NotesRadioButton);
  setTabOrder(NotesRadioButton, TitlePageRadioButton);
  setTabOrder(TitlePageRadioButton, panel);
  setTabOrder(panel, BackButton);
  setTabOrder(BackButton, NextButton);
  setTabOrder(NextButton, ClosePushButton);
  setTabOrder(ClosePushButton, checkAllCheckbox);
  if (PreviewButton) setTabOrder(checkAllCheckbox, PreviewButton);

  connect(BackButton, &QPushButton::clicked, this, [this] { BackButton_Action(); });
  connect(NextButton, &QPushButton::clicked, this, [this] { NextButton_Action(); });
  connect(ClosePushButton, &QPushButton::clicked, this, [this] { ClosePushButton_Action(); });
  connect(checkAllCheckbox, &QCheckBox::toggled, this, [this] { checkAllCheckbox_Action(); });
}

// ---- Opening, closing and the kind ----

void OutputWizard::Event_Open() {
  CanvasFieldGlobals::ACOff();
  Methods::hideFloating();
  kind() = QStringLiteral("Outline");
  if (module_ == Module::Export) {
    setValues();
    setIndexes(trailOf(kind()));
    fillListboxes();
  } else {
    // The print wizard opens on its step page: the list is there before the page is set up.
    fillListboxes();
    setValues();
    setIndexes(trailOf(kind()));
  }
}

void OutputWizard::done(int result) {
  if (!closed_) {
    closed_ = true;
    Methods::showFloating();
    deleteLater();
  }
  QDialog::done(result);
}

void OutputWizard::ClosePushButton_Action() { reject(); }

QString OutputWizard::word() const {
  return module_ == Module::Export ? QStringLiteral("Export") : QStringLiteral("Print");
}

QString OutputWizard::trailOf(const QString& k) const {
  const QString title = word() + QLatin1Char(' ') + (isTitlePage(k) ? QStringLiteral("Title Page") : k);
  if (module_ == Module::Export)
    return title + (isTitlePage(k) ? QStringLiteral(" > Save As") : QStringLiteral(" > Save As:Select Steps:Options"));
  return isTitlePage(k) ? title : title + QStringLiteral(" > Select Steps:Options");
}

void OutputWizard::chooseKind(const QString& k) {
  kind() = k;
  if (isTitlePage(k)) {
    setIndexes(trailOf(k));
    setCheckbox();
    return;
  }
  setValues();
  setIndexes(trailOf(k));
}

// ---- Page flow ----

void OutputWizard::setIndexes(const QString& trail) {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.setIndexes" : "PrintWindow.setIndexes");
  indexArray = trail.split(QLatin1Char(':'));
  setPanel(0);
}

void OutputWizard::setPanel(int page) {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.setPanel" : "PrintWindow.setPanel");
  index = page;
  BackButton->setEnabled(page != 0);
  const bool titlePage = isTitlePage(kind());
  if (module_ == Module::Export)
    panel->setValue(titlePage ? 0 : page);
  else
    panel->setValue(titlePage ? 2 : page);
  setNextButton();
  setHeader();
  if (module_ == Module::Export || !titlePage) setOptions();
  if (!titlePage) setCheckbox();
}

void OutputWizard::setNextButton() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.setNextButton" : "PrintWindow.setNextButton");
  NextButton->setEnabled(panel->Value() != stepPage() || isTitlePage(kind()) || StepListbox->ListCount() > 0);
  const bool last = index == indexArray.size() - 1;
  NextButton->setText(last ? QStringLiteral("&") + word() : QStringLiteral("&Next"));
  if (PreviewButton) PreviewButton->setEnabled(last);
}

bool OutputWizard::nextAllowed() {
  if (panel->Value() != stepPage() || isTitlePage(kind())) return true;
  for (int row = 0; row < StepListbox->ListCount(); ++row)
    if (StepListbox->CellCheck(row, 0)) return true;
  return false;
}

void OutputWizard::nextMessage() {
  const QString title = QStringLiteral("Can't ") + word() + QLatin1Char('.');
  Methods::showMsgBox(title, title, QStringLiteral("Please select at least one Step."), 0, QStringLiteral("&OK"), this,
                      false);
}

void OutputWizard::BackButton_Action() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.backButton" : "PrintWindow.backButton");
  saveData();
  if (index - 1 >= 0) setPanel(index - 1);
}

void OutputWizard::NextButton_Action() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.nextButton" : "PrintWindow.nextButton");
  saveData();
  if (index + 1 <= indexArray.size() - 1) {
    if (nextAllowed())
      setPanel(index + 1);
    else
      nextMessage();
    return;
  }
  startOutput();
}

// ---- Banner ----

QImage OutputWizard::arrowPicture() {
  static const QImage arrow = [] {
    QImage pic(12, 13, QImage::Format_ARGB32_Premultiplied);
    pic.fill(Qt::transparent);
    QPainter g(&pic);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.moveTo(1.5, 1.5);
    path.lineTo(10.5, 6.5);
    path.lineTo(1.5, 11.5);
    path.closeSubpath();
    g.setPen(QPen(QColor(14, 48, 158), 1));
    g.setBrush(Qt::white);
    g.drawPath(path);
    return pic;
  }();
  return arrow;
}

QStringList OutputWizard::bannerPieces() const {
  QStringList pieces;
  const bool arrows = module_ == Module::Export || !isTitlePage(kind());
  for (int p = 0; p <= index && p < indexArray.size(); ++p) {
    QStringList labels;
    if (p == 0) {
      // The first page's name carries the heading before ">": both are labels of their own.
      const QStringList parts = indexArray.at(0).split(QLatin1Char('>'));
      labels << parts.value(0).trimmed() << parts.value(1).trimmed();
    } else {
      labels << indexArray.at(p);
    }
    for (int l = 0; l < labels.size(); ++l) {
      pieces << labels.at(l);
      if (arrows && (p < index || (p == 0 && l == 0))) pieces << QStringLiteral(">");
    }
  }
  return pieces;
}

void OutputWizard::setHeader() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.setHeader" : "PrintWindow.setHeader");
  const int w = headerCanvas->width();
  const int h = headerCanvas->height();
  QImage pic(w, h, QImage::Format_RGB32);
  QPainter g(&pic);
  UtilityModule::DrawGradient(g, 0, h, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), -1, 0);
  g.setPen(QColor(0, 0, 0));
  g.drawLine(0, h - 1, w, h - 1);
  QFont font = QApplication::font();
  if (!Methods::DisplayTextFont.isEmpty() && Methods::DisplayTextFont != QLatin1String("System"))
    font.setFamily(Methods::DisplayTextFont);
  font.setPixelSize(Methods::DisplayTextSize > 0 ? Methods::DisplayTextSize : 12);
  font.setBold(true);
  g.setFont(font);
  const QFontMetricsF metrics(font);
  const int y = int(h / 2.0 + metrics.ascent() / 2.0);
  const QImage arrow = arrowPicture();
  double x = 20;
  for (const QString& piece : bannerPieces()) {
    if (piece == QLatin1String(">")) {
      g.drawImage(QPointF(x, int(h / 2.0 - arrow.height() / 2.0 + 2)), arrow);
      x += arrow.width() + 5;
      continue;
    }
    g.setPen(QColor(14, 48, 158));
    for (const QPoint d : {QPoint(-1, -1), QPoint(1, -1), QPoint(-1, 1), QPoint(1, 1)})
      g.drawText(QPointF(x + d.x(), y + d.y()), piece);
    g.setPen(Qt::white);
    g.drawText(QPointF(x, y), piece);
    x = std::floor(x + metrics.horizontalAdvance(piece) + 5);
  }
  g.end();
  headerCanvas->setPic(pic);
  headerCanvas->update();
}

// ---- Step list ----

void OutputWizard::fillListboxes() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.fillLIstboxes" : "PrintWindow.fillListboxes");
  if (!OutlineWindow::exists()) throw platform::NilObjectException(QStringLiteral("No main window"));
  const UndoableListbox* steps = OutlineWindow::instance()->OutlineList();
  if (!steps) throw platform::NilObjectException(QStringLiteral("No step list"));
  const QFontMetricsF metrics(StepListbox->font());
  ScopedFlag busy(settingTicks_);
  StepListbox->DeleteAllRows();
  int widest = 0;
  for (int r = 0; r < steps->ListCount(); ++r) {
    const int row = StepListbox->AddRow(QString());
    StepListbox->setCell(row, 1, steps->Cell(r, StepRow::Number));
    StepListbox->setCell(row, 2, steps->Cell(r, StepRow::Title));
    widest = std::max(widest, int(metrics.horizontalAdvance(steps->Cell(r, StepRow::Title))));
  }
  if (StepListbox->columnWidth(2) - 50 < widest) {
    StepListbox->setColumnWidth(2, widest);
    StepListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  } else {
    StepListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
  checkList();
}

void OutputWizard::checkList() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.checkList" : "PrintWindow.checkList");
  {
    ScopedFlag busy(settingTicks_);
    for (int row = 0; row < StepListbox->ListCount(); ++row) StepListbox->setCellCheck(row, 0, true);
  }
  syncTicks();
  ScopedFlag quiet(NoChange);
  checkAllCheckbox->setChecked(true);
}

// The output modules read the ticks from the assembly: it holds a copy of the list's column 0.
void OutputWizard::syncTicks() {
  QList<bool>& ticks = assembly().ticks;
  ticks.clear();
  for (int row = 0; row < StepListbox->ListCount(); ++row) ticks << StepListbox->CellCheck(row, 0);
}

bool OutputWizard::StepListbox_CellBackgroundPaint(QPainter& g, int row, int /*column*/) {
  if (row >= StepListbox->ListCount()) return true;
  const QRect cell(QPoint(0, 0), ListBox::cellSize(g));
  g.fillRect(cell, row % 2 == 0 ? QColor(232, 235, 255) : QColor(255, 255, 255));
  return true;
}

bool OutputWizard::StepListbox_CellTextPaint(QPainter& g, int row, int column, int, int) {
  if (row >= StepListbox->ListCount()) return false;
  if (row == StepListbox->ListIndex()) g.setPen(QColor(0, 0, 0));
  const bool system = App::prefBoolean(QStringLiteral("UseDefaultSystemFont"), true);
  QFont font = listFont(StepListbox->font().pixelSize(), system || column == 1,
                        App::prefString(QStringLiteral("DSFont"), QStringLiteral("Arial")));
  g.setFont(font);
  return false;
}

void OutputWizard::StepListbox_CellAction(int row, int column) {
  if (StepListbox->CellCheck(row, column)) return;
  ScopedFlag quiet(NoChange);
  checkAllCheckbox->setChecked(false);
}

void OutputWizard::checkAllCheckbox_Action() {
  if (NoChange || panel->Value() != stepPage() || isTitlePage(kind())) return;
  const bool all = checkAllCheckbox->isChecked();
  {
    ScopedFlag busy(settingTicks_);
    for (int row = 0; row < StepListbox->ListCount(); ++row) StepListbox->setCellCheck(row, 0, all);
  }
  syncTicks();
}

void OutputWizard::setCheckbox() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.setCheckBox" : "PrintWindow.setCheckBox");
  const bool titlePage = isTitlePage(kind());
  if (panel->Value() == stepPage() && !titlePage) {
    checkAllCheckbox->setText(QStringLiteral("Check All"));
    checkAllCheckbox->setEnabled(StepListbox->ListCount() > 0);
    bool all = true;
    for (int row = 0; row < StepListbox->ListCount() && all; ++row) all = StepListbox->CellCheck(row, 0);
    {
      ScopedFlag quiet(NoChange);
      checkAllCheckbox->setChecked(all);
    }
    checkAllCheckbox->show();
    return;
  }
  if (module_ == Module::Export && panel->Value() == 2 && !titlePage && dictionary().has("html")) {
    checkAllCheckbox->setEnabled(true);
    checkAllCheckbox->setText(QStringLiteral("Split into multiple HTML pages"));
    {
      ScopedFlag quiet(NoChange);
      checkAllCheckbox->setChecked(App::prefBoolean(QStringLiteral("splitHTML"), true));
    }
    checkAllCheckbox->show();
    return;
  }
  checkAllCheckbox->hide();
}

// ---- Option panes ----

void OutputWizard::setOptions() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.setOptions" : "PrintWindow.setOptions");
  if (module_ == Module::Export && index == 0) {
    static const std::pair<const char*, const char*> kKindWords[] = {
        {"Outline", "outline"}, {"Script", "script"}, {"Notes", "notes"}, {"TitlePage", "title page"}};
    QString w;
    for (const auto& [k, text] : kKindWords)
      if (kind() == QLatin1String(k)) w = QLatin1String(text);
    const QString q(QLatin1Char('"'));
    auto row = [&](const char* key, const QString& text) { return text + (dictionary().has(key) ? "1" : "0"); };
    const QStringList rows = {
        row("text", "r|text|Plain Text|Export " + w + " text to a " + q + ".txt" + q + " file.|"),
        row("rtf", "r|rtf|Rich Text|Export " + w + " text, style and layout to a " + q + ".rtf" + q + " file.|"),
        row("pdf", QStringLiteral("r|pdf|Adobe\u00AE PDF|Export ") + w + " text, style and layout to a " + q + ".pdf" +
                       q + " file.|"),
        row("html",
            "r|html|HTML Web Page|Export " + w + " text, style and layout to a " + q + ".html" + q + " file.|")};
    formatCanvas->DeleteAllSections();
    formatCanvas->AddSection(
        std::make_shared<PreferencePaneSection>(QStringLiteral("format"), QStringLiteral("File Format"),
                                                formatCanvas->width(), rows));
    formatCanvas->openSection(0, true);
    return;
  }
  if (index == (module_ == Module::Export ? 2 : 1)) buildOptionsPane();
}

void OutputWizard::buildOptionsPane() {
  PreferencePane* pane = optionsCanvas;
  pane->DeleteAllSections();
  const QString k = kind();
  const output::OutputOptions& d = dictionary();
  const bool exporting = module_ == Module::Export;
  const QString verb = word();
  if (k == QLatin1String("Outline") || k == QLatin1String("Script") || k == QLatin1String("Notes")) {
    QStringList rows;
    auto add = [&](const QString& text) {
      const QString key = text.section(QLatin1Char('|'), 1, 1);
      rows << text + (d.has(key) ? QStringLiteral("1") : QStringLiteral("0"));
    };
    auto close = [&](const char* name, const char* title) {
      pane->AddSection(std::make_shared<PreferencePaneSection>(QLatin1String(name), QLatin1String(title),
                                                               pane->width(), rows));
      rows.clear();
    };
    const QString what = k == QLatin1String("Outline") ? QStringLiteral("content")
                         : k == QLatin1String("Script") ? QStringLiteral("script")
                                                         : QStringLiteral("notes");
    add("r|titlecontent|Step Title & Content|" + verb + " the title and " + what + " for each step.|");
    if (k == QLatin1String("Outline")) add("r|title|Step Title Only|" + verb + " only the title for each step.|");
    add("r|content|Step Content Only|" + verb + " only the " + what + " for each step.|");
    if (exporting && k == QLatin1String("Script") && d.has("text"))
      add(QStringLiteral("c|layout|Layout|Export with script layout.|"));
    close("content", "Content");

    const bool plain = exporting && (d.has("text") || d.has("layout"));
    if (!exporting || !d.has("html")) {
      if (exporting && d.has("text")) {
        add(QStringLiteral("c|header|Header|Include chosen heading at the top of the document.|"));
      } else {
        add(QStringLiteral("c|titlepage|Title Page|Include a title page.|"));
        add(QStringLiteral("c|header|Header|Include chosen heading at the top of each page.|"));
        add(QStringLiteral("c|footer|Footer|Include chosen footer at the bottom of each page.|"));
      }
      if (exporting && d.has("pdf"))
        add(QStringLiteral("c|bookmarks|Bookmarks|Save step and structure bookmarks to file.|"));
      close("info", "Document Information");
    }

    add(QStringLiteral("c|numbering|Step Numbering|Include the step number beside the step title.|"));
    if (!plain) {
      add("c|bold|Bold|" + verb + " each step title in bold.|");
      add("c|underline|Underline|" + verb + " each step title underlined.|");
    }
    add("c|uppercase|Uppercase|" + verb + " each step title in uppercase.|");
    close("titleformat", "Step Title Format");

    if (!plain) {
      add("r|default|Default Color|" + verb + " each step title in its current color.|");
      add("r|custom|Custom Color|" + verb + " each step title in your chosen color.|");
      close("titlecolor", "Step Title Color");
      PreferencePaneItem& custom = *pane->Sections.last()->Items.at(1);
      custom.colorPicker = true;
      custom.colorValue =
          d.colorSet ? d.color : App::prefs() ? App::prefs()->GetColor(exporting ? "ExportColor" : "PrintColor")
                                              : QColor(0, 0, 0);
    }
  }
  pane->openSection(0, true);
}

// ---- Stored options ----

void OutputWizard::setValues() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.setValues" : "PrintWindow.setValues");
  dictionary() = module_ == Module::Export ? ExportModule::storedOptions(kind()) : PrintModule::storedOptions(kind());
}

void OutputWizard::saveData() {
  TW_TRAIL(module_ == Module::Export ? "ExportWindow.saveData" : "PrintWindow.saveData");
  PreferencePane* pane = nullptr;
  if (module_ == Module::Export && panel->Value() == 0)
    pane = formatCanvas;
  else if (panel->Value() == (module_ == Module::Export ? 2 : 1))
    pane = optionsCanvas;
  if (!pane) return;
  output::OutputOptions& d = dictionary();
  for (const auto& section : pane->Sections) {
    for (const auto& item : section->Items) {
      d.set(item->Name, bool(item->Value));
      if (item->colorPicker) {
        d.color = item->colorValue;
        d.colorSet = true;
      }
    }
  }
}
