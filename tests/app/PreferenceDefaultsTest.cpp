// Every preference the program starts with, in the order the preference file lists them.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "platform/System.h"

namespace {

// key = stored default, one per line, in order.
const char* const kDefaults = R"(SplitterPos=257
SplitterDocked=0
OutlineHFDefaultMargins=1
NotesHFDefaultMargins=1
winSettings=-1:-1:780:525
maximized=0
ResetElementStyle=1
ImportSlug=0
HighlightColor=253,227,192
AutoFind=1
AutoSave=1
autoBackup=1
askAutoSave=1
AutoSaveIndex=1
Tips=1
SmartReplace=1
Overtype=1
Tip#=0
liveSpell=1
PlaySound=1
contentIcons=1
titleSlug=0
scriptPaste=1
retainFormat=1
checkUpdate=1
updateChecked=
FullScriptMode=0
SlugAnimation=1
EmptyStepHighlight=1
ShowStepMarker=0
slugAnimationSpeed=9
autoCapitalize=1
autoCapitalizeException=1
IgnoreUKVariations=1
OpenLastProject=1
UseDefaultSystemFont=1
Version=@VERSION@
OutlineFont=Arial
ScriptFont=Courier
NotesFont=Arial
GlossaryFont=Arial
ScratchPadFont=Arial
DSFont=Arial
OutlineFontSize=12
ScriptFontSize=12
NotesFontSize=12
GlossaryFontSize=12
ScratchPadFontSize=12
ScriptShowHeader=1
ScriptShowFooter=0
OutlineHeader=<Title> by <Author> © <Current Date> <Copyright>
OutlineFooter=
ScriptHeader=<Page>.
ScriptFooter=
NotesHeader=<Title> Notes by <Author> © <Current Date> <Copyright>
NotesFooter=
OutlineHProps=1|10100000000001110000.000.00¬
OutlineFProps=
ScriptHProps=1|00000000000021100000.000.00¬
ScriptFProps=
NotesHProps=1|10100000000001110000.000.00¬
NotesFProps=
OutlineHLM=54
OutlineFLM=54
OutlineHRM=54
OutlineFRM=54
ScriptHLM=90
ScriptFLM=90
ScriptHRM=54
ScriptFRM=54
NotesHLM=54
NotesFLM=54
NotesHRM=54
NotesFRM=54
OutlineHFontSize=12
OutlineFFontSize=12
ScriptHFontSize=12
ScriptFFontSize=12
NotesHFontSize=12
NotesFFontSize=12
ScriptHOnFirstPage=0
ScriptFOnFirstPage=0
ScriptHFirstPage=1
ResetHeaders=1
ResetPageBreaks=1
SmartBreaks=1
DialogueBottom=1
DialogueTop=1
SceneBottom=1
SceneTop=1
SceneContinueds=1
DBottomLabel=(MORE)
DTopLabel=(cont'd)
SBottomLabel=(CONTINUED)
STopLabel=CONTINUED:
USLetter=1
TM=0.88
BM=0.88
LM=0.75
RM=0.75
ResetMargins=1
ResetElements=1
ShowPageBreak=1
PageView=1
ScriptMode=1
OutlineZoom=100%
ScriptZoom=100%
NotesZoom=100%
GlossaryZoom=100%
TitlePageZoom=100%
ScratchPadZoom=100%
ScratchPadScriptZoom=100%
ShowRuler=1
GeneralLM=1.25
SlugLM=1.25
ActionLM=1.25
CharacterLM=3.50
ParentheticalLM=3.00
DialogueLM=2.50
TransitionLM=3.75
ShotLM=1.25
GeneralRM=1.13
SlugRM=1.13
ActionRM=1.13
CharacterRM=1.13
ParentheticalRM=3.25
DialogueRM=2.25
TransitionRM=1.13
ShotRM=1.13
GeneralReturn=0
SlugReturn=2
ActionReturn=2
CharacterReturn=5
ParentheticalReturn=5
DialogueReturn=2
TransitionReturn=1
ShotReturn=2
GeneralSB=0
SlugSB=1
ActionSB=1
CharacterSB=1
ParentheticalSB=0
DialogueSB=0
TransitionSB=1
ShotSB=1
GeneralLS=0
SlugLS=0
ActionLS=0
CharacterLS=0
ParentheticalLS=0
DialogueLS=0
TransitionLS=0
ShotLS=0
GeneralAlignment=0
SlugAlignment=0
ActionAlignment=0
CharacterAlignment=0
ParentheticalAlignment=0
DialogueAlignment=0
TransitionAlignment=2
ShotAlignment=0
GeneralSK=0
SlugSK=1
ActionSK=2
CharacterSK=3
ParentheticalSK=4
DialogueSK=5
TransitionSK=6
ShotSK=7
ACSlug=1
ACExtension=1
ACTransition=1
ACCharacter=1
ACSeparator=1
ACWindow=1
ACColor=128,128,128
ACGuessCharacter=1
TitleAC=1
TitleACWindow=1
MaxRecents=4
RecentlyOpened(1)=
RecentlyOpened(2)=
RecentlyOpened(3)=
RecentlyOpened(4)=
RecentlyOpened(5)=
RecentlyOpened(6)=
RecentlyOpened(7)=
RecentlyOpened(8)=
RecentlyOpened(9)=
RecentlyOpened(10)=
SaveToDirectory=
BackupDirectory=
ExportOutline=100010001101000101
launchExport=1
splitHTML=1
ExportColor=0,0,0
ExportEncoding=10000
PlainTextEncoding=0
PrintOutline=100110100010
PrintColor=0,0,0
UpdateURL=
FilePassword=4711
SpellingKey=3158)";

QList<QPair<QString, QString>> expectedDefaults() {
  QList<QPair<QString, QString>> out;
  for (const QString& line : QString::fromUtf8(kDefaults).split(QLatin1Char('\n'))) {
    const int eq = line.indexOf(QLatin1Char('='));
    QString value = line.mid(eq + 1);
    value.replace(QStringLiteral("@VERSION@"), platform::versionText());
    out.append({line.left(eq), value});
  }
  return out;
}

class Defaults : public ::testing::Test {
 protected:
  testsupport::TempFolders folders;
};

}  // namespace

