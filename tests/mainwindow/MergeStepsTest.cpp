// Edit > Merge Steps on the real main window: ticks clicked in the dialog, OK joining the steps
// into one undoable "Merge Steps", the refusal below two ticks, Check All, and Cancel.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "app/Methods.h"
#include "controls/ListBox.h"
#include "dialogs/MergeWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

using mainwindowtest::Road;
using mainwindowtest::Start;

namespace {

const QString kEnd(QChar(0x00AC));

QString firstRecord(char align) {
  return QStringLiteral("1|000000000000") + QLatin1Char(align) + QStringLiteral("0100000.000.00") + kEnd;
}

class MergeSteps : public mainwindowtest::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    Methods::msgBoxHook = [this](const Methods::MsgBoxRequest& r) {
      boxes << r.title + QLatin1Char('|') + r.message + QLatin1Char('|') + r.explanation + QLatin1Char('|') +
                   r.caption;
    };
  }
  void TearDown() override {
    Methods::msgBoxHook = nullptr;
    MainWindowTest::TearDown();
  }

  // `count` steps named "Step k" with text in every editor, step 1 selected, an empty history.
  void steps(int count) {
    Methods::ProcessingData = true;
    list->DeleteAllRows();
    for (int k = 1; k <= count; ++k) {
      const QString n = QString::number(k);
      const int row = list->AddRow(n + QLatin1Char('.'));
      list->setCell(row, StepRow::Title, QStringLiteral("Step ") + n);
      list->setCell(row, StepRow::TitleStyle, firstRecord('0'));
      list->setCell(row, StepRow::Outline, QStringLiteral("Outline ") + n);
      list->setCell(row, StepRow::OutlineStyle, firstRecord('1'));
      list->setCell(row, StepRow::Colour, k % 2 ? QStringLiteral("255000000") : QString());
      list->setCell(row, StepRow::Script, QStringLiteral("Script ") + n);
      list->setCell(row, StepRow::ScriptStyle, firstRecord('0'));
      list->setCell(row, StepRow::Notes, k == 2 ? QString() : QStringLiteral("Note ") + n);
      list->setCell(row, StepRow::NotesStyle, k == 2 ? QString() : firstRecord('2'));
    }
    Methods::Steps = count;
    list->setListIndex(0);
    Methods::ProcessingData = false;
    main->loadStepEditors();
    main->setStepCanvas(1);
    main->ResetUndo();
    QApplication::processEvents();
  }

  QList<QStringList> rows() const {
    QList<QStringList> out;
    for (int r = 0; r < list->ListCount(); ++r) out.append(list->rowCells(r));
    return out;
  }

  // Edit > Merge Steps; `inside` works the modal dialog.
  void mergeDialog(const std::function<void(MergeWindow*)>& inside) {
    bool shown = false;
    testsupport::whenModal([&](QWidget* modal) {
      auto* w = qobject_cast<MergeWindow*>(modal);
      ASSERT_NE(w, nullptr);
      shown = true;
      inside(w);
      // A dialog the test left open is cancelled, so the command returns.
      if (MergeWindow::exists() && w->isVisible()) w->CancelButton->click();
    });
    // The Edit menu's command, as its item runs it.
    main->menuHandler(QStringLiteral("EditMergeSteps"))();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown);
  }

  // A click on a row's tick box, where the list's style draws it.
  static void clickTick(ListBox* listBox, int row) {
    const QModelIndex index = listBox->model()->index(row, 0);
    listBox->scrollTo(index);
    QStyleOptionViewItem opt;
    opt.initFrom(listBox);
    opt.rect = listBox->visualRect(index);
    opt.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    opt.text = index.data().toString();
    opt.font = listBox->font();
    const QRect box = listBox->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, listBox);
    QTest::mouseClick(listBox->viewport(), Qt::LeftButton, {}, box.center());
  }

  static QList<bool> ticks(const MergeWindow* w) {
    QList<bool> out;
    for (int r = 0; r < w->MergeListbox->ListCount(); ++r) out << w->MergeListbox->CellCheck(r, 0);
    return out;
  }

  QString undoText() {
    main->refreshMenuItems();
    return item("EditUndo")->text();
  }
  QString redoText() {
    main->refreshMenuItems();
    return item("EditRedo")->text();
  }

  QStringList boxes;
};

}  // namespace

