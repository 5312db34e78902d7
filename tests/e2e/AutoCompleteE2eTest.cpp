// Completion on the real program with real keys: a scene heading typed once completes the next
// time from its first letters; Tab takes the location and offers the times, Return takes the time
// and starts the Action that follows. The picture with the suggestion and its popup is kept for
// people to look at, and the saved file holds both headings whole.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <iostream>

#include "../project/ProjectTestSupport.h"
#include "E2eProject.h"
#include "E2eSupport.h"
#include "project/ProjectReader.h"

namespace {

TEST(AutoCompleteE2e, ALearnedHeadingCompletesWithTabAndReturn) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  const QString window = session.startScript(
      {QStringLiteral("INT. KITCHEN - DAY"), QStringLiteral("Mary waits."), QStringLiteral("INT. KIT")});
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();

  const QString file = QDir(e2e::outputFolder()).filePath(QStringLiteral("autocomplete-heading.png"));
  ASSERT_TRUE(session.screenshot(file));
  std::cout << "The suggestion and its popup: " << file.toStdString() << std::endl;

  session.key(QStringLiteral("Tab"));
  session.key(QStringLiteral("Return"));
  session.type(QStringLiteral("She sits."));
  session.settle(300);
  const QString saved = session.saveAs(QStringLiteral("Kitchen"));
  ASSERT_TRUE(QFileInfo(saved).isFile()) << session.output().toStdString();
  session.key(QStringLiteral("ctrl+q"));
  ASSERT_TRUE(session.waitForExit()) << "Ctrl+Q did not end the program";

  const QStringList expected = {QStringLiteral("1:INT. KITCHEN - DAY"), QStringLiteral("2:Mary waits."),
                                QStringLiteral("1:INT. KITCHEN - DAY"), QStringLiteral("2:She sits.")};
  EXPECT_EQ(e2e::scriptOf(saved, true), expected);
}

}  // namespace
