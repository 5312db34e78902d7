#pragma once
// Filling a list in one block, for lists of thousands of rows that change on a keystroke.

#include <QList>
#include <QStringList>

class ListBox;

// Replaces every row of `list` with `rows`, each its cells from the first, in one block: the old
// rows go as ListBox::DeleteAllRows takes them, the new ones come as a single model reset, each
// cell of the kind its column has.
void setListRows(ListBox& list, const QList<QStringList>& rows);
