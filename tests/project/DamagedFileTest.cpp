// Damaged project files chosen through File > Open and Open Frambrook Project on the real main
// window: cut short, a piece shorter than its length word, another password, a body of nothing or
// of noise. Each is refused with its message naming the file, and the window keeps its project,
// title, file, recent files and unsaved state.
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QtEndian>

#include "ProjectTestSupport.h"
#include "TestSupport.h"
#include "app/RecentMenuItem.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Cipher.h"
#include "platform/FileDialogs.h"
#include "project/Frambrook.h"
#include "project/ProjectFile.h"
#include "project/ProjectReader.h"
#include "undo/SavePrompt.h"

namespace {

using namespace projecttest;

QByteArray readAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

QByteArray lengthWord(quint32 n) {
  QByteArray word(4, Qt::Uninitialized);
  qToBigEndian<quint32>(n, word.data());
  return word;
}

// Bytes that look like nothing: the same every run.
QByteArray noise(int size) {
  QByteArray out(size, Qt::Uninitialized);
  quint32 state = 2463534242u;
  for (char& c : out) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    c = char(state >> 24);
  }
  return out;
}

struct Damaged {
  QString name;
  QByteArray bytes;
  bool named = true;  // the explanation names the file (false: refused by its header before that)
};

// The damaged forms of a good file: cut at every twentieth and a few bytes in, its length word
// one larger than its bytes, written with another password, and the good envelope around an
// empty body and around noise.
QList<Damaged> damagedForms(const QByteArray& good, const QByteArray& otherPassword, const QByteArray& head,
                            const QString& extension) {
  QList<Damaged> out;
  for (int percent = 5; percent <= 95; percent += 5)
    out.append({QStringLiteral("cut-%1%2").arg(percent).arg(extension), good.left(good.size() * percent / 100)});
  for (int bytes : {1, 3, 4}) out.append({QStringLiteral("cut-at-%1%2").arg(bytes).arg(extension), good.left(bytes), false});
  out.append({QStringLiteral("cut-last-byte") + extension, good.left(good.size() - 1)});
  out.append({QStringLiteral("longer-length-word") + extension,
              lengthWord(qFromBigEndian<quint32>(good.constData()) + 1) + good.mid(4)});
  out.append({QStringLiteral("other-password") + extension, otherPassword});
  const QByteArray empty = head;
  out.append({QStringLiteral("empty-body") + extension, lengthWord(quint32(empty.size())) + empty});
  const QByteArray random = head + noise(6000).toBase64();
  out.append({QStringLiteral("random-body") + extension, lengthWord(quint32(random.size())) + random});
  return out;
}

using testsupport::whenModal;

class DamagedFiles : public ProjectTest {
 protected:
  void SetUp() override {
    ProjectTest::SetUp();
    testsupport::loadKnownFonts();
    folders = std::make_unique<testsupport::TempFolders>();
    App::instance()->mPrefs = App::instance()->MakePreferences();
    ASSERT_TRUE(Methods::setFolders());
    Methods::ProjectModified = false;
    Methods::Controls = true;
    qDeleteAll(Methods::Recents);
    Methods::Recents.clear();
    platform::openDialogHook = [this](const platform::FileDialogRequest&) { return openAnswer; };
    main = OutlineWindow::instance();
    main->setControls();
    main->NewFile();
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  }
  void TearDown() override {
    OutlineWindow::destroy();
    platform::openDialogHook = nullptr;
    qDeleteAll(Methods::Recents);
    Methods::Recents.clear();
    Methods::ProjectModified = false;
    Methods::Controls = false;
    folders.reset();
    ProjectTest::TearDown();
  }

  // Chooses the File menu's item and answers its Open dialog with `file`; the deferred opening runs.
  void openThroughMenu(const char* item, const QString& file) {
    QAction* chosen = nullptr;
    for (QAction* a : main->FileMenu()->actions())
      if (a->objectName() == QLatin1String(item)) chosen = a;
    ASSERT_NE(chosen, nullptr) << item;
    openAnswer = file;
    chosen->trigger();
    for (int i = 0; i < 20 && !main->pendingActions().isEmpty(); ++i) QTest::qWait(5);
    QApplication::processEvents();
  }

