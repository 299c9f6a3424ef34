// The contact tag table: marks the contacts whose labels RPT_LBL_T prints.
#pragma once

namespace velm::rpt {

// The contacts in CON:BY_CONTACT order, 14 a page, with a locator on the
// contact name; a tag table (tag_table.h) over CON:TAG whose status names
// CON:CONTACT. F7 prints the tagged labels. Returns with ACTION as it found
// it.
void CON_TAG();

}  // namespace velm::rpt
