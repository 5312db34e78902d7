#include "names/NamesQuery.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace NamesQuery {

bool openReadOnly(const QString& connection, const QString& path, int* errorCode, QString* error) {
  QSqlDatabase db = QSqlDatabase::contains(connection) ? QSqlDatabase::database(connection, false)
                                                       : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
  db.setDatabaseName(path);
  db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
  if (db.open()) return true;
  const QSqlError e = db.lastError();
  if (errorCode) *errorCode = e.nativeErrorCode().toInt();
  if (error) *error = e.text();
  return false;
}

void close(const QString& connection) {
  if (!QSqlDatabase::contains(connection)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(connection, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(connection);
}

QString genderText(const QString& value) {
  return value.compare(QLatin1String("M"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
}

namespace {

QString genderClause(int gender, const char* column) {
  if (gender == Male) return QStringLiteral(" AND %1 = 'M'").arg(QLatin1String(column));
  if (gender == Female) return QStringLiteral(" AND %1 = 'F'").arg(QLatin1String(column));
  return {};
}

}  // namespace

QList<FirstName> firstNames(const QSqlDatabase& db, const QString& typed, Match match, int gender, int originId) {
  QList<FirstName> out;
  const QString text = typed.trimmed();
  if (text.isEmpty() || !db.isOpen()) return out;
  QString sql = QStringLiteral(
      "SELECT F.FirstName, F.Gender, O.Description As 'Origin', M.Description As 'Meaning' FROM Master F, Origin O, "
      "Meaning M WHERE F.OriginID = O.ID AND F.MeaningID = M.ID AND ");
  sql += match == Match::NameStartsWith ? QStringLiteral("F.FirstName LIKE ?") : QStringLiteral("M.Description LIKE ?");
  sql += genderClause(gender, "F.Gender");
  if (originId > 0) sql += QStringLiteral(" AND O.ID = ?");
  sql += QStringLiteral(" ORDER BY F.FirstName");
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.prepare(sql)) return out;
  q.addBindValue(match == Match::NameStartsWith ? text + QLatin1Char('%')
                                                : QLatin1Char('%') + text + QLatin1Char('%'));
  if (originId > 0) q.addBindValue(originId);
  if (!q.exec()) return out;
  while (q.next())
    out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()});
  return out;
}

QList<LastName> lastNames(const QSqlDatabase& db, const QString& typed, int originId) {
  QList<LastName> out;
  const QString text = typed.trimmed();
  if (text.isEmpty() || !db.isOpen()) return out;
  QString sql = QStringLiteral(
      "SELECT L.LastName, O.Description As 'Origin' FROM LastName L, LastNameOrigin O WHERE L.OriginID = O.ID AND "
      "L.LastName LIKE ?");
  if (originId > 0) sql += QStringLiteral(" AND O.ID = ?");
  sql += QStringLiteral(" ORDER BY L.LastName");
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.prepare(sql)) return out;
  q.addBindValue(text + QLatin1Char('%'));
  if (originId > 0) q.addBindValue(originId);
  if (!q.exec()) return out;
  while (q.next()) out.append({q.value(0).toString(), q.value(1).toString()});
  return out;
}

QList<Origin> origins(const QSqlDatabase& db, bool lastNames) {
  QList<Origin> out;
  if (!db.isOpen()) return out;
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (!q.exec(lastNames ? QStringLiteral("SELECT ID, Description FROM LastNameOrigin ORDER BY Description")
                        : QStringLiteral("SELECT ID, Description FROM Origin ORDER BY Description")))
    return out;
  while (q.next()) out.append({q.value(0).toInt(), q.value(1).toString()});
  return out;
}

QList<RandomName> randomNames(const QSqlDatabase& db, int gender, int firstOriginId, int lastOriginId) {
  QList<RandomName> out;
  if (!db.isOpen()) return out;
  QString sql = QStringLiteral(
      "SELECT F.FirstName, F.Gender, O.Description As 'Origin' FROM Master F, Origin O WHERE F.OriginID = O.ID");
  sql += genderClause(gender, "F.Gender");
  if (firstOriginId > 0) sql += QStringLiteral(" AND O.ID = ?");
  sql += QStringLiteral(" ORDER BY RANDOM() LIMIT 10");
  QSqlQuery q(db);
  q.setForwardOnly(true);
  if (q.prepare(sql)) {
    if (firstOriginId > 0) q.addBindValue(firstOriginId);
    if (q.exec())
      while (q.next()) out.append({q.value(0).toString(), genderText(q.value(1).toString()), q.value(2).toString(), {}, {}});
  }
  if (!out.isEmpty()) {
    QString last = QStringLiteral(
        "SELECT L.LastName, O.Description As 'Origin' FROM LastName L, LastNameOrigin O WHERE L.OriginID = O.ID");
    if (lastOriginId > 0) last += QStringLiteral(" AND O.ID = ?");
    last += QStringLiteral(" ORDER BY RANDOM() LIMIT ?");
    QSqlQuery l(db);
    l.setForwardOnly(true);
    if (l.prepare(last)) {
      if (lastOriginId > 0) l.addBindValue(lastOriginId);
      l.addBindValue(int(out.size()));
      if (l.exec())
        for (int i = 0; i < out.size() && l.next(); ++i) {
          out[i].lastName = l.value(0).toString();
          out[i].lastOrigin = l.value(1).toString();
        }
    }
  }
  std::stable_sort(out.begin(), out.end(),
                   [](const RandomName& a, const RandomName& b) { return a.fullName() < b.fullName(); });
  return out;
}

}  // namespace NamesQuery
