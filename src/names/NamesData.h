#pragma once
// The names database of the character name wizard: built from our UTF-8 names text (one record a
// line, TAB-separated: first name, gender "M" or "F", origin, meaning; or last name, origin) into
// an SQLite file with the tables Master, Origin, Meaning, LastName and LastNameOrigin.

#include <QString>

namespace NamesData {

// Writes the database at `dbPath` from the text at `textPath` (lines starting "#" and empty lines
// are skipped). A malformed line stops it: false, `error` naming the line's number, and nothing
// written at `dbPath`.
bool convert(const QString& textPath, const QString& dbPath, QString* error);

}  // namespace NamesData
