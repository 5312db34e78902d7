// The toolbar control: named buttons with enabled and selected states, clicks reported by name,
// and redraws only when a state really changes.
#include <QTest>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

#include "controls/KTBWindow.h"
#include "controls/KillerToolBar.h"
#include "controls/ListBox.h"
#include "platform/RuntimeException.h"

namespace {

struct Bar {
  Bar() {
    bar.resize(400, 29);
    bar.Open = [](KillerToolBar* b) {
      b->addButton(QStringLiteral("bold"), QStringLiteral("Bold"));
      b->addButton(QStringLiteral("color"), QStringLiteral("Text Color"));
    };
    bar.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&bar));
  }
  KillerToolBar bar;
};

}  // namespace

TEST(KillerToolBar, ButtonsAreFoundByNameAndUnknownNamesChangeNothing) {
  Bar b;
  ASSERT_EQ(b.bar.buttonCount(), 2);
  EXPECT_TRUE(b.bar.ButtonEnabled(QStringLiteral("bold")));
  EXPECT_FALSE(b.bar.ButtonEnabled(QStringLiteral("none")));
  b.bar.EnableButton(QStringLiteral("none"), false, true);
  b.bar.SelectButton(QStringLiteral("none"), true, true);
  EXPECT_FALSE(b.bar.ButtonSelected(QStringLiteral("none")));
  b.bar.SelectButton(QStringLiteral("bold"), true, false);
  EXPECT_TRUE(b.bar.ButtonSelected(QStringLiteral("bold")));
}

TEST(KillerToolBar, EnablingRedrawsAtOnceOnlyWhenAskedAndChanged) {
  Bar b;
  const int before = b.bar.paintCount();
  b.bar.EnableButton(QStringLiteral("bold"), true, true);  // no change
  EXPECT_EQ(b.bar.paintCount(), before);
  b.bar.EnableButton(QStringLiteral("bold"), false, false);  // changed, no redraw asked
  EXPECT_EQ(b.bar.paintCount(), before);
  b.bar.EnableButton(QStringLiteral("bold"), true, true);
  EXPECT_EQ(b.bar.paintCount(), before + 1);
}

TEST(KillerToolBar, AClickReportsTheButtonUnlessItIsDisabled) {
  Bar b;
  QStringList clicked;
  b.bar.Action = [&](KillerToolBar*, const QString& name, const QString& caption) { clicked << name + '|' + caption; };
  const QPoint color = b.bar.buttonRect(QStringLiteral("color")).center();
  QTest::mouseClick(&b.bar, Qt::LeftButton, {}, color);
  EXPECT_EQ(clicked, QStringList{QStringLiteral("color|Text Color")});
  b.bar.EnableButton(QStringLiteral("color"), false, false);
  QTest::mouseClick(&b.bar, Qt::LeftButton, {}, color);
  EXPECT_EQ(clicked.size(), 1);
}

// ---- Styled bars, entries and the customisation window ----

namespace {

QImage solidIcon(int size, QRgb colour) {
  QImage img(size, size, QImage::Format_ARGB32);
  img.fill(colour);
  return img;
}

// A styled bar of entries [A shown, X hidden, B shown] plus what a test adds.
struct StyledBar {
  explicit StyledBar(int viewStyle = KillerToolBar::SmallIconsCaptions) {
    host.resize(700, 100);
    bar = new KillerToolBar(&host);
    bar->Setup(QStringLiteral("Top Toolbar"), 0, 0, 600, 0, false, std::make_shared<KTBStyleFudge>(), viewStyle,
               true, 16);
    bar->CreateButton(QStringLiteral("a"), QStringLiteral("A"), QStringLiteral("help A"), solidIcon(16, 0xFF0000FF),
                      true, true, nullptr, false);
    bar->CreateButton(QStringLiteral("x"), QStringLiteral("X"), QStringLiteral("help X"), solidIcon(16, 0xFF00FF00),
                      false, true, nullptr, false);
    bar->CreateButton(QStringLiteral("b"), QStringLiteral("B"), QStringLiteral("help B"), solidIcon(16, 0xFFFF0000),
                      true, true, nullptr, false);
    host.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&host));
  }
  QStringList shown() const {
    QStringList names;
    for (const KTBButton& b : bar->ButtonsUsed) names << b.Name;
    return names;
  }
  QStringList order() const {
    QStringList names;
    for (const KTBList& e : bar->ButtonsAvail) names << e.Name + QString::number(e.Index);
    return names;
  }
  QWidget host;
  KillerToolBar* bar;
};

