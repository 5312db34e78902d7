// The option pane of the export, print and import dialogs: option strings into items, the
// sections' geometry and header clicks, radio and check releases, the colour swatch, keys, the
// content rule, the data dictionary, and the pixels of headers, items and background, all through
// real clicks on a shown pane.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "app/Methods.h"
#include "app/Pictures.h"
#include "controls/PreferencePane.h"
#include "platform/FileDialogs.h"

namespace {

using Section = std::shared_ptr<PreferencePaneSection>;

QStringList threeOptions() {
  return {QStringLiteral("r|outline|New Outline|Import a file as an outline.|1"),
          QStringLiteral("r|script|New Script|Import a file as a script.|0"),
          QStringLiteral("c|split|Split Into Steps|Analyze document and split into steps.|1")};
}

class PreferencePaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Methods::DisplayTextFont = QStringLiteral("System");
    Methods::DisplayTextSize = 11;
    host = std::make_unique<QWidget>();
    host->resize(395, 334);
    pane = new PreferencePane(host.get());
    pane->setGeometry(10, 10, 375, 314);
  }
  void TearDown() override {
    host.reset();
    platform::colorDialogHook = nullptr;
  }

  // Shows the pane; `fill` adds the sections as a host's Open handler does.
  void show(std::function<void(PreferencePane*)> fill) {
    pane->Open = [fill](PreferencePane* p) { fill(p); };
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    QApplication::processEvents();
  }
  Section section(const QString& name, const QStringList& options, const QString& title = QStringLiteral("Title")) {
    return std::make_shared<PreferencePaneSection>(name, title, pane->width(), options);
  }
  void click(int x, int y) { QTest::mouseClick(pane, Qt::LeftButton, {}, QPoint(x, y)); }
  QColor pixel(int x, int y) { return pane->panePic.pixelColor(x, y); }

  std::unique_ptr<QWidget> host;
  PreferencePane* pane = nullptr;
};

}  // namespace

TEST(PreferencePaneOptions, OptionStringsGiveKindsKeysTitlesAndValues) {
  struct Case {
    const char* option;
    bool check;
    const char* key;
    const char* title;
    const char* description;
    bool set;  // the value was set (and so is on)
  } cases[] = {
      {"c|split|Split Into Steps|Analyze document and split into steps.|1", true, "split", "Split Into Steps",
       "Analyze document and split into steps.", true},
      {"r|script|New Script|Import a file as a script.|0", false, "script", "New Script", "Import a file as a script.",
       false},
      {"C|upper|Upper|Kind in capitals.|1", true, "upper", "Upper", "Kind in capitals.", true},
      {"x|odd|Odd|Any other kind.|1", false, "odd", "Odd", "Any other kind.", true},
      {"|nokind|No Kind||1", false, "nokind", "No Kind", "", true},
      {"", false, "", "", "", false},
      {"c", true, "", "", "", false},
      {"r|a|A|B| 1", false, "a", "A", "B", false},
      {"r|a|A|B|true", false, "a", "A", "B", false},
      {"r|a|A|B|01", false, "a", "A", "B", false},
      {"r|a|A|B", false, "a", "A", "B", false},
      {"r|a|A|B|1|extra|fields", false, "a", "A", "B", true},
  };
  for (const Case& c : cases) {
    PreferencePaneSection section(QStringLiteral("s"), QStringLiteral("S"), 300, {QString::fromUtf8(c.option)});
    ASSERT_EQ(section.Count(), 1) << c.option;
    const PreferencePaneItem& item = *section.Items.at(0);
    EXPECT_EQ(!item.isRadio(), c.check) << c.option;
    EXPECT_EQ(item.Name, QString::fromUtf8(c.key)) << c.option;
    EXPECT_EQ(item.Title, QString::fromUtf8(c.title)) << c.option;
    EXPECT_EQ(item.Description, QString::fromUtf8(c.description)) << c.option;
    EXPECT_EQ(item.Value.isSet(), c.set) << c.option;
    EXPECT_EQ(bool(item.Value), c.set) << c.option;
    EXPECT_EQ(item.width, 300) << c.option;
    EXPECT_EQ(item.ParentSection, &section) << c.option;
  }
}

