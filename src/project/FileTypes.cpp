#include "project/FileTypes.h"

namespace FileTypes {
namespace {
QList<FileType>& table() {
  static QList<FileType> kinds;
  return kinds;
}
}  // namespace

void _Initialize() {
  if (!table().isEmpty()) return;
  auto add = [](const char* name, const char* ext, const char* type, const char* creator) {
    table().append({QString::fromLatin1(name), QString::fromLatin1(ext), QString::fromLatin1(type),
                    QString::fromLatin1(creator)});
  };
  add("Plain Text File", ".txt", "PTXT", "????");
  add("Rich Text Format", ".rtf", "RTXT", "R*ch");
  add("Frambrook Project", ".fbo", "FbDc", "QXFB");
  add("Adobe Acrobat PDF", ".pdf", "PDF", "CARO");
  add("Frambrook Reference", ".fbr", "BINR", "QXFB");
  add("HTML Web Document", ".html", "HTML", "MSIE");
  add("Frambrook Template", ".fbt", "BINR", "QXFB");
  add("Dictionary", ".dic", "BINR", "QXFB");
  add("JPEG", ".jpg", "BINR", "????");
  add("BITMAP", ".bmp", "BINR", "???");
  add("PICT", ".pict", "BINR", "???");
  add("Final Draft 8", ".fdx", "FDX8", "FDR2");
  add("Scheduling Format", ".sex", "STXT", "????");
  add("Tellwick Project", ".twk", "TwDc", "PMTW");
}

const QList<FileType>& all() {
  _Initialize();
  return table();
}

const FileType* byName(const QString& name) {
  for (const FileType& kind : all())
    if (kind.Name == name) return &kind;
  return nullptr;
}

QString dialogFilter(const QString& name) {
  const FileType* kind = byName(name);
  if (!kind) return {};
  return QStringLiteral("%1 (*%2)").arg(kind->Name, kind->Extensions);
}

QString withExtension(const QString& path, const QString& name) {
  const FileType* kind = byName(name);
  if (!kind || path.endsWith(kind->Extensions, Qt::CaseInsensitive)) return path;
  return path + kind->Extensions;
}

}  // namespace FileTypes
