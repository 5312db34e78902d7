#include "spelling/ThesWindow.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QWheelEvent>

#include "app/Methods.h"
#include "app/Pictures.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "dialogs/DialogKit.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "editor/EditorScrollBars.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Keyboard.h"
#include "platform/RuntimeException.h"
#include "platform/ScopedFlag.h"
#include "spelling/Thesaurus.h"

namespace {

QPointer<ThesWindow>& openWindow() {
  static QPointer<ThesWindow> window;
  return window;
}

// A picture with its mask: the PNG's own alpha already is the mask, so the picture shows as drawn.
QIcon maskedIcon(const QImage& picture) { return QIcon(QPixmap::fromImage(picture)); }

}  // namespace

// ---- The look-up into a window ----

namespace SpellingModule {

void fillSynonyms(const QString& word) {
  TW_TRAIL("SpellingModule.fillSynonyms");
  const ScopedFlag filling(settingSynonyms);
  getSynonyms(word);
  if (!ThesWindow::exists()) return;
  ListBox* list = ThesWindow::instance()->synonymList;
  for (const QString& s : std::as_const(synonyms)) list->AddRow(s);
}

void showThesaurusInfo(CanvasField* field, const ThesaurusInfo& info) {
  if (!field) return;
  field->setTextForStyle(info.text);
  const int last = field->propsUBound();
  auto apply = [&](const QList<QPair<int, int>>& runs, const std::function<void(charProps&)>& set) {
    for (const auto& [start, length] : runs)
      for (int p = start; p < start + length && p <= last; ++p) {
        if (p < 1 || !field->props.at(p)) continue;
        set(*field->props[p]);
        field->props[p]->hasStyle = true;
      }
  };
  apply(info.bold, [](charProps& c) { c.bold = true; });
  apply(info.italic, [](charProps& c) { c.italic = true; });
  apply(info.colour, [](charProps& c) { c.textcolor = QColor(kLabelRed, kLabelGreen, kLabelBlue); });
  field->updateText();
}

void checkThesaurus(const QString& word, bool spellWindow) {
  TW_TRAIL("SpellCheckModule.checkThesaurus");
  const ScopedFlag looking(settingSynonyms);
  ThesWindow* thes = spellWindow ? nullptr : ThesWindow::instance();
  CanvasField* field = spellWindow ? (spellInfoFieldHook ? spellInfoFieldHook() : nullptr) : thes->infoField;
  if (!Methods::gotThesaurus) {
    QWidget* over = spellWindow ? (spellWindowHook ? spellWindowHook() : nullptr) : thes;
    const bool loading = OutlineWindow::exists() && OutlineWindow::instance()->loadingDictionary;
    const QString title = loading ? QStringLiteral("Loading Thesaurus...") : QStringLiteral("Thesaurus Unavailable.");
    Methods::showMsgBox(title, title,
                        loading ? QStringLiteral("Please wait a few moments and try again.")
                                : QStringLiteral("Please Contact Pellmoor Support."),
                        0, QStringLiteral("&OK"), over, false);
    return;
  }
  const ThesaurusInfo info = thesaurusInfo(word);
  if (thes) {
    if (info.senses > 0)
      thes->senses->setText(QString::number(info.senses) + (info.senses == 1 ? QStringLiteral(" Sense.") : QStringLiteral(" Senses.")));
    else if (!info.baseForm.isEmpty())
      thes->senses->clear();
    thes->synonymList->DeleteAllRows();
    if (info.senses > 0) fillSynonyms(info.baseForm);
    thes->synonymList->scrollToTop();
  }
  showThesaurusInfo(field, info);
}

}  // namespace SpellingModule

// ---- Making and finding the window ----

ThesWindow* ThesWindow::instance() {
  return DialogKit::openOnce(openWindow(), [](ThesWindow* window) { window->UndoWindow::Event_Open(); });
}

bool ThesWindow::exists() { return !openWindow().isNull(); }

ThesWindow::ThesWindow(QWidget* parent) : QWidget(parent), UndoWindow(0) {
  setObjectName(QStringLiteral("ThesWindow"));
  setWindowTitle(QStringLiteral("Thesaurus"));
  setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFixedSize(550, 363);
  setAttribute(Qt::WA_DeleteOnClose);
  buildControls();
  Open = [this] { Event_Open(); };
  Close = [this] { Event_Close(); };
  Changed = [this] { Event_Changed(); };
  // The main window's menu keys reach a tool window too, so window shortcuts of our own would
  // be ambiguous with them: the fields take the edit keys before any shortcut sees them.
  for (CanvasField* f : {findField, infoField}) f->installEventFilter(this);
}

