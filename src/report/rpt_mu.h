// The report menu: sixteen entries in two boxes over the shaded background,
// the device line, and the idle procedure that follows the highlight.
#pragma once

namespace velm::rpt {

// Reads control record 1 for the report title and footer, sets the report
// date to today when none is set, and runs the highlighted entry on Enter or
// Ctrl+Enter, the device choice on F7, the help on F1 and the command window
// on Ctrl+X, showing the menu again after each. Returns when Esc or Ctrl+Esc
// is pressed while the menu itself waits; an Esc typed ahead while an entry
// ran is dropped when the entry returns, so it never ends the program.
void RPT_MU();

// The idle procedure of the report menu: while the highlight stands on a
// correspondence entry, LETTER_NO is that entry's letter (1 to 3). It reads
// the report menu's own highlight, so menus opened from it leave LETTER_NO
// alone; outside the report menu it does nothing.
void SLCTD();

}  // namespace velm::rpt
