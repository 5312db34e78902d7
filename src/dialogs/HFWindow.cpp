#include "dialogs/HFWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "dialogs/DialogKit.h"
#include "dialogs/FieldEditShortcuts.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldTimers.h"
#include "editor/LayoutUnits.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<HFWindow>& openDialog() {
  static QPointer<HFWindow> dialog;
  return dialog;
}

PrefContainer& prefs() {
  PrefContainer* p = App::prefs();
  if (!p) throw platform::NilObjectException(QStringLiteral("No preference store"));
  return *p;
}

// The window rectangle a tab page's control is placed at, kept on the control.
const char* const kWindowRect = "windowRect";

// The Insert submenu of every header and footer editor's context menu.
const QString kInsertMenu = QStringLiteral("Insert>Title:Author:Creation Date:Current Date:Copyright Info:") +
                            QChar(0x00A9) + QStringLiteral(" Symbol:Page Number:Page X of Y");

// Each Insert item and the placeholder it puts in.
struct Placeholder {
  QString item, text;
};
const QList<Placeholder>& placeholders() {
  static const QList<Placeholder> list = {
      {QStringLiteral("Title"), QStringLiteral("<Title>")},
      {QStringLiteral("Author"), QStringLiteral("<Author>")},
      {QStringLiteral("Creation Date"), QStringLiteral("<Creation Date>")},
      {QStringLiteral("Current Date"), QStringLiteral("<Current Date>")},
      {QStringLiteral("Copyright Info"), QStringLiteral("<Copyright>")},
      {QString(QChar(0x00A9)) + QStringLiteral(" Symbol"), QString(QChar(0x00A9))},
      {QStringLiteral("Page Number"), QStringLiteral("<Page>")},
      {QStringLiteral("Page X of Y"), QStringLiteral("<Page X of Y>")},
  };
  return list;
}

}  // namespace

// ---- Making and finding the dialog ----

HFWindow* HFWindow::instance() {
  return DialogKit::openOnce(openDialog(), [](HFWindow* dialog) { dialog->UndoWindow::Event_Open(); });
}

bool HFWindow::exists() { return !openDialog().isNull(); }

HFWindow::HFWindow(QWidget* parent) : PaletteHidingDialog(parent), UndoWindow(0) {
  DialogKit::frameDialog(this, "HFWindow", QStringLiteral("Headers & Footers"), 698, 394);
  buildControls();
  Open = [this] {
    TW_TRAIL("HFWindow.Open");
    // The controls open before the window: each editor names its ruler and gives it the page's
    // width, each ruler then places its markers and names its editor.
    for (const Line& l : lines_)
      if (!l.field->isOpened()) l.field->Event_Open();
    for (const Line& l : lines_)
      if (!l.ruler->isOpened()) l.ruler->Event_Open();
    setFields();
  };
}

HFWindow::~HFWindow() = default;

