#pragma once
// The name wizard's favourites file "Names.dic": a big-endian signed 32-bit byte count N, then N
// bytes of UTF-8 text holding the male, female, last-name and random lists in that order, each
// name followed by a TAB and each of the first three lists by "<" TAB ">".

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

namespace NamesFavorites {

using Lists = std::array<QStringList, 4>;

QByteArray encode(const Lists& lists);
// The lists of the last block of the bytes; a count below 0 reads as 0 and one beyond the bytes
// left takes the bytes that are there. Names are trimmed and empty ones skipped.
Lists decode(const QByteArray& bytes);

enum class LoadResult { Loaded, Missing, Unreadable };
LoadResult load(const QString& path, Lists& lists);
// Written whole through a save file: a failed write leaves the old file. False with `error`.
bool save(const QString& path, const Lists& lists, QString* error);

}  // namespace NamesFavorites
