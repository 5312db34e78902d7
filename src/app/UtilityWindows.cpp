#include "app/UtilityWindows.h"

#include <QModelIndex>
#include <QWidget>

#include "undo/UndoableListbox.h"

namespace UtilityModule {

bool isMinimized(const QWidget* window) { return window && window->isMinimized(); }

bool IsRowVisible(const UndoableListbox& list, int row, int scroll) {
  if (list.rowheight <= 0) return false;
  const int rows = int(double(list.height()) / double(list.rowheight));
  int top = scroll;
  if (scroll == -1) {
    const QModelIndex first = list.indexAt(QPoint(0, 0));
    top = first.isValid() ? first.row() : 0;
  }
  const qint64 offset = qint64(row) - top;
  return offset >= 0 && offset <= rows;
}

FSRef::FSRef() : mData(std::make_shared<QString>()) {}
FSRef::FSRef(std::shared_ptr<QString> data) : mData(std::move(data)) {}
QString FSRef::FolderItem() const { return GetFolderItemFromFSRef(*this); }

std::shared_ptr<FSRef> GetFSRefFromFolderItem(const QString& path) {
  static const std::shared_ptr<FSRef> nullFSRef = std::make_shared<FSRef>();
  if (path.isEmpty()) return nullFSRef;
  return std::make_shared<FSRef>(std::make_shared<QString>(path));
}

QString GetFolderItemFromFSRef(const FSRef& ref) { return ref.IsValid() ? *ref.data() : QString(); }

}  // namespace UtilityModule
