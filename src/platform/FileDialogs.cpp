#include "platform/FileDialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

QString getSaveFileName(const FileDialogRequest& r) {
  if (saveDialogHook) return saveDialogHook(r);
  const QString start = r.folder.isEmpty() ? r.name : QDir(r.folder).filePath(r.name);
  if (r.defaultSuffix.isEmpty()) return QFileDialog::getSaveFileName(r.parent, r.title, start, r.filter);
  QFileDialog dialog(r.parent, r.title, QFileInfo(start).absolutePath(), r.filter);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(r.defaultSuffix);
  dialog.selectFile(QFileInfo(start).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().first();
}

QString getOpenFileName(const FileDialogRequest& r) {
  if (openDialogHook) return openDialogHook(r);
  return QFileDialog::getOpenFileName(r.parent, r.title, r.folder, r.filter);
}

QString getExistingDirectory(const FileDialogRequest& r, const QString& prompt) {
  if (folderDialogHook) return folderDialogHook(r, prompt);
  // The prompt stands in the chooser's file-name label: the toolkit's dialog has no other place.
  QFileDialog dialog(r.parent, r.title, r.folder);
  dialog.setFileMode(QFileDialog::Directory);
  dialog.setOption(QFileDialog::ShowDirsOnly, true);
  if (!prompt.isEmpty()) dialog.setLabelText(QFileDialog::LookIn, prompt);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return QDir(dialog.selectedFiles().first()).absolutePath();
}

QColor getColor(const QColor& initial, QWidget* parent, const QString& title) {
  if (colorDialogHook) return colorDialogHook(initial, parent, title);
  return QColorDialog::getColor(initial, parent, title);
}

}  // namespace platform