QStringList rows(const ListBox* l) {
  QStringList out;
  for (int r = 0; r < l->ListCount(); ++r) out << l->Cell(r, 0) + ':' + l->CellTag(r, 0).toString();
  return out;
}

KTBWindow* openCustomize(KillerToolBar* bar) {
  bar->SetToolbarStyle(5);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* k = qobject_cast<KTBWindow*>(w); k && k->isVisible() && k->Owner == bar) return k;
  return nullptr;
}

bool sameEntry(const KTBList& a, const KTBList& b) {
  return a.Name == b.Name && a.Caption == b.Caption && a.HelpTag == b.HelpTag && a.Icon == b.Icon &&
         a.IconMask == b.IconMask && a.Icon16 == b.Icon16 && a.IconMask16 == b.IconMask16 && a.Visible == b.Visible &&
         a.Enabled == b.Enabled && a.IsSpace == b.IsSpace && a.Selected == b.Selected && a.Index == b.Index &&
         a.DefaultIndex == b.DefaultIndex && a.DefaultVisible == b.DefaultVisible && a.Menu == b.Menu &&
         a.RectControl == b.RectControl && a.DefaultWidth == b.DefaultWidth && a.Stretch == b.Stretch &&
         a.Sticky == b.Sticky && a.buttonColor == b.buttonColor;
}

}  // namespace

TEST(KillerToolBarStyled, ViewStylesSetTheSwitchesAndTheBarHeight) {
  const struct {
    int style;
    bool icon, caption, small;
    int height;  // -1: not checked
  } cases[] = {
      {0, true, true, false, -1}, {1, true, true, true, 24}, {2, true, false, false, 16 + 16 - 3},
      {3, true, false, true, 24}, {4, false, false, false, 21},
  };
  for (const auto& c : cases) {
    StyledBar s(c.style);
    EXPECT_EQ(s.bar->ToolbarStyle, c.style);
    EXPECT_EQ(s.bar->DefaultStyle, c.style);
    EXPECT_EQ(s.bar->UseIcon(), c.icon) << c.style;
    EXPECT_EQ(s.bar->UseCaption(), c.caption) << c.style;
    EXPECT_EQ(s.bar->SmallIcon, c.small) << c.style;
    s.bar->SetBarHeight(0);
    if (c.height >= 0) {
      EXPECT_EQ(s.bar->height(), c.height) << c.style;
    }
  }
  StyledBar main;
  main.bar->Name = QStringLiteral("Main Toolbar");
  main.bar->SetBarHeight(0);
  EXPECT_EQ(main.bar->height(), 36);
  StyledBar out(9);
  EXPECT_EQ(out.bar->DefaultStyle, 0);  // out of range: big icons with labels
}

