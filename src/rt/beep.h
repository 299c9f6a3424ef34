// Beep sounds the terminal bell for a tone of 100 Hz and up and always waits
// the full length on the system clock, because pauses and effects are timed
// by it; a tone below 100 is a silent pause.
#pragma once

#include <functional>

namespace rt {

constexpr int kDefaultBeepTone = 150;
constexpr int kDefaultBeepHundredths = 16;

// Shows the screen first, so that effects built from pauses are seen.
void Beep(int tone_hz = kDefaultBeepTone, int hundredths = kDefaultBeepHundredths);

// Sees every beep before it sounds (tests record them); empty to stop.
using BeepObserver = std::function<void(int tone_hz, int hundredths)>;
void SetBeepObserver(BeepObserver observer);

}  // namespace rt
