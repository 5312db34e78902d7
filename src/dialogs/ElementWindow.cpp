#include "dialogs/ElementWindow.h"

#include "dialogs/DialogKit.h"

#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <cmath>

#include "app/App.h"
#include "app/ElementSettings.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/ListBox.h"
#include "controls/UpDownArrows.h"
#include "editor/CanvasField.h"
#include "editor/LayoutUnits.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

namespace {

using namespace ElementSettings;
namespace Char = Keyboard::Char;

const QChar kInch(34);

QPointer<ElementWindow>& openDialog() {
  static QPointer<ElementWindow> dialog;
  return dialog;
}

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

QString twoDecimals(double value) { return QString::number(value, 'f', 2); }

// A margin the page can take: a finite number from 0 to the page width.
bool usableMargin(const QString& text, double pageInches) {
  static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
  if (!number.match(text).hasMatch()) return false;
  const double value = PrefContainer::leadingValue(text);
  return std::isfinite(value) && value >= 0 && value <= pageInches;
}

double pageInches() {
  const OutlineWindow* main = OutlineWindow::exists() ? OutlineWindow::instance() : nullptr;
  const CanvasField* script = main ? main->ScriptField() : nullptr;
  const int width = script && script->PageWidth > 0 ? script->PageWidth : layout::inchesToPixels(8.5);
  return double(width) / double(layout::dpi());
}

}  // namespace

// ---- Making and finding the dialog ----

ElementWindow* ElementWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](ElementWindow* dialog) { dialog->Event_Open(); });
}

bool ElementWindow::exists() { return !openDialog().isNull(); }

ElementWindow::ElementWindow(QWidget* parent) : PaletteHidingDialog(parent) {
  DialogKit::frameDialog(this, "ElementWindow", QStringLiteral("Elements"), 404, 286);
  buildControls();
}

ElementWindow::~ElementWindow() = default;

