// Numbers in a project's sections that are huge, negative, not finite or no numbers at all: both
// readers open the project with the settings' defaults in their place, store no such value in
// the preferences, and lay the script out with sane margins.
#include "ProjectTestSupport.h"
#include "platform/Cipher.h"
#include "project/Frambrook.h"
#include "project/ProjectFile.h"
#include "project/ProjectReader.h"
#include "project/ProjectSections.h"

namespace {

using namespace projecttest;
const char* const kBadNumbers[] = {"1e10", "-1e10", "nan", "inf", "10000000000", "-99999999999", "1e400"};

// The element section of the default settings.
const QString kDefaultElements = QStringLiteral(
    "0\t0\t0\t0\t0\t1.25\t1.13\t"
    "0\t0\t1\t2\t1\t1.25\t1.13\t"
    "0\t0\t1\t2\t2\t1.25\t1.13\t"
    "0\t0\t1\t5\t3\t3.50\t1.13\t"
    "0\t0\t0\t5\t4\t3.00\t3.25\t"
    "0\t0\t0\t2\t5\t2.50\t2.25\t"
    "2\t0\t1\t1\t6\t3.75\t1.13\t"
    "0\t0\t1\t2\t7\t1.25\t1.13\t");

// Fields (1-based) of a section text replaced by `value`.
QString withFields(const QString& section, std::initializer_list<int> fields, const QString& value) {
  QStringList f = section.split(QLatin1Char('\t'));
  for (int k : fields) {
    while (f.size() < k) f.append(QString());
    f[k - 1] = value;
  }
  return f.join(QLatin1Char('\t'));
}

QByteArray frame(const QByteArray& text) {
  QByteArray out(4, 0);
  const quint32 n = quint32(text.size());
  out[0] = char(n >> 24), out[1] = char(n >> 16), out[2] = char(n >> 8), out[3] = char(n);
  return out + text;
}

class FileNumbers : public ProjectTest {
 protected:
  // One step whose script holds a paragraph of every element.
  static void fill(Project& p) {
    const QString script = QStringLiteral("General\rINT. ROOM - DAY\rAction.\rANNA\r(softly)\rHello.\rCUT TO:\rCLOSE ON cup");
    QString style;
    int at = 1, element = 0;
    for (const QString& paragraph : script.split(QLatin1Char('\r'))) {
      style += QStringLiteral("%1|000000000000%2100000.000.00\u00AC").arg(at).arg(element++);
      at += int(paragraph.size()) + 1;
    }
    p.script->ScriptFormat = true;
    p.script->setTextAndStyle(script, style);
    p.outline->AddRow(QStringLiteral("1."));
    p.outline->setCell(0, 6, script);
    p.outline->setCell(0, 7, p.script->getStyle());
    p.outline->setListIndex(0);
    p.v.ActiveField = 3;
  }

  // The settings a file must not be able to keep: in range, but not the defaults.
  void otherSettings() {
    for (int e = 0; e < 8; ++e) {
      const QString prefix = CanvasField::elementPrefix(e);
      prefs().PutString(prefix + QStringLiteral("LM"), QStringLiteral("2.00"));
      prefs().PutString(prefix + QStringLiteral("RM"), QStringLiteral("2.00"));
    }
    prefs().PutString(QStringLiteral("LM"), QStringLiteral("1.50"));
    prefs().PutInteger(QStringLiteral("ScriptHFontSize"), 20);
  }

  // The sections of a project file, `edit` applied, opened into q.
  void openProject(Project& q, const std::function<void(QStringList&)>& edit) {
    Project p;
    fill(p);
    QStringList s = ProjectReader::sections(p.v);
    edit(s);
    otherSettings();
    const QByteArray bytes = ProjectFile::makeFile(s, ProjectFile::filePassword(), ProjectFile::programVersion());
    ASSERT_EQ(ProjectReader::openBytes(bytes, QStringLiteral("Menu"), q.v), ProjectReader::Result::Opened);
    EXPECT_TRUE(messages.isEmpty()) << details.join(QLatin1Char('\n')).toStdString();
  }
  // The same through the Frambrook reader, on that format's sections.
  void openFrambrook(Project& q, const std::function<void(QStringList&)>& edit) {
    Project p;
    fill(p);
    QStringList s = Frambrook::sections(p.v);
    edit(s);
    otherSettings();
    const QByteArray sep = ProjectFile::kSeparator.toLatin1();
    const QByteArray text = Frambrook::kHeader.toLatin1() + sep + Frambrook::kRefusedVersions.toLatin1() + sep +
                            platform::Encrypt(s.join(ProjectFile::kSeparator).toUtf8(), ProjectFile::filePassword(), 0);
    ASSERT_EQ(Frambrook::openBytes(frame(text), QStringLiteral("Numbers.fbo"), q.v), ProjectReader::Result::Opened);
    EXPECT_TRUE(messages.isEmpty()) << details.join(QLatin1Char('\n')).toStdString();
  }

