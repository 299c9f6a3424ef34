#include "main/utilities/tm_dt.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "pattern/globals.h"
#include "rt/clock.h"
#include "rt/date.h"
#include "support/main_fixture.h"

namespace velm_test {
namespace {

// The fixture's clock stands at 1 January 2025, 10:00:00 (UTC).
class TmDtTest : public MainProgramTest {
 public:
  ~TmDtTest() override { rt::SetProgramClockOffsetSeconds(0); }
};

TEST_F(TmDtTest, ANewDateOrTimeMovesOnlyItsHalfOfTheProgramClock) {
  const int32_t jan1 = rt::StandardDate(2025, 1, 1);
  struct Case {
    const char* keys;
    int32_t date;
    int hour, minute;
  } cases[] = {
      {"07/04/30{Enter}{Enter}", rt::StandardDate(2030, 7, 4), 10, 0},  // date only
      {"{Enter}14:35{Enter}", jan1, 14, 35},                            // time only
      {"12/31/99{Enter}08:05{Enter}", rt::StandardDate(1999, 12, 31), 8, 5},
      {"{Enter}00:00{Enter}", jan1, 10, 0},        // 00:00 counts as blank
      {"030125{CtrlEnter}", rt::StandardDate(2025, 3, 1), 10, 0},
      {"07/04/30{Enter}14:35{CtrlEsc}", jan1, 10, 0},  // Ctrl+Esc sets nothing
      {"{Esc}", jan1, 10, 0},                          // Esc from the date field
      {"07/04/30{Enter}{Esc}{Esc}", jan1, 10, 0},  // back to the date field, then out
  };
  for (const Case& c : cases) {
    rt::SetProgramClockOffsetSeconds(0);
    ASSERT_TRUE(RunOn(c.keys, velm::TM_DT)) << c.keys;
    const rt::LocalTime now = rt::ProgramNow();
    EXPECT_EQ(now.date, c.date) << c.keys;
    EXPECT_EQ((now.time - 1) / 6000, c.hour * 60 + c.minute) << c.keys;
    EXPECT_EQ(clock.WallSeconds(), 1735725600) << "the machine's clock stays";
  }
}

TEST_F(TmDtTest, ShowsTheProgramClockAndBlankNewFields) {
  rt::SetProgramClockOffsetSeconds(86400 + 3600);
  velm::WORK_DATE = 5;
  ASSERT_TRUE(RunOn("{Esc}", velm::TM_DT));
  const rt::ScreenBuffer& s = recorder.waits.front();
  EXPECT_EQ(Cells(s, 8, 16, 21), "Current Date  1/02/25");
  EXPECT_EQ(Cells(s, 8, 45, 18), "Current Time 11:00");
  EXPECT_EQ(Cells(s, 10, 17, 19), "New Date >         ");
  EXPECT_EQ(Cells(s, 10, 43, 19), "   New Time >      ");
}

// The offset set here reaches every program started afterwards, the
// report program among them, through the environment.
TEST_F(TmDtTest, TheOffsetIsHandedToProgramsStartedLater) {
  ASSERT_TRUE(RunOn("01/02/25{Enter}{Enter}", velm::TM_DT));
  ASSERT_NE(std::getenv(rt::kClockOffsetVariable), nullptr);
  EXPECT_STREQ(std::getenv(rt::kClockOffsetVariable), "86400");
  rt::SetProgramClockOffsetSeconds(0);
  EXPECT_EQ(std::getenv(rt::kClockOffsetVariable), nullptr);
}

}  // namespace
}  // namespace velm_test
