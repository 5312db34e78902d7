#include "dialogs/MergeWindow.h"

#include <QCheckBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>
#include <QStandardItemModel>
#include <cmath>

#include "app/Methods.h"
#include "controls/ListBox.h"
#include "controls/StatusBarClass.h"
#include "dialogs/DialogKit.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoableListbox.h"

namespace {

QPointer<MergeWindow>& openDialog() {
  static QPointer<MergeWindow> dialog;
  return dialog;
}

const QChar kCR(13);
const QChar kRecordEnd(0x00AC);
constexpr int kFlagCount = 27;

// The paragraph digits a merge copies out of first records into the breaks it adds. They start
// as "0" so that a break built before any was read still has all its flags.
struct Digits {
  QChar align = QLatin1Char('0');
  QChar element = QLatin1Char('0');
  QChar spaceBefore = QLatin1Char('0');
  QChar lineSpacing = QLatin1Char('0');
};

QString plainBreak(int pos) { return QString::number(pos) + QStringLiteral("|00000000000000100000.000.00") + kRecordEnd; }

QString paragraphBreak(int pos, const Digits& d) {
  return QString::number(pos) + QStringLiteral("|000000000000") + d.align + QStringLiteral("0100") + d.spaceBefore +
         d.lineSpacing + QStringLiteral("0.000.00") + kRecordEnd;
}

QString scriptBreak(int pos, const Digits& d) {
  return QString::number(pos) + QStringLiteral("|000000000000") + d.align + d.element + QStringLiteral("100") +
         d.spaceBefore + d.lineSpacing + QStringLiteral("0.000.00") + kRecordEnd;
}

// A style string whose first record is missing or short gets a plain one in its place: the
// digits and the line-break flag below are read at fixed places of that record.
QString withFirstRecord(const QString& style) {
  const qsizetype end = style.indexOf(kRecordEnd);
  const QString first = end < 0 ? style : style.left(end);
  if (first.startsWith(QLatin1String("1|")) && first.size() >= 2 + kFlagCount) return style;
  QString rest = style;
  if (first.startsWith(QLatin1String("1|"))) rest = end < 0 ? QString() : style.mid(end + 1);
  return plainBreak(1) + rest;
}

// Characters 15, 16, 20 and 21 of the string: the first paragraph's alignment, element, space
// before and line spacing.
void readDigits(const QString& style, Digits& d, bool element) {
  const QString s = withFirstRecord(style);
  d.align = s.at(14);
  if (element) d.element = s.at(15);
  d.spaceBefore = s.at(19);
  d.lineSpacing = s.at(20);
}

enum class Closing { None, Plain, Paragraph };

struct Merged {
  QString text;
  QString style;
};

// Joins one part onto a merged text. `breakRecord` builds the record of the carriage return that
// ends the part; `afterShift` may read digits once the part's style has moved.
template <class Break, class AfterShift>
void joinPart(Merged& m, const QString& part, const QString& partStyle, Break breakRecord, AfterShift afterShift,
              Closing closing, const Digits& digits) {
  if (part.isEmpty()) return;
  QString ps = withFirstRecord(partStyle);
  const bool opensWithBreak = part.at(0) == kCR;
  if (!m.text.isEmpty() && !opensWithBreak) ps[16] = QLatin1Char('0');
  if (!m.text.isEmpty() && m.text.back() == kCR && opensWithBreak) ExportModule::chopLastBreak(m.text, m.style, 1);
  ps = ExportModule::getStyle(ps, int(m.text.size()), 0);
  afterShift();
  m.text += part + kCR;
  m.style += ps + breakRecord(int(m.text.size()));
  if (closing == Closing::None) return;
  m.text += kCR;
  m.style += closing == Closing::Plain ? plainBreak(int(m.text.size())) : paragraphBreak(int(m.text.size()), digits);
}

}  // namespace

// ---- Making and finding the dialog ----

MergeWindow* MergeWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](MergeWindow* dialog) { dialog->UndoWindow::Event_Open(); });
}

bool MergeWindow::exists() { return !openDialog().isNull(); }

MergeWindow::MergeWindow(QWidget* parent) : PaletteHidingDialog(parent), UndoWindow(0) {
  DialogKit::frameDialog(this, "MergeWindow", QStringLiteral("Merge Steps"), 445, 296);
  buildControls();
  Open = [this] {
    TW_TRAIL("MergeWindow.Open");
    fillList();
  };
}