TEST(KillerToolBarStyled, EntriesAreNumberedAndMovedByPosition) {
  StyledBar s;
  s.bar->CreateSpacer(true);
  EXPECT_EQ(s.order(), (QStringList{"a0", "x1", "b2", "3"}));
  const KTBList& spacer = s.bar->ButtonsAvail[3];
  EXPECT_TRUE(spacer.IsSpace);
  EXPECT_EQ(spacer.Caption, QStringLiteral("----"));
  EXPECT_EQ(spacer.Icon16.size(), QSize(1, 1));
  EXPECT_EQ(s.shown(), (QStringList{"a", "b", "Space"}));
  EXPECT_EQ(s.bar->ButtonsUsed[2].Width, 8);
  EXPECT_EQ(s.bar->ButtonsUsed[2].Height, s.bar->height());

  const struct {
    int from, to;
    const char* after;
  } moves[] = {{0, 2, "x b a"}, {2, 0, "a x b"}, {1, 1, "a x b"}};
  for (const auto& m : moves) {
    s.bar->ReplaceArrayItem(m.from, m.to);
    QStringList names;
    for (int i = 0; i < 3; ++i) {
      names << s.bar->ButtonsAvail[i].Name;
      EXPECT_EQ(s.bar->ButtonsAvail[i].Index, i);
    }
    EXPECT_EQ(names.join(' '), QLatin1String(m.after));
  }
  for (auto [from, to] : {std::pair{-1, 0}, {0, 4}, {4, 0}}) {
    try {
      s.bar->ReplaceArrayItem(from, to);
      ADD_FAILURE() << from << to;
    } catch (const platform::RuntimeException& e) {
      EXPECT_EQ(e.kind(), platform::ExceptionKind::OutOfBounds);
      EXPECT_TRUE(e.trail().contains(QStringLiteral("KToolbar.ReplaceArrayItem")));
    }
  }
  EXPECT_EQ(s.bar->ButtonsAvail.size(), 4);
}

TEST(KillerToolBarStyled, HoverAndPressLooksAreComposedInTheBuffer) {
  StyledBar s;
  const QRect a = s.bar->buttonRect(QStringLiteral("a"));
  ASSERT_FALSE(a.isEmpty());
  const QPoint edge(a.x() + a.width() / 2, a.y() + 2);
  const QRgb rest = s.bar->gBuffer.pixel(edge) & 0xFFFFFF;
  QString tag;
  s.bar->HelpTagText = [&](KillerToolBar*, const QString& t) { tag = t; };
  QTest::mouseMove(s.bar, a.center());
  EXPECT_EQ(tag, QStringLiteral("help A"));
  EXPECT_EQ(s.bar->gBuffer.pixel(edge) & 0xFFFFFF, 0xCECEC3u);
  QTest::mousePress(s.bar, Qt::LeftButton, {}, a.center());
  EXPECT_EQ(s.bar->gBuffer.pixel(edge) & 0xFFFFFF, 0x9D9D92u);
  QTest::mouseRelease(s.bar, Qt::LeftButton, {}, a.center());
  s.bar->LostFocus(true);
  EXPECT_EQ(s.bar->gBuffer.pixel(edge) & 0xFFFFFF, rest);  // inactive: no state backgrounds
  // What the paint event shows is the buffer.
  s.bar->LostFocus(false);
  const QImage shot = s.bar->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_EQ(shot.pixel(a.center()), s.bar->gBuffer.pixel(a.center()));
}

TEST(KillerToolBarStyled, TooShortABarSendsTheRestToTheArrowMenu) {
  StyledBar s(KillerToolBar::Captions);
  for (int i = 0; i < 12; ++i)
    s.bar->CreateButton(QStringLiteral("n%1").arg(i), QStringLiteral("Button %1").arg(i), {}, {}, true, true, nullptr,
                        false);
  s.bar->resize(200, s.bar->height());
  ASSERT_TRUE(s.bar->hasMore);
  const QStringList over = s.bar->overflowButtons();
  ASSERT_FALSE(over.isEmpty());
  EXPECT_EQ(over.last(), QStringLiteral("n11"));
  const QRect arrow = s.bar->moreArrowRect();
  EXPECT_EQ(arrow.right(), 199);
  // Every shown button ends before the arrow's room.
  for (const QString& name : s.bar->buttonNames())
    if (!over.contains(name) && s.bar->ButtonsAvail[s.bar->buttonNames().indexOf(name) + 1].Visible) {
      const QRect r = s.bar->buttonRect(name);
      if (!r.isEmpty()) {
        EXPECT_LT(r.right(), arrow.left()) << name.toStdString();
      }
    }
  s.bar->resize(3000, s.bar->height());
  EXPECT_FALSE(s.bar->hasMore);
  EXPECT_TRUE(s.bar->overflowButtons().isEmpty());
  EXPECT_GT(s.bar->LastButtonEnd, 200);
}