  // Everything of the window that a refused file must leave as it was.
  struct Window {
    QStringList rows;
    QString title, document, titleField, scriptText;
    QStringList recents;
    bool modified = false;
  };
  static void expectSame(const Window& a, const Window& b) {
    ASSERT_EQ(a.rows.size(), b.rows.size());
    for (int r = 0; r < a.rows.size(); ++r)
      if (a.rows.at(r) != b.rows.at(r)) {
        EXPECT_EQ(a.rows.at(r), b.rows.at(r)) << "row " << r;
        break;
      }
    EXPECT_EQ(a.title, b.title);
    EXPECT_EQ(a.document, b.document);
    EXPECT_EQ(a.titleField, b.titleField);
    EXPECT_EQ(a.scriptText, b.scriptText);
    EXPECT_EQ(a.recents, b.recents);
    EXPECT_EQ(a.modified, b.modified);
  }
  // Choosing Open first stores the editors into the selected step, as it does for any file.
  Window window() const {
    main->SaveData();
    Window w;
    auto* steps = static_cast<UndoableListbox*>(main->OutlineList());
    for (int r = 0; r < steps->ListCount(); ++r) w.rows << steps->rowCells(r).join(QLatin1Char('|'));
    w.title = main->windowTitle();
    w.document = main->Document;
    w.titleField = main->TitleField()->Text;
    w.scriptText = main->ScriptField()->Text;
    for (const RecentMenuItem* item : Methods::Recents) w.recents << item->SaveInfo;
    w.modified = Methods::ProjectModified;
    return w;
  }

  // A project of a hundred numbered steps with a title, an outline and script text each.
  void hundredSteps(Project& p) {
    for (int i = 1; i <= 100; ++i) {
      const int row = p.outline->AddRow(QStringLiteral("%1.").arg(i));
      p.outline->setCell(row, 1, QStringLiteral("INT. ROOM %1 - DAY").arg(i));
      p.outline->setCell(row, 3, QStringLiteral("Something happens in room %1.").arg(i));
      p.outline->setCell(row, 6, QStringLiteral("Action in room %1.").arg(i));
    }
    p.outline->setListIndex(0);
  }

  // Opens each damaged file and checks that it was refused and changed nothing.
  void expectEachRefused(const QList<Damaged>& files, const char* item, const QString& message,
                         const QString& explanationStart) {
    const Window before = window();
    for (const Damaged& d : files) {
      SCOPED_TRACE(d.name.toStdString());
      const QString path = dir.filePath(d.name);
      writeAll(path, d.bytes);
      messages.clear();
      details.clear();
      openThroughMenu(item, path);
      EXPECT_EQ(messages, QStringList{message});
      ASSERT_EQ(details.size(), 1);
      EXPECT_TRUE(details.at(0).startsWith(explanationStart)) << details.at(0).toStdString();
      if (d.named) {
        EXPECT_TRUE(details.at(0).contains(QStringLiteral("\u201C%1\u201D").arg(d.name))) << details.at(0).toStdString();
      }
      expectSame(window(), before);
      EXPECT_FALSE(Methods::ProcessingData);
      EXPECT_FALSE(Methods::loadingFile);
    }
  }

  std::unique_ptr<testsupport::TempFolders> folders;
  OutlineWindow* main = nullptr;
  QString openAnswer;
};