TEST_F(MergeSteps, TickedStepsBecomeOneUndoableStep) {
  steps(6);
  const QList<QStringList> before = rows();
  mergeDialog([&](MergeWindow* w) {
    ASSERT_EQ(w->MergeListbox->ListCount(), 6);
    EXPECT_EQ(w->MergeListbox->Cell(2, 0), QStringLiteral("3."));
    EXPECT_EQ(w->MergeListbox->Cell(2, 1), QStringLiteral("Step 3"));
    for (int r : {1, 3, 4}) clickTick(w->MergeListbox, r);
    EXPECT_EQ(ticks(w), (QList<bool>{false, true, false, true, true, false}));
    w->OKButton->click();
  });
  EXPECT_FALSE(MergeWindow::exists());
  EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QLatin1Char('\n')).toStdString();

  const QList<QStringList> merged = rows();
  ASSERT_EQ(merged.size(), 4);
  QList<QStringList> joined;
  for (int r : {1, 3, 4}) joined << before[r];
  QStringList expected = MergeWindow::joinSteps(joined);
  expected[StepRow::Number] = QStringLiteral("2.");
  EXPECT_EQ(merged[1], expected);
  EXPECT_EQ(merged[1][StepRow::Title], QStringLiteral("Merged Steps"));
  EXPECT_EQ(merged[1][StepRow::TitleStyle], QStringLiteral("1|10000000000001110000.000.00") + kEnd);
  EXPECT_EQ(merged[1][StepRow::Colour], QString());
  EXPECT_EQ(merged[1][StepRow::Script], QStringLiteral("Script 2\rScript 4\rScript 5"));
  for (int r : {0, 2, 3}) {
    QStringList kept = before[QList<int>{0, 0, 2, 5}[r]];
    kept[StepRow::Number] = QString::number(r + 1) + QLatin1Char('.');
    EXPECT_EQ(merged[r], kept) << r;
  }
  EXPECT_EQ(list->ListIndex(), 1);
  EXPECT_EQ(Methods::Steps, 4);
  EXPECT_TRUE(Methods::ProjectModified);
  // The editors show the merged step.
  EXPECT_EQ(main->TitleField()->Text, QStringLiteral("Merged Steps"));
  EXPECT_EQ(main->SceneField()->Text, merged[1][StepRow::Outline]);

  EXPECT_EQ(undoText(), QStringLiteral("Undo Merge Steps"));
  for (int pass = 0; pass < 3; ++pass) {
    SCOPED_TRACE(pass);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Merge Steps"));
    item("EditUndo")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(rows().size(), 6);
    for (int r = 0; r < 6; ++r)
      for (int c = 0; c < StepRow::ColumnCount; ++c)
        EXPECT_EQ(rows()[r][c], before[r][c]) << r << "," << c;
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_EQ(redoText(), QStringLiteral("Redo Merge Steps"));
    item("EditRedo")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(rows(), merged);
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(undoText(), QStringLiteral("Undo Merge Steps"));
  }
}

TEST_F(MergeSteps, FewerThanTwoTicksAreRefusedAndChangeNothing) {
  steps(3);
  const QList<QStringList> before = rows();
  for (int tickCount : {0, 1}) {
    SCOPED_TRACE(tickCount);
    boxes.clear();
    mergeDialog([&](MergeWindow* w) {
      if (tickCount) clickTick(w->MergeListbox, 2);
      w->OKButton->click();
      // The dialog stays open with its ticks.
      EXPECT_TRUE(w->isVisible());
      EXPECT_EQ(ticks(w), (QList<bool>{false, false, tickCount == 1}));
    });
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Cannot Merge Steps.|Cannot Merge Steps.|Please select at least two "
                                                "steps to merge.|&OK")});
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(list->ListIndex(), 0);
    EXPECT_FALSE(main->uMgr.HasUndo());
  }
}

