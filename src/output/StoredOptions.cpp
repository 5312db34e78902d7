#include "output/StoredOptions.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "output/print/PrintRun.h"
#include "platform/RuntimeException.h"

namespace output {

OutputOptions readStoredOptions(const QString& kind, const QString& flags, const char* const* keys, int count,
                                int titlePosition, int layoutPosition, const QColor& color) {
  OutputOptions options;
  const bool outline = kind == QLatin1String("Outline");
  const bool script = kind == QLatin1String("Script");
  if (outline || script || kind == QLatin1String("Notes")) {
    for (int position = 1; position <= count && position <= flags.size(); ++position) {
      if (flags.at(position - 1).digitValue() <= 0) continue;
      if (position == layoutPosition && !script) continue;
      options.set(position == titlePosition && !outline ? QStringLiteral("titlecontent")
                                                        : QString::fromLatin1(keys[position - 1]));
    }
  }
  options.color = color;
  options.colorSet = true;
  return options;
}

}  // namespace output

namespace {

const char* const kExportKeys[18] = {"text",     "rtf",       "pdf",    "html",     "titlecontent", "title",
                                     "content",  "layout",    "titlepage", "header", "footer",      "numbering",
                                     "bold",     "underline", "uppercase", "default", "custom",     "bookmarks"};

QColor storedColor(const char* key) {
  return App::prefs() ? App::prefs()->GetColor(QLatin1String(key)) : QColor(0, 0, 0);
}

}  // namespace

namespace ExportModule {

QString exportOptionKey(int position) {
  return position >= 1 && position <= 18 ? QString::fromLatin1(kExportKeys[position - 1]) : QString();
}

output::OutputOptions readExportOptions(const QString& kind, const QString& flags, const QColor& color) {
  return output::readStoredOptions(kind, flags, kExportKeys, 18, 6, 8, color);
}

output::OutputOptions storedOptions(const QString& kind) {
  return readExportOptions(kind, App::prefString(QStringLiteral("ExportOutline")), storedColor("ExportColor"));
}

}  // namespace ExportModule

namespace PrintModule {

output::OutputOptions storedOptions(const QString& kind) {
  static const char* const keys[12] = {"titlecontent", "title",     "content",   "titlepage", "header",  "footer",
                                       "numbering",    "bold",      "underline", "uppercase", "default", "custom"};
  return output::readStoredOptions(kind, App::prefString(QStringLiteral("PrintOutline")), keys, 12, 2, 0,
                                   storedColor("PrintColor"));
}

}  // namespace PrintModule
