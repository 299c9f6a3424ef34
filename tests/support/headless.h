// HeadlessTest is the fixture for tests that drive the screen and keyboard:
// a virtual clock as the system clock, a scripted terminal installed, the
// screen, keys, alerts, idle procedure and insert state reset, and every
// beep recorded.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "rt/clock.h"
#include "rt/terminal_headless.h"

namespace rt_test {

// A headless terminal that also ends a test whose timed waits go on for an
// hour of virtual time after the script ran out (an idle procedure keeps a
// wait from ever blocking for good).
class ScriptedTerminal : public rt::HeadlessTerminal {
 public:
  using HeadlessTerminal::HeadlessTerminal;
  bool ReadKey(rt::Key* key, int timeout_ms) override;

 private:
  int64_t waited_after_end_ms_ = 0;
};

struct BeepHeard {
  int tone_hz, hundredths;
  bool operator==(const BeepHeard&) const = default;
};

class HeadlessTest : public ::testing::Test {
 protected:
  HeadlessTest();
  ~HeadlessTest() override;

  // Queues keys written as text with key names in braces: "ab{Left}{Enter}".
  // Names: Esc Enter Bksp Tab Home Up PgUp Left Right End Down PgDn Ins Del
  // CtrlEsc CtrlEnter CtrlHome CtrlEnd CtrlPgUp CtrlPgDn CtrlLeft CtrlRight
  // F1-F12; "{+500}" makes the next key come 500 ms later.
  void Type(std::string_view script);

  // Runs `procedure` on the typed keys; true when it returned before the
  // keys ran out (false: it was still waiting when they did).
  template <typename F>
  bool RunOn(std::string_view keys, F procedure) {
    Type(keys);
    try {
      procedure();
    } catch (const rt::HeadlessTerminal::ScriptEnded&) {
      return false;
    }
    return true;
  }

  // A screen row as text (UTF-8), as the terminal was last shown it.
  std::string ShownRow(int row) const { return term.shown().RowText(row); }
  // The buffer's row, shown or not.
  std::string Row(int row) const;

  rt::VirtualClock clock;
  ScriptedTerminal term{&clock};
  std::vector<BeepHeard> beeps;
};

}  // namespace rt_test
