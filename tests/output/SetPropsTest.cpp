// Appending a text with its style string to an output document: one record per character, the
// character style running on, each paragraph's format on the break that opens it.
#include <gtest/gtest.h>

#include "AssemblyTestSupport.h"
#include "output/ExportModule.h"
#include "output/PrintModule.h"
#include "platform/RuntimeException.h"

using namespace outputtest;
using output::OutputAssembly;

namespace {

// Character styles and formats as the record flags show them.
const char* const Plain = "00000000000000000000.000.00";
const char* const PlainBreak = "00000000000000100000.000.00";
const char* const Bold = "10000000000000010000.000.00";
const char* const Italic = "01000000000000010000.000.00";

struct SetPropsCase {
  const char* name;
  const char* text;  // ¶ a carriage return
  QString style;
  QStringList records;  // the flags of records 1 to n
};

QString repeat(const char* flags, int n, QStringList& into) {
  for (int i = 0; i < n; ++i) into << QLatin1String(flags);
  return {};
}

std::vector<SetPropsCase> setPropsCases() {
  std::vector<SetPropsCase> cases;
  {
    // Bold from 1 with a format of its own, a run at the break at 6, nothing after it.
    SetPropsCase c{"BoldRunAndBreakRun", "Hello¶World",
                   run(1, "10000000000012110000.000.00") + run(6, "00000000000003100100.501.00"), {}};
    c.records << "10000000000012110000.000.00";
    repeat(Bold, 4, c.records);
    c.records << "00000000000003100100.501.00";
    repeat(Bold, 5, c.records);
    cases.push_back(c);
  }
  {
    // A text that begins with a break: the run formats the break and styles what follows.
    SetPropsCase c{"RunAtOneOnABreak", "¶ab", run(1, "10000000000002110000.000.00"), {}};
    c.records << "00000000000002100000.000.00" << Bold << Bold;
    cases.push_back(c);
  }
  {
    SetPropsCase c{"EmptyStyle", "ab¶c", QString(), {}};
    c.records << PlainBreak << Plain << PlainBreak << Plain;
    cases.push_back(c);
  }
  {
    // Digits 2 to 9 in the Boolean flags read as true.
    SetPropsCase c{"DigitsAboveOneAreTrue", "ab", run(1, "29300000000000159000.000.00"), {}};
    c.records << "11100000000000111000.000.00" << "11100000000000011000.000.00";
    cases.push_back(c);
  }
  {
    // Runs out of order: the run at 2 fills nothing; the tail after it restyles 3 to 6.
    SetPropsCase c{"RunsOutOfOrder", "abcdef",
                   run(4, "10000000000000010000.000.00") + run(2, "01000000000000010000.000.00"), {}};
    c.records << PlainBreak << Italic << Italic << Italic << Italic << Italic;
    cases.push_back(c);
  }
  {
    SetPropsCase c{"TwoRunsAtOnePositionTheLaterWins", "abcd",
                   run(3, "10000000000000010000.000.00") + run(3, "01000000000000010000.000.00"), {}};
    c.records << PlainBreak << Plain << Italic << Italic;
    cases.push_back(c);
  }
  {
    // Position 0 is no place in a text: the run is passed over as the editor passes it over.
    SetPropsCase c{"RunAtZeroIsSkipped", "abc",
                   run(0, "10000000000000010000.000.00") + run(3, "01000000000000010000.000.00"), {}};
    c.records << PlainBreak << Plain << Italic;
    cases.push_back(c);
  }
  {
    // Runs the editor's writer never makes are skipped; values beyond a field's range are read
    // as the editor reads them.
    SetPropsCase c{"DamagedRunsAreSkipped", "ab¶cd",
                   QStringLiteral("1100000000000001000000.000.00") + Sep +   // no "|"
                       QStringLiteral("x|10000000000000010000.000.00") + Sep +  // no number
                       run(2, "1000000000000001") +                             // too short
                       run(3, "0000000000a0000100000.000.00") +                // a letter
                       run(4, "01000000000000010000.000.00") + Sep + Sep,
                   {}};
    c.records << PlainBreak << Plain << PlainBreak << Italic << Italic;
    cases.push_back(c);
  }
  {
    SetPropsCase c{"ValuesBeyondRangeAreClamped", "a¶b", run(2, "00000000000099100990.000.00"), {}};
    c.records << PlainBreak << "00000000000037100220.000.00" << Plain;
    cases.push_back(c);
  }
  {
    // A flag 15 of 1 on a letter makes no break; 0 on a carriage return still does.
    SetPropsCase c{"BreaksComeFromTheCharacters", "ab¶c",
                   run(2, "10000000000000110000.000.00") + run(3, "00000000000002000000.000.00"), {}};
    c.records << PlainBreak << Bold << "00000000000002100000.000.00" << Bold;
    cases.push_back(c);
  }
  return cases;
}

}  // namespace

