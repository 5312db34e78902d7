// Centring windows over the main window, floating palettes, closing windows, the modified mark,
// the message window and the Yes/No question.
#include <QCheckBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "app/MsgWindow.h"
#include "controls/PagePanel.h"
#include "undo/SavePrompt.h"

using namespace servicetest;

namespace {

class WindowServices : public ::testing::Test {
 protected:
  void SetUp() override {
    main = OutlineWindow::instance();
    // The content area (below the menu bar) at 100, 50, 780 by 525.
    main->resizeContent(780, 525);
    main->show();
    main->move(100, 50);
    main->move(QPoint(100, 50) - (main->centralWidget()->mapToGlobal(QPoint(0, 0)) - QPoint(100, 50)));
  }
  OutlineWindow* main = nullptr;
  PortScope scope;
};

TEST_F(WindowServices, ShowWindowCentresOverTheMainWindowDroppingFractions) {
  struct {
    int width, height, left, top;
  } cases[] = {
      {400, 147, 290, 239},   // 100 + 390 - 200; 50 + 262.5 - 73.5
      {401, 148, 289, 238},   // 489.5 - 200.5 = 289; 312.5 - 74 = 238.5 -> 238
      {1000, 700, -10, -37},  // wider and taller than the main window: no clamping
  };
  for (const auto& c : cases) {
    QWidget dialog(nullptr, Qt::Dialog);
    dialog.setFixedSize(c.width, c.height);
    Methods::showWindow(&dialog, false);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.geometry().topLeft(), QPoint(c.left, c.top)) << c.width;
  }
}

TEST_F(WindowServices, ModalShowingReturnsWhenTheWindowIsHidden) {
  QWidget dialog(nullptr, Qt::Dialog);
  dialog.setFixedSize(200, 100);
  QTimer::singleShot(0, &dialog, [&] {
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &dialog);
    dialog.hide();
  });
  Methods::showWindow(&dialog, true);
  EXPECT_FALSE(dialog.isVisible());
}

TEST_F(WindowServices, FloatingPalettesHideAndAllComeBack) {
  QWidget shown(nullptr, Qt::Tool), hiddenByUser(nullptr, Qt::Tool), dialog(nullptr, Qt::Dialog);
  shown.show();
  dialog.show();
  Methods::hideFloating();
  EXPECT_FALSE(shown.isVisible());
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(main->isVisible());
  Methods::showFloating();
  EXPECT_TRUE(shown.isVisible());
  EXPECT_TRUE(hiddenByUser.isVisible());  // nothing records which were hidden
}

TEST_F(WindowServices, CloseWindowsLeavesOnlyTheMainWindow) {
  QWidget a(nullptr, Qt::Dialog), b(nullptr, Qt::Dialog), palette(nullptr, Qt::Tool);
  int closes = 0;
  struct Counter : QObject {
    int* n;
    explicit Counter(int* n) : n(n) {}
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Close) ++*n;
      return false;
    }
  } counter(&closes);
  for (QWidget* w : {&a, &b, &palette}) {
    w->installEventFilter(&counter);
    w->show();
  }
  Methods::closeWindows();
  EXPECT_FALSE(a.isVisible() || b.isVisible() || palette.isVisible());
  EXPECT_EQ(closes, 3);
  EXPECT_TRUE(main->isVisible());
}

TEST_F(WindowServices, ModifiedMarkFollowsTheProjectOnlyWhenItChangesOrIsForced) {
  Methods::ProjectModified = false;
  Methods::windowModified = false;
  main->Document.clear();
  Methods::setProxyIcon(true);
  EXPECT_FALSE(main->isWindowModified());
  EXPECT_TRUE(main->windowFilePath().isEmpty());

  Methods::ProjectModified = true;
  Methods::setProxyIcon(false);
  EXPECT_TRUE(main->isWindowModified());
  EXPECT_TRUE(Methods::windowModified);

  // Unchanged flag: the title bar is left alone.
  main->setWindowModified(false);
  Methods::setProxyIcon(false);
  EXPECT_FALSE(main->isWindowModified());

  QTemporaryDir dir;
  main->Document = dir.filePath(QStringLiteral("Pilot.twk"));
  QFile(main->Document).open(QIODevice::WriteOnly);
  Methods::ProjectModified = false;
  Methods::setProxyIcon(false);
  EXPECT_EQ(main->windowFilePath(), main->Document);
  main->Document.clear();
  Methods::setProxyIcon(true);
  Methods::ProjectModified = Methods::windowModified = false;
}

// What a message window showed, read while it is up.
struct Seen {
  QString title, message, explanation, icon, caption;
  bool secondButton = false;
};

