// Uppercase, Lowercase and Titlecase of the selection: letters change one character at a time,
// every character keeps its formats and paragraph, the range stays selected, and each is one
// undo step of its own name. Plain Text and Strikeout as the contextual menu runs them.
#include <gtest/gtest.h>

#include "StyleTestSupport.h"
#include "editor/StyleAction.h"

namespace {

class CaseCommands : public StyleEditor {};

QString U(std::initializer_list<char32_t> codePoints) {
  QString s;
  for (char32_t c : codePoints) s += QString::fromUcs4(&c, 1);
  return s;
}

TEST(TitleCase, WordsStartWithACapitalAndTheRestIsSmall) {
  struct Case {
    QString in, out;
  } cases[] = {
      {QStringLiteral("rock-n-roll (live)"), QStringLiteral("Rock-N-Roll (Live)")},
      {QStringLiteral("o'neil"), QStringLiteral("O'Neil")},
      {QStringLiteral("john's car"), QStringLiteral("John's Car")},
      {QStringLiteral("NASA"), QStringLiteral("Nasa")},
      {QStringLiteral("McDONALD"), QStringLiteral("Mcdonald")},
      {QStringLiteral("e.g."), QStringLiteral("E.G.")},
      {QStringLiteral("hello,world"), QStringLiteral("Hello,world")},
      {QStringLiteral("3rd street"), QStringLiteral("3rd Street")},
      {QStringLiteral("don't"), QStringLiteral("Don'T")},
      {QStringLiteral("it's"), QStringLiteral("It'S")},
      {QStringLiteral("it's."), QStringLiteral("It'S.")},
      {QStringLiteral("tab\tkey"), QStringLiteral("Tab\tkey")},
      {QStringLiteral("one\rtwo"), QStringLiteral("One\rTwo")},
      {QStringLiteral("[x] {y} <z>"), QStringLiteral("[X] {Y} <Z>")},
      // The curly apostrophe is a quote, not a word start; "'S " is lowered only when straight.
      {U({'j', 'o', 'h', 'n', 0x2019, 's', ' ', 'c', 'a', 'r'}), U({'J', 'o', 'h', 'n', 0x2019, 'S', ' ', 'C', 'a', 'r'})},
      // An opening double quote capitalises; a closing one between letters does not.
      {QStringLiteral("say\"hi\"there"), QStringLiteral("Say\"Hi\"there")},
      // An em dash is a quote: the first one opens.
      {U({'a', 'b', 0x2014, 'c', 'd'}), U({'A', 'b', 0x2014, 'C', 'd'})},
      {U({0xE9, 'l', 'a', 'n'}), U({0xC9, 'l', 'a', 'n'})},
      {U({0xDF, 'x'}), U({0xDF, 'x'})},
      // The ligature's capital is two letters: the text grows by one.
      {U({0xFB01, 'n', 'e'}), QStringLiteral("FIne")},
  };
  for (const auto& c : cases) EXPECT_EQ(CanvasField::titleCaseText(c.in), c.out) << c.in.toStdString();
}

TEST_F(CaseCommands, EachCommandChangesOnlyLettersAndIsOneStep) {
  struct Case {
    const char* menuText;
    void (CanvasField::*command)();
    QString result;
  } cases[] = {
      {"Uppercase", &CanvasField::Uppercase, QStringLiteral("Say HELLO THERE|BIG world")},
      {"Lowercase", &CanvasField::Lowercase, QStringLiteral("Say hello there|big world")},
      {"Titlecase", &CanvasField::Titlecase, QStringLiteral("Say Hello There|Big world")},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuText);
    load(para("Say hELLo there|BIG world"),
         styleRecord(1, false, 0, true) + styleRecord(16, false, 2, true, false, 1) + styleRecord(17, true, 0, false, true));
    f->props[16]->alignment = 1;
    f->props[6]->italic = f->props[6]->hasStyle = true;
    history().Reset();
    count();
    f->setSelection(5, 15, true);
    const QStringList records = recordsOf(*f);
    (f->*c.command)();
    EXPECT_EQ(f->Text, para(c.result.toUtf8().constData()));
    EXPECT_EQ(recordsOf(*f), records) << "every character keeps its style and paragraph";
    EXPECT_EQ(selectionOf(*f), (Selection{5, 15, true}));
    EXPECT_EQ(textChanges, 1);
    EXPECT_EQ(fieldModified, 0);
    ASSERT_EQ(history().actions.size(), 1);
    EXPECT_EQ(lastMenuText(), QString::fromLatin1(c.menuText));
    history().Undo();
    EXPECT_EQ(f->Text, para("Say hELLo there|BIG world"));
    EXPECT_EQ(recordsOf(*f), records);
    history().Redo();
    EXPECT_EQ(f->Text, para(c.result.toUtf8().constData()));
    EXPECT_EQ(recordsOf(*f), records);
  }
}

