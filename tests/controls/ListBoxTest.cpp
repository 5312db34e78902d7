// The list's host events: sorting through CompareRows and a heading press, and the host's share
// in painting a cell (background and text), on a real list widget.
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/ListBox.h"

namespace {

// The leading decimal number of a text, 0 without one ("12." reads 12).
int leadingNumber(const QString& text) {
  int value = 0;
  for (QChar c : text) {
    if (!c.isDigit()) break;
    value = value * 10 + c.digitValue();
  }
  return value;
}

QStringList column(const ListBox& list, int c) {
  QStringList cells;
  for (int r = 0; r < list.ListCount(); ++r) cells << list.Cell(r, c);
  return cells;
}

class ListBoxEvents : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(300, 200);
    for (const char* n : {"3.", "10.", "9.", "1."}) {
      const int row = list.AddRow(QString::fromLatin1(n));
      list.setCell(row, 1, QStringLiteral("title ") + QString::fromLatin1(n));
    }
  }
  // The step list's rule: by the leading number, row 1 first unless row 2's number is smaller.
  void compareByNumber() {
    list.CompareRows = [this](int a, int b, int c, int& result) {
      ++comparisons;
      result = leadingNumber(list.Cell(b, c)) < leadingNumber(list.Cell(a, c)) ? 1 : -1;
      return true;
    };
  }
  QImage shot() {
    list.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
    return list.viewport()->grab().toImage();
  }
  ListBox list{2};
  int comparisons = 0;
};

}  // namespace

TEST_F(ListBoxEvents, SortOrdersByTheHostsComparisonAndTheSelectionFollowsItsRow) {
  compareByNumber();
  list.setListIndex(2);  // "9."
  list.setSortedColumn(0);
  list.Sort();
  EXPECT_GT(comparisons, 0);
  // Numerically, so "10." comes after "9."; every cell of a row moves with it.
  EXPECT_EQ(column(list, 0), (QStringList{"1.", "3.", "9.", "10."}));
  EXPECT_EQ(column(list, 1), (QStringList{"title 1.", "title 3.", "title 9.", "title 10."}));
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(list.Cell(list.ListIndex(), 0), QStringLiteral("9."));

  list.setColumnSortDirection(-1);
  list.Sort();
  EXPECT_EQ(column(list, 0), (QStringList{"10.", "9.", "3.", "1."}));
  EXPECT_EQ(list.Cell(list.ListIndex(), 0), QStringLiteral("9."));
}

TEST_F(ListBoxEvents, RowsThatCompareEqualKeepTheirOrder) {
  // The step list's rule never answers 0: equal numbers say "row 1 first" both ways round.
  list.DeleteAllRows();
  for (const char* n : {"2. b", "1. x", "2. a", "1. y", "2. c"}) list.AddRow(QString::fromLatin1(n));
  compareByNumber();
  list.setSortedColumn(0);
  list.Sort();
  EXPECT_EQ(column(list, 0), (QStringList{"1. x", "1. y", "2. b", "2. a", "2. c"}));
}

TEST_F(ListBoxEvents, WithoutAnAnswerTheListComparesTheTextsIgnoringCase) {
  list.DeleteAllRows();
  for (const char* n : {"beta", "Alpha", "gamma", "alpha"}) list.AddRow(QString::fromLatin1(n));
  list.CompareRows = [](int, int, int, int&) { return false; };  // declines
  list.setSortedColumn(0);
  list.Sort();
  EXPECT_EQ(column(list, 0), (QStringList{"Alpha", "alpha", "beta", "gamma"}));
}

TEST_F(ListBoxEvents, AHeadingPressSortsUnlessTheHostTakesIt) {
  list.setHeaderHidden(false);
  shot();
  QList<int> pressed;
  bool take = true;
  list.HeaderPressed = [&](int c) {
    pressed << c;
    return take;
  };
  compareByNumber();
  auto press = [&](int section) {
    QHeaderView* h = list.header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                      QPoint(h->sectionViewportPosition(section) + 5, h->height() / 2));
  };

  press(0);
  EXPECT_EQ(pressed, QList<int>{0});
  EXPECT_EQ(column(list, 0), (QStringList{"3.", "10.", "9.", "1."}));  // the host took it: unsorted

  take = false;
  press(0);
  EXPECT_EQ(list.SortedColumn(), 0);
  EXPECT_EQ(column(list, 0), (QStringList{"1.", "3.", "9.", "10."}));
  press(0);  // the same heading again turns the order round
  EXPECT_EQ(column(list, 0), (QStringList{"10.", "9.", "3.", "1."}));
  EXPECT_EQ(pressed, (QList<int>{0, 0, 0}));
}

