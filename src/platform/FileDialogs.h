#pragma once
// The program's Open and Save dialogs. Tests and headless runs answer them through the hooks
// instead of a modal dialog; unset, the toolkit's dialogs are shown.

#include <QColor>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

struct FileDialogRequest {
  QWidget* parent = nullptr;
  QString title;   // empty: the dialog's own
  QString folder;  // where it opens; empty: its own default
  QString name;    // the suggested file name (Save only)
  QString filter;  // e.g. "Tellwick Project (*.twk)"
  // Save only: added to a chosen name without it, before the dialog asks about replacing a file.
  QString defaultSuffix;
};

// The chosen file, or empty when the user cancelled.
QString getSaveFileName(const FileDialogRequest& request);
QString getOpenFileName(const FileDialogRequest& request);

// A folder chooser: `title` on the window, `prompt` shown inside it. The chosen folder's absolute
// path, or empty when the user cancelled.
QString getExistingDirectory(const FileDialogRequest& request, const QString& prompt);
// The colour chooser, starting from `initial`; an invalid colour when the user cancelled.
QColor getColor(const QColor& initial, QWidget* parent, const QString& title);

inline std::function<QString(const FileDialogRequest&)> saveDialogHook;
inline std::function<QString(const FileDialogRequest&)> openDialogHook;
inline std::function<QString(const FileDialogRequest&, const QString& prompt)> folderDialogHook;
inline std::function<QColor(const QColor& initial, QWidget* parent, const QString& title)> colorDialogHook;

}  // namespace platform