MergeWindow::~MergeWindow() = default;

void MergeWindow::buildControls() {
  MergeListbox = new ListBox(2, this);
  MergeListbox->setObjectName(QStringLiteral("MergeListbox"));
  MergeListbox->setGeometry(10, 10, 425, 236);
  MergeListbox->setHeaderHidden(true);
  MergeListbox->header()->setSectionResizeMode(QHeaderView::Fixed);
  MergeListbox->header()->setStretchLastSection(false);
  MergeListbox->setColumnWidth(0, 50);
  MergeListbox->setColumnWidth(1, 375);
  MergeListbox->setDragEnabled(false);
  MergeListbox->setAttribute(Qt::WA_MacShowFocusRect, false);
  MergeListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MergeListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  DialogKit::setPixelFont(MergeListbox, 12);
  MergeListbox->setColumnType(0, ListBox::TypeCheckbox);
  MergeListbox->CellBackgroundPaint = [this](QPainter& g, int row, int column) {
    return MergeListbox_CellBackgroundPaint(g, row, column);
  };
  MergeListbox->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
    return MergeListbox_CellTextPaint(g, row, column, x, y);
  };
  // A tick the user changes; the ticks set here (Check All) are not the user's.
  connect(MergeListbox->listModel(), &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
    if (!settingTicks_ && item->isCheckable()) MergeListbox_CellAction(item->row(), item->column());
  });

  CheckAllCheckbox = DialogKit::check(this, "CheckAllCheckbox", QStringLiteral("Check All"), {10, 262, 180, 20});
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {367, 261, 68, 20});
  OKButton->setDefault(true);
  CancelButton = DialogKit::button(this, "CancelButton", QStringLiteral("&Cancel"), {287, 261, 68, 20});
  setTabOrder(MergeListbox, CheckAllCheckbox);
  setTabOrder(CheckAllCheckbox, OKButton);
  setTabOrder(OKButton, CancelButton);

  connect(CheckAllCheckbox, &QCheckBox::toggled, this, [this] { CheckAllCheckbox_Action(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
}

// ---- Filling ----

void MergeWindow::fillList() {
  if (!OutlineWindow::exists()) throw platform::NilObjectException(QStringLiteral("No main window"));
  const UndoableListbox* steps = OutlineWindow::instance()->OutlineList();
  if (!steps) throw platform::NilObjectException(QStringLiteral("No step list"));
  const QFontMetricsF metrics(MergeListbox->font());
  int widest = 0;
  for (int i = 0; i < steps->ListCount(); ++i) {
    const int row = MergeListbox->AddRow(steps->Cell(i, StepRow::Number));
    MergeListbox->setCell(row, 1, steps->Cell(i, StepRow::Title));
    widest = std::max(widest, int(std::ceil(metrics.horizontalAdvance(steps->Cell(i, StepRow::Title)))));
  }
  if (MergeListbox->columnWidth(1) - 50 < widest) {
    MergeListbox->setColumnWidth(1, widest);
    MergeListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  } else {
    MergeListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }
}

// ---- Rows and ticks ----

bool MergeWindow::MergeListbox_CellBackgroundPaint(QPainter& g, int row, int /*column*/) {
  if (row >= MergeListbox->ListCount()) return true;
  const QRect cell(QPoint(0, 0), ListBox::cellSize(g));
  if (row % 2 == 0)
    g.fillRect(cell, QColor(232, 235, 255));
  else
    g.fillRect(cell, QColor(255, 255, 255));
  return true;
}

bool MergeWindow::MergeListbox_CellTextPaint(QPainter& g, int row, int /*column*/, int, int) {
  if (row == MergeListbox->ListIndex()) g.setPen(QColor(0, 0, 0));
  return false;
}

void MergeWindow::MergeListbox_CellAction(int row, int column) {
  if (MergeListbox->CellCheck(row, column)) return;
  NoChange = true;
  CheckAllCheckbox->setChecked(false);
  NoChange = false;
}

void MergeWindow::CheckAllCheckbox_Action() {
  if (NoChange) return;
  const bool all = CheckAllCheckbox->isChecked();
  settingTicks_ = true;
  for (int row = 0; row < MergeListbox->ListCount(); ++row) MergeListbox->setCellCheck(row, 0, all);
  settingTicks_ = false;
}

// ---- OK and Cancel ----

void MergeWindow::OKButton_Action() {
  if (mergeRows()) {
    accept();
    return;
  }
  Methods::showMsgBox(QStringLiteral("Cannot Merge Steps."), QStringLiteral("Cannot Merge Steps."),
                      QStringLiteral("Please select at least two steps to merge."), 0, QStringLiteral("&OK"), this,
                      false);
}

void MergeWindow::CancelButton_Action() { reject(); }

void MergeWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    UndoWindow::Event_Close();
  }
  PaletteHidingDialog::done(result);
}

