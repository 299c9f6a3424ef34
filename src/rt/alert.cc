/*
 * Keeps the slots in one function-local array that adding, clearing and testing all share; ranges
 * are neither merged nor checked for overlap, so a repeated key uses up another slot.
 */
#include "rt/alert.h"

#include <array>

namespace rt {
namespace {

std::array<AlertSlot, kAlertSlots>& Table() {
  static std::array<AlertSlot, kAlertSlots> slots;
  return slots;
}

}  // namespace

void AlertClear() { Table().fill(AlertSlot{}); }

bool Alert(Key key) { return AlertRange(key, key); }

bool AlertRange(Key low, Key high) {
  for (AlertSlot& s : Table()) {
    if (s.free()) {
      s = {low, high};
      return true;
    }
  }
  return false;
}

std::span<const AlertSlot> AlertSlots() { return Table(); }

bool IsAlerted(Key key) {
  for (const AlertSlot& s : Table()) {
    if (!s.free() && s.low <= key && key <= s.high) return true;
  }
  return false;
}

}  // namespace rt
