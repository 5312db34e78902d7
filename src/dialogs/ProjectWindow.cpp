#include "dialogs/ProjectWindow.h"

#include <QPushButton>
#include <QShortcut>
#include <QWheelEvent>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "dialogs/DialogKit.h"
#include "dialogs/FieldEditShortcuts.h"
#include "editor/CanvasField.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<ProjectWindow>& openDialog() {
  static QPointer<ProjectWindow> dialog;
  return dialog;
}

bool isKey(const QString& key, int code) { return key.size() == 1 && key.at(0).unicode() == code; }

// Rethrows a failure with the handler's name on its message, as the failure report reads it.
template <class F>
void tagged(const char* tag, F body) {
  try {
    body();
  } catch (platform::RuntimeException& e) {
    e.appendTag(QString::fromLatin1(tag));
    throw;
  }
}

}  // namespace

ProjectWindow* ProjectWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](ProjectWindow* dialog) { dialog->UndoWindow::Event_Open(); });
}

bool ProjectWindow::exists() { return !openDialog().isNull(); }

ProjectWindow::ProjectWindow(QWidget* parent) : PaletteHidingDialog(parent), UndoWindow(0) {
  DialogKit::frameDialog(this, "ProjectWindow", QStringLiteral("Project Info"), 450, 460);
  struct Spec {
    CanvasField** field;
    const char* name;
    QRect rect;
    int limit;
  };
  const Spec specs[] = {
      {&TitleField, "TitleField", {12, 30, 426, 22}, 100},       {&AuthorField, "AuthorField", {12, 83, 426, 22}, 100},
      {&DateField, "DateField", {12, 136, 180, 22}, 50},         {&CopyrightField, "CopyrightField", {205, 136, 233, 22}, 50},
      {&GenreField, "GenreField", {12, 189, 426, 22}, 100},      {&ThemeField, "ThemeField", {12, 242, 426, 22}, 200},
      {&LoglineField, "LoglineField", {12, 295, 410, 114}, 5000},
  };
  for (const Spec& s : specs) {
    CanvasField* f = DialogKit::lineField(this, s.name, s.rect, s.limit);
    f->borderLeft = f->borderRight = f->borderTop = f->borderBottom = true;
    f->ContextMenu = f->UndoRedoMenu = f->EditMenu = true;
    f->Undoable = f->AllowOverType = f->SmartReplace = true;
    f->GotFocus = [this](CanvasField* field) { deselect(field); };
    f->KeyDown = [this](CanvasField* field, const QString& key) { Field_KeyDown(field, key); };
    f->installEventFilter(this);
    *s.field = f;
  }
  ThemeField->AcceptTabs = true;
  LoglineField->Multiline = LoglineField->AcceptTabs = true;
  LoglineField->CenterVertical = false;
  LoglineField->LeftMargin = 15;
  LoglineField->spellMenu = true;

  vScrollBar = new VerticalScrollbar(this);
  vScrollBar->setObjectName(QStringLiteral("vScrollBar"));
  vScrollBar->setGeometry(422, 295, 16, 114);
  vScrollBar->setRange(0, 100);
  vScrollBar->setSingleStep(1);
  vScrollBar->setPageStep(20);
  LoglineField->SetControls = [this](CanvasField* f) { f->myVerticalScrollbar = vScrollBar; };

  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {370, 425, 68, 20});
  OKButton->setDefault(true);
  CancelButton = DialogKit::button(this, "CancelButton", QStringLiteral("&Cancel"), {290, 425, 68, 20});
  const char* const labels[][2] = {{"StaticText1", "Project Title"}, {"StaticText2", "Author"},
                                   {"StaticText3", "Creation Date"}, {"StaticText4", "Copyright"},
                                   {"StaticText5", "Genre"},         {"StaticText6", "Theme"},
                                   {"StaticText7", "Logline / Synopsis"}};
  const QRect labelRects[] = {{12, 7, 100, 20},   {12, 60, 100, 20},  {12, 113, 100, 20}, {205, 113, 100, 20},
                              {12, 166, 100, 20}, {12, 219, 100, 20}, {12, 272, 167, 20}};
  for (int i = 0; i < 7; ++i) DialogKit::label(this, labels[i][0], QString::fromLatin1(labels[i][1]), labelRects[i]);

  QWidget* previous = nullptr;
  for (QWidget* w : std::initializer_list<QWidget*>{TitleField, AuthorField, DateField, CopyrightField, GenreField,
                                                    ThemeField, LoglineField, OKButton, CancelButton}) {
    if (previous) setTabOrder(previous, w);
    previous = w;
  }
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  FieldEditShortcuts::install(this, this);
  // Escape is the Cancel button's key, also while a field has the keyboard.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] { CancelButton_Action(); });

  Open = [this] {
    for (CanvasField* f : fields())
      if (!f->isOpened()) f->Event_Open();
    setFonts();
    setText();
  };
}

