#include "names/NamesData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace NamesData {

namespace {

struct FirstName {
  QString name, gender;
  int origin, meaning;
};
struct LastName {
  QString name;
  int origin;
};

// Ids by first sight, from 1.
int idOf(QHash<QString, int>& ids, QList<QString>& order, const QString& text) {
  auto it = ids.find(text);
  if (it != ids.end()) return *it;
  order.append(text);
  return ids[text] = int(order.size());
}

bool clean(const QString& field) {
  if (field.isEmpty() || field.trimmed() != field) return false;
  for (QChar c : field)
    if (c.category() == QChar::Other_Control) return false;
  return true;
}

bool exec(QSqlQuery& q, const QString& sql, QString* error) {
  if (q.exec(sql)) return true;
  if (error) *error = q.lastError().text();
  return false;
}

}  // namespace

bool convert(const QString& textPath, const QString& dbPath, QString* error) {
  QFile in(textPath);
  if (!in.open(QIODevice::ReadOnly)) {
    if (error) *error = textPath + QStringLiteral(": ") + in.errorString();
    return false;
  }
  QHash<QString, int> originIds, meaningIds, lastOriginIds;
  QList<QString> origins, meanings, lastOrigins;
  QList<FirstName> firsts;
  QList<LastName> lasts;
  int lineNo = 0;
  while (!in.atEnd()) {
    ++lineNo;
    QByteArray bytes = in.readLine();
    if (bytes.endsWith('\n')) bytes.chop(1);
    if (bytes.endsWith('\r')) bytes.chop(1);
    auto fail = [&](const QString& why) {
      if (error) *error = QStringLiteral("%1:%2: %3").arg(QFileInfo(textPath).fileName()).arg(lineNo).arg(why);
      return false;
    };
    const QString line = QString::fromUtf8(bytes);
    if (line.toUtf8() != bytes) return fail(QStringLiteral("not UTF-8 text"));
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const QStringList f = line.split(QLatin1Char('\t'));
    for (const QString& field : f)
      if (!clean(field)) return fail(QStringLiteral("an empty field, blanks around a field or a control character"));
    if (f.size() == 4) {
      if (f[1] != QLatin1String("M") && f[1] != QLatin1String("F"))
        return fail(QStringLiteral("the gender is not M or F"));
      firsts.append({f[0], f[1], idOf(originIds, origins, f[2]), idOf(meaningIds, meanings, f[3])});
    } else if (f.size() == 2) {
      lasts.append({f[0], idOf(lastOriginIds, lastOrigins, f[1])});
    } else {
      return fail(QStringLiteral("%1 fields where 2 or 4 belong").arg(f.size()));
    }
  }

  const QString temp = dbPath + QStringLiteral(".part");
  QFile::remove(temp);
  QDir().mkpath(QFileInfo(dbPath).absolutePath());
  const QString connection = QStringLiteral("names-convert-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
  bool ok = false;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
    db.setDatabaseName(temp);
    if (!db.open()) {
      if (error) *error = db.lastError().text();
    } else {
      QSqlQuery q(db);
      ok = exec(q, QStringLiteral("CREATE TABLE Origin (ID INTEGER PRIMARY KEY, Description TEXT NOT NULL)"), error) &&
           exec(q, QStringLiteral("CREATE TABLE Meaning (ID INTEGER PRIMARY KEY, Description TEXT NOT NULL)"), error) &&
           exec(q, QStringLiteral("CREATE TABLE Master (FirstName TEXT NOT NULL, Gender TEXT NOT NULL, "
                                  "OriginID INTEGER NOT NULL, MeaningID INTEGER NOT NULL)"),
                error) &&
           exec(q, QStringLiteral("CREATE TABLE LastNameOrigin (ID INTEGER PRIMARY KEY, Description TEXT NOT NULL)"),
                error) &&
           exec(q, QStringLiteral("CREATE TABLE LastName (LastName TEXT NOT NULL, OriginID INTEGER NOT NULL)"), error);
      ok = ok && db.transaction();
      auto fill = [&](const QString& table, const QList<QString>& texts) {
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO %1 (ID, Description) VALUES (?, ?)").arg(table));
        for (int i = 0; ok && i < texts.size(); ++i) {
          insert.addBindValue(i + 1);
          insert.addBindValue(texts[i]);
          if (!insert.exec()) {
            ok = false;
            if (error) *error = insert.lastError().text();
          }
        }
      };
      fill(QStringLiteral("Origin"), origins);
      fill(QStringLiteral("Meaning"), meanings);
      fill(QStringLiteral("LastNameOrigin"), lastOrigins);
      QSqlQuery insert(db);
      insert.prepare(QStringLiteral("INSERT INTO Master (FirstName, Gender, OriginID, MeaningID) VALUES (?, ?, ?, ?)"));
      for (const FirstName& r : firsts) {
        if (!ok) break;
        insert.addBindValue(r.name);
        insert.addBindValue(r.gender);
        insert.addBindValue(r.origin);
        insert.addBindValue(r.meaning);
        if (!insert.exec()) {
          ok = false;
          if (error) *error = insert.lastError().text();
        }
      }
      QSqlQuery insertLast(db);
      insertLast.prepare(QStringLiteral("INSERT INTO LastName (LastName, OriginID) VALUES (?, ?)"));
      for (const LastName& r : lasts) {
        if (!ok) break;
        insertLast.addBindValue(r.name);
        insertLast.addBindValue(r.origin);
        if (!insertLast.exec()) {
          ok = false;
          if (error) *error = insertLast.lastError().text();
        }
      }
      ok = ok && db.commit();
      ok = ok && exec(q, QStringLiteral("CREATE INDEX MasterName ON Master (FirstName)"), error) &&
           exec(q, QStringLiteral("CREATE INDEX LastNameName ON LastName (LastName)"), error);
      db.close();
    }
  }
  QSqlDatabase::removeDatabase(connection);
  if (ok) {
    QFile::remove(dbPath);
    ok = QFile::rename(temp, dbPath);
    if (!ok && error) *error = QStringLiteral("Could not write ") + dbPath;
  }
  if (!ok) QFile::remove(temp);
  return ok;
}

}  // namespace NamesData
