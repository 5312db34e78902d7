#include "dialogs/LayoutWindow.h"

#include "dialogs/DialogKit.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "controls/UpDownArrows.h"
#include "dialogs/FieldEditShortcuts.h"
#include "editor/CanvasField.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

namespace Char = Keyboard::Char;

const QChar kInch(34);

QPointer<LayoutWindow>& openDialog() {
  static QPointer<LayoutWindow> dialog;
  return dialog;
}

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

// The margins' keys and Reset values, top, bottom, left, right.
const char* const kKeys[] = {"TM", "BM", "LM", "RM"};
const char* const kResetValues[] = {"0.88", "0.88", "0.75", "0.75"};

}  // namespace

// ---- Making and finding the dialog ----

LayoutWindow* LayoutWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](LayoutWindow* dialog) { dialog->Event_Open(); });
}

bool LayoutWindow::exists() { return !openDialog().isNull(); }

LayoutWindow::LayoutWindow(QWidget* parent) : PaletteHidingDialog(parent) {
  DialogKit::frameDialog(this, "LayoutWindow", QStringLiteral("Page Setup"), 386, 228);
  buildControls();
}

LayoutWindow::~LayoutWindow() {
  MarginArray.clear();
  marginField = nullptr;
}

void LayoutWindow::buildControls() {
  // Sizes in points of the 72-dpi layout: as many pixels, so the texts fit their places.
  auto arrows = [&](const char* name, int top) {
    auto* a = new UpDownArrows(this);
    a->setObjectName(QString::fromLatin1(name));
    a->setGeometry(153, top, 13, 23);
    return a;
  };
  auto radio = [&](const char* name, const char* caption, int top) {
    return DialogKit::radio(this, name, QString::fromLatin1(caption), {210, top, 149, 20});
  };
  auto button = [&](const char* name, const char* caption, int left) {
    return DialogKit::button(this, name, QString::fromLatin1(caption), {left, 190, 68, 20});
  };
  auto label = [&](const char* name, const char* text, const QRect& r) {
    return DialogKit::label(this, name, QString::fromLatin1(text), r);
  };
  auto separator = [&](const char* name, const QRect& r) { return DialogKit::separator(this, name, r); };
  auto makeMarginField = [&](const char* name, int top) {
    CanvasField* f = DialogKit::lineField(this, name, {68, top, 80, 22}, 5);
    f->DefaultAlignment = 0;
    f->Undoable = false;
    return f;
  };

  TMArrows = arrows("TMArrows", 48);
  BMArrows = arrows("BMArrows", 82);
  LMArrows = arrows("LMArrows", 116);
  RMArrows = arrows("RMArrows", 150);
  USRadioButton = radio("USRadioButton", " Letter 8.5  x  11 in", 50);
  UKRadioButton = radio("UKRadioButton", " A4 210 x 297 mm", 83);
  PaperGroup = new QButtonGroup(this);
  PaperGroup->setExclusive(true);
  PaperGroup->addButton(USRadioButton);
  PaperGroup->addButton(UKRadioButton);
  USRadioButton->setChecked(true);
  OKButton = button("OKButton", "&OK", 298);
  // Return in the dialog presses OK; Escape is the dialog's own Cancel.
  OKButton->setDefault(true);
  CancelButton = button("CancelButton", "&Cancel", 218);
  StaticText1 = label("StaticText1", "Margins", {14, 14, 100, 20});
  StaticText2 = label("StaticText2", "Top:", {14, 50, 54, 20});
  StaticText3 = label("StaticText3", "Bottom:", {14, 83, 54, 20});
  StaticText4 = label("StaticText4", "Left:", {14, 117, 54, 20});
  StaticText5 = label("StaticText5", "Right:", {14, 151, 54, 20});
  Separator1 = separator("Separator1", {14, 37, 163, 4});
  ResetButton = button("ResetButton", "Reset", 74);
  ResetButton->setToolTip(QStringLiteral("Restore Default Values"));
  StaticText6 = label("StaticText6", "Paper Size", {210, 14, 100, 20});
  Separator2 = separator("Separator2", {210, 37, 149, 4});
  TMField = makeMarginField("TMField", 48);
  BMField = makeMarginField("BMField", 82);
  LMField = makeMarginField("LMField", 116);
  RMField = makeMarginField("RMField", 150);
  selectionTimer = new QTimer(this);
  selectionTimer->setObjectName(QStringLiteral("selectionTimer"));
  selectionTimer->setInterval(1);

  // The focus order: the four margins, the paper size, OK, Cancel, Reset. The arrows take none.
  QWidget* order[] = {TMField, BMField, LMField, RMField, USRadioButton, UKRadioButton, OKButton, CancelButton, ResetButton};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  struct Margin {
    UpDownArrows* arrows;
    CanvasField* field;
  };
  for (const Margin& m : {Margin{TMArrows, TMField}, Margin{BMArrows, BMField}, Margin{LMArrows, LMField},
                          Margin{RMArrows, RMField}}) {
    CanvasField* field = m.field;
    m.arrows->Up = [this, field](UpDownArrows*) { IncreaseValue(field); };
    m.arrows->Down = [this, field](UpDownArrows*) { DecreaseValue(field); };
  }
  for (QRadioButton* r : {USRadioButton, UKRadioButton}) r->installEventFilter(this);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  connect(ResetButton, &QPushButton::clicked, this, [this] { ResetButton_Action(); });
  for (CanvasField* field : {TMField, BMField, LMField, RMField}) {
    field->GotFocus = [this](CanvasField* f) {
      FormatFields(f);
      marginField = f;
    };
    field->MouseDown = [this](CanvasField*, int, int) { MouseDown = true; };
    field->KeyNotValid = [this](CanvasField* f, const QString& key) { return !ValidKey(f, key); };
    field->LostFocus = [this](CanvasField*) { marginField = nullptr; };
    field->MouseUp = [this](CanvasField*, int, int) { MouseDown = false; };
  }
  connect(selectionTimer, &QTimer::timeout, this, [this] { selectionTimer_Action(); });
  FieldEditShortcuts::install(this, nullptr);
}