void ElementWindow::buildControls() {
  // Sizes in points of the 72-dpi layout: as many pixels, so the texts fit their places.
  using DialogKit::setPixelFont;
  auto button = [&](const char* name, const char* caption, const QRect& r) {
    return DialogKit::button(this, name, QString::fromLatin1(caption), r);
  };
  auto popup = [&](const char* name, const QRect& r, const QStringList& items) {
    auto* m = new QComboBox(this);
    m->setObjectName(QString::fromLatin1(name));
    setPixelFont(m, 12);
    m->setGeometry(r);
    m->addItems(items);
    return m;
  };
  auto label = [&](const char* name, const char* text, const QRect& r) {
    return DialogKit::label(this, name, QString::fromLatin1(text), r);
  };
  auto makeMarginField = [&](const char* name, const QRect& r) {
    CanvasField* f = DialogKit::lineField(this, name, r, 5);
    f->Padding = 10;
    f->AllowOverType = true;
    f->DigitOnly = false;
    f->Undoable = false;
    f->AcceptTabs = true;  // the dialog's own key handler takes Tab first
    return f;
  };

  OKButton = button("OKButton", "&OK", {324, 252, 68, 20});
  // Return in the dialog presses OK.
  OKButton->setDefault(true);
  CancelButton = button("CancelButton", "&Cancel", {244, 252, 68, 20});

  ElementList = new ListBox(8, this);
  ElementList->setObjectName(QStringLiteral("ElementList"));
  setPixelFont(ElementList, 12);
  ElementList->setGeometry(9, 9, 137, 220);
  ElementList->setHeaderHidden(true);
  ElementList->header()->setStretchLastSection(false);
  ElementList->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int c = 1; c < 8; ++c) ElementList->setColumnHidden(c, true);
  ElementList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ElementList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ElementList->setDragEnabled(false);
  ElementList->setAttribute(Qt::WA_MacShowFocusRect, false);
  for (int e = 0; e < kElements; ++e) ElementList->AddRow(shownName(e));

  QStringList elementNames;
  for (int e = 0; e < kElements; ++e) elementNames << shownName(e);
  AlignmentMenu = popup("AlignmentMenu", {264, 9, 131, 20},
                        {QStringLiteral("Left"), QStringLiteral("Centered"), QStringLiteral("Right"),
                         QStringLiteral("Justified")});
  LineSpacingMenu =
      popup("LineSpacingMenu", {264, 41, 131, 20}, {QStringLiteral("1"), QStringLiteral("1.5"), QStringLiteral("2")});
  SpaceBeforeMenu =
      popup("SpaceBeforeMenu", {264, 73, 131, 20}, {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
  SKMenu = popup("SKMenu", {264, 177, 130, 20}, {});
  ElementMenu = popup("ElementMenu", {264, 209, 130, 20}, elementNames);

  LMArrows = new UpDownArrows(this);
  LMArrows->setObjectName(QStringLiteral("LMArrows"));
  LMArrows->setGeometry(382, 105, 13, 23);
  RMArrows = new UpDownArrows(this);
  RMArrows->setObjectName(QStringLiteral("RMArrows"));
  RMArrows->setGeometry(382, 134, 13, 23);

  StaticText1 = label("StaticText1", "Alignment:", {158, 9, 100, 20});
  StaticText2 = label("StaticText2", "Line Spacing:", {158, 41, 100, 20});
  StaticText3 = label("StaticText3", "Left Margin:", {158, 105, 100, 20});
  StaticText4 = label("StaticText4", "Right Margin:", {158, 134, 100, 20});
  Separator1 = new QFrame(this);
  Separator1->setObjectName(QStringLiteral("Separator1"));
  Separator1->setFrameShape(QFrame::HLine);
  Separator1->setFrameShadow(QFrame::Sunken);
  Separator1->setGeometry(158, 166, 234, 3);
  StaticText5 = label("StaticText5", "Shortcut Key:", {158, 177, 100, 20});
  StaticText6 = label("StaticText6", "Return Key:", {158, 209, 100, 20});
  StaticText7 = label("StaticText7", "Space Before:", {158, 73, 100, 20});

  ResetButton = button("ResetButton", "&Reset", {36, 252, 68, 20});
  ResetButton->setToolTip(QStringLiteral("Restore Default Values"));

  LMField = makeMarginField("LMField", {264, 105, 113, 22});
  RMField = makeMarginField("RMField", {264, 134, 113, 22});

  selectionTimer = new QTimer(this);
  selectionTimer->setObjectName(QStringLiteral("selectionTimer"));
  selectionTimer->setInterval(1);

  // Tab order: OK, Cancel, the list, the three format popups, the margins, shortcut, Return
  // element, Reset. The arrows take no focus.
  QWidget* order[] = {OKButton,     CancelButton, ElementList, AlignmentMenu, LineSpacingMenu, SpaceBeforeMenu,
                      LMField,      RMField,      SKMenu,      ElementMenu,   ResetButton};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  // Handlers last, so that the initial contents raise none.
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  ElementList->CellBackgroundPaint = [this](QPainter& g, int row, int column) {
    return ElementList_CellBackgroundPaint(g, row, column);
  };
  connect(ElementList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          [this] { ElementList_Change(); });
  ElementList->CellTextPaint = [this](QPainter& g, int row, int column, int x, int y) {
    return ElementList_CellTextPaint(g, row, column, x, y);
  };
  for (QComboBox* m : {AlignmentMenu, LineSpacingMenu, SpaceBeforeMenu})
    connect(m, &QComboBox::currentIndexChanged, this, [this] { PopupMenu_Change(); });
  connect(SKMenu, &QComboBox::currentIndexChanged, this, [this] { SKMenu_Change(); });
  connect(ElementMenu, &QComboBox::currentIndexChanged, this, [this] { PopupMenu_Change(); });
  for (UpDownArrows* arrows : {LMArrows, RMArrows}) {
    CanvasField* field = arrows == LMArrows ? LMField : RMField;
    arrows->MouseMove = [this, field](UpDownArrows*, int, int) {
      if (!Incrementing) checkField(field);
    };
    arrows->Up = [this, field](UpDownArrows*) { IncreaseValue(field); };
    arrows->Down = [this, field](UpDownArrows*) { DecreaseValue(field); };
  }
  connect(ResetButton, &QPushButton::clicked, this, [this] { ResetButton_Action(); });
  for (CanvasField* field : {LMField, RMField}) {
    field->GotFocus = [this](CanvasField* f) {
      FormatFields(f);
      marginField = f;
    };
    field->MouseDown = [this](CanvasField*, int, int) { MouseDown = true; };
    field->KeyNotValid = [this](CanvasField* f, const QString& key) { return !ValidKey(f, key); };
    field->LostFocus = [this](CanvasField*) { marginField = nullptr; };
    field->MouseUp = [this](CanvasField*, int, int) { MouseDown = false; };
    field->TextChange = [this](CanvasField* f) { marginTextChange(f); };
  }
  connect(selectionTimer, &QTimer::timeout, this, [this] { selectionTimer_Action(); });
}

// ---- Opening ----

void ElementWindow::Event_Open() {
  TW_TRAIL("ElementWindow.Open");
  // The controls open before the window: the margin fields take text only once they have.
  for (CanvasField* field : {LMField, RMField})
    if (!field->isOpened()) field->Event_Open();
  loadData();
  lastindex = 0;
  selectRow(0);
  selectionTimer->start();
}

void ElementWindow::loadData() {
  TW_TRAIL("ElementWindow.loadData");
  const PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store"));
  // The eighth-inch stops from 0.25 to 4.00 inches, odd eighths rounded up (0.375 is "0.38").
  for (int eighth = 2; eighth <= 32; ++eighth) MarginArray << twoDecimals(std::floor(eighth * 12.5 + 0.5) / 100.0);
  // The Command key of the shortcuts is Ctrl here, as the menus name it.
  for (int i = 0; i <= 9; ++i) SKMenu->addItem(QStringLiteral("Ctrl+") + QString::number(i));
  for (int i = 1; i <= 12; ++i) SKMenu->addItem(QStringLiteral("F") + QString::number(i));
  {
    // The added items raise no change: the popup's choice is set when a row is shown.
    const QSignalBlocker quiet(SKMenu);
    SKMenu->setCurrentIndex(-1);
  }
  for (int row = 0; row <= ElementList->ListCount() - 1; ++row) {
    if (row >= kElements) continue;
    for (int column = 1; column <= kProperties; ++column) {
      const QString name = key(row, column - 1);
      ElementList->setCell(row, column,
                           column <= kCodes ? QString::number(prefs->GetInteger(name)) : prefs->GetString(name));
    }
  }
}

// ---- Rows and controls ----

double ElementWindow::marginValue(const QString& text) {
  QString plain = text;
  plain.remove(kInch);
  return CanvasField::leadingNumber(plain.trimmed());
}

int ElementWindow::cellCode(int row, int column) const {
  const double value = CanvasField::leadingNumber(ElementList->Cell(row, column).trimmed());
  return std::isfinite(value) && std::abs(value) < 2e9 ? int(std::trunc(value)) : -1;
}

void ElementWindow::selectRow(int row) {
  const bool same = ElementList->ListIndex() == row;
  ElementList->setListIndex(row);
  // The list reports no change for the row already selected; the dialog still shows it again.
  if (same) ElementList_Change();
}

void ElementWindow::choose(QComboBox* menu, int item) {
  if (menu->currentIndex() == item) {
    // Qt raises nothing for an unchanged choice; the handling runs all the same.
    if (menu == SKMenu)
      SKMenu_Change();
    else
      PopupMenu_Change();
    return;
  }
  menu->setCurrentIndex(item);
}

void ElementWindow::setValues(int row) {
  TW_TRAIL("ElementWindow.setValues");
  ScopedFlag setting(SettingValues, true, SettingValues);
  QComboBox* menus[] = {AlignmentMenu, LineSpacingMenu, SpaceBeforeMenu, ElementMenu, SKMenu};
  for (int column = 1; column <= kCodes; ++column) {
    QComboBox* menu = menus[column - 1];
    const int v = cellCode(row, column);
    if (v >= 0 && v <= menu->count() - 1) choose(menu, v);
  }
  LMField->setText(ElementList->Cell(row, 6) + kInch, false);
  RMField->setText(ElementList->Cell(row, 7) + kInch, false);
}

void ElementWindow::saveData(int row) {
  TW_TRAIL("ElementWindow.saveData");
  if (SettingValues || row < 0 || row >= ElementList->ListCount()) return;
  const QComboBox* menus[] = {AlignmentMenu, LineSpacingMenu, SpaceBeforeMenu, ElementMenu, SKMenu};
  for (int column = 1; column <= kCodes; ++column)
    ElementList->setCell(row, column, QString::number(menus[column - 1]->currentIndex()));
  ElementList->setCell(row, 6, twoDecimals(marginValue(LMField->Text)));
  ElementList->setCell(row, 7, twoDecimals(marginValue(RMField->Text)));
}

bool ElementWindow::shortCutMatch(int code) {
  TW_TRAIL("ElementWindow.shortCutMatch");
  const int selected = ElementList->ListIndex();
  const QString wanted = QString::number(code);
  for (int row = 0; row < ElementList->ListCount(); ++row) {
    if (row == selected || ElementList->Cell(row, 5) != wanted) continue;
    UtilityModule::DisplayMessage(QStringLiteral("Element shortcut conflict."),
                                  QStringLiteral("The ") + ElementList->Cell(row, 0) +
                                      QStringLiteral(" Element uses this shortcut.  Please select another key combination."),
                                  this);
    return true;
  }
  return false;
}

void ElementWindow::setSKElement(int code) {
  TW_TRAIL("ElementWindow.setSKElement");
  const int row = ElementList->ListIndex();
  if (row < 0) return;
  if (shortCutMatch(code)) {
    ScopedFlag changing(Changing, true, Changing);
    const int v = cellCode(row, 5);
    if (v >= 0 && v <= SKMenu->count() - 1) choose(SKMenu, v);
    return;
  }
  ElementList->setCell(row, 5, QString::number(code));
}

// ---- Margins ----

void ElementWindow::IncreaseValue(CanvasField* field) {
  TW_TRAIL("ElementWindow.IncreaseValue");
  if (MarginArray.isEmpty()) return;
  ScopedFlag stepping(Incrementing, true, Incrementing);
  const double c = marginValue(field->Text);
  QString chosen = MarginArray.last();
  for (const QString& stop : MarginArray)
    if (stop.toDouble() > c) {
      chosen = stop;
      break;
    }
  field->setText(chosen + kInch, false);
  field->setFocus(Qt::OtherFocusReason);
  selectionTimer->start();
}

void ElementWindow::DecreaseValue(CanvasField* field) {
  TW_TRAIL("ElementWindow.DecreaseValue");
  if (MarginArray.isEmpty()) return;
  ScopedFlag stepping(Incrementing, true, Incrementing);
  const double c = marginValue(field->Text);
  QString chosen = MarginArray.first();
  for (auto it = MarginArray.crbegin(); it != MarginArray.crend(); ++it)
    if (it->toDouble() < c) {
      chosen = *it;
      break;
    }
  field->setText(chosen + kInch, false);
  field->setFocus(Qt::OtherFocusReason);
  selectionTimer->start();
}

bool ElementWindow::ValidKey(CanvasField* field, const QString& key) {
  TW_TRAIL("ElementWindow.validKey");
  const QString& text = field->Text;
  const bool whole = text.isEmpty() || field->SelLength == int(text.size());
  if (is(key, Char::Tab) || is(key, Char::Enter) || is(key, Char::Return)) return false;
  if (key.size() != 1) return false;
  const QChar c = key.at(0);
  if (c.unicode() >= '0' && c.unicode() <= '9' && whole) {
    field->setText(QString(c) + QLatin1Char('.') + kInch, false);
    field->updateCharPos(int(field->Text.size()), true);
    return false;
  }
  // A point or an inch mark: one of each, the first of either over a whole text starting "0.".
  for (const QChar mark : {QChar(QLatin1Char('.')), kInch}) {
    if (c != mark) continue;
    const QString replacement = mark == kInch ? QStringLiteral("0.") + kInch : QStringLiteral("0.");
    if (!text.contains(mark) || (field->TextSelected && field->SelText.contains(mark))) {
      if (whole) {
        field->setText(replacement, false);
        field->updateCharPos(int(field->Text.size()) + 1, true);
        return false;
      }
      return true;
    }
    return false;
  }
  if (c.unicode() >= '0' && c.unicode() <= '9') return true;
  for (int editing : {Char::Backspace, Char::Left, Char::Right, Char::Home, Char::End, Char::Delete})
    if (c.unicode() == editing) return true;
  return false;
}

void ElementWindow::checkField(CanvasField* field) {
  TW_TRAIL("ElementWindow.checkField");
  if (Incrementing) return;
  ScopedFlag checking(Checking, true, Checking);
  const double lm = marginValue(LMField->Text), rm = marginValue(RMField->Text);
  const double w = pageInches();
  if (w - (lm + rm) < 1) {
    const double corrected = field == LMField ? w - rm - 1 : w - lm - 1;
    field->setText(QString::number(corrected, 'g', 7) + kInch, false);
    FormatFields(field);
    UtilityModule::DisplayMessage(QStringLiteral("Margin Value Invalid"),
                                  QStringLiteral("You must allow at least 1 inch of space for text between margins."),
                                  this);
  }
}

void ElementWindow::FormatFields(CanvasField* field) {
  TW_TRAIL("ElementWindow.FormatFields");
  if (MarginArray.isEmpty()) return;
  const double low = MarginArray.first().toDouble(), high = MarginArray.last().toDouble();
  for (CanvasField* f : {LMField, RMField}) {
    const double v = marginValue(f->Text);
    if (v < low)
      f->setText(MarginArray.first() + kInch, false);
    else if (high < v)
      f->setText(MarginArray.last() + kInch, false);
    else
      f->setText(twoDecimals(v) + kInch, false);
  }
  if (field) field->setFocus(Qt::OtherFocusReason);
}

void ElementWindow::marginTextChange(CanvasField* field) {
  if (!Checking && !SettingValues) checkField(field);
  saveData(ElementList->ListIndex());
}

// ---- Reset ----

void ElementWindow::resetAll() {
  TW_TRAIL("ElementWindow.resetAll");
  {
    ScopedFlag resetting(Resetting, true, Resetting);
    for (int row = 0; row < kElements && row < ElementList->ListCount(); ++row)
      for (int column = 1; column <= kProperties; ++column)
        ElementList->setCell(row, column, defaultText(row, column - 1));
  }
  selectRow(ElementList->ListIndex());
}

void ElementWindow::resetCurrent() {
  TW_TRAIL("ElementWindow.resetCurrent");
  const int row = ElementList->ListIndex();
  {
    ScopedFlag resetting(Resetting, true, Resetting);
    if (row >= 0 && row < kElements) {
      for (int column = 1; column <= 4; ++column) ElementList->setCell(row, column, defaultText(row, column - 1));
      setSKElement(defaultCode(row, Shortcut));
      for (int column = 6; column <= 7; ++column) ElementList->setCell(row, column, defaultText(row, column - 1));
    }
  }
  selectRow(row);
}

void ElementWindow::ResetButton_Action() {
  QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("Reset Current Element Values or All Element Values."),
                  QMessageBox::NoButton, nullptr);
  box.setObjectName(QStringLiteral("ResetQuestion"));
  QPushButton* current = box.addButton(QStringLiteral("Current Element"), QMessageBox::AcceptRole);
  QPushButton* all = box.addButton(QStringLiteral("All Elements"), QMessageBox::DestructiveRole);
  box.addButton(QMessageBox::Cancel);
  box.setDefaultButton(current);
  box.exec();
  if (box.clickedButton() == current)
    resetCurrent();
  else if (box.clickedButton() == all)
    resetAll();
}