bool ThesWindow::eventFilter(QObject* watched, QEvent* event) {
  auto* f = watched == findField ? findField : watched == infoField ? infoField : nullptr;
  if (!f || (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress))
    return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  const QKeySequence::StandardKey keys[] = {QKeySequence::Cut,  QKeySequence::Copy, QKeySequence::Paste,
                                            QKeySequence::SelectAll, QKeySequence::Undo, QKeySequence::Redo};
  int which = -1;
  for (int i = 0; i < 6 && which < 0; ++i)
    if (key->matches(keys[i])) which = i;
  if (which < 0) return QWidget::eventFilter(watched, event);
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();  // delivered as a key press to this field instead
    return true;
  }
  switch (which) {
    case 0:
      if (f->TextSelected && !f->ReadOnly) f->_EditCut_Action();
      break;
    case 1:
      if (f->TextSelected) f->_EditCopy_Action();
      break;
    case 2:
      if (!f->ReadOnly) f->_EditPaste_Action();
      break;
    case 3:
      if (f->AllowSelection && !f->Text.isEmpty()) f->_EditSelectAll_Action();
      break;
    case 4:
      endOpenActions();
      _EditUndo_Action();
      break;
    default:
      endOpenActions();
      _EditRedo_Action();
      break;
  }
  return true;
}

ThesWindow::~ThesWindow() {
  // A window deleted without closing (the program ending) still gives the floating ones back.
  if (!closed_) Methods::thesOpen = false;
}

void ThesWindow::makeInfoField(QWidget* parent, const QRect& r, CanvasField*& field, VerticalScrollbar*& bar) {
  field = new CanvasField(parent);
  field->setObjectName(QStringLiteral("infoField"));
  field->setGeometry(r);
  field->TextFont = QStringLiteral("Times New Roman");
  field->TextSize = 14;
  field->ReadOnly = field->Multiline = field->Styled = field->AllowSelection = true;
  field->selectClickable = true;
  field->Padding = 10;
  field->borderLeft = field->borderTop = field->borderRight = field->borderBottom = true;
  field->setFocusPolicy(Qt::StrongFocus);

  bar = new VerticalScrollbar(parent);
  bar->setObjectName(QStringLiteral("infoScrollbar"));
  bar->setGeometry(r.right() + 1, r.y(), 16, r.height());
  bar->setRange(0, 100);
  bar->setSingleStep(1);
  bar->setPageStep(20);
  VerticalScrollbar* shown = bar;
  field->SetControls = [shown](CanvasField* f) { f->myVerticalScrollbar = shown; };
}

