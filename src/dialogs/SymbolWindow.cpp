#include "dialogs/SymbolWindow.h"

#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QPushButton>

#include "app/Methods.h"
#include "app/UtilityText.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "dialogs/DialogKit.h"
#include "dialogs/FindWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobals.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ToolWindows.h"
#include "platform/RuntimeException.h"

namespace {

QPointer<SymbolWindow>& openWindow() {
  static QPointer<SymbolWindow> window;
  return window;
}

constexpr int kColumns = 16;
constexpr int kRowHeight = 30;

template <class F>
void tagged(const char* tag, F body) {
  try {
    body();
  } catch (platform::RuntimeException& e) {
    e.appendTag(QString::fromLatin1(tag));
    throw;
  }
}

// The main window's editor of a view; none for the Glossary.
CanvasField* editorOf(const OutlineWindow& main, int view) {
  switch (view) {
    case 0: return main.TitleField();
    case 1: return main.ScriptField();
    case 2: return main.NotesField();
    case 4: return main.TPField();
    case 5: return main.ScratchPadField();
    default: return nullptr;
  }
}

// The main window's hooks reach the palette only while it is open; they are chained once a window.
void hookMainWindow() {
  static QPointer<OutlineWindow> hooked;
  if (!OutlineWindow::exists()) return;
  OutlineWindow* main = OutlineWindow::instance();
  if (hooked == main) return;
  hooked = main;
  main->updateToolWindows = [others = std::move(main->updateToolWindows)](int view) {
    if (Methods::symbolOpen && SymbolWindow::exists()) SymbolWindow::instance()->updateControls(view);
    if (others) others(view);
  };
  main->showToolWindows = [others = std::move(main->showToolWindows)](bool show) {
    if (Methods::symbolOpen && SymbolWindow::exists()) SymbolWindow::instance()->setVisible(show);
    if (others) others(show);
  };
  main->closeToolWindows = [others = std::move(main->closeToolWindows)] {
    if (Methods::symbolOpen && SymbolWindow::exists()) SymbolWindow::instance()->close();
    if (others) others();
  };
}

}  // namespace

QStringList SymbolWindow::symbols() {
  static const QStringList list = [] {
    QStringList out;
    for (int code = 32; code <= 255; ++code) {
      switch (code) {
        case 127: case 129: case 141: case 143: case 144: case 157: case 160: case 184:
          continue;
        default:
          out << UtilityModule::decodeBytes(QByteArray(1, char(code)), QStringLiteral("windows-1252"));
      }
    }
    return out;
  }();
  return list;
}

SymbolWindow* SymbolWindow::instance() {
  QPointer<SymbolWindow>& slot = openWindow();
  if (!slot) {
    hookMainWindow();
    slot = new SymbolWindow(DialogKit::mainWindowOrNull());
    slot->SymbolListbox_Open();
    slot->Event_Open();
  }
  return slot.data();
}

bool SymbolWindow::exists() { return !openWindow().isNull(); }

void SymbolWindow::showOverMainWindow() {
  Methods::showWindow(this, false);
  raise();
  activateWindow();
}

SymbolWindow::SymbolWindow(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("SymbolWindow"));
  setWindowTitle(QStringLiteral("Insert Symbol"));
  setFixedSize(504, 254);
  setAttribute(Qt::WA_DeleteOnClose);
  SymbolListbox = new ListBox(kColumns, this);
  SymbolListbox->setObjectName(QStringLiteral("SymbolListbox"));
  SymbolListbox->setGeometry(8, 9, 487, 195);
  SymbolListbox->setHeaderHidden(true);
  SymbolListbox->setRootIsDecorated(false);
  SymbolListbox->setUniformRowHeights(true);
  SymbolListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SymbolListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The chosen cell is drawn by the palette; the list's own row selection would mark a whole row.
  SymbolListbox->setSelectionMode(QAbstractItemView::NoSelection);
  SymbolListbox->setDragEnabled(false);
  SymbolListbox->setFocusPolicy(Qt::NoFocus);
  SymbolListbox->setEditTriggers(QAbstractItemView::NoEditTriggers);
  SymbolListbox->header()->setSectionResizeMode(QHeaderView::Fixed);
  SymbolListbox->header()->setStretchLastSection(false);
  DialogKit::setPixelFont(SymbolListbox, 20);
  SymbolListbox->CellBackgroundPaint = [this](QPainter& g, int row, int column) {
    const QSize cell = ListBox::cellSize(g);
    const bool chosen = row == SelectedRow && column == SelectedColumn;
    g.fillRect(QRect(QPoint(0, 0), cell), chosen ? palette().color(QPalette::Highlight) : QColor(Qt::white));
    g.setPen(QColor(200, 200, 200));
    g.drawRect(QRect(0, 0, cell.width() - 1, cell.height() - 1));
    return true;
  };
  SymbolListbox->CellTextPaint = [this](QPainter& g, int row, int column, int, int) {
    const bool chosen = row == SelectedRow && column == SelectedColumn;
    g.setPen(chosen ? palette().color(QPalette::HighlightedText) : QColor(Qt::black));
    g.drawText(QRect(QPoint(0, 0), ListBox::cellSize(g)), Qt::AlignCenter, SymbolListbox->Cell(row, column));
    return true;
  };
  connect(SymbolListbox, &QAbstractItemView::pressed, this,
          [this](const QModelIndex& index) { SymbolListbox_CellClick(index.row(), index.column()); });

  InsertButton = DialogKit::button(this, "InsertButton", QStringLiteral("&Insert"), {427, 220, 68, 20});
  InsertButton->setDefault(true);
  InsertButton->setEnabled(false);
  connect(InsertButton, &QPushButton::clicked, this, [this] { InsertButton_Action(); });

  // Whichever of the main window's editors gets the keyboard becomes the target.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (!OutlineWindow::exists() || !now) return;
    const OutlineWindow* main = OutlineWindow::instance();
    for (CanvasField* f : {main->TitleField(), main->SceneField(), main->ScriptField(), main->NotesField(),
                           main->TPField(), main->ScratchPadField()})
      if (f && f == now) CurrentField = f;
  });
}

