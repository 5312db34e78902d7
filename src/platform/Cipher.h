#pragma once
// The cipher of project bodies. Deterministic and reversible for a given password and offset;
// its output is Base64 text, so it never holds "<", ">" or TAB and can never be mistaken for
// the separators the file formats put around it.

#include <QByteArray>
#include <QString>

namespace platform {

// The password project files have always been written with; the "FilePassword" setting
// starts with it.
inline constexpr const char* kDefaultFilePassword = "4711";

QByteArray Encrypt(const QByteArray& data, const QString& password, int offset);
// The data that Encrypt was given. For text that Encrypt cannot have made (not Base64, or
// Base64 that does not decode), returns an empty array and sets *ok to false.
QByteArray Decrypt(const QByteArray& data, const QString& password, int offset, bool* ok = nullptr);

}  // namespace platform
