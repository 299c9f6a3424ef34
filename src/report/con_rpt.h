// The contact listing: every contact with its business, telephone, fax and
// address, for use in the house.
#pragma once

namespace velm::rpt {

// Prints "CONTACTS LISTING" to the report device, every contact in
// CON:BY_CONTACT order on pages of 50 lines. Ctrl+Esc abandons it; Esc does
// not. Leaves RPT_DEVICE and the CONTACT buffer's record as it found them.
void CON_RPT();

}  // namespace velm::rpt
