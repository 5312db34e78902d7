// The Save / Don't Save / Cancel dialog and the undo window's question about its history.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "UndoTestSupport.h"
#include "undo/SavePrompt.h"
#include "TestSupport.h"

namespace {

using testsupport::whenModal;

TEST(SavePrompt, AnswersZeroOneTwoByButtonAndKey) {
  struct {
    const char* name;
    std::function<void(SavePrompt*)> press;
    int expected;
  } cases[] = {
      {"Save", [](SavePrompt* p) { QTest::mouseClick(p->Save, Qt::LeftButton); }, 0},
      {"Don't Save", [](SavePrompt* p) { QTest::mouseClick(p->DontSave, Qt::LeftButton); }, 1},
      {"Cancel", [](SavePrompt* p) { QTest::mouseClick(p->Cancel, Qt::LeftButton); }, 2},
      {"Return", [](SavePrompt* p) { QTest::keyClick(p, Qt::Key_Return); }, 0},
      {"Escape", [](SavePrompt* p) { QTest::keyClick(p, Qt::Key_Escape); }, 2},
      // Return still saves with the focus on another button.
      {"Return after Tab",
       [](SavePrompt* p) {
         p->DontSave->setFocus();
         QTest::keyClick(p, Qt::Key_Return);
       },
       0},
  };
  for (const auto& c : cases) {
    SavePrompt prompt;
    prompt.PromptText->setText(QStringLiteral("Save changes?"));
    whenModal([&](QWidget* w) {
      ASSERT_EQ(w, &prompt);
      c.press(&prompt);
    });
    prompt.showModal();
    EXPECT_EQ(prompt.ButtonPressed, c.expected) << c.name;
    EXPECT_FALSE(prompt.isVisible()) << c.name;
  }
}

TEST(SavePrompt, LayoutTextsAndSharedInstance) {
  SavePrompt* prompt = SavePrompt::instance();
  EXPECT_EQ(prompt->size(), QSize(440, 135));
  EXPECT_EQ(prompt->windowTitle(), QStringLiteral("Tellwick"));
  EXPECT_EQ(prompt->Save->text(), QStringLiteral("&Save"));
  EXPECT_EQ(prompt->Cancel->text(), QStringLiteral("&Cancel"));
  EXPECT_EQ(prompt->DontSave->text(), QStringLiteral("Don't Save"));
  EXPECT_EQ(prompt->StaticText1->text(), QStringLiteral("If you don't save, your changes will be lost."));
  EXPECT_TRUE(prompt->PromptText->text().isEmpty());
  EXPECT_TRUE(prompt->Save->isDefault());
  EXPECT_EQ(prompt->PromptText->geometry(), QRect(102, 24, 318, 36));
  EXPECT_FALSE(prompt->windowFlags() & Qt::WindowCloseButtonHint);
  prompt->ButtonPressed = 2;
  SavePrompt::closeInstance();
  EXPECT_FALSE(SavePrompt::exists());
  EXPECT_EQ(SavePrompt::instance()->ButtonPressed, 0);  // a fresh dialog
  SavePrompt::closeInstance();
}

TEST(SavePrompt, PromptToSaveChangesActsOnTheAnswer) {
  MenuItems menu;
  TestWindow window;
  auto* control = new ValueControl(&window);
  control->set(1, QStringLiteral("A"));

  struct {
    Qt::Key key;
    const char* button;  // or a key
    bool cancelled, changedAfter;
  } cases[] = {{Qt::Key_Escape, nullptr, true, true},
               {Qt::Key_unknown, "Don't Save", false, false},
               {Qt::Key_Return, nullptr, false, false}};
  for (const auto& c : cases) {
    if (!window.uMgr.HasChanged()) control->set(control->value + 1, QStringLiteral("B"));
    whenModal([&](QWidget* w) {
      auto* prompt = qobject_cast<SavePrompt*>(w);
      ASSERT_NE(prompt, nullptr);
      EXPECT_TRUE(prompt->PromptText->text().isEmpty());
      if (c.button)
        QTest::mouseClick(prompt->DontSave, Qt::LeftButton);
      else
        QTest::keyClick(w, c.key);
    });
    EXPECT_EQ(window.PromptToSaveChanges(), c.cancelled);
    EXPECT_EQ(window.uMgr.HasChanged(), c.changedAfter);
  }
  EXPECT_FALSE(window.PromptToSaveChanges());  // at the saved point: nothing is asked
}

}  // namespace