// ---- Opening ----

void LayoutWindow::Event_Open() {
  TW_TRAIL("LayoutWindow.Open");
  // The controls open before the window: the margin fields take text only once they have.
  for (CanvasField* field : {TMField, BMField, LMField, RMField})
    if (!field->isOpened()) field->Event_Open();
  // The eighths from 2/8 to 20/8 inch, a third decimal 5 rounded up (0.375 is "0.38").
  MarginArray.clear();
  for (int eighth = 2; eighth <= 20; ++eighth)
    MarginArray << QString::number(std::floor(eighth * 12.5 + 0.5) / 100.0, 'f', 2);
  const PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store"));
  CanvasField* fields[] = {TMField, BMField, LMField, RMField};
  // As stored: the range and the form are put right once a field has the focus.
  for (int i = 0; i < 4; ++i) fields[i]->setText(prefs->GetString(QString::fromLatin1(kKeys[i])) + kInch, false);
  if (prefs->GetBoolean(QStringLiteral("USLetter")))
    USRadioButton->setChecked(true);
  else
    UKRadioButton->setChecked(true);
  // A window not yet shown hands this focus over when it shows; until the field has it, the
  // timer waits.
  TMField->setFocus(Qt::OtherFocusReason);
  selectionTimer->start();
}

// ---- Buttons ----

void LayoutWindow::CancelButton_Action() { reject(); }

void LayoutWindow::ResetButton_Action() {
  CanvasField* fields[] = {TMField, BMField, LMField, RMField};
  for (int i = 0; i < 4; ++i) fields[i]->setText(QString::fromLatin1(kResetValues[i]) + kInch, false);
}

QString LayoutWindow::rangeMessage() const {
  return QStringLiteral("Please enter a margin value greater than ") + MarginArray.value(0) + kInch +
         QStringLiteral(" and less than ") + MarginArray.value(MarginArray.size() - 1) + kInch + QLatin1Char('.');
}

