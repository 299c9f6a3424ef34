// Terminal is the device the screen is shown on and keys come from. The
// ncurses back end drives a real terminal; the headless one serves tests.
#pragma once

#include <memory>
#include <string>

#include "rt/keys.h"
#include "rt/screen.h"

namespace rt {

class Clock;

struct LockStates {
  bool num = false, caps = false, scroll = false;
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Takes the terminal over: raw input (no ISIG, IXON, ICRNL), extended key
  // reports on, alternate screen. False with a message when it cannot.
  virtual bool Start(std::string* err) = 0;
  // Hands the terminal back as it was found (cooked mode, key reports off,
  // cursor shown). Start() takes it over again.
  virtual void Stop() = 0;
  // After Stop, for an outside command: clears the terminal and puts the
  // cursor on row 25, column 1, where the command's output starts.
  virtual void ClearForCommand() {}

  // Makes the terminal show `screen` (cells and cursor), sending only what
  // differs from what it last showed.
  virtual void Present(const ScreenBuffer& screen) = 0;
  // Forgets what the terminal shows, so the next Present redraws it all
  // (after an outside program wrote to it).
  virtual void Invalidate() = 0;

  // The next key, waiting at most `timeout_ms` (negative: no limit). False
  // when none came in time.
  virtual bool ReadKey(Key* key, int timeout_ms) = 0;

  // Sounds the bell.
  virtual void Bell() = 0;
  // Num, Caps and Scroll Lock where the terminal can tell; else all off.
  virtual LockStates Locks() = 0;
  // Asks the terminal to put Num Lock on or off (where it can).
  virtual void SetNumLock(bool /*on*/) {}
};

// The real terminal on standard input and output, through ncursesw.
std::unique_ptr<Terminal> NewNcursesTerminal();
// The same on other descriptors (a pseudo-terminal, in benchmarks).
std::unique_ptr<Terminal> NewNcursesTerminal(int in_fd, int out_fd);

}  // namespace rt