TEST_F(MergeSteps, CheckAllAndRowTicksFollowEachOther) {
  steps(4);
  mergeDialog([&](MergeWindow* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Merge Steps"));
    EXPECT_EQ(w->size(), QSize(445, 296));
    EXPECT_TRUE(w->OKButton->isDefault());
    EXPECT_FALSE(w->CheckAllCheckbox->isChecked());
    QTest::mouseClick(w->CheckAllCheckbox, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(ticks(w), QList<bool>(4, true));
    // Clearing one row clears Check All and leaves the other ticks.
    clickTick(w->MergeListbox, 2);
    EXPECT_FALSE(w->CheckAllCheckbox->isChecked());
    EXPECT_EQ(ticks(w), (QList<bool>{true, true, false, true}));
    // Ticking it again does not tick Check All.
    clickTick(w->MergeListbox, 2);
    EXPECT_EQ(ticks(w), QList<bool>(4, true));
    EXPECT_FALSE(w->CheckAllCheckbox->isChecked());
    QTest::mouseClick(w->CheckAllCheckbox, Qt::LeftButton, {}, QPoint(6, 10));
    QTest::mouseClick(w->CheckAllCheckbox, Qt::LeftButton, {}, QPoint(6, 10));
    EXPECT_EQ(ticks(w), QList<bool>(4, false));
  });
  EXPECT_FALSE(main->uMgr.HasUndo());
  EXPECT_EQ(rows().size(), 4);
}

TEST_F(MergeSteps, CancelChangesNothingAndTheNextOpeningListsTheStepsAsTheyAre) {
  steps(3);
  const QList<QStringList> before = rows();
  mergeDialog([&](MergeWindow* w) {
    QTest::mouseClick(w->CheckAllCheckbox, Qt::LeftButton, {}, QPoint(6, 10));
    w->CancelButton->click();
  });
  EXPECT_EQ(rows(), before);
  EXPECT_FALSE(Methods::ProjectModified);
  mergeDialog([&](MergeWindow* w) {
    EXPECT_EQ(ticks(w), QList<bool>(3, false));
    QTest::mouseClick(w->CheckAllCheckbox, Qt::LeftButton, {}, QPoint(6, 10));
    w->OKButton->click();
  });
  ASSERT_EQ(list->ListCount(), 1);
  EXPECT_EQ(list->Cell(0, StepRow::Number), QStringLiteral("1."));
  EXPECT_EQ(list->Cell(0, StepRow::Title), QStringLiteral("Merged Steps"));
  // A single step is listed alone, unticked, and merging it is refused.
  mergeDialog([&](MergeWindow* w) {
    ASSERT_EQ(w->MergeListbox->ListCount(), 1);
    EXPECT_EQ(w->MergeListbox->Cell(0, 1), QStringLiteral("Merged Steps"));
    EXPECT_FALSE(w->MergeListbox->CellCheck(0, 0));
    QTest::mouseClick(w->CheckAllCheckbox, Qt::LeftButton, {}, QPoint(6, 10));
    w->OKButton->click();
  });
  EXPECT_EQ(boxes.size(), 1);
}

TEST_F(MergeSteps, WideTitlesWidenTheTitleColumn) {
  steps(2);
  const QFont font = [] {
    QFont f;
    f.setPixelSize(12);
    return f;
  }();
  struct Case {
    int width;      // of the widest title, about
    bool widened;
  };
  for (const Case c : {Case{100, false}, Case{600, true}}) {
    QString title;
    while (QFontMetrics(font).horizontalAdvance(title) < c.width) title += QLatin1Char('W');
    list->setCell(1, StepRow::Title, title);
    mergeDialog([&](MergeWindow* w) {
      const QFontMetricsF metrics(w->MergeListbox->font());
      const int widest = int(std::ceil(metrics.horizontalAdvance(title)));
      EXPECT_EQ(w->MergeListbox->columnWidth(1), c.widened ? widest : 375) << c.width;
      EXPECT_EQ(w->MergeListbox->horizontalScrollBarPolicy(),
                c.widened ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    });
  }
}