TEST_F(Defaults, EveryKeyInItsOrderWithItsDefault) {
  auto prefs = App::instance()->MakePreferences();
  const auto expected = expectedDefaults();
  struct Peek : PrefContainer {
    using PrefContainer::GetNthName;
    using PrefContainer::GetNthValue;
    using PrefContainer::NumPrefs;
  };
  const Peek& peek = static_cast<const Peek&>(*prefs);
  ASSERT_EQ(peek.NumPrefs(), expected.size());
  for (int i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(peek.GetNthName(i), expected[i].first) << "position " << i;
    EXPECT_EQ(peek.GetNthValue(i), expected[i].second) << expected[i].first.toStdString();
  }
  EXPECT_EQ(prefs->GetPrefFileName(), QStringLiteral("Prefs"));
  // The window geometry is found whatever the case of its name.
  EXPECT_EQ(prefs->GetString(QStringLiteral("winsettings")), QStringLiteral("-1:-1:780:525"));
  EXPECT_EQ(prefs->GetColor(QStringLiteral("HighlightColor")), QColor(253, 227, 192));
}

TEST_F(Defaults, EveryDefaultSurvivesTheFileUnchanged) {
  auto written = App::instance()->MakePreferences();
  ASSERT_TRUE(written->Write());
  QFile file(Methods::PreferenceFile);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray first = file.readAll();
  file.close();

  auto read = App::instance()->MakePreferences();
  for (const auto& [key, value] : expectedDefaults()) read->PutString(key, QStringLiteral("changed"));
  read->Read();
  for (const auto& [key, value] : expectedDefaults()) EXPECT_EQ(read->GetString(key), value) << key.toStdString();
  ASSERT_TRUE(read->Write());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), first);
  EXPECT_TRUE(first.contains("OutlineHeader = <Title>%20by%20<Author>%20\xC2\xA9%20<Current%20Date>%20<Copyright>\n"));
}

TEST(FontList, SkipsOddNamesAndFindsTheStandardFonts) {
  App::BuildFontList({QStringLiteral("Times Roman"), QStringLiteral("@Hidden"), QStringLiteral("Courier"),
                      QStringLiteral("3Dumb"), QStringLiteral("Arial"), QStringLiteral("Times New Roman"),
                      QStringLiteral("Courier New"), QStringLiteral("System")});
  EXPECT_EQ(Methods::FontsArray, QStringList({QStringLiteral("Arial"), QStringLiteral("Courier"),
                                              QStringLiteral("Courier New"), QStringLiteral("System"),
                                              QStringLiteral("Times New Roman"), QStringLiteral("Times Roman")}));
  EXPECT_EQ(Methods::ArialIndex, 0);
  EXPECT_EQ(Methods::CourierIndex, 1);
  EXPECT_EQ(Methods::CourierNewIndex, 2);
  EXPECT_EQ(Methods::SystemIndex, 3);
  EXPECT_EQ(Methods::TimesIndex, 5);  // the later of the two Times fonts

  App::BuildFontList({QStringLiteral("DejaVu Sans")});
  EXPECT_EQ(Methods::FontsArray.size(), 1);
  for (int index : {Methods::ArialIndex, Methods::TimesIndex, Methods::SystemIndex, Methods::CourierIndex,
                    Methods::CourierNewIndex})
    EXPECT_EQ(index, -1);
}
