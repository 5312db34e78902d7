// The export and print wizards on the real main window: their pages and buttons, the banner, the
// step ticks, the option panes built from the options, the options kept in the settings, and what
// the last page starts.
#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "../mainwindow/MainWindowFixture.h"
#include "TestSupport.h"
#include "app/App.h"
#include "app/Methods.h"
#include "app/PrefContainer.h"
#include "controls/ListBox.h"
#include "controls/PagePanel.h"
#include "controls/PicCanvas.h"
#include "controls/PreferencePane.h"
#include "dialogs/ExportWindow.h"
#include "dialogs/PrintWindow.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/ExportRun.h"
#include "output/PrintModule.h"
#include "output/OutputPages.h"
#include "output/StoredOptions.h"
#include "platform/FileDialogs.h"
#include "undo/UndoableListbox.h"

namespace {

class OutputWizards : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) {
      boxes << r.title + QLatin1Char('|') + r.message + QLatin1Char('|') + r.explanation;
    };
  }
  void TearDown() override {
    if (ExportWindow::exists()) delete ExportWindow::instance();
    if (PrintWindow::exists()) delete PrintWindow::instance();
    Methods::msgBoxHook = nullptr;
    platform::saveDialogHook = nullptr;
    MainWindowTest::TearDown();
  }

  void steps(const QStringList& titles) {
    Methods::ProcessingData = true;
    list->DeleteAllRows();
    for (int k = 0; k < titles.size(); ++k) {
      const int row = list->AddRow(QString::number(k + 1) + QLatin1Char('.'));
      list->setCell(row, StepRow::Title, titles.at(k));
    }
    Methods::Steps = int(titles.size());
    list->setListIndex(0);
    Methods::ProcessingData = false;
  }

  // The wizard as File > Export or File > Print leaves it, shown without its modal loop so the
  // test can click in it.
  template <class W>
  W* open() {
    W* w = W::instance();
    w->show();
    w->activateWindow();
    QApplication::processEvents();
    return w;
  }

  static void clickTick(ListBox* listBox, int row) {
    const QModelIndex index = listBox->model()->index(row, 0);
    QStyleOptionViewItem opt;
    opt.initFrom(listBox);
    opt.rect = listBox->visualRect(index);
    opt.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.font = listBox->font();
    const QRect box = listBox->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, listBox);
    QTest::mouseClick(listBox->viewport(), Qt::LeftButton, {}, box.center());
  }

  static QList<bool> ticks(const OutputWizard* w) {
    QList<bool> out;
    for (int r = 0; r < w->StepListbox->ListCount(); ++r) out << w->StepListbox->CellCheck(r, 0);
    return out;
  }

  // A pane's sections as "name:title[+ if open]" and its items as "key=value".
  static QStringList paneOf(const PreferencePane* pane) {
    QStringList out;
    for (const auto& s : pane->Sections) {
      QStringList items;
      for (const auto& i : s->Items) items << i->Name + QLatin1Char('=') + (i->Value ? "1" : "0");
      out << s->Name + (s->Visible ? "+" : "") + QLatin1Char(':') + items.join(QLatin1Char(','));
    }
    return out;
  }

  static QSet<QString> keysOf(const output::OutputOptions& o) { return o.keys; }

  // Sets an item of a pane as the user's click leaves it: a radio item turned on turns the other
  // radio items of its section off.
  static void choose(PreferencePane* pane, const QString& key, bool on = true) {
    for (const auto& s : pane->Sections) {
      bool radio = false;
      for (const auto& i : s->Items) radio |= i->Name == key && i->isRadio();
      for (const auto& i : s->Items) {
        if (i->Name == key)
          i->Value = on;
        else if (on && radio && i->isRadio())
          i->Value = false;
      }
    }
  }

  PrefContainer& prefs() { return *App::instance()->mPrefs; }
  QStringList boxes;
};

}  // namespace

