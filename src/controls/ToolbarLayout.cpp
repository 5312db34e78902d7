#include "controls/ToolbarLayout.h"

#include <QStringList>
#include <QVector>

#include "controls/KillerToolBar.h"

namespace ToolbarLayout {

QString prefName(const QString& barName) { return barName + QStringLiteral(" Layout"); }

QString text(const KillerToolBar& bar) {
  QStringList entries;
  for (const KTBList& e : bar.ButtonsAvail) entries << QString::number(e.DefaultIndex) + (e.Visible ? u'+' : u'-');
  return QString::number(bar.ToolbarStyle) + u';' + entries.join(u',');
}

bool apply(KillerToolBar& bar, const QString& text) {
  const int split = int(text.indexOf(u';'));
  if (split < 0) return false;
  bool ok = false;
  const int style = text.left(split).toInt(&ok);
  if (!ok || style < 0 || style > 4) return false;
  const QStringList entries = text.mid(split + 1).split(u',', Qt::SkipEmptyParts);
  const int n = int(bar.ButtonsAvail.size());
  if (entries.size() != n) return false;
  // Where each entry created at place d sits now.
  QVector<int> byDefault(n, -1);
  for (int i = 0; i < n; ++i) {
    const int d = bar.ButtonsAvail[i].DefaultIndex;
    if (d < 0 || d >= n || byDefault[d] >= 0) return false;
    byDefault[d] = i;
  }
  QVector<KTBList> ordered;
  QVector<bool> used(n, false);
  for (const QString& entry : entries) {
    const QChar mark = entry.back();
    const int d = entry.chopped(1).toInt(&ok);
    if (!ok || (mark != u'+' && mark != u'-') || d < 0 || d >= n || used[d]) return false;
    used[d] = true;
    KTBList e = bar.ButtonsAvail[byDefault[d]];
    e.Visible = mark == u'+';
    e.Index = int(ordered.size());
    ordered.append(e);
  }
  bar.ButtonsAvail = ordered;
  bar.SetToolbarStyle(style);
  return true;
}

}  // namespace ToolbarLayout
