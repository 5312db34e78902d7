#include "mainwindow/StyledReplace.h"

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "editor/StyleRecord.h"

ReplaceRun::ReplaceRun(const QString& find, const QString& replace, bool wholeWord, bool matchCase)
    : findText(find),
      replaceText(replace),
      wholeWord(wholeWord),
      matchCase(matchCase),
      findLength(int(find.size())),
      replaceLength(int(replace.size())) {}

namespace StyledReplace {

charPropsArray setProps(const QString& text, const QString& style) {
  charPropsArray props;
  props.reserve(text.size() + 1);
  props.append(newCharProps());
  for (qsizetype i = 0; i < text.size(); ++i) {
    charPropsRef r = newCharProps();
    r->isLineBreak = i == 0 || text.at(i) == QChar(13);
    r->LM = r->RM = QStringLiteral("0.00");
    props.append(r);
  }
  if (!text.isEmpty()) stylestring::applyRecords(style, props, int(text.size()), true);
  return props;
}

QString getStyle(const charPropsArray& props) {
  QString out;
  stylestring::RunningStyle running;
  for (int i = 1; i < props.size(); ++i) {
    const charProps& r = *props.at(i);
    if (!r.isLineBreak && !running.differs(r)) continue;
    // The style of a paragraph break never runs on into the characters after it.
    if (!r.isLineBreak || i == 1) running.take(r);
    stylestring::appendRecord(out, i, r, r, r.isLineBreak);
  }
  return out;
}

namespace {

bool isBreak(const QString& text, int position) {
  return UtilityModule::isWordSplit(text.at(position - 1));
}

// The records of one occurrence at q of the new text become the replacement's.
void adjustFormats(charPropsArray& props, int q, int L, int R, bool& firstRemoved) {
  if (q < 1 || q >= props.size()) return;
  charPropsRef templ = newCharProps();
  copyCharStyle(*templ, *props.at(q));
  templ->stepNumber = props.at(q)->stepNumber;
  templ->LM = templ->RM = QStringLiteral("0.00");
  auto take = [&](int m) {
    if (m >= props.size()) return;
    charProps& r = *props[m];
    if (r.isLineBreak) return;
    copyCharStyle(r, *templ);
    r.stepNumber = templ->stepNumber;
    r.isLineBreak = false;
    r.LM = r.RM = QStringLiteral("0.00");
  };
  auto copyOfTemplate = [&] {
    charPropsRef r = newCharProps();
    copyCharStyle(*r, *templ);
    r->stepNumber = templ->stepNumber;
    r->LM = r->RM = QStringLiteral("0.00");
    return r;
  };
  if (R >= L) {
    for (int m = q; m <= q + R - 1; ++m) {
      if (m < q + L)
        take(m);
      else if (m >= props.size())
        props.append(copyOfTemplate());
      else
        props.insert(m, copyOfTemplate());
    }
    return;
  }
  for (int m = q; m <= q + R - 1; ++m) take(m);
  for (int k = 0; k < L - R && q + R < props.size(); ++k) {
    if (q + R == 1) firstRemoved = true;
    props.removeAt(q + R);
  }
}

void progress(ReplaceRun& run) {
  if (run.progressTick < run.progressStep) {
    run.progressTick += 1;
  } else {
    Methods::updateProgressBar(1);
    run.progressTick = 0;
  }
}

}  // namespace

QString followCase(const QString& found, const QString& replacement) {
  const QString upper = found.toUpper();
  if (found == upper) return replacement.toUpper();
  if (!found.isEmpty() && found.at(0) == upper.at(0) && !replacement.isEmpty())
    return replacement.left(1).toUpper() + replacement.mid(1);
  return replacement;
}

Walk replaceInText(const QString& text, charPropsArray* props, ReplaceRun& run) {
  const Qt::CaseSensitivity cs = run.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int n = int(text.size());
  Walk walk;
  QString& out = walk.text;
  out.reserve(text.size());
  int resume = 1, copyFrom = 1, replaced = 0;
  for (int p = 1; p <= n; ++p) {
    progress(run);
    if (p < resume) continue;
    if (p == resume) copyFrom = p;
    const QString candidate = text.mid(p - 1, run.findLength);
    if (run.findLength <= 0 || candidate.compare(run.findText, cs) != 0) continue;
    if (run.wholeWord) {
      const int e = p + run.findLength;
      const bool before = p == 1 || isBreak(text, p - 1);
      const bool after = e == n + 1 || (e <= n && isBreak(text, e));
      if (!before || !after) continue;
    }
    Methods::FoundWord = true;
    out += text.mid(copyFrom - 1, p - copyFrom);
    out += followCase(candidate, run.replaceText);
    walk.lastStart = p + replaced * (run.replaceLength - run.findLength);
    if (props) adjustFormats(*props, walk.lastStart, run.findLength, run.replaceLength, walk.firstRemoved);
    ++replaced;
    ++run.count;
    resume = p + run.findLength;
    copyFrom = resume;
  }
  if (resume <= n) out += text.mid(copyFrom - 1);
  return walk;
}

Result replaceStyledText(const QString& text, const QString* style, ReplaceRun& run, bool repairWhenStyled,
                         charPropsArray* working) {
  charPropsArray props;
  int alignment = 0, element = 0;
  QString LM, RM;
  if (style) {
    props = setProps(text, *style);
    if (props.size() > 1) {
      alignment = props.at(1)->alignment;
      element = props.at(1)->element;
      LM = props.at(1)->LM;
      RM = props.at(1)->RM;
    }
  }
  const Walk walk = replaceInText(text, style ? &props : nullptr, run);
  const QString& out = walk.text;
  const bool firstRemoved = walk.firstRemoved;
  if (!style) return {out, QString()};

  const bool repair = repairWhenStyled ? !style->isEmpty() : !out.isEmpty();
  if (repair) {
    auto firstParagraph = [&](charProps& r) {
      r.alignment = alignment;
      r.element = element;
      r.LM = LM;
      r.RM = RM;
      r.bold = r.italic = r.underline = r.strikeout = r.hasStyle = false;
      r.textcolor = QColor(0, 0, 0);
      r.isLineBreak = true;
      r.linenum = 1;
    };
    if (props.size() <= 1) {
      charPropsRef r = newCharProps();
      firstParagraph(*r);
      props.append(r);
    } else if (firstRemoved) {
      firstParagraph(*props[1]);
    }
  }
  Result result{out, getStyle(props)};
  if (working) *working = std::move(props);
  return result;
}

}  // namespace StyledReplace