TEST_F(DamagedFiles, ProjectFilesThatAreDamagedAreRefusedAndChangeNothing) {
  const QString good = dir.filePath(QStringLiteral("Good.twk"));
  QString error;
  QByteArray otherPassword;
  {
    Project p;
    hundredSteps(p);
    ASSERT_TRUE(ProjectReader::write(good, p.v, &error)) << error.toStdString();
    otherPassword = ProjectFile::makeFile(ProjectReader::sections(p.v), QStringLiteral("1234"), ProjectFile::programVersion());
  }
  openThroughMenu("FileOpen", good);
  ASSERT_TRUE(messages.isEmpty()) << details.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(main->OutlineList()->ListCount(), 100);
  ASSERT_EQ(main->Document, good);

  const QByteArray sep = ProjectFile::kSeparator.toLatin1();
  const QByteArray head = ProjectFile::header(ProjectFile::programVersion()).toUtf8() + sep + sep;
  expectEachRefused(damagedForms(readAll(good), otherPassword, head, QStringLiteral(".twk")), "FileOpen",
                    ProjectFile::kNotProjectMessage, QString());

  // The good file itself, once the password setting no longer matches it.
  prefs().PutString(QStringLiteral("FilePassword"), QStringLiteral("0000"));
  messages.clear();
  details.clear();
  const Window before = window();
  openThroughMenu("FileOpen", good);
  EXPECT_EQ(messages, QStringList{ProjectFile::kNotProjectMessage});
  ASSERT_EQ(details.size(), 1);
  EXPECT_TRUE(details.at(0).contains(QStringLiteral("FilePassword")));
  expectSame(window(), before);

  // With the setting right again the file opens whole.
  prefs().PutString(QStringLiteral("FilePassword"), QString());
  messages.clear();
  openThroughMenu("FileOpen", good);
  EXPECT_TRUE(messages.isEmpty()) << details.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(main->OutlineList()->ListCount(), 100);
}

TEST_F(DamagedFiles, UnsavedWorkStaysUnsavedWhenTheFileChosenInsteadIsRefused) {
  const QString cut = dir.filePath(QStringLiteral("Half.twk"));
  {
    Project p;
    hundredSteps(p);
    const QByteArray whole =
        ProjectFile::makeFile(ProjectReader::sections(p.v), ProjectFile::filePassword(), ProjectFile::programVersion());
    writeAll(cut, whole.left(whole.size() / 2));
  }
  main->TitleField()->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  QTest::keyClicks(main->TitleField(), QStringLiteral("My scene"));
  ASSERT_TRUE(Methods::ProjectModified);
  whenModal([](QWidget* w) {
    auto* prompt = qobject_cast<SavePrompt*>(w);
    ASSERT_NE(prompt, nullptr);
    prompt->DontSave->click();
  });
  openThroughMenu("FileOpen", cut);
  EXPECT_EQ(messages, QStringList{ProjectFile::kNotProjectMessage});
  EXPECT_TRUE(Methods::ProjectModified);
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("My scene"));
  EXPECT_TRUE(main->Document.isEmpty());
  EXPECT_TRUE(Methods::Recents.isEmpty());
}

TEST_F(DamagedFiles, FrambrookFilesThatAreDamagedAreRefusedAndChangeNothing) {
  const QString good = dir.filePath(QStringLiteral("Good.fbo"));
  QString error;
  QByteArray otherPassword;
  {
    Project p;
    hundredSteps(p);
    ASSERT_TRUE(Frambrook::write(good, p.v, &error)) << error.toStdString();
    otherPassword = Frambrook::makeFile(p.v, QStringLiteral("1234"));
  }
  openThroughMenu("FileOpenFrambrookProject", good);
  ASSERT_TRUE(messages.isEmpty()) << details.join(QLatin1Char('\n')).toStdString();
  ASSERT_EQ(main->OutlineList()->ListCount(), 100);
  ASSERT_EQ(main->windowTitle().remove(QStringLiteral("[*]")), QStringLiteral("Tellwick - Good"));

  const QByteArray sep = ProjectFile::kSeparator.toLatin1();
  const QByteArray head = Frambrook::kHeader.toLatin1() + sep + Frambrook::kRefusedVersions.toLatin1() + sep;
  const QString notFrambrook = QStringLiteral("This is not a valid Frambrook document.");
  expectEachRefused(damagedForms(readAll(good), otherPassword, head, QStringLiteral(".fbo")), "FileOpenFrambrookProject",
                    QStringLiteral("Incompatible File."), notFrambrook);
}

}  // namespace
