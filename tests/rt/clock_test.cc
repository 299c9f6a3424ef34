#include "rt/clock.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "rt/date.h"

namespace rt {
namespace {

// A program started with the variable takes the offset over; anything but
// a whole number of seconds is refused with a message and leaves offset 0.
TEST(ProgramClock, InheritsTheOffsetFromTheEnvironment) {
  VirtualClock clock(1735725600);  // 1 January 2025, 10:00 UTC
  SetSystemClock(&clock);
  setenv("TZ", "UTC", 1);
  tzset();
  struct Case {
    const char* value;  // nullptr: unset
    bool ok;
    int64_t offset;
  } cases[] = {{nullptr, true, 0},     {"86400", true, 86400}, {"-3600", true, -3600},
               {"", false, 0},         {"12x", false, 0},      {"1e9", false, 0},
               {"99999999999999", false, 0}};
  for (const Case& c : cases) {
    if (c.value) {
      setenv(kClockOffsetVariable, c.value, 1);
    } else {
      unsetenv(kClockOffsetVariable);
    }
    std::string err;
    EXPECT_EQ(InheritProgramClock(&err), c.ok) << (c.value ? c.value : "unset");
    EXPECT_EQ(ProgramClockOffsetSeconds(), c.offset) << (c.value ? c.value : "unset");
    EXPECT_EQ(err.empty(), c.ok) << err;
  }
  setenv(kClockOffsetVariable, "86400", 1);
  std::string err;
  ASSERT_TRUE(InheritProgramClock(&err));
  EXPECT_EQ(ProgramNow().date, StandardDate(2025, 1, 2));
  SetProgramClockOffsetSeconds(0);
  SetSystemClock(nullptr);
}

}  // namespace
}  // namespace rt