ProjectWindow::~ProjectWindow() = default;

QList<CanvasField*> ProjectWindow::fields() const {
  return {TitleField, AuthorField, DateField, CopyrightField, GenreField, ThemeField, LoglineField};
}

void ProjectWindow::setFonts() {
  tagged("ProjectWindow.setFonts", [this] {
    PrefContainer* prefs = App::prefs();
    if (!prefs || prefs->GetBoolean(QStringLiteral("UseDefaultSystemFont"))) return;
    const QString font = prefs->GetString(QStringLiteral("DSFont"));
    for (CanvasField* f : fields()) f->updateFont(font);
  });
}

void ProjectWindow::setText() {
  tagged("ProjectWindow.setText", [this] {
    TitleField->setText(Methods::ProjectTitle, false);
    AuthorField->setText(Methods::Author, false);
    DateField->setText(Methods::CreationDate, false);
    CopyrightField->setText(Methods::Copyright, false);
    GenreField->setText(Methods::Genre, false);
    ThemeField->setText(Methods::Theme, false);
    // The logline's bar goes back to its first line.
    LoglineField->setText(Methods::Logline, true);
    TitleField->setFocus(Qt::OtherFocusReason);
  });
}

void ProjectWindow::deselect(CanvasField* field) {
  // Only the focused field shows a selection.
  for (CanvasField* f : fields()) {
    if (f == field) continue;
    f->DeselectText();
    f->drawTextPic();
  }
}

void ProjectWindow::Field_KeyDown(CanvasField* field, const QString& key) {
  const bool ret = isKey(key, Keyboard::Char::Return) || isKey(key, Keyboard::Char::Enter);
  const bool tab = isKey(key, Keyboard::Char::Tab);
  const bool shift = Keyboard::AsyncShiftKey();
  auto toLogline = [this] {
    LoglineField->setFocus(Qt::TabFocusReason);
    LoglineField->redrawField(true);
  };
  if (field == ThemeField) {
    if (ret || (tab && !shift)) toLogline();
    else if (tab) GenreField->setFocus(Qt::BacktabFocusReason);
    return;
  }
  if (field == LoglineField) {
    if (tab) (shift ? ThemeField : TitleField)->setFocus(shift ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return;
  }
  if (!ret) return;
  const QList<CanvasField*> order = fields();
  const int at = order.indexOf(field);
  if (at >= 0 && at + 1 < order.size()) order.at(at + 1)->setFocus(Qt::TabFocusReason);
}

bool ProjectWindow::Event_MouseWheel(int, int, int, int deltaY) {
  tagged("ProjectWindow.MouseWheel", [this, deltaY] {
    if (LoglineField->myVerticalScrollbar) LoglineField->verticalScroll(deltaY);
  });
  return true;
}

void ProjectWindow::wheelEvent(QWheelEvent* event) {
  // Wherever the pointer is, the wheel scrolls the logline: three lines a notch, downwards positive.
  const QPointF at = event->position();
  Event_MouseWheel(int(at.x()), int(at.y()), event->angleDelta().x() / 120, -event->angleDelta().y() / 40);
  event->accept();
}

bool ProjectWindow::eventFilter(QObject* watched, QEvent* event) {
  // The fields hand the wheel to the window, which scrolls the logline with it.
  if (event->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  return PaletteHidingDialog::eventFilter(watched, event);
}

void ProjectWindow::OKButton_Action() {
  Methods::ProjectModified = true;
  Methods::ProjectTitle = TitleField->Text.trimmed();
  Methods::Author = AuthorField->Text.trimmed();
  Methods::Genre = GenreField->Text.trimmed();
  Methods::Theme = ThemeField->Text.trimmed();
  Methods::Logline = LoglineField->Text.trimmed();
  Methods::CreationDate = DateField->Text.trimmed();
  Methods::Copyright = CopyrightField->Text.trimmed();
  // The script's page headers and footers show the new values.
  if (OutlineWindow::exists())
    if (CanvasField* script = OutlineWindow::instance()->ScriptField()) script->refreshField(false);
  accept();
}

void ProjectWindow::CancelButton_Action() { reject(); }

void ProjectWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    UndoWindow::Event_Close();
  }
  PaletteHidingDialog::done(result);
}
