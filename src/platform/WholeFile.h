#pragma once
// Whole-file writes that a crash, a full disk or a power cut can never leave half done: the new
// bytes go to a file beside the target that has no name yet, unbuffered, every write checked; the
// finished file is synced and renamed over the target, and then the folder is synced so that the
// rename itself survives. Every file the program writes goes through here.

#include <QByteArray>
#include <QString>
#include <functional>

namespace platform {

// Replaces the file at `path` with `bytes`. False, with the reason in *error, when the file could
// not be written; an existing file is then left exactly as it was.
bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Replaces the file at `to` with a copy of the file at `from`, on the same terms.
bool copyWholeFile(const QString& from, const QString& to, QString* error = nullptr);

// For tests that stop a save part-way: called after each piece of a whole-file write has reached
// the new file, the last time just before the rename, with the bytes written so far.
void setWholeFileWriteHook(std::function<void(qint64 written)> hook);

}  // namespace platform
