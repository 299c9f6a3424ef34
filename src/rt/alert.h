// The alert table: 16 slots of key ranges. A key in any slot ends every field
// wait as an alerted key, before the field handles it itself.
#pragma once

#include "rt/keys.h"

namespace rt {

constexpr int kAlertSlots = 16;

// Empties every slot.
void AlertClear();
// Alerts one key. False (and nothing alerted) when all 16 slots are taken.
bool Alert(Key key);
// Alerts every key from low to high, both included.
bool AlertRange(Key low, Key high);
// True when a slot holds the key.
bool IsAlerted(Key key);

}  // namespace rt
