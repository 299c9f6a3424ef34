/*
 * Plays a scripted keyboard against the screen layer in virtual time. The fixture installs its
 * clock and terminal, resets the global screen state, and undoes this at the end so that nothing
 * leaks into the next test. Type turns text into queued keys, which ReadKey hands out until they
 * run out; after that, timed waits are added up until they end the script.
 */
#include "support/headless.h"

#include <map>

#include "rt/alert.h"
#include "rt/beep.h"
#include "rt/display.h"
#include "rt/field.h"
#include "rt/idle.h"
#include "rt/keyboard.h"

namespace rt_test {

constexpr int64_t kIdleLimitMs = 3600 * 1000;

// The total is never reset: with waits of 1000 ms the 3601st after the last key throws. A negative
// timeout goes straight to the base class.
bool ScriptedTerminal::ReadKey(rt::Key* key, int timeout_ms) {
  if (keys_left() == 0 && timeout_ms >= 0) {
    waited_after_end_ms_ += timeout_ms;
    if (waited_after_end_ms_ > kIdleLimitMs) throw ScriptEnded{};
  }
  return HeadlessTerminal::ReadKey(key, timeout_ms);
}

namespace {

void ResetScreenLayer() {
  rt::FlushKeys();
  rt::SetLastKey(0);
  rt::AlertClear();
  rt::SetIdleOff();
  rt::SetBlankerMinutes(20);
  rt::SetInsertMode(true);
  rt::Screen() = rt::ScreenBuffer{};
  rt::SetAttr(rt::Attr(rt::kLightGrey, rt::kBlack));
}

}  // namespace

HeadlessTest::HeadlessTest() {
  rt::SetSystemClock(&clock);
  rt::InstallTerminal(&term);
  ResetScreenLayer();
  rt::SetBeepObserver([this](int tone, int hundredths) { beeps.push_back({tone, hundredths}); });
}

HeadlessTest::~HeadlessTest() {
  // The observer captures this fixture, so it must go before the fixture does.
  rt::SetBeepObserver(nullptr);
  ResetScreenLayer();
  rt::InstallTerminal(nullptr);
  rt::SetSystemClock(nullptr);
}

void HeadlessTest::Type(std::string_view script) {
  static const std::map<std::string, rt::Key, std::less<>> kNames = {
      {"Esc", rt::kEsc}, {"Enter", rt::kEnter}, {"Bksp", rt::kBackspace}, {"Tab", rt::kTab},
      {"Home", rt::kHome}, {"Up", rt::kUp}, {"PgUp", rt::kPgUp}, {"Left", rt::kLeft},
      {"Right", rt::kRight}, {"End", rt::kEnd}, {"Down", rt::kDown}, {"PgDn", rt::kPgDn},
      {"Ins", rt::kIns}, {"Del", rt::kDel}, {"CtrlEsc", rt::kCtrlEsc},
      {"CtrlEnter", rt::kCtrlEnter}, {"CtrlHome", rt::kCtrlHome}, {"CtrlEnd", rt::kCtrlEnd},
      {"CtrlPgUp", rt::kCtrlPgUp}, {"CtrlPgDn", rt::kCtrlPgDn}, {"CtrlLeft", rt::kCtrlLeft},
      {"CtrlRight", rt::kCtrlRight}};
  int64_t after = 0;
  while (!script.empty()) {
    // The cast keeps bytes above 127 from turning negative.
    rt::Key key = static_cast<uint8_t>(script[0]);
    size_t used = 1;
    if (script[0] == '{') {
      // Without a closing brace npos + 1 wraps to 0, which the assertion catches. For "{Left}"
      // used is 6 and the name takes 4 characters.
      used = script.find('}') + 1;
      ASSERT_NE(used, 0u) << "unclosed key name in " << script;
      const std::string_view name = script.substr(1, used - 2);
      if (name[0] == '+') {
        after = std::stoll(std::string(name.substr(1)));
        script.remove_prefix(used);
        // A delay queues no key itself; it waits in `after` for the next one, and a second delay
        // replaces it.
        continue;
      }
      auto it = kNames.find(name);
      if (it != kNames.end()) {
        key = it->second;
      } else {
        ASSERT_EQ(name[0], 'F') << "unknown key name " << name;
        key = rt::F(std::stoi(std::string(name.substr(1))));
      }
    }
    term.Type(key, after);
    after = 0;
    script.remove_prefix(used);
  }
}

std::string HeadlessTest::Row(int row) const { return rt::Screen().RowText(row); }

}  // namespace rt_test