void HFWindow::buildControls() {
  HFTabPanel = new QTabWidget(this);
  HFTabPanel->setObjectName(QStringLiteral("HFTabPanel"));
  DialogKit::setPixelFont(HFTabPanel, 12);
  HFTabPanel->setGeometry(18, 14, 660, 325);
  QWidget* pages[3];
  const char* const titles[] = {"Script", "Outline", "Notes"};
  for (int i = 0; i < 3; ++i) {
    pages[i] = new QWidget;
    pages[i]->setObjectName(QString::fromLatin1(titles[i]) + QStringLiteral("Page"));
    HFTabPanel->addTab(pages[i], QString::fromLatin1(titles[i]));
    pages[i]->installEventFilter(this);
  }

  auto place = [](QWidget* w, const QRect& r) {
    w->setProperty(kWindowRect, r);
    w->setGeometry(r);
  };
  auto ruler = [&](QWidget* page, const char* name, int top, bool enabled) {
    auto* r = new Ruler(page);
    r->setObjectName(QString::fromLatin1(name));
    r->RightMaxLeft = 2.5f;
    r->LeftMaxRight = 2.5f;
    r->DefaultRight = 0.25f;
    r->DefaultLeft = 0.25f;
    place(r, {29, top, 637, 16});
    r->LeftTab = r->RightTab = true;
    r->setEnabled(enabled);
    return r;
  };
  auto editor = [&](QWidget* page, const char* name, int top) {
    auto* f = new CanvasField(page);
    f->setObjectName(QString::fromLatin1(name));
    place(f, {29, top, 637, 40});
    f->Multiline = false;
    f->PageView = true;
    f->Styled = true;
    f->Undoable = true;
    f->Limit = 150;
    f->ContextMenu = true;
    f->UndoRedoMenu = true;
    f->EditMenu = true;
    f->StyleMenu = true;
    f->AlignmentMenu = true;
    f->FontMenu = false;
    f->FontSizeMenu = true;
    f->spellMenu = true;
    f->TextFont = QStringLiteral("Arial");
    f->TextSize = 12;
    f->Padding = 10;
    f->BorderOffset = 10;
    f->CenterVertical = true;
    f->SmartReplace = true;
    f->AllowOverType = true;
    f->AllowSelection = true;
    f->AcceptTabs = true;
    f->setFocusPolicy(Qt::StrongFocus);
    return f;
  };
  // A tab page's control keeps its window place: the page stands where the panel's style puts it.
  auto checkbox = [&](QWidget* page, const char* name, const char* caption, const QRect& r, int px, bool on) {
    QCheckBox* c = DialogKit::check(page, name, QString::fromLatin1(caption), r, px);
    c->setProperty(kWindowRect, r);
    c->setChecked(on);
    return c;
  };
  QWidget* script = pages[0];
  ScriptHRuler = ruler(script, "ScriptHRuler", 54, true);
  ScriptHField = editor(script, "ScriptHField", 70);
  ScriptShowHCheckbox = checkbox(script, "ScriptShowHCheckbox", "Show Header", {31, 122, 261, 20}, 12, true);
  ScriptHFirstPageCheckbox =
      checkbox(script, "ScriptHFirstPageCheckbox", "Header on First Page", {48, 143, 195, 20}, 12, false);
  ScriptFRuler = ruler(script, "ScriptFRuler", 175, true);
  ScriptFField = editor(script, "ScriptFField", 191);
  ScriptShowFCheckbox = checkbox(script, "ScriptShowFCheckbox", "Show Footer", {31, 243, 190, 20}, 12, false);
  ScriptFFirstPageCheckbox =
      checkbox(script, "ScriptFFirstPageCheckbox", "Footer on First Page", {48, 264, 184, 20}, 12, true);
  ScriptFFirstPageCheckbox->setEnabled(false);
  StaticText2 = DialogKit::label(script, "StaticText2", QStringLiteral("First Page:"), {29, 303, 67, 20});
  StaticText2->setProperty(kWindowRect, QRect(29, 303, 67, 20));
  ScriptFirstPageField = new QLineEdit(QStringLiteral("1"), script);
  ScriptFirstPageField->setObjectName(QStringLiteral("ScriptFirstPageField"));
  DialogKit::setPixelFont(ScriptFirstPageField, 12);
  place(ScriptFirstPageField, {100, 303, 48, 22});
  ScriptFirstPageField->setMaxLength(3);
  ScriptFirstPageField->installEventFilter(this);

  QWidget* outline = pages[1];
  OutlineHRuler = ruler(outline, "OutlineHRuler", 54, false);
  OutlineHField = editor(outline, "OutlineHField", 70);
  OutlineFRuler = ruler(outline, "OutlineFRuler", 175, false);
  OutlineFField = editor(outline, "OutlineFField", 191);
  outlineMarginsCheckbox = checkbox(outline, "outlineMarginsCheckbox",
                                    "Use Default Margins - uncheck to customize via ruler", {29, 239, 459, 20}, 0, true);

  QWidget* notes = pages[2];
  NotesHRuler = ruler(notes, "NotesHRuler", 54, false);
  NotesHField = editor(notes, "NotesHField", 70);
  NotesFRuler = ruler(notes, "NotesFRuler", 175, false);
  NotesFField = editor(notes, "NotesFField", 191);
  notesMarginsCheckbox =
      checkbox(notes, "notesMarginsCheckbox", "Use Printer Default Margins - uncheck to customize via ruler",
               {29, 239, 459, 20}, 0, true);

  HelpText = DialogKit::label(this, "HelpText", QStringLiteral("Right-Click for Menu Options"), {18, 354, 205, 20});
  HelpText->hide();
  CancelButton = DialogKit::button(this, "CancelButton", QStringLiteral("&Cancel"), {530, 354, 68, 20});
  OKButton = DialogKit::button(this, "OKButton", QStringLiteral("&OK"), {610, 354, 68, 20});
  OKButton->setDefault(true);

  const auto add = [this](const QString& kind, QChar hf, Ruler* r, CanvasField* f, CanvasField* other) {
    Line l;
    l.kind = kind;
    l.hf = hf;
    l.ruler = r;
    l.field = f;
    l.other = other;
    lines_ << l;
  };
  add(QStringLiteral("Script"), QLatin1Char('H'), ScriptHRuler, ScriptHField, ScriptFField);
  add(QStringLiteral("Script"), QLatin1Char('F'), ScriptFRuler, ScriptFField, ScriptHField);
  add(QStringLiteral("Outline"), QLatin1Char('H'), OutlineHRuler, OutlineHField, OutlineFField);
  add(QStringLiteral("Outline"), QLatin1Char('F'), OutlineFRuler, OutlineFField, OutlineHField);
  add(QStringLiteral("Notes"), QLatin1Char('H'), NotesHRuler, NotesHField, NotesFField);
  add(QStringLiteral("Notes"), QLatin1Char('F'), NotesFRuler, NotesFField, NotesHField);

  // The focus order is the order of building: the tabs' controls, then the buttons.
  connect(HFTabPanel, &QTabWidget::currentChanged, this, [this] { HFTabPanel_Change(); });
  HFTabPanel->tabBar()->installEventFilter(this);
  for (const Line& l : lines_) {
    l.ruler->MovedRightTab = [this](Ruler* r, float n, float o) { Ruler_MovedRightTab(r, n, o); };
    l.ruler->MovedLeftTab = [this](Ruler* r, float n, float o) { Ruler_MovedLeftTab(r, n, o); };
    l.ruler->MouseUp = [this](Ruler* r, int, int) { Ruler_MouseUp(r); };
    l.ruler->MouseDrag = [this](Ruler* r, int, int) { Ruler_MouseDrag(r); };
    l.ruler->Open = [this](Ruler* r) { Ruler_Open(r); };
    l.field->MouseExit = [this](CanvasField* f) { Field_MouseExit(f); };
    l.field->MouseEnter = [this](CanvasField* f) { Field_MouseEnter(f); };
    l.field->MenuAction = [this](CanvasField* f, const QString& item) { Field_MenuAction(f, item); };
    l.field->KeyDown = [this](CanvasField* f, const QString& key) { Field_KeyDown(f, key); };
    l.field->GotFocus = [this](CanvasField* f) { Field_GotFocus(f); };
    l.field->SetControls = [this](CanvasField* f) { Field_SetControls(f); };
  }
  connect(ScriptShowHCheckbox, &QCheckBox::toggled, this, [this] { ScriptShowHCheckbox_Action(); });
  connect(ScriptShowFCheckbox, &QCheckBox::toggled, this, [this] { ScriptShowFCheckbox_Action(); });
  connect(outlineMarginsCheckbox, &QCheckBox::toggled, this, [this] { outlineMarginsCheckbox_Action(); });
  connect(notesMarginsCheckbox, &QCheckBox::toggled, this, [this] { notesMarginsCheckbox_Action(); });
  connect(CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); });
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButton_Action(); });
  FieldEditShortcuts::install(this, this);
}

