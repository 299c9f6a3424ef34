// ITEM_TBL: the inventory table, all items in item order with the units and
// inventory value totals; its form is UPD_ITM.
#pragma once

#include <cstdint>

namespace velm {

void ITEM_TBL();
// Its description, built once (a test builds every description).
struct TableDef;
const TableDef& ItemTableDef();

// The totals as kept: units, and value in cents. They equal the sums of
// VEL:UNITS and VEL:TOT_VALUE over the file whenever the table waits.
struct ItemTotals {
  int64_t units = 0;
  int64_t value_cents = 0;
  bool operator==(const ItemTotals&) const = default;
};
ItemTotals ItemTableTotals();


}  // namespace velm