void LayoutWindow::OKButton_Action() {
  TW_TRAIL("LayoutWindow.OK");
  if (!Valid()) {
    UtilityModule::DisplayMessage(QStringLiteral("Margin Value Invalid"), rangeMessage(), this);
    return;
  }
  PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store"));
  // The page layout is the project's: a change of it is a change to save.
  bool changed = prefs->GetBoolean(QStringLiteral("USLetter")) != USRadioButton->isChecked();
  const CanvasField* fields[] = {TMField, BMField, LMField, RMField};
  for (int i = 0; i < 4; ++i) {
    const QString key = QString::fromLatin1(kKeys[i]);
    QString typed = fields[i]->Text;
    typed.remove(kInch);
    if (prefs->GetString(key) != typed) changed = true;
    prefs->PutString(key, typed);
  }
  prefs->PutBoolean(QStringLiteral("USLetter"), USRadioButton->isChecked());
  // Laying the text out anew changes no word of the project: the editors' change reports of the
  // new layout must not mark it modified.
  const bool modified = Methods::ProjectModified;
  applyToEditors();
  Methods::ProjectModified = modified;
  if (changed) {
    Methods::ProjectModified = true;
    Methods::setProxyIcon(false);
  }
  accept();
}

void LayoutWindow::applyToEditors() {
  TW_TRAIL("LayoutWindow.applyToEditors");
  if (!OutlineWindow::exists()) return;
  const OutlineWindow* main = OutlineWindow::instance();
  const PrefContainer* prefs = App::prefs();
  CanvasField* script = main->ScriptField();
  CanvasField* titlePage = main->TPField();
  CanvasField* pad = main->ScratchPadField();
  if (!prefs || !script || !titlePage || !pad) throw platform::NilObjectException();
  const bool letter = prefs->GetBoolean(QStringLiteral("USLetter"));
  const int width = layout::inchesToPixels(letter ? 8.5 : 8.27);
  const int height = letter ? 11 * layout::dpi() : layout::inchesToPixels(11.69);
  const bool padTakesPage = pad->ScriptFormat;
  for (CanvasField* editor : {script, titlePage, pad}) {
    if (editor == pad && !padTakesPage) continue;
    editor->PageWidth = width;
    editor->PageHeight = height;
  }
  auto margin = [prefs](const char* key) {
    return layout::inchesToPixels(marginValue(prefs->GetString(QString::fromLatin1(key))));
  };
  auto setMargins = [&](CanvasField* editor) {
    editor->setMargin(margin("LM"), margin("RM"), margin("TM"), margin("BM"), true);
  };
  setMargins(script);
  setMargins(titlePage);
  titlePage->redrawField(true);
  if (padTakesPage) setMargins(pad);
  // The rulers measure the page they sit over.
  for (CanvasField* editor : {script, titlePage})
    if (editor->myRuler) {
      editor->myRuler->rulerWidth = editor->PageWidth;
      editor->myRuler->update();
    }
}

// ---- The margin fields, the paper buttons and the timer ----

void LayoutWindow::selectionTimer_Action() {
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

void LayoutWindow::PaperButton_GotFocus() { FormatFields(nullptr); }

bool LayoutWindow::event(QEvent* event) {
  // Back in the dialog from another window: the field that takes the focus again is normalised
  // anew, and its whole text is selected as on opening.
  if (event->type() == QEvent::WindowActivate) selectionTimer->start();
  return PaletteHidingDialog::event(event);
}

bool LayoutWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn && (watched == USRadioButton || watched == UKRadioButton))
    PaperButton_GotFocus();
  return PaletteHidingDialog::eventFilter(watched, event);
}

bool LayoutWindow::focusNextPrevChild(bool next) {
  // Tab: the margin field it lands on has its whole text selected.
  selectionTimer->start();
  return PaletteHidingDialog::focusNextPrevChild(next);
}

