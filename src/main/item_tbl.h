// ITEM_TBL: the inventory table, all items in item order with the units and
// inventory value totals; its form is UPD_ITM.
#pragma once

#include <cstdint>
#include <functional>

#include "rt/keyed_file.h"
#include "rt/keys.h"

namespace velm {

void ITEM_TBL();

// The totals as kept: units, and value in cents. They equal the sums of
// VEL:UNITS and VEL:TOT_VALUE over the file whenever the table waits.
struct ItemTotals {
  int64_t units = 0;
  int64_t value_cents = 0;
};
ItemTotals ItemTableTotals();

// The procedures of other modules that the inventory calls. Each is set
// where that procedure is built; until then its key or field does nothing.
struct InventoryLinks {
  std::function<void()> HLP_TBL;   // F1 in the table
  std::function<void()> HLP_FRM;   // F1 in the form
  std::function<void()> ITEM_Q1F;  // Ctrl+Q in the table
  std::function<void()> INV_SHOW;  // F3 in the form, the item's invoices
  std::function<void()> BUS_LKUP;  // the purchased-from lookup
  // The memo editor over the item's memo lines; returns the key that ended it.
  std::function<rt::Key(rt::MemoLines lines)> EDIT_MEMO;
};
InventoryLinks& Inventory();

}  // namespace velm
