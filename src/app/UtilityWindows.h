#pragma once
// Window, list and file-reference helpers of UtilityModule that need widget types.

#include <QString>
#include <memory>

class QWidget;
class UndoableListbox;

namespace UtilityModule {

// True while the window is minimized (an auto-save question waits until it is back).
bool isMinimized(const QWidget* window);

// Whether the row lies within the list's whole visible rows counted from `scroll` (the list's own
// first visible row for -1), the row just below the last whole one included.
bool IsRowVisible(const UndoableListbox& list, int row, int scroll = -1);

// A reference to a file: here its path, held in a block that copies of the reference share.
class FSRef {
 public:
  FSRef();
  explicit FSRef(std::shared_ptr<QString> data);
  // The file the reference names; empty for none.
  QString FolderItem() const;
  bool IsValid() const { return mData != nullptr; }
  const std::shared_ptr<QString>& data() const { return mData; }

 private:
  std::shared_ptr<QString> mData;
};

// The reference of a file; for no file (an empty path) the one shared empty reference.
std::shared_ptr<FSRef> GetFSRefFromFolderItem(const QString& path);
QString GetFolderItemFromFSRef(const FSRef& ref);

}  // namespace UtilityModule