TEST_F(OutputWizards, ANewExportWizardOpensOnItsFormatPage) {
  steps({QStringLiteral("One"), QStringLiteral("Two")});
  ExportWindow* w = open<ExportWindow>();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Export Wizard"));
  EXPECT_EQ(w->size(), QSize(588, 415));
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->OutlineRadioButton->isChecked());
  EXPECT_EQ(w->panel->Value(), 0);
  EXPECT_EQ(w->index, 0);
  EXPECT_FALSE(w->BackButton->isEnabled());
  EXPECT_TRUE(w->NextButton->isEnabled());
  EXPECT_TRUE(w->NextButton->isDefault());
  EXPECT_EQ(w->NextButton->text(), QStringLiteral("&Next"));
  EXPECT_FALSE(w->checkAllCheckbox->isVisible());
  EXPECT_EQ(w->bannerPieces(), (QStringList{"Export Outline", ">", "Save As"}));
  EXPECT_FALSE(w->headerCanvas->pic().isNull());
  EXPECT_EQ(w->headerCanvas->pic().pixelColor(300, 0), QColor(15, 145, 224));
  EXPECT_EQ(w->headerCanvas->pic().pixelColor(300, 34), QColor(0, 0, 0));
  // The format pane shows its rows as soon as the wizard opens: the chosen one lavender, the
  // others white, never an unpainted picture.
  const QImage format = w->formatCanvas->grab().toImage();
  EXPECT_EQ(format.pixelColor(200, 30), QColor(237, 237, 255)) << "the chosen row";
  EXPECT_EQ(format.pixelColor(200, 80), QColor(255, 255, 255)) << "a row not chosen";

  // Return presses Next; the banner follows the trail and Back shortens it again.
  QTest::keyClick(w, Qt::Key_Return);
  EXPECT_EQ(w->panel->Value(), 1);
  EXPECT_TRUE(w->StepListbox->isVisible());
  EXPECT_TRUE(w->checkAllCheckbox->isVisible());
  EXPECT_EQ(w->checkAllCheckbox->geometry().topLeft(), QPoint(196, 380));
  w->NextButton->click();
  EXPECT_EQ(w->bannerPieces(),
            (QStringList{"Export Outline", ">", "Save As", ">", "Select Steps", ">", "Options"}));
  EXPECT_EQ(w->NextButton->text(), QStringLiteral("&Export"));
  w->BackButton->click();
  EXPECT_EQ(w->bannerPieces(), (QStringList{"Export Outline", ">", "Save As", ">", "Select Steps"}));

  // The title page has one page: Next starts the export at once.
  w->TitlePageRadioButton->click();
  EXPECT_FALSE(w->OutlineRadioButton->isChecked());
  EXPECT_EQ(w->panel->Value(), 0);
  EXPECT_EQ(w->NextButton->text(), QStringLiteral("&Export"));
  EXPECT_FALSE(w->BackButton->isEnabled());
  EXPECT_EQ(w->bannerPieces(), (QStringList{"Export Title Page", ">", "Save As"}));
  EXPECT_EQ(ExportModule::output().action, QStringLiteral("TitlePage"));

  // Escape belongs to Close: the wizard goes, and the next one starts afresh.
  QTest::keyClick(w, Qt::Key_Escape);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(ExportWindow::exists());
  ExportWindow* again = open<ExportWindow>();
  EXPECT_EQ(again->index, 0);
  EXPECT_TRUE(again->OutlineRadioButton->isChecked());
  EXPECT_EQ(ExportModule::output().action, QStringLiteral("Outline"));
}

