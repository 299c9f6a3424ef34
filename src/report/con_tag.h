// The contact tag table: marks the contacts whose labels RPT_LBL_T prints.
#pragma once

namespace velm::rpt {

// A table of the contacts in CON:BY_CONTACT order with a locator on the
// contact name. Enter, Ctrl+Enter or Del sets the highlighted contact's
// CON:TAG to "X", or back to blank when it was "X", and rewrites it; F7
// prints the tagged labels, F1 shows the help. After a stored toggle
// PASS_TEXT holds the contact's name and YN_TAG its new tag; a toggle that
// could not be stored (Ins, which has no record, or a failed rewrite)
// beeps and changes neither. Returns with ACTION as it found it.
void CON_TAG();

}  // namespace velm::rpt
