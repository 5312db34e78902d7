// The program's own RTF reader: one pass over the characters with a few flags. It keeps
// paragraphs, quotes, dashes and capitals, skips font tables, style sheets and smart-tag
// openings, and drops every other control word with what follows it up to the next delimiter.

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "app/UtilityText.h"
#include "controls/StatusBarClass.h"
#include "editor/UnicodeStuff.h"
#include "import/ImportModule.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/RuntimeException.h"
#include "platform/WholeFile.h"

namespace ImportModule {

namespace {

constexpr QChar CR(13);

enum class Word {
  None, Other, Par, Plain, Caps, Caps0, LQuote, RQuote, LDblQuote, RDblQuote, Hex93, Hex94, Dash, Tab, Rtlch,
  BoldItalicUnderline, FontTable, StyleSheet, XmlOpen, XmlClose
};

Word wordOf(const QString& w) {
  if (w.isEmpty()) return Word::None;
  if (w.size() > 12) return Word::Other;
  static const std::pair<const char*, Word> words[] = {
      {"\\par", Word::Par},          {"\\plain", Word::Plain},       {"\\caps", Word::Caps},
      {"\\caps0", Word::Caps0},      {"\\lquote", Word::LQuote},     {"\\rquote", Word::RQuote},
      {"\\ldblquote", Word::LDblQuote}, {"\\rdblquote", Word::RDblQuote}, {"\\'93", Word::Hex93},
      {"\\'94", Word::Hex94},        {"\\emdash", Word::Dash},       {"\\endash", Word::Dash},
      {"\\'96", Word::Dash},         {"\\tab", Word::Tab},           {"\\rtlch", Word::Rtlch},
      {"\\b", Word::BoldItalicUnderline}, {"\\i", Word::BoldItalicUnderline}, {"\\ul", Word::BoldItalicUnderline},
      {"\\fonttbl", Word::FontTable}, {"\\stylesheet", Word::StyleSheet}, {"\\xmlopen", Word::XmlOpen},
      {"\\xmlclose", Word::XmlClose}};
  for (const auto& [name, word] : words)
    if (w.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return word;
  return Word::Other;
}

// The text a quote or dash word stands for; empty for other words.
QString replacement(Word w) {
  switch (w) {
    case Word::LQuote: return QStringLiteral("\u2018");
    case Word::RQuote: return QStringLiteral("\u2019");
    case Word::LDblQuote:
    case Word::Hex93: return QStringLiteral("\u201C");
    case Word::RDblQuote:
    case Word::Hex94: return QStringLiteral("\u201D");
    case Word::Dash: return QStringLiteral("-");
    case Word::Tab: return QStringLiteral(" ");
    default: return {};
  }
}

bool isDelimiter(QChar c) { return c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('\\'); }

// Line ends mean nothing to RTF: they become spaces, which end control words; a backslash at a
// line end stands for a paragraph end where the text has no "\par " of its own.
QByteArray prepareBytes(QByteArray bytes) {
  bytes.replace("\\par\n\r", "\\par ");
  bytes.replace("\\par\n", "\\par ");
  bytes.replace("\\par\r", "\\par ");
  if (!bytes.contains("\\par ") && bytes.contains("\\\n")) bytes.replace("\\\n", "\\par ");
  bytes.replace('\n', ' ');
  bytes.replace("}\r", "} ");
  bytes.replace('\0', ' ');
  return bytes;
}

class Scanner {
 public:
  QString run(const QString& text, const std::function<void(int)>& progress) {
    output_.reserve(text.size());
    qsizetype pos = 0;
    int pendingProgress = 0;
    for (const QChar c : text) {
      ++pos;
      step(c, pos);
      if (progress && ++pendingProgress == 4096) {
        progress(pendingProgress);
        pendingProgress = 0;
      }
    }
    if (progress && pendingProgress) progress(pendingProgress);
    return output_;
  }

 private:
  void out(QChar c) { output_ += capsOn_ ? UnicodeStuff::Upper(QString(c)) : QString(c); }

  void step(QChar c, qsizetype pos) {
    if (textOn_ && !groupStart_ && !isDelimiter(c) && c != CR) out(c);
    const Word w = wordOf(pendingWord_);
    if (c == QLatin1Char(' ') && !groupStart_) {
      endedBySpace(w, pos);
      textOn_ = true;
      pendingWord_.clear();
    } else if (isDelimiter(c)) {
      endedByDelimiter(c, w, pos);
    } else if (w != Word::Par) {
      followedBy(c, w);
    } else {
      pendingWord_.clear();
      groupStart_ = false;
      if (c == QLatin1Char('d')) return;  // "\pard" and its longer forms end no paragraph
      output_ += CR;
      if (c == QLatin1Char(' ') || c == CR) textOn_ = true;
    }
  }

  void endedBySpace(Word w, qsizetype pos) {
    switch (w) {
      case Word::Par: output_ += CR; break;
      case Word::Plain:
      case Word::Caps0: capsOn_ = false; break;
      case Word::Caps: capsOn_ = true; break;
      case Word::FontTable:
      case Word::StyleSheet:
      case Word::XmlOpen: startSkip(w); break;
      default:
        if (const QString r = replacement(w); !r.isEmpty()) {
          output_ += r;
        } else if (pos == xmlCloseEnd_ + 1) {
          output_ += QLatin1Char(' ');
        }
    }
  }

  void startSkip(Word w) {
    skipping_ = true;
    if (w == Word::XmlOpen) resumeAfterSkip_ = true;
  }

  void endedByDelimiter(QChar c, Word w, qsizetype pos) {
    textOn_ = false;
    if (w == Word::FontTable || w == Word::StyleSheet || w == Word::XmlOpen) {
      startSkip(w);
      pendingWord_.clear();
      w = Word::None;
    }
    if (c == QLatin1Char('{')) {
      groupStart_ = true;
      if (skipping_) ++skipOpened_;
    } else if (c == QLatin1Char('}')) {
      if (skipping_) {
        if (++skipClosed_ > skipOpened_) {
          skipping_ = groupStart_ = false;
          skipOpened_ = skipClosed_ = 0;
          if (resumeAfterSkip_) {
            resumeAfterSkip_ = false;
            textOn_ = true;
          }
        }
      } else {
        groupStart_ = false;
      }
    }
    switch (w) {
      case Word::Par:
        output_ += CR;
        groupStart_ = false;
        break;
      case Word::Plain:
      case Word::Caps0: capsOn_ = false; break;
      case Word::Caps: capsOn_ = true; break;
      case Word::Rtlch:
        if (!skipping_) groupStart_ = false;
        break;
      case Word::XmlClose: xmlCloseEnd_ = pos; break;
      default: output_ += replacement(w);
    }
    pendingWord_.clear();
    if (c == QLatin1Char('\\')) pendingWord_ = QStringLiteral("\\");
  }

  void followedBy(QChar c, Word w) {
    switch (w) {
      case Word::Plain:
      case Word::Caps0:
        capsOn_ = false;
        pendingWord_.clear();
        return;
      case Word::Caps:
        if (c == QLatin1Char('0')) {
          pendingWord_ += c;
        } else {
          capsOn_ = true;
          pendingWord_.clear();
        }
        return;
      case Word::LQuote:
      case Word::RQuote:
      case Word::LDblQuote:
      case Word::RDblQuote:
      case Word::Tab:
        output_ += replacement(w);
        pendingWord_.clear();
        return;
      case Word::Hex93:
      case Word::Hex94:
      case Word::Dash:
        // The character after an escape is text: it goes out as it stands.
        output_ += replacement(w);
        if (c != QLatin1Char(' ')) {
          textOn_ = true;
          if (c != CR || w != Word::Dash) output_ += c;
        }
        pendingWord_.clear();
        return;
      case Word::Rtlch:
        if (!skipping_) groupStart_ = false;
        return;
      case Word::BoldItalicUnderline:
        if (groupStart_ && c == QLatin1Char(' ') && !skipping_) {
          groupStart_ = false;
          textOn_ = true;
          pendingWord_.clear();
          return;
        }
        break;
      case Word::FontTable:
      case Word::StyleSheet:
      case Word::XmlOpen:
        startSkip(w);
        pendingWord_.clear();
        return;
      default: break;
    }
    if (!pendingWord_.isEmpty()) pendingWord_ += c;
  }

  QString output_;
  QString pendingWord_;
  bool textOn_ = false;
  bool groupStart_ = false;
  bool capsOn_ = false;
  bool skipping_ = false;
  bool resumeAfterSkip_ = false;
  int skipOpened_ = 0;
  int skipClosed_ = 0;
  qsizetype xmlCloseEnd_ = -2;
};

}  // namespace

QString rtfToText(const QByteArray& input) {
  TW_TRAIL("ImportModule.rtfToText");
  const QString encoding = UtilityModule::GetTextEncodingFromCodePage(input, 0);
  const QString text = UtilityModule::decodeBytes(prepareBytes(input), encoding);
  std::function<void(int)> progress;
  if (OutlineWindow::exists()) {
    Methods::ShowStatusBar(false);
    if (StatusBarClass* bar = OutlineWindow::instance()->StatusBar()) bar->setMaximum(int(text.size()));
    progress = [](int n) { Methods::updateProgressBar(n); };
  }
  struct Restore {
    bool on;
    ~Restore() {
      if (on) Methods::ShowStatusBar(true);
    }
  } restore{bool(progress)};
  return UtilityModule::convertText(Scanner().run(text, progress).trimmed());
}

QString GetRTFText() {
  TW_TRAIL("ImportModule.GetRTFText");
  QFile file(importFile);
  if (!file.open(QIODevice::ReadOnly)) return rtfToText(QByteArray());
  return rtfToText(file.readAll());
}

}  // namespace ImportModule