TEST(PreferencePaneOptions, OnlyTheFirstItemStartsPressedAndSectionsMeasureThemselves) {
  PreferencePaneSection section(QStringLiteral("s"), QStringLiteral("S"), 300, threeOptions());
  EXPECT_TRUE(section.Items[0]->Pressed);
  EXPECT_FALSE(section.Items[1]->Pressed);
  EXPECT_FALSE(section.Items[2]->Pressed);
  EXPECT_EQ(section.Height(), 22);
  section.Visible = true;
  EXPECT_EQ(section.Height(), 172);
  PreferencePaneSection empty(QStringLiteral("e"), QStringLiteral("E"), 300, {});
  EXPECT_EQ(empty.Height(), 22);
  empty.Visible = true;
  EXPECT_EQ(empty.Height(), 22);
}

TEST_F(PreferencePaneTest, HeaderAndItemBandsFollowTheSectionGeometry) {
  Section first, second;
  show([&](PreferencePane* p) {
    first = section(QStringLiteral("first"), threeOptions());
    second = section(QStringLiteral("second"), threeOptions());
    p->AddSection(first);
    p->AddSection(second);
  });
  // The first section opened with the pane; the second is closed below it.
  EXPECT_TRUE(first->Visible);
  EXPECT_FALSE(second->Visible);
  EXPECT_TRUE(first->HasFocus);
  EXPECT_EQ(pane->titleRect(1).top(), 172);
  std::vector<std::pair<QString, bool>> chosen;
  pane->itemSelection = [&](PreferencePane*, const QString& key, bool value) { chosen.emplace_back(key, value); };

  // y 21 of the second section is still its header: a click opens it and closes the first.
  click(200, 172 + 21);
  EXPECT_TRUE(second->Visible);
  EXPECT_FALSE(first->Visible);
  EXPECT_TRUE(second->HasFocus);
  EXPECT_FALSE(first->HasFocus);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(pane->titleRect(1).top(), 22);

  // y 22 is the first item's top row, y 72 the second's.
  click(200, 22 + 72);
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], std::make_pair(QStringLiteral("script"), true));
  EXPECT_TRUE(second->Items[1]->Value);
  EXPECT_FALSE(second->Items[0]->Value);
  EXPECT_TRUE(second->Items[1]->HasFocus);
  click(200, 22 + 22);
  ASSERT_EQ(chosen.size(), 2u);
  EXPECT_EQ(chosen[1], std::make_pair(QStringLiteral("outline"), true));
  EXPECT_FALSE(second->Items[1]->Value);
  EXPECT_FALSE(second->Items[1]->HasFocus);

  // y 71 still belongs to the first item, which stays on and reports again.
  click(200, 22 + 71);
  ASSERT_EQ(chosen.size(), 3u);
  EXPECT_EQ(chosen[2].first, QStringLiteral("outline"));
  EXPECT_TRUE(second->Items[0]->Value);
}

TEST_F(PreferencePaneTest, RadioReleasesSwitchTheGroupAndCheckReleasesFlipSilently) {
  Section s;
  show([&](PreferencePane* p) {
    s = section(QStringLiteral("opts"),
                {QStringLiteral("r|a|A|First.|1"), QStringLiteral("c|k|K|Check.|1"), QStringLiteral("r|b|B|Second.|0"),
                 QStringLiteral("r|a|A again|Same key.|0")});
    p->AddSection(s);
  });
  int reports = 0;
  pane->itemSelection = [&](PreferencePane*, const QString&, bool) { ++reports; };
  const QRect check = pane->itemRect(0, 1);
  click(check.center().x(), check.center().y());
  EXPECT_FALSE(s->Items[1]->Value);
  EXPECT_TRUE(s->Items[1]->Value.isSet());
  EXPECT_EQ(reports, 0);
  click(check.center().x(), check.center().y());
  EXPECT_TRUE(s->Items[1]->Value);
  EXPECT_EQ(reports, 0);

  // "b" on: every other radio item off wherever it stands; the check item keeps its value.
  const QRect b = pane->itemRect(0, 2);
  click(b.center().x(), b.center().y());
  EXPECT_TRUE(s->Items[2]->Value);
  EXPECT_FALSE(s->Items[0]->Value);
  EXPECT_TRUE(s->Items[1]->Value);
  EXPECT_EQ(reports, 1);
  EXPECT_TRUE(s->Items[2]->Pressed);
  EXPECT_FALSE(s->Items[0]->Pressed);

  // Two items with one key count as one: turning the second "a" on leaves the first as it was.
  s->Items[0]->Value = true;
  const QRect again = pane->itemRect(0, 3);
  click(again.center().x(), again.center().y());
  EXPECT_TRUE(s->Items[3]->Value);
  EXPECT_TRUE(s->Items[0]->Value);
  EXPECT_FALSE(s->Items[2]->Value);

  // A check item locked by an item that is on changes nothing.
  s->Items[1]->linkedParent = 3;
  click(check.center().x(), check.center().y());
  EXPECT_TRUE(s->Items[1]->Value);
}