// The layout gives window places; a tab page's controls are placed relative to the page, which
// stands where the panel's style puts it.
void HFWindow::placeTabControls() {
  for (int i = 0; i < HFTabPanel->count(); ++i) {
    QWidget* page = HFTabPanel->widget(i);
    const QPoint origin = page->mapTo(this, QPoint(0, 0));
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect r = w->property(kWindowRect).toRect();
      if (r.isValid()) w->setGeometry(r.translated(-origin));
    }
  }
}

void HFWindow::showEvent(QShowEvent* event) {
  PaletteHidingDialog::showEvent(event);
  placeTabControls();
}

bool HFWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == ScriptFirstPageField && event->type() == QEvent::KeyPress)
    return ScriptFirstPageField_KeyDown(*static_cast<QKeyEvent*>(event));
  if (watched == HFTabPanel->tabBar() && event->type() == QEvent::FocusIn) HFTabPanel_GotFocus();
  // A tab change first hides the page shown and hands the focus to the new page's last editor,
  // then says the tab changed: the focus rules must see the editor current before the change.
  if (event->type() == QEvent::Hide && isVisible() && watched->parent() && watched->parent()->parent() == HFTabPanel) {
    fieldBeforeSwitch_ = CurrentField;
    switchingTabs_ = true;
  }
  if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && watched->parent() &&
      watched->parent()->parent() == HFTabPanel)
    placeTabControls();
  return PaletteHidingDialog::eventFilter(watched, event);
}

