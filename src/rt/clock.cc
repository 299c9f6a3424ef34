#include "rt/clock.h"

#include <time.h>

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
void SetProgramClockOffsetSeconds(int64_t offset) { g_offset_seconds = offset; }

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
