#include "main/control/auth_ctl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/control_fixture.h"
#include "main/links.h"

namespace velm {
namespace {

using velm_test::ControlTest;

const std::vector<rt_test::BeepHeard> kRefused = {{300, 5}, {0, 50}, {300, 5}};

class GateTest : public ControlTest {
 public:
  GateTest() {
    Links().CTL_TBL = [this] { ++tables; };
  }
  // Runs the gate on `keys`, then, when asked, Enter on the menu entry and
  // Esc.
  void Gate(const std::string& keys, bool choose_and_leave) {
    tables = 0;
    beeps.clear();
    recorder.waits.clear();
    recorder.presented.clear();
    ASSERT_TRUE(RunOn(keys + (choose_and_leave ? "{Enter}{Esc}" : ""), AUTH_CTL)) << keys;
    EXPECT_EQ(term.keys_left(), 0u) << keys;
  }
  int tables = 0;
};

// The gate opens only on a completed entry of the word, whatever its case and
// with blanks around it; a word that differs, an empty one, or an entry left
// by Esc, Up or Ctrl+Esc sound the two tones and close it. The word never
// shows, and AUTH_ENTRY is empty afterwards. The cases run in order, so the
// empty entry after a good one shows the field opens empty.
TEST_F(GateTest, OpensOnlyOnACompletedEntryOfTheAccessWord) {
  struct Case {
    const char* keys;
    bool opens;
  } cases[] = {
      {"KROVEX{Enter}", true},    {"{Enter}", false},           {"krovex{Enter}", true},
      {"KROVEX  {Enter}", true},  {"  KROVEX{Enter}", true},    {"KROVEX{CtrlEnter}", true},
      {"KROVEXX{Enter}", false},  {"KROVE{Enter}", false},      {"KROVEZ{Enter}", false},
      {"{Esc}", false},           {"KROVEX{Esc}{Esc}", false},  {"KROVEX{CtrlEsc}", false},
      {"KROVEX{Up}", false},
  };
  for (const Case& c : cases) {
    Gate(c.keys, c.opens);
    EXPECT_EQ(tables, c.opens ? 1 : 0) << c.keys;
    EXPECT_EQ(beeps, c.opens ? std::vector<rt_test::BeepHeard>{} : kRefused) << c.keys;
    EXPECT_EQ(SomeWaitHolds("CONTROL RECORDS"), c.opens) << c.keys;
    EXPECT_EQ(AUTH_ENTRY, "") << c.keys;
    for (const char* shown : {"KROVE", "krove", "ROVEX"})
      EXPECT_FALSE(SomeScreenHolds(shown)) << c.keys;
  }
  EXPECT_FALSE(RunOn("krovex", AUTH_CTL)) << "the keys run out in the field";
  EXPECT_TRUE(velm_test::Holds(recorder.waits.back(), "ENTER PASSWORD :******"));
}

TEST_F(GateTest, WithoutAnAccessWordInTheSettingsEveryWordIsRefused) {
  WriteSettings("OWNER_PASSWORD=krovex\n");
  Gate("KROVEX{Enter}", false);
  EXPECT_EQ(tables, 0);
  EXPECT_EQ(beeps, kRefused);
}

// The menu comes back after the table, whatever closed it; Ctrl+Enter is
// Enter there, and Esc or Ctrl+Esc leave the gate.
TEST_F(GateTest, MenuRunsTheTableUntilEscOrCtrlEsc) {
  Gate("KROVEX{Enter}{Enter}{CtrlEnter}", true);  // then Enter and Esc
  EXPECT_EQ(tables, 3);
  Gate("KROVEX{Enter}{CtrlEsc}", false);
  EXPECT_EQ(tables, 0);
  EXPECT_TRUE(beeps.empty());
}

}  // namespace
}  // namespace velm