// ---- Margin values ----

double LayoutWindow::marginValue(const QString& text) {
  QString plain = text;
  plain.remove(kInch);
  const double value = CanvasField::leadingNumber(plain);
  return std::isfinite(value) ? value : 0;
}

void LayoutWindow::IncreaseValue(CanvasField* field) {
  TW_TRAIL("LayoutWindow.IncreaseValue");
  if (MarginArray.isEmpty()) return;
  const double value = marginValue(field->Text);
  QString chosen = MarginArray.last();
  for (const QString& stop : MarginArray)
    if (value < stop.toDouble()) {
      chosen = stop;
      break;
    }
  field->setText(chosen + kInch, false);
  field->setFocus(Qt::OtherFocusReason);
  selectionTimer->start();
}

void LayoutWindow::DecreaseValue(CanvasField* field) {
  TW_TRAIL("LayoutWindow.DecreaseValue");
  if (MarginArray.isEmpty()) return;
  const double value = marginValue(field->Text);
  QString chosen = MarginArray.first();
  for (auto it = MarginArray.crbegin(); it != MarginArray.crend(); ++it)
    if (it->toDouble() < value) {
      chosen = *it;
      break;
    }
  field->setText(chosen + kInch, false);
  field->setFocus(Qt::OtherFocusReason);
  selectionTimer->start();
}

bool LayoutWindow::Valid() {
  TW_TRAIL("LayoutWindow.Valid");
  if (MarginArray.isEmpty()) return false;
  const double low = MarginArray.first().toDouble(), high = MarginArray.last().toDouble();
  for (CanvasField* field : {TMField, BMField, LMField, RMField}) {
    const double value = marginValue(field->Text);
    if (value < low || high < value) {
      field->setFocus(Qt::OtherFocusReason);
      field->setSelection(1, int(field->Text.size()), true);
      return false;
    }
  }
  return true;
}

void LayoutWindow::FormatFields(CanvasField* field) {
  TW_TRAIL("LayoutWindow.FormatFields");
  if (MarginArray.isEmpty()) return;
  const double low = MarginArray.first().toDouble(), high = MarginArray.last().toDouble();
  for (CanvasField* f : {TMField, BMField, LMField, RMField}) {
    const double value = marginValue(f->Text);
    if (value < low)
      f->setText(MarginArray.first() + kInch, false);
    else if (high < value)
      f->setText(MarginArray.last() + kInch, false);
    else
      f->setText(QString::number(value, 'f', 2) + kInch, false);
  }
  if (field) field->setFocus(Qt::OtherFocusReason);
}

bool LayoutWindow::ValidKey(CanvasField* field, const QString& key) {
  TW_TRAIL("LayoutWindow.validKey");
  if (is(key, Char::Tab) || is(key, Char::Enter) || is(key, Char::Return)) return false;
  if (key.size() != 1) return false;
  const QString text = field->Text;
  const bool whole = text.isEmpty() || field->SelLength == int(text.size());
  const QChar c = key.at(0);
  const bool digit = c.unicode() >= '0' && c.unicode() <= '9';
  if (digit && whole) {
    field->setText(QString(c) + QLatin1Char('.') + kInch, false);
    field->updateCharPos(int(field->Text.size()), false);
    return false;
  }
  // A point and an inch mark: one of each; the first over an empty or wholly selected text
  // starts it afresh.
  for (const QChar mark : {QChar(QLatin1Char('.')), kInch}) {
    if (c != mark) continue;
    if (!text.contains(mark) || (field->TextSelected && field->SelText.contains(mark))) {
      if (!whole) return true;
      field->setText(mark == kInch ? QStringLiteral("0.") + kInch : QStringLiteral("0."), false);
      return false;
    }
    return false;
  }
  if (digit) return true;
  for (int editing : {Char::Backspace, Char::Left, Char::Right, Char::Home, Char::End, Char::Delete})
    if (c.unicode() == editing) return true;
  return false;
}
