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
// beyond the bytes that remain: a piece that runs past the end yields what is there. *whole
// says whether every piece was there in full, with no stray bytes after the last one.
QByteArray joinPieces(const QByteArray& file, bool* whole = nullptr);

// NotProject and Version come from the header; CutShort and Undeciphered are damaged files: a
// piece shorter than its length, or a body that deciphers to no sections.
enum class Refusal { None, NotProject, Version, CutShort, Undeciphered };
// Checks the header for the program's marker and the refused-version list for the version's
// "[major]", "[major.minor]" and "[major.minor.revision]" forms, in that order.
Refusal check(const QString& header, const QString& refusedVersions, const Version& version);
// The message box text of a refusal; empty for none.
QString refusalMessage(Refusal refusal, const Version& version);
// What is wrong with a damaged file, naming it (`fileName` may be empty); empty for the others.
QString damageExplanation(Refusal refusal, const QString& fileName);
// True when a deciphered body holds the separator at least once: text deciphered with another
// password, or random text, never does.
bool hasSections(const QByteArray& body);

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

// Writes the bytes as one whole-file write (platform/WholeFile.h): the old file stays whole when
// anything fails. False with a reason in *error when the file could not be written.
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
// A number field for a setting that allows `low` to `high`: its leading number, fraction dropped,
// or `fallback` when that lies outside or is not finite ("nan", "inf", "1e400"); a text without
// a number reads as 0.
int boundedNumber(const QString& text, int low, int high, int fallback);
// An inch text ("1.25") for a setting that allows `low` to `high` inches: kept when it is plain
// decimal digits inside, written with two decimals when it is another form of such a number
// ("1.5e0"), and `fallback` otherwise: every reader of the stored text sees the same value.
QString boundedInches(const QString& text, double low, double high, const QString& fallback);

}  // namespace ProjectFile
