// The program as a new user meets it: started from a shell on a fresh account.
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "E2eSupport.h"

namespace {

TEST(StartE2e, AFreshAccountGetsTheMainWindowAndItsFolders) {
  e2e::Session session;
  ASSERT_TRUE(session.ready()) << session.why().toStdString();
  ASSERT_TRUE(session.launch());
  const QString window = session.waitForWindow(QStringLiteral("^Tellwick - "));
  ASSERT_FALSE(window.isEmpty()) << session.output().toStdString();
  EXPECT_EQ(session.title(window), QStringLiteral("Tellwick - Untitled Project"));
  const QRect frame = session.geometry(window);
  EXPECT_GE(frame.width(), 780);
  EXPECT_GE(frame.height(), 525);
  EXPECT_TRUE(QFileInfo(session.projectsFolder()).isDir());
  EXPECT_TRUE(session.running());
}

}  // namespace
