// The alert table: 16 slots of key ranges. A key in any slot ends every field
// wait as an alerted key, before the field handles it itself.
#pragma once

#include <span>

#include "rt/keys.h"

namespace rt {

constexpr int kAlertSlots = 16;

// One slot: the keys from low to high; a free slot holds (0, 0).
struct AlertSlot {
  Key low = 0, high = 0;
  bool free() const { return low == 0 && high == 0; }
};

// Empties every slot.
void AlertClear();
// Alerts one key. False (and nothing alerted) when all 16 slots are taken.
bool Alert(Key key);
// Alerts every key from low to high, both included.
bool AlertRange(Key low, Key high);
// True when a slot holds the key.
bool IsAlerted(Key key);
// The table itself, for procedures that test keys against it on their own.
std::span<const AlertSlot> AlertSlots();

}  // namespace rt
