#pragma once
// The project file's envelope: a big-endian byte count, then the header, the list of refused
// versions and the enciphered body, joined by the separator "<<" TAB ">>". The body is the
// sixteen section texts joined by the same separator.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ProjectFile {

inline const QString kSeparator = QStringLiteral("<<\t>>");
inline constexpr int kSectionCount = 16;
inline const QString kNotProjectMessage = QStringLiteral("This file cannot be opened by Tellwick.");

struct Version {
  int major = 0, minor = 0, revision = 0;
};
// The running program's version.
Version programVersion();

// "[3.1.2][*!*][MAC][Pellmoor Limited]" for version 3.1.2.
QString header(const Version& version);

// The byte runs of every length-prefixed piece of the file, joined. A length is never trusted
// beyond the bytes that remain: a piece that runs past the end yields what is there.
QByteArray joinPieces(const QByteArray& file);

enum class Refusal { None, NotProject, Version };
// Checks the header for the program's marker and the refused-version list for the version's
// "[major]", "[major.minor]" and "[major.minor.revision]" forms, in that order.
Refusal check(const QString& header, const QString& refusedVersions, const Version& version);
// The message box text of a refusal; empty for none.
QString refusalMessage(Refusal refusal, const Version& version);

// The password of the cipher: the "FilePassword" setting when the preference store exists and
// holds one, else the format's own.
QString filePassword();

// The file's bytes for the sixteen section texts (fewer are padded with empty ones).
QByteArray makeFile(const QStringList& sections, const QString& password, const Version& version);

struct Contents {
  Refusal refusal = Refusal::NotProject;
  QStringList sections;  // exactly kSectionCount texts once accepted; missing ones are empty
};
// Reads a whole file's bytes. A body that is not the cipher's text counts as not a project.
Contents readFile(const QByteArray& file, const QString& password, const Version& version);

// Writes the bytes through a save file: the old file stays whole when anything fails. False with
// a reason in *error when the file could not be written.
bool writeFile(const QString& path, const QByteArray& bytes, QString* error);

// A text as a TAB-separated field may hold it: every TAB becomes a space, which also breaks any
// separator sequence ("<<" TAB ">>", "{{" TAB "}}").
QString cleanField(const QString& text);
// The same for an item of a NUL-separated list: NULs are dropped as well.
QString cleanItem(const QString& text);

// The 1-based field k of the parts; empty beyond the last one.
inline QString field(const QStringList& parts, int k) {
  return k >= 1 && k <= parts.size() ? parts.at(k - 1) : QString();
}
// The leading number of a text as a 32-bit integer, fraction dropped (0 without one; clamped).
int number(const QString& text);

}  // namespace ProjectFile
