// The first procedure of the report program and its background.
#pragma once

namespace velm::rpt {

// Blanks the screen white on black, takes the program clock's offset handed
// over by the main program, opens the five data files, keeps Ctrl+Esc and
// Ctrl+Enter as keys of their own and runs RPT_BRIK. Returns when the report
// menu has been left; the program then ends normally.
void VELM_RPT();

// The shaded background: takes the stored default device of control record
// 3 into RPT_DEVICE, switches the idle procedure off and runs RPT_MU.
void RPT_BRIK();

}  // namespace velm::rpt