// ---- Events of the list, the popups and the timer ----

void ElementWindow::ElementList_Change() {
  TW_TRAIL("ElementWindow.ElementList.Change");
  if (ElementList->ListIndex() < 0) {
    // A click below the last row leaves the element shown before selected.
    ElementList->setListIndex(lastindex);
    return;
  }
  lastindex = ElementList->ListIndex();
  setValues(lastindex);
}

void ElementWindow::PopupMenu_Change() {
  saveData(ElementList->ListIndex());
  if (!SettingValues) ElementList->setFocus(Qt::OtherFocusReason);
}

void ElementWindow::SKMenu_Change() {
  TW_TRAIL("ElementWindow.SKMenu.Change");
  if (Resetting) return;
  const int c = SKMenu->currentIndex();
  if (!shortCutMatch(c) && !Changing) {
    saveData(ElementList->ListIndex());
  } else {
    ScopedFlag changing(Changing, true, Changing);
    const int row = ElementList->ListIndex();
    const int v = row >= 0 ? cellCode(row, 5) : -1;
    if (v >= 0 && v <= SKMenu->count() - 1 && v != SKMenu->currentIndex()) SKMenu->setCurrentIndex(v);
  }
  if (!SettingValues) ElementList->setFocus(Qt::OtherFocusReason);
}

