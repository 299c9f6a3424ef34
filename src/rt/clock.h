// Clock gives the monotonic time that drives waits and the wall-clock date
// and time of day; tests substitute a virtual clock that moves only when told.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace rt {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a clock that never goes back; only differences matter.
  virtual int64_t NowMs() = 0;
  // Seconds since the epoch on the machine's clock.
  virtual int64_t WallSeconds() = 0;
  // Waits `ms` milliseconds (a virtual clock just moves on).
  virtual void SleepMs(int64_t ms) = 0;
};

// The machine's clocks.
class RealClock : public Clock {
 public:
  int64_t NowMs() override;
  int64_t WallSeconds() override;
  void SleepMs(int64_t ms) override;
};

// A clock that moves only through SleepMs and Advance; starts at `wall`.
class VirtualClock : public Clock {
 public:
  explicit VirtualClock(int64_t wall_seconds = 1735725600) : wall0_(wall_seconds) {}
  int64_t NowMs() override { return now_ms_; }
  int64_t WallSeconds() override { return wall0_ + now_ms_ / 1000; }
  void SleepMs(int64_t ms) override { Advance(ms); }
  void Advance(int64_t ms) { now_ms_ += ms > 0 ? ms : 0; }
  void SetWall(int64_t wall_seconds) { wall0_ = wall_seconds - now_ms_ / 1000; }

 private:
  int64_t wall0_;
  int64_t now_ms_ = 0;
};

// The clock in force for the whole program; a RealClock until replaced.
Clock& SystemClock();
void SetSystemClock(Clock* clock);  // nullptr puts the real clock back

// The program clock: the machine's local time plus an offset that setting
// the date or time changes (the machine's own clock is never set).
struct LocalTime {
  int32_t date;  // standard date: days since 28 Dec 1800
  int32_t time;  // standard time: hundredths since midnight, plus 1
};
LocalTime ProgramNow();
int64_t ProgramClockOffsetSeconds();
// Also puts the offset into this program's environment (kClockOffsetVariable),
// so that every program started afterwards inherits it.
void SetProgramClockOffsetSeconds(int64_t offset);

// Moves the program clock to standard date `date`, keeping its time of day;
// or to standard time `time` (seconds and hundredths from it), keeping its
// date. Only the offset changes. False, with nothing changed, for a date
// that does not exist (0 or less) or a time outside one day.
bool SetProgramDate(int32_t date);
bool SetProgramTime(int32_t time);

// The offset travels to programs started from this one in this environment
// variable, as whole seconds; a program's start takes it over with
// InheritProgramClock. Unset: offset 0. False, with the offset left at 0
// and a message, when the variable holds anything but a whole number of
// seconds within about two centuries.
constexpr char kClockOffsetVariable[] = "VELM_CLOCK_OFFSET";
bool InheritProgramClock(std::string* err);

}  // namespace rt
