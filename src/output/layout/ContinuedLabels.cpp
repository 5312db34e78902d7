#include "output/layout/ContinuedLabels.h"

#include "editor/CanvasField.h"
#include "editor/EditText.h"
#include "platform/RuntimeException.h"

namespace output::layout {

namespace {

const charProps* recordAt(const LabelInput& in, int p) {
  if (p < 1 || p > in.propsCount || p >= in.props->size()) return nullptr;
  return in.props->at(p).get();
}

bool isBreakOf(const LabelInput& in, int p, int element) {
  const charProps* r = recordAt(in, p);
  return r && r->isLineBreak && r->element == element;
}

int elementOfBreak(const LabelInput& in, int p) {
  const charProps* r = recordAt(in, getLastBreak(*in.props, in.propsCount, p));
  return r ? r->element : 0;
}

}  // namespace

LabelSettings LabelSettings::of(const CanvasField& script) {
  LabelSettings s;
  s.showDBottom = script.showDBottom;
  s.showDTop = script.showDTop;
  s.showSBottom = script.showSBottom;
  s.showSTop = script.showSTop;
  s.numberContinueds = script.numberContinueds;
  s.DBottomLabel = script.DBottomLabel;
  s.DTopLabel = script.DTopLabel;
  s.SBottomLabel = script.SBottomLabel;
  s.STopLabel = script.STopLabel;
  return s;
}

bool sceneContinues(const LabelInput& in, int line) {
  const LaidOutDocument& d = *in.laid;
  if (line < 1 || line >= d.nLines.size() || line >= d.PageAtLine.size()) return false;
  const int start = d.nLines.at(line);
  const bool opensScene = start - 1 > 1 && isBreakOf(in, start - 1, 1);
  if (d.PageAtLine.at(line) <= 1 || opensScene) return false;
  if (start > in.propsCount) return true;
  return !isBreakOf(in, start, 1);
}

QList<PageLabels> continuedLabels(const LabelInput& in) {
  if (!in.text || !in.props || !in.laid) throw platform::NilObjectException(QStringLiteral("There is no laid-out document."));
  const LaidOutDocument& d = *in.laid;
  QList<PageLabels> pages(d.Pages + 1);
  if (!in.scriptMode) return pages;
  const LabelSettings& s = in.settings;
  for (int line = 2; line <= d.lines; ++line) {
    const int page = d.PageAtLine.at(line);
    if (page == d.PageAtLine.at(line - 1)) continue;
    // `line` is the first line of `page`; the page before it ends above it.
    const int start = d.nLines.at(line);
    const int from = start > 1 ? start - 1 : 1;
    const int element = elementOfBreak(in, from);
    const bool inSpeech = element == 4 || element == 5;
    PageLabels& top = pages[page];
    PageLabels& bottom = pages[d.PageAtLine.at(line - 1)];
    const bool continues = sceneContinues(in, line);

    if (in.smartBreaks && s.showDBottom && inSpeech) bottom.bottomDialogue = s.DBottomLabel;
    if (s.showSBottom && continues) bottom.bottomScene = s.SBottomLabel;

    if (page < 2) continue;
    if (s.showSTop && continues) {
      QString label = s.STopLabel;
      if (s.numberContinueds) {
        int first = 0;
        for (int p = from; p >= 1; --p)
          if (isBreakOf(in, p, 1)) {
            const int ln = recordAt(in, p)->linenum;
            first = ln >= 0 && ln < d.PageAtLine.size() ? d.PageAtLine.at(ln) : 0;
            break;
          }
        const int count = page - first;
        if (count >= 2) label += QStringLiteral(" (") + QString::number(count) + QLatin1Char(')');
      }
      top.topScene = label;
    }
    if (in.smartBreaks && s.showDTop && inSpeech) {
      QString name;
      for (int p = from; p >= 1; --p)
        if (isBreakOf(in, p, 3)) {
          for (int q = p + 1; q <= in.propsCount && q <= in.text->size() && in.text->at(q - 1) != edittext::CR; ++q)
            name += in.text->at(q - 1);
          break;
        }
      top.topDialogue = (name.toUpper() + QLatin1Char(' ') + s.DTopLabel).trimmed();
    }
  }
  return pages;
}

}  // namespace output::layout