TEST_F(OutputWizards, ThePrintWizardPreviewsFromItsLastPageOnly) {
  steps({QStringLiteral("One")});
  PrintWindow* w = open<PrintWindow>();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Print Wizard"));
  EXPECT_EQ(w->formatCanvas, nullptr);
  EXPECT_EQ(w->panel->Value(), 0);
  EXPECT_TRUE(w->StepListbox->isVisible());
  EXPECT_TRUE(w->checkAllCheckbox->isVisible());
  EXPECT_EQ(w->PreviewButton->geometry(), QRect(102, 380, 68, 20));
  EXPECT_FALSE(w->PreviewButton->isEnabled());
  EXPECT_EQ(w->bannerPieces(), (QStringList{"Print Outline", ">", "Select Steps"}));
  w->NextButton->click();
  EXPECT_EQ(w->NextButton->text(), QStringLiteral("&Print"));
  EXPECT_TRUE(w->PreviewButton->isEnabled());
  w->ScriptRadioButton->click();
  EXPECT_EQ(w->index, 0);
  EXPECT_FALSE(w->PreviewButton->isEnabled());
  EXPECT_EQ(w->bannerPieces(), (QStringList{"Print Script", ">", "Select Steps"}));
  w->TitlePageRadioButton->click();
  EXPECT_EQ(w->panel->Value(), 2);
  EXPECT_EQ(w->bannerPieces(), (QStringList{"Print Title Page", ""}));
  EXPECT_EQ(w->NextButton->text(), QStringLiteral("&Print"));
  EXPECT_TRUE(w->PreviewButton->isEnabled());
  EXPECT_FALSE(w->checkAllCheckbox->isVisible());
}

TEST_F(OutputWizards, StepTicksAndCheckAll) {
  steps({QStringLiteral("Opening"), QStringLiteral("Chase"), QStringLiteral("End")});
  ExportWindow* w = open<ExportWindow>();
  w->NextButton->click();
  ASSERT_EQ(w->StepListbox->ListCount(), 3);
  EXPECT_EQ(w->StepListbox->Cell(1, 1), QStringLiteral("2."));
  EXPECT_EQ(w->StepListbox->Cell(1, 2), QStringLiteral("Chase"));
  EXPECT_EQ(ticks(w), (QList<bool>{true, true, true}));
  EXPECT_TRUE(w->checkAllCheckbox->isChecked());
  EXPECT_EQ(w->checkAllCheckbox->text(), QStringLiteral("Check All"));

  clickTick(w->StepListbox, 1);
  EXPECT_EQ(ticks(w), (QList<bool>{true, false, true}));
  EXPECT_FALSE(w->checkAllCheckbox->isChecked());
  // The output side reads the same ticks.
  EXPECT_FALSE(ExportModule::output().isTicked(1));
  EXPECT_TRUE(ExportModule::output().isTicked(2));
  clickTick(w->StepListbox, 1);
  EXPECT_FALSE(w->checkAllCheckbox->isChecked());

  // Clearing Check All clears every row; Next then refuses and stays.
  w->checkAllCheckbox->click();  // ticks all (it was clear)
  w->checkAllCheckbox->click();
  EXPECT_EQ(ticks(w), (QList<bool>{false, false, false}));
  w->NextButton->click();
  EXPECT_EQ(w->panel->Value(), 1);
  EXPECT_EQ(boxes, (QStringList{"Can't Export.|Can't Export.|Please select at least one Step."}));
  // Back still works and the ticks survive a change of kind.
  w->BackButton->click();
  EXPECT_EQ(w->panel->Value(), 0);
  w->ScriptRadioButton->click();
  w->NextButton->click();
  EXPECT_EQ(ticks(w), (QList<bool>{false, false, false}));
  EXPECT_FALSE(w->checkAllCheckbox->isChecked());
}

TEST_F(OutputWizards, AnEmptyProjectKeepsTheStepPageShut) {
  steps({});
  PrintWindow* w = open<PrintWindow>();
  EXPECT_FALSE(w->NextButton->isEnabled());
  EXPECT_TRUE(w->checkAllCheckbox->isChecked());
  EXPECT_FALSE(w->checkAllCheckbox->isEnabled());
}

TEST_F(OutputWizards, AnHtmlExportOffersTheSplitOnItsOptionsPage) {
  steps({QStringLiteral("One")});
  prefs().PutBoolean(QStringLiteral("splitHTML"), false);
  ExportWindow* w = open<ExportWindow>();
  choose(w->formatCanvas, QStringLiteral("html"));
  w->NextButton->click();
  w->NextButton->click();
  EXPECT_TRUE(w->checkAllCheckbox->isVisible());
  EXPECT_EQ(w->checkAllCheckbox->text(), QStringLiteral("Split into multiple HTML pages"));
  EXPECT_FALSE(w->checkAllCheckbox->isChecked());
  w->checkAllCheckbox->click();
  EXPECT_EQ(ticks(w), (QList<bool>{true}));
  w->BackButton->click();
  EXPECT_EQ(w->checkAllCheckbox->text(), QStringLiteral("Check All"));
  EXPECT_TRUE(w->checkAllCheckbox->isChecked());
  w->BackButton->click();
  EXPECT_FALSE(w->checkAllCheckbox->isVisible());
}