const HFWindow::Line* HFWindow::lineOf(const CanvasField* field) const {
  for (const Line& l : lines_)
    if (l.field == field) return &l;
  return nullptr;
}

const HFWindow::Line* HFWindow::lineOf(const Ruler* ruler) const {
  for (const Line& l : lines_)
    if (l.ruler == ruler) return &l;
  return nullptr;
}

QList<const HFWindow::Line*> HFWindow::editorOrder() const {
  return {&lines_[2], &lines_[3], &lines_[0], &lines_[1], &lines_[4], &lines_[5]};
}

// ---- Loading ----

void HFWindow::repairMargins(const Line& line, int pageWidth, int leftReplacement, int rightReplacement) {
  PrefContainer& p = prefs();
  const QString lmKey = line.key("LM"), rmKey = line.key("RM");
  // A margin of 0 or less, or past the page, is no margin: the replacement takes its place. Two
  // that leave less than an inch of line between them are both replaced.
  const int inch = layout::dpi();
  auto usable = [&](int m) { return m > 0 && m <= pageWidth - inch; };
  if (!usable(p.GetInteger(lmKey))) p.PutInteger(lmKey, leftReplacement);
  if (!usable(p.GetInteger(rmKey))) p.PutInteger(rmKey, rightReplacement);
  if (qint64(p.GetInteger(lmKey)) + p.GetInteger(rmKey) > pageWidth - inch) {
    p.PutInteger(lmKey, leftReplacement);
    p.PutInteger(rmKey, rightReplacement);
  }
}

