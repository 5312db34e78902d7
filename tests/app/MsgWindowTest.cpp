// The message box driven step by step, as the update window drives it.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/MsgWindow.h"

namespace {

struct BoxScope {
  ~BoxScope() { MsgWindow::closeInstance(); }
};

TEST(MsgWindow, AFreshBoxHoldsTheLayout) {
  BoxScope scope;
  MsgWindow* box = MsgWindow::instance();
  EXPECT_EQ(box->size(), QSize(400, 147));
  EXPECT_EQ(box->windowTitle(), QStringLiteral("WindowTitle"));
  EXPECT_EQ(box->TitleText->text(), QStringLiteral("DialogTitle"));
  EXPECT_EQ(box->ExplanationText->text(), QStringLiteral("DialogExplanation"));
  EXPECT_EQ(box->Button1->text(), QStringLiteral("&OK"));
  EXPECT_EQ(box->Button2->text(), QStringLiteral("&Cancel"));
  EXPECT_FALSE(box->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_EQ(box->ButtonPressed, 0);
  EXPECT_EQ(box->icon, QString());
}

TEST(MsgWindow, OneButtonHidesOnlyTheSecondAndKeepsThePlaces) {
  struct Case {
    bool second;
  } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    BoxScope scope;
    MsgWindow* box = MsgWindow::instance();
    box->TitleText->setText(QStringLiteral("Short"));
    box->ExplanationText->setText(QStringLiteral("Two words."));
    if (!c.second) box->Button2->hide();
    box->show();
    QApplication::processEvents();
    EXPECT_EQ(box->width(), 400);
    EXPECT_EQ(box->height(), 110 + box->Button1->height() + 17);
    // Buttons may grow taller for the style's caption, never move.
    EXPECT_EQ(box->Button1->pos(), QPoint(290, 110));
    EXPECT_EQ(box->Button1->width(), 90);
    EXPECT_EQ(box->Button2->isVisible(), c.second);
    EXPECT_TRUE(box->Button1->isVisible());
    EXPECT_EQ(box->TitleText->geometry(), QRect(84, 14, 296, 20));
    EXPECT_EQ(box->ExplanationText->geometry(), QRect(84, 44, 296, 54));
    if (c.second) {
      EXPECT_EQ(box->Button2->pos(), QPoint(188, 110));
    }
  }
}

TEST(MsgWindow, ButtonsAndKeysSetButtonPressedAndHideTheBox) {
  struct Case {
    const char* name;
    bool second;
    std::function<void(MsgWindow*)> act;
    int pressed;     // -1: the box stays up
  } cases[] = {
      {"Button2", true, [](MsgWindow* b) { QTest::mouseClick(b->Button2, Qt::LeftButton); }, 1},
      {"Button1", true, [](MsgWindow* b) { QTest::mouseClick(b->Button1, Qt::LeftButton); }, 0},
      {"Return", true, [](MsgWindow* b) { QTest::keyClick(b, Qt::Key_Return); }, 0},
      {"Escape", true, [](MsgWindow* b) { QTest::keyClick(b, Qt::Key_Escape); }, 1},
      {"Escape, one button", false, [](MsgWindow* b) { QTest::keyClick(b, Qt::Key_Escape); }, -1},
      {"Return, one button", false, [](MsgWindow* b) { QTest::keyClick(b, Qt::Key_Return); }, 0},
      {"closed, one button", false, [](MsgWindow* b) { b->close(); }, 0},
      {"closed, two buttons", true, [](MsgWindow* b) { b->close(); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxScope scope;
    MsgWindow* box = MsgWindow::instance();
    box->ButtonPressed = 7;
    if (!c.second) box->Button2->hide();
    box->show();
    box->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(box));
    c.act(box);
    if (c.pressed < 0) {
      EXPECT_TRUE(box->isVisible());
      EXPECT_EQ(box->ButtonPressed, 7);
    } else {
      EXPECT_FALSE(box->isVisible());
      EXPECT_EQ(box->ButtonPressed, c.pressed);
    }
  }
  // Closed boxes forget: a fresh one reads 0.
  EXPECT_EQ(MsgWindow::instance()->ButtonPressed, 0);
  MsgWindow::closeInstance();
}

TEST(MsgWindow, UnknownIconsLeaveTheCanvasBlank) {
  BoxScope scope;
  MsgWindow* box = MsgWindow::instance();
  for (const char* name : {"Note", "Caution", "Stop"}) {
    box->setIcon(QString::fromLatin1(name));
    EXPECT_FALSE(box->IconCanvas->pixmap().isNull()) << name;
  }
  for (const char* name : {"", "note", "Warning"}) {
    box->setIcon(QString::fromLatin1(name));
    EXPECT_TRUE(box->IconCanvas->pixmap().isNull()) << name;
  }
  EXPECT_EQ(box->IconCanvas->focusPolicy(), Qt::NoFocus);
}

}  // namespace