TEST_F(OutputWizards, StoredOptionsOfEachKind) {
  struct Case {
    const char* flags;
    const char* kind;
    QStringList keys;
  } cases[] = {
      {"100010001101000101", "Outline",
       {"text", "titlecontent", "titlepage", "header", "numbering", "default", "bookmarks"}},
      {"0000010", "Outline", {"title"}},
      {"0000010", "Script", {"titlecontent"}},
      {"0000010", "Notes", {"titlecontent"}},
      {"00000001", "Script", {"layout"}},
      {"00000001", "Outline", {}},
      {"00000001", "Notes", {}},
      {"1", "Outline", {"text"}},
      {"2x", "Outline", {"text"}},
      {"", "Outline", {}},
      {"1111", "TitlePage", {}},
  };
  for (const Case& c : cases) {
    prefs().PutString(QStringLiteral("ExportOutline"), QLatin1String(c.flags));
    const output::OutputOptions o = ExportModule::storedOptions(QLatin1String(c.kind));
    EXPECT_EQ(o.keys, QSet<QString>(c.keys.begin(), c.keys.end())) << c.flags << " " << c.kind;
    EXPECT_TRUE(o.colorSet);
  }

  // The wizards' own dictionaries with the default settings.
  App::instance()->mPrefs = App::instance()->MakePreferences();
  open<ExportWindow>();
  EXPECT_EQ(keysOf(ExportModule::output().options),
            (QSet<QString>{"text", "titlecontent", "titlepage", "header", "numbering", "default", "bookmarks"}));
  EXPECT_EQ(ExportModule::output().options.color, QColor(0, 0, 0));
  open<PrintWindow>();
  EXPECT_EQ(keysOf(PrintModule::output().options),
            (QSet<QString>{"titlecontent", "titlepage", "header", "numbering", "default"}));
}

TEST_F(OutputWizards, ExportOptionsGoBackToTheSettingsAfterARun) {
  steps({QStringLiteral("One")});
  ExportWindow* w = open<ExportWindow>();
  w->ScriptRadioButton->click();
  w->NextButton->click();
  w->NextButton->click();
  choose(w->optionsCanvas, QStringLiteral("layout"));
  w->BackButton->click();  // stores the Options page
  ExportModule::savePrefs(QStringLiteral("ExportOutline"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("ExportOutline")).mid(7, 1), QStringLiteral("1"));
  w->OutlineRadioButton->click();
  EXPECT_FALSE(ExportModule::output().options.has("layout"));
  ExportModule::savePrefs(QStringLiteral("ExportOutline"));
  EXPECT_EQ(prefs().GetString(QStringLiteral("ExportOutline")), QStringLiteral("100010001101000101"));

  // A wizard closed without a run stores nothing.
  prefs().PutString(QStringLiteral("ExportOutline"), QStringLiteral("0100"));
  w->NextButton->click();
  w->ClosePushButton->click();
  EXPECT_EQ(prefs().GetString(QStringLiteral("ExportOutline")), QStringLiteral("0100"));
}

