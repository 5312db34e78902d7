// Filling a list in one block: the rows, cells and cell kinds come out as row-by-row filling makes
// them, and a selection in the old rows goes as it does when they are deleted.
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "controls/ListBox.h"
#include "controls/ListBoxRows.h"

namespace {

// Row by row, as callers filled lists before.
void fillByRows(ListBox& list, const QList<QStringList>& rows) {
  list.DeleteAllRows();
  for (const QStringList& cells : rows) {
    const int row = list.AddRow(cells.value(0));
    for (int c = 1; c < cells.size(); ++c) list.setCell(row, c, cells.at(c));
  }
}

void expectSameCells(const ListBox& a, const ListBox& b) {
  ASSERT_EQ(a.ListCount(), b.ListCount());
  ASSERT_EQ(a.ColumnCount(), b.ColumnCount());
  for (int r = 0; r < a.ListCount(); ++r)
    for (int c = 0; c < a.ColumnCount(); ++c) {
      SCOPED_TRACE(testing::Message() << "row " << r << " column " << c);
      const QStandardItem* x = a.listModel()->item(r, c);
      const QStandardItem* y = b.listModel()->item(r, c);
      ASSERT_TRUE(x && y);
      EXPECT_EQ(x->text(), y->text());
      EXPECT_EQ(x->flags(), y->flags());
      EXPECT_EQ(x->data(Qt::CheckStateRole), y->data(Qt::CheckStateRole));
      EXPECT_EQ(a.CellForm(r, c), b.CellForm(r, c));
    }
}

TEST(ListBoxRows, OneBlockGivesWhatRowByRowFillingGives) {
  const QList<QList<QStringList>> cases = {
      {},
      {{QStringLiteral("Ada")}},
      {{QStringLiteral("Ada"), QStringLiteral("F"), QStringLiteral("English"), QStringLiteral("noble")},
       {QStringLiteral("Bo"), QString(), QStringLiteral("Swedish")},
       {QString(), QStringLiteral("M")}},
      // A row wider than the list widens it, as setCell does.
      {{QStringLiteral("Cy"), QStringLiteral("M"), QStringLiteral("Welsh"), QStringLiteral("?"), QStringLiteral("x")}},
  };
  for (const bool checkColumn : {false, true}) {
    for (const auto& rows : cases) {
      SCOPED_TRACE(testing::Message() << rows.size() << " rows, tick-box column " << checkColumn);
      ListBox bulk(4), byRows(4);
      for (ListBox* l : {&bulk, &byRows}) {
        if (checkColumn) l->setColumnType(1, ListBox::TypeCheckbox);
        // Earlier rows are replaced, not kept.
        fillByRows(*l, {{QStringLiteral("old")}, {QStringLiteral("older")}});
      }
      setListRows(bulk, rows);
      fillByRows(byRows, rows);
      expectSameCells(bulk, byRows);
    }
  }
}

TEST(ListBoxRows, TheOldSelectionGoesAndTheViewShowsTheNewRows) {
  ListBox list(2);
  list.resize(300, 200);
  list.show();
  setListRows(list, {{QStringLiteral("a"), QStringLiteral("1")}, {QStringLiteral("b"), QStringLiteral("2")}});
  list.setListIndex(1);
  ASSERT_EQ(list.ListIndex(), 1);
  QSignalSpy selection(list.selectionModel(), &QItemSelectionModel::selectionChanged);
  QList<QStringList> rows;
  for (int i = 0; i < 500; ++i) rows.append({QString::number(i), QStringLiteral("x")});
  setListRows(list, rows);
  EXPECT_GE(selection.count(), 1) << "hosts clear what the old selection showed";
  EXPECT_EQ(list.ListIndex(), -1);
  EXPECT_EQ(list.ListCount(), 500);
  EXPECT_EQ(list.Cell(499, 0), QStringLiteral("499"));
  EXPECT_TRUE(list.visualRect(list.listModel()->index(0, 0)).isValid());
  list.setListIndex(3);
  EXPECT_EQ(list.ListIndex(), 3);
}

}  // namespace
