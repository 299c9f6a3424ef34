/*
 * Supplies the real clocks, the replaceable system clock and a program clock made by adding an
 * offset in seconds to wall time. Setting a date or time edits the program's local time and stores
 * its difference from wall time as the new offset. SetProgramClockOffsetSeconds is the one place
 * that writes the offset, which keeps the variable and the environment in step. A started program
 * picks the offset up through InheritProgramClock, and ProgramNow applies it.
 */
#include "rt/clock.h"

#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "rt/date.h"

namespace rt {

int64_t RealClock::NowMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int64_t RealClock::WallSeconds() {
  timespec ts;
  clock_gettime(CLOCK_REALTIME, &ts);
  return ts.tv_sec;
}

void RealClock::SleepMs(int64_t ms) {
  if (ms <= 0) return;
  timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>((ms % 1000) * 1000000)};
  // A signal can cut the sleep short; nanosleep then writes the time left into ts, so the next
  // round waits only for the rest.
  while (nanosleep(&ts, &ts) != 0) {
  }
}

namespace {
RealClock g_real_clock;
Clock* g_clock = &g_real_clock;
int64_t g_offset_seconds = 0;
}  // namespace

Clock& SystemClock() { return *g_clock; }
void SetSystemClock(Clock* clock) { g_clock = clock ? clock : &g_real_clock; }

int64_t ProgramClockOffsetSeconds() { return g_offset_seconds; }

void SetProgramClockOffsetSeconds(int64_t offset) {
  g_offset_seconds = offset;
  if (offset == 0) {
    unsetenv(kClockOffsetVariable);
  } else {
    setenv(kClockOffsetVariable, std::to_string(offset).c_str(), 1);
  }
}

namespace {

// About two centuries either way: more than any date the pictures can hold.
constexpr int64_t kMaxOffsetSeconds = int64_t{200} * 366 * 86400;

// The program clock's local time, changed by `edit`, becomes the new offset.
template <typename Edit>
bool MoveProgramClock(Edit edit) {
  const int64_t wall = g_clock->WallSeconds();
  time_t t = static_cast<time_t>(wall + g_offset_seconds);
  tm local;
  localtime_r(&t, &local);
  edit(&local);
  local.tm_isdst = -1;  // the new day's own daylight-saving rule
  const time_t moved = mktime(&local);
  if (moved == static_cast<time_t>(-1)) return false;
  // Measured against the reading taken above, so a second passing meanwhile does not enter the
  // offset.
  SetProgramClockOffsetSeconds(static_cast<int64_t>(moved) - wall);
  return true;
}

}  // namespace

bool SetProgramDate(int32_t date) {
  if (date <= 0) return false;
  const CivilDate d = CivilFromStandard(date);
  return MoveProgramClock([&d](tm* local) {
    local->tm_year = d.year - 1900;
    local->tm_mon = d.month - 1;
    local->tm_mday = d.day;
  });
}

bool SetProgramTime(int32_t time) {
  if (time < 1 || time >= StandardTime(24, 0)) return false;
  // The 1 that standard times add comes off first: 13:05:09 is 4710901, giving 47109 seconds and
  // then 13, 5 and 9.
  const int seconds = (time - 1) / 100;
  return MoveProgramClock([seconds](tm* local) {
    local->tm_hour = seconds / 3600;
    local->tm_min = seconds / 60 % 60;
    local->tm_sec = seconds % 60;
  });
}

bool InheritProgramClock(std::string* err) {
  const char* found = std::getenv(kClockOffsetVariable);
  // Copied before the offset is reset, because unsetenv can invalidate the pointer getenv
  // returned.
  const std::string text = found ? found : "";
  SetProgramClockOffsetSeconds(0);
  if (!found) return true;
  char* end = nullptr;
  errno = 0;
  const long long offset = std::strtoll(text.c_str(), &end, 10);
  // Empty text, trailing characters and numbers too large for long long all fail here.
  if (errno != 0 || end == text.c_str() || *end != '\0' || offset < -kMaxOffsetSeconds ||
      offset > kMaxOffsetSeconds) {
    *err = std::string(kClockOffsetVariable) + " is not a whole number of seconds: " +
           text.substr(0, 20);
    return false;
  }
  SetProgramClockOffsetSeconds(offset);
  return true;
}

LocalTime ProgramNow() {
  time_t t = static_cast<time_t>(g_clock->WallSeconds() + g_offset_seconds);
  tm local;
  localtime_r(&t, &local);
  int64_t ms = g_clock->NowMs();
  int hundredths = static_cast<int>((ms / 10) % 100);
  return {StandardDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday),
          StandardTime(local.tm_hour, local.tm_min, local.tm_sec, hundredths)};
}

}  // namespace rt
