// The built-in formats and the resets under their preference gates; plain style strings.
#include <gtest/gtest.h>

#include "ServicesFixture.h"

using namespace servicetest;

namespace {

class FormatResets : public ::testing::Test {
 protected:
  void SetUp() override {
    prefs = &freshPrefs();
    main = OutlineWindow::instance();
    main->setEditorPort(EditorRole::Script, &script);
    main->setEditorPort(EditorRole::TitlePage, &titlePage);
    main->setEditorPort(EditorRole::Title, &title);
    main->setEditorPort(EditorRole::Notes, &notes);
  }
  // Every key with a value no reset writes, to see what a reset leaves alone.
  void scribble(const QStringList& keys) {
    for (const QString& k : keys) prefs->PutString(k, QStringLiteral("mine"));
  }

  PrefContainer* prefs = nullptr;
  OutlineWindow* main = nullptr;
  PortScope scope;
  FakeEditor script, titlePage, title, notes;
};

const QStringList kElementPrefixes = {"General", "Slug", "Action", "Character", "Parenthetical", "Dialogue", "Transition", "Shot"};
const QStringList kElementSettings = {"Alignment", "LS", "SB", "SK", "Return", "LM", "RM"};

QStringList elementKeys() {
  QStringList keys;
  for (const QString& s : kElementSettings)
    for (const QString& p : kElementPrefixes) keys.append(p + s);
  return keys;
}

TEST_F(FormatResets, RestoreElementsWritesAllFiftySixBuiltInValues) {
  scribble(elementKeys());
  Methods::restoreElements();
  struct {
    const char* key;
    const char* value;
  } samples[] = {{"GeneralLM", "1.25"}, {"CharacterLM", "3.50"},  {"ParentheticalRM", "3.25"}, {"DialogueLM", "2.50"},
                 {"DialogueRM", "2.25"}, {"TransitionLM", "3.75"}, {"TransitionAlignment", "2"}, {"SlugSB", "1"},
                 {"ParentheticalSB", "0"}, {"CharacterReturn", "5"}, {"TransitionReturn", "1"},   {"ShotSK", "7"},
                 {"GeneralReturn", "0"}, {"ActionLS", "0"}};
  for (const auto& s : samples) EXPECT_EQ(prefs->GetString(QString::fromLatin1(s.key)), QString::fromLatin1(s.value)) << s.key;
  for (const QString& k : elementKeys()) EXPECT_NE(prefs->GetString(k), QStringLiteral("mine")) << k.toStdString();
}

TEST_F(FormatResets, ResetElementsFollowsItsGate) {
  prefs->PutBoolean(QStringLiteral("ResetElements"), false);
  scribble(elementKeys());
  Methods::resetElements();
  EXPECT_EQ(prefs->GetString(QStringLiteral("DialogueLM")), QStringLiteral("mine"));
  EXPECT_EQ(script.elementTableLoads, 0);

  prefs->PutBoolean(QStringLiteral("ResetElements"), true);
  Methods::resetElements();
  EXPECT_EQ(prefs->GetString(QStringLiteral("DialogueLM")), QStringLiteral("2.50"));
  EXPECT_EQ(script.elementTableLoads, 1);
}

TEST_F(FormatResets, ResetHeaderFooterOnSetsFlagsAndTheScriptHeaderButNotTheStoredTexts) {
  prefs->PutString(QStringLiteral("ScriptHeader"), QStringLiteral("old header"));
  Methods::resetHeaderFooter();
  EXPECT_TRUE(prefs->GetBoolean(QStringLiteral("OutlineShowHeader")));
  EXPECT_FALSE(prefs->GetBoolean(QStringLiteral("NotesShowFooter")));
  EXPECT_EQ(prefs->GetInteger(QStringLiteral("ScriptHFirstPage")), 1);
  EXPECT_EQ(prefs->GetString(QStringLiteral("ScriptHFontSize")), QStringLiteral("12"));
  EXPECT_EQ(prefs->GetString(QStringLiteral("ScriptHeader")), QStringLiteral("old header"));
  ASSERT_TRUE(script.gotFlags);
  EXPECT_EQ(script.flags.HAlignment, 2);
  EXPECT_EQ(script.flags.FAlignment, 0);
  EXPECT_TRUE(script.flags.ShowHeader);
  EXPECT_FALSE(script.flags.ShowFooter);
  EXPECT_EQ(script.header, QStringLiteral("<Page>."));
  EXPECT_EQ(script.headerStyle, QStringLiteral("1|00000000000021100000.000.00\u00AC"));
  EXPECT_EQ(script.footer, QString());
}

TEST_F(FormatResets, ResetHeaderFooterOffWritesNothingButReloadsTheStoredHeader) {
  prefs->PutBoolean(QStringLiteral("ResetHeaders"), false);
  prefs->PutString(QStringLiteral("ScriptHeader"), QStringLiteral("My header"));
  prefs->PutString(QStringLiteral("ScriptFooter"), QStringLiteral("My footer"));
  prefs->PutString(QStringLiteral("ScriptFProps"), QStringLiteral("1|00000000000000100000.000.00\u00AC"));
  prefs->Delete(QStringLiteral("OutlineShowHeader"));
  Methods::resetHeaderFooter();
  EXPECT_FALSE(prefs->Exists(QStringLiteral("OutlineShowHeader")));
  EXPECT_FALSE(script.gotFlags);
  EXPECT_EQ(script.header, QStringLiteral("My header"));
  EXPECT_EQ(script.footer, QStringLiteral("My footer"));
  EXPECT_EQ(script.footerStyle, QStringLiteral("1|00000000000000100000.000.00\u00AC"));
}

TEST_F(FormatResets, ResetMarginsPutsTheTopMarginAtThreeQuartersOfAnInch) {
  Methods::resetMargins();
  EXPECT_EQ(prefs->GetString(QStringLiteral("TM")), QStringLiteral("0.75"));
  EXPECT_EQ(prefs->GetString(QStringLiteral("BM")), QStringLiteral("0.88"));
  for (FakeEditor* e : {&script, &titlePage}) {
    EXPECT_EQ(std::vector<int>(e->margins, e->margins + 4), (std::vector<int>{54, 54, 54, 63}));
    EXPECT_TRUE(e->redrawn);
  }

  FakeEditor untouched;
  main->setEditorPort(EditorRole::Script, &untouched);
  prefs->PutBoolean(QStringLiteral("ResetMargins"), false);
  prefs->PutString(QStringLiteral("TM"), QStringLiteral("1.00"));
  Methods::resetMargins();
  EXPECT_EQ(prefs->GetString(QStringLiteral("TM")), QStringLiteral("1.00"));
  EXPECT_EQ(untouched.margins[0], -1);
}

TEST_F(FormatResets, ResetMoreContinuedFollowsItsGate) {
  prefs->PutBoolean(QStringLiteral("ResetPageBreaks"), false);
  prefs->PutBoolean(QStringLiteral("SceneTop"), false);
  prefs->PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(MEHR)"));
  Methods::resetMoreContinued();
  EXPECT_FALSE(prefs->GetBoolean(QStringLiteral("SceneTop")));
  EXPECT_FALSE(script.gotBreaks);

  prefs->PutBoolean(QStringLiteral("ResetPageBreaks"), true);
  Methods::resetMoreContinued();
  EXPECT_TRUE(prefs->GetBoolean(QStringLiteral("SceneTop")));
  EXPECT_EQ(prefs->GetString(QStringLiteral("DBottomLabel")), QStringLiteral("(MORE)"));
  ASSERT_TRUE(script.gotBreaks);
  EXPECT_TRUE(script.breaks.SmartBreaks && script.breaks.showDBottom && script.breaks.showDTop &&
              script.breaks.showSBottom && script.breaks.showSTop && script.breaks.numberContinueds);
  EXPECT_EQ(script.breaks.DTopLabel, QStringLiteral("(cont'd)"));
  EXPECT_EQ(script.breaks.STopLabel, QStringLiteral("CONTINUED:"));
}

TEST_F(FormatResets, SceneNumberingHasNoGateAndIgnoresItsArgument) {
  for (bool arg : {false, true}) {
    script.gotNumbering = false;
    script.numbering.sceneNumberBold = true;
    Methods::resetSceneNumbering(arg);
    ASSERT_TRUE(script.gotNumbering);
    EXPECT_FALSE(script.numbering.sceneNumberLeft || script.numbering.sceneNumberRight || script.numbering.sceneNumberBold);
    EXPECT_DOUBLE_EQ(script.numbering.sceneNumberLM, 54.0);
    EXPECT_DOUBLE_EQ(script.numbering.sceneNumberRM, 54.0);
  }
}

TEST_F(FormatResets, SetHFPrefsCopiesTheEditorsSizesAndMargins) {
  script.textSize = 10;
  script.leftMargin = 100;
  script.rightMargin = 40;
  title.textSize = 14;
  prefs->PutString(QStringLiteral("ScriptHeader"), QStringLiteral("kept"));
  Methods::setHFPrefs(true);
  EXPECT_EQ(prefs->GetString(QStringLiteral("ScriptHeader")), QStringLiteral("kept"));
  EXPECT_EQ(prefs->GetInteger(QStringLiteral("ScriptHFontSize")), 10);
  EXPECT_EQ(prefs->GetInteger(QStringLiteral("ScriptFFontSize")), 10);
  EXPECT_EQ(prefs->GetInteger(QStringLiteral("OutlineHFontSize")), 14);
  EXPECT_EQ(prefs->GetInteger(QStringLiteral("ScriptHLM")), 100);
  EXPECT_EQ(prefs->GetInteger(QStringLiteral("ScriptFRM")), 40);
  EXPECT_EQ(prefs->GetInteger(QStringLiteral("NotesHLM")), 54);
  EXPECT_EQ(prefs->GetInteger(QStringLiteral("OutlineFRM")), 54);
  EXPECT_EQ(prefs->GetString(QStringLiteral("NotesHeader")),
            QStringLiteral("<Title> Notes by <Author> \u00A9 <Current Date> <Copyright>"));
  EXPECT_EQ(prefs->GetString(QStringLiteral("OutlineHProps")), QStringLiteral("1|10100000000001110000.000.00\u00AC"));

  Methods::setHFPrefs(false);
  EXPECT_EQ(prefs->GetString(QStringLiteral("ScriptHeader")), QStringLiteral("<Page>."));
  EXPECT_EQ(prefs->GetString(QStringLiteral("ScriptHProps")), QStringLiteral("1|00000000000021100000.000.00\u00AC"));
  EXPECT_EQ(script.header, QStringLiteral("untouched"));  // nothing applied to any editor
}

TEST(CreateStyle, OneDefaultRecordAtTheStartAndAtEveryReturn) {
  const QString r = QStringLiteral("|00000000000000100000.000.00\u00AC");
  struct {
    QString text;
    QString style;
  } cases[] = {
      {QString(), QString()},
      {QStringLiteral("ab\rcd"), "1" + r + "3" + r},
      {QStringLiteral("\rab"), "1" + r},
      {QStringLiteral("ab\r"), "1" + r + "3" + r},
      {QStringLiteral("a\r\rb"), "1" + r + "2" + r + "3" + r},
      // Characters, not bytes: "é" and "—" are one position each.
      {QStringLiteral("caf\u00E9\u2014x\ry"), "1" + r + "7" + r},
  };
  for (const auto& c : cases) EXPECT_EQ(Methods::createStyle(c.text), c.style) << c.text.toStdString();
}

TEST(DisplayFont, ANullPictureChoosesTheSystemFont) {
  QImage none;
  EXPECT_FALSE(Methods::displayFontTest(none));
  Methods::setDisplayFont();
  EXPECT_TRUE((Methods::DisplayTextFont == QStringLiteral("Arial") && Methods::DisplayTextSize == 12) ||
              (Methods::DisplayTextFont == QStringLiteral("System") && Methods::DisplayTextSize == 11));
}

}  // namespace