TEST_F(PreferencePaneTest, TheSwatchZoneOpensTheColourChooserOnlyOnARadioItem) {
  Section s;
  show([&](PreferencePane* p) {
    s = section(QStringLiteral("titlecolor"),
                {QStringLiteral("r|black|Black|Plain.|1"), QStringLiteral("r|custom|Custom|Your colour.|0"),
                 QStringLiteral("c|box|Box|A check.|0")});
    p->AddSection(s);
  });
  s->Items[1]->colorPicker = true;
  s->Items[2]->colorPicker = true;
  s->Items[2]->colorValue = QColor(1, 2, 3);
  int asked = 0;
  QColor answer(200, 10, 10);
  platform::colorDialogHook = [&](const QColor& initial, QWidget*, const QString& title) {
    ++asked;
    EXPECT_EQ(title, QStringLiteral("Select a Color"));
    EXPECT_EQ(initial, s->Items[1]->colorValue);
    return answer;
  };
  const int w = pane->width();
  const QRect custom = pane->itemRect(0, 1);
  struct Case {
    int x, y;
    bool opens;
  } cases[] = {{w - 45, 12, true}, {w - 22, 35, true}, {w - 30, 20, true}, {w - 30, 11, false},
               {w - 30, 36, false}, {w - 46, 20, false}, {w - 21, 20, false}};
  for (const Case& c : cases) {
    const int before = asked;
    click(c.x, custom.top() + c.y);
    EXPECT_EQ(asked - before, c.opens ? 1 : 0) << c.x << "," << c.y;
    EXPECT_TRUE(s->Items[1]->Value);
  }
  EXPECT_EQ(s->Items[1]->colorValue, QColor(200, 10, 10));
  // A cancelled chooser keeps the colour; the click still reports.
  answer = QColor();
  click(w - 30, custom.top() + 20);
  EXPECT_EQ(s->Items[1]->colorValue, QColor(200, 10, 10));
  // The check item's swatch fields open nothing.
  const int before = asked;
  const QRect box = pane->itemRect(0, 2);
  click(w - 30, box.top() + 20);
  EXPECT_EQ(asked, before);

  const QVariantMap data = pane->GetData();
  const QVariantMap colors = data.value(QStringLiteral("titlecolor")).toMap();
  EXPECT_EQ(colors.value(QStringLiteral("custom")), QVariant(true));
  EXPECT_EQ(colors.value(QStringLiteral("black")), QVariant(false));
  EXPECT_EQ(colors.value(QStringLiteral("box")), QVariant(true));
  // The later swatch item's colour: the check item's, which still reports it.
  EXPECT_EQ(colors.value(QStringLiteral("color")).value<QColor>(), QColor(1, 2, 3));

  // The radio item draws its swatch inside the frame picture.
  EXPECT_EQ(pixel(w - 42 + 9, custom.top() + 16 + 9), QColor(200, 10, 10));
}

