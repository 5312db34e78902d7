#pragma once
// An editor on screen (offscreen platform) with a vertical scroll bar, a known font and the
// focus, driven by real key events; and the working state the caret and selection tests read.

#include <QHBoxLayout>
#include <QTest>
#include <QWidget>

#include "LayoutTestSupport.h"
#include "editor/EditorScrollBars.h"
#include "platform/Keyboard.h"

class KeyField : public LayoutField {
 public:
  using LayoutField::LayoutField;
  using CanvasField::ascent;
  using CanvasField::checkKeyCode;
  using CanvasField::columnAt;
  using CanvasField::heightAvailable;
  using CanvasField::oldsellength;
  using CanvasField::pagebottom;
  using CanvasField::Redraw;
  using CanvasField::getRM;
  using CanvasField::selectionDict;
  using CanvasField::selLinePics;
  using CanvasField::SelectionVisible;
  using CanvasField::seltextpic;
  using CanvasField::walkLines;
  using CanvasField::lastbold;
  using CanvasField::moveCaretTo;
  using CanvasField::getYStart;
  using CanvasField::XPageOffset;
  using CanvasField::xOffset;
  using CanvasField::YPos;
  using CanvasField::autoCapitalizePos;
  using CanvasField::dragSelected;
  using CanvasField::contextMenuAction;
  using CanvasField::DoubleClicked;
  using CanvasField::Dragging;
  using CanvasField::DragSelection;
  using CanvasField::JustDragged;
  using CanvasField::lineGeometry;
  using CanvasField::StartDragX;
  using CanvasField::yOffset;

  QString lineText(int line) const { return textOnline.value(line); }
};

class KeyEditor : public ::testing::Test {
 protected:
  // Opens the editor at the given size. `configure` sets what the host sets before opening.
  void open(int w, int h, const std::function<void(KeyField&)>& configure = {}) {
    resetEditorGlobals();
    testsupport::loadKnownFonts();
    Keyboard::clear();
    auto* layout = new QHBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    f = new KeyField;
    bar = new VerticalScrollbar;
    f->setFixedSize(w, h);
    layout->addWidget(f);
    layout->addWidget(bar);
    f->Multiline = true;
    f->Styled = true;
    f->AllowSelection = true;
    f->TextFont = QStringLiteral("Courier Prime");
    f->TextSize = 12;
    f->SetControls = [this](CanvasField* c) { c->myVerticalScrollbar = bar; };
    f->SelChange = [this](CanvasField*) { ++selChanges; };
    f->KeyDown = [this](CanvasField*, const QString&) { ++keyDowns; };
    f->FieldModified = [this](CanvasField*) { ++modified; };
    f->UpdateField = [this](CanvasField*, const QString& name) { updates << name; };
    f->ChangeField = [this](CanvasField*) { ++fieldChanges; };
    if (configure) configure(*f);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    host.activateWindow();
    f->setFocus(Qt::OtherFocusReason);
    QCoreApplication::processEvents();
  }

  // Loads text (style records optional) and puts the caret at a position.
  void load(const QString& text, const QString& style = QString()) {
    f->setTextAndStyle(text, style);
    caretAt(1);
  }
  void caretAt(int position) {
    f->updateCharPos(position, true);
    selChanges = 0;
  }
  void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(f, k, m); }

  int selChanges = 0;
  int keyDowns = 0;
  int modified = 0;
  int fieldChanges = 0;
  QStringList updates;
  QWidget host;
  KeyField* f = nullptr;
  VerticalScrollbar* bar = nullptr;
};

// Paragraphs of script elements joined by carriage returns, each with its element's format.
inline void loadElements(KeyField& f, const QList<QPair<int, QString>>& paragraphs) {
  QString text, style;
  for (const auto& [element, body] : paragraphs) {
    const int at = text.isEmpty() ? 1 : int(text.size()) + 1;
    if (!text.isEmpty()) text += QChar(13);
    style += styleRecord(at, false, element, true, false, f.getSpaceBefore(element));
    text += body;
  }
  f.setTextAndStyle(text, style);
}
