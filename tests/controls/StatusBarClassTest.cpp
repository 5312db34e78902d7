// The status bar control: sections, labels, progress, hover messages and clicks.
#include <QTest>
#include <gtest/gtest.h>

#include "app/App.h"
#include "app/Methods.h"
#include "controls/PagePanel.h"
#include "controls/StatusBarClass.h"
#include "mainwindow/OutlineWindow.h"

namespace {

void moveTo(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

void add(StatusBarClass& bar, const QString& label, int position, int width, bool resize = false,
         bool fit = false, bool clickable = false, const QString& tag = {}) {
  bar.addSection(label, position, width, resize, fit, clickable, tag, false, {}, {}, clickable);
}

TEST(StatusBarControl, SectionsAppendUntilTheirSlotExistsThenOverwrite) {
  StatusBarClass bar;
  bar.resize(800, 22);
  add(bar, QStringLiteral("a"), 2, 100);  // slot beyond the count: appended as the first
  add(bar, QStringLiteral("b"), 2, 60);
  EXPECT_EQ(bar.sectionCount(), 2);
  add(bar, QStringLiteral("c"), 1, 70);
  EXPECT_EQ(bar.sectionCount(), 2);
  EXPECT_EQ(bar.section(1).label, QStringLiteral("c"));
  EXPECT_EQ(bar.section(1).width, 70);
  EXPECT_EQ(bar.sectionLeft(1), 730);
  EXPECT_EQ(bar.sectionLeft(2), 670);

  bar.setLabel(QStringLiteral("general"), 0);
  bar.setLabel(QStringLiteral("second"), 2);
  bar.setLabel(QStringLiteral("nowhere"), 3);
  bar.setLabel(QStringLiteral("nowhere"), -1);
  EXPECT_EQ(bar.label(), QStringLiteral("general"));
  EXPECT_EQ(bar.section(2).label, QStringLiteral("second"));

  bar.resetSections(true);
  EXPECT_EQ(bar.sectionCount(), 0);
  EXPECT_EQ(bar.label(), QStringLiteral("general"));
}

TEST(StatusBarControl, ResizingSectionsFitLongLabelsAndReturnToTheirStartWidth) {
  StatusBarClass bar;
  bar.resize(1000, 22);
  const QString longText = QStringLiteral("[Tab] Parenthetical  [Return] Dialogue with more words");
  add(bar, longText, 1, 100, true, true);
  const int fitted = bar.section(1).width;
  EXPECT_GT(fitted, 100);
  add(bar, longText, 2, 100, true, false);
  EXPECT_GT(bar.section(2).width, 100);
  bar.setLabel(QStringLiteral("x"), 1);
  EXPECT_EQ(bar.section(1).width, 100);
  add(bar, longText, 3, 100, false, false);
  EXPECT_EQ(bar.section(3).width, 100);  // fixed width
}

TEST(StatusBarControl, ProgressValueStaysWithinTheMaximum) {
  StatusBarClass bar;
  bar.reset();
  EXPECT_TRUE(bar.ProgressActive);
  bar.setMaximum(1000);
  bar.setValue(400);
  bar.setValue(5000);
  EXPECT_EQ(bar.value(), 1000);
  bar.setValue(-3);
  EXPECT_EQ(bar.value(), -3);
  bar.setLabel(QStringLiteral("done"), 0);
  EXPECT_FALSE(bar.ProgressActive);
  bar.setMaximum(0);
  bar.setValue(5);
  EXPECT_EQ(bar.value(), 0);
  bar.repaint();  // a zero maximum draws without dividing by it
}

TEST(StatusBarControl, HelpTagsAreRaisedOncePerClickableSectionEnteredAndEndOnce) {
  StatusBarClass bar;
  bar.resize(800, 22);
  add(bar, QStringLiteral("100%"), 1, 60, false, false, true, QStringLiteral("Change Zoom"));
  add(bar, QStringLiteral("Dialogue"), 2, 115, false, false, true, QStringLiteral("Change Element"));
  add(bar, QStringLiteral("Page 1"), 3, 115);
  auto over = [&bar](int section) { return QPoint(bar.sectionLeft(section) + 20, bar.height() / 2); };
  auto leave = [&bar] {
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(&bar, &event);
  };

  // Without a host nothing is raised and nothing breaks.
  moveTo(&bar, over(1));
  moveTo(&bar, over(3));
  leave();

  QStringList events;
  bar.HelpTagText = [&](StatusBarClass* from, const QString& text) {
    EXPECT_EQ(from, &bar);
    events << text;
  };
  bar.HelpTagEnd = [&](StatusBarClass* from) {
    EXPECT_EQ(from, &bar);
    events << QStringLiteral("end");
  };
  moveTo(&bar, over(1));
  moveTo(&bar, over(1));
  moveTo(&bar, over(2));  // straight onto the next: its tag replaces the first
  moveTo(&bar, over(3));
  moveTo(&bar, over(3));
  leave();  // no message shows: nothing to end
  moveTo(&bar, over(1));
  leave();
  EXPECT_EQ(events, (QStringList{QStringLiteral("Change Zoom"), QStringLiteral("Change Element"), QStringLiteral("end"),
                                 QStringLiteral("Change Zoom"), QStringLiteral("end")}));

  // The progress display takes no hover.
  events.clear();
  bar.reset();
  moveTo(&bar, over(2));
  EXPECT_TRUE(events.isEmpty());
}

TEST(StatusBarControl, HoverShowsTheHelpTagAndLeavingRebuilds) {
  App* app = App::instance();
  app->mPrefs = app->MakePreferences();
  OutlineWindow* main = OutlineWindow::instance();
  main->resize(900, 500);
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
  main->TabsPanel()->setValue(4);  // Title Page: a label the rebuild always sets
  StatusBarClass* bar = main->StatusBar();
  bar->resetSections(false);
  bar->setLabel(QStringLiteral("Title Page"), 0);
  add(*bar, QStringLiteral("100%"), 1, 60, false, false, true, QStringLiteral("Change Zoom"));
  add(*bar, QStringLiteral("Page 1"), 2, 115);

  QString clickedLabel, clickedTag;
  bar->MouseClick = [&](StatusBarClass*, const QString& label, const QString& tag) {
    clickedLabel = label;
    clickedTag = tag;
  };
  const QPoint overZoom(bar->sectionLeft(1) + 20, bar->height() / 2);
  moveTo(bar, overZoom);
  EXPECT_EQ(bar->label(), QStringLiteral("Change Zoom"));
  QTest::mouseClick(bar, Qt::LeftButton, {}, overZoom);
  EXPECT_EQ(clickedLabel, QStringLiteral("100%"));
  EXPECT_EQ(clickedTag, QStringLiteral("Change Zoom"));

  // Over a plain section: the bar rebuilds for the view.
  moveTo(bar, QPoint(bar->sectionLeft(2) + 20, bar->height() / 2));
  EXPECT_EQ(bar->label(), QStringLiteral("Title Page"));

  clickedTag.clear();
  QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(5, bar->height() / 2));
  EXPECT_TRUE(clickedTag.isEmpty());
  main->hide();
}

}  // namespace
