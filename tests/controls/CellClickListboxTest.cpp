// The cell-click grid: clicks select one cell, the list paints that cell, its row and the grid
// itself, and reports the cell under the pointer.
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "controls/CellClickListbox.h"

namespace {

constexpr QRgb kGrey = 0x808080;

class CellGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    grid.setHeaderHidden(true);
    grid.resize(220, 120);
    for (int r = 0; r < 3; ++r) {
      grid.AddRow();
      for (int c = 0; c < 4; ++c) grid.setCell(r, c, QString(QChar(u'A' + r * 4 + c)));
      grid.setColumnWidth(r, 40);
    }
    grid.setColumnWidth(3, 40);
    grid.setCell(0, 1, QString());  // two empty cells
    grid.setCell(1, 2, QString());
  }
  QImage shot() {
    if (!grid.isVisible()) {
      grid.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }
    return grid.viewport()->grab().toImage();
  }
  QRect cell(int row, int column) const { return grid.visualRect(grid.listModel()->index(row, column)); }
  void click(int row, int column) { QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell(row, column).center()); }
  static QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }
  // A pixel of the cell clear of its text and its grid lines.
  QRgb inside(const QImage& image, int row, int column) const {
    const QRect r = cell(row, column);
    return at(image, r.right() - 3, r.bottom() - 3);
  }

  CellClickListbox grid{4};
};

TEST_F(CellGrid, OpensWithItsDefaultsAndRaisesOpenOnce) {
  int opened = 0;
  grid.Open = [&] {
    ++opened;
    EXPECT_EQ(grid.DefaultRowHeight(), 18);
    grid.setDefaultRowHeight(30);  // as the symbol palette does
  };
  EXPECT_EQ(grid.ColumnAlignmentOffset(2), 3);
  EXPECT_EQ(grid.SelectedRow, 0);
  EXPECT_EQ(grid.SelectedColumn, 0);
  shot();
  grid.hide();
  shot();
  EXPECT_EQ(opened, 1);
  QTest::qWait(0);
  EXPECT_EQ(cell(1, 0).height(), 30);
}

TEST_F(CellGrid, ClicksSelectCellsWithTextAndTheOwnerMayKeepTheRowSelection) {
  QList<QList<int>> reported;
  bool take = false;
  grid.CellClick = [&](int row, int column, int x, int y) {
    reported.append({row, column, x, y});
    return take;
  };
  shot();
  const struct {
    int row, column;
    bool ownerTakes;
    int selectedRow, selectedColumn, listRow;
  } cases[] = {
      {1, 1, false, 1, 1, 1},
      {0, 1, false, 1, 1, 0},  // empty: the cell stays, the list still selects the row
      {2, 3, true, 2, 3, 0},   // taken: the list's row selection stays
      {1, 2, true, 2, 3, 0},
      {2, 0, false, 2, 0, 2},
  };
  for (const auto& c : cases) {
    take = c.ownerTakes;
    click(c.row, c.column);
    EXPECT_EQ(grid.SelectedRow, c.selectedRow) << c.row << "," << c.column;
    EXPECT_EQ(grid.SelectedColumn, c.selectedColumn) << c.row << "," << c.column;
    EXPECT_EQ(grid.ListIndex(), c.listRow) << c.row << "," << c.column;
    ASSERT_FALSE(reported.isEmpty());
    const QRect r = cell(c.row, c.column);
    EXPECT_EQ(reported.last(), (QList<int>{c.row, c.column, r.center().x() - r.left(), r.center().y() - r.top()}));
  }
  EXPECT_EQ(reported.size(), 5);
  // Without an owner's handler the list selects the row as usual.
  grid.CellClick = nullptr;
  click(0, 3);
  EXPECT_EQ(grid.ListIndex(), 0);
  EXPECT_EQ(grid.SelectedColumn, 3);
}

