#pragma once
// The options of one output run: an option is on exactly when its key is present. The one value
// ever read is the colour chosen for step titles, kept under "color".

#include <QColor>
#include <QSet>
#include <QString>

namespace output {

struct OutputOptions {
  QSet<QString> keys;
  QColor color{0, 0, 0};
  bool colorSet = false;  // the options hold a colour of their own

  bool has(const QString& key) const { return keys.contains(key); }
  bool has(const char* key) const { return keys.contains(QLatin1String(key)); }
  void set(const QString& key, bool on = true) {
    if (on)
      keys.insert(key);
    else
      keys.remove(key);
  }
  void clear() {
    keys.clear();
    color = QColor(0, 0, 0);
    colorSet = false;
  }
};

}  // namespace output
