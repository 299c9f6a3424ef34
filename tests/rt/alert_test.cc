/*
 * Checks the table of alerted keys and how an alerted key cuts short a field's wait for input. One
 * table serves the whole program, so each test clears it before entering its own keys.
 */
#include "rt/alert.h"

#include <gtest/gtest.h>

#include "rt/field_entry.h"
#include "support/headless.h"

namespace rt {
namespace {

using rt_test::HeadlessTest;

TEST(AlertTable, SlotsHoldKeysAndRanges) {
  AlertClear();
  ASSERT_TRUE(Alert(kCtrlEsc));
  // Both ends belong to the range, so F(1) and F(12) are alerted while F(13) is not.
  ASSERT_TRUE(AlertRange(F(1), F(12)));
  struct Case {
    Key key;
    bool alerted;
  } cases[] = {{kCtrlEsc, true}, {kEsc, false}, {F(1), true}, {F(7), true},
               {F(12), true},   {F(13), false}, {CtrlF(1), false}, {0, false}};
  for (const Case& c : cases) EXPECT_EQ(IsAlerted(c.key), c.alerted) << "key " << c.key;
  AlertClear();
  EXPECT_FALSE(IsAlerted(kCtrlEsc));
}

TEST(AlertTable, SixteenSlotsAndNoMore) {
  AlertClear();
  // With sixteen slots the loop fills the table with 'a' to 'p'; the 'z' that follows must be
  // refused and leave no trace.
  for (int i = 0; i < kAlertSlots; ++i) EXPECT_TRUE(Alert(static_cast<Key>('a' + i)));
  EXPECT_FALSE(Alert('z'));
  EXPECT_FALSE(IsAlerted('z'));
  EXPECT_TRUE(IsAlerted('a' + kAlertSlots - 1));
  AlertClear();
}

class AlertedWait : public HeadlessTest {};

// An alerted key ends the wait before the field acts on it: Left would
// otherwise move the cursor, Enter would complete the field.
TEST_F(AlertedWait, EndsTheWaitBeforeTheFieldActs) {
  for (Key k : {kLeft, kEnter, kIns}) {
    AlertClear();
    Alert(k);
    std::string var = "    ";
    EntryField f(1, 1, Picture::String(4), BindText(&var));
    term.Type("ab");
    term.Type(k);
    // Ins would flip this mode if the field acted on it, so the mode is noted before the visit and
    // compared after.
    const bool insert = InsertMode();
    Ending end = f.Run();
    EXPECT_EQ(end.kind, Ending::kAlerted) << k;
    EXPECT_EQ(end.key, k);
    EXPECT_EQ(var, "    ") << "not completed";
    EXPECT_EQ(f.edit_text(), "ab  ") << "what was typed stays";
    EXPECT_EQ(InsertMode(), insert);
  }
}

}  // namespace
}  // namespace rt