SymbolWindow::~SymbolWindow() {
  if (openWindow() != this) return;
  Methods::symbolOpen = false;
  ToolWindows::closeSymbolWindow = nullptr;
}

void SymbolWindow::SymbolListbox_Open() {
  tagged("SymbolWindow.SymbolListbox.Open", [this] {
    if (CanvasFieldGlobals::WorkingCanvasField) CurrentField = CanvasFieldGlobals::WorkingCanvasField.data();
    const QStringList chars = symbols();
    const int rows = int((chars.size() + kColumns - 1) / kColumns);
    for (int r = 0; r < rows; ++r) SymbolListbox->AddRow();
    for (int i = 0; i < chars.size(); ++i) SymbolListbox->setCell(i / kColumns, i % kColumns, chars.at(i));
    const int width = (SymbolListbox->width() - 2 * SymbolListbox->frameWidth() -
                       SymbolListbox->style()->pixelMetric(QStyle::PM_ScrollBarExtent)) / kColumns;
    for (int c = 0; c < kColumns; ++c) SymbolListbox->setColumnWidth(c, width);
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < kColumns; ++c) {
        if (QStandardItem* item = SymbolListbox->listModel()->item(r, c)) {
          item->setTextAlignment(Qt::AlignCenter);
          item->setSizeHint(QSize(width, kRowHeight));
        } else {
          auto* blank = new QStandardItem();
          blank->setSizeHint(QSize(width, kRowHeight));
          SymbolListbox->listModel()->setItem(r, c, blank);
        }
      }
    SelectedRow = SelectedColumn = -1;
    const OutlineWindow* main = OutlineWindow::exists() ? OutlineWindow::instance() : nullptr;
    updateControls(main ? main->TabsPanel()->Value() : 0);
  });
}

void SymbolWindow::Event_Open() {
  tagged("SymbolWindow.Open", [this] {
    CanvasFieldGlobals::ACOff();
    struct Other {
      bool open;
      const std::function<void()>& close;
    };
    if (Methods::FindOpen && FindWindow::exists()) FindWindow::instance()->close();
    for (const Other& other : {Other{Methods::thesOpen, ToolWindows::closeThesaurusWindow},
                               Other{Methods::SpellOpen, ToolWindows::closeSpellWindow},
                               Other{Methods::namesOpen, ToolWindows::closeNamesWindow}})
      if (other.open && other.close) other.close();
    Methods::symbolOpen = true;
    ToolWindows::closeSymbolWindow = [] {
      if (SymbolWindow::exists()) SymbolWindow::instance()->close();
    };
  });
}

void SymbolWindow::updateControls(int view) {
  tagged("SymbolWindow.updateControls", [this, view] {
    const OutlineWindow* main = OutlineWindow::exists() ? OutlineWindow::instance() : nullptr;
    if (CanvasField* editor = main ? editorOf(*main, view) : nullptr) {
      QFont f = SymbolListbox->font();
      f.setFamily(editor->TextFont);
      f.setPixelSize(20);
      SymbolListbox->setFont(f);
      InsertButton->setEnabled(true);
      if (!CanvasFieldGlobals::WorkingCanvasField) CurrentField = editor;
    }
    if (view == 3) {
      InsertButton->setEnabled(false);
      hide();
    } else if (isHidden() && Methods::symbolOpen) {
      InsertButton->setEnabled(true);
      show();
    }
    SymbolListbox->viewport()->update();
  });
}

void SymbolWindow::SymbolListbox_CellClick(int row, int column) {
  if (!SymbolListbox->Cell(row, column).isEmpty()) {
    SelectedRow = row;
    SelectedColumn = column;
    SymbolListbox->viewport()->update();
  }
  InsertButton->setFocus(Qt::MouseFocusReason);
}

void SymbolWindow::InsertButton_Action() {
  tagged("SymbolWindow.InsertButton.Action", [this] {
    CanvasField* target = CurrentField.data();
    if (!target || target->ReadOnly || SelectedRow < 0 || SelectedColumn < 0) return;
    const QString symbol = SymbolListbox->Cell(SelectedRow, SelectedColumn);
    // The writer goes on typing in the editor: its window takes the keyboard with it.
    if (QWidget* window = target->window(); window != this) window->activateWindow();
    target->Insert(symbol, QString(), true);
  });
}