  // The script editor took the default element table and laid its step out.
  void expectDefaultElements(const Project& q) {
    EXPECT_EQ(Methods::getElementData(), kDefaultElements);
    EXPECT_EQ(q.script->elementDict.value(QStringLiteral("DialogueLM")).toString(), QStringLiteral("2.50"));
    EXPECT_EQ(q.script->elementDict.value(QStringLiteral("ShotRM")).toString(), QStringLiteral("1.13"));
    EXPECT_TRUE(q.script->Text.startsWith(QStringLiteral("General\r")));
    EXPECT_GE(q.script->lines, 8);
  }
};

TEST_F(FileNumbers, ElementMarginsOutsideTheirRangeOpenWithTheDefaults) {
  std::initializer_list<int> margins = {6, 7, 13, 14, 20, 21, 27, 28, 34, 35, 41, 42, 48, 49, 55, 56};
  for (const char* bad : kBadNumbers) {
    SCOPED_TRACE(bad);
    const QString value = QString::fromLatin1(bad);
    {
      Project q;
      openProject(q, [&](QStringList& s) { s[9] = withFields(s[9], margins, value); });
      expectDefaultElements(q);
    }
    {
      Project q;
      openFrambrook(q, [&](QStringList& s) { s[12] = withFields(s[12], margins, value); });
      expectDefaultElements(q);
    }
  }
}

TEST_F(FileNumbers, EveryOtherNumberOutsideItsRangeTakesItsDefault) {
  for (const char* bad : kBadNumbers) {
    SCOPED_TRACE(bad);
    const QString value = QString::fromLatin1(bad);
    auto expectDefaults = [&](const Project& q) {
      // Element codes, page layout, headers and footers, the title page.
      EXPECT_EQ(Methods::getElementData(), kDefaultElements);
      EXPECT_EQ(Methods::getLayoutData(), QStringLiteral("0.88\t0.88\t0.75\t0.75\t1\t"));
      EXPECT_EQ(q.script->LeftMargin, 54);
      EXPECT_EQ(q.script->TopMargin, 63);
      EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHFontSize")), 12);
      EXPECT_EQ(prefs().GetInteger(QStringLiteral("OutlineFFontSize")), 12);
      EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHLM")), 90);
      EXPECT_EQ(prefs().GetInteger(QStringLiteral("NotesFRM")), 54);
      EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHFirstPage")), 1);
      EXPECT_EQ(q.script->HFontSize, 12);
      EXPECT_EQ(q.script->HLM, 90);
      EXPECT_EQ(q.script->HAlignment, 2);
      EXPECT_EQ(q.script->FAlignment, 0);
      EXPECT_EQ(q.tp->LeftMargin, 54);
      EXPECT_EQ(q.tp->BottomMargin, 63);
      EXPECT_EQ(q.tp->TextSize, 12);
      // Font sizes.
      EXPECT_EQ(q.title->TextSize, 12);
      EXPECT_EQ(q.script->TextSize, 12);
      EXPECT_EQ(q.notes->TextSize, 12);
      EXPECT_GE(q.script->lines, 8);
    };
    {
      Project q;
      openProject(q, [&](QStringList& s) {
        s[7] = withFields(s[7], {4, 5, 6, 7, 8}, value);                  // title page size and margins
        s[9] = withFields(s[9], {1, 2, 3, 4, 5, 8, 15, 22, 29, 36, 43, 50}, value);  // element codes
        s[10] = withFields(s[10], {13, 14, 15, 16, 17, 18, 19, 23, 30, 31, 32, 41}, value);  // headers and footers
        s[12] = withFields(s[12], {1, 2, 3, 4}, value);                    // page margins
        s[14] = withFields(s[14], {1, 2, 3, 4, 5, 6, 7, 17, 18}, value + QLatin1Char('%'));  // zooms
        s[15] = withFields(s[15], {7, 8, 9, 10, 11, 12}, value);           // font sizes
      });
      expectDefaults(q);
      for (const CanvasField* e : {q.title.get(), q.script.get(), q.notes.get(), q.glossaryField.get(), q.tp.get()})
        EXPECT_FLOAT_EQ(e->Zoom, 1.0f);
      EXPECT_EQ(q.v.ScratchPadFontSize, 12);
      EXPECT_EQ(q.v.ScratchPadScriptFontSize, 12);
      EXPECT_FLOAT_EQ(q.script->sceneNumberLM, 54);
    }
    {
      Project q;
      openFrambrook(q, [&](QStringList& s) {
        s[11] = withFields(s[11], {4, 5, 6, 7, 8}, value);
        s[12] = withFields(s[12], {1, 2, 3, 4, 5, 8, 15, 22, 29, 36, 43, 50}, value);
        s[13] = withFields(s[13], {13, 14, 15, 16, 17, 18, 19, 23, 30, 31, 32, 41}, value);
        s[15] = withFields(s[15], {1, 2, 3, 4}, value);
        s[17] = withFields(s[17], {13, 14}, value);  // scene-number margins
        s[18] = withFields(s[18], {5, 6, 7}, value);
      });
      expectDefaults(q);
      EXPECT_FLOAT_EQ(q.script->sceneNumberLM, 54);
      EXPECT_FLOAT_EQ(q.script->sceneNumberRM, 54);
    }
  }
}

TEST_F(FileNumbers, NumbersInsideTheirRangeAreKept) {
  Project q;
  openProject(q, [&](QStringList& s) {
    s[9] = withFields(s[9], {1, 6, 7, 54}, QStringLiteral("3"));  // General justified, 3 inch margins, Shot key 3
    s[9] = withFields(s[9], {13}, QStringLiteral("0.875"));
    s[12] = withFields(s[12], {3}, QStringLiteral("2.5"));
    s[10] = withFields(s[10], {15}, QStringLiteral("24"));
  });
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("GeneralAlignment")), 3);
  EXPECT_EQ(prefs().GetString(QStringLiteral("GeneralLM")), QStringLiteral("3"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("SlugLM")), QStringLiteral("0.875"));
  EXPECT_EQ(prefs().GetInteger(QStringLiteral("ShotSK")), 3);
  EXPECT_EQ(prefs().GetString(QStringLiteral("LM")), QStringLiteral("2.5"));
  EXPECT_EQ(q.script->LeftMargin, 180);
  EXPECT_EQ(q.script->HFontSize, 24);
}

}  // namespace