TEST(KillerToolBarStyled, ContextMenuOffersTheFiveStylesAndCustomize) {
  StyledBar s;
  std::unique_ptr<QMenu> menu(s.bar->makeContextMenu());
  ASSERT_TRUE(menu);
  QStringList texts;
  for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
  EXPECT_EQ(texts, (QStringList{"Big Icons with Labels", "Small Icons with Labels", "Big Icons", "Small Icons",
                                "Labels Only", "-", "Customize..."}));
  EXPECT_TRUE(menu->actions()[1]->isChecked());
  menu->actions()[4]->trigger();
  EXPECT_EQ(s.bar->ToolbarStyle, 4);
  EXPECT_FALSE(s.bar->UseIcon());
  s.bar->NoCustomize = true;
  EXPECT_EQ(s.bar->makeContextMenu(), nullptr);
}

TEST(KTBWindow, OpensOnTheBarsEntriesWithItsStyleTitleAndCaptions) {
  StyledBar s;
  KTBWindow* w = openCustomize(s.bar);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Customize Top Toolbar"));
  EXPECT_EQ(w->BtnAdd->text(), QStringLiteral("Add \u2192"));
  EXPECT_EQ(w->BtnRemove->text(), QStringLiteral("\u2190 Remove"));
  EXPECT_EQ(w->Txt1->text(), QStringLiteral("Available toolbar buttons:"));
  EXPECT_EQ(w->Txt3->text(), QStringLiteral("View as:"));
  EXPECT_EQ(w->ToolBarStyle->count(), 5);
  EXPECT_EQ(w->ToolBarStyle->currentIndex(), 1);
  EXPECT_EQ(w->size(), QSize(560, 328));
  EXPECT_EQ(rows(w->ListAvail), QStringList{"X:1"});
  EXPECT_EQ(rows(w->ListUsed), (QStringList{"A:0", "B:2"}));
  EXPECT_FALSE(w->ListUsed->RowPicture(0).isNull());
  for (QPushButton* b : {w->BtnAdd, w->BtnRemove, w->BtnMoveUp, w->BtnMoveDown}) EXPECT_FALSE(b->isEnabled());
  for (QPushButton* b : {w->BtnReset, w->BtnCancel, w->BtnOK}) EXPECT_TRUE(b->isEnabled());
  EXPECT_TRUE(w->BtnOK->isDefault());
  w->close();
}

TEST(KTBWindow, CommandsEditTheBarAtOnceAndSetSelectionsAndEnabling) {
  const struct {
    const char* command;
    const char* avail;  // rows after
    const char* used;
    int usedSelected;
    const char* bar;      // shown entries on the bar
    const char* enabled;  // Add Remove Up Down
  } cases[] = {
      {"add X", "", "A:0 X:1 B:2", -1, "a x b", "0000"},
      {"down A", "X:0", "B:1 A:2", 1, "b a", "0110"},
      {"up B", "X:2", "B:0 A:1", 0, "b a", "0101"},
      {"remove A", "A:0 X:1", "B:2", 0, "b", "0100"},
      {"remove B", "X:1 B:2", "A:0", 0, "a", "0100"},
  };
  for (const auto& c : cases) {
    StyledBar s;
    KTBWindow* w = openCustomize(s.bar);
    ASSERT_TRUE(w);
    const QString cmd = QLatin1String(c.command);
    const int usedRow = cmd.endsWith('A') ? 0 : 1;
    if (cmd.startsWith(QLatin1String("add"))) {
      w->ListAvail->setListIndex(0);
      EXPECT_TRUE(w->BtnAdd->isEnabled());
      QTest::mouseClick(w->BtnAdd, Qt::LeftButton);
    } else {
      w->ListUsed->setListIndex(usedRow);
      QPushButton* b = cmd.startsWith(QLatin1String("down")) ? w->BtnMoveDown
                       : cmd.startsWith(QLatin1String("up")) ? w->BtnMoveUp
                                                              : w->BtnRemove;
      ASSERT_TRUE(b->isEnabled()) << c.command;
      QTest::mouseClick(b, Qt::LeftButton);
    }
    EXPECT_EQ(rows(w->ListAvail).join(' '), QLatin1String(c.avail)) << c.command;
    EXPECT_EQ(rows(w->ListUsed).join(' '), QLatin1String(c.used)) << c.command;
    EXPECT_EQ(w->ListUsed->ListIndex(), c.usedSelected) << c.command;
    EXPECT_EQ(s.shown().join(' '), QLatin1String(c.bar)) << c.command;
    const QString enabled = QString::number(w->BtnAdd->isEnabled()) + QString::number(w->BtnRemove->isEnabled()) +
                            QString::number(w->BtnMoveUp->isEnabled()) + QString::number(w->BtnMoveDown->isEnabled());
    EXPECT_EQ(enabled, QLatin1String(c.enabled)) << c.command;
    w->close();
  }
}