TEST_F(OutputWizards, SaveDataTakesThePaneShownIntoTheDictionary) {
  steps({QStringLiteral("One")});
  ExportWindow* w = open<ExportWindow>();
  choose(w->formatCanvas, QStringLiteral("rtf"));
  w->NextButton->click();
  const output::OutputOptions& d = ExportModule::output().options;
  EXPECT_TRUE(d.has("rtf"));
  EXPECT_FALSE(d.has("text"));
  const QSet<QString> before = d.keys;
  w->NextButton->click();  // the step page stores nothing
  EXPECT_EQ(d.keys, before);
  choose(w->optionsCanvas, QStringLiteral("numbering"), false);
  choose(w->optionsCanvas, QStringLiteral("content"));
  w->optionsCanvas->Sections.last()->Items.at(1)->colorValue = QColor(10, 20, 30);
  w->BackButton->click();
  EXPECT_FALSE(d.has("numbering"));
  EXPECT_TRUE(d.has("content"));
  EXPECT_FALSE(d.has("titlecontent"));
  EXPECT_EQ(d.color, QColor(10, 20, 30));
  // Going back to the Options page rebuilds it from the dictionary, Content open again.
  w->NextButton->click();
  EXPECT_EQ(paneOf(w->optionsCanvas).first(), QStringLiteral("content+:titlecontent=0,title=0,content=1"));
  EXPECT_EQ(w->optionsCanvas->Sections.last()->Items.at(1)->colorValue, QColor(10, 20, 30));
}

TEST_F(OutputWizards, OptionPanesFollowKindAndFormat) {
  steps({QStringLiteral("One")});
  struct Case {
    const char* kind;
    const char* format;
    QStringList pane;
  } cases[] = {
      {"Outline", "text",
       {"content+:titlecontent=1,title=0,content=0", "info:header=1", "titleformat:numbering=1,uppercase=0"}},
      {"Script", "text",
       {"content+:titlecontent=1,content=0,layout=0", "info:header=1", "titleformat:numbering=1,uppercase=0"}},
      {"Outline", "pdf",
       {"content+:titlecontent=1,title=0,content=0", "info:titlepage=1,header=1,footer=0,bookmarks=1",
        "titleformat:numbering=1,bold=0,underline=0,uppercase=0", "titlecolor:default=1,custom=0"}},
      {"Notes", "html",
       {"content+:titlecontent=1,content=0", "titleformat:numbering=1,bold=0,underline=0,uppercase=0",
        "titlecolor:default=1,custom=0"}},
      {"Script", "rtf",
       {"content+:titlecontent=1,content=0", "info:titlepage=1,header=1,footer=0",
        "titleformat:numbering=1,bold=0,underline=0,uppercase=0", "titlecolor:default=1,custom=0"}},
  };
  for (const Case& c : cases) {
    ExportWindow* w = open<ExportWindow>();
    if (QLatin1String(c.kind) == QLatin1String("Script")) w->ScriptRadioButton->click();
    if (QLatin1String(c.kind) == QLatin1String("Notes")) w->NotesRadioButton->click();
    choose(w->formatCanvas, QLatin1String(c.format));
    w->NextButton->click();
    w->NextButton->click();
    EXPECT_EQ(paneOf(w->optionsCanvas), c.pane) << c.kind << " " << c.format;
    delete w;
  }

  // The format page names the kind in its rows.
  ExportWindow* w = open<ExportWindow>();
  EXPECT_EQ(paneOf(w->formatCanvas), (QStringList{"format+:text=1,rtf=0,pdf=0,html=0"}));
  EXPECT_EQ(w->formatCanvas->Sections.at(0)->Items.at(0)->Description,
            QStringLiteral("Export outline text to a \".txt\" file."));
  w->TitlePageRadioButton->click();
  EXPECT_EQ(w->formatCanvas->Sections.at(0)->Items.at(2)->Description,
            QStringLiteral("Export title page text, style and layout to a \".pdf\" file."));
  EXPECT_EQ(w->formatCanvas->Sections.at(0)->Items.at(2)->Title, QStringLiteral("Adobe\u00AE PDF"));
  // The description of the plain-text header.
  w->OutlineRadioButton->click();
  w->NextButton->click();
  w->NextButton->click();
  EXPECT_EQ(w->optionsCanvas->Sections.at(1)->Items.at(0)->Description,
            QStringLiteral("Include chosen heading at the top of the document."));
  delete w;

  // The print pane always has four sections, worded for printing.
  PrintWindow* p = open<PrintWindow>();
  p->NotesRadioButton->click();
  p->NextButton->click();
  EXPECT_EQ(paneOf(p->optionsCanvas),
            (QStringList{"content+:titlecontent=1,content=0", "info:titlepage=1,header=1,footer=0",
                         "titleformat:numbering=1,bold=0,underline=0,uppercase=0", "titlecolor:default=1,custom=0"}));
  EXPECT_EQ(p->optionsCanvas->Sections.at(0)->Items.at(0)->Description,
            QStringLiteral("Print the title and notes for each step."));
}

