/*
 * Reports each beep to the observer, presents the screen, rings if the tone is audible and then
 * sleeps.
 */
#include "rt/beep.h"

#include "rt/clock.h"
#include "rt/display.h"

namespace rt {
namespace {

BeepObserver& Observer() {
  static BeepObserver observer;
  return observer;
}

}  // namespace

void Beep(int tone_hz, int hundredths) {
  if (Observer()) Observer()(tone_hz, hundredths);
  Present();
  Terminal* terminal = InstalledTerminal();
  if (tone_hz >= 100 && terminal) terminal->Bell();
  // Hundredths become milliseconds: the default 16 waits 160 ms.
  if (hundredths > 0) SystemClock().SleepMs(int64_t{hundredths} * 10);
}

void SetBeepObserver(BeepObserver observer) { Observer() = std::move(observer); }

}  // namespace rt