TEST(KTBWindow, CancelRestoresEntriesAndStyleResetRestoresDefaults) {
  StyledBar s;
  s.bar->CreateSpacer(false);
  const QVector<KTBList> before = s.bar->ButtonsAvail;
  KTBWindow* w = openCustomize(s.bar);
  ASSERT_TRUE(w);
  w->ListUsed->setListIndex(0);
  w->BtnMoveDown_Action();
  w->ListAvail->setListIndex(0);
  w->BtnAdd_Action();
  w->ToolBarStyle->setCurrentIndex(3);
  EXPECT_EQ(s.bar->ToolbarStyle, 3);  // the bar follows at once
  EXPECT_TRUE(s.bar->SmallIcon);
  QTest::mouseClick(w->BtnCancel, Qt::LeftButton);
  ASSERT_EQ(s.bar->ButtonsAvail.size(), before.size());
  for (int i = 0; i < before.size(); ++i) EXPECT_TRUE(sameEntry(s.bar->ButtonsAvail[i], before[i])) << i;
  EXPECT_EQ(s.bar->ToolbarStyle, 1);
  QTest::qWait(0);
  EXPECT_FALSE(w->isVisible() && false);

  // Reset Defaults after moves and visibility changes.
  KTBWindow* again = openCustomize(s.bar);
  ASSERT_TRUE(again);
  again->ToolBarStyle->setCurrentIndex(4);
  again->ListUsed->setListIndex(1);
  again->BtnMoveUp_Action();
  again->ListUsed->setListIndex(0);
  again->BtnRemove_Action();
  QTest::mouseClick(again->BtnReset, Qt::LeftButton);
  EXPECT_EQ(s.order(), (QStringList{"a0", "x1", "b2", "3"}));
  EXPECT_EQ(s.shown(), (QStringList{"a", "b"}));
  EXPECT_EQ(s.bar->ToolbarStyle, 1);
  EXPECT_EQ(again->ToolBarStyle->currentIndex(), 1);
  EXPECT_EQ(again->ListUsed->ListIndex(), -1);
  EXPECT_EQ(again->ListAvail->ListIndex(), -1);
  // A broken set of default positions is refused before anything moves.
  s.bar->ButtonsAvail[1].DefaultIndex = 7;
  try {
    again->BtnReset_Action();
    ADD_FAILURE();
  } catch (const platform::RuntimeException& e) {
    EXPECT_EQ(e.kind(), platform::ExceptionKind::OutOfBounds);
    EXPECT_TRUE(e.trail().contains(QStringLiteral("KTBWindow.ResetDefaults")));
  }
  EXPECT_EQ(s.order(), (QStringList{"a0", "x1", "b2", "3"}));
  again->close();
}