// ---- The merge ----

QStringList MergeWindow::joinSteps(const QList<QStringList>& rows) {
  Merged outline, script, notes;
  Digits digits;
  auto cell = [&](int k, int column) { return rows.at(k).value(column); };
  for (int k = 0; k < rows.size(); ++k) {
    // The first later step with text in a column gives the break in front of that text.
    auto digitsOfNext = [&](int column, bool element) {
      for (int later = k + 1; later < rows.size(); ++later) {
        if (cell(later, column).isEmpty()) continue;
        readDigits(cell(later, column + 1), digits, element);
        return;
      }
    };
    auto none = [] {};
    if (!cell(k, StepRow::Outline).isEmpty()) readDigits(cell(k, StepRow::OutlineStyle), digits, false);
    joinPart(outline, cell(k, StepRow::Title), cell(k, StepRow::TitleStyle), plainBreak, none, Closing::Paragraph,
             digits);
    joinPart(outline, cell(k, StepRow::Outline), cell(k, StepRow::OutlineStyle), plainBreak, none, Closing::Plain,
             digits);
    joinPart(
        script, cell(k, StepRow::Script), cell(k, StepRow::ScriptStyle),
        [&](int pos) { return scriptBreak(pos, digits); }, [&] { digitsOfNext(StepRow::Script, true); },
        Closing::None, digits);
    joinPart(notes, cell(k, StepRow::Notes), cell(k, StepRow::NotesStyle), plainBreak,
             [&] { digitsOfNext(StepRow::Notes, false); }, Closing::Paragraph, digits);
  }
  for (Merged* m : {&outline, &script, &notes}) ExportModule::chopLastBreak(m->text, m->style, 0);
  return {rows.isEmpty() ? QString() : cell(0, StepRow::Number),
          QStringLiteral("Merged Steps"),
          QStringLiteral("1|10000000000001110000.000.00") + kRecordEnd,
          outline.text,
          outline.style,
          QString(),
          script.text,
          script.style,
          notes.text,
          notes.style};
}

bool MergeWindow::mergeRows() {
  TW_TRAIL("MergeWindow.mergeRows");
  QList<int> ticked;
  for (int row = 0; row < MergeListbox->ListCount(); ++row)
    if (MergeListbox->CellCheck(row, 0)) ticked.append(row);
  if (!OutlineWindow::exists()) throw platform::NilObjectException(QStringLiteral("No main window"));
  OutlineWindow* main = OutlineWindow::instance();
  UndoableListbox* steps = main->OutlineList();
  const int oldPos = steps->ListIndex();
  if (ticked.size() < 2) return false;

  const int target = ticked.first();
  Methods::ShowStatusBar(false);
  if (StatusBarClass* bar = main->StatusBar()) bar->setMaximum(int(ticked.size()));
  // The rows go to the list as cell lists: a Tab typed into a step cannot move its cells.
  QList<QStringList> rows;
  QVariantList oldRows;
  for (int row : ticked) {
    Methods::updateProgressBar(1);
    rows.append(steps->rowCells(row));
    oldRows.append(QVariant(rows.last()));
  }
  const QStringList merged = joinSteps(rows);

  {
    // The editors still show a step as it was: the selection moving must not store them over the
    // merged rows. They are loaded from the merged step below.
    const ScopedFlag quiet(Methods::ProcessingData, true, Methods::ProcessingData);
    steps->uMergeRows(oldPos, target, QVariant(oldRows), QVariant(merged), ticked, true,
                      QStringLiteral("Merge Steps"));
    Methods::Steps = steps->ListCount();
    steps->reNumberRows();
    steps->setListIndex(target);
  }
  main->setStepCanvas(target + 1);

  main->setFieldsData(true, true);
  main->resetFieldsData();
  main->setFieldFocus();
  main->UpdateListbox();
  Methods::ShowStatusBar(true);
  Methods::ProjectModified = true;
  return true;
}