void ElementWindow::selectionTimer_Action() {
  if (MouseDown) {
    MouseDown = false;
    selectionTimer->stop();
    return;
  }
  if (marginField && !marginField->Text.isEmpty()) {
    marginField->setSelection(1, int(marginField->Text.size()), true);
    selectionTimer->stop();
  }
}

bool ElementWindow::focusNextPrevChild(bool next) {
  // Tab: the margin field it lands on has its whole text selected.
  selectionTimer->start();
  return PaletteHidingDialog::focusNextPrevChild(next);
}

bool ElementWindow::ElementList_CellBackgroundPaint(QPainter& g, int row, int) {
  if (row < ElementList->ListCount() && row == ElementList->ListIndex()) {
    const OutlineWindow* main = OutlineWindow::exists() ? OutlineWindow::instance() : nullptr;
    const int rowHeight = main && main->OutlineList() && main->OutlineList()->rowheight > 0
                              ? main->OutlineList()->rowheight
                              : ElementList->fontMetrics().height() + 2;
    UtilityModule::DrawGradient(g, 0, rowHeight, QColor(80, 171, 233), QColor(0, 117, 215), QColor(15, 145, 224), -1, 0);
  }
  return true;
}

bool ElementWindow::ElementList_CellTextPaint(QPainter& g, int row, int, int, int) {
  if (row < ElementList->ListCount() && row == ElementList->ListIndex()) g.setPen(QColor(255, 255, 255));
  return false;
}