void HFWindow::setFields() {
  TW_TRAIL("HFWindow.setFields");
  PrefContainer& p = prefs();
  if (!OutlineWindow::exists()) throw platform::NilObjectException(QStringLiteral("No main window"));
  const OutlineWindow* main = OutlineWindow::instance();
  CanvasField* script = main->ScriptField();
  CanvasField* title = main->TitleField();
  CanvasField* notes = main->NotesField();
  if (!script || !title || !notes) throw platform::NilObjectException(QStringLiteral("No main editors"));
  auto mainEditor = [&](const Line& l) {
    return l.kind == QLatin1String("Script") ? script : l.kind == QLatin1String("Outline") ? title : notes;
  };
  const QList<const Line*> order = editorOrder();

  for (const Line* l : order) l->field->dataChange = true;

  // Setting a switch's value runs its handler also when the value does not change.
  outlineMarginsCheckbox->setChecked(p.GetBoolean(QStringLiteral("OutlineHFDefaultMargins")));
  outlineMarginsCheckbox_Action();
  notesMarginsCheckbox->setChecked(p.GetBoolean(QStringLiteral("NotesHFDefaultMargins")));
  notesMarginsCheckbox_Action();

  // Sizes below a point take the main editor's; sizes beyond any readable line are shown at the
  // largest, and OK stores what the editor shows.
  for (const Line* l : order)
    if (p.GetInteger(l->key("FontSize")) < 1) p.PutInteger(l->key("FontSize"), mainEditor(*l)->TextSize);
  for (const Line* l : order) {
    const int size = std::min(p.GetInteger(l->key("FontSize")), kLargestSize);
    CanvasField* f = l->field;
    if (f->TextFont != mainEditor(*l)->TextFont || f->TextSize != size) {
      f->TextFont = mainEditor(*l)->TextFont;
      f->setSize(size);
    }
  }

  const int paper = layout::inchesToPixels(p.GetBoolean(QStringLiteral("USLetter")) ? 8.5 : 8.27);
  for (const Line* l : order) l->field->PageWidth = l->kind == QLatin1String("Script") ? script->PageWidth : paper;

  const int quarterMargin = layout::inchesToPixels(0.75);
  for (const Line* l : order) {
    if (l->kind == QLatin1String("Script"))
      repairMargins(*l, l->field->PageWidth, script->LeftMargin, script->RightMargin);
    else
      repairMargins(*l, l->field->PageWidth, quarterMargin, quarterMargin);
  }
  for (const Line* l : order) {
    l->field->LeftMargin = p.GetInteger(l->key("LM"));
    l->field->RightMargin = p.GetInteger(l->key("RM"));
  }

  for (const Line* l : order) l->field->SmartReplace = p.GetBoolean(QStringLiteral("SmartReplace"));
  for (const Line* l : order) l->field->AllowOverType = p.GetBoolean(QStringLiteral("Overtype"));

  // A text stored without a style string is shown plain and kept: OK stores it with its style.
  for (const Line* l : order) l->field->setTextAndStyle(p.GetString(l->textKey()), p.GetString(l->key("Props")));

  for (const Line* l : order)
    if (!checkWidth(l->field, QString(), false)) reduceFont(l->field);
  for (const Line* l : order) l->field->refreshField(false);

  ScriptShowHCheckbox->setChecked(p.GetBoolean(QStringLiteral("ScriptShowHeader")));
  ScriptShowHCheckbox_Action();
  ScriptShowFCheckbox->setChecked(p.GetBoolean(QStringLiteral("ScriptShowFooter")));
  ScriptShowFCheckbox_Action();
  ScriptHFirstPageCheckbox->setChecked(p.GetBoolean(QStringLiteral("ScriptHOnFirstPage")));
  ScriptFFirstPageCheckbox->setChecked(p.GetBoolean(QStringLiteral("ScriptFOnFirstPage")));
  ScriptFirstPageField->setText(QString::number(p.GetInteger(QStringLiteral("ScriptHFirstPage"))));

  for (const Line* l : order) l->field->dataChange = false;
  ScriptHField->setFocus(Qt::OtherFocusReason);
  ResetUndo();
}

// ---- Storing ----

int HFWindow::firstPageNumber() const {
  const double n = std::floor(PrefContainer::readNumber(ScriptFirstPageField->text()));
  if (!(n == n)) return 0;
  return int(std::clamp(n, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max())));
}

void HFWindow::saveFields() {
  TW_TRAIL("HFWindow.saveFields");
  PrefContainer& p = prefs();
  const QList<const Line*> order = editorOrder();
  p.PutBoolean(QStringLiteral("OutlineHFDefaultMargins"), outlineMarginsCheckbox->isChecked());
  p.PutBoolean(QStringLiteral("NotesHFDefaultMargins"), notesMarginsCheckbox->isChecked());
  for (const Line* l : order) p.PutInteger(l->key("FontSize"), l->field->TextSize);
  for (const Line* l : order) p.PutString(l->textKey(), l->field->Text);
  for (const Line* l : order) p.PutString(l->key("Props"), l->field->getStyle());

  const int first = firstPageNumber();
  if (OutlineWindow::exists()) {
    const OutlineWindow* main = OutlineWindow::instance();
    CanvasField* script = main->ScriptField();
    CanvasField* pad = main->ScratchPadField();
    if (!script || !pad) throw platform::NilObjectException(QStringLiteral("No script editor"));
    script->HLM = p.GetInteger(QStringLiteral("ScriptHLM"));
    script->HRM = p.GetInteger(QStringLiteral("ScriptHRM"));
    script->FLM = p.GetInteger(QStringLiteral("ScriptFLM"));
    script->FRM = p.GetInteger(QStringLiteral("ScriptFRM"));
    script->Header = p.GetString(QStringLiteral("ScriptHeader"));
    script->Footer = p.GetString(QStringLiteral("ScriptFooter"));
    auto alignmentOf = [](const CanvasField* f) { return f->props.size() > 1 && f->props.at(1) ? f->props.at(1)->alignment : 0; };
    script->HAlignment = alignmentOf(ScriptHField);
    script->FAlignment = alignmentOf(ScriptFField);
    // The records themselves, not copies: the script editor keeps them when the dialog goes.
    script->HeaderProps = ScriptHField->props.mid(1, ScriptHField->Text.size());
    script->FooterProps = ScriptFField->props.mid(1, ScriptFField->Text.size());
    script->HFontSize = ScriptHField->TextSize;
    script->FFontSize = ScriptFField->TextSize;
    script->HOnFirstPage = ScriptHFirstPageCheckbox->isChecked();
    script->FOnFirstPage = ScriptFFirstPageCheckbox->isChecked();
    script->HFirstPage = first;
    if (pad->ScriptFormat) {
      pad->HOnFirstPage = ScriptHFirstPageCheckbox->isChecked();
      pad->HFirstPage = first;
      pad->refreshField(false);
    }
    script->setHeaderFooter(ScriptShowHCheckbox->isChecked(), ScriptShowFCheckbox->isChecked());
  }
  p.PutBoolean(QStringLiteral("ScriptShowHeader"), ScriptShowHCheckbox->isChecked());
  p.PutBoolean(QStringLiteral("ScriptShowFooter"), ScriptShowFCheckbox->isChecked());
  p.PutBoolean(QStringLiteral("ScriptHOnFirstPage"), ScriptHFirstPageCheckbox->isChecked());
  p.PutBoolean(QStringLiteral("ScriptFOnFirstPage"), ScriptFFirstPageCheckbox->isChecked());
  p.PutInteger(QStringLiteral("ScriptHFirstPage"), first);
  Methods::ProjectModified = true;
  Methods::setProxyIcon(false);
}