TEST_F(OutputWizards, TheLastPageQueuesTheExportOfTheFormatChosen) {
  steps({QStringLiteral("One")});
  QStringList queued;
  for (const char* a : {"OutlineTXT", "OutlineRTF", "OutlineHTML", "OutlinePDF", "TitlePagePDF"})
    main->setDeferredAction(QLatin1String(a), [&queued, a] { queued << QLatin1String(a); });
  QStringList asked;
  QString answer;
  platform::saveDialogHook = [&](const platform::FileDialogRequest& r) {
    asked << r.filter;
    const QString a = answer;
    answer = folders->root() + QStringLiteral("/out");
    return a;
  };

  // A hand-edited flag text holding plain text and RTF: the text dialog first, then RTF.
  prefs().PutString(QStringLiteral("ExportOutline"), QStringLiteral("1100100"));
  ExportWindow* w = open<ExportWindow>();
  w->NextButton->click();
  w->NextButton->click();
  w->NextButton->click();
  settle();
  EXPECT_EQ(asked, (QStringList{"Plain Text File (*.txt)", "Rich Text Format (*.rtf)"}));
  EXPECT_EQ(queued, (QStringList{"OutlineRTF"}));
  EXPECT_EQ(w->index, 2);
  EXPECT_TRUE(w->isVisible());

  // The title page with PDF chosen.
  asked.clear();
  queued.clear();
  w->TitlePageRadioButton->click();
  choose(w->formatCanvas, QStringLiteral("pdf"));
  w->NextButton->click();
  settle();
  EXPECT_EQ(queued, (QStringList{"TitlePagePDF"}));
  EXPECT_EQ(ExportModule::ExportFile(), folders->root() + QStringLiteral("/out") + QStringLiteral(".pdf"));
}

TEST_F(OutputWizards, ExportingTheTitlePageWritesTheFileWhileTheWizardStays) {
  steps({QStringLiteral("One")});
  const QString target = folders->root() + QStringLiteral("/title.txt");
  platform::saveDialogHook = [&](const platform::FileDialogRequest&) { return target; };
  ExportWindow* w = open<ExportWindow>();
  w->TitlePageRadioButton->click();
  choose(w->formatCanvas, QStringLiteral("text"));
  QTest::keyClick(w, Qt::Key_Return);
  settle();
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_TRUE(ExportWindow::exists());
  EXPECT_EQ(w->NextButton->text(), QStringLiteral("&Export"));
  EXPECT_EQ(w->index, 0);
}

TEST_F(OutputWizards, AnExportsMessagesStandOverTheWizardWhileItIsOpen) {
  steps({QStringLiteral("One")});
  // The written file is reported instead of opened.
  prefs().PutBoolean(QStringLiteral("launchExport"), false);
  QList<QPair<QString, QWidget*>> shown;
  Methods::msgBoxHook = [&](const Methods::MsgBoxRequest& r) { shown << qMakePair(r.title, r.parent); };
  QWidget* dialogParent = nullptr;
  QString target = folders->root() + QStringLiteral("/title.txt");
  platform::saveDialogHook = [&](const platform::FileDialogRequest& r) {
    dialogParent = r.parent;
    return target;
  };
  ExportWindow* w = open<ExportWindow>();
  w->TitlePageRadioButton->click();
  choose(w->formatCanvas, QStringLiteral("text"));
  w->NextButton->click();
  settle();
  ASSERT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(dialogParent, w);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.first().first, QStringLiteral("Export Successful."));
  EXPECT_EQ(shown.first().second, w);

  // A file that cannot be written: the failure stands over the wizard too.
  shown.clear();
  target = folders->root() + QStringLiteral("/no such folder/title.txt");
  w->NextButton->click();
  settle();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.first().first, QStringLiteral("Export Failed: File could not be created."));
  EXPECT_EQ(shown.first().second, w);

  // With the wizard closed, a run's messages stand over the main window.
  w->hide();
  shown.clear();
  target = folders->root() + QStringLiteral("/again.txt");
  ExportModule::ExportFile() = target;
  main->runGlitchTimer(QStringLiteral("TitlePageTXT"));
  settle();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.first().second, main);
}

