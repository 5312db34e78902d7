// The message box, the save question and the auto-save question show every text and caption
// whole in the interface fonts the program is installed with, at the desktop's usual and a larger
// size, and are never smaller than their layouts.
#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/App.h"
#include "app/MsgWindow.h"
#include "dialogs/AutoSaveWindow.h"
#include "undo/SavePrompt.h"

namespace {

struct InterfaceFont {
  const char* regular;
  const char* bold;
  int points;
};

class BoxFit : public ::testing::Test {
 protected:
  void SetUp() override {
    App::instance()->mPrefs = App::instance()->MakePreferences();
    saved = QApplication::font();
  }
  void TearDown() override {
    QApplication::setFont(saved);
    App::destroy();
  }
  // Every visible text and caption of the box has the room it needs, inside the box and clear
  // of the others; the box is at least its layout's size.
  static void expectFits(QWidget* box, QSize least, const std::string& what) {
    EXPECT_GE(box->width(), least.width()) << what;
    EXPECT_GE(box->height(), least.height()) << what;
    QList<QWidget*> controls;
    for (QWidget* w : box->findChildren<QWidget*>()) {
      if (!w->isVisibleTo(box)) continue;
      const QRect at = w->geometry();
      const std::string name = what + " / " + w->metaObject()->className() + " \"";
      if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) continue;
        const std::string text = name + label->text().toStdString() + "\"";
        if (label->wordWrap()) {
          EXPECT_LE(label->heightForWidth(at.width()), at.height()) << text;
          const QFontMetricsF metrics(label->font());
          for (const QString& word : label->text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
            EXPECT_LE(metrics.horizontalAdvance(word), at.width()) << text << " word " << word.toStdString();
        } else {
          EXPECT_LE(label->sizeHint().width(), at.width()) << text;
          EXPECT_LE(label->sizeHint().height(), at.height()) << text;
        }
      } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const std::string text = name + button->text().toStdString() + "\"";
        EXPECT_LE(button->sizeHint().width(), at.width()) << text;
        EXPECT_LE(button->sizeHint().height(), at.height()) << text;
      } else {
        continue;
      }
      EXPECT_TRUE(box->rect().contains(at)) << name << "\" lies outside the box";
      for (QWidget* other : controls)
        EXPECT_FALSE(other->geometry().intersects(at))
            << name << "\" overlaps a " << other->metaObject()->className();
      controls.append(w);
    }
  }

  // The program's interface fonts: the desktop's default families of the installed packages.
  template <typename Check>
  void forEachFont(Check check) {
    const InterfaceFont fonts[] = {
        {"truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf", 9},
        {"truetype/dejavu/DejaVuSans.ttf", "truetype/dejavu/DejaVuSans-Bold.ttf", 12},
        {"truetype/liberation/LiberationSans-Regular.ttf", "truetype/liberation/LiberationSans-Bold.ttf", 9},
        {"truetype/liberation/LiberationSans-Regular.ttf", "truetype/liberation/LiberationSans-Bold.ttf", 12},
    };
    for (const InterfaceFont& f : fonts) {
      const QString family = testsupport::loadFont(QString::fromLatin1(f.regular));
      ASSERT_FALSE(family.isEmpty()) << f.regular;
      ASSERT_EQ(testsupport::loadFont(QString::fromLatin1(f.bold)), family) << f.bold;
      QApplication::setFont(QFont(family, f.points));
      check(family.toStdString() + " " + std::to_string(f.points) + "pt");
    }
  }

  QFont saved;
};

TEST_F(BoxFit, TheMessageBoxShowsItsTextsWhole) {
  struct Message {
    const char* title;
    const char* explanation;
    bool twoButtons;
  };
  const Message messages[] = {
      {"Can't Open File.", "The file path no longer exists.", false},
      {"There was an error saving the file.", "Please try again or choose another location to save to.", false},
      {"Frambrook Project Saved.",
       "Location: /home/writer/Documents/Frambrook Documents/Projects/My Screenplay - Second Draft.fbo", false},
      {"A New Version of Tellwick Is Available For Download Now.",
       "Version 2.4.1 brings page-break fixes, faster scrolling in long scripts, a reworked title page editor, "
       "new sample projects and many smaller improvements. Would you like to download it now? The download "
       "does not replace your projects.",
       true},
      {"Backup Failed.", "/home/writer/Documents/TellwickDocuments/Backups/MyScreenplaySecondDraft_2026-12-17.twk",
       false},
  };
  forEachFont([&](const std::string& font) {
    for (const Message& m : messages) {
      MsgWindow* box = MsgWindow::instance();
      box->setWindowTitle(QString::fromUtf8(m.title));
      box->TitleText->setText(QString::fromUtf8(m.title));
      box->ExplanationText->setText(QString::fromUtf8(m.explanation));
      box->setIcon(QStringLiteral("Note"));
      box->Button2->setVisible(m.twoButtons);
      box->show();
      expectFits(box, QSize(400, 147), font + " / " + m.title);
      MsgWindow::closeInstance();
    }
  });
}

TEST_F(BoxFit, TheSaveQuestionShowsItsTextsWhole) {
  forEachFont([&](const std::string& font) {
    for (const char* question : {"Do you want to save changes to this document before closing?",
                                 "Do you want to save changes first?", "Save Changes First?"}) {
      SavePrompt prompt;
      prompt.PromptText->setText(QString::fromUtf8(question));
      prompt.show();
      expectFits(&prompt, QSize(440, 135), font + " / " + question);
      // The buttons keep the layout's order: Don't Save on the left, Save on the right.
      EXPECT_LT(prompt.DontSave->x(), prompt.Cancel->x());
      EXPECT_LT(prompt.Cancel->x(), prompt.Save->x());
    }
  });
}

TEST_F(BoxFit, TheAutoSaveQuestionShowsItsTextsWhole) {
  forEachFont([&](const std::string& font) {
    for (const char* name : {"Untitled Project", "Focus.twk", "My Screenplay - Second Draft With All The Notes.twk",
                             "TheLongestFileNameWithoutAnySpacesAtAll_v12.twk"}) {
      AutoSaveWindow question{QString::fromUtf8(name)};
      question.show();
      expectFits(&question, QSize(383, 153), font + " / " + name);
      question.hide();
    }
  });
}

TEST_F(BoxFit, ShortTextsKeepTheLayoutsPlacesAndSizes) {
  SavePrompt prompt;
  prompt.PromptText->setText(QStringLiteral("Save?"));
  prompt.fitToTexts();
  // Buttons grow to the style's size; the texts keep their places and widths.
  EXPECT_EQ(prompt.PromptText->geometry().topLeft(), QPoint(102, 24));
  EXPECT_EQ(prompt.StaticText1->geometry().topLeft(), QPoint(102, 62));
  EXPECT_EQ(prompt.PromptText->width(), 318);
  EXPECT_EQ(prompt.width(), 440);

  MsgWindow* box = MsgWindow::instance();
  box->TitleText->setText(QStringLiteral("Done."));
  box->ExplanationText->setText(QString());
  box->fitToTexts();
  EXPECT_EQ(box->TitleText->geometry().topLeft(), QPoint(84, 14));
  EXPECT_EQ(box->ExplanationText->geometry(), QRect(84, 44, 296, 54));
  EXPECT_EQ(box->width(), 400);
  EXPECT_EQ(box->Button1->geometry().right(), 379);  // right-aligned with the text, as laid out
  MsgWindow::closeInstance();
}

}  // namespace