// ---- OK and Cancel ----

void ElementWindow::repairCodes() {
  const double page = pageInches();
  for (int row = 0; row < kElements && row < ElementList->ListCount(); ++row) {
    for (int column = 1; column <= kCodes; ++column) {
      const QString text = ElementList->Cell(row, column);
      const int code = cellCode(row, column);
      if (!codeInRange(column - 1, code) || QString::number(code) != text.trimmed())
        ElementList->setCell(row, column, QString::number(codeInRange(column - 1, code) ? code : defaultCode(row, column - 1)));
    }
    for (int column = 6; column <= 7; ++column)
      if (!usableMargin(ElementList->Cell(row, column), page))
        ElementList->setCell(row, column, defaultMargin(row, column == 7));
  }
}

void ElementWindow::saveElements() {
  TW_TRAIL("ElementWindow.saveElements");
  OutlineWindow* main = OutlineWindow::instance();
  CanvasField* script = main->ScriptField();
  if (!script) throw platform::NilObjectException(QStringLiteral("No script editor"));
  auto write = [this](CanvasField* editor) {
    for (int column = 1; column <= kProperties; ++column)
      for (int row = 0; row < kElements; ++row)
        editor->elementDict.insert(key(row, column - 1), ElementList->Cell(row, column));
  };
  write(script);
  CanvasField* pad = main->ScratchPadField();
  if (!pad) throw platform::NilObjectException(QStringLiteral("No scratch pad editor"));
  if (pad->ScriptFormat) write(pad);
}