// ---- Fitting a line between its margins ----

int HFWindow::lineWidth(const CanvasField* field, bool skipSelection) {
  const int n = int(field->Text.size());
  const int from = field->originalselstart, to = field->originalselstart + field->SelLength - 1;
  qint64 width = 0;
  for (int i = 1; i <= n; ++i)
    if (!skipSelection || i < from || i > to) width += field->getStringWidth(i, false);
  return int(std::min<qint64>(width, std::numeric_limits<int>::max()));
}

bool HFWindow::checkWidth(CanvasField* field, const QString& inserted, bool skipSelection) {
  TW_TRAIL("HFWindow.checkWidth");
  const double room = double(field->PageWidth) - field->getLeftMargin() - field->getRightMargin();
  return lineWidth(field, skipSelection) + field->typedWidth(inserted) < room;
}

void HFWindow::reduceFont(CanvasField* field) {
  TW_TRAIL("HFWindow.reduceFont");
  const int start = field->TextSize;
  if (start < 1) return;
  auto fitsAt = [&](int size) {
    field->setSize(size);
    return checkWidth(field, QString(), false);
  };
  // From a large size, halve the range first: the width grows with the size, so the largest size
  // that fits lies where the halving ends. Near the usual sizes the steps are single points.
  constexpr int kStepped = 48;
  int high = start - 1;
  if (high > kStepped) {
    int low = 1;
    while (low < high) {
      QApplication::processEvents();
      const int mid = low + (high - low + 1) / 2;
      if (fitsAt(mid))
        low = mid;
      else
        high = mid - 1;
    }
    field->setSize(std::max(1, low));
    return;
  }
  for (int size = high; size >= 1; --size) {
    QApplication::processEvents();
    if (fitsAt(size)) return;
  }
  // Not even a point is narrow enough: the line stays at the least size.
  if (field->TextSize != 1) field->setSize(1);
}

bool HFWindow::checkTabs(CanvasField* field, bool left, bool, int newPosition, int oldPosition) {
  TW_TRAIL("HFWindow.checkTabs");
  Ruler* ruler = field->myRuler;
  if (!ruler) throw platform::NilObjectException(QStringLiteral("No ruler"));
  const int leftMargin = left ? newPosition : field->getLeftMargin();
  const int rightMargin = left ? field->getRightMargin() : ruler->rulerWidth - newPosition;
  if (lineWidth(field, false) < field->PageWidth - leftMargin - rightMargin) return true;
  (left ? ruler->LeftPos : ruler->RightPos) = oldPosition;
  return false;
}