TEST_F(CaseCommands, TypingThenACaseChangeAreTwoSteps) {
  open();
  load(QStringLiteral("word"));
  history().Reset();
  caretAt(5);
  type(QStringLiteral("s"));
  f->setSelection(1, 5, true);
  f->Uppercase();
  EXPECT_EQ(f->Text, QStringLiteral("WORDS"));
  history().Undo();
  EXPECT_EQ(f->Text, QStringLiteral("words"));
  // Already in capitals: still one step, with equal texts.
  f->setSelection(1, 5, true);
  f->Uppercase();
  f->setSelection(1, 5, true);
  const int steps = int(history().actions.size());
  f->Uppercase();
  EXPECT_EQ(int(history().actions.size()), steps + 1);
  EXPECT_EQ(f->Text, QStringLiteral("WORDS"));
}

TEST_F(CaseCommands, NothingSelectedOrReadOnlyChangesNothingButTakesTheFocus) {
  for (bool readOnly : {false, true}) {
    open([readOnly](EditField& e) { e.ReadOnly = readOnly; });
    load(QStringLiteral("some text"));
    if (readOnly) f->setSelection(1, 4, true);
    history().Reset();
    f->clearFocus();
    for (auto command : {&CanvasField::Uppercase, &CanvasField::Lowercase, &CanvasField::Titlecase}) {
      (f->*command)();
      EXPECT_EQ(f->Text, QStringLiteral("some text"));
      EXPECT_TRUE(f->hasFocus());
    }
    EXPECT_TRUE(history().actions.isEmpty());
    delete host;
    host = nullptr;
  }
}

TEST_F(CaseCommands, AFormThatGrowsNeverWritesPastTheText) {
  open();
  const QString text = QStringLiteral("go ") + U({0xFB01, 0xFB01});
  load(text, styleRecord(1, false, 0, true) + styleRecord(4, true, 0, false, true));
  f->setSelection(4, 2, true);
  f->Uppercase();
  EXPECT_EQ(f->Text, QStringLiteral("go FIFI"));
  expectModelInvariant(*f);
  for (int p = 4; p <= 7; ++p) EXPECT_TRUE(f->props[p]->bold) << p;
  f->setSelection(1, int(f->Text.size()), true);
  f->Titlecase();
  EXPECT_EQ(f->Text, QStringLiteral("Go Fifi"));
  expectModelInvariant(*f);
  history().Undo();
  history().Undo();
  EXPECT_EQ(f->Text, text);
  expectModelInvariant(*f);
}

TEST_F(CaseCommands, PlainTextIsAStepEvenWithNothingSelected) {
  open();
  load(QStringLiteral("Hello"), styleRecord(1, true, 0, true, true));
  caretAt(3);
  f->SelBold = true;
  f->SelColor = QColor(9, 9, 9);
  history().Reset();
  count();
  f->PlainText();
  ASSERT_EQ(history().actions.size(), 1);
  EXPECT_EQ(lastMenuText(), QStringLiteral("Plain Text"));
  const auto action = std::dynamic_pointer_cast<StyleAction>(history().actions.last());
  ASSERT_TRUE(action);
  EXPECT_TRUE(action->oldStyle.isEmpty() && action->newStyle.isEmpty());
  EXPECT_FALSE(f->SelBold);
  EXPECT_EQ(f->SelColor, f->TextColor);
  EXPECT_GE(selChanges, 1);
  EXPECT_EQ(fieldModified, 1);

  // Read-only: nothing at all, not even the focus.
  delete host;
  host = nullptr;
  open([](EditField& e) { e.ReadOnly = true; });
  load(QStringLiteral("Hello"), styleRecord(1, true, 0, true, true));
  f->SelBold = true;
  history().Reset();
  count();
  f->clearFocus();
  f->PlainText();
  EXPECT_TRUE(f->SelBold);
  EXPECT_TRUE(history().actions.isEmpty());
  EXPECT_EQ(selChanges, 0);
  EXPECT_FALSE(f->hasFocus());
}

}  // namespace
