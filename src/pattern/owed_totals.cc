#include "pattern/owed_totals.h"

#include "pattern/globals.h"

namespace velm {

void OwedTotals::BeforeForm(int action, const Numbers& before) {
  pending_ = action;
  if (action != kAdd) before_ = before;
}

// A change from 100 to 130 takes off 100 here, and Painted adds 130 later; an add only waits for
// Painted.
void OwedTotals::AfterForm(int action, bool written) {
  if (!written) {
    pending_ = 0;
    return;
  }
  if (action == kAdd) return;
  add_({-before_[0], -before_[1]});
  if (action == kDelete) pending_ = 0;
}

void OwedTotals::Painted(const Numbers& row) {
  if (pending_ == 0) return;
  add_(row);
  pending_ = 0;
}

}  // namespace velm