void HFWindow::showMessage(const QString& kind) {
  struct Box {
    const char *kind, *title, *message, *explanation;
  };
  static const Box boxes[] = {
      {"Insert", "Font Size Too Large.", "Not enough room to fit inserted text.",
       "Either reduce the current text or Font Size and try again."},
      {"Style", "Text Size Too Large.", "Not enough room to fit styled text.",
       "The Font Size has been reduced to fit the new style."},
      {"Size", "Font Size Too Large.", "Font size too large.",
       "The chosen Font Size is too large and has been reduced to a smaller size."},
      {"Ruler", "Text Size Too Large.", "Not enough room to fit text.",
       "Either reduce the current text or Font Size or choose a new position."},
  };
  for (const Box& b : boxes) {
    if (kind != QLatin1String(b.kind)) continue;
    Methods::showMsgBox(QString::fromLatin1(b.title), QString::fromLatin1(b.message),
                        QString::fromLatin1(b.explanation), 0, QStringLiteral("&OK"), this, false);
    return;
  }
}

void HFWindow::MenuCall(CanvasField* field, const QString& item) {
  TW_TRAIL("HFWindow.MenuCall");
  for (const Placeholder& ph : placeholders()) {
    if (item != ph.item) continue;
    if (checkWidth(field, ph.text, field->TextSelected))
      field->Insert(ph.text, QString(), true);
    else
      showMessage(QStringLiteral("Insert"));
    return;
  }
  const bool style = item == QLatin1String("Bold") || item == QLatin1String("Italic") ||
                     item == QLatin1String("Underline") || item == QLatin1String("Strikeout");
  const bool size = !style && (item.contains(QLatin1Char('1')) || item.contains(QLatin1Char('2')));
  if ((style || size) && !checkWidth(field, QString(), false)) {
    reduceFont(field);
    showMessage(style ? QStringLiteral("Style") : QStringLiteral("Size"));
  }
}

// ---- Rulers ----

void HFWindow::Ruler_MovedLeftTab(Ruler* ruler, float newPosition, float oldPosition) {
  CanvasField* field = ruler->myCanvas;
  const Line* line = lineOf(ruler);
  if (!field || !line) return;
  const int position = int(newPosition);
  if (!checkTabs(field, true, false, position, int(oldPosition))) {
    showMessage(QStringLiteral("Ruler"));
    return;
  }
  field->setLM(float(double(position) / layout::dpi()));
  // The fit checks measure against the margins the next opening loads: the stored ones.
  field->LeftMargin = position;
  prefs().PutInteger(line->key("LM"), position);
}

void HFWindow::Ruler_MovedRightTab(Ruler* ruler, float newPosition, float oldPosition) {
  CanvasField* field = ruler->myCanvas;
  const Line* line = lineOf(ruler);
  if (!field || !line) return;
  const int position = int(newPosition);
  if (!checkTabs(field, false, true, position, int(oldPosition))) {
    showMessage(QStringLiteral("Ruler"));
    return;
  }
  const int margin = ruler->rulerWidth - position;
  field->setRM(float(double(margin) / layout::dpi()));
  field->RightMargin = margin;
  prefs().PutInteger(line->key("RM"), margin);
}

void HFWindow::Ruler_MouseDrag(Ruler* ruler) {
  if (ruler->myCanvas && ruler->myCanvas->myTimer) ruler->myCanvas->myTimer->stop();
}

void HFWindow::Ruler_MouseUp(Ruler* ruler) {
  if (ruler->myCanvas && ruler->myCanvas->myTimer) ruler->myCanvas->myTimer->start();
}

void HFWindow::Ruler_Open(Ruler* ruler) {
  if (const Line* line = lineOf(ruler)) ruler->myCanvas = line->field;
}

// ---- Editors ----

void HFWindow::Field_SetControls(CanvasField* field) {
  const Line* line = lineOf(field);
  if (!line) return;
  field->myRuler = line->ruler;
  field->CustomMenu << kInsertMenu;
}

void HFWindow::Field_GotFocus(CanvasField* field) {
  CurrentField = field;
  const Line* line = lineOf(field);
  if (line && line->other->TextSelected) {
    line->other->DeselectText();
    line->other->drawTextPic();
  }
}

