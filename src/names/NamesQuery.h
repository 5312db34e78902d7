#pragma once
// The character name wizard's look-ups in the names database. Every statement is fixed text with
// bound placeholders: typed text goes in whole as the LIKE pattern, origin IDs and the LIMIT as
// whole numbers, so nothing typed can change a statement. The database is only read.

#include <QList>
#include <QSqlDatabase>
#include <QString>

namespace NamesQuery {

struct FirstName {
  QString name, gender, origin, meaning;
};
struct LastName {
  QString name, origin;
};
struct Origin {
  int id = 0;
  QString description;
};
// A random full name: a first name and, when one was drawn for it, a last name.
struct RandomName {
  QString firstName, gender, firstOrigin, lastName, lastOrigin;
  QString fullName() const { return lastName.isEmpty() ? firstName : firstName + QLatin1Char(' ') + lastName; }
};

enum class Match { NameStartsWith, MeaningContains };
// 0 both, 1 male ("M"), 2 female ("F").
enum Gender { Both = 0, Male = 1, Female = 2 };

// Opens the file read-only under the connection name; false with `error` (code and text) when it
// does not open.
bool openReadOnly(const QString& connection, const QString& path, int* errorCode, QString* error);
void close(const QString& connection);

// `text` is trimmed first; an empty text runs no statement. `originId` 0 filters no origin.
QList<FirstName> firstNames(const QSqlDatabase& db, const QString& text, Match match, int gender, int originId);
QList<LastName> lastNames(const QSqlDatabase& db, const QString& text, int originId);
// The origins of first names (table Origin) or of last names (LastNameOrigin), by description.
QList<Origin> origins(const QSqlDatabase& db, bool lastNames);
// Up to ten random first names by gender and origin, each paired with one random last name of
// the last-name origin while there are enough; sorted by the full name.
QList<RandomName> randomNames(const QSqlDatabase& db, int gender, int firstOriginId, int lastOriginId);

// "Male" for a gender value "M" in any case, else "Female".
QString genderText(const QString& value);

}  // namespace NamesQuery
