// The item tag table: tags the items ITM_RPT_T prints.
#pragma once

namespace velm::rpt {

// Every item in VEL:ITEM_KEY order, 14 a page, with its tag and a locator on
// the name. Enter, Ctrl+Enter or Del turns the highlighted item's VEL:TAG
// "X" into blank and anything else into "X" and rewrites the record; row 5
// then names the item and TAGGED or UNTAGGED by YN_TAG. A rewrite that fails
// (Ins: no current record) beeps and leaves row 5 as it was. F7 prints
// ITM_RPT_T, F1 the help page. Returns with ACTION as it found it.
void ITEM_TAG();

}  // namespace velm::rpt
