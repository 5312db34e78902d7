// The RTF and HTML exports read by real readers: LibreOffice converts an RTF export to text,
// tidy checks every page of a split HTML export, and html5lib takes its text back out.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include "AssemblyTestSupport.h"
#include "app/UtilityText.h"
#include "output/OutputDocument.h"
#include "output/html/HTMLModule.h"
#include "output/layout/LayoutRun.h"
#include "output/rtf/RTFModule.h"

using namespace outputtest;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a tool; its exit code, or -1 when it did not run to its end.
int runTool(const QString& program, const QStringList& args, QByteArray* out = nullptr, int seconds = 180) {
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForStarted() || !p.waitForFinished(seconds * 1000)) {
    p.kill();
    p.waitForFinished();
    return -1;
  }
  if (out) *out = p.readAll();
  return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

QString normalized(const QString& text) { return text.simplified(); }

// User text a writer must carry through unchanged: markup, entities, braces, backslashes,
// control words and characters outside every Western code page.
const QString kUserText = QStringLiteral("Caf\u00e9 \u2014 \u201cquoted\u201d \u0100 \u4e2d \U0001F600 a < b & c "
                                         "<script>x</script> {\\b braces} \\par end");

TEST(RtfInLibreOffice, BodyAndTitlePageTextComeBackExactly) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  ASSERT_FALSE(soffice.isEmpty()) << "LibreOffice (libreoffice-writer-nogui) is a test package";
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());

  output::OutputDocument doc;
  const QString body = QStringLiteral("Bold start ") + kUserText + QChar(13) + QStringLiteral("Red line \u00e9t\u00e9");
  output::appendStyled(doc, body, styleRun(1, withStyle(elementFlags(0), true)) + styleRun(12, elementFlags(0)) +
                                      styleRun(int(kUserText.size()) + 12, elementFlags(0, 1)) +
                                      styleRun(int(kUserText.size()) + 13, withStyle(elementFlags(0), false, "255000000")));
  doc.propsCount = doc.lastIndex();
  RTFModule::RtfRun run;
  run.action = QStringLiteral("Script");
  run.text = &doc.text;
  run.props = &doc.props;
  run.page = {612, 792, 108, 72, 72, 72};
  run.hText = QStringLiteral("Header \u00e9 \\chpgn");
  run.hStyle = styleRun(1, elementFlags(0, 2));
  run.fText = QStringLiteral("Footer \u2014 draft");
  run.fStyle = styleRun(1, elementFlags(0, 1));
  run.tpText = T("HURRICANE \u201cII\u201d¶by Ann L\u00e9e \u0100");
  run.tpStyle = styleRun(1, withStyle(elementFlags(0, 1), true)) + styleRun(15, elementFlags(0, 1, 2));
  const QString rtf = RTFModule::buildRTF(run, true, true, true);
  const QString file = dir.filePath(QStringLiteral("export.rtf"));
  ASSERT_TRUE(writeFile(file, RTFModule::encodeDocument(rtf, 10000)));

  // The tables the writer wrote read back with the program's own reader.
  const QString written = UtilityModule::decodeBytes(readFile(file), QStringLiteral("macintosh"));
  const qsizetype fonts = written.indexOf(QLatin1String("{\\fonttbl"));
  const qsizetype colours = written.indexOf(QLatin1String("{\\colortbl"));
  ASSERT_GT(fonts, 0);
  ASSERT_GT(colours, fonts);
  RtfFont fontTable;
  EXPECT_TRUE(fontTable.parse(written.mid(fonts + 1)));
  ASSERT_EQ(fontTable.count(), 2);
  EXPECT_EQ(fontTable.name.at(1), QStringLiteral("Courier"));
  EXPECT_EQ(fontTable.id.at(2), 2);
  EXPECT_EQ(fontTable.family.at(1), QStringLiteral("fmodern"));
  RtfColor colourTable;
  colourTable.parse(written.mid(colours + 1));
  EXPECT_EQ(colourTable.getcolor(1), QColor(0, 0, 0));
  EXPECT_EQ(colourTable.getcolor(2), QColor(255, 0, 0));

  const QString profile = QUrl::fromLocalFile(dir.filePath(QStringLiteral("profile"))).toString();
  QByteArray log;
  const int code = runTool(soffice, {QStringLiteral("-env:UserInstallation=") + profile, QStringLiteral("--headless"),
                                     QStringLiteral("--convert-to"), QStringLiteral("txt:Text (encoded):UTF8"),
                                     QStringLiteral("--outdir"), dir.path(), file},
                           &log);
  ASSERT_EQ(code, 0) << log.toStdString();
  QString text = QString::fromUtf8(readFile(dir.filePath(QStringLiteral("export.txt"))));
  if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
  QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n")));
  while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  const QStringList expected = {QStringLiteral("HURRICANE \u201cII\u201d"), QStringLiteral("by Ann L\u00e9e \u0100"),
                                QStringLiteral("Bold start ") + kUserText, QStringLiteral("Red line \u00e9t\u00e9")};
  EXPECT_EQ(lines, expected) << text.toStdString();
}

