#pragma once
// An editor on screen inside an undo-aware window, driven by real key events, with the real
// clipboard, a preference store and the Edit menu's items; and the editing state the typing,
// deletion and clipboard tests read.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

#include "LayoutTestSupport.h"
#include "app/App.h"
#include "editor/CanvasFieldHost.h"
#include "editor/EditorScrollBars.h"
#include "platform/Keyboard.h"
#include "undo/UndoWindow.h"

class EditField : public LayoutField {
 public:
  using LayoutField::LayoutField;
  using CanvasField::addafter;
  using CanvasField::addbefore;
  using CanvasField::AddSpace;
  using CanvasField::deletingAction;
  using CanvasField::DragInsert;
  using CanvasField::KeyPress;
  using CanvasField::noRenderAction;
  using CanvasField::pasting;
  using CanvasField::RemoveDirection;
  using CanvasField::removeafter;
  using CanvasField::removebefore;
  using CanvasField::space;
  using CanvasField::deleteAllowed;
  using CanvasField::dragCopying;
  using CanvasField::typeAllowed;
  using CanvasField::getPreviousElement;
  using CanvasField::getCurrentElement;
  using CanvasField::checkExtension;
  using CanvasField::getStartWrap;
  using CanvasField::overtypeAllowed;
  using CanvasField::wordDeleting;
  using CanvasField::stepBreakProps;
  using CanvasField::stepBreakText;
  using CanvasField::formatCall;
};

// Every style and paragraph field of every record, one line per position, for comparing states.
inline QStringList recordsOf(const CanvasField& field) {
  QStringList out;
  for (int i = 1; i <= field.propsUBound(); ++i) {
    const charProps* r = field.props.at(i).get();
    if (!r) {
      out << QStringLiteral("%1: none").arg(i);
      continue;
    }
    out << QStringLiteral("%1: e%2 b%3 a%4 sb%5 ls%6 lm%7 rm%8 %9%10%11%12%13 %14 step%15")
               .arg(i)
               .arg(r->element)
               .arg(int(r->isLineBreak))
               .arg(r->alignment)
               .arg(r->spacebefore)
               .arg(double(r->linespacing))
               .arg(r->LM, r->RM)
               .arg(int(r->bold))
               .arg(int(r->italic))
               .arg(int(r->underline))
               .arg(int(r->strikeout))
               .arg(int(r->hasStyle))
               .arg(r->textcolor.name())
               .arg(r->stepNumber);
  }
  return out;
}

// The element of each paragraph, first paragraph first.
inline QList<int> paragraphElements(const CanvasField& field) {
  QList<int> out;
  for (int i = 1; i <= field.propsUBound(); ++i)
    if (field.props.at(i) && field.props.at(i)->isLineBreak) out << field.props.at(i)->element;
  return out;
}

// The editors' window: undo-aware, and a host that keeps the step rows a test hands it and
// remembers what its editors asked of it.
class EditHost : public QWidget, public UndoWindow, public CanvasFieldHost {
 public:
  EditHost() = default;

  ListBox* rows = nullptr;
  int sceneListRequests = 0;
  QList<CanvasField*> undoEnds;
  QList<QPair<CanvasField*, int>> slugTimerRuns;  // editor and period, 0 for a stop

  ListBox* stepRows() const override { return rows; }
  void sceneListOutOfDate() override { ++sceneListRequests; }
  void undoEnded(CanvasField* editor) override { undoEnds << editor; }
  void runSlugLineTimer(CanvasField* editor, int period) override { slugTimerRuns.append({editor, period}); }
};

// 1-based, "|" for a paragraph break.
inline QString para(const char* s) {
  QString t = QString::fromUtf8(s);
  t.replace(QLatin1Char('|'), QChar(13));
  return t;
}

class EditEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEditorGlobals();
    testsupport::loadKnownFonts();
    Keyboard::clear();
    CanvasFieldGlobals::resetClipboard();
    CanvasFieldGlobals::breakLeft = CanvasFieldGlobals::breakRight = false;
    App::instance()->mPrefs = std::make_unique<PrefContainer>(QStringLiteral("EditTest"));
    setPref("retainFormat", true);
    setPref("scriptPaste", true);
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    delete host;
    App::destroy();
    CanvasField::setEditMenuItems(nullptr, nullptr, nullptr, nullptr, nullptr);
  }

  static void setPref(const char* name, bool value) {
    App::instance()->mPrefs->PutBoolean(QString::fromLatin1(name), value);
  }

  // Opens one editor (or two side by side) in the undo-aware window.
  void open(const std::function<void(EditField&)>& configure = {}, bool second = false) {
    host = new EditHost;
    auto* layout = new QHBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    f = makeField(configure);
    layout->addWidget(f);
    if (second) {
      g = makeField(configure);
      layout->addWidget(g);
    }
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    host->activateWindow();
    f->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }

  EditField* makeField(const std::function<void(EditField&)>& configure) {
    auto* field = new EditField;
    field->setFixedSize(400, 200);
    field->Multiline = true;
    field->Styled = true;
    field->AllowSelection = true;
    field->Undoable = true;
    field->SmartReplace = true;
    field->TextFont = QStringLiteral("Courier Prime");
    field->TextSize = 12;
    field->TextChange = [this](CanvasField*) { ++textChanges; };
    if (configure) configure(*field);
    return field;
  }

  void load(const QString& text, const QString& style = QString()) {
    f->setTextAndStyle(text, style);
    f->updateCharPos(1, true);
    textChanges = 0;
  }
  void caretAt(int position) { f->updateCharPos(position, true); }
  void select(int start, int length) { f->setSelection(start, length, true); }
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(f, k, m); }
  void type(const QString& text) {
    for (const QChar c : text) {
      if (c == QChar(13))
        key(Qt::Key_Return);
      else
        QTest::keyClicks(f, QString(c));
    }
  }

  UndoStack& history() { return host->uMgr; }
  ChangeActionRef entry(int i) { return std::dynamic_pointer_cast<ChangeAction>(history().actions.value(i)); }
  ChangeActionRef last() { return entry(int(history().actions.size()) - 1); }
  static void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
  static QString clipboard() { return QGuiApplication::clipboard()->text(); }

  EditHost* host = nullptr;
  EditField* f = nullptr;
  EditField* g = nullptr;
  int textChanges = 0;
};

// Paragraphs of script elements joined by carriage returns, each with its element's format.
inline void loadScript(EditField& f, const QList<QPair<int, QString>>& paragraphs, bool boldFirst = false) {
  QString text, style;
  for (const auto& [element, body] : paragraphs) {
    const int at = text.isEmpty() ? 1 : int(text.size()) + 1;
    if (!text.isEmpty()) text += QChar(13);
    style += styleRecord(at, boldFirst && at == 1, element, true, boldFirst && at == 1, f.getSpaceBefore(element));
    text += body;
  }
  f.setTextAndStyle(text, style);
}