TEST(SetProps, GivesOneRecordPerCharacterAsTheRunsSay) {
  for (const SetPropsCase& c : setPropsCases()) {
    SCOPED_TRACE(c.name);
    OutputAssembly m(OutputAssembly::Module::Print);
    m.setProps(T(c.text), c.style);
    ASSERT_EQ(m.document.text, T(c.text));
    ASSERT_EQ(m.document.lastIndex(), c.records.size());
    QStringList got;
    for (int i = 1; i <= m.document.lastIndex(); ++i) got << flagsOf(*m.document.props.at(i));
    EXPECT_EQ(got, c.records);
    // The fields a run never sets stay as in a new record.
    for (int i = 1; i <= m.document.lastIndex(); ++i) {
      const charProps& r = *m.document.props.at(i);
      EXPECT_EQ(r.linenum, 0);
      EXPECT_FALSE(r.lineStart || r.forceBreak || r.misSpelled);
      EXPECT_TRUE(r.ID.isEmpty());
    }
  }
}

TEST(SetProps, AppendsBehindWhatIsThereAndCountsFromTheTextsFirstCharacter) {
  OutputAssembly m(OutputAssembly::Module::Print);
  m.setProps(T("ab¶"), run(1, "10000000000000010000.000.00"));
  // A later text starts plain, whatever the one before ended in; its first record is no break.
  m.setProps(T("cd"), run(2, "01000000000000010000.000.00"));
  ASSERT_EQ(m.document.text, T("ab¶cd"));
  QStringList got;
  for (int i = 1; i <= 5; ++i) got << flagsOf(*m.document.props.at(i));
  EXPECT_EQ(got, (QStringList{"10000000000000110000.000.00", Bold, PlainBreak, Plain, Italic}));
  // An empty text with an empty style changes nothing.
  m.setProps(QString(), QString());
  EXPECT_EQ(m.document.lastIndex(), 5);
}

TEST(SetProps, ARunPastTheEndFailsWithItsTagAndChangesNothing) {
  for (OutputAssembly::Module module : {OutputAssembly::Module::Print, OutputAssembly::Module::Export}) {
    OutputAssembly m(module);
    m.setProps(QStringLiteral("xy"), QString());
    const charPropsRef first = m.document.props.at(1);
    try {
      m.setProps(QStringLiteral("abc"), run(1, Plain) + run(4, Bold));
      ADD_FAILURE() << "no failure";
    } catch (const platform::RuntimeException& e) {
      EXPECT_TRUE(e.trail().contains(module == OutputAssembly::Module::Export ? QStringLiteral("ExportModule.setProps")
                                                                              : QStringLiteral("PrintModule.setProps")))
          << e.trail().join(QLatin1Char(' ')).toStdString();
    }
    EXPECT_EQ(m.document.text, QStringLiteral("xy"));
    EXPECT_EQ(m.document.lastIndex(), 2);
    EXPECT_EQ(m.document.props.at(1), first);
    // A run on an empty text is past its end as well.
    EXPECT_THROW(m.setProps(QString(), run(1, Plain)), platform::RuntimeException);
    EXPECT_EQ(m.document.lastIndex(), 2);
  }
}

TEST(SetProps, TheExportTitlePageIsGeneralThroughout) {
  const QString style = run(1, "00000000000013110000.000.00") + run(3, "00000000000026100000.000.00");
  for (const char* action : {"TitlePage", "Script"}) {
    OutputAssembly exp(OutputAssembly::Module::Export);
    OutputAssembly print(OutputAssembly::Module::Print);
    exp.action = print.action = QLatin1String(action);
    exp.setProps(T("ab¶c"), style);
    print.setProps(T("ab¶c"), style);
    const bool titlePage = QLatin1String(action) == QLatin1String("TitlePage");
    EXPECT_EQ(exp.document.props.at(1)->element, titlePage ? 0 : 3) << action;
    EXPECT_EQ(exp.document.props.at(3)->element, titlePage ? 0 : 6) << action;
    EXPECT_EQ(exp.document.props.at(3)->alignment, 2) << action;  // only the element goes
    // The print copy never makes that exception.
    EXPECT_EQ(print.document.props.at(3)->element, 6) << action;
  }
}

TEST(ChopPropsBreak, DropsTrailingBreaksWithTheirRecordsAndTheExportNotesTheCount) {
  struct Case {
    const char* text;
    const char* left;
  } cases[] = {{"ab¶¶", "ab"}, {"¶¶¶", ""}, {"ab¶ ", "ab¶ "}, {"ab¶\n", "ab¶\n"}, {"", ""}};
  for (const Case& c : cases) {
    for (OutputAssembly::Module module : {OutputAssembly::Module::Print, OutputAssembly::Module::Export}) {
      OutputAssembly m(module);
      m.document.propsCount = -1;
      m.setProps(T(c.text), QString());
      m.chopPropsBreak();
      m.chopPropsBreak();  // a second strip removes nothing
      EXPECT_EQ(m.document.text, T(c.left)) << c.text;
      EXPECT_EQ(m.document.lastIndex(), m.document.text.size()) << c.text;
      EXPECT_EQ(m.document.propsCount, module == OutputAssembly::Module::Export ? m.document.lastIndex() : -1);
    }
  }
}
