/*
 * Waits for a key while keeping two deadlines, one for the idle procedure and one for blanking the
 * screen. All state sits in one shared IdleState, so a procedure called during a wait can change
 * the settings that wait goes on to use.
 */
#include "rt/idle.h"

#include <algorithm>

#include "rt/clock.h"
#include "rt/display.h"
#include "rt/keyboard.h"

namespace rt {
namespace {

constexpr int kTicksPerSecond = 18;
constexpr int kMaxBlankerMinutes = 60;

struct IdleState {
  std::function<void()> procedure;
  int64_t interval_ms = 1000;
  int blanker_minutes = 20;
  bool blanked = false;
};

IdleState& I() {
  static IdleState state;
  return state;
}

int64_t Now() { return SystemClock().NowMs(); }

void Blank() {
  Terminal* terminal = InstalledTerminal();
  if (!terminal) return;
  Present();  // what the terminal showed is now the buffer, for the repaint later
  // The empty buffer goes straight to the terminal, leaving the screen buffer intact for
  // RepaintAll.
  terminal->Present(ScreenBuffer{});
  I().blanked = true;
}

// While blank the buffer is not shown, so idle output stays off the screen.
bool ReadWhileBlank(Key* key, int timeout_ms) {
  I().blanked = false;
  if (KeyWaiting()) return ReadKey(key, 0);
  if (InstalledTerminal()->ReadKey(key, timeout_ms)) {
    RepaintAll();
    return true;
  }
  I().blanked = true;
  return false;
}

}  // namespace

void SetIdle(std::function<void()> procedure, int interval_ticks) {
  I().procedure = std::move(procedure);
  // 9 ticks become 500 ms; zero or negative ticks are raised to 1 ms.
  I().interval_ms = std::max<int64_t>(1, int64_t{interval_ticks} * 1000 / kTicksPerSecond);
}

void SetIdleOff() { I().procedure = nullptr; }
bool IdleNamed() { return static_cast<bool>(I().procedure); }

void CallIdle() {
  if (!I().procedure) return;
  // The copy also keeps the running function alive if it replaces or clears the stored one.
  auto procedure = I().procedure;  // it may name another one
  const CursorState cursor = Screen().cursor;
  const uint8_t colour = CurrentAttr();
  procedure();
  Screen().cursor = cursor;
  SetAttr(colour);
}

void SetBlankerMinutes(int minutes) {
  I().blanker_minutes = std::clamp(minutes, 0, kMaxBlankerMinutes);
}
int BlankerMinutes() { return I().blanker_minutes; }
bool ScreenBlanked() { return I().blanked; }

Key WaitKey() {
  int64_t next_idle = Now() + I().interval_ms;
  int64_t blank_at = Now() + int64_t{I().blanker_minutes} * 60000;
  Key key = 0;
  for (;;) {
    // Remembered before the read, because ReadWhileBlank clears the shared flag when a key arrives
    // and the test below must still know the key was a waking one.
    const bool blanked = I().blanked;
    // With no procedure named there is no deadline to watch, so the blanker does not start either.
    if (!blanked && !IdleNamed()) {
      ReadKey(&key, -1);
      return key;
    }
    const bool may_blank = !blanked && I().blanker_minutes > 0;
    const int64_t until = may_blank ? std::min(next_idle, blank_at) : next_idle;
    // A deadline already passed gives 0, never a negative timeout such as the -1 used above.
    const int timeout = static_cast<int>(std::max<int64_t>(0, until - Now()));
    if (blanked ? ReadWhileBlank(&key, timeout) : ReadKey(&key, timeout)) {
      if (!blanked) return key;
      next_idle = Now() + I().interval_ms;  // the waking key is swallowed
      blank_at = Now() + int64_t{I().blanker_minutes} * 60000;
      continue;
    }
    if (Now() >= next_idle) {
      CallIdle();
      // Counted from the end of the call, so a slow procedure still gets a full interval before
      // its next turn.
      next_idle = Now() + I().interval_ms;
    }
    if (may_blank && Now() >= blank_at) Blank();
  }
}

}  // namespace rt
