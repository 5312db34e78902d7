// The clipboard on the real program under X: what another program receives from Copy (read with
// xclip), and a screenplay copied in another program pasted into the Script view as paragraphs of
// their elements, saved and read back.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include "../project/ProjectTestSupport.h"
#include "E2eProject.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"

namespace {

// xclip on the session's display: the clipboard's text out, or text in.
QString clipboardOut(e2e::Session& session) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), session.display());
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
  if (!p.waitForFinished(5000)) return QStringLiteral("<xclip hung>");
  return QString::fromUtf8(p.readAllStandardOutput());
}

void clipboardIn(e2e::Session& session, const QString& text) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), session.display());
  p.setProcessEnvironment(env);
  // xclip stays to serve the selection until another program takes it; it is not waited for.
  p.setProgram(QStringLiteral("sh"));
  p.setArguments({QStringLiteral("-c"), QStringLiteral("printf '%s' \"$0\" | xclip -i -selection clipboard"), text});
  p.startDetached();
}

}  // namespace

TEST(ClipboardE2e, OtherProgramsReceiveTheCopyAndAScreenplayPastesAsElements) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startScript(
      {QStringLiteral("INT. KITCHEN - NIGHT"), QStringLiteral("Mary pours coffee.")});
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+a"));
  session.key(QStringLiteral("ctrl+c"));
  session.settle(500);
  // A copy from a screenplay carries its first paragraph's break in front, as the styled
  // clipboard does, so that the program's own paste knows it again.
  EXPECT_EQ(clipboardOut(session), QStringLiteral("\nINT. KITCHEN - NIGHT\nMary pours coffee."));

  // A screenplay from another program, with line feeds, pasted at the end of the script.
  const QString screenplay = QStringLiteral("JOHN\n(quietly)\nI never said that.\n\nCUT TO:\n");
  clipboardIn(session, screenplay);
  for (int i = 0; i < 50 && clipboardOut(session) != screenplay; ++i) session.settle(100);
  ASSERT_EQ(clipboardOut(session), screenplay) << "xclip did not take the clipboard";
  session.key(QStringLiteral("ctrl+End"));
  session.key(QStringLiteral("Return"));
  session.key(QStringLiteral("ctrl+v"));
  session.settle(700);
  QDir().mkpath(QStringLiteral("e2e-shots"));
  EXPECT_TRUE(session.screenshot(QDir::current().filePath(QStringLiteral("e2e-shots/paste-as-script.png"))));

  const QString file = session.saveAs(QStringLiteral("Pasted"));
  ASSERT_TRUE(QFileInfo(file).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";
  const QStringList script = e2e::scriptOf(file, true);
  EXPECT_EQ(script.mid(0, 2), (QStringList{"1:INT. KITCHEN - NIGHT", "2:Mary pours coffee."}));
  EXPECT_EQ(script.mid(2), (QStringList{"3:JOHN", "4:(quietly)", "5:I never said that.", "6:CUT TO:"}));
}