TEST_F(PreferencePaneTest, DataDictionaryNestsItemValuesUnderSectionNames) {
  show([&](PreferencePane* p) {
    p->AddSection(section(QStringLiteral("import"), threeOptions()));
    p->AddSection(section(QStringLiteral("other"), {QStringLiteral("r|x|X|x.|0"), QStringLiteral("r|x|X2|x2.|1")}));
  });
  const QVariantMap data = pane->GetData();
  ASSERT_EQ(data.keys(), QStringList({QStringLiteral("import"), QStringLiteral("other")}));
  const QVariantMap import = data.value(QStringLiteral("import")).toMap();
  EXPECT_EQ(import.value(QStringLiteral("outline")), QVariant(true));
  // Never set: an empty value, which reads as off.
  EXPECT_TRUE(import.contains(QStringLiteral("script")));
  EXPECT_FALSE(import.value(QStringLiteral("script")).isValid());
  EXPECT_EQ(import.value(QStringLiteral("split")), QVariant(true));
  EXPECT_FALSE(import.contains(QStringLiteral("color")));
  // Two items of one key: the later one's value.
  EXPECT_EQ(data.value(QStringLiteral("other")).toMap().value(QStringLiteral("x")), QVariant(true));
  pane->DeleteAllSections();
  EXPECT_TRUE(pane->GetData().isEmpty());
}

TEST_F(PreferencePaneTest, ContentOnlyDisablesTheStepTitleSections) {
  Section content, format, color;
  show([&](PreferencePane* p) {
    content = section(QStringLiteral("content"),
                      {QStringLiteral("r|titlecontent|Step Title & Content|Both.|1"),
                       QStringLiteral("r|content|Step Content Only|Content.|0")});
    format = section(QStringLiteral("titleformat"), {QStringLiteral("c|bold|Bold|b.|1")}, QStringLiteral("Format"));
    color = section(QStringLiteral("titlecolor"), {QStringLiteral("r|black|Black|b.|1")});
    p->AddSection(content);
    p->AddSection(format);
    p->AddSection(color);
  });
  EXPECT_TRUE(format->enabled);
  click(200, pane->itemRect(0, 1).center().y());
  EXPECT_FALSE(format->enabled);
  EXPECT_FALSE(color->enabled);
  EXPECT_TRUE(content->enabled);
  // A disabled header draws its title grey and does not open.
  const QRect header = pane->titleRect(1);
  bool grey = false, black = false;
  for (int x = 20; x < 150; ++x)
    for (int y = header.top() + 4; y < header.top() + 18; ++y) {
      const QColor c = pixel(x, y);
      grey |= c.red() < 160 && c.red() > 100 && c.red() == c.green();
      black |= c.red() < 40;
    }
  EXPECT_TRUE(grey);
  EXPECT_FALSE(black);
  click(200, header.top() + 5);
  EXPECT_FALSE(format->Visible);
  EXPECT_TRUE(content->Visible);
  click(200, pane->itemRect(0, 0).center().y());
  EXPECT_TRUE(format->enabled);
  EXPECT_TRUE(color->enabled);
}

TEST_F(PreferencePaneTest, OpenSectionKeepsOthersOrClosesThemAndIgnoresBadIndexes) {
  Section a, b, twin;
  show([&](PreferencePane* p) {
    a = section(QStringLiteral("a"), threeOptions());
    b = section(QStringLiteral("b"), threeOptions());
    twin = section(QStringLiteral("A"), threeOptions());
    p->AddSection(a);
    p->AddSection(b);
    p->AddSection(twin);
  });
  pane->openSection(1, false);
  EXPECT_TRUE(a->Visible);
  EXPECT_TRUE(b->Visible);
  for (int bad : {-1, 3, 99}) {
    pane->openSection(bad, true);
    EXPECT_TRUE(a->Visible);
    EXPECT_TRUE(b->Visible);
  }
  pane->openSection(1, true);
  EXPECT_FALSE(a->Visible);
  EXPECT_TRUE(b->Visible);
  // Sections of one name (letter case aside) leave each other open on a header click.
  pane->openSection(0, true);
  click(200, pane->titleRect(2).top() + 5);
  EXPECT_TRUE(a->Visible);
  EXPECT_TRUE(twin->Visible);
  // A click on an open header closes the others and keeps it open.
  pane->openSection(1, false);
  click(200, pane->titleRect(1).top() + 5);
  EXPECT_TRUE(b->Visible);
  EXPECT_FALSE(a->Visible);
  EXPECT_FALSE(twin->Visible);
}

