// The idle procedure and the screen blanker, both run by WaitKey, the one
// blocking wait for a key that every field wait (and the memo editor) uses.
#pragma once

#include <functional>

#include "rt/keys.h"

namespace rt {

// One global setting that stays in force across procedure calls until it is
// changed. 18 ticks make one second.
void SetIdle(std::function<void()> procedure, int interval_ticks);
void SetIdleOff();
bool IdleNamed();

// Calls the idle procedure now (if one is named), then puts the cursor and
// the current colour back as they were.
void CallIdle();

// Minutes without a key after which a wait with an idle procedure named
// blanks the screen; 0 is off, at most 60. Default 20.
void SetBlankerMinutes(int minutes);
int BlankerMinutes();
bool ScreenBlanked();

// Takes the next key. While it waits it calls the idle procedure each time a
// full interval passes without a key (the interval starts afresh with each
// wait and after each call), and blanks the screen after the blanker's
// minutes; the key that wakes the screen shows it again and is swallowed.
Key WaitKey();

}  // namespace rt