TEST_F(OutputWizards, StepRowsKeepTheirStripesWhenSelectedAndDrawInTheListFont) {
  testsupport::loadKnownFonts();
  steps({QStringLiteral("Opening"), QStringLiteral("Chase"), QStringLiteral("End")});
  prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), false);
  prefs().PutString(QStringLiteral("DSFont"), QStringLiteral("Liberation Serif"));
  ExportWindow* w = open<ExportWindow>();
  w->NextButton->click();
  ListBox* steps = w->StepListbox;
  steps->setListIndex(1);
  QApplication::processEvents();
  const QImage shot = steps->viewport()->grab().toImage();
  // A point of each row right of its text: even rows striped, the selected odd row still white.
  const QColor stripe(232, 235, 255), white(255, 255, 255);
  for (int row = 0; row < 3; ++row) {
    const QRect r = steps->visualRect(steps->model()->index(row, 2));
    const QPoint p(r.right() - 4, r.center().y());
    EXPECT_EQ(shot.pixelColor(p * shot.devicePixelRatio()), row % 2 == 0 ? stripe : white) << row;
  }
  // The titles in "DSFont", the numbers in the interface font, a selected row's text black.
  EXPECT_EQ(steps->font().family(), QStringLiteral("Liberation Serif"));
  QImage cell(50, 20, QImage::Format_RGB32);
  QPainter g(&cell);
  g.setPen(Qt::red);
  EXPECT_FALSE(w->StepListbox_CellTextPaint(g, 1, 2, 0, 0));
  EXPECT_EQ(g.font().family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(g.pen().color(), QColor(0, 0, 0));
  g.setPen(Qt::red);
  w->StepListbox_CellTextPaint(g, 0, 1, 0, 0);
  EXPECT_EQ(g.font().family(), QApplication::font().family());
  EXPECT_EQ(g.pen().color(), QColor(Qt::red)) << "an unselected row keeps the list's text colour";

  // With the interface font chosen, every column uses it.
  prefs().PutBoolean(QStringLiteral("UseDefaultSystemFont"), true);
  w->StepListbox_CellTextPaint(g, 0, 2, 0, 0);
  EXPECT_EQ(g.font().family(), QApplication::font().family());
}

TEST_F(OutputWizards, AnHtmlExportStoresTheSplitChosen) {
  steps({QStringLiteral("Opening"), QStringLiteral("Chase")});
  prefs().PutBoolean(QStringLiteral("launchExport"), false);
  int n = 0;
  platform::saveDialogHook = [&](const platform::FileDialogRequest&) {
    return folders->root() + QStringLiteral("/outline%1.html").arg(++n);
  };
  // Each run: the split box as left, then the setting the next wizard starts from.
  for (const bool split : {true, false, true}) {
    prefs().PutBoolean(QStringLiteral("splitHTML"), !split);
    ExportWindow* w = open<ExportWindow>();
    choose(w->formatCanvas, QStringLiteral("html"));
    w->NextButton->click();
    w->NextButton->click();
    ASSERT_EQ(w->checkAllCheckbox->isChecked(), !split);
    w->checkAllCheckbox->click();
    w->NextButton->click();
    settle();
    ASSERT_TRUE(QFileInfo::exists(folders->root() + QStringLiteral("/outline%1.html").arg(n))) << n;
    EXPECT_EQ(prefs().GetBoolean(QStringLiteral("splitHTML")), split) << n;
    delete w;
  }
  // A cancelled file dialog stores nothing.
  platform::saveDialogHook = [](const platform::FileDialogRequest&) { return QString(); };
  ExportWindow* w = open<ExportWindow>();
  choose(w->formatCanvas, QStringLiteral("html"));
  w->NextButton->click();
  w->NextButton->click();
  w->checkAllCheckbox->click();
  w->NextButton->click();
  settle();
  EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("splitHTML")));
}
