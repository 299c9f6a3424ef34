// The item tag table: tags the items ITM_RPT_T prints.
#pragma once

namespace velm::rpt {

// Every item in VEL:ITEM_KEY order, 14 a page, with its tag and a locator on
// the name; a tag table (tag_table.h) over VEL:TAG whose status names
// VEL:ITEM. F7 prints ITM_RPT_T. Returns with ACTION as it found it.
void ITEM_TAG();

}  // namespace velm::rpt
