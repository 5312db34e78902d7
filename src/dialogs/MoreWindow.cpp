#include "dialogs/MoreWindow.h"

#include "dialogs/DialogKit.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "dialogs/FieldEditShortcuts.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

namespace Char = Keyboard::Char;

QPointer<MoreWindow>& openDialog() {
  static QPointer<MoreWindow> dialog;
  return dialog;
}

bool is(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

// The settings' keys: the five switches, then the four labels, in the order of their controls.
const char* const kSwitchKeys[] = {"DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"};
const char* const kLabelKeys[] = {"DBottomLabel", "DTopLabel", "SBottomLabel", "STopLabel"};

QString key(const char* name) { return QString::fromLatin1(name); }

}  // namespace

// ---- Making and finding the dialog ----

MoreWindow* MoreWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](MoreWindow* dialog) { dialog->UndoWindow::Event_Open(); });
}

bool MoreWindow::exists() { return !openDialog().isNull(); }

MoreWindow::MoreWindow(QWidget* parent) : PaletteHidingDialog(parent), UndoWindow(0) {
  DialogKit::frameDialog(this, "MoreWindow", QStringLiteral("Mores & Continueds"), 377, 296);
  buildControls();
  Open = [this] {
    TW_TRAIL("MoreWindow.Open");
    // The controls open before the window: the label fields take text only once they have.
    for (CanvasField* field : {DBottomField, DTopField, SBottomField, STopField})
      if (!field->isOpened()) field->Event_Open();
    setValues();
    setFonts();
  };
}

MoreWindow::~MoreWindow() = default;

void MoreWindow::buildControls() {
  // Sizes in points of the 72-dpi layout: as many pixels, so the texts fit their places.
  auto label = [&](const char* name, const char* text, const QRect& r) {
    return DialogKit::label(this, name, QString::fromLatin1(text), r);
  };
  auto separator = [&](const char* name, const QRect& r) { return DialogKit::separator(this, name, r); };
  auto checkbox = [&](const char* name, const char* caption, int left, int top) {
    return DialogKit::check(this, name, QString::fromLatin1(caption), {left, top, 144, 20});
  };
  auto labelField = [&](const char* name, int top) {
    CanvasField* f = DialogKit::lineField(this, name, {227, top, 140, 22}, 14);
    f->Padding = 10;
    f->AllowOverType = true;
    f->SmartReplace = true;
    f->Undoable = true;
    f->ContextMenu = true;
    f->UndoRedoMenu = true;
    f->EditMenu = true;
    return f;
  };
  auto button = [&](const char* name, const char* caption, int left) {
    return DialogKit::button(this, name, QString::fromLatin1(caption), {left, 262, 68, 20});
  };

  StaticText1 = label("StaticText1", "Dialogue Breaks", {10, 10, 139, 20});
  Separator1 = separator("Separator1", {10, 35, 357, 4});
  DPageBottomCheckbox = checkbox("DPageBottomCheckbox", "Bottom of Page", 10, 53);
  DPageTopCheckbox = checkbox("DPageTopCheckbox", "Top of Next Page", 10, 87);
  SPageBottomCheckbox = checkbox("SPageBottomCheckbox", "Bottom of Page", 10, 167);
  SPageTopCheckbox = checkbox("SPageTopCheckbox", "Top of Next Page", 10, 200);
  SContinuedCheckbox = checkbox("SContinuedCheckbox", "CONTINUED (#)", 28, 230);
  DBottomField = labelField("DBottomField", 51);
  DTopField = labelField("DTopField", 85);
  SBottomField = labelField("SBottomField", 165);
  STopField = labelField("STopField", 198);
  // The last label field takes Tab itself: it wraps back to the first.
  STopField->AcceptTabs = true;
  StaticText2 = label("StaticText2", "Scene Breaks", {10, 124, 139, 20});
  Separator2 = separator("Separator2", {10, 149, 357, 6});
  OKButton = button("OKButton", "&OK", 299);
  OKButton->setDefault(true);
  CancelButton = button("CancelButton", "&Cancel", 219);
  StaticText3 = label("StaticText3", "Label:", {177, 53, 46, 20});
  StaticText4 = label("StaticText4", "Label:", {177, 87, 46, 20});
  StaticText5 = label("StaticText5", "Label:", {177, 167, 46, 20});
  StaticText6 = label("StaticText6", "Label:", {177, 200, 46, 20});

  QWidget* order[] = {DPageBottomCheckbox, DPageTopCheckbox, SPageBottomCheckbox, SPageTopCheckbox, SContinuedCheckbox,
                      DBottomField,        DTopField,        SBottomField,        STopField,        OKButton,
                      CancelButton};
  for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  for (CanvasField* field : {DBottomField, DTopField, SBottomField, STopField}) {
    field->GotFocus = [this](CanvasField* f) { deselect(f); };
    field->KeyDown = [this](CanvasField* f, const QString& key) { LabelField_KeyDown(f, key); };
  }
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  FieldEditShortcuts::install(this, this);
}

// ---- Loading ----

