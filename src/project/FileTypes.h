#pragma once
// The document kinds the program knows, by display name. Dialog filters and created files name
// a kind; Mac type and creator codes have no Linux form and are kept only as data.

#include <QString>
#include <QStringList>

struct FileType {
  QString Name;
  QString Extensions;  // one extension with its leading point
  QString MacType;
  QString MacCreator;
};

namespace FileTypes {

// Builds the table; further calls change nothing.
void _Initialize();
// The fourteen kinds in table order.
const QList<FileType>& all();
// The kind of that display name; null when there is none.
const FileType* byName(const QString& name);
// The name filter of a file dialog for that kind, e.g. "Tellwick Project (*.twk)"; empty for an unknown kind.
QString dialogFilter(const QString& name);
// The path with the kind's extension appended when it does not end in it.
QString withExtension(const QString& path, const QString& name);

}  // namespace FileTypes