bool ElementWindow::savePrefs() {
  TW_TRAIL("ElementWindow.savePrefs");
  PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store"));
  for (int column = 1; column <= kProperties; ++column)
    for (int row = 0; row < kElements; ++row) {
      const QString text = ElementList->Cell(row, column);
      if (column <= kCodes)
        prefs->PutInteger(key(row, column - 1), cellCode(row, column));
      else
        prefs->PutString(key(row, column - 1), text);
    }
  if (okStepHook) okStepHook(4);
  return prefs->Write();
}

void ElementWindow::OKButton_Action() {
  TW_TRAIL("ElementWindow.OKButton.Action");
  OutlineWindow* main = OutlineWindow::instance();
  CanvasField* script = main->ScriptField();
  CanvasField* pad = main->ScratchPadField();
  UndoableListbox* steps = main->OutlineList();
  UndoableListbox* notes = main->ScratchPadList();
  PrefContainer* prefs = App::prefs();
  if (!script || !pad || !steps || !notes || !prefs) throw platform::NilObjectException();

  repairCodes();

  // All or nothing: what the steps below change, to put back when one of them fails.
  const ElementDictionary scriptTable = script->elementDict, padTable = pad->elementDict;
  const QString scriptText = script->Text, scriptStyle = script->getStyle();
  const int scriptStart = script->SelStart, scriptLength = script->SelLength;
  const QString padText = pad->Text, padStyle = pad->getStyle();
  QStringList stepStyles;
  for (int row = 0; row < steps->ListCount(); ++row) stepStyles << steps->Cell(row, StepRow::ScriptStyle);
  const UndoStack history = main->uMgr;
  const bool modified = Methods::ProjectModified;
  QStringList stored;
  for (int e = 0; e < kElements; ++e)
    for (int p = 0; p < kProperties; ++p) stored << prefs->GetString(key(e, p));

  int step = 0;
  bool written = false;
  try {
    if (okStepHook) okStepHook(step);
    saveElements();
    step = 1;
    if (okStepHook) okStepHook(step);
    script->updateElements(false, true, QString());
    step = 2;
    if (okStepHook) okStepHook(step);
    const int note = notes->ListIndex();
    if (pad->ScriptFormat && note >= 0 && note <= notes->ListCount() - 1 && !notes->IsFolder(note))
      pad->updateElements(true, false, notes->Cell(note, 2));
    step = 3;
    if (okStepHook) okStepHook(step);
    written = savePrefs();
  } catch (...) {
    int i = 0;
    for (int e = 0; e < kElements; ++e)
      for (int p = 0; p < kProperties; ++p) prefs->PutString(key(e, p), stored.at(i++));
    for (int row = 0; row < steps->ListCount() && row < stepStyles.size(); ++row)
      steps->setCell(row, StepRow::ScriptStyle, stepStyles.at(row));
    script->elementDict = scriptTable;
    pad->elementDict = padTable;
    if (step >= 1) {
      script->setTextAndStyle(scriptText, scriptStyle);
      script->setSelection(std::clamp(scriptStart, 1, int(script->Text.size()) + 1), scriptLength, true);
    }
    if (step >= 2) pad->setTextAndStyle(padText, padStyle);
    main->uMgr = history;
    main->uMgr.HasUndo();
    main->uMgr.HasRedo();
    Methods::ProjectModified = modified;
    UtilityModule::SetWindowModified(main);
    const platform::RuntimeException error = platform::toRuntimeException(std::current_exception());
    UtilityModule::DisplayMessage(QStringLiteral("The element settings could not be applied."), error.message(), this);
    return;
  }
  if (!written)
    UtilityModule::DisplayMessage(QStringLiteral("The preferences could not be saved."),
                                  QStringLiteral("The element settings apply to the open project, but the preference "
                                                 "file could not be written: ") +
                                      Methods::PreferenceFile,
                                  this);
  accept();
}

void ElementWindow::CancelButton_Action() { reject(); }
