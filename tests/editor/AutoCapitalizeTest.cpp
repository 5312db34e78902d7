// Capitals at the start of sentences and paragraphs while the writer types, through real keys:
// the pending sentence end, the ellipsis, the refusal by Backspace, the Shot exception and the
// one-line title field.
#include "EditTestSupport.h"

namespace {

class AutoCapitalizing : public EditEditor {
 protected:
  void SetUp() override {
    EditEditor::SetUp();
    setPref("autoCapitalize", true);
    setPref("autoCapitalizeException", true);
  }
  // Types keys; "<" stands for Backspace and "|" for Return.
  void typeKeys(const QString& keys) {
    for (const QChar c : keys) {
      if (c == QLatin1Char('<'))
        key(Qt::Key_Backspace);
      else if (c == QLatin1Char('|'))
        key(Qt::Key_Return);
      else
        QTest::keyClicks(f, QString(c));
    }
  }
};

TEST_F(AutoCapitalizing, TypedSentencesAndParagraphsStartWithCapitals) {
  open();
  struct Case {
    const char* before;
    const char* typed;
    const char* expected;
  };
  const Case cases[] = {
      {"", "hello. world", "Hello. World"},
      {"ab ", "hello. world", "ab hello. World"},
      {"ab ", "hello! world", "ab hello! World"},
      {"ab ", "stop?  go", "ab stop?  Go"},
      {"ab ", "wait... what", "ab wait... what"},
      {"", "one|two", "One|Two"},
      {"", "|a", "|a"},
      {"", " a", " A"},
      {"ab ", "end. 7 days", "ab end. 7 days"},
      {"", "t<t", "t"},
      {"", "t<a", "A"},
  };
  for (const Case& c : cases) {
    load(para(c.before));
    caretAt(int(f->Text.size()) + 1);
    typeKeys(QString::fromLatin1(c.typed));
    EXPECT_EQ(f->Text, para(c.expected)) << c.before << " + " << c.typed;
  }
  // A text that starts with an empty paragraph: no capital at position 2.
  load(para("|"));
  caretAt(2);
  typeKeys(QStringLiteral("a"));
  EXPECT_EQ(f->Text, para("|a"));
}

TEST_F(AutoCapitalizing, ShotExceptionInScripts) {
  open([](EditField& e) { e.ScriptFormat = true; });
  struct Case {
    int element;
    bool exception;
    bool capital;
  };
  for (const Case& c : {Case{7, true, false}, Case{2, true, true}, Case{7, false, true}}) {
    setPref("autoCapitalizeException", c.exception);
    loadScript(*f, {{c.element, QStringLiteral("Close on the door")}});
    caretAt(int(f->Text.size()) + 1);
    typeKeys(QStringLiteral("|a"));
    EXPECT_TRUE(f->Text.endsWith(c.capital ? QStringLiteral("A") : QStringLiteral("a")))
        << "element " << c.element << ": " << f->Text.toStdString();
  }
}

TEST_F(AutoCapitalizing, OnlyTheTitleFieldAmongOneLineFields) {
  for (const char* name : {"TitleField", "OtherField"}) {
    delete host;
    host = nullptr;
    open([&](EditField& e) {
      e.Multiline = false;
      e.setObjectName(QString::fromLatin1(name));
    });
    load(QString());
    typeKeys(QStringLiteral("hello. world"));
    EXPECT_EQ(f->Text, QString::fromLatin1(name) == QLatin1String("TitleField") ? QStringLiteral("Hello. World")
                                                                                  : QStringLiteral("hello. world"))
        << name;
  }
}

}  // namespace
