/*
 * Checks what goes on while WaitKey waits, the idle procedure and the screen blanker, and the
 * pause that a beep makes. A delay in a script, such as {+1500}, holds back the next key by that
 * many milliseconds, and elapsed time is read from the fixture's clock. SetIdle and
 * SetBlankerMinutes set up state that the following WaitKey acts on, so they come before it.
 */
#include "rt/idle.h"

#include <gtest/gtest.h>

#include "rt/beep.h"
#include "rt/display.h"
#include "support/headless.h"

namespace rt {
namespace {

using rt_test::BeepHeard;
using rt_test::HeadlessTest;

class IdleTest : public HeadlessTest {};

TEST_F(IdleTest, CalledEachFullIntervalWithoutAKey) {
  struct Case {
    int64_t key_after_ms;
    int calls;
  } cases[] = {{0, 0}, {900, 0}, {1000, 0}, {1001, 1}, {2999, 2}, {3500, 3}};
  for (const Case& c : cases) {
    int calls = 0;
    // An interval of 18 acts as one second here: a key due at exactly 1000 ms comes before the
    // call, one at 1001 ms after it.
    SetIdle([&] { ++calls; }, 18);
    term.Type('x', c.key_after_ms);
    EXPECT_EQ(WaitKey(), 'x');
    EXPECT_EQ(calls, c.calls) << "key after " << c.key_after_ms << " ms";
  }
}

TEST_F(IdleTest, IntervalStartsAfreshWithEachWait) {
  int calls = 0;
  SetIdle([&] { ++calls; }, 18);
  // The waits add up to 2700 ms, so an interval running on from one wait to the next would give
  // two calls.
  Type("{+900}a{+900}b{+900}c");
  for (int i = 0; i < 3; ++i) WaitKey();
  EXPECT_EQ(calls, 0) << "no single wait lasted a full second";
}

TEST_F(IdleTest, CursorAndColourPutBackAfterTheProcedure) {
  SetCursor(5, 7);
  ShowCursor(true);
  SetCursorShape(CursorShape::kBlock);
  SetAttr(Attr(kYellow, kBlue));
  const CursorState before = Screen().cursor;
  SetIdle(
      [] {
        // Colour, visibility and position are all changed and left so; the wait has to restore
        // them.
        SetColour(kWhite, kRed);
        ShowAbs(25, 35, "status", CurrentAttr());
        ShowCursor(false);
        SetCursor(25, 1);
      },
      18);
  Type("{+1500}x");
  WaitKey();
  EXPECT_EQ(Screen().cursor, before);
  EXPECT_EQ(CurrentAttr(), Attr(kYellow, kBlue));
  // The text stays although the cursor and colour go back; column 35 is index 34.
  EXPECT_EQ(Row(25).substr(34, 6), "status");
}

TEST_F(IdleTest, NoIdleProcedureNoCalls) {
  int calls = 0;
  SetIdle([&] { ++calls; }, 18);
  SetIdleOff();
  Type("{+5000}x");
  WaitKey();
  EXPECT_EQ(calls, 0);
}

TEST_F(IdleTest, BlankerBlanksAndTheWakingKeyIsSwallowed) {
  SetBlankerMinutes(1);
  Show(1, 1, "visible");
  // idle_output_hidden can only be cleared, so blank_seen is needed to prove that the check ran.
  bool blank_seen = false, idle_output_hidden = true;
  SetIdle(
      [&] {
        Show(2, 1, "idle");
        if (ScreenBlanked()) {
          blank_seen = true;
          idle_output_hidden &= term.shown().RowText(2).find("idle") == std::string::npos;
        }
      },
      18);
  // The 65 seconds pass the one-minute limit and leave time for idle calls on the blank screen.
  Type("{+65000}x{+100}y");
  EXPECT_EQ(WaitKey(), 'y') << "x woke the screen and was swallowed";
  EXPECT_TRUE(blank_seen);
  EXPECT_TRUE(idle_output_hidden) << "idle output stays in the buffer while blank";
  EXPECT_FALSE(ScreenBlanked());
  EXPECT_EQ(term.shown(), Screen());
}

TEST_F(IdleTest, BlankerNeedsAnIdleProcedureAndMinutes) {
  Show(1, 1, "visible");
  struct Case {
    bool idle;
    int minutes;
  } cases[] = {{false, 1}, {true, 0}};
  for (const Case& c : cases) {
    SetBlankerMinutes(c.minutes);
    if (c.idle) SetIdle([] {}, 18); else SetIdleOff();
    // Two minutes would be enough to blank; getting x back shows it was not swallowed as a waking
    // key.
    Type("{+120000}x");
    EXPECT_EQ(WaitKey(), 'x') << "idle " << c.idle << " minutes " << c.minutes;
  }
}

TEST_F(IdleTest, BlankerMinutesStayInRange) {
  SetBlankerMinutes(90);
  EXPECT_EQ(BlankerMinutes(), 60);
  SetBlankerMinutes(-3);
  EXPECT_EQ(BlankerMinutes(), 0);
}

TEST_F(IdleTest, BeepSoundsFromOneHundredHertzAndAlwaysTakesItsLength) {
  struct Case {
    int tone, hundredths, bells;
  } cases[] = {{150, 16, 1}, {300, 5, 1}, {100, 1, 1}, {99, 8, 0}, {0, 8, 0}, {0, 0, 0}};
  for (const Case& c : cases) {
    const int64_t t0 = clock.NowMs();
    const int bells0 = term.bells();
    Beep(c.tone, c.hundredths);
    // Hundredths of a second to milliseconds: the silent tone 99 with length 8 still takes 80 ms.
    EXPECT_EQ(clock.NowMs() - t0, c.hundredths * 10) << c.tone;
    EXPECT_EQ(term.bells() - bells0, c.bells) << c.tone;
  }
  Beep();
  EXPECT_EQ(beeps.back(), (BeepHeard{150, 16}));
  // Silent beeps are recorded too: six cases and the default one make 7.
  EXPECT_EQ(beeps.size(), std::size(cases) + 1);
}

TEST_F(IdleTest, BeepShowsTheScreenBeforeItsPause) {
  Show(3, 3, "step");
  // Tone 0 is a pure pause, and no key wait has brought the text to the terminal before it.
  Beep(0, 8);
  EXPECT_EQ(term.shown().RowText(3).substr(2, 4), "step");
}

}  // namespace
}  // namespace rt
