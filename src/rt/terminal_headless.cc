/*
 * Plays scripted keys against a virtual clock, which moves on by each wait's length instead of the
 * caller really waiting, and keeps the last screen presented.
 */
#include "rt/terminal_headless.h"

namespace rt {

void HeadlessTerminal::Type(Key key, int64_t after_ms) { script_.push_back({key, after_ms}); }

void HeadlessTerminal::Type(std::string_view text) {
  for (char c : text) Type(static_cast<Key>(static_cast<uint8_t>(c)));
}

bool HeadlessTerminal::Start(std::string*) {
  ++starts_;
  return true;
}

void HeadlessTerminal::Present(const ScreenBuffer& screen) {
  shown_ = screen;
  ++presents_;
}

bool HeadlessTerminal::ReadKey(Key* key, int timeout_ms) {
  if (script_.empty()) {
    if (timeout_ms < 0) throw ScriptEnded{};
    clock_->Advance(timeout_ms);
    return false;
  }
  Scripted& next = script_.front();
  if (timeout_ms >= 0 && next.after_ms > timeout_ms) {
    clock_->Advance(timeout_ms);
    // The wait used up part of the pause: with 500 ms to go, a 200 ms wait leaves 300.
    next.after_ms -= timeout_ms;
    return false;
  }
  clock_->Advance(next.after_ms);
  *key = next.key;
  script_.pop_front();
  return true;
}

}  // namespace rt