class HtmlInCheckers : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    run.action = QStringLiteral("Outline");
    run.font = QStringLiteral("Times");
    run.options.set(QStringLiteral("html"));
    run.options.set(QStringLiteral("content"));
    run.text = &doc.text;
    run.props = &doc.props;
    run.nLines = &nLines;
    run.lineHeight = 12;
    run.exportFile = dir.filePath(QStringLiteral("Draft.html"));
    run.lastBreak = [this](int pos) { return output::layout::getLastBreak(doc.props, doc.propsCount, pos); };
    run.lsValue = [](int) { return 0; };
    run.padLine = [](const QString& t, int, int, int) { return t; };
  }
  void TearDown() override { HTMLModule::state().escapeDictBuilt = false; }
  // Paragraphs of user text, coloured and bold in turns, enough for four pages.
  QString exportText() {
    QString text, style;
    for (int k = 0; k < 300; ++k) {
      const int start = int(text.size()) + 1;
      style += styleRun(k == 0 ? 1 : start - 1, elementFlags(0, k % 3)) +
               styleRun(start, withStyle(elementFlags(0), k % 2 == 0, k % 3 == 0 ? "200010000" : "000000000"));
      text += QStringLiteral("%1 ").arg(k) + kUserText + QString(200, QLatin1Char('.')) + QChar(13);
    }
    text.chop(1);
    doc.reset();
    output::appendStyled(doc, text, style);
    doc.propsCount = doc.lastIndex();
    run.propsCount = doc.propsCount;
    output::layout::plainWrap(doc.text, nLines, run.lines);
    return text;
  }
  QStringList writePages() {
    QStringList files;
    const QStringList& pages = HTMLModule::state().htmlPages;
    for (int k = 1; k <= pages.size(); ++k) {
      const QString file = HTMLModule::pageFileName(run.exportFile, k);
      EXPECT_TRUE(writeFile(file, pages.at(k - 1).toUtf8()));
      files << file;
    }
    return files;
  }
  // The text of every page's content cell, joined.
  QString textOf(const QStringList& files) {
    const QString script = QStringLiteral(
        "import sys, html5lib\n"
        "out = []\n"
        "for name in sys.argv[1:]:\n"
        "    doc = html5lib.parse(open(name, 'rb').read(), treebuilder='etree', namespaceHTMLElements=False)\n"
        "    out.append(''.join(doc.find('.//td').itertext()))\n"
        "sys.stdout.buffer.write(' '.join(out).encode('utf-8'))\n");
    QByteArray out;
    EXPECT_EQ(runTool(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + files, &out), 0)
        << out.toStdString();
    return QString::fromUtf8(out);
  }
  QTemporaryDir dir;
  output::OutputDocument doc;
  QList<int> nLines;
  HTMLModule::HtmlRun run;
};

TEST_F(HtmlInCheckers, EveryPageIsHtmlAndGivesBackItsText) {
  for (const int codePage : {10000, 65001}) {
    run.codePage = codePage;  // the escape table on, then off
    HTMLModule::state().escapeDictBuilt = false;
    const QString text = exportText();
    HTMLModule::buildHTML(run, QStringLiteral("Title <with> & \"quotes\""));
    const QStringList files = writePages();
    ASSERT_GE(files.size(), 3) << codePage;
    for (const QString& file : files) {
      QByteArray log;
      // 0: clean, 1: warnings only (the inline tag order), 2: errors.
      const int code = runTool(QStringLiteral("tidy"), {QStringLiteral("-e"), QStringLiteral("-q"), file}, &log);
      EXPECT_GE(code, 0);
      EXPECT_LE(code, 1) << file.toStdString() << "\n" << log.toStdString();
    }
    EXPECT_EQ(normalized(textOf(files)), normalized(QString(text).replace(QChar(13), QLatin1Char(' ')))) << codePage;
    // Page 2 links the pages around it by their file names.
    const QString second = QString::fromUtf8(readFile(files.at(1)));
    EXPECT_TRUE(second.contains(QStringLiteral("<A HREF=\"Draft.html\">Previous</A>")));
    EXPECT_TRUE(second.contains(QStringLiteral("<A HREF=\"Draft3.html\">Next</A>")));
    for (const QString& file : files) QFile::remove(file);
  }
}

}  // namespace