void HFWindow::Field_KeyDown(CanvasField* field, const QString& key) {
  const Line* line = lineOf(field);
  if (!line) return;
  if (key.size() == 1 && (key.at(0).unicode() == Keyboard::Char::Return || key.at(0).unicode() == Keyboard::Char::Tab))
    line->other->setFocus(Qt::OtherFocusReason);
  // The editor has already styled the selection when a style key was held: the line must fit.
  if (Keyboard::AsyncKeyDown(Keyboard::Code::B))
    MenuCall(field, QStringLiteral("Bold"));
  else if (Keyboard::AsyncKeyDown(Keyboard::Code::I))
    MenuCall(field, QStringLiteral("Italic"));
  else if (Keyboard::AsyncKeyDown(Keyboard::Code::U))
    MenuCall(field, QStringLiteral("Underline"));
}

void HFWindow::Field_MenuAction(CanvasField* field, const QString& item) { MenuCall(field, item); }

void HFWindow::Field_MouseEnter(CanvasField*) { HelpText->show(); }

void HFWindow::Field_MouseExit(CanvasField*) { HelpText->hide(); }

// ---- Switches and the first page number ----

void HFWindow::ScriptShowHCheckbox_Action() { ScriptHFirstPageCheckbox->setEnabled(ScriptShowHCheckbox->isChecked()); }

void HFWindow::ScriptShowFCheckbox_Action() { ScriptFFirstPageCheckbox->setEnabled(ScriptShowFCheckbox->isChecked()); }

void HFWindow::outlineMarginsCheckbox_Action() {
  const bool custom = !outlineMarginsCheckbox->isChecked();
  OutlineHRuler->setEnabled(custom);
  OutlineFRuler->setEnabled(custom);
}

void HFWindow::notesMarginsCheckbox_Action() {
  const bool custom = !notesMarginsCheckbox->isChecked();
  NotesHRuler->setEnabled(custom);
  NotesFRuler->setEnabled(custom);
}

bool HFWindow::ScriptFirstPageField_KeyDown(const QKeyEvent& key) {
  switch (key.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Enter:
    case Qt::Key_Return:
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Delete:
    // Escape still reaches the dialog's Cancel.
    case Qt::Key_Escape:
      return false;
    default:
      break;
  }
  const QString text = key.text();
  const bool digit = text.size() == 1 && text.at(0) >= QLatin1Char('0') && text.at(0) <= QLatin1Char('9') &&
                     !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
  return !digit;
}

// ---- Tabs, OK and Cancel ----

void HFWindow::HFTabPanel_GotFocus() {
  if (CurrentField) CurrentField->setFocus(Qt::OtherFocusReason);
}

void HFWindow::HFTabPanel_Change() {
  const int tab = HFTabPanel->currentIndex();
  if (tab < 0 || tab > 2) return;
  CanvasField* header = lines_[2 * tab].field;
  CanvasField* footer = lines_[2 * tab + 1].field;
  const CanvasField* current = switchingTabs_ ? fieldBeforeSwitch_.data() : CurrentField.data();
  switchingTabs_ = false;
  const bool toHeader = (header->Text.isEmpty() && !footer->TextSelected) || header->TextSelected || current == header;
  (toHeader ? header : footer)->setFocus(Qt::OtherFocusReason);
}

void HFWindow::OKButton_Action() {
  TW_TRAIL("HFWindow.OK");
  if (firstPageNumber() > 0) {
    saveFields();
    accept();
    return;
  }
  HFTabPanel->setCurrentIndex(0);
  ScriptFirstPageField->setSelection(0, int(ScriptFirstPageField->text().size()));
  ScriptFirstPageField->setFocus(Qt::OtherFocusReason);
  Methods::showMsgBox(QStringLiteral("First Page Number Error."), QStringLiteral("First Page Number Error."),
                      QStringLiteral("Please enter a valid First Page Number."), 0, QStringLiteral("&OK"), this, false);
}

void HFWindow::CancelButton_Action() { reject(); }

void HFWindow::done(int result) {
  if (!closed_) {
    closed_ = true;
    UndoWindow::Event_Close();
  }
  PaletteHidingDialog::done(result);
}
