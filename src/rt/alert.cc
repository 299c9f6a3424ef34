#include "rt/alert.h"

#include <array>

namespace rt {
namespace {

struct Slot {
  Key low = 0, high = 0;
  bool free() const { return low == 0 && high == 0; }
};

std::array<Slot, kAlertSlots>& Slots() {
  static std::array<Slot, kAlertSlots> slots;
  return slots;
}

}  // namespace

void AlertClear() { Slots().fill(Slot{}); }

bool Alert(Key key) { return AlertRange(key, key); }

bool AlertRange(Key low, Key high) {
  for (Slot& s : Slots()) {
    if (s.free()) {
      s = {low, high};
      return true;
    }
  }
  return false;
}

bool IsAlerted(Key key) {
  for (const Slot& s : Slots()) {
    if (!s.free() && s.low <= key && key <= s.high) return true;
  }
  return false;
}

}  // namespace rt
