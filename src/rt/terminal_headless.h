// HeadlessTerminal stands in for a real terminal in tests and benchmarks:
// keys come from a script, each after a pause on a virtual clock, and what
// was last presented can be read back as text and attributes.
#pragma once

#include <deque>
#include <string_view>

#include "rt/clock.h"
#include "rt/terminal.h"

namespace rt {

class HeadlessTerminal : public Terminal {
 public:
  // Thrown by a wait without a time limit once the script is used up, so a
  // test ends instead of waiting for ever.
  struct ScriptEnded {};

  explicit HeadlessTerminal(VirtualClock* clock) : clock_(clock) {}

  // Queues a key to arrive `after_ms` after the one before it was taken.
  void Type(Key key, int64_t after_ms = 0);
  // Queues each byte of a CP437 text as a character key.
  void Type(std::string_view text);
  size_t keys_left() const { return script_.size(); }

  const ScreenBuffer& shown() const { return shown_; }
  int bells() const { return bells_; }
  int presents() const { return presents_; }
  int started() const { return starts_; }
  int stopped() const { return stops_; }
  int cleared_for_command() const { return clears_; }
  LockStates locks;

  bool Start(std::string* err) override;
  void Stop() override { ++stops_; }
  void ClearForCommand() override { ++clears_; }
  void Present(const ScreenBuffer& screen) override;
  void Invalidate() override {}
  bool ReadKey(Key* key, int timeout_ms) override;
  void Bell() override { ++bells_; }
  LockStates Locks() override { return locks; }
  void SetNumLock(bool on) override { locks.num = on; }

 private:
  struct Scripted {
    Key key;
    int64_t after_ms;
  };
  VirtualClock* clock_;
  std::deque<Scripted> script_;
  ScreenBuffer shown_;
  int bells_ = 0, presents_ = 0, starts_ = 0, stops_ = 0, clears_ = 0;
};

}  // namespace rt