void ThesWindow::buildControls() {
  findField = DialogKit::lineField(this, "findField", QRect(12, 14, 371, 24), 50);
  findField->Padding = 10;
  findField->borderLeft = findField->borderTop = findField->borderRight = findField->borderBottom = true;
  findField->AllowOverType = findField->SmartReplace = true;
  findField->ContextMenu = findField->UndoRedoMenu = findField->EditMenu = true;
  findField->Undoable = true;
  findField->KeyDown = [this](CanvasField*, const QString& key) { findField_KeyDown(key); };
  findField->TextChange = [this](CanvasField*) { findField_TextChange(); };
  findField->UndoAction = [this](CanvasField*, const QString&) { findField_UndoAction(); };

  makeInfoField(this, QRect(12, 57, 371, 258), infoField, infoScrollbar);
  infoField->SingleClick = [this](CanvasField*) { infoField_SingleClick(); };
  infoField->DoubleClickAction = [this](CanvasField*) { infoField_DoubleClickAction(); };

  synonymList = new ListBox(1, this);
  synonymList->setObjectName(QStringLiteral("synonymList"));
  synonymList->setGeometry(411, 57, 125, 258);
  synonymList->setFont(QApplication::font());
  DialogKit::setPixelFont(synonymList, 12);
  synonymList->setHeaderHidden(true);
  synonymList->setRootIsDecorated(false);
  synonymList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  synonymList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  synonymList->setSelectionMode(QAbstractItemView::SingleSelection);
  synonymList->setEditTriggers(QAbstractItemView::NoEditTriggers);
  synonymList->CellTextPaint = [this](QPainter& g, int row, int, int, int) {
    g.setPen(Qt::black);
    QFont f = g.font();
    f.setBold(row < synonymList->ListCount() && row == synonymList->ListIndex());
    g.setFont(f);
    return false;
  };
  synonymList->CellBackgroundPaint = [this](QPainter& g, int row, int) {
    if (row < synonymList->ListCount() && row == synonymList->ListIndex())
      g.fillRect(QRect(QPoint(0, 0), ListBox::cellSize(g)), Qt::white);
    g.setPen(Qt::black);
    return true;
  };
  connect(synonymList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { synonymList_Change(); });
  connect(synonymList, &QAbstractItemView::doubleClicked, this, [this] { synonymList_DoubleClick(); });

  findButton = DialogKit::button(this, "findButton", QStringLiteral("&Look Up"), QRect(456, 15, 80, 20));
  findButton->setDefault(true);
  findButton->setEnabled(false);
  connect(findButton, &QPushButton::clicked, this, [this] { findButton_Action(); });

  auto history = [this](const char* name, const QString& tip, const QRect& r, QImage& grey) {
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(r);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(tip);
    b->setIconSize(QSize(16, 16));
    b->setIcon(maskedIcon(grey));
    b->setEnabled(false);
    return b;
  };
  UndoTB = history("UndoTB", QStringLiteral("Undo"), QRect(391, 14, 24, 24), Pictures::undoThesgrey());
  RedoTB = history("RedoTB", QStringLiteral("Redo"), QRect(421, 14, 24, 24), Pictures::redoThesgrey());
  connect(UndoTB, &QToolButton::clicked, this, [this] { uMgr.Undo(); });
  connect(RedoTB, &QToolButton::clicked, this, [this] { uMgr.Redo(); });

  replaceButton = DialogKit::button(this, "replaceButton", QStringLiteral("&Replace"), QRect(468, 329, 68, 20));
  replaceButton->setEnabled(false);
  connect(replaceButton, &QPushButton::clicked, this, [this] { replaceButton_Action(); });
  closePushButton = DialogKit::button(this, "closePushButton", QStringLiteral("&Close"), QRect(388, 329, 68, 20));
  connect(closePushButton, &QPushButton::clicked, this, [this] { closePushButton_Action(); });
  senses = DialogKit::label(this, "senses", QString(), QRect(12, 329, 240, 20));

  findField->Event_Open();
  infoField->Event_Open();
  setTabOrder(findField, infoField);
  setTabOrder(infoField, synonymList);
  setTabOrder(synonymList, findButton);
  setTabOrder(findButton, replaceButton);
  setTabOrder(replaceButton, closePushButton);
}

// ---- Window events ----

void ThesWindow::Event_Open() {
  CanvasFieldGlobals::ACOff();
  Methods::hideFloating();
  Methods::thesOpen = true;
  setFocus(Qt::OtherFocusReason);
  if (Methods::thesWord.isEmpty()) return;
  lookUpWord(Methods::thesWord);
  findField->setFocus(Qt::OtherFocusReason);
}

void ThesWindow::lookUpWord(const QString& word) {
  findField->setText(word, false);
  findField->setSelection(1, int(findField->Text.size()), true);
  lookUp(findField->Text);
}

void ThesWindow::Event_Close() {
  if (CanvasField* f = Methods::SearchField) {
    f->spellSelStart = 0;
    f->spellLength = 0;
    f->spellWord.clear();
  }
  Methods::showFloating();
  Methods::thesOpen = false;
}

void ThesWindow::closeEvent(QCloseEvent* event) {
  if (!closed_ && !closeRequested(false)) {
    event->ignore();
    return;
  }
  closed_ = true;
  event->accept();
  // The keyboard goes back to the main window, to the editor that had it.
  if (QWidget* main = parentWidget()) {
    main->activateWindow();
    if (CanvasField* f = Methods::SearchField) f->setFocus(Qt::OtherFocusReason);
  }
}

void ThesWindow::Event_Changed() {
  TW_TRAIL("ThesWindow.Changed");
  auto follow = [](QToolButton* b, bool available, QImage& on, QImage& off) {
    if (available == b->isEnabled()) return;
    b->setEnabled(available);
    b->setIcon(maskedIcon(available ? on : off));
  };
  follow(UndoTB, uMgr.HasUndo(), Pictures::undoThes(), Pictures::undoThesgrey());
  follow(RedoTB, uMgr.HasRedo(), Pictures::redoThes(), Pictures::redoThesgrey());
}

