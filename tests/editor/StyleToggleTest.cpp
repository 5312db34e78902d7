// Command+B, I and U flip bold, italic and underline of the selection and of the typing style.
#include <gtest/gtest.h>

#include "EditTestSupport.h"

namespace {
class StyleToggles : public EditEditor {};
}  // namespace

TEST_F(StyleToggles, CommandKeysFlipTheSelectionsStyleBackAndForth) {
  open();
  load(QStringLiteral("Hello world"));
  struct Case {
    Qt::Key key;
    bool charProps::*field;
  } cases[] = {{Qt::Key_B, &charProps::bold}, {Qt::Key_I, &charProps::italic}, {Qt::Key_U, &charProps::underline}};
  for (const Case& c : cases) {
    select(1, 5);
    key(c.key, Qt::ControlModifier);
    for (int p = 1; p <= 5; ++p) EXPECT_TRUE(f->props[p].get()->*c.field) << "on at " << p;
    EXPECT_FALSE(f->props[7].get()->*c.field) << "outside the selection";
    EXPECT_TRUE(f->props[1]->hasStyle);
    key(c.key, Qt::ControlModifier);
    for (int p = 1; p <= 5; ++p) EXPECT_FALSE(f->props[p].get()->*c.field) << "off at " << p;
  }
  EXPECT_FALSE(f->props[1]->hasStyle);
  EXPECT_EQ(f->Text, QStringLiteral("Hello world"));
}

TEST_F(StyleToggles, WithoutASelectionOnlyTheTypingStyleChanges) {
  open();
  load(QStringLiteral("Hello"));
  caretAt(6);
  key(Qt::Key_B, Qt::ControlModifier);
  EXPECT_TRUE(f->SelBold);
  for (int p = 1; p <= 5; ++p) EXPECT_FALSE(f->props[p]->bold);
  type(QStringLiteral("X"));
  EXPECT_TRUE(f->props[6]->bold);
}
