#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>

namespace platform {

QString getSaveFileName(const FileDialogRequest& r) {
  if (saveDialogHook) return saveDialogHook(r);
  const QString start = r.folder.isEmpty() ? r.name : QDir(r.folder).filePath(r.name);
  return QFileDialog::getSaveFileName(r.parent, r.title, start, r.filter);
}

QString getOpenFileName(const FileDialogRequest& r) {
  if (openDialogHook) return openDialogHook(r);
  return QFileDialog::getOpenFileName(r.parent, r.title, r.folder, r.filter);
}

}  // namespace platform