bool ThesWindow::Event_MouseWheel(int deltaY) {
  TW_TRAIL("ThesWindow.MouseWheel");
  if (infoField->myVerticalScrollbar) infoField->verticalScroll(deltaY);
  return true;
}

void ThesWindow::wheelEvent(QWheelEvent* event) {
  // One wheel notch is one line, downwards positive.
  const int lines = -event->angleDelta().y() / 120;
  if (lines) Event_MouseWheel(lines);
  event->accept();
}

void ThesWindow::setPanel() {
  TW_TRAIL("ThesWindow.setPanel");
  if (!OutlineWindow::exists()) return;
  OutlineWindow* main = OutlineWindow::instance();
  const CanvasField* f = Methods::SearchField;
  int view = 0;
  if (f && (f == main->TitleField() || f == main->SceneField()))
    view = 0;
  else if (f && f == main->ScriptField())
    view = 1;
  else if (f && f == main->NotesField())
    view = 2;
  else if (f && f == main->TPField())
    view = 4;
  else if (f && (f == main->ScratchPadField() || f == main->SPTitleField()))
    view = 5;
  if (main->TabsPanel()->Value() != view) main->TabsPanel()->setValue(view);
}

// ---- Handlers ----

void ThesWindow::lookUp(const QString& word) { SpellingModule::checkThesaurus(word, false); }

void ThesWindow::takeWord(const QString& word) {
  if (!findField->Text.isEmpty()) findField->setSelection(1, int(findField->Text.size()), false);
  findField->Insert(word, QString(), true);
  findField->setSelection(1, int(findField->Text.size()), true);
}

void ThesWindow::findField_KeyDown(const QString& key) {
  if (key == QString(QChar(Keyboard::Char::Return))) lookUp(findField->Text.trimmed());
}

void ThesWindow::findField_TextChange() {
  const bool any = !findField->Text.trimmed().isEmpty();
  findButton->setEnabled(any);
  replaceButton->setEnabled(any);
}

void ThesWindow::findField_UndoAction() {
  if (!findField->Text.isEmpty()) lookUp(findField->Text.trimmed());
}

void ThesWindow::findButton_Action() { lookUp(findField->Text.trimmed()); }

void ThesWindow::infoField_SingleClick() {
  const QString word = infoField->TextSelected ? infoField->SelText.trimmed() : QString();
  if (word.isEmpty()) return;
  takeWord(word);
  synonymList->DeleteAllRows();
  SpellingModule::fillSynonyms(word);
}

void ThesWindow::infoField_DoubleClickAction() {
  const QString word = infoField->TextSelected ? infoField->SelText.trimmed() : QString();
  if (word.isEmpty()) return;
  takeWord(word);
  lookUp(findField->Text);
}

void ThesWindow::synonymList_Change() {
  if (SpellingModule::settingSynonyms || synonymList->ListIndex() < 0) return;
  takeWord(synonymList->Cell(synonymList->ListIndex(), 0));
}

void ThesWindow::synonymList_DoubleClick() {
  if (synonymList->ListIndex() < 0) return;
  lookUp(synonymList->Cell(synonymList->ListIndex(), 0));
}

void ThesWindow::replaceButton_Action() {
  TW_TRAIL("ThesWindow.replace");
  CanvasField* field = Methods::SearchField;
  if (!field || field->ReadOnly) return;
  // The text may have changed since the word was taken: replace only while its place still
  // holds it, else leave the text alone and the window open.
  const int start = field->spellSelStart, length = field->spellLength;
  if (start < 1 || length < 1 || start + length - 1 > field->Text.size() ||
      field->Text.mid(start - 1, length) != field->spellWord)
    return;
  const bool hadSelection = field->TextSelected;
  field->setSelection(start, length, false);
  const QString old = field->SelText;
  QString word = findField->Text;
  if (old == old.toUpper())
    word = word.toUpper();
  else if (!old.isEmpty() && !word.isEmpty() && old.at(0) == old.at(0).toUpper())
    word = word.left(1).toUpper() + word.mid(1);
  field->Insert(word, QStringLiteral("Replace Text"), true);
  if (hadSelection) field->setSelection(start, int(word.size()), true);
  setPanel();
  close();
}

void ThesWindow::closePushButton_Action() { close(); }
