// Builds the names database from the names text: namesdb <names.txt> <resx.dat>. A malformed
// line fails the build with its line number.
#include <QCoreApplication>
#include <cstdio>

#include "names/NamesData.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 3) {
    std::fprintf(stderr, "usage: namesdb <names text> <database>\n");
    return 2;
  }
  QString error;
  if (!NamesData::convert(args[1], args[2], &error)) {
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return 1;
  }
  return 0;
}