Seen showAndPress(int iconCode, bool second, const QString& explanation, bool pressSecond) {
  Seen seen;
  whenModal([&](QWidget* w) {
    auto* box = qobject_cast<MsgWindow*>(w);
    ASSERT_NE(box, nullptr);
    seen = {box->windowTitle(), box->TitleText->text(), box->ExplanationText->text(), box->icon,
            box->Button1->text(), box->Button2->isVisible()};
    (pressSecond ? box->Button2 : box->Button1)->click();
  });
  EXPECT_TRUE(Methods::showMsgBox(QStringLiteral("Title"), QStringLiteral("Message"), explanation, iconCode,
                                  QStringLiteral("&Go"), OutlineWindow::instance(), second));
  return seen;
}

TEST_F(WindowServices, EveryMessageBoxStartsFromTheLayout) {
  Seen s = showAndPress(2, false, QStringLiteral("Why"), false);
  EXPECT_EQ(s.title, QStringLiteral("Title"));
  EXPECT_EQ(s.message, QStringLiteral("Message"));
  EXPECT_EQ(s.explanation, QStringLiteral("Why"));
  EXPECT_EQ(s.icon, QStringLiteral("Stop"));
  EXPECT_EQ(s.caption, QStringLiteral("&Go"));
  EXPECT_FALSE(s.secondButton);

  s = showAndPress(3, true, QString(), true);  // after a stop box: no icon, second button back
  EXPECT_EQ(s.icon, QString());
  EXPECT_TRUE(s.secondButton);
  EXPECT_EQ(s.explanation, QString());
  EXPECT_EQ(s.message, QStringLiteral("Message"));

  for (auto [code, icon] : {std::pair{0, "Note"}, {1, "Caution"}, {-1, ""}})
    EXPECT_EQ(showAndPress(code, false, {}, false).icon, QString::fromLatin1(icon));
  EXPECT_FALSE(MsgWindow::exists());
}

TEST_F(WindowServices, MessageBoxAnswersReturnAndEscape) {
  for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
    int pressed = -1;
    whenModal([&](QWidget* w) {
      auto* box = qobject_cast<MsgWindow*>(w);
      QObject::connect(box, &QDialog::finished, [&pressed, box] { pressed = box->ButtonPressed; });
      QTest::keyClick(w, Qt::Key(key));
    });
    Methods::showMsgBox(QStringLiteral("T"), QStringLiteral("M"), QString(), 0, QStringLiteral("&OK"), main, true);
    EXPECT_EQ(pressed, key == Qt::Key_Return ? 0 : 1);
  }
}

TEST_F(WindowServices, ConfirmAsksByKeyWordAndView) {
  struct {
    const char* key;
    int view;
    const char* message;
    const char* explanation;
  } cases[] = {
      {"SpellCheck", 2, "Finshed Checking Selection", "Continue to end of Outline?"},
      {"SpellCheck", 4, "Finshed Checking Selection", "Continue to end of Title Page?"},
      {"SpellCheckStart", 5, "Finshed checking from original caret position.", "Spell Check from start of Notes?"},
      {"DeleteScene", 1, "Delete Current Scene.", "Do you want to delete the selected text?"},
      {"Unknown", 0, "", ""},
  };
  for (const auto& c : cases) {
    main->TabsPanel()->setValue(c.view);
    for (int key : {Qt::Key_Return, Qt::Key_Escape}) {
      QString message, explanation, buttons;
      whenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        message = box->text();
        explanation = box->informativeText();
        for (QAbstractButton* b : box->buttons()) buttons += b->text() + QLatin1Char(' ');
        QTest::keyClick(w, Qt::Key(key));
      });
      EXPECT_EQ(Methods::Confirm(QString::fromLatin1(c.key)), key == Qt::Key_Return) << c.key;
      EXPECT_EQ(message, QString::fromUtf8(c.message));
      EXPECT_EQ(explanation, QString::fromUtf8(c.explanation));
      EXPECT_TRUE(buttons.contains(QStringLiteral("Yes")) && buttons.contains(QStringLiteral("No")));
    }
  }
  main->TabsPanel()->setValue(0);
}

TEST_F(WindowServices, SaveChangesAnswersWithTheButtonCode) {
  struct {
    const char* press;  // button text, or a key
    int key;
    int code;
  } cases[] = {{"&Save", 0, 0}, {"Don't Save", 0, 1}, {"&Cancel", 0, 2}, {nullptr, Qt::Key_Return, 0},
               {nullptr, Qt::Key_Escape, 2}};
  for (const auto& c : cases) {
    QString shown;
    whenModal([&](QWidget* w) {
      auto* prompt = qobject_cast<SavePrompt*>(w);
      ASSERT_NE(prompt, nullptr);
      shown = prompt->PromptText->text();
      if (!c.press) {
        QTest::keyClick(w, Qt::Key(c.key));
        return;
      }
      for (QPushButton* b : {prompt->Save, prompt->DontSave, prompt->Cancel})
        if (b->text() == QString::fromUtf8(c.press)) b->click();
    });
    EXPECT_EQ(Methods::SaveChanges(QStringLiteral("Save Changes First?")), c.code) << c.code;
    EXPECT_EQ(shown, QStringLiteral("Save Changes First?"));
    EXPECT_FALSE(SavePrompt::exists());  // closed after each question
  }
}

}  // namespace
