// ITEM_LKUP: the small table for picking an item. In lookup mode (ACTION 4)
// Enter returns the item in the VELMS buffer with ACTION 0; Ins, Enter,
// Ctrl+Enter and Del return ACTION 1, 2 or 3 with the item's name copied
// into LABEL1_LINE1 and CTL:ITEM_QUERY.
#pragma once

namespace velm {

void ITEM_LKUP();
// Its description, built once (a test builds every description).
struct TableDef;
const TableDef& ItemLookupDef();

}  // namespace velm