TEST_F(ListBoxEvents, TheHostPaintsACellsBackgroundInTheCellsOwnCoordinates) {
  list.setColumnWidth(0, 100);
  list.setListIndex(1);
  QSize seen;
  list.CellBackgroundPaint = [&](QPainter& g, int row, int c) {
    if (row != 1 || c != 0) return false;
    seen = ListBox::cellSize(g);
    g.fillRect(QRect(QPoint(0, 0), seen), QColor(0, 200, 0));
    return true;
  };
  const QImage image = shot();
  const QRect cell = list.visualRect(list.listModel()->index(1, 0));
  EXPECT_EQ(seen, cell.size());
  // Its colour fills the cell and stays: no selection colour over it, nothing spilled outside.
  EXPECT_EQ(image.pixelColor(cell.left() + 2, cell.top() + 1), QColor(0, 200, 0));
  EXPECT_EQ(image.pixelColor(cell.right() - 2, cell.bottom() - 1), QColor(0, 200, 0));
  EXPECT_NE(image.pixelColor(cell.left() + 2, cell.bottom() + 3), QColor(0, 200, 0));
  EXPECT_NE(image.pixelColor(cell.right() + 3, cell.top() + 1), QColor(0, 200, 0));
}

TEST_F(ListBoxEvents, TheHostSetsTheTextsColourAndFontOrDrawsTheTextItself) {
  list.setColumnWidth(0, 100);
  for (int r = 0; r < list.ListCount(); ++r) list.setCell(r, 0, QStringLiteral("WWWWW"));
  struct Call {
    int row, column, x, y;
  };
  QList<Call> calls;
  QSize cell;
  list.CellTextPaint = [&](QPainter& g, int row, int c, int x, int y) {
    calls.append({row, c, x, y});
    cell = ListBox::cellSize(g);
    if (row == 0) g.setPen(QColor(255, 0, 0));  // the list draws it in red
    if (row == 1) {
      g.setPen(QColor(0, 0, 255));
      QFont f = g.font();
      f.setBold(true);
      g.setFont(f);
    }
    return row == 2;  // "drawn": the list leaves row 2 without text
  };
  const QImage image = shot();
  ASSERT_FALSE(calls.isEmpty());
  for (const Call& c : calls) {
    EXPECT_GE(c.x, 0);
    EXPECT_LT(c.x, cell.width());
    EXPECT_GT(c.y, 0);
    EXPECT_LE(c.y, cell.height());
  }
  auto count = [&](int row, auto match) {
    const QRect r = list.visualRect(list.listModel()->index(row, 0));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) n += match(image.pixelColor(x, y)) ? 1 : 0;
    return n;
  };
  auto reddish = [](const QColor& c) { return c.red() > 150 && c.green() < 100 && c.blue() < 100; };
  auto bluish = [](const QColor& c) { return c.blue() > 150 && c.red() < 100 && c.green() < 100; };
  auto inked = [](const QColor& c) { return c.lightness() < 200; };
  EXPECT_GT(count(0, reddish), 10);
  EXPECT_GT(count(1, bluish), 10);
  // The bold text of row 1 carries more ink than the same text plain in row 3.
  EXPECT_GT(count(1, inked), count(3, inked));
  EXPECT_EQ(count(2, inked), 0);
}

// A list narrower than its columns and without a horizontal scroll bar keeps its first column in
// view whatever selects a row; with the bar it scrolls as any list does.
TEST_F(ListBoxEvents, WithoutAHorizontalScrollBarTheListNeverScrollsSideways) {
  list.setColumnWidth(0, 85);
  list.setColumnWidth(1, 500);
  shot();
  const auto select = [this](int row) {
    list.setListIndex(row);
    list.scrollTo(list.listModel()->index(row, 1));
  };
  const auto press = [this](int row) {
    const QRect cell = list.visualRect(list.listModel()->index(row, 1)) & list.viewport()->rect();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cell.center());
  };
  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  select(2);
  EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
  press(1);
  EXPECT_EQ(list.ListIndex(), 1);
  EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
  QTest::keyClick(list.viewport(), Qt::Key_Right);
  EXPECT_EQ(list.horizontalScrollBar()->value(), 0);

  list.setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  list.horizontalScrollBar()->setValue(100);
  EXPECT_EQ(list.horizontalScrollBar()->value(), 100);
}