void MoreWindow::setValues() {
  TW_TRAIL("MoreWindow.setValues");
  const PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store"));
  QCheckBox* const boxes[] = {DPageBottomCheckbox, DPageTopCheckbox, SPageBottomCheckbox, SPageTopCheckbox,
                              SContinuedCheckbox};
  for (int i = 0; i < 5; ++i) boxes[i]->setChecked(prefs->GetBoolean(key(kSwitchKeys[i])));
  CanvasField* const fields[] = {DBottomField, DTopField, SBottomField, STopField};
  // A stored label is shown whole, also one longer than typing may make it: OK must not cut it.
  for (int i = 0; i < 4; ++i) {
    const int limit = std::exchange(fields[i]->Limit, 0);
    fields[i]->setText(prefs->GetString(key(kLabelKeys[i])), false);
    fields[i]->Limit = limit;
  }
}

void MoreWindow::setFonts() {
  TW_TRAIL("MoreWindow.setFonts");
  const PrefContainer* prefs = App::prefs();
  if (!prefs || prefs->GetBoolean(QStringLiteral("UseDefaultSystemFont"))) return;
  for (CanvasField* field : {DBottomField, DTopField, SBottomField, STopField})
    field->updateFont(prefs->GetString(QStringLiteral("DSFont")));
}

// ---- OK and Cancel ----

void MoreWindow::savePrefs() {
  TW_TRAIL("MoreWindow.savePrefs");
  PrefContainer* prefs = App::prefs();
  if (!prefs) throw platform::NilObjectException(QStringLiteral("No preference store"));
  const QCheckBox* const boxes[] = {DPageBottomCheckbox, DPageTopCheckbox, SPageBottomCheckbox, SPageTopCheckbox,
                                    SContinuedCheckbox};
  const CanvasField* const fields[] = {DBottomField, DTopField, SBottomField, STopField};
  // The labels are the project's and print as typed: a change of letter case alone is a change.
  bool changed = false;
  for (int i = 0; i < 5; ++i) changed |= boxes[i]->isChecked() != prefs->GetBoolean(key(kSwitchKeys[i]));
  for (int i = 0; i < 4; ++i) changed |= fields[i]->Text != prefs->GetString(key(kLabelKeys[i]));
  for (int i = 0; i < 5; ++i) prefs->PutBoolean(key(kSwitchKeys[i]), boxes[i]->isChecked());
  for (int i = 0; i < 4; ++i) prefs->PutString(key(kLabelKeys[i]), fields[i]->Text);
  if (changed) {
    Methods::ProjectModified = true;
    Methods::setProxyIcon(false);
  }
}

void MoreWindow::updateField() {
  TW_TRAIL("MoreWindow.updateField");
  if (!OutlineWindow::exists()) return;
  const OutlineWindow* main = OutlineWindow::instance();
  CanvasField* script = main->ScriptField();
  CanvasField* pad = main->ScratchPadField();
  if (!script || !pad) throw platform::NilObjectException(QStringLiteral("No script editor"));
  auto give = [this](CanvasField* editor) {
    editor->showDBottom = DPageBottomCheckbox->isChecked();
    editor->showDTop = DPageTopCheckbox->isChecked();
    editor->showSBottom = SPageBottomCheckbox->isChecked();
    editor->showSTop = SPageTopCheckbox->isChecked();
    editor->numberContinueds = SContinuedCheckbox->isChecked();
    editor->DBottomLabel = DBottomField->Text;
    editor->DTopLabel = DTopField->Text;
    editor->SBottomLabel = SBottomField->Text;
    editor->STopLabel = STopField->Text;
    editor->redrawField(true);
  };
  give(script);
  if (pad->ScriptFormat) give(pad);
}

void MoreWindow::OKButton_Action() {
  savePrefs();
  // The new layout changes no word of the project; savePrefs alone says whether it changed.
  const bool modified = Methods::ProjectModified;
  updateField();
  Methods::ProjectModified = modified;
  accept();
}

void MoreWindow::CancelButton_Action() { reject(); }

void MoreWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    UndoWindow::Event_Close();
  }
  PaletteHidingDialog::done(result);
}

// ---- The label fields ----

void MoreWindow::deselect(CanvasField* field) {
  TW_TRAIL("MoreWindow.deselect");
  for (CanvasField* other : {DBottomField, DTopField, SBottomField, STopField}) {
    if (other == field) continue;
    other->DeselectText();
    other->drawTextPic();
  }
}

void MoreWindow::LabelField_KeyDown(CanvasField* field, const QString& key) {
  const bool returnKey = is(key, Char::Return);
  if (!returnKey && !is(key, Char::Tab)) return;
  CanvasField* next = nullptr;
  if (field == DBottomField)
    next = returnKey ? DTopField : nullptr;
  else if (field == DTopField)
    next = returnKey ? SBottomField : nullptr;
  else if (field == SBottomField)
    next = returnKey ? STopField : nullptr;
  else if (field == STopField)
    next = returnKey || !Keyboard::AsyncShiftKey() ? DBottomField : SBottomField;
  if (next) next->setFocus(returnKey ? Qt::OtherFocusReason : Qt::TabFocusReason);
}