TEST_F(PreferencePaneTest, KeysGoToTheFocusedSectionOrOnToTheHost) {
  show([&](PreferencePane*) {});
  QStringList keys;
  pane->KeyDown = [&](PreferencePane*, const QString& key) { keys << key; };
  // An empty pane: the key is not taken and raises nothing.
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(pane, &press);
  EXPECT_FALSE(press.isAccepted());
  EXPECT_TRUE(keys.isEmpty());
  // A press below the sections clears every focus.
  pane->AddSection(section(QStringLiteral("s"), threeOptions()));
  pane->openSection(0, true);
  click(200, 22 + 22);
  QKeyEvent taken(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  QApplication::sendEvent(pane, &taken);
  EXPECT_TRUE(taken.isAccepted());
  // Escape is the dialog's Cancel: the pane leaves it to its window.
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
  QApplication::sendEvent(pane, &escape);
  EXPECT_FALSE(escape.isAccepted());
  QTest::keyClick(pane, Qt::Key_Enter);
  QTest::keyClick(pane, Qt::Key_Up);
  EXPECT_EQ(keys, QStringList({QString(QChar(13)), QString(QChar(3)), QString(QChar(30))}));
  // Keys change no item.
  EXPECT_TRUE(pane->Sections[0]->Items[0]->Value);
  click(200, 300);
  EXPECT_FALSE(pane->Sections[0]->HasFocus);
  QKeyEvent again(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(pane, &again);
  EXPECT_FALSE(again.isAccepted());
}

TEST_F(PreferencePaneTest, HeadersItemsFrameAndBackgroundPaintAsSpecified) {
  ASSERT_FALSE(Pictures::radioon().isNull());
  ASSERT_FALSE(Pictures::CloseDrawer().isNull());
  show([&](PreferencePane* p) {
    p->AddSection(section(QStringLiteral("one"), threeOptions()));
    p->AddSection(section(QStringLiteral("two"), threeOptions()));
  });
  const int x = pane->width() - 10;
  // The header's bands from the top, under its top line.
  struct Band {
    int y, level;
  } bands[] = {{0, 128}, {1, 251}, {10, 251}, {11, 247}, {13, 247}, {14, 241}, {16, 241}, {17, 237}, {20, 237}, {21, 151}};
  for (const Band& b : bands) EXPECT_EQ(pixel(x, b.y), QColor(b.level, b.level, b.level)) << b.y;
  // The first item is on (lavender), the second off (white).
  EXPECT_EQ(pixel(x, 22 + 45), QColor(237, 237, 255));
  EXPECT_EQ(pixel(x, 72 + 45), QColor(Qt::white));
  // The radio picture's white is see-through: lavender shows around the circle.
  EXPECT_EQ(pixel(11, 22 + 11), QColor(237, 237, 255));
  // The grey frame around the whole pane.
  EXPECT_EQ(pixel(0, 300), QColor(128, 128, 128));
  EXPECT_EQ(pixel(pane->width() - 1, 300), QColor(128, 128, 128));
  EXPECT_EQ(pixel(200, pane->height() - 1), QColor(128, 128, 128));
  // Two sections: the gradient from white to grey 128 behind them.
  const int h = pane->height();
  for (int r : {250, 280, 300}) {
    const int level = int(128.0 * r / h + 255.0 * (h - r) / h);
    EXPECT_EQ(pixel(200, r), QColor(level, level, level)) << r;
  }
  // One section: no gradient.
  pane->DeleteAllSections();
  pane->AddSection(section(QStringLiteral("one"), threeOptions()));
  pane->openSection(0, true);
  EXPECT_EQ(pixel(200, 280), QColor(Qt::white));
  // The screen shows the picture.
  const QImage shown = pane->grab().toImage();
  EXPECT_EQ(shown.pixelColor(x, 5), QColor(251, 251, 251));
}