TEST_F(CellGrid, PaintsTheSelectedCellGreyItsRowWhiteAndAThinGrid) {
  QHash<QPair<int, int>, QRgb> pens;
  grid.CellTextPaint = [&](QPainter& g, int row, int column, int, int) {
    pens[{row, column}] = g.pen().color().rgb() & 0xFFFFFF;
    return false;
  };
  grid.setListIndex(1);
  grid.SelectedRow = 1;
  grid.SelectedColumn = 1;
  QImage image = shot();
  const QRgb highlight = grid.palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
  EXPECT_EQ(inside(image, 1, 1), kGrey);
  for (int c : {0, 3}) {
    EXPECT_EQ(inside(image, 1, c), 0xFFFFFFu) << c;
    EXPECT_NE(inside(image, 1, c), highlight);
  }
  EXPECT_EQ(pens.value({1, 1}), 0xFFFFFFu);
  EXPECT_EQ(pens.value({1, 0}), 0x000000u);
  EXPECT_EQ(pens.value({1, 2}), 0x000000u);  // empty cells are asked too
  // The selected cell's text is white on grey: some pixels in it are white.
  const QRect selected = cell(1, 1);
  int white = 0;
  for (int y = selected.top(); y <= selected.bottom(); ++y)
    for (int x = selected.left(); x <= selected.right(); ++x) white += at(image, x, y) == 0xFFFFFF;
  EXPECT_GT(white, 3);

  // The grid: left and bottom edges of every cell, the last column's right edge, row 0's top edge.
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) {
      const QRect box = cell(r, c);
      EXPECT_EQ(at(image, box.left(), box.center().y()), kGrey) << r << c;
      EXPECT_EQ(at(image, box.left() + 5, box.bottom()), kGrey) << r << c;
      if (c == 3) {
        EXPECT_EQ(at(image, box.right(), box.center().y() - 3), kGrey) << r;
      } else if (!(r == 1 && c == 1)) {
        EXPECT_NE(at(image, box.right(), box.center().y() - 3), kGrey) << r << c;
      }
    }
  EXPECT_EQ(at(image, cell(0, 2).left() + 5, cell(0, 2).top()), kGrey);

  // A selected cell without text is not grey, though its text colour is still white.
  grid.SelectedRow = 0;
  grid.SelectedColumn = 1;
  pens.clear();
  image = shot();
  EXPECT_NE(inside(image, 0, 1), kGrey);
  EXPECT_EQ(pens.value({0, 1}), 0xFFFFFFu);
  // No cell selected.
  grid.SelectedRow = -1;
  grid.SelectedColumn = -1;
  image = shot();
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NE(inside(image, r, c), kGrey) << r << c;
}

TEST_F(CellGrid, AnOwnerThatDrawsTheTextTakesItOver) {
  grid.SelectedRow = 2;
  grid.SelectedColumn = 2;
  grid.CellTextPaint = [](QPainter&, int row, int, int, int) { return row == 2; };
  const QImage image = shot();
  const QRect drawn = cell(2, 2), listDrawn = cell(1, 0);
  auto inked = [&](const QRect& r, QRgb background) {
    int n = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y)
      for (int x = r.left() + 1; x < r.right(); ++x) n += at(image, x, y) != background;
    return n;
  };
  EXPECT_EQ(inked(drawn, kGrey), 0);
  EXPECT_GT(inked(listDrawn, at(image, listDrawn.right() - 3, listDrawn.bottom() - 3)), 3);
}

TEST_F(CellGrid, ReportsTheCellUnderThePointerAndZeroBeyondTheGrid) {
  shot();
  QList<QPair<int, int>> cells;
  QList<QPoint> moves;
  grid.MouseOverCell = [&](int row, int column) { cells.append({row, column}); };
  grid.MouseMove = [&](int x, int y) { moves.append({x, y}); };
  const struct {
    QPoint at;
    int row, column;
  } cases[] = {
      {cell(0, 0).center(), 0, 0},
      {cell(2, 3).center(), 2, 3},
      {cell(1, 2).topLeft(), 1, 2},
      {QPoint(cell(1, 3).right() + 10, cell(1, 3).center().y()), 1, 0},  // beyond the last column
      {QPoint(cell(2, 2).center().x(), cell(2, 2).bottom() + 10), 0, 2},  // below the last row
  };
  for (const auto& c : cases) {
    QMouseEvent move(QEvent::MouseMove, c.at, grid.viewport()->mapToGlobal(c.at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(grid.viewport(), &move);
    ASSERT_FALSE(cells.isEmpty());
    EXPECT_EQ(cells.last(), qMakePair(c.row, c.column)) << c.at.x() << "," << c.at.y();
    EXPECT_EQ(moves.last(), c.at);
  }
}

}  // namespace
